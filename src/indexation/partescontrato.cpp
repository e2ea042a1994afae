/*
 * Gathers the display texts for a contract: its full internal code, the property's address and
 * first owner, and the first tenant, each name written with ApellidoNombre. A property that is not
 * found leaves the address and owner empty, and a person who is not found leaves that name empty.
 */
#include "indexation/partescontrato.h"

#include "records/contrato.h"
#include "records/inmuebles.h"
#include "records/personas.h"

namespace tenvora {

namespace {

QString nombreDe(BaseDatos &db, qint64 idpersona)
{
    const std::optional<TPersona> persona = ObtenerPersona(db, idpersona);
    return persona ? ApellidoNombre(persona->apellido, persona->nombre) : QString();
}

}  // namespace

PartesContrato PartesContrato::leer(BaseDatos &db, const TContrato &contrato)
{
    PartesContrato partes;
    partes.codigo = CodigoInternoCompleto(contrato);
    if (const std::optional<TInmueble> inmueble = ObtenerInmueble(db, contrato.idinmueble)) {
        partes.direccion = inmueble->getDireccionCompleta();
        partes.propietario = nombreDe(db, inmueble->idpropietario1);
    }
    partes.inquilino = nombreDe(db, contrato.idinquilino1);
    return partes;
}

}  // namespace tenvora
