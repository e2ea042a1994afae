/*
 * Small file helpers: writes go through QSaveFile, so the target changes only when every byte was
 * written and committed.
 */
#include "core/archivos.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tenvora {

bool GuardarTextoEnArchivo(const QString &archivo, const QString &texto)
{
    return GuardarBytesEnArchivo(archivo, texto.toUtf8());
}

bool GuardarBytesEnArchivo(const QString &archivo, const QByteArray &bytes)
{
    QSaveFile destino(archivo);
    if (!destino.open(QIODevice::WriteOnly))
        return false;
    if (destino.write(bytes) != bytes.size()) {
        // A short write discards the temporary file and leaves the old file as it was.
        destino.cancelWriting();
        return false;
    }
    return destino.commit();
}

int BorrarArchivos(const QString &carpeta, const QString &mascara)
{
    QDir dir(carpeta);
    int borrados = 0;
    // The mask is matched on names directly in carpeta, hidden files included, without subfolders;
    // the count covers only successful removals.
    for (const QString &nombre : dir.entryList({mascara}, QDir::Files | QDir::Hidden)) {
        if (dir.remove(nombre))
            ++borrados;
    }
    return borrados;
}

qint64 TamanioArchivo(const QString &archivo)
{
    QFile f(archivo);
    // -1 when the file cannot be opened.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.size();
}

}  // namespace tenvora
