/*
 * Carries out the restore's file operations with POSIX calls on names encoded by
 * QFile::encodeName, and turns each failure into a Spanish message through the error pointer.
 * conservar tries a hard link and falls back to a copy, renombrar replaces in one step through
 * std::rename, and borrar counts a file that is already gone as removed. The error pointer must
 * not be null, because it is written on every failure without a check.
 */
#include "restore/sistemaarchivos.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace tenvora {

namespace {

// The C library's text for an errno value, decoded from the local 8-bit encoding.
QString textoSistema(int numero)
{
    return QString::fromLocal8Bit(std::strerror(numero));
}

}  // namespace

bool SistemaArchivos::existe(const QString &ruta) const
{
    return QFileInfo::exists(ruta);
}

bool SistemaArchivos::conservar(const QString &origen, const QString &destino, QString *error)
{
    if (::link(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) == 0)
        return true;
    // errno is saved at once, before the QFile calls below can change it.
    const int numero = errno;
    // An existing destino stops here, because QFile::copy would refuse it too.
    if (numero == EEXIST) {
        *error = QStringLiteral("No se pudo conservar %1: ya existe %2.").arg(origen, destino);
        return false;
    }
    // File systems without hard links get a copy; QFile::copy never replaces.
    QFile copia(origen);
    if (copia.copy(destino))
        return true;
    *error = QStringLiteral("No se pudo conservar %1 como %2: %3").arg(origen, destino, copia.errorString());
    return false;
}

bool SistemaArchivos::renombrar(const QString &origen, const QString &destino, QString *error)
{
    if (std::rename(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) == 0)
        return true;
    *error = QStringLiteral("No se pudo renombrar %1 a %2: %3").arg(origen, destino, textoSistema(errno));
    return false;
}

bool SistemaArchivos::borrar(const QString &ruta, QString *error)
{
    // ENOENT counts as success, so deleting twice is not an error. Thanks to the short-circuit,
    // errno is read only after unlink failed.
    if (::unlink(QFile::encodeName(ruta).constData()) == 0 || errno == ENOENT)
        return true;
    *error = QStringLiteral("No se pudo borrar %1: %2").arg(ruta, textoSistema(errno));
    return false;
}

}  // namespace tenvora
