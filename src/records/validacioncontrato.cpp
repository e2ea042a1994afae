/*
 * Runs the contract's save checks as one short-circuit chain, each step either a pure check that
 * returns a message or an exchange with the user through the Avisador. The pure checks read the
 * typed boxes and the on-screen contract; the folder step also queries the database and may
 * record, without applying, a rename of another contract's folder. The caller reads that rename
 * through renombre() once aprobar has returned true.
 */
#include "records/validacioncontrato.h"

#include "core/avisador.h"
#include "core/fechas.h"
#include "core/monto.h"
#include "records/cajascontrato.h"
#include "records/contrato.h"
#include "records/textoseditorcontrato.h"

#include <algorithm>

namespace tenvora {

namespace {

using Textos = TextosEditorContrato;

// Shows a failed check's message; true when there is none.
bool sinFalla(Avisador &avisador, const std::optional<QString> &falla)
{
    // A falla holding a message shows it and returns false, which stops aprobar; an empty one
    // shows nothing and lets the chain go on.
    if (falla)
        avisador.error(*falla);
    return !falla;
}

bool indiceSinFrecuencia(const TContrato &c)
{
    return c.usa_icl != TipoIndice::Ninguno && c.frecuencia_indexacion == 0;
}

}  // namespace

ValidacionContrato::ValidacionContrato(BaseDatos &db, ContratoAValidar contrato)
    : m_db(db), m_contrato(contrato)
{
}

bool ValidacionContrato::aprobar(Avisador &avisador, const ResolverConflictoCarpeta &resolver)
{
    // Cleared first so a rename agreed in an earlier, failed call does not outlive it.
    m_renombre.reset();
    // The && chain stops at the first false, so no later question is asked once an earlier check
    // fails; a yes to the whole-month question also stops it, through the negation.
    return sinFalla(avisador, fallaCarpeta()) && carpetaLibre(avisador, resolver) &&
           sinFalla(avisador, fallaPersonasYFechas()) && !corregirMesEntero(avisador) &&
           sinFalla(avisador, fallaPagoYMontos()) && confirmarRenovacion(avisador);
}

std::optional<QString> ValidacionContrato::fallaCarpeta() const
{
    if (m_contrato.cajas.codigoInterno.trimmed().isEmpty())
        return Textos::kFaltaCarpeta;
    if (indiceSinFrecuencia(m_contrato.enPantalla))
        return Textos::kFaltaFrecuencia;
    return std::nullopt;
}

bool ValidacionContrato::carpetaLibre(Avisador &avisador, const ResolverConflictoCarpeta &resolver)
{
    const QString codigo = m_contrato.cajas.codigoInterno.trimmed();
    // An edited contract that keeps its stored folder passes without any database lookup.
    if (m_contrato.original && codigo == m_contrato.original->codigo_interno.trimmed())
        return true;
    const std::vector<ContratoEnCarpeta> otros = ContratosConCarpeta(m_db, codigo, m_contrato.enPantalla.id);
    if (otros.empty())
        return true;
    bool esNumero = false;
    const int n = codigo.toInt(&esNumero);
    // One rename frees the number only when a single contract holds it.
    const bool renombrable = esNumero && n < kPrimeraCarpetaManual && otros.size() == 1;
    // The resolver is asked only for a renamable conflict and only when one was given; otherwise
    // aceptado stays empty and the conflict message is shown.
    const std::optional<QString> aceptado =
        renombrable && resolver ? resolver({otros.front(), NumeroArchivoCarpeta(m_db, n)}) : std::nullopt;
    const QString nuevo = aceptado ? aceptado->trimmed() : QString();
    // The number agreed for the other contract must pass EsNumeroCarpeta and its own lookup, made
    // without this contract's id, must come back empty.
    if (!aceptado || !EsNumeroCarpeta(nuevo) || !ContratosConCarpeta(m_db, nuevo).empty()) {
        avisador.error(Textos::kConflictoCarpeta);
        return false;
    }
    // Only recorded here; nothing is written to the database by this class.
    m_renombre = RenombreCarpeta{otros.front().id, nuevo};
    return true;
}

std::optional<QString> ValidacionContrato::fallaPersonasYFechas() const
{
    const TContrato &c = m_contrato.enPantalla;
    const CajasContrato &cajas = m_contrato.cajas;
    // Ids of 0 or below count as not chosen.
    if (c.idinquilino1 <= 0)
        return Textos::kFaltaInquilino;
    if (c.idinmueble <= 0)
        return Textos::kFaltaInmueble;

    const QString comienzo = cajas.fechaComienzo.trimmed();
    const QString vencimiento = cajas.fechaVencimiento.trimmed();
    const QString rescision = cajas.fechaRescision.trimmed();
    if (comienzo.isEmpty())
        return Textos::kFaltaComienzo;
    if (vencimiento.isEmpty())
        return Textos::kFaltaVencimiento;
    // Dates that are not days would make no periods and no due dates.
    const QDate inicio = FechaDeTextoDDMMAAAA(comienzo);
    const QDate fin = FechaDeTextoDDMMAAAA(vencimiento);
    if (!inicio.isValid())
        return Textos::kComienzoInvalido;
    if (!fin.isValid())
        return Textos::kVencimientoInvalido;
    // The rescission date is optional; only a typed one is checked.
    if (!rescision.isEmpty() && !EsFechaValida(rescision))
        return Textos::kRescisionInvalida;
    // Equal dates fail too: the end must come strictly after the start.
    if (inicio >= fin)
        return Textos::kVencimientoNoSuperior;

    if (indiceSinFrecuencia(c))
        return Textos::kDebeFrecuencia;
    return std::nullopt;
}

bool ValidacionContrato::corregirMesEntero(Avisador &avisador) const
{
    // Returns true to stop aprobar, and only for a new contract whose user agrees to go back.
    // Example: a start on day 10 and an end on day 9 of a later month make the day after the end
    // the 10th, matching, so nothing is asked; an end on the 8th gives the 9th and the question is
    // asked.
    if (!m_contrato.nuevo)
        return false;
    const QString comienzo = m_contrato.cajas.fechaComienzo.trimmed();
    const QString vencimiento = m_contrato.cajas.fechaVencimiento.trimmed();
    return FechaDeTextoDDMMAAAA(vencimiento).addDays(1).day() != FechaDeTextoDDMMAAAA(comienzo).day() &&
           avisador.preguntar(Textos::preguntaMesEntero(comienzo, vencimiento));
}

std::optional<QString> ValidacionContrato::fallaPagoYMontos() const
{
    const TContrato &c = m_contrato.enPantalla;
    const CajasContrato &cajas = m_contrato.cajas;
    if (cajas.diaVencimientoPago.trimmed().isEmpty())
        return Textos::kFaltaDiaVencimiento;
    // Days 1 to 31 pass whatever the month; a day that cannot be read fails here as well.
    const std::optional<int> dia = cajas.diaDePago();
    if (!dia || *dia < 1 || *dia > 31)
        return Textos::kDiaVencimientoInvalido;

    if (c.montos_alquiler.empty())
        return Textos::kSinPrecio;

    if (cajas.importeDemasiadoGrande())
        return kTextoImporteDemasiadoGrande;
    if (!cajas.honorarios())
        return Textos::kFaltaMontoAdmin;
    if (!cajas.punitorios())
        return Textos::kFaltaPunitorios;

    const int frecuencia = c.frecuencia_indexacion;
    // With indexing, every price row must span exactly the frequency: with a frequency of 6 and
    // rows of 6, 6 and 4 quotas, the last row makes the check fail.
    if (frecuencia > 0 && std::any_of(c.montos_alquiler.begin(), c.montos_alquiler.end(), [&](const TMontoAlquiler &r) {
            return r.getCantidadDeCuotas() != frecuencia;
        }))
        return Textos::kFrecuenciasDiferentes;

    // The deposit may be left empty; once typed it must be a whole number.
    if (!cajas.deposito.trimmed().isEmpty() && !cajas.depositoEntero())
        return Textos::kDepositoInvalido;
    return std::nullopt;
}

bool ValidacionContrato::confirmarRenovacion(Avisador &avisador) const
{
    const TContrato *original = m_contrato.original;
    // Asked only for an edited contract that had at least 3 settled months when it was opened.
    if (!original || m_contrato.liquidacionesAlAbrir < 3)
        return true;
    const TContrato &c = m_contrato.enPantalla;
    // Changing just one of the two dates passes; the question comes only when both start and end
    // differ from the stored contract.
    return c.fecha_comienzo == original->fecha_comienzo || c.fecha_vencimiento == original->fecha_vencimiento ||
           avisador.preguntar(Textos::kPreguntaRenovacion);
}

}  // namespace tenvora
