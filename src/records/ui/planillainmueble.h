#pragma once

class QWidget;

namespace tenvora {

class Avisador;
class PlanillaInmueble;

// "Exportar Planilla": asks for the file ("Exportacion de datos", "CSV
// Excel") and writes the list there.
void ExportarPlanillaConDialogo(const PlanillaInmueble &planilla, QWidget *padre, Avisador &avisador);

}  // namespace tenvora
