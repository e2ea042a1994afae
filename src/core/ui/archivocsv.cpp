#include "core/ui/archivocsv.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tenvora {

QString PedirArchivoCsv(QWidget *padre, const EjecutarDialogo &ejecutar)
{
    QFileDialog dialogo(padre, QStringLiteral("Exportacion de datos"), QDir::currentPath(),
                        QStringLiteral("CSV Excel (*.csv)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("csv"));
    if (ejecutarDialogo(ejecutar, dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    const QString archivo = dialogo.selectedFiles().constFirst();
    // A dialog that was answered without the suffix being applied still gives a .csv file.
    return QFileInfo(archivo).suffix().isEmpty() ? archivo + QStringLiteral(".csv") : archivo;
}

}  // namespace tenvora
