/*
 * Keeps the two ends of a report's period range and the year list offered beside them. Setting or
 * moving an end clamps it and widens the year list when its year falls outside. Each end turns
 * into a yyyymm text for the report and its audit line.
 */
#include "documents/rangoperiodo.h"

#include "core/reloj.h"

#include <algorithm>

namespace tenvora {

QString RangoPeriodo::Lado::periodo() const
{
    // Zero-padded to four and two digits: March 2024 gives "202403", and year 987 gives "0987".
    return QStringLiteral("%1%2").arg(anio, 4, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0'));
}

RangoPeriodo::RangoPeriodo() : m_anioActual(Reloj::hoy().year())
{
    llenarAnios(m_anioActual - kAniosAlrededor, m_anioActual + kAniosAlrededor);
    m_desde = {1, m_anioActual};
    m_hasta = {Reloj::hoy().month(), m_anioActual};
}

void RangoPeriodo::llenarAnios(int desde, int hasta)
{
    m_anios.clear();
    for (int a = desde; a <= hasta; ++a)
        m_anios << QString::number(a);
}

void RangoPeriodo::ampliarAnios()
{
    // Keeps both ends' years in the list even when they lie beyond the widened span.
    const int primero = std::min({m_anioActual - kAniosAlrededorAmpliado, m_desde.anio, m_hasta.anio});
    const int ultimo = std::max({m_anioActual + kAniosAlrededorAmpliado, m_desde.anio, m_hasta.anio});
    llenarAnios(primero, ultimo);
}

void RangoPeriodo::fijar(Lado &lado, int mes, int anio)
{
    lado.mes = std::clamp(mes, 1, 12);
    lado.anio = std::clamp(anio, 1, 9999);
    // A year outside the lists (a month moved past their end) joins them.
    const int primero = m_anios.first().toInt();
    const int ultimo = m_anios.last().toInt();
    if (lado.anio < primero || lado.anio > ultimo)
        llenarAnios(std::min(primero, lado.anio), std::max(ultimo, lado.anio));
}

void RangoPeriodo::mover(Lado &lado, int meses)
{
    // Counts months from year 0 so the year boundary falls out of the division. December 2024 plus
    // 1 is 2024·12+11+1 = 24300, giving month 24300 % 12 + 1 = 1 and year 2025; January 2024 minus
    // 1 gives 24287, month 12, year 2023.
    const int indice = lado.anio * 12 + (lado.mes - 1) + meses;
    fijar(lado, indice % 12 + 1, indice / 12);
}

QString TextoHistorialReporte(const QString &fechainicio, const QString &fechafin)
{
    return QStringLiteral("Generación reporte: ") + fechainicio + QStringLiteral(" a ") + fechafin;
}

QString RangoPeriodo::textoHistorial() const
{
    return TextoHistorialReporte(fechainicio(), fechafin());
}

}  // namespace tenvora
