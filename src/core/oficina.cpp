/*
 * Works out the office folder from the environment and makes it the process's working folder; ruta
 * joins file names onto that folder.
 */
#include "core/oficina.h"

#include <QDir>
#include <QFileInfo>

namespace tenvora {

QString Oficina::carpeta()
{
    QString carpeta = qEnvironmentVariable("TENVORA_HOME");
    if (carpeta.isEmpty()) {
        QString datos = qEnvironmentVariable("XDG_DATA_HOME");
        if (datos.isEmpty())
            datos = QDir::homePath() + QStringLiteral("/.local/share");
        carpeta = datos + QStringLiteral("/Tenvora");
    }
    // A relative TENVORA_HOME is resolved against the current working folder, and cleanPath drops
    // ".." parts and trailing separators.
    return QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath());
}

QString Oficina::ruta(const QString &nombreArchivo)
{
    return carpeta() + QLatin1Char('/') + nombreArchivo;
}

bool Oficina::entrar(QString *error)
{
    const QString destino = carpeta();
    // mkpath also succeeds when the folder already exists; only then does it become the working
    // folder.
    if (!QDir().mkpath(destino) || !QDir::setCurrent(destino)) {
        if (error)
            *error = QStringLiteral("No es posible usar la carpeta de la oficina: %1").arg(destino);
        return false;
    }
    return true;
}

}  // namespace tenvora
