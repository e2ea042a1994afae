/*
 * Exercises the TModalTemp wait dialog. Construction shows a fixed-width, always-on-top window
 * with no close button. AgregarMensaje appends a line and redisplays it, while Actualizar replaces
 * the shown text. agregarLineas only stores lines until mostrarLineas prints them after the
 * current text. Ocultar hides the window and Cerrar drops it, and later calls are still allowed.
 */
#include "core/ui/modaltemp.h"

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

using tenvora::TModalTemp;

namespace {

QString textoMostrado(const TModalTemp &m)
{
    // Reads the first QLabel under the dialog; the checks assume the shown message lives in that
    // label.
    return m.ventana()->findChild<QLabel *>()->text();
}

TEST(ModalTemp, ShowsUpdatesAndGathersLines)
{
    TModalTemp espera(QStringLiteral("Generando liquidaciones..."));
    QDialog *ventana = espera.ventana();
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->width(), TModalTemp::kAncho);
    EXPECT_EQ(ventana->findChild<QLabel *>()->width(), TModalTemp::kAncho - 40);
    EXPECT_TRUE(ventana->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(ventana->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(espera.lineas(), QStringList{"Generando liquidaciones..."});

    espera.AgregarMensaje(QStringLiteral("Contrato 12"));
    EXPECT_EQ(textoMostrado(espera), "Generando liquidaciones...\nContrato 12");
    EXPECT_EQ(espera.lineas().size(), 2);

    espera.Actualizar(QStringLiteral("Enviando"));
    EXPECT_EQ(textoMostrado(espera), "Enviando");
    espera.agregarLineas(QStringLiteral("a@b.com: enviado"));
    // agregarLineas only stores the line, so the label keeps the text that Actualizar set.
    EXPECT_EQ(textoMostrado(espera), "Enviando");
    espera.mostrarLineas();
    EXPECT_EQ(textoMostrado(espera), "Enviando\na@b.com: enviado");
    espera.limpiarLineas();
    EXPECT_TRUE(espera.lineas().isEmpty());

    espera.Ocultar();
    EXPECT_FALSE(ventana->isVisible());
    espera.Cerrar();
    // Once closed, the window pointer is null, so later calls must cope without a window.
    EXPECT_EQ(espera.ventana(), nullptr);
    espera.Actualizar(QStringLiteral("sin ventana"));  // harmless once closed
}

TEST(ModalTemp, CanStartHidden)
{
    // The second argument false builds the dialog hidden until Abrir shows it.
    TModalTemp espera(QStringLiteral("Un momento"), false);
    EXPECT_FALSE(espera.ventana()->isVisible());
    espera.Abrir();
    EXPECT_TRUE(espera.ventana()->isVisible());
}

}  // namespace
