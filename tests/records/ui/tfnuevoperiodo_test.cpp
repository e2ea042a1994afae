/*
 * Drives the new-period dialog the way a user does: the helpers type into boxes key by key and
 * find buttons by their caption. The tests cover the dialog's fixed labels and note, the read-only
 * boxes, digits-only input, and the live final price, which is the price minus the discount, with
 * a percentage discount applied by the "%" button. They also check that accepting is refused for a
 * bad installment range or a discount larger than the rent, with a notice each time. Further tests
 * cover an empty "Hasta" box, which does nothing, cancelling, which yields no range, and the
 * modify mode, which locks both installment boxes.
 */
#include "records/ui/tfnuevoperiodo.h"
#include "support/avisadorgrabador.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Types into a box key by key, as the user does: the box's validator and its
// textEdited signal both take part.
void escribir(QLineEdit *caja, const QString &texto)
{
    // The box is cleared first, so the typed text replaces its content instead of being added to
    // it.
    caja->setFocus();
    caja->selectAll();
    caja->del();
    for (const QChar c : texto) {
        // The key code is 0 and only the event text carries the character, which the line edit
        // inserts through its validator.
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(caja, &pulsada);
    }
}

// Returns the first button whose caption matches exactly, or nullptr; callers click the result
// without checking it.
QPushButton *boton(QWidget &ventana, const QString &texto)
{
    for (QPushButton *b : ventana.findChildren<QPushButton *>()) {
        if (b->text() == texto)
            return b;
    }
    return nullptr;
}

class TFNuevoPeriodoTest : public ::testing::Test {
protected:
    QLineEdit *caja(QWidget &ventana, const char *nombre) { return ventana.findChild<QLineEdit *>(nombre); }
    prueba::AvisadorGrabador avisos;
};

TEST_F(TFNuevoPeriodoTest, CargaUnRangoConDescuentoPorcentualYValidaAlAceptar)
{
    // A model built with 13 makes the "desde" box show 13 as the first installment.
    TFNuevoPeriodo dialogo(ModeloNuevoPeriodo(13), nullptr, &avisos);
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), " Nuevo Periodo ");
    QStringList etiquetas;
    for (const QLabel *l : dialogo.findChildren<QLabel *>())
        etiquetas << l->text();
    for (const char *texto : {"Desde la cuota:", "Hasta la cuota :", "(inclusive)", "Precio Alquiler:",
                              "Descuento Alquiler:", "Precio Final Alquiler:"})
        EXPECT_TRUE(etiquetas.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_TRUE(etiquetas.contains("Estamos adaptando el sistema para\nfuncionar acorde con la nueva \n\"Ley de alquileres - "
                                   "27551\".\n\nPróximamente, los montos de alquiler\nde los periodos anuales se "
                                   "calcularán\nen base al índice que corresponda."));
    ASSERT_NE(dialogo.findChild<QGroupBox *>(), nullptr);
    EXPECT_EQ(dialogo.findChild<QGroupBox *>()->title(), "  Nota  ");

    QLineEdit *desde = caja(dialogo, "desde");
    QLineEdit *hasta = caja(dialogo, "hasta");
    QLineEdit *precio = caja(dialogo, "precio");
    QLineEdit *descuento = caja(dialogo, "descuento");
    QLineEdit *final = caja(dialogo, "precioFinal");
    EXPECT_EQ(desde->text(), "13");
    EXPECT_TRUE(desde->isReadOnly());
    EXPECT_TRUE(final->isReadOnly());
    EXPECT_FALSE(hasta->isReadOnly());
    EXPECT_EQ(precio->text(), "0");
    EXPECT_EQ(descuento->text(), "0");
    EXPECT_EQ(final->text(), "0");

    // "Hasta" 12 comes before "desde" 13, so the range is refused later when the user accepts.
    escribir(hasta, "12");
    escribir(precio, "1.2-00");  // only the digits get in
    EXPECT_EQ(precio->text(), "1200");
    EXPECT_EQ(final->text(), "1200");
    escribir(caja(dialogo, "porcentaje"), "10");
    // The "%" button takes 10% of 1200, giving a discount of 120 and a final price of 1080.
    boton(dialogo, "%")->click();
    EXPECT_EQ(descuento->text(), "120");
    EXPECT_EQ(final->text(), "1080");

    boton(dialogo, "Aceptar")->click();
    ASSERT_EQ(avisos.textos(), QStringList{"Rango de cuotas incorrecto"});
    EXPECT_TRUE(dialogo.isVisible());

    escribir(hasta, "24");
    // A discount of 1300 on a price of 1200 gives -100, and accepting is refused.
    escribir(descuento, "1300");
    EXPECT_EQ(final->text(), "-100");
    boton(dialogo, "Aceptar")->click();
    EXPECT_EQ(avisos.textos().last(), "Descuento es mayor que Alquiler");
    EXPECT_TRUE(dialogo.isVisible());

    escribir(descuento, "200");
    boton(dialogo, "Aceptar")->click();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    // The accepted dialog added no notice to the two refusals.
    EXPECT_EQ(avisos.avisos.size(), 2u);
    ASSERT_TRUE(dialogo.modelo().rango());
    // The range reads 13 to 24 and then final, discount and price: 1200 - 200 = 1000 comes third.
    EXPECT_EQ(*dialogo.modelo().rango(), (TMontoAlquiler{13, 24, 1000, 200, 1200}));

    // TENVORA_MUESTRAS=<folder> keeps a picture of the dialog to look at.
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        TFNuevoPeriodo muestra(ModeloNuevoPeriodo(13), nullptr, &avisos);
        muestra.show();
        escribir(caja(muestra, "hasta"), "24");
        escribir(caja(muestra, "precio"), "185000");
        escribir(caja(muestra, "porcentaje"), "5");
        boton(muestra, "%")->click();
        muestra.grab().save(muestras + QStringLiteral("/nuevoperiodo.png"));
    }
}

