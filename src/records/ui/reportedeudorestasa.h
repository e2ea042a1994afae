#pragma once

#include "documents/informebandas.h"
#include "records/deudorestasa.h"
#include "records/ui/ejecutardialogo.h"

#include <memory>

class QWidget;

namespace tenvora {

class Avisador;
class ListadoTabular;
class TDModule1;

// The printed "Deudores" report of one tax/service kind: folder and second
// code, tenant and phone, owner, address, amount, due date and unpaid month,
// with the total at the end (one line per currency when the contracts use
// several).
class ReporteDeudoresTasa {
public:
    ReporteDeudoresTasa(const DeudoresTasa &deudores, EncabezadoInforme encabezado);
    ~ReporteDeudoresTasa();

    const ListadoTabular &listado() const { return *m_listado; }
    const InformeBandas &documento() const { return *m_informe; }

    // The main menu's "Deudores <name>": asks for the period range, writes
    // the audit line, and shows the report in the print preview. Returns
    // whether it was printed.
    static bool mostrar(TDModule1 &modulo, int idtipotasa, const QString &nombreTasa, Avisador &avisador,
                        QWidget *padre = nullptr, const EjecutarDialogo &ejecutar = {});

private:
    std::unique_ptr<ListadoTabular> m_listado;
    std::unique_ptr<InformeBandas> m_informe;
};

}  // namespace tenvora
