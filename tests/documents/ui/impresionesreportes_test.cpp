/*
 * Runs the report printouts through ImpresionesReportes with its dialogs answered by the fixture
 * instead of a user. Each report builds the object anew through impresiones(), whose hooks send
 * every dialog to responder() and every currency question to the elegirMoneda lambda. responder()
 * answers the period range, proposes nothing of its own for the date range, and has the preview
 * export its CSV, while the fixture records titles, page counts, offered currencies and proposed
 * dates for the assertions. Tests then read the audit history, the notices and the exported CSV.
 */
#include "documents/ui/impresionesreportes.h"

#include "documents/ui/tfseleccionrangofechas.h"
#include "documents/ui/tfseleccionrangoperiodo.h"
#include "documents/ui/tfvistaprevia.h"
#include "records/persona.h"
#include "settlements/oficinainformes.h"
#include "support/referencias.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// The printouts as the menu runs them: the range windows answered, the
// preview's "Exportar CSV" written to a file.
class ImpresionesReportesTest : public ::testing::Test {
protected:
    ImpresionesReportes impresiones()
    {
        ImpresionesReportes::Opciones o;
        // Both hooks capture this, so each ImpresionesReportes must not outlive the fixture.
        o.ejecutar = [this](QDialog &d) { return responder(d); };
        o.elegirMoneda = [this](const TMoneda &actual) {
            monedasOfrecidas << actual.nombre;
            // Starts empty, which answers the currency question as cancelled; tests set it before
            // a run to pick a currency.
            return monedaElegida;
        };
        return ImpresionesReportes(oficina.modulo, oficina.avisos, std::move(o));
    }

    int responder(QDialog &d)
    {
        // Every dialog title is recorded, including the ones that end up rejected.
        ventanas << d.windowTitle();
        if (auto *rango = dynamic_cast<TFSeleccionRangoPeriodo *>(&d)) {
            // Lets a test cancel at the range step.
            if (!aceptarRango)
                return QDialog::Rejected;
            // Month first, then year: the range is always March to April 2024.
            rango->modelo().fijarDesde(3, 2024);
            rango->modelo().fijarHasta(4, 2024);
            rango->accept();
            return QDialog::Accepted;
        }
        if (auto *fechas = dynamic_cast<TFSeleccionRangoFechas *>(&d)) {
            // The proposed dates are kept as the dialog opened, then the dialog's own accept check
            // decides the result.
            fechasPropuestas = {fechas->desde(), fechas->hasta()};
            return fechas->aceptar() ? QDialog::Accepted : QDialog::Rejected;
        }
        if (auto *vista = dynamic_cast<TFVistaPrevia *>(&d)) {
            paginas = vista->cantidadPaginas();
            // Every preview writes the same file, so each report overwrites the previous CSV.
            EXPECT_TRUE(vista->exportarCsv(csv()));
            return QDialog::Accepted;
        }
        // Any other dialog fails the test and is rejected.
        ADD_FAILURE() << "ventana inesperada " << d.windowTitle().toStdString();
        return QDialog::Rejected;
    }

    QString csv() const { return carpeta.filePath(QStringLiteral("vista.csv")); }

    prueba::OficinaInformes oficina;
    QTemporaryDir carpeta;
    QStringList ventanas;
    bool aceptarRango = true;
    int paginas = 0;
    QStringList monedasOfrecidas;
    std::optional<TMoneda> monedaElegida;
    // Filled only when a date-range dialog opens.
    std::pair<QDate, QDate> fechasPropuestas;
};

