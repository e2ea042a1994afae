/*
 * Loads a settlement row by id together with its contract, every row of that contract, the
 * property, both tenants and the property's first owner. It gives up only when the row or its
 * contract is missing.
 */
#include "documents/contextorecibo.h"

#include "records/cargacontratos.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "settlements/cargaliquidaciones.h"

namespace tenvora {

std::optional<ContextoRecibo> CargarContextoRecibo(BaseDatos &db, qint64 idliquidacion)
{
    std::optional<TLiquidacion> liquidacion = ObtenerLiquidacion(db, idliquidacion);
    if (!liquidacion)
        return std::nullopt;
    // The contract id comes from the row, so the row has to be read first.
    std::optional<TContrato> contrato = obtenerContrato(db, liquidacion->idcontrato);
    if (!contrato)
        return std::nullopt;
    ContextoRecibo c;
    c.liquidacion = std::move(*liquidacion);
    c.contrato = std::move(*contrato);
    c.liquidaciones = ObtenerLiquidacionesContrato(db, c.contrato.id);
    // A property or person that is not there prints empty, as an unfilled field would.
    c.inmueble = ObtenerInmueble(db, c.contrato.idinmueble).value_or(TInmueble());
    c.inquilino = ObtenerPersona(db, c.contrato.idinquilino1).value_or(TPersona());
    c.inquilino2 = ObtenerPersona(db, c.contrato.idinquilino2).value_or(TPersona());
    // The owner is found through the property's idpropietario1, not through the contract, so it
    // depends on the inmueble read just above.
    c.propietario = ObtenerPersona(db, c.inmueble.idpropietario1).value_or(TPersona());
    return c;
}

}  // namespace tenvora
