#pragma once

#include "core/monto.h"
#include "records/codigoscontrato.h"

namespace tenvora {

// A commission split into net amount and value-added tax.
struct DivisionHonorarios {
    Monto neto;
    Monto impuesto;
};

// The 21 % VAT a commission already holds taken apart: honorarios / 1.21 and
// the rest, each rounded to cents.
DivisionHonorarios IvaAparte(Monto honorarios);

// The split the cash book and the accrued-rent reports show: apart for an
// invoice A; for any other invoice the whole commission, to cents, is net.
DivisionHonorarios DividirHonorarios(TipoFactura factura, Monto honorarios);

}  // namespace tenvora
