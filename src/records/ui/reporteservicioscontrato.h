#pragma once

#include "core/impuestos.h"
#include "records/listadoservicioscontrato.h"
#include "records/ui/reportelistado.h"

namespace tenvora {

// The printed services of one contract ("Imprimir Servicios"): a line per
// month with, for each of the kinds 1 to 8, whether the bill was presented,
// its amount and its due date, one above the other in the kind's column.
class ReporteServiciosContrato : public ReporteListado {
public:
    ReporteServiciosContrato(const ListadoServiciosContrato &servicios, EncabezadoInforme encabezado);

    // The printout over the period range the user picks, in the print
    // preview; "No hay datos para las fechas seleccionadas" when the range
    // holds no month. Returns whether it was printed.
    static bool mostrar(TDModule1 &modulo, qint64 idcontrato, const TImpuestos &impuestos, Avisador &avisador,
                        QWidget *padre = nullptr, const EjecutarDialogo &ejecutar = {});
};

}  // namespace tenvora
