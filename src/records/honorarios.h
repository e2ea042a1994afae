#pragma once

#include "core/monto.h"
#include "records/codigoscontrato.h"

namespace tenvora {

// The office's fee on one month's rent, rounded to cents halves away from
// zero, by the kind of fee (an unknown kind gives 0); invoices A and B add
// 21 % VAT. Computed exactly in decimal, so the cents do not depend on
// binary rounding.
Monto CalcularHonorarios(TipoMontoAdmin tipoMontoAdmin, TipoFactura tipoFacturaHonorarios, Monto importe,
                         Monto punitorios, Monto montoAdmin);

}  // namespace tenvora
