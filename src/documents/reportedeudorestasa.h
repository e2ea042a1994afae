#pragma once

#include "documents/reportelistado.h"

#include <QString>

#include <memory>

namespace tenvora {

class BaseDatos;
class DeudoresTasa;

// The printed "Deudores" report of one tax/service kind: folder and second
// code, tenant and phone, owner, address, amount, due date and unpaid month,
// with the total at the end (one line per currency when the contracts use
// several).
class ReporteDeudoresTasa : public ReporteListado {
public:
    ReporteDeudoresTasa(const DeudoresTasa &deudores, EncabezadoInforme encabezado);

    // The debtors of the kind over [desde, hasta] (yyyymm) under the office header.
    static std::unique_ptr<ReporteDeudoresTasa> cargar(BaseDatos &db, int idtipotasa, const QString &nombreTasa,
                                                       const QString &desde, const QString &hasta);
};

}  // namespace tenvora
