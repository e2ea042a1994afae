/*
 * Implements the one-query lookups declared in consultas.h on top of BaseDatos. Each one builds a
 * statement, binds its values as named parameters and turns the single value or the rows it gets
 * back into the result. The month queries share one WHERE text and one parameter builder, so their
 * filters always match. Amounts pass through Monto: they are added in fixed point and rounded to
 * cents at the end.
 */
#include "core/consultas.h"

#include "core/basedatos.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tenvora {

namespace {

// Shared filter of the month queries. It names exactly the two parameters that parametrosMes
// supplies, so a change to one must be made to the other.
const QString kFiltroMes = QStringLiteral("idcontrato = :idcontrato AND mes_pago = :mes_pago");

Parametros parametrosMes(qint64 idcontrato, const QString &mesPago)
{
    return {{QStringLiteral(":idcontrato"), idcontrato}, {QStringLiteral(":mes_pago"), mesPago}};
}

}  // namespace

qint64 MaxId(BaseDatos &db, const QString &tabla)
{
    // The name is checked before it is spliced into SQL text, and the dialect then quotes it as
    // well. For example, "contratos" passes and "x; DROP" throws.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identificador.match(tabla).hasMatch())
        throw std::invalid_argument("MaxId: nombre de tabla inválido: " + tabla.toStdString());
    const QString sql =
        QStringLiteral("SELECT MAX(id) AS id FROM %1").arg(db.dialecto().citarIdentificador(tabla));
    // MAX over an empty table is NULL, and toLongLong of a null QVariant gives 0, which is the
    // empty-table result.
    return db.valor(sql).toLongLong();
}

QString MesPagoDeLiquidacion(BaseDatos &db, qint64 idliquidacion)
{
    return db.valor(QStringLiteral("SELECT mes_pago FROM liquidaciones WHERE id = :id"),
                    {{QStringLiteral(":id"), idliquidacion}})
        .toString();
}

int TipoReciboContrato(BaseDatos &db, qint64 idcontrato, int para)
{
    QString columna;
    // The column name comes from one of two literals and never from the caller, so arg() only
    // splices known text.
    if (para == 1)
        columna = QStringLiteral("tipo_recibo_propietario");
    else if (para == 2)
        columna = QStringLiteral("tipo_recibo_inquilino");
    else
        return 1;
    const int tipo = db.valor(QStringLiteral("SELECT %1 FROM contratos WHERE id = :id").arg(columna),
                              {{QStringLiteral(":id"), idcontrato}})
                         .toInt();
    // An unset type stored as 0 and a missing contract, whose null value converts to 0, both
    // become 1.
    return tipo == 0 ? 1 : tipo;
}

int CantidadLiquidacionesMes(BaseDatos &db, qint64 idcontrato, const QString &mesPago)
{
    return db.valor(QStringLiteral("SELECT COUNT(id) FROM liquidaciones WHERE ") + kFiltroMes,
                    parametrosMes(idcontrato, mesPago))
        .toInt();
}

qint64 IdPrimeraLiquidacionMes(BaseDatos &db, qint64 idcontrato, const QString &mesPago)
{
    const QVariant id = db.valor(QStringLiteral("SELECT MIN(id) FROM liquidaciones WHERE ") + kFiltroMes,
                                 parametrosMes(idcontrato, mesPago));
    // MIN over no rows is NULL, which is turned into -1.
    return id.isNull() ? -1 : id.toLongLong();
}

std::optional<Monto> TotalPagadoMes(BaseDatos &db, qint64 idcontrato, const QString &mesPago)
{
    // Each stored double becomes fixed point before it is added.
    const Filas filas = db.consultar(QStringLiteral("SELECT monto_pagado FROM liquidaciones WHERE ") + kFiltroMes,
                                     parametrosMes(idcontrato, mesPago));
    // No rows means no settlements, which is kept apart from a real total of zero.
    if (filas.vacia())
        return std::nullopt;
    Monto total;
    for (const QVariantList &fila : filas.filas)
        total += Monto::desdeValorBase(fila.value(0));
    // Rounding happens once, on the sum, and not on each row.
    return total.redondeado(2);
}

std::optional<Monto> TotalAPagarMes(BaseDatos &db, qint64 idcontrato, const QString &mesPago)
{
    // The subquery picks the lowest id of the month. The outer query returns its four amounts in
    // the order that value(0) to value(3) below rely on.
    const Filas filas = db.consultar(
        QStringLiteral("SELECT monto_alquiler, punitorios, adicionales, descuentos FROM liquidaciones "
                       "WHERE id = (SELECT MIN(id) FROM liquidaciones WHERE ") +
            kFiltroMes + QLatin1Char(')'),
        parametrosMes(idcontrato, mesPago));
    if (filas.vacia())
        return std::nullopt;
    const QVariantList &fila = filas.filas.front();
    // For example, 1000 + 50 + 20 - 30 gives 1040 before rounding.
    const Monto total = Monto::desdeValorBase(fila.value(0)) + Monto::desdeValorBase(fila.value(1)) +
                        Monto::desdeValorBase(fila.value(2)) - Monto::desdeValorBase(fila.value(3));
    return total.redondeado(2);
}

}  // namespace tenvora
