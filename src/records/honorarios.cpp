#include "records/honorarios.h"

namespace tenvora {

Monto CalcularHonorarios(int tipoMontoAdmin, int tipoFacturaHonorarios, Monto importe, Monto punitorios,
                         Monto montoAdmin)
{
    // The fee as the fraction numerador / denominador of ten-thousandths.
    __int128 numerador = 0;
    __int128 denominador = 1;
    const __int128 tasa = montoAdmin.diezmilesimos();
    switch (tipoMontoAdmin) {
    case 0:
        numerador = static_cast<__int128>(importe.diezmilesimos()) * tasa;
        denominador = 100 * Monto::kEscala;
        break;
    case 1:
        numerador = tasa;
        break;
    case 2:
        numerador = static_cast<__int128>((importe + punitorios).diezmilesimos()) * tasa;
        denominador = 100 * Monto::kEscala;
        break;
    default:
        return {};
    }
    if (tipoFacturaHonorarios == 1 || tipoFacturaHonorarios == 2) {
        numerador *= 121;
        denominador *= 100;
    }
    return CentavosDeFraccion(numerador, denominador);
}

}  // namespace tenvora
