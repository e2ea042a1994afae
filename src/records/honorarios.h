#pragma once

#include "core/monto.h"

namespace tenvora {

// The office's fee on one month's rent, rounded to cents halves away from
// zero. tipoMontoAdmin: 0 montoAdmin % of the rent, 1 the fixed amount
// montoAdmin, 2 montoAdmin % of rent plus late interest; any other kind 0.
// Invoices A and B (tipoFacturaHonorarios 1 and 2) add 21 % VAT. Computed
// exactly in decimal, so the cents do not depend on binary rounding.
Monto CalcularHonorarios(int tipoMontoAdmin, int tipoFacturaHonorarios, Monto importe, Monto punitorios,
                         Monto montoAdmin);

}  // namespace tenvora
