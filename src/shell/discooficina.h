#pragma once

#include <QString>

namespace tenvora {

// Where the office's data sits: on a disk of this workstation (the workstation
// "holds the data" and acts as server: start-up maintenance, backup checks) or
// on a network share mounted from another machine.
class DiscoOficina {
public:
    enum class Clase { Local, Red, Desconocido };

    // The file-system type of the folder's volume as the system names it
    // ("ext4", "nfs4", "cifs", ...); empty when it cannot be told.
    static QString tipoSistemaArchivos(const QString &carpeta);
    static Clase clasificar(const QString &tipoSistemaArchivos);

    // Server test: local file systems hold the data, network ones (and any
    // type that cannot be told) do not.
    static bool esServidor(const QString &tipoSistemaArchivos);

    // The "Tipo de disco" of the connection information.
    static QString descripcion(Clase clase);
};

}  // namespace tenvora
