#pragma once

#include <QString>
#include <QtGlobal>

namespace tenvora {

// One value of an index series: a row of indice_contratos_locacion,
// indice_casa_propia or indice_precios_consumidor. Monthly series date
// their values on the first of the month (yyyymm01).
struct TIndice {
    qint32 id = 0;
    QString fecha;  // yyyymmdd
    double valor = 0;

    friend bool operator==(const TIndice &, const TIndice &) = default;
};

}  // namespace tenvora
