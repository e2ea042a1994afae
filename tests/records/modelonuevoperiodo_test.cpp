/*
 * Tests ModeloNuevoPeriodo, the model behind the new-period dialog, without any widget. The
 * setters take the raw field texts, and aceptar checks them in a fixed order and returns a
 * Resultado with the dialog's message. Only an accepted model yields a TMontoAlquiler through
 * rango. precioFinal and aplicarPorcentaje work out the final price and the discount from the
 * current texts. paraModificar builds a model for an existing range whose last instalment is
 * locked.
 */
#include "records/modelonuevoperiodo.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using Resultado = ModeloNuevoPeriodo::Resultado;

// Every case starts from instalment 13, so hasta 12 falls before the start while 13 makes a
// one-instalment range. Texts that are empty, not integers or too big for an int give Incompleto
// with no message. The range is checked next and the discount last, so a discount equal to the
// price still passes.
TEST(ModeloNuevoPeriodo, AceptarValidaEnOrdenConLosMensajesDelDialogo)
{
    struct Caso {
        const char *hasta;
        const char *precio;
        const char *descuento;
        Resultado resultado;
        const char *mensaje;
    };
    const std::vector<Caso> casos = {
        {"24", "1200", "200", Resultado::Aceptado, ""},
        {"13", "1000", "1000", Resultado::Aceptado, ""},  // a range of one instalment, free of charge
        {"", "1000", "0", Resultado::Incompleto, ""},
        {"24", "", "0", Resultado::Incompleto, ""},
        {"24", "1000", "", Resultado::Incompleto, ""},
        {"24", "99999999999", "0", Resultado::Incompleto, ""},  // does not fit
        {"2x", "1000", "0", Resultado::Incompleto, ""},
        {"12", "1000", "0", Resultado::RangoIncorrecto, "Rango de cuotas incorrecto"},
        {"12", "100", "200", Resultado::RangoIncorrecto, "Rango de cuotas incorrecto"},  // the range is checked first
        {"24", "100", "200", Resultado::DescuentoMayor, "Descuento es mayor que Alquiler"},
    };
    for (const Caso &caso : casos) {
        ModeloNuevoPeriodo modelo(13);
        modelo.setHasta(caso.hasta);
        modelo.setPrecio(caso.precio);
        modelo.setDescuento(caso.descuento);
        EXPECT_EQ(modelo.aceptar(), caso.resultado) << caso.hasta << " " << caso.precio << " " << caso.descuento;
        EXPECT_EQ(modelo.mensaje(), caso.mensaje);
        EXPECT_EQ(modelo.rango().has_value(), caso.resultado == Resultado::Aceptado);
    }

    ModeloNuevoPeriodo modelo(13);
    modelo.setHasta("24");
    modelo.setPrecio("1200");
    modelo.setDescuento("200");
    ASSERT_EQ(modelo.aceptar(), Resultado::Aceptado);
    // The expected value reads as start 13, end 24, final price 1000 = 1200 - 200, discount 200
    // and price 1200. The 12 instalments come from 24 - 13 + 1.
    EXPECT_EQ(*modelo.rango(), (TMontoAlquiler{13, 24, 1000, 200, 1200}));
    EXPECT_EQ(modelo.rango()->getCantidadDeCuotas(), 12);
}

TEST(ModeloNuevoPeriodo, PrecioFinalYPorcentaje)
{
    // A new model starts with price and discount at 0. precioFinal is price minus discount with
    // any non-number read as 0, so an empty price and a discount of 300 give -300.
    ModeloNuevoPeriodo modelo(1);
    EXPECT_EQ(modelo.titulo(), " Nuevo Periodo ");
    EXPECT_TRUE(modelo.hastaEditable());
    EXPECT_EQ(modelo.desde(), "1");
    EXPECT_EQ(modelo.precio(), "0");
    EXPECT_EQ(modelo.descuento(), "0");
    EXPECT_EQ(modelo.precioFinal(), "0");

    modelo.setPrecio("1");
    EXPECT_EQ(modelo.precioFinal(), "1");
    modelo.setPrecio("1500");
    modelo.setDescuento("25");
    EXPECT_EQ(modelo.precioFinal(), "1475");
    modelo.setDescuento("");  // not a number counts as 0
    EXPECT_EQ(modelo.precioFinal(), "1500");
    modelo.setPrecio("");
    modelo.setDescuento("300");
    EXPECT_EQ(modelo.precioFinal(), "-300");

    struct Caso {
        const char *precio;
        const char *porcentaje;
        bool aplica;
        const char *descuento;
    };
    const std::vector<Caso> casos = {
        {"1000", "15", true, "150"},
        {"999", "12.5", true, "125"},  // 124.875
        {"1000", "0.05", true, "1"},   // 0.5: half away from zero
        {"1000", "0.04", true, "0"},
        {"1000", "", false, "7"},
        {"", "10", false, "7"},
        {"1000", "diez", false, "7"},
        {"1000", "-5", false, "7"},
    };
    // aplicarPorcentaje replaces the discount with price × percentage / 100, rounded to an
    // integer: 999 × 12.5 / 100 = 124.875 gives 125. An empty or non-numeric price or percentage,
    // or a negative percentage, returns false and leaves the discount at 7.
    for (const Caso &caso : casos) {
        ModeloNuevoPeriodo m(1);
        m.setPrecio(caso.precio);
        m.setDescuento("7");
        m.setPorcentaje(caso.porcentaje);
        EXPECT_EQ(m.aplicarPorcentaje(), caso.aplica) << caso.precio << " " << caso.porcentaje;
        EXPECT_EQ(m.descuento(), caso.descuento);
        EXPECT_EQ(m.precioFinal(), QString::number(m.precio().toInt() - m.descuento().toInt()));
    }
}

TEST(ModeloNuevoPeriodo, ModificarBloqueaLasCuotas)
{
    // paraModificar shows the stored range with hasta locked, so setHasta("30") is ignored and the
    // range still ends at 24. The new price 1300 less the kept discount 200 gives 1100.
    ModeloNuevoPeriodo modelo = ModeloNuevoPeriodo::paraModificar({13, 24, 1000, 200, 1200});
    EXPECT_EQ(modelo.titulo(), "Modificando Montos");
    EXPECT_FALSE(modelo.hastaEditable());
    EXPECT_EQ(modelo.hasta(), "24");
    EXPECT_EQ(modelo.precio(), "1200");
    EXPECT_EQ(modelo.descuento(), "200");
    EXPECT_EQ(modelo.precioFinal(), "1000");
    modelo.setHasta("30");
    modelo.setPrecio("1300");
    ASSERT_EQ(modelo.aceptar(), Resultado::Aceptado);
    EXPECT_EQ(*modelo.rango(), (TMontoAlquiler{13, 24, 1100, 200, 1300}));
}


}  // namespace
}  // namespace tenvora
