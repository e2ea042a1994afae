/*
 * Builds the start-up list of running contracts whose period kDiasAnticipacion days from today has
 * no rent range. buscar takes the ids ContratosNoTerminados gives for TipoIndice::Ninguno, loads
 * each contract, keeps those faltaProximaCuota flags, and fills ids and table rows in step, so
 * table row i belongs to ids()[i].
 */
#include "indexation/contratossinproximacuota.h"

#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/reloj.h"
#include "indexation/contratosindexables.h"
#include "indexation/partescontrato.h"
#include "records/cargacontratos.h"

namespace tenvora {

namespace {

bool faltaProximaCuota(const TContrato &contrato, const QString &dia)
{
    // A negative instalment means that day falls in no period, and the contract is not listed.
    const int cuota = contrato.GetCuotaFromFecha(dia);
    if (cuota < 0)
        return false;
    // Listed when no range covers that instalment; a contract with no ranges at all is listed too.
    return std::none_of(contrato.montos_alquiler.begin(), contrato.montos_alquiler.end(),
                        [cuota](const TMontoAlquiler &m) { return m.cubre(cuota); });
}

}  // namespace

ContratosSinProximaCuota ContratosSinProximaCuota::buscar(BaseDatos &db)
{
    ContratosSinProximaCuota lista;
    lista.m_tabla.columnas = {{0, QStringLiteral("Código"), 90},
                              {1, QStringLiteral("Inmueble"), 240},
                              {2, QStringLiteral("Inquilino"), 180},
                              {3, QStringLiteral("Propietario"), 180}};
    const QString dia = FechaGuardada(Reloj::hoy().addDays(kDiasAnticipacion));
    for (const qint64 id : ContratosNoTerminados(db, TipoIndice::Ninguno)) {
        std::optional<TContrato> contrato;
        try {
            contrato = obtenerContrato(db, id);
        } catch (const ErrorConversion &) {
            continue;  // no periods to look at
        }
        if (!contrato || !faltaProximaCuota(*contrato, dia))
            continue;
        const PartesContrato partes = PartesContrato::leer(db, *contrato);
        // The id and the row are pushed together so the two vectors stay aligned.
        lista.m_ids.push_back(id);
        lista.m_tabla.filas.push_back({partes.codigo, partes.direccion, partes.inquilino, partes.propietario});
    }
    return lista;
}

}  // namespace tenvora
