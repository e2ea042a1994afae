#pragma once

#include "core/monto.h"
#include "documents/informebandas.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tenvora {

// The common tabular listing: columns, rows and exact totals of the columns
// marked `sumar`, printed through a banded report with the office header.
// Listings and reports fill one and show its report.
class ListadoTabular : public FuenteInforme {
public:
    // simboloMoneda prefixes the amounts it writes itself ("$" gives "$ 1250.50").
    explicit ListadoTabular(std::vector<ColumnaInforme> columnas, QString simboloMoneda = {});

    const std::vector<ColumnaInforme> &columnas() const { return m_columnas; }

    // importes: one amount per summed column, in column order. The cell of a
    // summed column that comes empty is written from its amount.
    void agregarFila(const QStringList &celdas, const std::vector<Monto> &importes = {});

    // Groups consecutive rows by the text of a column, with subtotals.
    void agruparPor(int columna, QString tituloSubtotal = QStringLiteral("Subtotal"));
    void setTituloTotales(const QString &titulo) { m_tituloTotales = titulo; }

    Monto total(int columna) const;
    QString textoImporte(Monto importe) const;

    // The banded report of this listing. The listing must outlive it.
    std::unique_ptr<InformeBandas> informe(EncabezadoInforme encabezado, OpcionesInforme opciones = {}) const;

    int cantidadFilas() const override { return static_cast<int>(m_filas.size()); }
    QStringList celdas(int fila) const override;
    int lineasFila(int fila) const override;
    bool agrupada() const override { return m_columnaGrupo >= 0; }
    QString grupo(int fila) const override;
    QStringList pieGrupo(int desde, int hasta) const override;
    QStringList resumen() const override;

private:
    struct Fila {
        QStringList celdas;
        std::vector<Monto> importes;  // per summed column
        int lineas;
    };
    QStringList celdasTotales(const QString &titulo, const std::vector<Monto> &totales) const;

    std::vector<ColumnaInforme> m_columnas;
    std::vector<int> m_sumadas;  // indexes of summed columns
    QString m_simbolo;
    std::vector<Fila> m_filas;
    std::vector<Monto> m_totales;
    int m_columnaGrupo = -1;
    QString m_tituloSubtotal;
    QString m_tituloTotales = QStringLiteral("Totales:");
};

}  // namespace tenvora
