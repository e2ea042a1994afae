/*
 * Puts a single local file URL on the clipboard; the clipboard takes ownership of the new
 * QMimeData.
 */
#include "core/ui/portapapeles.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tenvora {

bool CopiarArchivoAlPortapapeles(const QString &ruta)
{
    if (ruta.isEmpty() || !QFileInfo::exists(ruta))
        return false;
    auto *datos = new QMimeData;
    datos->setUrls({QUrl::fromLocalFile(ruta)});
    QApplication::clipboard()->setMimeData(datos);
    return true;
}

}  // namespace tenvora
