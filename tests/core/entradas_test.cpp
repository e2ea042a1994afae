/*
 * Tests the input rules for numeric boxes. AdmiteEntrada decides whether partial text may stand
 * while typing under each ReglaEntrada, and ImporteDeTexto and EnteroDeTexto convert finished
 * text. The typing table shows the rules accept only ASCII digits, at most one point and, for
 * amounts, one leading minus. They accept no commas, exponents, blanks, plus signs or full-width
 * digits.
 */
#include "core/entradas.h"
#include "core/errorconversion.h"

#include <gtest/gtest.h>

#include <limits>

namespace tenvora {
namespace {

using R = ReglaEntrada;

// Every box rule in one table: what may stand in the box while typing.
TEST(ReglasDeEntrada, CadaCajaTomaLoQueDebe)
{
    struct Caso {
        const char *texto;
        bool importe;
        bool centavos;
        bool decimal;
        bool porcentaje;
        bool digitos;
    };
    // The empty box, and a lone "-" or "." for amounts, pass because they begin a valid entry.
    // ImporteCentavos refuses a third decimal, and Decimal refuses any minus. Porcentaje takes
    // 100.25 but not 1000 or 1234.5, and refuses a third decimal. Digitos takes only unsigned
    // whole digits.
    const std::vector<Caso> casos = {
        //  texto       imp    cent   dec    porc   dig
        {"", true, true, true, true, true},
        {"12", true, true, true, true, true},
        {"1234.5", true, true, true, false, false},
        {"-12", true, true, false, false, false},
        {"-0.5", true, true, false, false, false},
        {"-", true, true, false, false, false},
        {".5", true, true, true, true, false},
        {"5.", true, true, true, true, false},
        {"12.55", true, true, true, true, false},
        {"12.555", true, false, true, false, false},
        {"100.25", true, true, true, true, false},
        {"1000", true, true, true, false, true},
        {"1.2.3", false, false, false, false, false},
        {"5..", false, false, false, false, false},
        {"--1", false, false, false, false, false},
        {"1-2", false, false, false, false, false},
        {"7-", false, false, false, false, false},
        {"1,5", false, false, false, false, false},
        {"1e5", false, false, false, false, false},
        {" 1", false, false, false, false, false},
        {"1 000", false, false, false, false, false},
        {"+3", false, false, false, false, false},
        {"１２", false, false, false, false, false},
        {"abc", false, false, false, false, false},
    };
    for (const Caso &c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(AdmiteEntrada(R::Importe, texto), c.importe);
        EXPECT_EQ(AdmiteEntrada(R::ImporteCentavos, texto), c.centavos);
        EXPECT_EQ(AdmiteEntrada(R::Decimal, texto), c.decimal);
        EXPECT_EQ(AdmiteEntrada(R::Porcentaje, texto), c.porcentaje);
        EXPECT_EQ(AdmiteEntrada(R::Digitos, texto), c.digitos);
    }
}

TEST(ReglasDeEntrada, UnImporteTerminadoHastaElLimite)
{
    // Finished amounts are trimmed and held in ten-thousandths, so -1234.5 becomes -12345000.
    EXPECT_EQ(ImporteDeTexto(" -1234.5 ")->diezmilesimos(), -12345000);
    // 999999999999.99 and its negative are the bounds, matching Monto::kMaximo.
    EXPECT_EQ(*ImporteDeTexto("999999999999.99"), Monto::kMaximo);
    EXPECT_EQ(*ImporteDeTexto("-999999999999.99"), -Monto::kMaximo);
    // Text that is not a complete amount gives no value without throwing.
    for (const char *noEsImporte : {"", "-", ".", "1,5", "abc", "7-", "+3"})
        EXPECT_FALSE(ImporteDeTexto(noEsImporte).has_value()) << noEsImporte;
    // Amounts past the bound throw ErrorConversion instead, even 999999999999.995, half a cent
    // beyond it.
    for (const char *grande : {"1000000000000", "999999999999.995", "-1000000000000", "500000000000000",
                               "99999999999999999999999"}) {
        try {
            ImporteDeTexto(grande);
            // Reached only if no exception was thrown, which records a failure naming the input.
            ADD_FAILURE() << grande << " pasó";
        } catch (const ErrorConversion &e) {
            EXPECT_EQ(e.mensaje(), "El importe es demasiado grande.");
        }
    }
}

TEST(ReglasDeEntrada, UnEnteroTerminado)
{
    // EnteroDeTexto trims blanks and accepts non-negative values up to the qint64 maximum.
    EXPECT_EQ(EnteroDeTexto(" 5 "), 5);
    EXPECT_EQ(EnteroDeTexto("0"), 0);
    EXPECT_EQ(EnteroDeTexto("9223372036854775807"), std::numeric_limits<qint64>::max());
    // A minus sign, a decimal, a plus sign, a non-digit or one past the maximum gives no value
    // rather than throwing.
    for (const char *malo : {"", "-1", "1.5", "+3", "x", "9223372036854775808"})
        EXPECT_FALSE(EnteroDeTexto(malo).has_value()) << malo;
}

}  // namespace
}  // namespace tenvora
