/*
 * Tests of the settlement generation window over the payments test office, with the clock in April
 * 2024. A started run advances between window events: enCurso stays true while it runs and esperar
 * spins the event loop until it ends, and meanwhile start, close and the year list are locked.
 * Tests check the period lists, the progress counters, the log, the single history entry per run,
 * and that an error in one contract stops the run with one warning and no history.
 */
#include "settlements/ui/tfgenerarliquidaciones.h"

#include "core/basedatos.h"
#include "core/reloj.h"
#include "records/ui/capturas.h"
#include "settlements/oficinapagos.h"
#include "support/impresionqt.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

class TFGenerarLiquidacionesTest : public ::testing::Test, public prueba::OficinaPagos {
protected:
    // Lets the run go on until it ends, as the event loop does.
    void esperar(TFGenerarLiquidaciones &v)
    {
        // Spins without a limit, so a run that never ends hangs the test.
        while (v.enCurso())
            QApplication::processEvents();
    }
};

TEST_F(TFGenerarLiquidacionesTest, ListasDelPeriodo)
{
    TFGenerarLiquidaciones v(modulo, nullptr, &avisos);
    EXPECT_EQ(v.windowTitle(), "Generar Liquidaciones");
    EXPECT_EQ(v.meses()->count(), 12);
    EXPECT_EQ(v.meses()->currentText(), "Abril");
    // Five years from 2022, that is 2022 to 2026 around 2024; widening gives 51, 1999 to 2049,
    // keeping 2024 selected.
    EXPECT_EQ(v.anios()->count(), 5);
    EXPECT_EQ(v.anios()->itemText(0), "2022");
    EXPECT_EQ(v.periodo(), "202404");
    v.ampliarAnios();
    EXPECT_EQ(v.anios()->count(), 51);
    EXPECT_EQ(v.anios()->itemText(0), "1999");
    EXPECT_EQ(v.anios()->currentText(), "2024");
    v.meses()->setCurrentIndex(11);
    v.anios()->setCurrentText("2049");
    // December is index 11, so 2049 with it gives "204912".
    EXPECT_EQ(v.periodo(), "204912");
}

TEST_F(TFGenerarLiquidacionesTest, ElProcesoAvanzaEntreEventosYTermina)
{
    std::vector<qint64> contratos;
    for (int i = 0; i < 30; ++i)
        contratos.push_back(contrato());
    // This contract already has its April payment, so 30 are processed but 29 generated and
    // logged.
    pago(contratos[3], "202404", 4, "100000", "100000");
    TFGenerarLiquidaciones v(modulo, nullptr, &avisos);
    v.show();
    v.botonIniciar()->click();
    // The run goes on between the window's events: it cannot be started
    // twice nor closed meanwhile.
    EXPECT_TRUE(v.enCurso());
    EXPECT_FALSE(v.botonIniciar()->isEnabled());
    EXPECT_FALSE(v.botonCerrar()->isEnabled());
    EXPECT_FALSE(v.anios()->isEnabled());
    // Closing is refused while the run goes on.
    v.close();
    EXPECT_TRUE(v.isVisible());
    esperar(v);

    EXPECT_EQ(v.progreso()->maximum(), 30);
    EXPECT_EQ(v.progreso()->value(), 30);
    EXPECT_EQ(v.procesados()->text(), "30 / 30");
    EXPECT_EQ(v.generados()->text(), "29");
    const QStringList log = v.registro()->toPlainText().split('\n');
    ASSERT_EQ(log.size(), 29);
    EXPECT_EQ(log.first(), QString::number(contratos[0]) + " - 202404");
    EXPECT_TRUE(v.botonIniciar()->isEnabled());
    EXPECT_TRUE(v.botonCerrar()->isEnabled());
    // One history entry is written for the whole run, with zeros in place of contract and row.
    EXPECT_EQ(historial(), QStringList{"Generando liquidaciones automáticas para periodo 202404|0|0"});
    EXPECT_TRUE(avisos.avisos.empty());
    v.botonCerrar()->click();
    EXPECT_FALSE(v.isVisible());
    prueba::capturar(v, QStringLiteral("tfgenerarliquidaciones"));
}

TEST_F(TFGenerarLiquidacionesTest, UnErrorDetieneElProcesoYSeMuestra)
{
    const qint64 bueno = contrato();
    const qint64 malo = contrato();
    contrato();
    // The trigger aborts any insert for the second contract, so the run stops there: 1 of 3
    // processed, only the first logged, no history written.
    db().ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON liquidaciones WHEN NEW.idcontrato = %1"
                                 " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")
                      .arg(malo));
    TFGenerarLiquidaciones v(modulo, nullptr, &avisos);
    v.iniciarProceso();
    esperar(v);
    ASSERT_EQ(avisos.avisos.size(), 1u);
    EXPECT_TRUE(avisos.textos().first().contains("disco lleno")) << avisos.textos().first().toStdString();
    EXPECT_EQ(v.procesados()->text(), "1 / 3");
    EXPECT_EQ(v.registro()->toPlainText(), QString::number(bueno) + " - 202404");
    EXPECT_TRUE(v.botonIniciar()->isEnabled());
    EXPECT_TRUE(historial().isEmpty());
}

}  // namespace
}  // namespace tenvora
