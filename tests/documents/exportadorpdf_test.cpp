/*
 * Tests PDF export of paginated documents. A hundred-row tabular listing with a logo and an RTF
 * letterhead is laid out as a multi-page report and written to a file. The file is checked for the
 * PDF signature and, when pdftotext is installed, for its accented text, headings and column
 * totals. A second case writes to a path whose parent is a plain file and must fail with a
 * message. A third writes a small receipt page to a memory buffer and rasterises it to check where
 * the ink lands.
 */
#include "documents/exportadorpdf.h"
#include "documents/lectorrtf.h"
#include "documents/listadotabular.h"
#include "documents/pintorpagina.h"
#include "support/oficinaprueba.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

const char *const kMembrete =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
    "{\\colortbl ;\\red0\\green0\\blue128;}"
    "\\pard\\qc\\cf1\\b\\f0\\fs30 Inmobiliaria Fern\\'e1ndez & Asociados\\cf0\\b0\\par"
    "\\pard\\qc\\f1\\fs18 Av. Rivadavia 1234 - Ciudad Aut\\'f3noma de Buenos Aires\\line Tel. 4555-1234\\par"
    "\\pard\\qc\\i\\fs16 Administraci\\'f3n de alquileres desde el a\\u241?o 1985\\par}";

// A logo as an office would draw it: a frame with initials.
QImage logoDePrueba()
{
    // 360×160 pixels, so the frame inset by 8 px and drawn with an 8 px pen stays inside the
    // image.
    QImage logo(360, 160, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setPen(QPen(QColor(0, 0, 128), 8));
    p.drawRect(8, 8, 344, 144);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(90);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, 360, 160), Qt::AlignCenter, QStringLiteral("IF"));
    return logo;
}

// The sample listing a printed report is checked against: header with logo
// and letterhead, accented names, three pages and totals.
std::unique_ptr<InformeBandas> informeDeMuestra(const ListadoTabular &listado)
{
    // The test saves logo_membrete.bmp in the test office before building this report, so
    // logoDeLaOficina runs with that bitmap present.
    EncabezadoInforme encabezado;
    encabezado.logo = EncabezadoInforme::logoDeLaOficina();
    encabezado.membrete = LectorRtf::documento(QString::fromLatin1(kMembrete));
    encabezado.titulo = QStringLiteral("Alquileres devengados - Todos (Ene/2024 - Dic/2024)");
    encabezado.subtitulo = QStringLiteral("Año 2024 - Propietario: Muñoz, Begoña");
    return listado.informe(encabezado);
}

ListadoTabular listadoDeMuestra()
{
    // Each column is a heading, where '\n' makes a two-line heading, and a width. The two amount
    // columns are right-aligned and set a trailing flag. "$" is the prefix that appears in the
    // expected totals.
    ListadoTabular listado({{QStringLiteral("Carpeta"), 16},
                            {QStringLiteral("Inmueble\nPropietario"), 52},
                            {QStringLiteral("Inquilino\nTeléfono"), 48},
                            {QStringLiteral("Mes\nCuota"), 20},
                            {QStringLiteral("Monto Total"), 27, Qt::AlignRight, true},
                            {QStringLiteral("Pagado"), 27, Qt::AlignRight, true}},
                           QStringLiteral("$"));
    const QStringList apellidos{QStringLiteral("Fernández"), QStringLiteral("Muñoz"), QStringLiteral("Peña"),
                                QStringLiteral("Ibáñez"), QStringLiteral("Gómez")};
    // One hundred rows, so the report spans several pages. Monto Total on row i is 85000 + 250·i,
    // which sums to 8500000 + 250·4950 = 9737500. Pagado is a default Monto on the 34 rows where i
    // % 3 == 0 and 85000 on the other 66, giving 5610000. These are the two totals searched for
    // below.
    for (int i = 0; i < 100; ++i) {
        const QString apellido = apellidos.at(i % apellidos.size());
        listado.agregarFila({QString::number(100 + i),
                             QStringLiteral("Av. Córdoba %1 %2º B\n%3, José").arg(1000 + i).arg(i % 9 + 1).arg(apellido),
                             QStringLiteral("%1, María Ñ.\n4555-%2").arg(apellido).arg(1000 + i, 4, 10, QLatin1Char('0')),
                             QStringLiteral("Ene/2024\n%1").arg(i % 24 + 1)},
                            {Monto::desdeEntero(85000 + 250 * i), i % 3 == 0 ? Monto() : Monto::desdeEntero(85000)});
    }
    return listado;
}

QString pdfATexto(const QString &pdf)
{
    QProcess proceso;
    // Runs pdftotext with UTF-8 output written to stdout ("-"). A 60 s timeout or a nonzero exit
    // returns an empty string, which makes every contains() check fail instead of hanging the
    // test.
    proceso.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                QStringLiteral("-")});
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0)
        return {};
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

