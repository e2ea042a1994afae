#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tenvora {

class BaseDatos;

// One user of the program for lists and filters.
struct TUsuarioTenvora {
    qint64 idusuario = 0;  // usuarios.id
    QString nombre;        // usuarios.usuario
};

// The active users (no retirement date), in table order.
std::vector<TUsuarioTenvora> ObtenerListaUsuariosTenvora(BaseDatos &db);

}  // namespace tenvora
