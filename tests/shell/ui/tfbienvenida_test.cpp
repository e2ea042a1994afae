/*
 * Walks the welcome wizard through its pages and checks what each step stores and how the buttons
 * change. The test fills the company and country fields, moves on, and checks the saved
 * configuration. It then advances to the tax page, fills one tax name, and reaches the last page.
 * There the Next button reads "Fin", and stepping back restores its text.
 */
#include "shell/ui/tfbienvenida.h"

#include "core/configuracionlocal.h"
#include "shell/oficinashell.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaShell;

namespace {

TEST(TFBienvenida, GuardaAlAvanzarYCambiaLosBotones)
{
    OficinaShell o;
    ConfiguracionLocal ini(o.ruta(QStringLiteral("tenvora.ini")));
    TFBienvenida bienvenida(o.db(), ini, o.avisador);
    EXPECT_EQ(bienvenida.windowTitle(), "Bienvenida");
    EXPECT_TRUE(bienvenida.botonAtras()->isHidden());
    EXPECT_EQ(bienvenida.botonSiguiente()->text(), "Siguiente >>");
    bienvenida.campoEmpresa()->setText(QStringLiteral("Inmobiliaria Norte"));
    bienvenida.campoPais()->setText(QStringLiteral("España"));
    // Moving on saves the page. The company name is stored, and the currency "Euros" is derived
    // from the country "España".
    bienvenida.siguiente();
    EXPECT_FALSE(bienvenida.botonAtras()->isHidden());
    EXPECT_EQ(bienvenida.botonAtras()->text(), "<<  Atras");
    EXPECT_EQ(ConfiguracionOficina(o.db()).leer(QStringLiteral("nombre_empresa")), "Inmobiliaria Norte");
    EXPECT_EQ(ConfiguracionOficina(o.db()).leer(QStringLiteral("moneda")), "Euros");
    // Advances page by page until the model reaches the tax page, whatever pages lie in between.
    while (bienvenida.modelo().pagina() < BienvenidaModelo::Impuestos)
        bienvenida.siguiente();
    bienvenida.campoImpuesto(2)->setText(QStringLiteral("AySA"));
    bienvenida.siguiente();
    EXPECT_EQ(bienvenida.botonSiguiente()->text(), "Fin");
    EXPECT_EQ(ConfiguracionOficina(o.db()).leer(QStringLiteral("impuesto2")), "AySA");
    // Going back from the last page restores the "Siguiente >>" text.
    bienvenida.atras();
    EXPECT_EQ(bienvenida.botonSiguiente()->text(), "Siguiente >>");
}

}  // namespace
