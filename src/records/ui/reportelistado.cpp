/*
 * Runs the shared flow of period reports: range dialog, history entry, building through armar, and
 * then the maximised preview. Cancelling the range, an empty report or a database error each
 * return false.
 */
#include "records/ui/reportelistado.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "documents/reportelistado.h"
#include "documents/ui/tfseleccionrangoperiodo.h"
#include "documents/ui/tfvistaprevia.h"

namespace tenvora {

bool MostrarReportePorPeriodos(TDModule1 &modulo, qint64 idcontrato, Avisador &avisador, QWidget *padre,
                               const EjecutarDialogo &ejecutar, const ArmarReporte &armar)
{
    TFSeleccionRangoPeriodo rango(padre);
    if (ejecutarDialogo(ejecutar, rango) != QDialog::Accepted)
        return false;
    try {
        // The history line is written before building, so it is recorded even when armar returns
        // nothing.
        modulo.NuevaAccionHistorial(rango.modelo().textoHistorial(), idcontrato);
        const std::unique_ptr<ReporteListado> reporte = armar(rango.fechainicio(), rango.fechafin());
        if (!reporte)
            return false;
        TFVistaPrevia vista(reporte->documento(), padre, &avisador);
        vista.setWindowState(vista.windowState() | Qt::WindowMaximized);
        // The preview's result code is ignored; only impreso() decides the return value.
        ejecutarDialogo(ejecutar, vista);
        return vista.impreso();
    } catch (const ErrorSql &e) {
        avisador.error(e.mensaje());
        return false;
    }
}

}  // namespace tenvora
