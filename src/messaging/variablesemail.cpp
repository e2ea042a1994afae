/*
 * Gathers the names, address and dates that a contract e-mail needs from the database and puts
 * them into a template's placeholders. cargar fills a DatosEmailContrato, and
 * ReemplazarVariablesEmailContrato then reads it.
 */
#include "messaging/variablesemail.h"

#include "core/fechas.h"
#include "documents/textorecibo.h"
#include "records/cargacontratos.h"
#include "records/inmuebles.h"
#include "records/personas.h"

namespace tenvora {

DatosEmailContrato DatosEmailContrato::cargar(BaseDatos &db, qint64 idcontrato)
{
    DatosEmailContrato d;
    const std::optional<TContrato> contrato = obtenerContrato(db, idcontrato);
    if (!contrato)
        return d;
    d.fechaComienzo = FechaDDMMAAAA(contrato->fecha_comienzo);
    d.fechaVencimiento = FechaDDMMAAAA(contrato->fecha_vencimiento);
    // Each lookup stands on its own: a missing tenant, property or owner just leaves its fields
    // empty, and the owner is looked up only when the property was found.
    if (const std::optional<TPersona> inquilino = ObtenerPersona(db, contrato->idinquilino1)) {
        d.locatario = inquilino->getApellidoNombre(QStringLiteral(", "));
        d.emailInquilino = inquilino->email.trimmed();
    }
    if (const std::optional<TInmueble> inmueble = ObtenerInmueble(db, contrato->idinmueble)) {
        d.direccion = inmueble->getDireccionCompleta();
        d.localidad = inmueble->localidad;
        if (const std::optional<TPersona> propietario = ObtenerPersona(db, inmueble->idpropietario1)) {
            d.locador = propietario->getApellidoNombre(QStringLiteral(", "));
            d.emailPropietario = propietario->email.trimmed();
        }
    }
    return d;
}

QString ReemplazarVariablesEmailContrato(const QString &texto, const DatosEmailContrato &d)
{
    // The replacements run in this order on the accumulated text, so a placeholder inside a value
    // inserted earlier is replaced by a later step.
    QString t = texto;
    t = ReemplazarVariable(t, QStringLiteral("%locador%"), d.locador);
    t = ReemplazarVariable(t, QStringLiteral("%locatario%"), d.locatario);
    t = ReemplazarVariable(t, QStringLiteral("%direccion%"), d.direccion);
    t = ReemplazarVariable(t, QStringLiteral("%localidad%"), d.localidad);
    t = ReemplazarVariable(t, QStringLiteral("%contratofechacomienzo%"), d.fechaComienzo);
    t = ReemplazarVariable(t, QStringLiteral("%contratofechavencimiento%"), d.fechaVencimiento);
    return t;
}

}  // namespace tenvora
