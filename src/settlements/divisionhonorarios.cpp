/*
 * Splits a commission into net and tax; only invoice A has 21 % taken out.
 */
#include "settlements/divisionhonorarios.h"

namespace tenvora {

DivisionHonorarios IvaAparte(Monto honorarios)
{
    const __int128 h = honorarios.diezmilesimos();
    // With h in ten-thousandths, h*100/121 is h/1.21 and h*21/121 the tax.
    return {CentavosDeFraccion(h * 100, 121), CentavosDeFraccion(h * 21, 121)};
}

DivisionHonorarios DividirHonorarios(TipoFactura factura, Monto honorarios)
{
    if (factura == TipoFactura::A)
        return IvaAparte(honorarios);
    return {honorarios.redondeado(2), Monto()};
}

}  // namespace tenvora
