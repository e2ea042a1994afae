/*
 * Tests RedondearDecimales, the fixed-point Monto type and the number text helpers. A Monto is
 * checked as a whole count of ten-thousandths. The tests cover how doubles, texts and database
 * values become that count, that each operation throws ErrorConversion instead of wrapping past
 * the qint64 range, and how amounts print at a chosen number of decimals.
 */
#include "core/errorconversion.h"
#include "core/monto.h"
#include "core/numeros.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tenvora;

namespace {

// Rounding follows the decimal value rather than the binary double, so 1.005 and 2.675, stored
// slightly low, still round up. Halves go away from zero. Negative decimals round to tens, so 15
// becomes 20. NaN stays NaN, and a tiny negative rounds to positive zero.
TEST(Redondeo, HalvesGoAwayFromZeroOnTheDecimalValue)
{
    struct Caso { int decimales; double valor; double esperado; };
    const std::vector<Caso> casos = {
        {2, 2.345, 2.35},   {2, -2.345, -2.35}, {2, 0.125, 0.13},  {2, -0.125, -0.13},
        {2, 1.005, 1.01},   {2, 2.675, 2.68},   {2, 1.004999, 1.0}, {2, 0.994999, 0.99},
        {2, 9.995, 10.0},   {2, 12.5, 12.5},    {2, 0.0, 0.0},     {2, 1e-7, 0.0},
        {0, 2.5, 3.0},      {0, -2.5, -3.0},    {0, 0.49, 0.0},    {4, 1.23455, 1.2346},
        {2, 123456789.125, 123456789.13},       {-1, 15.0, 20.0},  {2, 1e20, 1e20},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RedondearDecimales(c.decimales, c.valor), c.esperado) << c.decimales << " " << c.valor;
    EXPECT_TRUE(std::isnan(RedondearDecimales(2, std::numeric_limits<double>::quiet_NaN())));
    EXPECT_FALSE(std::signbit(RedondearDecimales(2, -0.001)));
}

TEST(MontoFijo, ReadsDoublesAndTextsExactly)
{
    // Doubles are rounded to four decimals with halves away from zero, so 0.00005 becomes 1 and
    // 0.00004 becomes 0. Infinity and values past the range throw.
    struct Caso { double valor; qint64 diezmilesimos; };
    const std::vector<Caso> casos = {
        {0.1, 1000}, {2.345, 23450}, {-2.345, -23450}, {1234.56, 12345600},
        {0.00005, 1}, {-0.00005, -1}, {0.00004, 0}, {150000.0, 1500000000},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Monto::desdeDouble(c.valor).diezmilesimos(), c.diezmilesimos) << c.valor;
    EXPECT_THROW(Monto::desdeDouble(std::numeric_limits<double>::infinity()), ErrorConversion);
    EXPECT_THROW(Monto::desdeDouble(1e300), ErrorConversion);

    // Extra decimals are rounded, so 0.123456 becomes 1235. A comma, an exponent, a space, a
    // second point or empty text gives no value.
    EXPECT_EQ(Monto::desdeTexto("-1234.5")->diezmilesimos(), -12345000);
    EXPECT_EQ(Monto::desdeTexto("0.123456")->diezmilesimos(), 1235);
    EXPECT_EQ(Monto::desdeTexto("7")->diezmilesimos(), 70000);
    for (const char *malo : {"", "1,5", "1.2.3", "abc", "1e3", " 1"})
        EXPECT_FALSE(Monto::desdeTexto(malo).has_value()) << malo;

    // A null database value is zero. Integers and doubles convert, text is trimmed before it is
    // read, and text that can't be read throws.
    EXPECT_EQ(Monto::desdeValorBase(QVariant()), Monto());
    EXPECT_EQ(Monto::desdeValorBase(QVariant(qlonglong(12))), Monto::desdeEntero(12));
    EXPECT_EQ(Monto::desdeValorBase(QVariant(QStringLiteral(" 3.10 "))).diezmilesimos(), 31000);
    EXPECT_EQ(Monto::desdeValorBase(QVariant(0.7)).diezmilesimos(), 7000);
    EXPECT_THROW(Monto::desdeValorBase(QVariant(QStringLiteral("x"))), ErrorConversion);
}

TEST(MontoFijo, NeverWrapsAround)
{
    // The qint64 limits themselves are valid amounts, and any step past them throws. 10^15 whole
    // units would be 10^19 ten-thousandths, which is above the qint64 maximum of about 9.22 ×
    // 10^18.
    const Monto tope = Monto::desdeDiezmilesimos(std::numeric_limits<qint64>::max());
    const Monto piso = Monto::desdeDiezmilesimos(std::numeric_limits<qint64>::min());
    const Monto uno = Monto::desdeDiezmilesimos(1);
    EXPECT_THROW(tope + uno, ErrorConversion);
    EXPECT_THROW(piso - uno, ErrorConversion);
    EXPECT_THROW(-piso, ErrorConversion);
    EXPECT_THROW(Monto::kMaximo * 1000, ErrorConversion);
    EXPECT_THROW(Monto::desdeEntero(1000000000000000), ErrorConversion);
    EXPECT_THROW(tope.porcentaje(Monto::desdeEntero(200)), ErrorConversion);
    // Compound assignment throws the same error, carrying the message meant for the user.
    try {
        Monto total = tope;
        total += uno;
        FAIL();
    } catch (const ErrorConversion &e) {
        EXPECT_EQ(e.mensaje(), "El importe es demasiado grande.");
    }
    // Hundreds of the largest amounts a box takes still add up exactly.
    Monto suma;
    // kMaximo is 9,999,999,999,999,900 ten-thousandths. 900 of them come to about 9.0 × 10^18,
    // still under the qint64 limit, so the sum stays exact.
    for (int i = 0; i < 900; ++i)
        suma += Monto::kMaximo;
    EXPECT_EQ(suma.diezmilesimos(), qint64(900) * 9999999999999900);
    EXPECT_EQ((suma - suma).diezmilesimos(), 0);
}

TEST(MontoFijo, SumsExactlyWhereDoublesDrift)
{
    Monto total;
    double totalDouble = 0;
    // Ten doubles of 0.1 drift away from 1.0, while ten amounts of 1000 ten-thousandths add up to
    // exactly 10000.
    for (int i = 0; i < 10; ++i) {
        total += Monto::desdeDouble(0.1);
        totalDouble += 0.1;
    }
    EXPECT_EQ(total, Monto::desdeEntero(1));
    EXPECT_NE(totalDouble, 1.0);
    EXPECT_EQ(total.aDouble(), 1.0);
}

TEST(MontoFijo, ArithmeticRoundingAndText)
{
    const Monto a = *Monto::desdeTexto("100.25");
    const Monto b = *Monto::desdeTexto("0.3");
    EXPECT_EQ((a - b).texto(), "99.95");
    EXPECT_EQ((a * 3).texto(), "300.75");
    EXPECT_EQ((-a).texto(), "-100.25");
    EXPECT_LT(b, a);
    // 100.25 × 7.5 / 100 = 7.51875, which rounds half away from zero at four decimals to 7.5188.
    // The negative amount gives the same result with a minus sign.
    EXPECT_EQ(a.porcentaje(*Monto::desdeTexto("7.5")).diezmilesimos(), 75188);  // 7.51875
    EXPECT_EQ((-a).porcentaje(*Monto::desdeTexto("7.5")).diezmilesimos(), -75188);

    struct Caso { const char *texto; int decimales; const char *esperado; };
    // texto rounds halves away from zero and pads to the requested decimals. -0.004 rounds to zero
    // and prints without a minus.
    const std::vector<Caso> casos = {
        {"2.345", 2, "2.35"},  {"-2.345", 2, "-2.35"}, {"2.3449", 2, "2.34"}, {"0.005", 2, "0.01"},
        {"-0.004", 2, "0.00"}, {"12", 2, "12.00"},    {"1.23456", 4, "1.2346"}, {"9.5", 0, "10"},
        {"1234567.8", 2, "1234567.80"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Monto::desdeTexto(c.texto)->texto(c.decimales), c.esperado) << c.texto;
    EXPECT_EQ(Monto::desdeTexto("2.345")->redondeado(2), *Monto::desdeTexto("2.35"));

    // textoCorto drops trailing zeros, and the point too when nothing is left after it.
    const std::vector<std::pair<const char *, const char *>> cortos = {
        {"5", "5"}, {"0.125", "0.125"}, {"-0.50", "-0.5"}, {"0", "0"}, {"100", "100"}, {"12.3400", "12.34"}};
    for (const auto &[texto, esperado] : cortos)
        EXPECT_EQ(Monto::desdeTexto(texto)->textoCorto(), esperado) << texto;
}

TEST(Numeros, ValidatorsAndSmallConversions)
{
    struct Caso { QString texto; bool real; bool entero; int decimales; };
    // A bare leading or trailing point and an exponent are accepted, but a comma is not.
    // 9999999999 is real but too large to count as an integer. CantidadDecimales counts every
    // character after the first point, so "1.2.3" gives 3.
    const std::vector<Caso> casos = {
        {"12", true, true, 0},       {"-12.50", true, false, 2}, {"1.", true, false, 0},
        {".5", true, false, 1},      {"1e3", true, false, 0},   {"12,5", false, false, 0},
        {"", false, false, 0},       {"abc", false, false, 0},  {"1.2.3", false, false, 3},
        {"9999999999", true, false, 0},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(EsNumeroReal(c.texto), c.real) << c.texto.toStdString();
        EXPECT_EQ(EsNumeroEntero(c.texto), c.entero) << c.texto.toStdString();
        EXPECT_EQ(CantidadDecimales(c.texto), c.decimales) << c.texto.toStdString();
    }

    EXPECT_DOUBLE_EQ(PorcentajeVariacion(112.5, 100), 12.5);
    // A zero base gives 0 instead of dividing.
    EXPECT_EQ(PorcentajeVariacion(5, 0), 0);

    // NumeroInicial reads the number at the start of an option text. Blank text gives 0, and text
    // with no leading number throws.
    EXPECT_EQ(NumeroInicial(""), 0);
    EXPECT_EQ(NumeroInicial("  "), 0);
    EXPECT_EQ(NumeroInicial("2 - Casa Propia"), 2);
    EXPECT_EQ(NumeroInicial("12 - Otro"), 12);
    EXPECT_THROW(NumeroInicial("ICL"), ErrorConversion);

    EXPECT_EQ(NombreIndice(1), "ICL");
    EXPECT_EQ(NombreIndice(2), "Casa Propia");
    EXPECT_EQ(NombreIndice(3), "IPC");
    // Codes outside 1 to 3 have an empty name.
    EXPECT_EQ(NombreIndice(4), "");
}

}  // namespace
