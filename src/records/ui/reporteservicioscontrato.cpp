/*
 * Runs the shared period flow for one contract's services; idcontrato goes into both the history
 * line and the report query.
 */
#include "records/ui/reporteservicioscontrato.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "documents/reporteservicioscontrato.h"
#include "records/listadoservicioscontrato.h"
#include "records/ui/reportelistado.h"

namespace tenvora {

bool MostrarReporteServiciosContrato(TDModule1 &modulo, qint64 idcontrato, const TImpuestos &impuestos,
                                     Avisador &avisador, QWidget *padre, const EjecutarDialogo &ejecutar)
{
    return MostrarReportePorPeriodos(
        modulo, idcontrato, avisador, padre, ejecutar,
        [&](const QString &desde, const QString &hasta) -> std::unique_ptr<ReporteListado> {
            auto reporte = ReporteServiciosContrato::cargar(modulo.db(), idcontrato, impuestos, desde, hasta);
            // As ArmarReporte requires, the builder tells the user why there is nothing to print,
            // so the shared flow returns false without a second message.
            if (!reporte)
                avisador.informar(ListadoServiciosContrato::kSinDatos);
            return reporte;
        });
}

}  // namespace tenvora
