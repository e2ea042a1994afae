#pragma once

#include <QString>

namespace tenvora {

// The file operations of the restore's swap, in one small layer that tests
// can make fail at any step. Errors come back as Spanish texts.
class SistemaArchivos {
public:
    virtual ~SistemaArchivos() = default;

    virtual bool existe(const QString &ruta) const;
    // A second name for origen, which stays as it is: a hard link, or a copy
    // where the file system has none. Refuses when destino exists.
    virtual bool conservar(const QString &origen, const QString &destino, QString *error);
    // Renames in one step, replacing destino when it exists.
    virtual bool renombrar(const QString &origen, const QString &destino, QString *error);
    virtual bool borrar(const QString &ruta, QString *error);
};

}  // namespace tenvora
