/*
 * Runs the shared period-range flow with contract id 0, building ReporteDeudoresTasa for the given
 * kind; the lambda's by-reference captures stay valid because it runs inside this call.
 */
#include "records/ui/reportedeudorestasa.h"

#include "core/dmodule1.h"
#include "documents/reportedeudorestasa.h"
#include "records/ui/reportelistado.h"

namespace tenvora {

bool MostrarReporteDeudoresTasa(TDModule1 &modulo, int idtipotasa, const QString &nombreTasa, Avisador &avisador,
                                QWidget *padre, const EjecutarDialogo &ejecutar)
{
    return MostrarReportePorPeriodos(
        modulo, 0, avisador, padre, ejecutar,
        [&](const QString &desde, const QString &hasta) -> std::unique_ptr<ReporteListado> {
            return ReporteDeudoresTasa::cargar(modulo.db(), idtipotasa, nombreTasa, desde, hasta);
        });
}

}  // namespace tenvora
