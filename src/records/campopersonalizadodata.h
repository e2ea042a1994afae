#pragma once

#include <QString>

namespace tenvora {

// One value of a custom field for one person (campos_personalizados_data).
// campo is the field's label, filled when the value is loaded.
struct TCampoPersonalizadoData {
    qint64 id = 0;
    qint64 idpersona = 0;
    qint64 idcampopersonalizado = 0;
    QString campo;
    QString valor;
};

}  // namespace tenvora
