#pragma once

#include <QString>
#include <QVariant>

namespace tenvora {

// The reminder codes of a contract task (tareas_contrato.recordar, which
// reminds when the contract is opened, and recordar_global, which reminds at
// start-up): 0 no reminder, 1 remind always, a date yyyymmdd remind from
// that day on. The columns are INTEGER, so a date arrives as a number; like
// every stored date it is compared with today as text.
namespace recordatorio {

inline constexpr qint64 kNinguno = 0;
inline constexpr qint64 kSiempre = 1;

// The stored value as its text: "0" for NULL or anything that is not a number.
QString Codigo(const QVariant &valor);
// Due on hoy (yyyymmdd): "1", or any other code but "0" not after hoy.
bool Vencido(const QString &codigo, const QString &hoy);
// The SQL condition "the column's reminder is due on :hoy", for a column
// named by the program; the caller binds :hoy.
QString CondicionVencido(const QString &columna);

}  // namespace recordatorio

}  // namespace tenvora
