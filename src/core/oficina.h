#pragma once

#include <QString>

namespace tenvora {

// The office folder holds tenvora.db, tenvora.ini, the layouts, receipts,
// pictures and backups. It is TENVORA_HOME when set, else the per-user data
// folder (~/.local/share/Tenvora). Every program makes it its working folder.
class Oficina {
public:
    static QString carpeta();  // absolute, without trailing separator
    static QString ruta(const QString &nombreArchivo);  // a file inside the office folder

    // Creates the folder when missing and makes it the working folder.
    // Returns false with a Spanish message when that is not possible.
    static bool entrar(QString *error);

    static QString archivoBase() { return ruta(QStringLiteral("tenvora.db")); }
    static QString archivoIni() { return ruta(QStringLiteral("tenvora.ini")); }
};

}  // namespace tenvora
