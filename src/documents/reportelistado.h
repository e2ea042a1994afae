#pragma once

#include "core/tablalista.h"
#include "documents/informebandas.h"

#include <memory>

namespace tenvora {

class ListadoTabular;

// What a listing shows instead of an empty preview.
inline const QString kNoHayInformacion = QStringLiteral("No hay información para mostrar");

// A printout made of one tabular listing: the listing, filled, the report
// that prints it with its header, and the table its preview's "Exportar CSV"
// writes.
class ReporteListado {
public:
    // tabla: the rows for a spreadsheet; without columns, the listing's own
    // captions and cells.
    ReporteListado(std::unique_ptr<ListadoTabular> listado, EncabezadoInforme encabezado, TablaLista tabla = {});
    virtual ~ReporteListado();

    const ListadoTabular &listado() const { return *m_listado; }
    const InformeBandas &documento() const { return *m_informe; }
    const TablaLista &tabla() const { return m_tabla; }

protected:
    ReporteListado();
    void armarInforme(std::unique_ptr<ListadoTabular> listado, EncabezadoInforme encabezado, TablaLista tabla = {});

private:
    std::unique_ptr<ListadoTabular> m_listado;
    std::unique_ptr<InformeBandas> m_informe;
    TablaLista m_tabla;
};

}  // namespace tenvora
