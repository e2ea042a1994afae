#pragma once

#include "core/monto.h"

#include <QtGlobal>

#include <array>
#include <unordered_map>

namespace tenvora {

class BaseDatos;

// What a contract's recurring services add to a month that has no settlement
// yet, per calendar month: the tenant's extra charges (services with a fixed
// amount above 0) and the owner's deductions (those the office pays).
class TotalesServiciosFijos {
public:
    Monto adicionalesInquilino(int mes) const;  // mes 1..12; 0 for any other
    Monto descuentosPropietario(int mes) const;

    void agregar(int mes, Monto monto, bool aplicarDescuentoPropietario);

private:
    std::array<Monto, 12> m_adicionales{};
    std::array<Monto, 12> m_descuentos{};
};

// One contract's totals, one query.
TotalesServiciosFijos ObtenerTotalesServiciosFijos(BaseDatos &db, qint64 idcontrato);
// Every contract's totals, one query.
std::unordered_map<qint64, TotalesServiciosFijos> ObtenerTotalesServiciosFijosTodos(BaseDatos &db);

}  // namespace tenvora
