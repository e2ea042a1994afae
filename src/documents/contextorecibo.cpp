#include "documents/contextorecibo.h"

#include "records/cargacontratos.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "settlements/cargaliquidaciones.h"

namespace tenvora {

std::optional<ContextoRecibo> CargarContextoRecibo(BaseDatos &db, qint64 idliquidacion)
{
    ContextoRecibo c;
    c.liquidacion = ObtenerLiquidacion(db, idliquidacion);
    if (c.liquidacion.id == 0)
        return std::nullopt;
    std::optional<TContrato> contrato = obtenerContrato(db, c.liquidacion.idcontrato);
    if (!contrato)
        return std::nullopt;
    c.contrato = std::move(*contrato);
    c.liquidaciones = ObtenerLiquidacionesContrato(db, c.contrato.id);
    c.inmueble = ObtenerInmueble(db, c.contrato.idinmueble);
    c.inquilino = ObtenerPersona(db, c.contrato.idinquilino1);
    c.inquilino2 = ObtenerPersona(db, c.contrato.idinquilino2);
    c.propietario = ObtenerPersona(db, c.inmueble.idpropietario1);
    return c;
}

}  // namespace tenvora
