/*
 * Prints the debtors of one tax or service kind as a tabular listing. cargar loads the debtors and
 * hands them to the constructor, which builds the columns and adds one row per debtor with its
 * amount as the summed value. The constructor then passes the listing to ReporteListado. A private
 * listing subclass swaps the amount cell of the totals line for one line per currency when the
 * debtors use more than one.
 */
#include "documents/reportedeudorestasa.h"

#include "documents/encabezadooficina.h"
#include "documents/listadotabular.h"
#include "records/deudorestasa.h"

namespace tenvora {

namespace {

// The debtors' listing: the amount column carries each contract's own
// currency, so with several currencies the total gives one line per currency.
class ListadoDeudores : public ListadoTabular {
public:
    ListadoDeudores(std::vector<ColumnaInforme> columnas, const DeudoresTasa &deudores)
        : ListadoTabular(std::move(columnas), simboloUnico(deudores))
    {
        // The per-currency text is built only with two or more currencies; with one, the base
        // listing's own sum is kept.
        const auto totales = deudores.totalesPorMoneda();
        if (totales.size() > 1) {
            QStringList lineas;
            for (const auto &[simbolo, total] : totales)
                lineas << TextoImporteMoneda(simbolo, total);
            m_totalPorMoneda = lineas.join(QLatin1Char('\n'));
        }
    }

    QStringList resumen() const override
    {
        QStringList celdas = ListadoTabular::resumen();
        // The size check keeps the replacement from indexing past a totals line shorter than the
        // amount column.
        if (!m_totalPorMoneda.isEmpty() && DeudoresTasa::kColumnaMonto < celdas.size())
            celdas[DeudoresTasa::kColumnaMonto] = m_totalPorMoneda;
        return celdas;
    }

private:
    static QString simboloUnico(const DeudoresTasa &deudores)
    {
        const auto totales = deudores.totalesPorMoneda();
        // With exactly one currency, its symbol labels the amounts; with none or several, the
        // symbol is left empty.
        return totales.size() == 1 ? totales.begin()->first : QString();
    }

    QString m_totalPorMoneda;
};

std::vector<ColumnaInforme> columnasDeudores()
{
    const QStringList titulos = DeudoresTasa::titulosColumnas();
    // titulosColumnas must give no more than seven captions, one per width.
    const double anchos[] = {18, 42, 32, 38, 22, 20, 18};
    std::vector<ColumnaInforme> columnas;
    for (int i = 0; i < titulos.size(); ++i) {
        ColumnaInforme c{titulos.at(i), anchos[i]};
        if (i == DeudoresTasa::kColumnaMonto) {
            c.alineacion = Qt::AlignRight;
            c.sumar = true;
        }
        // This is set after the amount's alignment, so it overrides that alignment if the amount
        // column is at index 5 or later.
        if (i >= 5)
            c.alineacion = Qt::AlignHCenter;
        columnas.push_back(c);
    }
    return columnas;
}

}  // namespace

ReporteDeudoresTasa::ReporteDeudoresTasa(const DeudoresTasa &deudores, EncabezadoInforme encabezado)
{
    auto listado = std::make_unique<ListadoDeudores>(columnasDeudores(), deudores);
    for (const FilaDeudorTasa &f : deudores.filas())
        listado->agregarFila(DeudoresTasa::celdas(f), {f.monto});
    listado->setTituloTotales(QStringLiteral("Total:"));
    encabezado.titulo = deudores.titulo();
    armarInforme(std::move(listado), std::move(encabezado));
}

std::unique_ptr<ReporteDeudoresTasa> ReporteDeudoresTasa::cargar(BaseDatos &db, int idtipotasa,
                                                                 const QString &nombreTasa, const QString &desde,
                                                                 const QString &hasta)
{
    DeudoresTasa deudores(idtipotasa, nombreTasa, desde, hasta);
    deudores.cargar(db);
    return std::make_unique<ReporteDeudoresTasa>(deudores, EncabezadoDeLaOficina(db, deudores.titulo()));
}

}  // namespace tenvora
