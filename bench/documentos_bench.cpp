// Printing layer timings: a receipt page to PDF, a 100-page listing to PDF
// (target: under 30 ms a page) and the first page of a 1,500-page listing as
// the preview shows it (target: under 2 s).
#include "documents/exportadorpdf.h"
#include "documents/lectorrtf.h"
#include "documents/listadotabular.h"
#include "documents/pintorpagina.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

using namespace tenvora;

// RTF letterhead shared by the receipt page and the listing header.
const QString kMembrete = QStringLiteral(
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl ;\\red0\\green0\\blue128;}"
    "\\pard\\qc\\cf1\\b\\f0\\fs30 Inmobiliaria Fern\\'e1ndez & Asociados\\cf0\\b0\\par"
    "\\pard\\qc\\f1\\fs18 Av. Rivadavia 1234 - Ciudad Aut\\'f3noma de Buenos Aires\\line Tel. 4555-1234\\par}");

// A 360 by 160 white image with a filled rectangle inset by 20 px on every side.
QImage logo()
{
    QImage imagen(360, 160, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.fillRect(20, 20, 320, 120, QColor(0, 0, 128));
    return imagen;
}

EncabezadoInforme encabezado()
{
    EncabezadoInforme e;
    e.logo = logo();
    e.membrete = LectorRtf::documento(kMembrete);
    e.titulo = QStringLiteral("Alquileres devengados - Todos (Ene/2024 - Dic/2024)");
    e.subtitulo = QStringLiteral("Listado de prueba");
    return e;
}

// Builds a six-column listing. The two right-aligned columns flagged true take the two Monto
// values passed with each row's four texts.
std::unique_ptr<ListadoTabular> listado(int filas)
{
    auto l = std::make_unique<ListadoTabular>(
        std::vector<ColumnaInforme>{{QStringLiteral("Carpeta"), 16},
                                    {QStringLiteral("Inmueble"), 52},
                                    {QStringLiteral("Inquilino"), 48},
                                    {QStringLiteral("Mes"), 20},
                                    {QStringLiteral("Monto Total"), 27, Qt::AlignRight, true},
                                    {QStringLiteral("Pagado"), 27, Qt::AlignRight, true}},
        QStringLiteral("$"));
    for (int i = 0; i < filas; ++i) {
        // The index goes into each text and amount, so no two rows are alike.
        l->agregarFila({QString::number(i), QStringLiteral("Av. Córdoba %1 3º B").arg(1000 + i),
                        QStringLiteral("Fernández, María Ñ. %1").arg(i), QStringLiteral("Ene/2024")},
                       {Monto::desdeEntero(85000 + i), Monto::desdeEntero(85000)});
    }
    return l;
}

// Measures the first page of a 400-row sample and sizes the listing from it. Example: with 40 rows
// a page, 100 pages gives 4,000 - 20 = 3,980 rows, leaving the last page half full. The
// calculation assumes every page holds as many rows as the first one.
int filasParaPaginas(int paginas)
{
    const auto muestra = listado(400);
    const auto informe = muestra->informe(encabezado());
    // The page's row range ends at .second, so .second + 1 is the first page's row count.
    const int porPagina = informe->filasDePagina(0).second + 1;
    return paginas * porPagina - porPagina / 2;
}

void BM_PdfReciboUnaPagina(benchmark::State &state)
{
    // A single 210 by 148 page holding a logo, the RTF letterhead, a box, 28 labels and a rule.
    DocumentoPaginas recibo(QStringLiteral("Impresión Recibo Tenvora"), QSizeF(210, 148));
    Pagina &pagina = recibo.agregarPagina();
    pagina.agregar(Imagen{QRectF(10, 10, 40, 18), logo()});
    pagina.agregar(BloqueTexto{QRectF(55, 10, 145, 20), LectorRtf::documento(kMembrete)});
    pagina.agregarRecuadro(QRectF(10, 32, 190, 106));
    // There are 14 lines at a 6-unit pitch from 36. The last one ends at 36 + 13 * 6 + 5 = 119,
    // inside the box that runs from 32 to 138.
    for (int i = 0; i < 14; ++i) {
        pagina.agregarEtiqueta(QRectF(15, 36 + i * 6, 120, 5),
                               QStringLiteral("Recibí del Sr/a: ......... Peña, Íñigo - línea %1").arg(i),
                               {QStringLiteral("Arial"), 10, i == 0});
        pagina.agregarEtiqueta(QRectF(150, 36 + i * 6, 45, 5), QStringLiteral("$  %1.50").arg(1000 * i), {},
                               Qt::AlignRight);
    }
    pagina.agregarRegla(QPointF(15, 125), QPointF(195, 125));
    // The page is built once, so only the PDF export is timed. The output goes to a QBuffer in
    // memory.
    for (auto _ : state) {
        QBuffer salida;
        salida.open(QIODevice::WriteOnly);
        ExportadorPdf::escribir(recibo, &salida);
        benchmark::DoNotOptimize(salida.data().size());
    }
}
BENCHMARK(BM_PdfReciboUnaPagina)->Unit(benchmark::kMillisecond);

void BM_PdfListado100Paginas(benchmark::State &state)
{
    // Rows and pagination are both prepared outside the loop, so only the PDF writing of about 100
    // pages is timed.
    const auto datos = listado(filasParaPaginas(100));
    const auto informe = datos->informe(encabezado());
    for (auto _ : state) {
        QBuffer salida;
        salida.open(QIODevice::WriteOnly);
        ExportadorPdf::escribir(*informe, &salida);
        benchmark::DoNotOptimize(salida.data().size());
    }
    state.counters["paginas"] = informe->cantidadPaginas();
    // kIsIterationInvariantRate turns the page count into pages per second, and kInvert flips that
    // into time per page, the figure compared with the 30 ms target.
    state.counters["por_pagina"] = benchmark::Counter(informe->cantidadPaginas(),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_PdfListado100Paginas)->Unit(benchmark::kMillisecond);

// From the rows in memory to the first page drawn as the preview shows it
// (page width on a 1100-pixel window): pagination of all pages included.
void BM_PrimeraPaginaListado1500Paginas(benchmark::State &state)
{
    // The rows are built once. Pagination happens inside the loop, because the target covers it.
    const auto datos = listado(filasParaPaginas(1500));
    int paginas = 0;
    for (auto _ : state) {
        const auto informe = datos->informe(encabezado());
        paginas = informe->cantidadPaginas();
        // The scale evaluates to 1050 / 210 * 25.4 = 127.
        const QImage imagen = PintorPagina::imagen(informe->pagina(0), 1050 / 210.0 * 25.4);
        benchmark::DoNotOptimize(imagen.constBits());
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_PrimeraPaginaListado1500Paginas)->Unit(benchmark::kMillisecond);

// Times only building the rows of the 1,500-page listing, with no pagination or drawing.
void BM_CargaFilasListado1500Paginas(benchmark::State &state)
{
    const int filas = filasParaPaginas(1500);
    for (auto _ : state)
        benchmark::DoNotOptimize(listado(filas)->cantidadFilas());
    state.counters["filas"] = filas;
}
BENCHMARK(BM_CargaFilasListado1500Paginas)->Unit(benchmark::kMillisecond);

// Parses the letterhead into a fresh QTextDocument each iteration and reports in microseconds.
void BM_LeerMembreteRtf(benchmark::State &state)
{
    for (auto _ : state) {
        QTextDocument documento;
        LectorRtf::leer(kMembrete, documento);
        benchmark::DoNotOptimize(documento.characterCount());
    }
}
BENCHMARK(BM_LeerMembreteRtf)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is constructed, so fonts and painting work without a display. An
    // explicit platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
