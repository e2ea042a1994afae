/*
 * Hands out and records tenant receipt numbers, kept as a counter in the office configuration, and
 * reads back the recibos rows. getNroReciboProximo checks the stored value, getAndIncNroRecibo
 * advances it, and RegistroNroRecibo inserts the row. EmitirNroReciboInquilino runs all three
 * under one immediate transaction, so reading, recording and advancing happen together. The list
 * helpers query recibos by a listed column, then scan the id-ordered result for a settlement's
 * count or its last number.
 */
#include "settlements/recibo.h"

#include "core/basedatos.h"
#include "core/configuracionoficina.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "settlements/liquidacion.h"

#include <QSqlQuery>

#include <stdexcept>

namespace tenvora {

namespace {

// Configuration column that holds the next number to hand out.
const QString kColumnaNumero = QStringLiteral("recibo_numero");

// The only column names getRecibos accepts as a filter.
const QStringList &columnasRecibos()
{
    static const QStringList columnas = {QStringLiteral("id"),           QStringLiteral("idtiporecibo"),
                                         QStringLiteral("fecha"),        QStringLiteral("recibo_numero"),
                                         QStringLiteral("idcontrato"),   QStringLiteral("idliquidacion"),
                                         QStringLiteral("periodo")};
    return columnas;
}

}  // namespace

qint32 getNroReciboProximo(BaseDatos &db)
{
    // Surrounding blanks are dropped, so " 42 " reads as 42; empty text fails the conversion and
    // raises.
    const QString texto = ConfiguracionOficina(db).leer(kColumnaNumero).trimmed();
    bool ok = false;
    // Read as 64-bit so that a stored value above the 32-bit range reaches the range check below
    // instead of failing as a non-number.
    const qint64 numero = texto.toLongLong(&ok);
    if (!ok)
        throw ErrorConversion(QStringLiteral("El próximo número de recibo (\"%1\") no es un número entero.").arg(texto));
    if (numero > kNroReciboMaximo)
        throw ErrorConversion(QStringLiteral("Se agotaron los números de recibo: el próximo (%1) supera el mayor "
                                             "posible (%2).")
                                  .arg(numero)
                                  .arg(kNroReciboMaximo));
    return static_cast<qint32>(numero);
}

qint32 getAndIncNroRecibo(BaseDatos &db)
{
    // The read and the write share the lock. The 64-bit sum lets the largest number store one past
    // it without overflowing qint32.
    Transaccion transaccion(db, Transaccion::Tipo::Inmediata);
    const qint32 numero = getNroReciboProximo(db);
    // After the largest number the counter holds one more, which no later
    // read hands out.
    ConfiguracionOficina(db).escribir(kColumnaNumero, QString::number(static_cast<qint64>(numero) + 1));
    transaccion.confirmar();
    return numero;
}

qint64 RegistroNroRecibo(BaseDatos &db, qint32 nroRecibo, const TLiquidacion &liquidacion)
{
    return db.insertar(QStringLiteral("INSERT INTO recibos (idtiporecibo, fecha, recibo_numero, idcontrato, idliquidacion,"
                                      " periodo) VALUES (:tipo, :fecha, :numero, :idcontrato, :idliquidacion, :periodo)"),
                       {{QStringLiteral(":tipo"), TRecibo::kTipoReciboInquilino},
                        {QStringLiteral(":fecha"), FechaHoraAhora()},
                        {QStringLiteral(":numero"), nroRecibo},
                        {QStringLiteral(":idcontrato"), liquidacion.idcontrato},
                        {QStringLiteral(":idliquidacion"), liquidacion.id},
                        {QStringLiteral(":periodo"), liquidacion.mes_pago}});
}

qint32 EmitirNroReciboInquilino(BaseDatos &db, const TLiquidacion &liquidacion)
{
    // The write lock is taken before the number is read, so a second
    // workstation cannot read the same number in between.
    Transaccion transaccion(db, Transaccion::Tipo::Inmediata);
    // The number read here is the one registered and, through the re-read below, the one returned.
    const qint32 numero = getNroReciboProximo(db);
    RegistroNroRecibo(db, numero, liquidacion);
    // Re-reads the counter while the lock is still held, so it returns the same number just
    // registered, then advances it; the row and the advance commit or roll back together.
    const qint32 entregado = getAndIncNroRecibo(db);
    transaccion.confirmar();
    return entregado;
}

// At least eight digits, never truncated: 42 gives "00000042", 123456789 stays as is, and -5 gives
// "-00000005". Negating in 64 bits keeps the smallest qint32 from overflowing.
QString TextoNroRecibo(qint32 nroRecibo)
{
    if (nroRecibo < 0)
        return QLatin1Char('-') + QString::number(-static_cast<qint64>(nroRecibo)).rightJustified(8, QLatin1Char('0'));
    return QString::number(nroRecibo).rightJustified(8, QLatin1Char('0'));
}

ListaRecibos getRecibos(BaseDatos &db, const QString &campo, const QVariant &valor)
{
    // campo is pasted into the SQL text by arg rather than bound, so only a listed column name may
    // reach it; valor is bound.
    if (!columnasRecibos().contains(campo))
        throw std::invalid_argument("recibos has no column " + campo.toStdString());
    ListaRecibos lista;
    db.recorrer(QStringLiteral("SELECT id, idtiporecibo, fecha, recibo_numero, idcontrato, idliquidacion, periodo"
                               " FROM recibos WHERE %1 = :valor ORDER BY id")
                    .arg(campo),
                {{QStringLiteral(":valor"), valor}}, [&lista](const QSqlQuery &q) {
                    // Columns are read by position, in the SELECT's order.
                    TRecibo r;
                    r.id = q.value(0).toLongLong();
                    r.idtiporecibo = q.value(1).toInt();
                    r.fecha = q.value(2).toString();
                    r.recibo_numero = q.value(3).toInt();
                    r.idcontrato = q.value(4).toLongLong();
                    r.idliquidacion = q.value(5).toLongLong();
                    r.periodo = q.value(6).toString();
                    lista.push_back(r);
                });
    return lista;
}

ListaRecibos getRecibosContrato(BaseDatos &db, qint64 idcontrato)
{
    return getRecibos(db, QStringLiteral("idcontrato"), idcontrato);
}

ListaRecibos getRecibosLiquidacion(BaseDatos &db, qint64 idliquidacion)
{
    return getRecibos(db, QStringLiteral("idliquidacion"), idliquidacion);
}

qint32 getNroReciboLiquidacionUltimoFromLista(const ListaRecibos &lista, qint64 idliquidacion)
{
    qint32 numero = 0;
    // The last match wins, so on a list in id order this is the latest row's number: numbers 10
    // then 15 for the same settlement give 15.
    for (const TRecibo &r : lista) {
        if (r.idliquidacion == idliquidacion)
            numero = r.recibo_numero;
    }
    return numero;
}

qint32 getNroReciboLiquidacionUltimo(BaseDatos &db, qint64 idliquidacion)
{
    return getNroReciboLiquidacionUltimoFromLista(getRecibosLiquidacion(db, idliquidacion), idliquidacion);
}

int getCantidadRecibosLiquidacion(const ListaRecibos &lista, qint64 idliquidacion)
{
    // ModeloRecibosEmitidos shows a number only when this count is exactly 1.
    int cantidad = 0;
    for (const TRecibo &r : lista) {
        if (r.idliquidacion == idliquidacion)
            ++cantidad;
    }
    return cantidad;
}

}  // namespace tenvora
