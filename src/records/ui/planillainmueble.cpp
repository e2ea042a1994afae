#include "records/ui/planillainmueble.h"

#include "documents/planillainmueble.h"

#include <QFileDialog>

namespace tenvora {

void ExportarPlanillaConDialogo(const PlanillaInmueble &planilla, QWidget *padre, Avisador &avisador)
{
    QFileDialog dialogo(padre, QStringLiteral("Exportacion de datos"), QString(), QStringLiteral("CSV Excel (*.csv)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("csv"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    planilla.exportar(dialogo.selectedFiles().first(), avisador);
}

}  // namespace tenvora