TEST_F(TFNuevoPeriodoTest, VacioNoHaceNadaYCancelarNoDevuelveRango)
{
    TFNuevoPeriodo dialogo(ModeloNuevoPeriodo(1), nullptr, &avisos);
    dialogo.show();
    boton(dialogo, "Aceptar")->click();  // "Hasta" is empty
    EXPECT_TRUE(dialogo.isVisible());
    // With "Hasta" empty, accepting is ignored silently: no notice and the dialog stays open.
    EXPECT_TRUE(avisos.avisos.empty());
    boton(dialogo, "Cancelar")->click();
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    EXPECT_FALSE(dialogo.modelo().rango());
}

TEST_F(TFNuevoPeriodoTest, ModificandoMontosBloqueaLasCuotas)
{
    // The stored amounts give a final price of 1000 - 100 = 900, as the "precioFinal" box shows.
    TFNuevoPeriodo dialogo(ModeloNuevoPeriodo::paraModificar({1, 12, 900, 100, 1000}), nullptr, &avisos);
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), "Modificando Montos");
    EXPECT_TRUE(caja(dialogo, "desde")->isReadOnly());
    EXPECT_TRUE(caja(dialogo, "hasta")->isReadOnly());
    EXPECT_EQ(caja(dialogo, "hasta")->text(), "12");
    EXPECT_EQ(caja(dialogo, "precioFinal")->text(), "900");
    escribir(caja(dialogo, "precio"), "1100");
    boton(dialogo, "Aceptar")->click();
    ASSERT_TRUE(dialogo.modelo().rango());
    // A new price of 1100 with the discount of 100 kept gives a final price of 1000.
    EXPECT_EQ(*dialogo.modelo().rango(), (TMontoAlquiler{1, 12, 1000, 100, 1100}));
}

}  // namespace
}  // namespace tenvora
