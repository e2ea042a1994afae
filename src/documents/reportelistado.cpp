#include "documents/reportelistado.h"

#include "documents/listadotabular.h"

namespace tenvora {

ReporteListado::ReporteListado() = default;
ReporteListado::~ReporteListado() = default;

void ReporteListado::armarInforme(std::unique_ptr<ListadoTabular> listado, EncabezadoInforme encabezado)
{
    m_listado = std::move(listado);
    m_informe = m_listado->informe(std::move(encabezado));
}

}  // namespace tenvora
