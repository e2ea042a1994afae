/*
 * Drives the rent-period detail window against a contract built in a test office database. One
 * test checks the table's rows, headers, formatted cells and row shading, the two spreadsheet
 * buttons and report title, and CSV export both to a writable path and to a missing folder. The
 * other test checks that a contract without a payment due day yields a single error notice instead
 * of a window. The fixture builds the contract before each test, and the notice recorder collects
 * every message so the tests can assert on it.
 */
#include "core/basedatos.h"
#include "documents/informebandas.h"
#include "records/cargacontratos.h"
#include "support/datos/datosprueba.h"
#include "records/detalleperiodosalquiler.h"
#include "records/ui/tfdetalleperiodosalquiler.h"
#include "support/avisadorgrabador.h"
#include "support/oficinaprueba.h"

#include <QFile>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace tenvora {
namespace {


class TFDetallePeriodosTest : public ::testing::Test {
protected:
    TFDetallePeriodosTest()
    {
        // The contract runs from 31 January 2024 to 30 January 2026, which gives 24 monthly
        // installments split into two ranges of 12.
        const qint64 id = oficina.contrato({.codigo = "120", .comienzo = "20240131", .vencimiento = "20260130"}, 0);
        oficina.rango(id, 1, 12, 185000);
        oficina.rango(id, 13, 24, 240500, 500);
        // Reads the contract back from the database so the fixture holds the stored form, ranges
        // included; the dereference assumes the lookup found it.
        contrato = *obtenerContrato(oficina.db(), id);
    }

    prueba::OficinaDatos oficina;
    TContrato contrato;
    prueba::AvisadorGrabador avisos;
};

TEST_F(TFDetallePeriodosTest, MuestraLosPeriodosRayadosYExporta)
{
    TFDetallePeriodosAlquiler ventana(DetallePeriodosAlquiler(contrato), QStringLiteral("Av. Corrientes 1234 3º B"),
                                      oficina.db(), nullptr, &avisos);
    ventana.show();
    EXPECT_EQ(ventana.windowTitle(), "Detalle Periodos Alquiler");
    const QAbstractItemModel *modelo = ventana.tabla()->model();
    // 24 rows means one row per installment: 12 from the first range plus 12 from the second.
    ASSERT_EQ(modelo->rowCount(), 24);
    ASSERT_EQ(modelo->columnCount(), 7);
    EXPECT_EQ(modelo->headerData(4, Qt::Horizontal).toString(), "Día Vencimiento");
    EXPECT_EQ(modelo->index(1, 1).data().toString(), "Febrero 2024");
    EXPECT_EQ(modelo->index(1, 2).data().toString(), "29/02/2024");  // a start on the 31st in a leap February
    // Row index 12 is installment 13, the first of the second range, so it shows that range's
    // amount of 240500 rather than 185000.
    EXPECT_EQ(modelo->index(12, 6).data().toString(), "$ 240500");
    // Shading alternates by row rather than by cell: row 0 is white, row 1 is grey, and row 2 is
    // white again even in another column.
    EXPECT_EQ(modelo->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(modelo->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xee, 0xee, 0xee));
    EXPECT_EQ(modelo->index(2, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QStringList botones;
    for (const QPushButton *b : ventana.findChildren<QPushButton *>())
        botones << b->text();
    EXPECT_TRUE(botones.contains("Exportar Planilla"));
    EXPECT_TRUE(botones.contains("Imprimir Planilla"));
    EXPECT_EQ(ventana.informe()->titulo(), "Listado desglosado de cuotas mensuales");

    EXPECT_TRUE(ventana.exportarPlanilla(oficina.ruta("periodos.csv")));
    EXPECT_GT(QFile(oficina.ruta("periodos.csv")).size(), 0);
    // The parent folder does not exist, so the write fails; the earlier successful export raised
    // no notice, which is why exactly one is expected.
    EXPECT_FALSE(ventana.exportarPlanilla(oficina.ruta("no-existe/periodos.csv")));
    ASSERT_EQ(avisos.avisos.size(), 1u);
    EXPECT_TRUE(avisos.textos().first().startsWith("No se pudo escribir el archivo"));

    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty())
        ventana.grab().save(muestras + QStringLiteral("/detalleperiodos.png"));
}

TEST_F(TFDetallePeriodosTest, SinDiaDeVencimientoAvisaYNoAbre)
{
    // An empty due day must stop the static entry point before any window opens.
    contrato.dia_vencimiento_pago.clear();
    TFDetallePeriodosAlquiler::mostrarDetallePeriodosAlquiler(contrato, QStringLiteral("X"), oficina.db(), nullptr, &avisos);
    ASSERT_EQ(avisos.avisos.size(), 1u);
    EXPECT_EQ(avisos.avisos.front().tipo, prueba::AvisadorGrabador::Tipo::Error);
    EXPECT_TRUE(avisos.textos().first().contains("día de vencimiento"));
}

}  // namespace
}  // namespace tenvora
