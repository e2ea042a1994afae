/*
 * Counts a period's days from its stored dates, both ends included.
 */
#include "records/periodo.h"

#include "core/fechas.h"

namespace tenvora {

int TPeriodo::getCantidadDias() const
{
    return static_cast<int>(FechaAValor(fechaInicio).daysTo(FechaAValor(fechaFin))) + 1;
}

}  // namespace tenvora
