/*
 * Decides from an ini key and today's yyyymmdd text whether each start-up notice is still due,
 * comparing against fixed cutoffs as text.
 */
#include "shell/avisosunicos.h"

#include "core/configuracionlocal.h"

namespace tenvora {

bool AvisosUnicos::tomarLey27551() const
{
    // The key is non-zero when the notice was already shown, and the cutoff has passed when today
    // sorts after it. Otherwise the key is set to 1 before returning true, so only the first call
    // returns true.
    if (m_config.entero(claveini::MostrarMensajeLey27551) != 0 || m_hoy > QStringLiteral("20201231"))
        return false;
    m_config.fijarEntero(claveini::MostrarMensajeLey27551, 1);
    return true;
}

bool AvisosUnicos::mostrarIndexacion() const
{
    return m_config.entero(claveini::MostrarMensajeIndexacion) == 0 && m_hoy <= QStringLiteral("20241231");
}

void AvisosUnicos::recordarIndexacion(bool noVolverAMostrar) const
{
    // Unchecking writes 0, which keeps mostrarIndexacion true on the next start until the cutoff.
    m_config.fijarEntero(claveini::MostrarMensajeIndexacion, noVolverAMostrar ? 1 : 0);
}

QString AvisosUnicos::textoLey27551()
{
    return QStringLiteral(
        "La Ley 27551 modificó el régimen de alquileres de vivienda.\n\n"
        "Principales cambios para los contratos nuevos:\n"
        "  * Plazo mínimo de 3 años para vivienda.\n"
        "  * Actualización anual del alquiler por el Índice para Contratos de Locación (ICL) "
        "que publica el Banco Central.\n"
        "  * Depósito de garantía de no más de un mes de alquiler por año de contrato.\n"
        "  * Las expensas extraordinarias quedan a cargo del propietario.\n\n"
        "Tenvora permite cargar contratos con actualización por ICL y calcular los nuevos montos "
        "desde \"Utilidades\" -> \"Índices / Indexación\".");
}

}  // namespace tenvora
