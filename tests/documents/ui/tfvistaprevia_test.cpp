/*
 * Drives the print-preview dialog with a banded report built from a 200-row tabular listing. It
 * checks the buttons and page navigation, zoom, opening maximised, printing, page ranges and PDF
 * export. The fixture builds the listing and turns it into a titled report. Every test wraps that
 * same report in a TFVistaPrevia whose warnings go to a recording notifier, so a test can assert
 * that no warning or exactly one error was raised. Printing tests let Impresora::prepararImpresora
 * set up a QPrinter from the report and then send its output to a PDF in a temporary folder.
 */
#include "core/avisador.h"
#include "documents/listadotabular.h"
#include "documents/ui/impresora.h"
#include "documents/ui/tfvistaprevia.h"
#include "support/avisadorgrabador.h"

#include <QFile>
#include <QPixmap>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// A listing of several pages: rows i = 0..199 with a summed amount.
class VistaPreviaTest : public ::testing::Test {
protected:
    // Three columns with widths 20, 100 and 30; the third is right-aligned and takes the extra
    // true flag, and the listing gets "$" as its second argument.
    VistaPreviaTest()
        : listado({{QStringLiteral("Nro"), 20}, {QStringLiteral("Descripción"), 100},
                   {QStringLiteral("Importe"), 30, Qt::AlignRight, true}},
                  QStringLiteral("$"))
    {
        // Each row gives texts for the first two columns and one Monto for the amount column; 200
        // rows make more than two pages, which the navigation test asserts.
        for (int i = 0; i < 200; ++i)
            listado.agregarFila({QString::number(i), QStringLiteral("Línea %1").arg(i)}, {Monto::desdeEntero(i)});
        EncabezadoInforme encabezado;
        encabezado.titulo = QStringLiteral("Listado de prueba");
        // The report is held by unique_ptr in the fixture, so it outlives every vista built from
        // it inside a test body.
        informe = listado.informe(encabezado);
    }

    // Scans every child label for one whose text starts with "Página" and returns an empty string
    // when none does, so a missing indicator fails the comparison rather than crashing.
    QString textoDe(const TFVistaPrevia &vista)
    {
        for (const QLabel *etiqueta : vista.findChildren<QLabel *>()) {
            if (etiqueta->text().startsWith(QStringLiteral("Página")))
                return etiqueta->text();
        }
        return {};
    }

    ListadoTabular listado;
    std::unique_ptr<InformeBandas> informe;
    // Collects every warning the vista raises; tests read avisos.avisos to check how many there
    // were and of which kind.
    prueba::AvisadorGrabador avisos;
};

TEST_F(VistaPreviaTest, BotonesYNavegacion)
{
    TFVistaPrevia vista(*informe, nullptr, &avisos);
    EXPECT_EQ(vista.windowTitle(), "Listado de prueba");
    QStringList botones;
    for (const QPushButton *b : vista.findChildren<QPushButton *>())
        botones << b->text();
    // Only presence is checked, not order, and other buttons may also exist.
    for (const char *esperado : {"Imprimir", "Exportar PDF", "Cerrar"})
        EXPECT_TRUE(botones.contains(QString::fromLatin1(esperado))) << esperado;

    const int total = informe->cantidadPaginas();
    ASSERT_GT(total, 2);
    EXPECT_EQ(vista.paginaActual(), 0);
    EXPECT_EQ(textoDe(vista), QStringLiteral("Página 1 de %1").arg(total));
    // irAPagina is zero-based while the label is one-based: index 1 shows "Página 2 de N".
    vista.irAPagina(1);
    EXPECT_EQ(vista.paginaActual(), 1);
    EXPECT_EQ(textoDe(vista), QStringLiteral("Página 2 de %1").arg(total));
    // Out-of-range requests are expected to clamp: total + 10 lands on the last page, total - 1,
    // and -3 lands on page 0.
    vista.irAPagina(total + 10);
    EXPECT_EQ(vista.paginaActual(), total - 1);
    vista.irAPagina(-3);
    EXPECT_EQ(vista.paginaActual(), 0);
    // After clamping, the current page must still have a rendered image.
    EXPECT_FALSE(vista.imagenActual().isNull());

    // TENVORA_MUESTRAS=<folder> keeps a picture of the window to look at.
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        vista.resize(1100, 800);
        vista.show();
        // The screenshot is taken at a fixed 1100 by 800 size with the page fitted to the width.
        vista.fijarZoom(TFVistaPrevia::Zoom::AnchoPagina);
        vista.grab().save(muestras + QStringLiteral("/vistaprevia.png"));
    }
}

TEST_F(VistaPreviaTest, ZoomCambiaElTamanioDeLaPagina)
{
    TFVistaPrevia vista(*informe, nullptr, &avisos);
    // At 100 % the rendered width is the baseline; 200 % must double it within 2 pixels of
    // rounding.
    vista.fijarZoom(TFVistaPrevia::Zoom::Porcentaje, 100);
    const int ancho100 = vista.imagenActual().width();
    vista.fijarZoom(TFVistaPrevia::Zoom::Porcentaje, 200);
    EXPECT_NEAR(vista.imagenActual().width(), 2 * ancho100, 2);
    // escala is expected in pixels per millimetre: twice the screen's dots per inch over 25.4
    // millimetres per inch, e.g. 2 × 96 / 25.4 ≈ 7.56 at 96 dpi.
    EXPECT_NEAR(vista.escala(), 2 * vista.logicalDpiX() / 25.4, 0.01);
    vista.fijarZoom(TFVistaPrevia::Zoom::PaginaEntera);
    // Only an upper bound is checked for the whole-page zoom: it must come out narrower than at
    // 200 %.
    EXPECT_LT(vista.imagenActual().width(), 2 * ancho100);
}

