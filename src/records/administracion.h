#pragma once

#include <QString>

namespace tenvora {

// The building administration of one property (table administraciones):
// the consortium administrator and the caretaker.
struct TAdministracion {
    qint64 id = 0;
    QString administrador;
    QString direccion;
    QString administrador_telefono_1;
    QString administrador_telefono_2;
    QString administrador_telefono_3;
    QString email;
    QString cp;
    QString cta_bancaria;
    QString encargado;
    QString encargado_telefono_1;
    QString encargado_telefono_2;
    QString encargado_telefono_3;
};

}  // namespace tenvora