// Range, audit line, report and its CSV from the preview.
TEST_F(ImpresionesReportesTest, AlquileresDesdeElMenu)
{
    oficina.db().ejecutar(QStringLiteral("UPDATE contratos SET moneda = 'Pesos'"));  // one currency: no question
    ASSERT_TRUE(impresiones().alquileres(TipoReporteAlquileres::Cobrados));
    EXPECT_TRUE(monedasOfrecidas.isEmpty());
    EXPECT_EQ(ventanas, QStringList({"Selección Rango Período",
                                     "Alquileres devengados - Cobrados (Mar/2024 - Abr/2024)"}));
    EXPECT_EQ(paginas, 1);
    // One audit line for the generated report, naming the chosen 202403 to 202404 range.
    EXPECT_EQ(oficina.historial(), QStringList{"Generación reporte: 202403 a 202404|0|0"});
    const QString exportado = prueba::LeerTextoExportado(csv());
    EXPECT_TRUE(exportado.contains(QStringLiteral("\r\n3;;Paraguay 800;")));  // in pesos now, like the rest
}

// With two currencies the currency comes first; cancelling it or the range
// ends the report before anything is written.
TEST_F(ImpresionesReportesTest, MonedaYCancelaciones)
{
    // With no currency chosen the currency question is answered as cancelled, so the report
    // returns false before any window opens.
    EXPECT_FALSE(impresiones().alquileres(TipoReporteAlquileres::Todos));
    // The question offers the current currency, here Pesos.
    EXPECT_EQ(monedasOfrecidas, QStringList{"Pesos"});
    EXPECT_TRUE(ventanas.isEmpty());

    monedaElegida = TMoneda::conocidas().at(1);
    aceptarRango = false;
    // A currency is now chosen but the range is refused, so the report stops without writing
    // history.
    EXPECT_FALSE(impresiones().alquileres(TipoReporteAlquileres::Todos));
    EXPECT_TRUE(oficina.historial().isEmpty());

    aceptarRango = true;
    ASSERT_TRUE(impresiones().alquileres(TipoReporteAlquileres::Cobrados));
    const QStringList lineas = prueba::LeerTextoExportado(csv()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 3);  // captions, the dollar contract's April, totals
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("3;;Paraguay 800;Ruiz, Jorge;Luna, Eva;")));
    // The settlements table is still there after the report.
    EXPECT_TRUE(oficina.db().existeTabla(QStringLiteral("liquidaciones")));
}

TEST_F(ImpresionesReportesTest, MensajesSinPreview)
{
    monedaElegida = TMoneda::conocidas().at(2);  // no contract in euros
    EXPECT_FALSE(impresiones().alquileres(TipoReporteAlquileres::Adeudados));
    // Only leaves a notice pointing to the movements tab; no window opens.
    impresiones().alquileresPercibidos();
    EXPECT_FALSE(impresiones().listadoContratos({}));
    EXPECT_FALSE(impresiones().listadoPersonas(TPersona::Garante, QSet<qint64>{}));
    EXPECT_EQ(oficina.avisos.textos(),
              QStringList({"No se encontraron liquidaciones con las opciones elegidas.",
                           "Para ver el listado detallado de alquileres percibidos utilice la solapa de \"Movimientos\".",
                           "No hay información para mostrar", "No hay información para mostrar"}));
    // Only the euro report reached a window, the range, before finding no settlements.
    EXPECT_EQ(ventanas, QStringList{"Selección Rango Período"});
    // The empty report leaves no temporary settlements table behind.
    EXPECT_FALSE(oficina.db().existeTabla(kTablaLiquidacionesTemporal));
}

// From today to the alarm's days ahead: the contract ending on 10/05/2024.
TEST_F(ImpresionesReportesTest, ProximosVencimientos)
{
    ASSERT_TRUE(impresiones().proximosVencimientos(30));
    // The proposed range starts on 15/04/2024 and ends 30 days later.
    EXPECT_EQ(fechasPropuestas, std::make_pair(QDate(2024, 4, 15), QDate(2024, 5, 15)));
    const QStringList lineas = prueba::LeerTextoExportado(csv()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("5;10/05/2024;Lavalle 500;Íñigo Peña;")));

    // Zero days ahead finds no contract, so the report returns false and leaves the notice below.
    EXPECT_FALSE(impresiones().proximosVencimientos(0));
    EXPECT_EQ(oficina.avisos.textos(),
              QStringList{"No hay contratos que tengas su vencimiento entre las fechas indicadas."});
}

}  // namespace
}  // namespace tenvora
