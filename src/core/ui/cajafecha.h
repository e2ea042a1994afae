#pragma once

class QLineEdit;

namespace tenvora {

// A box for a date typed dd/mm/yyyy: its hint, ten characters at most, and
// a fixed width that shows the hint and a whole date in the box's font.
void PrepararCajaFecha(QLineEdit *caja);

}  // namespace tenvora
