#pragma once

#include "core/ui/ejecutardialogo.h"

#include <QtGlobal>

class QWidget;

namespace tenvora {

class Avisador;
class TDModule1;
struct TImpuestos;

// "Imprimir Servicios": the contract's services (ReporteServiciosContrato)
// over the period range the user picks, in the print preview; "No hay datos
// para las fechas seleccionadas" when the range holds no month. Returns
// whether it was printed.
bool MostrarReporteServiciosContrato(TDModule1 &modulo, qint64 idcontrato, const TImpuestos &impuestos,
                                     Avisador &avisador, QWidget *padre = nullptr,
                                     const EjecutarDialogo &ejecutar = {});

}  // namespace tenvora
