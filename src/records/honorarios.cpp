/*
 * Computes the office fee as one exact fraction of ten-thousandths, held in 128-bit integers so
 * the products cannot overflow, and passes it to CentavosDeFraccion so the fee is rounded to cents
 * only once.
 */
#include "records/honorarios.h"

namespace tenvora {

Monto CalcularHonorarios(TipoMontoAdmin tipoMontoAdmin, TipoFactura tipoFacturaHonorarios, Monto importe,
                         Monto punitorios, Monto montoAdmin)
{
    // The fee as the fraction numerador / denominador of ten-thousandths.
    __int128 numerador = 0;
    __int128 denominador = 1;
    const __int128 tasa = montoAdmin.diezmilesimos();
    switch (tipoMontoAdmin) {
    case TipoMontoAdmin::PorcentajeAlquiler:
        // Multiplying two ten-thousandth amounts and dividing by 100 percent times the scale
        // leaves ten-thousandths of the fee. This is why the percentage branches set denominador
        // and the fixed-amount branch keeps 1.
        numerador = static_cast<__int128>(importe.diezmilesimos()) * tasa;
        denominador = 100 * Monto::kEscala;
        break;
    case TipoMontoAdmin::MontoFijo:
        numerador = tasa;
        break;
    case TipoMontoAdmin::PorcentajeAlquilerYPunitorios:
        numerador = static_cast<__int128>((importe + punitorios).diezmilesimos()) * tasa;
        denominador = 100 * Monto::kEscala;
        break;
    default:
        return {};
    }
    // VAT multiplies the fraction by 121/100 before rounding. A fee and its VAT are therefore
    // rounded together, not rounded separately and added.
    if (LlevaIva(tipoFacturaHonorarios)) {
        numerador *= 121;
        denominador *= 100;
    }
    return CentavosDeFraccion(numerador, denominador);
}

}  // namespace tenvora
