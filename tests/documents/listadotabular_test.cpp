/*
 * Checks ListadoTabular, which keeps rows of text cells plus money cells and then builds both the
 * exported cells and a paginated report. Money columns are the ones flagged true. Their per-row
 * amounts become "$ "-prefixed cells, column totals, a "Totales:" summary and, once agruparPor is
 * called, group subtotals. informe() paginates with the given header. filasDePagina gives the
 * inclusive first and last row on each page, or -1 when a page has no rows. The tests check exact
 * totals, that no row is lost or repeated across pages, how header and row height change rows per
 * page, and the empty list.
 */
#include "documents/lectorrtf.h"
#include "documents/listadotabular.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <variant>

namespace tenvora {
namespace {

// The two columns ending in true are the money columns: resumen() totals them, and agregarFila's
// second list fills them in order.
std::vector<ColumnaInforme> columnasMuestra()
{
    return {{QStringLiteral("Carpeta"), 18},
            {QStringLiteral("Inquilino\nTeléfono"), 60},
            {QStringLiteral("Mes"), 25},
            {QStringLiteral("Monto Total"), 30, Qt::AlignRight, true},
            {QStringLiteral("Pagado"), 30, Qt::AlignRight, true}};
}

// Row i: total 1000.25 + i, paid 500.10 on even rows and nothing on odd ones.
ListadoTabular listadoMuestra(int filas, int lineasPorFila = 1)
{
    ListadoTabular listado(columnasMuestra(), QStringLiteral("$"));
    for (int i = 0; i < filas; ++i) {
        QString inquilino = QStringLiteral("Fernández, Ana %1").arg(i);
        // Each extra "\n" line makes the row taller, which FilasAltasOcupanMasPaginas relies on.
        for (int l = 1; l < lineasPorFila; ++l)
            inquilino += QStringLiteral("\n4555-%1").arg(l);
        // A default Monto() on odd rows prints as "$ 0.00", as the check on row 1 shows.
        listado.agregarFila({QString::number(i + 1), inquilino, QStringLiteral("Ene/2024")},
                            {Monto::desdeTexto(QStringLiteral("1000.25")).value() + Monto::desdeEntero(i),
                             i % 2 == 0 ? Monto::desdeTexto(QStringLiteral("500.10")).value() : Monto()});
    }
    return listado;
}

// The logo and the RTF letterhead each add one drawn element to every page: one Imagen and one
// BloqueTexto.
EncabezadoInforme encabezadoMuestra()
{
    EncabezadoInforme encabezado;
    encabezado.titulo = QStringLiteral("Alquileres devengados - Todos");
    encabezado.subtitulo = QStringLiteral("(Ene/2024 - Dic/2024)");
    encabezado.logo = QImage(300, 120, QImage::Format_RGB32);
    encabezado.logo.fill(Qt::darkBlue);
    encabezado.membrete = LectorRtf::documento(
        QStringLiteral("{\\rtf1\\pard\\qc\\b\\fs28 Inmobiliaria Del Sol\\b0\\par\\fs18 Av. Siempre Viva 742\\par}"));
    return encabezado;
}

// Counts the page elements holding alternative T of the ElementoPagina variant.
template <typename T>
int contar(const Pagina &pagina)
{
    int n = 0;
    for (const ElementoPagina &e : pagina.elementos())
        n += std::holds_alternative<T>(e) ? 1 : 0;
    return n;
}

TEST(ListadoTabular, TotalesExactos)
{
    const ListadoTabular listado = listadoMuestra(100);
    // 100 x 1000.25 + (0 + 1 + ... + 99) and 50 x 500.10.
    EXPECT_EQ(listado.total(3), Monto::desdeTexto(QStringLiteral("104975.00")).value());
    // 50 even rows × 500.10 = 25005.00.
    EXPECT_EQ(listado.total(4), Monto::desdeTexto(QStringLiteral("25005.00")).value());
    // Column 0 is a text column, so its total is an empty Monto.
    EXPECT_EQ(listado.total(0), Monto());
    // Text columns stay blank in the summary, apart from the label in the first column; money
    // cells take the "$" symbol given to the constructor.
    EXPECT_EQ(listado.resumen(),
              (QStringList{QStringLiteral("Totales:"), QString(), QString(), QStringLiteral("$ 104975.00"),
                           QStringLiteral("$ 25005.00")}));
    // Row 1: 1000.25 + 1 = 1001.25, and on an odd row the paid amount is zero.
    EXPECT_EQ(listado.celdas(1).at(3), QStringLiteral("$ 1001.25"));
    EXPECT_EQ(listado.celdas(1).at(4), QStringLiteral("$ 0.00"));
}

TEST(ListadoTabular, CienLineasPaginadas)
{
    const ListadoTabular listado = listadoMuestra(100);
    const auto informe = listado.informe(encabezadoMuestra());
    const int paginas = informe->cantidadPaginas();

    // Rows of one height fill every page but the last alike, in order, once each.
    const auto [primera, ultimaPrimera] = informe->filasDePagina(0);
    ASSERT_EQ(primera, 0);
    // Row indexes are inclusive, so a page ending at row 39 holds 40 rows.
    const int porPagina = ultimaPrimera + 1;
    ASSERT_GT(porPagina, 20);
    ASSERT_LT(porPagina, 100);
    int siguiente = 0;
    for (int p = 0; p < paginas; ++p) {
        const auto [desde, hasta] = informe->filasDePagina(p);
        if (desde < 0)
            continue;  // a page holding only the totals
        EXPECT_EQ(desde, siguiente);
        // Only a page followed by another page with rows must be full; the last page with rows may
        // be short.
        if (p + 1 < paginas && informe->filasDePagina(p + 1).first >= 0)
            EXPECT_EQ(hasta - desde + 1, porPagina);
        siguiente = hasta + 1;
    }
    EXPECT_EQ(siguiente, 100);
    // Pages run from ceil(100 / porPagina) to one more, for a totals page with no rows; with 40
    // rows a page that gives 3 or 4.
    EXPECT_GE(paginas, (100 + porPagina - 1) / porPagina);
    EXPECT_LE(paginas, (100 + porPagina - 1) / porPagina + 1);
    EXPECT_EQ(paginas, 3);

    for (int p = 0; p < paginas; ++p) {
        SCOPED_TRACE(p);
        const Pagina pagina = informe->pagina(p);
        const QStringList textos = pagina.textos();
        EXPECT_TRUE(textos.contains(QStringLiteral("Alquileres devengados - Todos")));
        EXPECT_TRUE(textos.contains(QStringLiteral("(Ene/2024 - Dic/2024)")));
        EXPECT_TRUE(textos.contains(QStringLiteral("Inquilino\nTeléfono")));
        // Every page counts against the final page total, the totals page included.
        EXPECT_TRUE(textos.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(paginas)));
        EXPECT_EQ(contar<Imagen>(pagina), 1);
        EXPECT_EQ(contar<BloqueTexto>(pagina), 1);
        // The grand total appears only on the last page.
        EXPECT_EQ(textos.contains(QStringLiteral("$ 104975.00")), p == paginas - 1);
    }
    EXPECT_TRUE(informe->pagina(paginas - 1).textos().contains(QStringLiteral("Totales:")));
    EXPECT_TRUE(informe->pagina(0).textos().contains(QStringLiteral("Fernández, Ana 0")));
}

TEST(ListadoTabular, FilasAltasOcupanMasPaginas)
{
    const int simples = listadoMuestra(100).informe(encabezadoMuestra())->cantidadPaginas();
    const int dobles = listadoMuestra(100, 2).informe(encabezadoMuestra())->cantidadPaginas();
    EXPECT_GT(dobles, simples);
}

TEST(ListadoTabular, SinLogoNiMembreteElEncabezadoEsMasCorto)
{
    const ListadoTabular listado = listadoMuestra(100);
    EncabezadoInforme soloTitulo;
    soloTitulo.titulo = QStringLiteral("Listado de: Contratos");
    const auto informe = listado.informe(soloTitulo);
    const Pagina pagina = informe->pagina(0);
    EXPECT_EQ(contar<Imagen>(pagina), 0);
    EXPECT_EQ(contar<BloqueTexto>(pagina), 0);
    // Without logo or letterhead the header is shorter, so the first page ends at a later row.
    EXPECT_GT(informe->filasDePagina(0).second, listado.informe(encabezadoMuestra())->filasDePagina(0).second);
}

TEST(ListadoTabular, GruposConSubtotales)
{
    ListadoTabular listado({{QStringLiteral("Propietario"), 50}, {QStringLiteral("Inmueble"), 80},
                            {QStringLiteral("Honorarios"), 30, Qt::AlignRight, true}},
                           QStringLiteral("$"));
    const std::vector<std::pair<QString, QString>> filas{
        {"Gómez", "10.50"}, {"Gómez", "20.25"}, {"Núñez", "5.00"}, {"Pérez", "1.10"}, {"Pérez", "2.20"}};
    for (const auto &[propietario, importe] : filas)
        listado.agregarFila({propietario, QStringLiteral("Calle 1")}, {Monto::desdeTexto(importe).value()});
    // Groups on column 0; each group gets a "Subtotal" footer, three here.
    listado.agruparPor(0);

    const auto informe = listado.informe({});
    ASSERT_EQ(informe->cantidadPaginas(), 1);
    const QStringList textos = informe->pagina(0).textos();
    for (const char *esperado : {"Gómez", "Núñez", "Pérez", "$ 30.75", "$ 5.00", "$ 3.30", "$ 39.05", "Totales:"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_EQ(textos.count(QStringLiteral("Subtotal")), 3);
    // The Gómez footer holds its subtotal in the Honorarios column, index 2.
    EXPECT_EQ(listado.pieGrupo(0, 1).at(2), QStringLiteral("$ 30.75"));
}

TEST(ListadoTabular, ListadoVacioUnaPaginaConTotalesEnCero)
{
    const ListadoTabular listado = listadoMuestra(0);
    const auto informe = listado.informe(encabezadoMuestra());
    ASSERT_EQ(informe->cantidadPaginas(), 1);
    // With no rows, the only page holds none, but the summary still prints zero totals.
    EXPECT_EQ(informe->filasDePagina(0), std::make_pair(-1, -1));
    EXPECT_TRUE(informe->pagina(0).textos().contains(QStringLiteral("$ 0.00")));
    // Asking for a page past the last one gives a page with no elements.
    EXPECT_TRUE(informe->pagina(1).elementos().empty());
}

}  // namespace
}  // namespace tenvora
