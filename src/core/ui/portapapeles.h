#pragma once

#include <QString>

namespace tenvora {

// Puts a file on the clipboard as a file, so it can be pasted into a folder
// or a message. False when the file does not exist.
bool CopiarArchivoAlPortapapeles(const QString &ruta);

}  // namespace tenvora