// Opened as every receipt is, the window covers the screen's free area even
// before a window manager maximises it (a bare X server has none), the page
// fills the visible width at once and every button shows its whole caption,
// even with the office's style sheet (padded buttons with a minimum width).
TEST_F(VistaPreviaTest, AbreMaximizadaAlAnchoDePaginaConLosTitulosEnteros)
{
    // The application-wide style sheet pads buttons and sets a minimum width, which enlarges their
    // size hints; it is cleared at the end so later tests run without it.
    qApp->setStyleSheet(QStringLiteral("QPushButton { padding: 6px 16px; min-width: 64px; }"));
    int vistas = 0;
    // mostrar hands the dialog to this callback, whose return value stands for the dialog result;
    // counting the calls proves it ran exactly once.
    TFVistaPrevia::mostrar(*informe, nullptr, [&](QDialog &dialogo) {
        ++vistas;
        auto &vista = static_cast<TFVistaPrevia &>(dialogo);
        // Geometry is checked before show(), so the window must already cover the primary screen's
        // available area on its own.
        EXPECT_EQ(vista.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        vista.show();
        // Processing events lets the layout settle so the viewport and button widths are final.
        QCoreApplication::processEvents();
        const QScrollArea *area = vista.findChild<QScrollArea *>();
        EXPECT_GT(area->viewport()->width(), 600);
        // The page image, in device-independent pixels, must equal the viewport width minus 24,
        // within 2, as soon as the window opens.
        EXPECT_NEAR(vista.imagenActual().deviceIndependentSize().width(), area->viewport()->width() - 24, 2);
        // Each button must be at least as wide as its size hint so its caption is not cut.
        for (const QPushButton *b : vista.findChildren<QPushButton *>())
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        return QDialog::Accepted;
    });
    EXPECT_EQ(vistas, 1);
    qApp->setStyleSheet(QString());
}

TEST_F(VistaPreviaTest, ImprimirAvisaAlQueLlama)
{
    QTemporaryDir carpeta;
    TFVistaPrevia vista(*informe, nullptr, &avisos);
    EXPECT_FALSE(vista.impreso());
    QPrinter printer(QPrinter::HighResolution);
    // prepararImpresora runs first; the output format and file name are then overridden so the
    // print lands in a PDF in the temporary folder.
    Impresora::prepararImpresora(*informe, printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(carpeta.filePath(QStringLiteral("impreso.pdf")));
    EXPECT_TRUE(vista.imprimirEn(printer));
    // A successful imprimirEn turns impreso() true and raises no warning.
    EXPECT_TRUE(vista.impreso());
    EXPECT_TRUE(QFile::exists(carpeta.filePath(QStringLiteral("impreso.pdf"))));
    EXPECT_TRUE(avisos.avisos.empty());
}

TEST_F(VistaPreviaTest, ImprimirUnRangoDePaginas)
{
    QTemporaryDir carpeta;
    QPrinter printer(QPrinter::HighResolution);
    Impresora::prepararImpresora(*informe, printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(carpeta.filePath(QStringLiteral("rango.pdf")));
    // Pages 2 to 3 in QPrinter's one-based numbering.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    EXPECT_TRUE(Impresora::imprimir(*informe, printer));
    QFile pdf(carpeta.filePath(QStringLiteral("rango.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The trailing newline keeps the page tree's "/Type /Pages" from matching, so the count is the
    // number of page objects, 2 for the range 2 to 3.
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n") + 0, 2);
}

TEST_F(VistaPreviaTest, ExportarPdfSinDialogoYConError)
{
    QTemporaryDir carpeta;
    TFVistaPrevia vista(*informe, nullptr, &avisos);
    // The "sub" folder does not exist yet; the export is expected to create it.
    EXPECT_TRUE(vista.exportarPdf(carpeta.filePath(QStringLiteral("sub/listado.pdf"))));
    EXPECT_TRUE(QFile::exists(carpeta.filePath(QStringLiteral("sub/listado.pdf"))));
    // Exporting to PDF does not count as printing.
    EXPECT_FALSE(vista.impreso());

    // A plain file named "archivo" makes "archivo/listado.pdf" impossible to create, so the second
    // export must fail.
    QFile bloqueo(carpeta.filePath(QStringLiteral("archivo")));
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
    bloqueo.close();
    EXPECT_FALSE(vista.exportarPdf(carpeta.filePath(QStringLiteral("archivo/listado.pdf"))));
    // The failure must reach the notifier once, as an error.
    ASSERT_EQ(avisos.avisos.size(), 1u);
    EXPECT_EQ(avisos.avisos[0].tipo, prueba::AvisadorGrabador::Tipo::Error);
}

}  // namespace
}  // namespace tenvora
