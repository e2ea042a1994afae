#pragma once

class QLineEdit;

namespace tenvora {

// The "..." of a date box: a calendar in Spanish drops down under the box,
// starting on the box's date when it holds one; a click writes that day
// into the box as dd/mm/yyyy. True when a day was chosen.
bool ElegirFechaEnCalendario(QLineEdit *caja);

}  // namespace tenvora
