/*
 * Writes test rows straight into the database through BaseDatos::insertar, each helper binding its
 * values as named parameters: a contract with fixed property, tenant, due day, fee and invoice
 * columns, a rent range, and a settled month.
 */
#pragma once

#include "core/basedatos.h"

#include <QString>

namespace tenvora::prueba {

// Rows of a test office's contracts, their rent ranges and settlements,
// written with the columns the contract loaders read.
inline qint64 insertarContrato(BaseDatos &db, const QString &comienzo, const QString &vencimiento,
                               const QString &resicion = {}, const QString &codigo = QStringLiteral("1"))
{
    // Property and tenant are both id 1, the due day is stored as the text '10', the fee as 5 and
    // the invoice code as 2; only folder code and dates vary.
    return db.insertar(QStringLiteral("INSERT INTO contratos (codigo_interno, idinmueble, idinquilino, fecha_comienzo, "
                                      "fecha_vencimiento, fecha_resicion, dia_vencimiento_pago, monto_admin, "
                                      "tipo_factura_honorarios) VALUES (:codigo, 1, 1, :comienzo, :vencimiento, "
                                      ":resicion, '10', 5, 2)"),
                       {{QStringLiteral(":codigo"), codigo},
                        {QStringLiteral(":comienzo"), comienzo},
                        {QStringLiteral(":vencimiento"), vencimiento},
                        {QStringLiteral(":resicion"), resicion}});
}

inline void insertarRango(BaseDatos &db, qint64 idcontrato, int desde, int hasta, int precio, int descuento = 0)
{
    // monto_inicial is written as price plus discount, the same relation rango builds in the
    // contract tests.
    db.insertar(QStringLiteral("INSERT INTO precios_alquiler (idcontrato, cuota_desde, cuota_hasta, monto_alquiler, "
                               "monto_inicial, descuentos) VALUES (:id, :desde, :hasta, :precio, :inicial, :descuento)"),
                {{QStringLiteral(":id"), idcontrato},
                 {QStringLiteral(":desde"), desde},
                 {QStringLiteral(":hasta"), hasta},
                 {QStringLiteral(":precio"), precio},
                 {QStringLiteral(":inicial"), precio + descuento},
                 {QStringLiteral(":descuento"), descuento}});
}

// The cuota is a QVariant so callers can store a value that is not a plain int; tabla lets the
// same insert target another settlement table.
inline qint64 insertarLiquidacion(BaseDatos &db, qint64 idcontrato, const QString &mesPago, const QVariant &cuota,
                                  const QString &tabla = QStringLiteral("liquidaciones"))
{
    // The table name is spliced in with arg because SQL placeholders cannot stand for a table; the
    // values still go in as bound parameters.
    return db.insertar(QStringLiteral("INSERT INTO %1 (idcontrato, mes_pago, cuota) VALUES (:id, :mes, :cuota)").arg(tabla),
                       {{QStringLiteral(":id"), idcontrato}, {QStringLiteral(":mes"), mesPago}, {QStringLiteral(":cuota"), cuota}});
}

}  // namespace tenvora::prueba
