#pragma once

#include "documents/informebandas.h"

#include <memory>

namespace tenvora {

class ListadoTabular;

// A printout made of one tabular listing: the listing, filled, and the
// report that prints it with its header.
class ReporteListado {
public:
    virtual ~ReporteListado();

    const ListadoTabular &listado() const { return *m_listado; }
    const InformeBandas &documento() const { return *m_informe; }

protected:
    ReporteListado();
    void armarInforme(std::unique_ptr<ListadoTabular> listado, EncabezadoInforme encabezado);

private:
    std::unique_ptr<ListadoTabular> m_listado;
    std::unique_ptr<InformeBandas> m_informe;
};

}  // namespace tenvora
