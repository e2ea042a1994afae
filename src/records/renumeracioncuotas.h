#pragma once

#include <QString>
#include <QtGlobal>

namespace tenvora {

class BaseDatos;

// Renumbers the instalment (`cuota`) of a contract's settlements from their
// month and the contract's current start: the start month is 1, later months
// count up, the month before the start is -1, two before -2 (there is no 0).
// Rows whose mes_pago is not a month are left as they are. One transaction
// (the caller's when open). Returns the rows changed. Raises ErrorConversion
// when the contract has settlements and its fecha_comienzo is not a date.
int RecalcularCuotas(BaseDatos &db, qint64 idcontrato);

// The same over a working table of settlements (same columns as liquidaciones).
int RecalcularCuotasTemporal(BaseDatos &db, qint64 idcontrato,
                             const QString &tabla = QStringLiteral("liquidaciones_temporal"));

}  // namespace tenvora
