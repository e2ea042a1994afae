/*
 * Asks for a CSV path and exports only when one was chosen; a cancelled dialog leaves an empty
 * path, and nothing happens.
 */
#include "records/ui/planillainmueble.h"

#include "documents/planillainmueble.h"

#include "core/ui/archivocsv.h"

namespace tenvora {

void ExportarPlanillaConDialogo(const PlanillaInmueble &planilla, QWidget *padre, Avisador &avisador)
{
    const QString archivo = PedirArchivoCsv(padre);
    if (!archivo.isEmpty())
        planilla.exportar(archivo, avisador);
}

}  // namespace tenvora
