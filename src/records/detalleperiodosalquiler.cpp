/*
 * Builds the period table of a contract from its stored periods. The column list is fixed, and
 * each period becomes one row of text cells in the same column order. The dates, month names and
 * due dates come from the shared date helpers.
 */
#include "records/detalleperiodosalquiler.h"

#include "core/fechas.h"
#include "records/contrato.h"

namespace tenvora {

TablaLista DetallePeriodosAlquiler(const TContrato &contrato)
{
    TablaLista tabla;
    // Each entry holds the column's position, caption, width and a last setting. A row's cells
    // must follow these positions.
    tabla.columnas = {
        {0, QStringLiteral("Cuota"), 60, 2},
        {1, QStringLiteral("Periodo"), 130, 0},
        {2, QStringLiteral("Fecha Inicio"), 100, 2},
        {3, QStringLiteral("Fecha Fin"), 100, 2},
        {4, QStringLiteral("Día Vencimiento"), 120, 2},
        {5, QStringLiteral("Cant. Dias"), 80, 2},
        {6, QStringLiteral("Alquiler"), 110, 1},
    };
    tabla.filas.reserve(contrato.periodos.size());
    // Rows follow the order of contrato.periodos. A contract without periods gives the captions
    // and no rows.
    for (const TPeriodo &p : contrato.periodos) {
        // The due date and rent are looked up per period, the rent by the period's cuota number
        // through GetMontoAlquiler.
        tabla.filas.push_back({
            QString::number(p.cuota),
            NombreMes(MesDePeriodo(p.periodo)) + QLatin1Char(' ') + AnioDePeriodo(p.periodo),
            FechaDDMMAAAA(p.fechaInicio),
            FechaDDMMAAAA(p.fechaFin),
            FechaDDMMAAAA(FechaVencimientoPeriodoContrato(p.periodo, contrato)),
            QString::number(p.getCantidadDias()),
            contrato.moneda_simbolo + QLatin1Char(' ') + QString::number(contrato.GetMontoAlquiler(p.cuota)),
        });
    }
    return tabla;
}

}  // namespace tenvora
