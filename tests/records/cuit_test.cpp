/*
 * Checks CUIT handling: validarCUIT on plain digit strings, SoloDigitos to strip separators,
 * MensajeCUITInvalido for the message the editor shows, and CUITCorrelacionaConDocumento against a
 * document number.
 */
#include "records/cuit.h"

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

// A case pairs raw input with whether its digits validate and the message expected, empty when
// none is shown.
struct CasoCUIT {
    const char *cuit;
    bool valido;
    const char *mensaje;  // what the person editor says
};

// Message for eleven digits with a wrong check digit; kLargo is for any other digit count.
const char *const kRevise = "El CUIT ingresado no es válido. Revise y corrija el número ingresado";
const char *const kLargo = "El CUIT ingresado no es válido. Deben tener 11 dígitos.";

TEST(CUIT, CheckDigitLengthAndSeparators)
{
    // Dashes, spaces and dots are dropped before counting, so "20-1234567-8" has ten digits and
    // gets the length message; "CUIT" has no digits and gets it too, while blank input gets no
    // message and still does not validate.
    const CasoCUIT casos[] = {
        {"20123456786", true, ""},
        {"27111111117", true, ""},
        {"30712345671", true, ""},
        {"23281234560", true, ""},  // remainder 0: check digit 0
        {"20-12345678-6", true, ""},
        {" 20 12345678 6 ", true, ""},
        {"20.12345678.6", true, ""},
        {"20123456787", false, kRevise},
        {"20-12345678-5", false, kRevise},
        {"2012345678", false, kLargo},
        {"201234567860", false, kLargo},
        {"20-1234567-8", false, kLargo},
        {"CUIT", false, kLargo},
        {"", false, ""},     // blank: nothing to check
        {"   ", false, ""},
    };
    for (const CasoCUIT &c : casos) {
        const QString cuit = QString::fromUtf8(c.cuit);
        SCOPED_TRACE(c.cuit);
        // validarCUIT is given the stripped digits, MensajeCUITInvalido the raw text.
        EXPECT_EQ(validarCUIT(SoloDigitos(cuit)), c.valido);
        EXPECT_EQ(MensajeCUITInvalido(cuit), QString::fromUtf8(c.mensaje));
    }
}

TEST(CUIT, RemainderOneNeverValidates)
{
    // The first ten digits leave remainder 1: no eleventh digit can pass.
    for (int d = 0; d <= 9; ++d)
        EXPECT_FALSE(validarCUIT(QStringLiteral("2020000009") + QString::number(d))) << d;
}

TEST(CUIT, OnlyPlainDigitsValidate)
{
    // validarCUIT itself accepts only eleven plain digits, so callers strip separators first, as
    // SoloDigitos does here.
    EXPECT_FALSE(validarCUIT(QStringLiteral("20-12345678-6")));
    EXPECT_FALSE(validarCUIT(QStringLiteral("2O123456786")));  // letter O
    EXPECT_EQ(SoloDigitos(QStringLiteral("20-1234 5678/6x")), QStringLiteral("20123456786"));
}

TEST(CUIT, DocumentCorrelation)
{
    struct Caso {
        const char *cuit;
        const char *dni;
        bool correlaciona;
    };
    // The document's digits must equal the CUIT's eight middle digits, 12345678 in 20-12345678-6,
    // with dots or words around them ignored; an empty side or a document without digits is not
    // contradicted, so it correlates.
    const Caso casos[] = {
        {"20-12345678-6", "12345678", true},
        {"20123456786", "12.345.678", true},
        {"20123456786", "DNI 12345678", true},
        {"20123456786", "12345679", false},
        {"20123456786", "87654321", false},
        {"20123456786", "", true},
        {"", "12345678", true},
        {"20123456786", "Pasaporte", true},  // no digits to compare
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CUITCorrelacionaConDocumento(QString::fromUtf8(c.cuit), QString::fromUtf8(c.dni)), c.correlaciona)
            << c.cuit << " / " << c.dni;
}

}  // namespace
