/*
 * Tests the list exports, the saving of column layouts, the file helpers and the idle-time count,
 * using real files in a temporary folder that each test gets from the fixture. The sample table
 * mixes a hidden zero-width column, a numeric column and texts with separators, quotes, line
 * breaks and accented letters, so each export variant shows how it treats them. Expected files are
 * compared byte for byte, which checks the encoding, separators and line endings as well as the
 * content.
 */
#include "core/archivoini.h"
#include "core/archivos.h"
#include "core/columnaslista.h"
#include "core/exportacioncsv.h"
#include "core/inactividad.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

class ListasTest : public ::testing::Test {
protected:
    // QTemporaryDir removes the folder and its contents when the fixture is destroyed, so each
    // test starts with an empty folder.
    QTemporaryDir carpeta;
    QString ruta(const QString &nombre) const { return carpeta.filePath(nombre); }
    QByteArray leer(const QString &nombre) const
    {
        QFile f(ruta(nombre));
        // A missing file reads as empty bytes, so the comparison fails and the test goes on.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static TablaLista lista()
    {
        TablaLista t;
        t.columnas = {{.titulo = "Inquilino", .ancho = 120},
                      {.titulo = "Oculta", .ancho = 0},
                      {.titulo = "Monto", .ancho = 80, .etiqueta = 2, .numerica = true},
                      {.titulo = "Notas", .ancho = 100, .etiqueta = 3}};
        t.filas = {{"Pérez, Ana", "x", "1234.5", "debe 1.5 meses; \"urgente\""},
                   {"Gómez", "y", "", "línea 1\r\nlínea 2"},
                   {"20240315", "z", "-7", "v1.2"}};
        return t;
    }
};

// Zero-width columns are left out, and every line ends with a separator and CRLF. The numeric
// column gets a decimal comma. Only fields that hold the separator, a quote or a line break are
// quoted, with inner quotes doubled. The comma in "Pérez, Ana" and the point in "v1.2" stay as
// they are.
TEST_F(ListasTest, GeneralExportWritesVisibleColumnsAndQuotesOnlyWhatWouldSplit)
{
    ASSERT_TRUE(ExportarListaCSV(lista(), ruta("a.csv")));
    const QByteArray esperado = QStringLiteral("Inquilino;Monto;Notas;\r\n"
                                               "Pérez, Ana;1234,5;\"debe 1.5 meses; \"\"urgente\"\"\";\r\n"
                                               "Gómez;;\"línea 1\r\nlínea 2\";\r\n"
                                               "20240315;-7;v1.2;\r\n")
                                    .toLatin1();  // all of it fits Windows-1252
    EXPECT_EQ(leer("a.csv"), esperado);
}

TEST_F(ListasTest, OtherVariants)
{
    // This variant keeps the hidden column and writes an empty numeric field as 0. The third
    // output line starts the second row, whose quoted notes run across two lines.
    ASSERT_TRUE(ExportarListaCSVColumnasNumericas(lista(), ruta("b.csv")));
    EXPECT_EQ(leer("b.csv").split('\n').at(2), QStringLiteral("Gómez;y;0;\"línea 1\r").toLatin1());

    // The mapped variant also turns the point in the notes column into a comma. The third data row
    // is on the fifth line because the second row's notes are split in two.
    ASSERT_TRUE(ExportarListaCSVMapeada(lista(), ruta("d.csv")));
    EXPECT_EQ(leer("d.csv").split('\n').at(4), QByteArray("20240315;-7;v1,2;\r"));

    TablaLista dias;
    dias.columnas = {{.titulo = "Contrato"}, {.titulo = "1"}};
    dias.filas = {{"A-12", "10.5"}};
    // The fixed-width variant adds 30 separators after the data on every line. It turns the point
    // into a comma even in a column that is not marked numeric.
    ASSERT_TRUE(ExportarListaCSVAnchoFijo(dias, ruta("c.csv")));
    const QList<QByteArray> lineas = leer("c.csv").split('\n');
    EXPECT_EQ(lineas.at(0), "Contrato;1;" + QByteArray(30, ';') + '\r');
    EXPECT_EQ(lineas.at(1), "A-12;10,5;" + QByteArray(30, ';') + '\r');
}

// Windows-1252 is used when every character fits, so a euro sign alone becomes byte 0x80. A single
// character outside it, such as Ł, switches the whole file to UTF-8 with a byte order mark.
TEST_F(ListasTest, TextOutsideWindows1252GoesAsUtf8WithMark)
{
    TablaLista t;
    t.columnas = {{.titulo = "Nombre", .ancho = 50}};
    t.filas = {{QStringLiteral("Łódź €")}};
    ASSERT_TRUE(ExportarListaCSV(t, ruta("u.csv")));
    EXPECT_EQ(leer("u.csv"), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Nombre;\r\nŁódź €;\r\n").toUtf8());

    t.filas = {{QStringLiteral("1 €")}};
    ASSERT_TRUE(ExportarListaCSV(t, ruta("w.csv")));
    EXPECT_EQ(leer("w.csv"), QByteArray("Nombre;\r\n1 \x80;\r\n"));
}

// Each position is saved in its own indexed section. Loading puts the columns in the saved order
// of ids and gives them the saved widths. Id 3 has no saved entry, so it keeps its width of 70 and
// goes last.
TEST_F(ListasTest, ColumnLayoutRoundTripsThroughTheIniFile)
{
    const ArchivoIni ini(ruta("contratos.cfg"));
    std::vector<ColumnaLista> guardadas = {{.id = 2, .titulo = "Monto", .ancho = 90, .alineacion = 1},
                                           {.id = 0, .titulo = "Inquilino", .ancho = 150},
                                           {.id = 1, .titulo = "Inmueble", .ancho = 0}};
    ASSERT_TRUE(GuardarColumnasLista(guardadas, ini));
    EXPECT_EQ(ini.leerTexto("ListView.Column.Index=0", "title"), "Monto");
    EXPECT_EQ(ini.leerEntero("ListView.Column.Index=0", "alignment"), 1);

    std::vector<ColumnaLista> columnas = {{.id = 0, .titulo = "Inquilino", .ancho = 100},
                                          {.id = 1, .titulo = "Inmueble", .ancho = 100},
                                          {.id = 2, .titulo = "Monto", .ancho = 100},
                                          {.id = 3, .titulo = "Nueva", .ancho = 70}};
    CargarColumnasLista(columnas, ini);
    std::vector<std::pair<int, int>> idAncho;
    for (const ColumnaLista &c : columnas)
        idAncho.emplace_back(c.id, c.ancho);
    EXPECT_EQ(idAncho, (std::vector<std::pair<int, int>>{{2, 90}, {0, 150}, {1, 0}, {3, 70}}));
}

// Both sections name id 1. B takes the first place and A still follows, so no column is dropped or
// doubled.
TEST_F(ListasTest, LayoutWithARepeatedIdKeepsEveryColumn)
{
    const ArchivoIni ini(ruta("columnas.ini"));
    ini.escribirEntero("ListView.Column.Index=0", "id", 1);
    ini.escribirEntero("ListView.Column.Index=1", "id", 1);
    std::vector<ColumnaLista> columnas = {{.id = 0, .titulo = "A", .ancho = 10}, {.id = 1, .titulo = "B", .ancho = 20}};
    CargarColumnasLista(columnas, ini);
    ASSERT_EQ(columnas.size(), 2u);
    EXPECT_EQ(columnas[0].id, 1);
    EXPECT_EQ(columnas[1].id, 0);
}

TEST_F(ListasTest, FileHelpers)
{
    // "año" takes four bytes, which shows the text is saved as UTF-8. A missing file measures -1,
    // and saving into a folder that doesn't exist fails.
    ASSERT_TRUE(GuardarTextoEnArchivo(ruta("nota.txt"), QStringLiteral("año")));
    EXPECT_EQ(TamanioArchivo(ruta("nota.txt")), 4);
    EXPECT_EQ(TamanioArchivo(ruta("no-existe.txt")), -1);
    EXPECT_FALSE(GuardarTextoEnArchivo(ruta("sin-carpeta/nota.txt"), "x"));

    for (const char *nombre : {"r1.pdf", "R2.PDF", "r3.txt"})
        ASSERT_TRUE(GuardarTextoEnArchivo(ruta(nombre), "x"));
    // The pattern matches whatever the case of the name, and the number of deleted files is
    // returned.
    EXPECT_EQ(BorrarArchivos(carpeta.path(), "*.pdf"), 2);
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), (QStringList{"nota.txt", "r3.txt"}));
}

TEST(Inactividad, WholeUnitsSinceTheLastInput)
{
    struct Fija : FuenteInactividad {
        qint64 ms = 0;
        qint64 msDesdeUltimaEntrada() const override { return ms; }
    } fuente;
    // 8 days and 90 seconds is 691,290,000 ms. In whole units for units 0 to 4 that is 1 week, 8
    // days, 192 hours, 11,521 minutes and 691,290 seconds. Any other unit gives 0.
    fuente.ms = 8LL * 24 * 3600 * 1000 + 90 * 1000;  // 8 days and a minute and a half
    const std::vector<std::pair<int, qint64>> casos = {{0, 1}, {1, 8}, {2, 192}, {3, 11521}, {4, 691290}, {5, 0}, {-1, 0}};
    for (const auto &[unidad, esperado] : casos)
        EXPECT_EQ(TiempoInactividad(unidad, fuente), esperado) << unidad;
}

}  // namespace
