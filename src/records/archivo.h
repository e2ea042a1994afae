#pragma once

#include <QString>
#include <QtGlobal>

namespace tenvora {

// A file attached to a contract (a row of archivos), copied into the
// office's attachments folder.
class TArchivo {
public:
    qint64 id = 0;
    QString nombre;           // stored file name: base name, "-", the time hhmmss, extension
    QString nombre_original;  // the file's name when it was attached
    QString tipo;             // the kind shown ("Imagen", "Documento PDF", ...), empty for others
    qint64 tamano = 0;        // bytes, at the time of attaching
    QString ruta;             // contract id, a path delimiter and nombre; older rows may hold "\" or an absolute path

    // The kind of a file by its extension, without regard to case; empty
    // for an extension the office does not name.
    static QString TipoDeArchivo(const QString &nombre);

    friend bool operator==(const TArchivo &, const TArchivo &) = default;
};

}  // namespace tenvora
