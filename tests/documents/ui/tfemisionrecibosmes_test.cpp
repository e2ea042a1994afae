/*
 * Checks the month receipt window and the owner settlement picker against data built by
 * prueba::OficinaRecibos. opciones() hands both windows the notice recorder, a dialog runner that
 * records titles and accepts, and a printer that records page 0's texts and reports success. Tests
 * read the saved settings, the widgets and these records after iniciar() or procesar().
 */
#include "documents/oficinarecibos.h"
#include "documents/ui/tfemisionrecibosmes.h"
#include "documents/ui/tfseleccionarliquidaciones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

class VentanasRecibosMesTest : public ::testing::Test, public prueba::OficinaRecibos {
protected:
    OpcionesVentanasRecibo opciones()
    {
        // Every dialog is accepted without showing, and every print succeeds, so the records hold
        // all that was shown or printed.
        return {&avisos, [this](QDialog &d) {
                    ventanas << d.windowTitle();
                    return int(QDialog::Accepted);
                },
                [this](const Documento &d) {
                    impresos << d.pagina(0).textos().join(QLatin1Char('|'));
                    return true;
                }};
    }
    void muestra(QWidget &ventana, const char *nombre)
    {
        // Screenshots are saved only when TENVORA_MUESTRAS names a folder.
        if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
            ventana.show();
            ventana.grab().save(muestras + QLatin1Char('/') + QString::fromLatin1(nombre));
        }
    }
    QStringList ventanas;
    QStringList impresos;
};

TEST_F(VentanasRecibosMesTest, EmisionDelMesDesdeLaVentana)
{
    config.fijarEntero(claveini::TipoReciboMasivoInquilino, 1);
    TFEmisionRecibosMes ventana(modulo, config, true, nullptr, opciones());
    EXPECT_EQ(ventana.windowTitle(), "Emision Recibos Mes");
    EXPECT_TRUE(ventana.tipo(1)->isChecked());  // as last chosen
    EXPECT_EQ(ventana.mes()->currentText(), "Abril");
    EXPECT_EQ(ventana.anio()->currentText(), "2024");
    EXPECT_EQ(ventana.anio()->itemText(0), "2022");
    EXPECT_EQ(ventana.anio()->count(), 5);
    EXPECT_FALSE(ventana.fechaManual()->isChecked());
    EXPECT_TRUE(ventana.fecha()->isHidden());
    EXPECT_TRUE(ventana.confirmar()->isChecked());
    EXPECT_TRUE(ventana.previsualizar()->isChecked());
    EXPECT_EQ(ventana.orden()->currentText(), "Nro. Carpeta");
    muestra(ventana, "emisionrecibosmes.png");

    ventana.tipo(0)->click();
    // A click on a type is saved to the settings at once.
    EXPECT_EQ(config.entero(claveini::TipoReciboMasivoInquilino), 0);
    // Letters never reach the count box.
    ventana.cantidad()->insert(QStringLiteral("x"));
    EXPECT_TRUE(ventana.cantidad()->text().isEmpty());

    const qint64 c = contratoRecibos(1, 1);
    const qint64 fila = pago(c, "202404", 4, "100000", "0");
    // A second contract pays April too, so the count of 1 decides that only the first row gets a
    // receipt.
    pago(contratoRecibos(1, 1), "202404", 4, "100000", "0");
    // With both options off the receipt is printed with no window at all.
    ventana.confirmar()->setChecked(false);
    ventana.previsualizar()->setChecked(false);
    ventana.cantidad()->setText(QStringLiteral("1"));
    const std::vector<ReciboEmitido> emitidos = ventana.iniciar();
    ASSERT_EQ(emitidos.size(), 1u);
    EXPECT_EQ(emitidos[0].idliquidacion, fila);
    EXPECT_EQ(impresos.size(), 1);
    EXPECT_TRUE(ventanas.isEmpty());  // straight to the printer
    EXPECT_EQ(ventana.textoProgreso()->text(), "1 / 1");
    EXPECT_EQ(ventana.progreso()->value(), 1);

    // With preview on, the same run opens the preview window once.
    ventana.previsualizar()->setChecked(true);
    ventana.iniciar();
    EXPECT_EQ(ventanas, QStringList{"Impresión Recibo Tenvora"});
}

TEST_F(VentanasRecibosMesTest, SeleccionarLiquidacionesDelPropietario)
{
    const qint64 c = contratoRecibos(1, 1);
    const qint64 a = pago(c, "202404", 4, "100000", "60000");
    // Two partial payments of the same April; both are listed.
    const qint64 b = pago(c, "202404", 4, "100000", "40000");
    TFSeleccionarLiquidaciones ventana(modulo, config, propietario, nullptr, opciones());
    EXPECT_EQ(ventana.windowTitle(), "Seleccionar Liquidaciones");
    QTableWidget *lista = ventana.lista();
    ASSERT_EQ(lista->rowCount(), 2);
    EXPECT_EQ(lista->item(0, 0)->text(), "Abril 2024");
    EXPECT_EQ(lista->item(0, 3)->text(), "60000");
    // The last column names the receipt kind that will be printed for the row.
    EXPECT_EQ(lista->item(0, 4)->text(), "1 Recibo (Alquiler menos Honorarios T1)");
    EXPECT_EQ(lista->columnWidth(2), 180);
    muestra(ventana, "seleccionarliquidaciones.png");

    // Unchecking the first row leaves only the second for processing.
    lista->item(0, 0)->setCheckState(Qt::Unchecked);
    const std::vector<ReciboEmitido> emitidos = ventana.procesar();
    ASSERT_EQ(emitidos.size(), 1u);
    EXPECT_EQ(emitidos[0].idliquidacion, b);
    EXPECT_EQ(ventanas, QStringList{"Impresión Recibo Tenvora"});
    ASSERT_EQ(lista->rowCount(), 1);  // read again: the settled row is gone
    EXPECT_EQ(ventana.modelo().lineas()[0].idliquidacion, a);

    // The remaining row was checked after the reload, so the toggle unchecks it.
    ventana.marcarDesmarcarTodas();
    EXPECT_EQ(lista->item(0, 0)->checkState(), Qt::Unchecked);
}

}  // namespace
}  // namespace tenvora
