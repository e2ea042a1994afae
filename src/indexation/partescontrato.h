#pragma once

#include <QString>

namespace tenvora {

class BaseDatos;
class TContrato;

// How the index screens name a contract: its folder code, the property's
// address, the first owner and the first tenant ("Apellido, Nombre"). A
// missing property or person leaves its text empty.
struct PartesContrato {
    QString codigo;
    QString direccion;
    QString propietario;
    QString inquilino;

    static PartesContrato leer(BaseDatos &db, const TContrato &contrato);
};

}  // namespace tenvora
