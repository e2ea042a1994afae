/*
 * Builds the sheets for one property's period list and balance detail. Each factory turns the
 * list's columns into printed columns at fixed millimetre widths, copies its rows into a
 * ListadoTabular, and keeps the list itself beside it. informe puts that listing under the office
 * header read from the database. exportar writes the kept list as CSV and reports a failed write
 * through the Avisador.
 */
#include "documents/planillainmueble.h"

#include "core/avisador.h"
#include "core/exportacioncsv.h"
#include "documents/encabezadooficina.h"
#include "documents/listadotabular.h"
#include "settlements/saldocontrato.h"

namespace tenvora {

namespace {

// Maps the list's alineacion code to Qt: 1 gives right, 2 gives centred, and any other value gives
// left.
Qt::Alignment alineacionImpresa(const ColumnaLista &columna)
{
    switch (columna.alineacion) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// The list's columns at the printed widths (mm) given in their order; 25 mm
// for a column beyond them. `conTotal` sums the last column.
std::vector<ColumnaInforme> columnasImpresas(const TablaLista &lista, const std::vector<double> &anchosMm,
                                             bool conTotal)
{
    std::vector<ColumnaInforme> columnas;
    for (size_t c = 0; c < lista.columnas.size(); ++c) {
        const ColumnaLista &columna = lista.columnas[c];
        // A list with more columns than widths still prints them, at 25 mm each. Only the final
        // column can carry a total, and only when conTotal is set.
        columnas.push_back({columna.titulo, c < anchosMm.size() ? anchosMm[c] : 25, alineacionImpresa(columna),
                            conTotal && c + 1 == lista.columnas.size()});
    }
    return columnas;
}

}  // namespace

PlanillaInmueble::PlanillaInmueble(TablaLista lista, QString titulo, QString direccion,
                                   std::unique_ptr<ListadoTabular> listado)
    : m_lista(std::move(lista)), m_titulo(std::move(titulo)), m_direccion(std::move(direccion)),
      m_listado(std::move(listado))
{
}

// Defaulted here rather than in the header, where ListadoTabular is only declared: the
// unique_ptr's move and delete need the complete type.
PlanillaInmueble::PlanillaInmueble(PlanillaInmueble &&) noexcept = default;
PlanillaInmueble::~PlanillaInmueble() = default;

PlanillaInmueble PlanillaInmueble::periodosAlquiler(TablaLista periodos, QString direccion)
{
    // 180 mm fit A4 with 10 mm margins.
    auto listado = std::make_unique<ListadoTabular>(columnasImpresas(periodos, {14, 34, 26, 26, 30, 20, 30}, false));
    // Rows are copied into the listing before periodos is moved into the planilla below; reversing
    // the order would read a moved-from list.
    for (const QStringList &fila : periodos.filas)
        listado->agregarFila(fila);
    return PlanillaInmueble(std::move(periodos), QStringLiteral("Listado desglosado de cuotas mensuales"),
                            std::move(direccion), std::move(listado));
}

PlanillaInmueble PlanillaInmueble::detalleSaldo(const SaldoContrato &saldo, const QString &simboloMoneda,
                                                QString direccion)
{
    TablaLista detalle = saldo.tablaDetalle(simboloMoneda);
    // 190 mm across an A4 page. The balance is the sum of the months' own
    // balances: the listing totals the last column.
    auto listado = std::make_unique<ListadoTabular>(
        columnasImpresas(detalle, {14, 30, 22, 22, 26, 26, 26, 24}, true), simboloMoneda);
    // Row f is totalled with saldo.detalle[f].saldo, the number itself rather than the cell text,
    // so tablaDetalle's rows and detalle are read by the same index.
    for (size_t f = 0; f < detalle.filas.size(); ++f)
        listado->agregarFila(detalle.filas[f], {saldo.detalle[f].saldo});
    listado->setTituloTotales(QStringLiteral("Saldo:"));
    return PlanillaInmueble(std::move(detalle), QStringLiteral("Detalle de periodos y saldo"), std::move(direccion),
                            std::move(listado));
}

std::unique_ptr<InformeBandas> PlanillaInmueble::informe(BaseDatos &db) const
{
    return m_listado->informe(
        EncabezadoImpresoDeLaOficina(db, m_titulo, QStringLiteral("Dirección del Inmueble: ") + m_direccion));
}

// Exports m_lista, the rows as the window shows them, rather than the printed listing.
bool PlanillaInmueble::exportar(const QString &archivo, Avisador &avisador) const
{
    if (ExportarListaCSV(m_lista, archivo))
        return true;
    avisador.error(TextoNoSePudoEscribir(archivo));
    return false;
}

}  // namespace tenvora
