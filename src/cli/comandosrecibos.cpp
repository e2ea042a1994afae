#include "cli/tenvoracli.h"

#include "core/avisador.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/oficina.h"
#include "documents/impresionrecibo.h"
#include "documents/menurecibo.h"
#include "documents/numeroenletras.h"
#include "settlements/cargaliquidaciones.h"

#include <QJsonObject>

namespace tenvora {

namespace {

const QString kImporteDemasiadoGrande = QStringLiteral("El importe es demasiado grande.");

// The answers a window's user would give: "Sí" only with --si. A question
// answered "No" or a message that stops the print becomes the command's refusal.
class AvisadorRecibos : public Avisador {
public:
    explicit AvisadorRecibos(bool si) : m_si(si) {}
    void informar(const QString &texto, const QString & = {}) override { m_mensajes << texto; }
    void advertir(const QString &texto, const QString & = {}) override { m_mensajes << texto; }
    void error(const QString &texto, const QString & = {}) override { m_mensajes << texto; }
    bool preguntar(const QString &texto, const QString & = {}) override
    {
        if (!m_si)
            m_mensajes << texto;
        return m_si;
    }
    QString motivo() const
    {
        return m_mensajes.isEmpty() ? QStringLiteral("No se imprimió el recibo.") : m_mensajes.last();
    }

private:
    bool m_si;
    QStringList m_mensajes;
};

double importeJson(Monto monto)
{
    return monto.redondeado(2).aDouble();
}

QJsonValue textoONulo(const QString &texto)
{
    return texto.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(texto);
}

Monto importe(const QString &texto)
{
    const std::optional<Monto> monto = Monto::desdeTexto(texto);
    if (!monto)
        throw ErrorUso(QStringLiteral("El importe debe ser un número con punto decimal: \"%1\".").arg(texto));
    return *monto;
}

qint64 entero(const QString &texto, const QString &que)
{
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    if (!ok)
        throw ErrorUso(QStringLiteral("El número de %1 debe ser un entero: \"%2\".").arg(que, texto));
    return valor;
}

QJsonObject letras(const QString &texto)
{
    const Monto monto = importe(texto);
    if (!MontoEnLetrasValido(monto))
        throw ErrorRechazo(kImporteDemasiadoGrande);
    return {{QStringLiteral("letras"), numeroEnLetras(monto)}};
}

// Runs a command on the office's data module; a date or amount that cannot
// be read is refused with its message.
template <typename Funcion>
QJsonValue conModulo(Funcion funcion)
{
    TDModule1 modulo;
    QString error;
    if (!modulo.abrir(Oficina::archivoIni(), &error))
        throw ErrorRechazo(error);
    try {
        return QJsonValue(funcion(modulo));
    } catch (const ErrorConversion &e) {
        throw ErrorRechazo(e.mensaje());
    }
}

struct PedidoRecibo {
    qint64 idliquidacion = 0;
    QString para;
    QString modo;
    bool actualizarFecha = false;
    bool si = false;
};

// The owner's rent receipt: "Parcial" or "Total" as asked when the month
// offers them, else the menu's one entry.
ImpresionRecibo::Pedido pedidoPropietario(BaseDatos &db, qint64 idliquidacion, const QString &modo)
{
    const TLiquidacion fila = ObtenerLiquidacion(db, idliquidacion);
    const bool ofrece = OfreceParcialYTotal(ObtenerLiquidacionesContrato(db, fila.idcontrato), fila.mes_pago);
    if (ofrece && modo != QLatin1String("parcial"))
        return ImpresionRecibo::Pedido::PropietarioTotal;
    return ImpresionRecibo::Pedido::PropietarioParcial;
}

QJsonObject recibo(TDModule1 &modulo, const PedidoRecibo &p)
{
    using Pedido = ImpresionRecibo::Pedido;
    const Pedido pedido = p.para == QLatin1String("inquilino")   ? Pedido::Inquilino
                          : p.para == QLatin1String("honorarios") ? Pedido::Honorarios
                                                                  : pedidoPropietario(modulo.db(), p.idliquidacion, p.modo);
    AvisadorRecibos avisos(p.si);
    const ConfiguracionRecibos config = ConfiguracionRecibos::cargar(modulo.db(), ConfiguracionLocal());
    const std::unique_ptr<ImpresionRecibo> impresion =
        ImpresionRecibo::preparar(modulo, avisos, config, p.idliquidacion, pedido);
    if (!impresion)
        throw ErrorRechazo(avisos.motivo());
    if (p.actualizarFecha)
        impresion->dialogo().actualizarFechaPago = true;
    impresion->aceptar();
    impresion->finalizar();
    return {{QStringLiteral("familia"), impresion->familia() == FamiliaRecibo::T2 ? QStringLiteral("T2") : QStringLiteral("T1")},
            {QStringLiteral("numero"), impresion->numero() ? QJsonValue(*impresion->numero()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("monto"), importeJson(impresion->monto())},
            {QStringLiteral("letras"), numeroEnLetras(impresion->monto())},
            {QStringLiteral("texto"), impresion->textoImpreso()},
            {QStringLiteral("pdf"), textoONulo(impresion->archivoPdf())}};
}

}  // namespace

void registrarComandosRecibos(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("letras"), QStringLiteral("letras <monto>"), [](QStringList argumentos) {
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("letras necesita un importe."));
        return QJsonValue(letras(argumentos.first()));
    });
    cli.agregar(QStringLiteral("recibo"),
                QStringLiteral("recibo <idliquidacion> --para inquilino|propietario|honorarios [--modo total|parcial]"
                               " [--actualizar-fecha] [--si]"),
                [](QStringList argumentos) {
                    PedidoRecibo p;
                    p.para = tomarValor(argumentos, QStringLiteral("--para"));
                    p.modo = tomarValor(argumentos, QStringLiteral("--modo"));
                    p.actualizarFecha = tomarOpcion(argumentos, QStringLiteral("--actualizar-fecha"));
                    p.si = tomarOpcion(argumentos, QStringLiteral("--si"));
                    if (argumentos.size() != 1)
                        throw ErrorUso(QStringLiteral("recibo necesita el número de liquidación."));
                    p.idliquidacion = entero(argumentos.takeFirst(), QStringLiteral("liquidación"));
                    if (!QStringList{"inquilino", "propietario", "honorarios"}.contains(p.para))
                        throw ErrorUso(QStringLiteral("--para debe ser inquilino, propietario u honorarios."));
                    if (!p.modo.isEmpty() && p.modo != QLatin1String("total") && p.modo != QLatin1String("parcial"))
                        throw ErrorUso(QStringLiteral("--modo debe ser total o parcial."));
                    return conModulo([&p](TDModule1 &modulo) { return recibo(modulo, p); });
                });
}

}  // namespace tenvora
