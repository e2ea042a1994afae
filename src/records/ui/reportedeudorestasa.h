#pragma once

#include "records/deudorestasa.h"
#include "records/ui/reportelistado.h"

namespace tenvora {

// The printed "Deudores" report of one tax/service kind: folder and second
// code, tenant and phone, owner, address, amount, due date and unpaid month,
// with the total at the end (one line per currency when the contracts use
// several).
class ReporteDeudoresTasa : public ReporteListado {
public:
    ReporteDeudoresTasa(const DeudoresTasa &deudores, EncabezadoInforme encabezado);

    // The main menu's "Deudores <name>": the report over the period range the
    // user picks, in the print preview. Returns whether it was printed.
    static bool mostrar(TDModule1 &modulo, int idtipotasa, const QString &nombreTasa, Avisador &avisador,
                        QWidget *padre = nullptr, const EjecutarDialogo &ejecutar = {});
};

}  // namespace tenvora
