#include "shell/avisosunicos.h"

#include "core/configuracionlocal.h"

namespace tenvora {

namespace {
bool tomar(const ConfiguracionLocal &config, ClaveIni clave, const QString &hoy, const QString &ultimoDia)
{
    if (config.entero(clave) != 0 || hoy > ultimoDia)
        return false;
    config.fijarEntero(clave, 1);
    return true;
}
}  // namespace

bool AvisosUnicos::tomarLey27551() const
{
    return tomar(m_config, claveini::MostrarMensajeLey27551, m_hoy, QStringLiteral("20201231"));
}

bool AvisosUnicos::tomarIndexacion() const
{
    return tomar(m_config, claveini::MostrarMensajeIndexacion, m_hoy, QStringLiteral("20241231"));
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

QString AvisosUnicos::textoIndexacion()
{
    return QStringLiteral(
        "Tenvora puede actualizar los alquileres por índices oficiales:\n\n"
        "  * ICL - Índice para Contratos de Locación.\n"
        "  * CP - Casa Propia.\n"
        "  * IPC - Índice de Precios al Consumidor.\n\n"
        "En cada contrato se indica el índice y la frecuencia de actualización en meses. "
        "Al iniciar, el sistema avisa qué contratos deben generar nuevos periodos y muestra "
        "la pantalla para aplicar el proceso.");
}

}  // namespace tenvora