TEST(ExportadorPdf, ListadoConEncabezadoAcentosYTotales)
{
    prueba::OficinaPrueba oficina(prueba::OficinaPrueba::Base::Ninguna);
    ASSERT_TRUE(logoDePrueba().save(oficina.ruta(QStringLiteral("logo_membrete.bmp"))));
    const ListadoTabular listado = listadoDeMuestra();
    const auto informe = informeDeMuestra(listado);
    // More than one page is required so that the multi-page layout and the "Página 1 de" footer
    // are exercised.
    ASSERT_GT(informe->cantidadPaginas(), 1);

    const QString archivo = oficina.ruta(QStringLiteral("recibos/2024/listado.pdf"));
    QString error;
    ASSERT_TRUE(ExportadorPdf::escribir(*informe, archivo, &error)) << error.toStdString();
    QFile pdf(archivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Only the 5-byte header is checked here, because the content check depends on an external
    // tool.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    pdf.close();

    // TENVORA_MUESTRAS=<folder> keeps the PDF to look at it as a picture.
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        QDir().mkpath(muestras);
        QFile::remove(muestras + QStringLiteral("/listado.pdf"));
        QFile::copy(archivo, muestras + QStringLiteral("/listado.pdf"));
        // Renders page 0 at 96 dpi to a PNG so the screen rendering can be compared with the PDF
        // by eye.
        PintorPagina::imagen(informe->pagina(0), 96).save(muestras + QStringLiteral("/listado-pantalla.png"));
    }

    // The case is skipped rather than failed when the tool is absent, and the file checks above
    // have already run by then.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString texto = pdfATexto(archivo);
    // Each failure prints the string it searched for. The two money strings are the column totals
    // worked out in listadoDeMuestra.
    for (const char *esperado :
         {"Inmobiliaria Fernández & Asociados", "Ciudad Autónoma de Buenos Aires", "desde el año 1985",
          "Alquileres devengados - Todos", "Año 2024 - Propietario: Muñoz, Begoña", "Fernández, María Ñ.",
          "Av. Córdoba 1000 1º B", "Ibáñez", "Totales:", "$ 9737500.00", "$ 5610000.00", "Página 1 de",
          "Teléfono"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
}

TEST(ExportadorPdf, ArchivoQueNoSePuedeEscribir)
{
    QTemporaryDir carpeta;
    // A plain file named "archivo" is then used as a directory in the target path, so the write
    // must fail. Only false and a nonempty message are required, not the wording.
    QFile bloqueo(carpeta.filePath(QStringLiteral("archivo")));
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
    bloqueo.close();
    DocumentoPaginas documento(QStringLiteral("Recibo"));
    documento.agregarPagina();
    QString error;
    // A file where the folder should be.
    EXPECT_FALSE(ExportadorPdf::escribir(documento, carpeta.filePath(QStringLiteral("archivo/recibo.pdf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ExportadorPdf, PaginaDeReciboConElementosBasicos)
{
    // A 210×148 page in millimetres, the unit every rectangle below and the oscuros helper use.
    DocumentoPaginas documento(QStringLiteral("Impresión Recibo Tenvora"), QSizeF(210, 148));
    Pagina &pagina = documento.agregarPagina();
    pagina.agregarRecuadro(QRectF(10, 10, 190, 128), 0.4);
    pagina.agregarEtiqueta(QRectF(15, 15, 100, 8), QStringLiteral("Recibí del Sr/a: Peña, Íñigo"),
                           {QStringLiteral("Arial"), 11, true});
    pagina.agregarRegla(QPointF(15, 30), QPointF(195, 30));
    // Right-aligned, so the amount's ink ends near x = 195 rather than starting at 150.
    pagina.agregarEtiqueta(QRectF(150, 120, 45, 6), QStringLiteral("$  1250.50"), {}, Qt::AlignRight);

    QBuffer salida;
    // This escribir overload takes a QIODevice instead of a path, and the buffer has to be opened
    // for writing first.
    salida.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ExportadorPdf::escribir(documento, &salida));
    EXPECT_TRUE(salida.data().startsWith("%PDF-"));

    // The label is inked where it was placed: a dark pixel inside its
    // rectangle, none in the empty lower-left corner of the frame.
    const QImage imagen = PintorPagina::imagen(documento.pagina(0), 100);
    // Counts pixels darker than mid-grey inside a millimetre rectangle. At 100 dpi one mm is
    // 100/25.4 ≈ 3.94 px, so QRectF(15, 15, 60, 6) scans x 59..294 and y 59..81.
    auto oscuros = [&](const QRectF &mm) {
        int n = 0;
        const double px = 100 / 25.4;
        for (int y = int(mm.top() * px); y < int(mm.bottom() * px); ++y)
            for (int x = int(mm.left() * px); x < int(mm.right() * px); ++x)
                n += qGray(imagen.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    };
    // The first rectangle covers the left part of the bold label, and the second covers the right
    // end of the amount, where right alignment puts its ink. The third lies inside the frame below
    // the rule at y = 30, clear of every element, so it must stay blank.
    EXPECT_GT(oscuros(QRectF(15, 15, 60, 6)), 20);
    EXPECT_GT(oscuros(QRectF(170, 120, 25, 6)), 10);
    EXPECT_EQ(oscuros(QRectF(20, 60, 80, 50)), 0);
}

}  // namespace
}  // namespace tenvora
