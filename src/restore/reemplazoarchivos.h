#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace tenvora {

class SistemaArchivos;

// Puts the downloaded tenvora-download.db / .ini in place of tenvora.db /
// tenvora.ini in one folder, keeping the former files as
// tenvora-bkp-<yyyymmdd>-<hhmmss>.db.old / .ini.old (with the database's
// -journal, -wal and -shm files beside the kept database).
//
// Every step is checked. The former files are kept first, as second names
// of the same files, so tenvora.db is a whole database at every moment: the
// new one takes the name in one rename, the last step. When any step fails,
// what was done is undone and nothing is replaced. A kept name that already
// exists is never overwritten.
class ReemplazoArchivos {
public:
    struct Resultado {
        bool hecho = false;
        QString error;  // the log text of the failure
        QString baseConservada;  // the kept names, empty when there was no former file
        QString iniConservado;
    };

    ReemplazoArchivos(SistemaArchivos &archivos, QString carpeta, std::function<QDateTime()> ahora);
    Resultado reemplazar();

    // "tenvora-bkp-<yyyymmdd>-<hhmmss>" + extension
    static QString nombreConservado(const QDateTime &momento, const QString &extension);
    static inline const QStringList kArchivosAuxiliares{QStringLiteral("-journal"), QStringLiteral("-wal"),
                                                        QStringLiteral("-shm")};

private:
    QString ruta(const QString &nombre) const;

    SistemaArchivos &m_archivos;
    QString m_carpeta;
    std::function<QDateTime()> m_ahora;
};

}  // namespace tenvora
