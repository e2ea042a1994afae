/*
 * Builds the printed report and the spreadsheet table of a ReporteListado from one filled listing.
 */
#include "documents/reportelistado.h"

#include "documents/listadotabular.h"

namespace tenvora {

ReporteListado::ReporteListado() = default;
ReporteListado::~ReporteListado() = default;

ReporteListado::ReporteListado(std::unique_ptr<ListadoTabular> listado, EncabezadoInforme encabezado, TablaLista tabla)
{
    armarInforme(std::move(listado), std::move(encabezado), std::move(tabla));
}

void ReporteListado::armarInforme(std::unique_ptr<ListadoTabular> listado, EncabezadoInforme encabezado,
                                  TablaLista tabla)
{
    m_listado = std::move(listado);
    m_informe = m_listado->informe(std::move(encabezado));
    // An empty tabla means none was given, so the table is made from the listing's captions and
    // row cells. A line break in a caption becomes a space, so a two-line caption fits one
    // spreadsheet header cell.
    if (tabla.columnas.empty()) {
        QStringList titulos;
        for (const ColumnaInforme &c : m_listado->columnas())
            titulos << QString(c.titulo).replace(QLatin1Char('\n'), QLatin1Char(' '));
        tabla = TablaLista::conTitulos(titulos);
        for (int f = 0; f < m_listado->cantidadFilas(); ++f)
            tabla.filas.push_back(m_listado->celdas(f));
    }
    m_tabla = std::move(tabla);
}

}  // namespace tenvora
