#pragma once

#include <QString>

namespace tenvora {

// A field the office adds to its people (campos_personalizados): shown in the
// person editor of its kind and available to receipt texts by its variable.
struct TCampoPersonalizado {
    qint64 id = 0;
    QString nombre;    // nombre_campo: the label
    QString variable;  // nombre_variable
    int idtipopersona = 0;  // 0: every person; else 1 owner, 2 tenant, 3 guarantor

    // The label trimmed, every blank turned into "_".
    static QString VariableDeNombre(const QString &nombre);
};

}  // namespace tenvora
