/*
 * Checks the period listing DetallePeriodosAlquiler builds from a contract: one row per built
 * period with its due date, days and rent, the same table written by ExportarListaCSV, and the
 * exception when the due day is missing.
 */
#include "core/errorconversion.h"
#include "core/exportacioncsv.h"
#include "records/contrato.h"
#include "records/detalleperiodosalquiler.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Runs from 31/01/2023 to 30/01/2024, rescinded 15/09/2023, with rent 1000 for instalments 1 to 6
// and 1200 for 7 to 12 and currency symbol U$D; construirPeriodos runs last so the listing has
// periods to read.
TContrato contratoDeMuestra()
{
    TContrato c;
    c.fecha_comienzo = QStringLiteral("20230131");
    c.fecha_vencimiento = QStringLiteral("20240130");
    c.fecha_resicion = QStringLiteral("20230915");
    c.dia_vencimiento_pago = QStringLiteral("10");
    c.moneda_simbolo = QStringLiteral("U$D");
    c.montos_alquiler = {{1, 6, 1000, 0, 1000}, {7, 12, 1200, 0, 1200}};
    c.construirPeriodos();
    return c;
}

TEST(DetallePeriodosAlquiler, UnaFilaPorPeriodoConSuVencimiento)
{
    const TablaLista tabla = DetallePeriodosAlquiler(contratoDeMuestra());
    QStringList titulos;
    for (const ColumnaLista &c : tabla.columnas)
        titulos << c.titulo;
    EXPECT_EQ(titulos, QStringList({"Cuota", "Periodo", "Fecha Inicio", "Fecha Fin", "Día Vencimiento", "Cant. Dias",
                                    "Alquiler"}));
    // All twelve periods get a row, including those after the rescission.
    ASSERT_EQ(tabla.filas.size(), 12u);
    // Start day 31 is after due day 10: each period falls due in the next month, weekends moved to Monday.
    EXPECT_EQ(tabla.filas[0], QStringList({"1", "Enero 2023", "31/01/2023", "27/02/2023", "10/02/2023", "28", "U$D 1000"}));
    EXPECT_EQ(tabla.filas[1], QStringList({"2", "Febrero 2023", "28/02/2023", "30/03/2023", "10/03/2023", "31", "U$D 1000"}));
    EXPECT_EQ(tabla.filas[5][4], "10/07/2023");  // 10/07/2023 is a Monday
    // Period 9 starts after the rescission yet still has its due date listed.
    EXPECT_EQ(tabla.filas[8][4], "10/10/2023");
    // The last row shows the second range's rent, written as the symbol, a space and the amount
    // without decimals.
    EXPECT_EQ(tabla.filas[11], QStringList({"12", "Diciembre 2023", "31/12/2023", "30/01/2024", "10/01/2024", "31", "U$D 1200"}));
}

TEST(DetallePeriodosAlquiler, ExportaLaPlanillaCSV)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("periodos.csv"));
    ASSERT_TRUE(ExportarListaCSV(DetallePeriodosAlquiler(contratoDeMuestra()), archivo));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringDecoder cp1252("windows-1252");  // what spreadsheets read without a byte-order mark
    // Lines are split on CRLF with empty pieces dropped, so a final line break does not count as a
    // row.
    const QStringList lineas = QString(cp1252(f.readAll())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A header line plus twelve rows.
    ASSERT_EQ(lineas.size(), 13);
    // Fields are separated by semicolons, and each line, header included, ends with one.
    EXPECT_EQ(lineas[0], "Cuota;Periodo;Fecha Inicio;Fecha Fin;Día Vencimiento;Cant. Dias;Alquiler;");
    EXPECT_EQ(lineas[1], "1;Enero 2023;31/01/2023;27/02/2023;10/02/2023;28;U$D 1000;");
}

TEST(DetallePeriodosAlquiler, SinDiaDeVencimientoNoHayListado)
{
    TContrato c = contratoDeMuestra();
    c.dia_vencimiento_pago.clear();
    // A missing due day aborts the listing with ErrorConversion instead of yielding rows with a
    // blank due date.
    EXPECT_THROW(DetallePeriodosAlquiler(c), ErrorConversion);
}

}  // namespace
}  // namespace tenvora
