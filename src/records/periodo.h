#pragma once

#include <QString>
#include <QtGlobal>

namespace tenvora {

// One rent period of a contract: instalment `cuota` covers the stored dates
// fechaInicio to fechaFin, both inclusive, and is named by the month key
// `periodo` (yyyymm) in which it begins.
struct TPeriodo {
    qint32 cuota = 0;
    QString periodo;
    QString fechaInicio;
    QString fechaFin;
    bool vigente = true;  // false once the contract was rescinded before the period began

    // Days covered, both ends counted. Raises ErrorConversion for a date that cannot be read.
    int getCantidadDias() const;
    int getMes() const { return periodo.mid(4, 2).toInt(); }

    friend bool operator==(const TPeriodo &, const TPeriodo &) = default;
};

}  // namespace tenvora
