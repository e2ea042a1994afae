/*
 * Checks numeroEnLetras, which spells an amount in uppercase Spanish words. Amounts are rounded to
 * cents first, with halves away from zero. Cents print as "CON n/100" with no leading zero and are
 * left out when zero. A negative amount is spelled by its absolute value. Outside
 * ±999999999999.99, as MontoEnLetrasValido decides, the result is "ERROR EN ARGUMENTOS".
 */
#include "documents/numeroenletras.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

struct CasoLetras {
    const char *monto;
    const char *letras;
};

class NumeroEnLetrasTest : public ::testing::TestWithParam<CasoLetras> {};

TEST_P(NumeroEnLetrasTest, Deletrea)
{
    const CasoLetras &c = GetParam();
    // Every case text parses, so dereferencing the optional here is on a value that is present.
    EXPECT_EQ(numeroEnLetras(*Monto::desdeTexto(QString::fromLatin1(c.monto))), QString::fromLatin1(c.letras))
        << c.monto;
}

// Word forms change by position: "VEINTIUNO MIL" and "CIENTO UNO MIL", but "UN MILLON" and
// "VEINTIUN MILLONES". "CIEN" appears alone and "CIENTO" when followed by more. "12.5" prints as
// 50/100 and "12.05" as 5/100. "-0.005" rounds away from zero to -0.01, which gives "CERO CON
// 1/100".
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroEnLetrasTest,
    ::testing::Values(CasoLetras{"0", "CERO"}, CasoLetras{"1", "UNO"}, CasoLetras{"7", "SIETE"},
                      CasoLetras{"10", "DIEZ"}, CasoLetras{"15", "QUINCE"}, CasoLetras{"16", "DIECISEIS"},
                      CasoLetras{"19", "DIECINUEVE"}, CasoLetras{"20", "VEINTE"}, CasoLetras{"21", "VEINTIUNO"},
                      CasoLetras{"22", "VEINTIDOS"}, CasoLetras{"35", "TREINTA Y CINCO"}, CasoLetras{"90", "NOVENTA"},
                      CasoLetras{"100", "CIEN"}, CasoLetras{"101", "CIENTO UNO"}, CasoLetras{"115", "CIENTO QUINCE"},
                      CasoLetras{"500", "QUINIENTOS"}, CasoLetras{"999", "NOVECIENTOS NOVENTA Y NUEVE"},
                      CasoLetras{"1000", "MIL"}, CasoLetras{"1001", "MIL UNO"},
                      CasoLetras{"1250.50", "MIL DOSCIENTOS CINCUENTA CON 50/100"},
                      CasoLetras{"21000", "VEINTIUNO MIL"}, CasoLetras{"85000", "OCHENTA Y CINCO MIL"},
                      CasoLetras{"100000", "CIEN MIL"}, CasoLetras{"101000", "CIENTO UNO MIL"},
                      CasoLetras{"1000000", "UN MILLON"}, CasoLetras{"2000000", "DOS MILLONES"},
                      CasoLetras{"21000000", "VEINTIUN MILLONES"},
                      CasoLetras{"1234567", "UN MILLON DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE"},
                      CasoLetras{"1000000000", "MIL MILLONES"},
                      CasoLetras{"5000000000", "CINCO MIL MILLONES"},
                      CasoLetras{"1001000000", "MIL UN MILLONES"},
                      CasoLetras{"999999999999.99",
                                 "NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS "
                                 "NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE CON 99/100"},
                      CasoLetras{"0.05", "CERO CON 5/100"}, CasoLetras{"12.5", "DOCE CON 50/100"},
                      CasoLetras{"12.05", "DOCE CON 5/100"}, CasoLetras{"-1250.5", "MIL DOSCIENTOS CINCUENTA CON 50/100"},
                      // Rounded to cents first, halves away from zero, carrying into the whole part.
                      CasoLetras{"12.999", "TRECE"}, CasoLetras{"12.995", "TRECE"},
                      CasoLetras{"12.994", "DOCE CON 99/100"}, CasoLetras{"99.995", "CIEN"},
                      CasoLetras{"0.004", "CERO"}, CasoLetras{"-0.005", "CERO CON 1/100"}));

TEST(NumeroEnLetras, MasAllaDelLimite)
{
    // The largest amount still spelled; its negative is accepted too.
    const Monto limite = *Monto::desdeTexto(QStringLiteral("999999999999.99"));
    EXPECT_TRUE(MontoEnLetrasValido(limite));
    EXPECT_TRUE(MontoEnLetrasValido(-limite));
    // 999999999999.995 rounds up to 1000000000000.00, so it is over the limit like the other two.
    for (const char *texto : {"1000000000000", "999999999999.995", "-1000000000000"}) {
        const Monto m = *Monto::desdeTexto(QString::fromLatin1(texto));
        EXPECT_FALSE(MontoEnLetrasValido(m)) << texto;
        EXPECT_EQ(numeroEnLetras(m), "ERROR EN ARGUMENTOS") << texto;
    }
}

}  // namespace
}  // namespace tenvora
