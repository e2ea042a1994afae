/*
 * Pairs a built banded report with the table its CSV export writes, passing page requests straight
 * to the report. It also builds the office header with this workstation's print margins, and a
 * table from a list of captions.
 */
#include "documents/informetabular.h"

#include "core/configuracionlocal.h"
#include "core/exportacioncsv.h"
#include "documents/encabezadooficina.h"

namespace tenvora {

InformeTabular::InformeTabular(std::unique_ptr<InformeBandas> informe, TablaLista tabla)
    : m_informe(std::move(informe)), m_tabla(std::move(tabla))
{
}

bool InformeTabular::exportarCsv(const QString &archivo) const
{
    return ExportarListaCSV(m_tabla, archivo);
}

EncabezadoInforme EncabezadoInformeOficina(BaseDatos &db, const QString &titulo)
{
    constexpr int kMargenPorDefecto = 10;
    EncabezadoInforme encabezado = EncabezadoDeLaOficina(db, titulo);
    const ConfiguracionLocal configuracion;
    // These override the margins from EncabezadoDeLaOficina, falling back to 10 mm.
    encabezado.margenIzquierdoMm = configuracion.margenIzquierdo(kMargenPorDefecto);
    encabezado.margenArribaMm = configuracion.margenArriba(kMargenPorDefecto);
    return encabezado;
}

TablaLista TablaConTitulos(const QStringList &titulos)
{
    TablaLista tabla;
    // One column per caption, in caption order, each numbered by its position.
    for (int i = 0; i < titulos.size(); ++i)
        tabla.columnas.push_back({i, titulos.at(i), 1, 0, i});
    return tabla;
}

}  // namespace tenvora
