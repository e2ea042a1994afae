#pragma once

#include "core/tablalista.h"

namespace tenvora {

class TContrato;

// What the period list "Detalle Periodos Alquiler" shows, its CSV export
// writes and its printout lists: one row per period with its number, month,
// first and last day, due date, length in days and rent. Raises
// ErrorConversion when the contract's start or due day cannot make a due date.
TablaLista DetallePeriodosAlquiler(const TContrato &contrato);

}  // namespace tenvora
