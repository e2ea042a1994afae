#pragma once

#include <QString>
#include <QStringList>

namespace tenvora::prueba {

// A ZIP archive as Python's zipfile module reads it, a reader independent
// of ours: every entry's name in order, whether every CRC checks, and the
// entries' compression methods.
struct ZipLeido {
    QStringList nombres;
    bool integro = false;
    bool todoDeflate = false;
};
ZipLeido LeerZip(const QString &archivo);
// Extracts the first entry of that name into destino.
bool ExtraerDeZip(const QString &archivo, const QString &nombre, const QString &destino);

}  // namespace tenvora::prueba
