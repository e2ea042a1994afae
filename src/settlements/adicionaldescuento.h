#pragma once

#include "core/monto.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tenvora {

// One itemised extra charge or discount of a month (a row of
// adicionalesdescuentos). Items always hang from the month's first
// settlement. The amount is a double as the table stores it; it becomes
// fixed point before it is summed.
class TAdicionalDescuento {
public:
    enum Para { Inquilino = 1, Propietario = 2 };
    enum Tipo { Adicional = 1, Descuento = 2 };

    qint64 id = 0;
    qint64 idliquidacion = 0;
    double monto = 0;
    QString concepto;
    qint32 para = Inquilino;
    qint32 tipo = Adicional;
    QString fechahora;  // left empty by the settlement screens

    Monto importe() const { return Monto::desdeDouble(monto); }

    friend bool operator==(const TAdicionalDescuento &, const TAdicionalDescuento &) = default;
};

using ListaAdicionalesDescuentos = std::vector<TAdicionalDescuento>;

// "Adicional" or "Descuento"; "Inquilino" or "Propietario".
QString NombreTipoAdicionalDescuento(int tipo);
QString NombreParaAdicionalDescuento(int para);

}  // namespace tenvora
