/*
 * Backs the electronic vouchers list. filtrar() replaces the held rows with the result of the
 * current filter, and every output (the row cells, the CSV table, the printed report and the sales
 * files) is built from those same rows. The static tables (filter types, titles, cells, colour)
 * need no instance, so they work for any voucher. The report is meant to be built only after
 * motivoSinReporte() returns empty.
 */
#include "invoicing/listacomprobantes.h"

#include "core/fechas.h"
#include "core/textos.h"
#include "documents/listadotabular.h"
#include "documents/reportelistado.h"
#include "invoicing/tablasafip.h"

#include <QColor>
#include <QSet>

#include <algorithm>

namespace tenvora {

namespace {

// Amounts shown in the list and in the CSV use two decimals.
QString importe(Monto m)
{
    return m.texto(2);
}

}  // namespace

const std::vector<ListaComprobantesElectronicos::TipoFiltro> &ListaComprobantesElectronicos::tiposFiltro()
{
    // Built once, on the first call. The leading entry has empty text and type 0, and the nine
    // types follow in the order listed.
    static const std::vector<TipoFiltro> tipos = [] {
        std::vector<TipoFiltro> t{{QString(), 0}};
        for (const int tipo : {1, 6, 11, 4, 9, 15, 3, 8, 13})
            t.push_back({tipoComprobanteConLetra(tipo), tipo});
        return t;
    }();
    return tipos;
}

const QStringList &ListaComprobantesElectronicos::titulos()
{
    // There are eleven titles, in the same order as the cells returned by celdas(). A column added
    // to one must be added to the other.
    static const QStringList t{QStringLiteral("Fecha"),        QStringLiteral("Punto Venta"),
                               QStringLiteral("Nro. Comprobante"), QStringLiteral("Tipo"),
                               QStringLiteral("CUIT Emisor"),  QStringLiteral("Importe Neto"),
                               QStringLiteral("Importe IVA"),  QStringLiteral("Importe Total"),
                               QStringLiteral("CUIT Cliente"), QStringLiteral("Nombre y Apellido"),
                               QStringLiteral("Resultado")};
    return t;
}

QStringList ListaComprobantesElectronicos::celdas(const TComprobanteE &c)
{
    return {FechaDDMMAAAA(c.fechaEmision),
            c.getPuntoDeVentaConFormato(),
            c.getNumeroConFormato(),
            tipoComprobanteConLetra(c.tipo),
            c.emisorCUIT,
            importe(c.importeNetoGravado),
            importe(c.importeIVA),
            importe(c.importeTotal),
            c.clienteNroDocumento,
            c.clienteNombre,
            c.caeResultado};
}

QRgb ListaComprobantesElectronicos::colorFila(const TComprobanteE &c)
{
    return c.es4004() ? qRgb(238, 238, 255) : qRgb(255, 255, 255);
}

void ListaComprobantesElectronicos::filtrar()
{
    // Replaces the rows without merging anything from the previous query. tabla(), reporte() and
    // libroIva() all read the new rows.
    m_comprobantes = ComprobantesFE(m_db).listar(filtro);
}

QString ListaComprobantesElectronicos::totalRegistros() const
{
    return QStringLiteral("Total Registros: %1").arg(m_comprobantes.size());
}

TablaLista ListaComprobantesElectronicos::tabla() const
{
    TablaLista t = TablaLista::conTitulos(titulos());
    for (const TComprobanteE &c : m_comprobantes)
        t.filas.push_back(celdas(c));
    return t;
}

QString ListaComprobantesElectronicos::motivoSinReporte() const
{
    // An empty result means the report may be printed: there are rows, and they all share one
    // issuer CUIT.
    if (m_comprobantes.isEmpty())
        return kNoHayInformacion;
    QSet<QString> emisores;
    for (const TComprobanteE &c : m_comprobantes)
        emisores.insert(c.emisorCUIT);
    return emisores.size() > 1 ? kVariosEmisores : QString();
}

std::unique_ptr<ReporteListado> ListaComprobantesElectronicos::reporte(EncabezadoInforme encabezado) const
{
    encabezado.titulo = QStringLiteral("Comprobantes Electrónicos");
    // The subtitle takes the first row's CUIT. That CUIT speaks for every row only when
    // motivoSinReporte() has returned empty, and with no rows the subtitle stays empty.
    encabezado.subtitulo = m_comprobantes.isEmpty() ? QString()
                                                    : QStringLiteral("CUIT Emisor: ") + CUITConFormato(m_comprobantes.first().emisorCUIT);
    // Nine report columns, with widths in report units. The client's name and document share one
    // two-line cell, and the three amounts go in as Monto rather than as text.
    auto listado = std::make_unique<ListadoTabular>(
        std::vector<ColumnaInforme>{{QStringLiteral("Fecha"), 18},
                                    {QStringLiteral("Pto.\nVenta"), 11, Qt::AlignHCenter},
                                    {QStringLiteral("Número"), 17, Qt::AlignHCenter},
                                    {QStringLiteral("Tipo"), 26},
                                    {QStringLiteral("CUIT Emisor"), 21},
                                    {QStringLiteral("Cliente\nDocumento"), 40},
                                    {QStringLiteral("Neto"), 20, Qt::AlignRight, true},
                                    {QStringLiteral("IVA"), 17, Qt::AlignRight, true},
                                    {QStringLiteral("Total"), 20, Qt::AlignRight, true}},
        QStringLiteral("$"));
    for (const TComprobanteE &c : m_comprobantes)
        listado->agregarFila({FechaDDMMAAAA(c.fechaEmision), c.getPuntoDeVentaConFormato(), c.getNumeroConFormato(),
                              tipoComprobanteConLetra(c.tipo), c.emisorCUIT,
                              c.clienteNombre + QLatin1Char('\n') + c.clienteNroDocumento},
                             {c.importeNetoGravado, c.importeIVA, c.importeTotal});
    // The report also carries the same rows as the CSV table.
    return std::make_unique<ReporteListado>(std::move(listado), std::move(encabezado), tabla());
}

QString ListaComprobantesElectronicos::avisoLibroIva()
{
    return QStringLiteral(
        "Con esta acción estará generando dos archivos \"txt\" de intercambio para el \"Régimen de Información de Compras "
        "y Ventas\".\r\n- Archivo de \"comprobantes de ventas\"\r\n- Archivo de \"alícuotas de ventas\"\r\n\r\nLos archivos "
        "se generan a partir del listado que se muestra actualmente en pantalla.\r\nAsegurese de tener filtrado el listado "
        "correctamente.");
}

LibroIvaVentas ListaComprobantesElectronicos::libroIva() const
{
    QList<TComprobanteE> cronologico = m_comprobantes;
    // Reverses a copy, so the files take the rows in the opposite order to the list while
    // m_comprobantes keeps its own order.
    std::reverse(cronologico.begin(), cronologico.end());
    return generarLibroIvaVentas(cronologico);
}

}  // namespace tenvora
