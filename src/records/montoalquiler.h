#pragma once

#include <QtGlobal>

namespace tenvora {

// One range of the rent schedule (a row of precios_alquiler): instalments
// cuota_desde to cuota_hasta, both inclusive and counted from 1, pay
// `precio` = `monto_inicial` - `descuento`. Whole currency units.
struct TMontoAlquiler {
    qint32 cuota_desde = 0;
    qint32 cuota_hasta = 0;
    qint32 precio = 0;         // column monto_alquiler: what is charged
    qint32 descuento = 0;      // column descuentos
    qint32 monto_inicial = 0;  // the rent before the discount

    qint32 getCantidadDeCuotas() const { return cuota_hasta - cuota_desde + 1; }
    bool cubre(qint32 cuota) const { return cuota_desde <= cuota && cuota <= cuota_hasta; }

    friend bool operator==(const TMontoAlquiler &, const TMontoAlquiler &) = default;
};

}  // namespace tenvora
