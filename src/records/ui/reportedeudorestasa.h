#pragma once

#include "core/ui/ejecutardialogo.h"

#include <QString>

class QWidget;

namespace tenvora {

class Avisador;
class TDModule1;

// The main menu's "Deudores <name>": the report of that tax/service kind
// (ReporteDeudoresTasa) over the period range the user picks, in the print
// preview. Returns whether it was printed.
bool MostrarReporteDeudoresTasa(TDModule1 &modulo, int idtipotasa, const QString &nombreTasa, Avisador &avisador,
                                QWidget *padre = nullptr, const EjecutarDialogo &ejecutar = {});

}  // namespace tenvora
