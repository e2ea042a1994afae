/*
 * Holds the rows of a report table and serves them to the banded report through the FuenteInforme
 * overrides. The constructor records which columns are summed; agregarFila pads each row, writes
 * its missing amount cells and adds its amounts into running totals, so resumen needs no second
 * pass over the rows. agruparPor only picks the grouping column, while pieGrupo re-adds the stored
 * per-row amounts of whatever row range the report hands it. informe gives the report a pointer to
 * this object, so the report reads the rows as they stand when it prints.
 */
#include "documents/listadotabular.h"

#include <algorithm>

namespace tenvora {

ListadoTabular::ListadoTabular(std::vector<ColumnaInforme> columnas, QString simboloMoneda)
    : m_columnas(std::move(columnas)), m_simbolo(std::move(simboloMoneda))
{
    // m_sumadas keeps summed column indexes in column order, the order in which callers give
    // importes and totals are kept; columns [Fecha, Concepto, Importe] with only Importe summed
    // give {2}.
    for (int i = 0; i < static_cast<int>(m_columnas.size()); ++i) {
        if (m_columnas[static_cast<size_t>(i)].sumar)
            m_sumadas.push_back(i);
    }
    // One zero total per summed column, indexed like m_sumadas.
    m_totales.assign(m_sumadas.size(), Monto());
}

QString ListadoTabular::textoImporte(Monto importe) const
{
    const QString numero = importe.texto(2);
    return m_simbolo.isEmpty() ? numero : m_simbolo + QLatin1Char(' ') + numero;
}

void ListadoTabular::agregarFila(const QStringList &celdas, const std::vector<Monto> &importes)
{
    // Short rows are padded so every summed column index is valid in the row; longer rows are kept
    // as given. Amounts beyond the summed columns are ignored and missing ones stay zero.
    Fila fila{celdas, std::vector<Monto>(m_sumadas.size()), 1};
    while (fila.celdas.size() < static_cast<qsizetype>(m_columnas.size()))
        fila.celdas << QString();
    for (size_t i = 0; i < m_sumadas.size() && i < importes.size(); ++i) {
        fila.importes[i] = importes[i];
        m_totales[i] += importes[i];
        QString &celda = fila.celdas[m_sumadas[i]];
        // A cell the caller already filled keeps its text, but its amount still counts toward the
        // totals.
        if (celda.isEmpty())
            celda = textoImporte(importes[i]);
    }
    for (const QString &celda : std::as_const(fila.celdas))
        fila.lineas = std::max(fila.lineas, static_cast<int>(celda.count(QLatin1Char('\n'))) + 1);
    m_filas.push_back(std::move(fila));
}

void ListadoTabular::agruparPor(int columna, QString tituloSubtotal)
{
    // An index outside the columns turns grouping off instead of failing later.
    m_columnaGrupo = (columna >= 0 && columna < static_cast<int>(m_columnas.size())) ? columna : -1;
    m_tituloSubtotal = std::move(tituloSubtotal);
}

Monto ListadoTabular::total(int columna) const
{
    const auto it = std::find(m_sumadas.begin(), m_sumadas.end(), columna);
    // A column that is not summed reports a zero total.
    return it == m_sumadas.end() ? Monto() : m_totales[static_cast<size_t>(it - m_sumadas.begin())];
}

std::unique_ptr<InformeBandas> ListadoTabular::informe(EncabezadoInforme encabezado, OpcionesInforme opciones) const
{
    // The report only reads the listing; it does not own it.
    std::shared_ptr<const FuenteInforme> fuente(std::shared_ptr<const FuenteInforme>(), this);
    return std::make_unique<InformeBandas>(std::move(encabezado), m_columnas, fuente, std::move(opciones));
}

QStringList ListadoTabular::celdas(int fila) const
{
    // Out-of-range rows give empty cells here, one line in lineasFila and no group in grupo.
    if (fila < 0 || fila >= cantidadFilas())
        return {};
    return m_filas[static_cast<size_t>(fila)].celdas;
}

int ListadoTabular::lineasFila(int fila) const
{
    if (fila < 0 || fila >= cantidadFilas())
        return 1;
    return m_filas[static_cast<size_t>(fila)].lineas;
}

QString ListadoTabular::grupo(int fila) const
{
    if (m_columnaGrupo < 0 || fila < 0 || fila >= cantidadFilas())
        return {};
    return m_filas[static_cast<size_t>(fila)].celdas.value(m_columnaGrupo);
}

QStringList ListadoTabular::celdasTotales(const QString &titulo, const std::vector<Monto> &totales) const
{
    if (m_sumadas.empty())
        return {};
    QStringList celdas;
    for (size_t i = 0; i < m_columnas.size(); ++i)
        celdas << QString();
    // With columns [Fecha, Concepto, Importe] and Importe summed, the line becomes ["Totales:",
    // "", "$ 1250.50"]; amount texts are never empty, so if every column were summed the caption
    // would have no place.
    for (size_t i = 0; i < m_sumadas.size(); ++i)
        celdas[m_sumadas[i]] = textoImporte(totales[i]);
    // The caption goes in the first column that holds no total.
    for (QString &celda : celdas) {
        if (celda.isEmpty()) {
            celda = titulo;
            break;
        }
    }
    return celdas;
}

QStringList ListadoTabular::pieGrupo(int desde, int hasta) const
{
    std::vector<Monto> subtotales(m_sumadas.size());
    // desde is clamped to 0 and hasta is inclusive and capped at the last row, so pieGrupo(2, 4)
    // adds rows 2, 3 and 4.
    for (int fila = std::max(0, desde); fila <= hasta && fila < cantidadFilas(); ++fila) {
        const Fila &f = m_filas[static_cast<size_t>(fila)];
        for (size_t i = 0; i < subtotales.size(); ++i)
            subtotales[i] += f.importes[i];
    }
    return celdasTotales(m_tituloSubtotal, subtotales);
}

QStringList ListadoTabular::resumen() const
{
    return celdasTotales(m_tituloTotales, m_totales);
}

}  // namespace tenvora
