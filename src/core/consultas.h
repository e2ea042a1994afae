#pragma once

#include "core/monto.h"

#include <QString>

#include <optional>

namespace tenvora {

class BaseDatos;

// Small lookups on the office database, one query each. A missing row gives
// the "none" value named below and never raises; a failing statement raises
// ErrorSql.

// Highest id of a table, 0 when empty. The table name comes from code, never
// from the user: anything but a plain identifier raises std::invalid_argument.
qint64 MaxId(BaseDatos &db, const QString &tabla);
// mes_pago of that settlement; "" when there is none.
QString MesPagoDeLiquidacion(BaseDatos &db, qint64 idliquidacion);
// The receipt type of the contract for the owner (para 1) or the tenant
// (para 2); 1 when unset (0), for any other para or a missing contract.
int TipoReciboContrato(BaseDatos &db, qint64 idcontrato, int para);
// Settlements of the contract in that month.
int CantidadLiquidacionesMes(BaseDatos &db, qint64 idcontrato, const QString &mesPago);
// The lowest id among them, -1 when none.
qint64 IdPrimeraLiquidacionMes(BaseDatos &db, qint64 idcontrato, const QString &mesPago);
// Sum of their monto_pagado, rounded to cents; empty when there is none.
std::optional<Monto> TotalPagadoMes(BaseDatos &db, qint64 idcontrato, const QString &mesPago);
// monto_alquiler + punitorios + adicionales - descuentos of the first of them,
// rounded to cents; empty when there is none.
std::optional<Monto> TotalAPagarMes(BaseDatos &db, qint64 idcontrato, const QString &mesPago);

}  // namespace tenvora
