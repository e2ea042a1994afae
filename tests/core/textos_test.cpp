/*
 * Tests the text helpers: quote doubling and trimming, file-name cleaning, CUIT and zero-padded
 * number formats, splitting, VAT condition and e-mail checks, building an address for a map, and
 * carrying key–value pairs inside a QVariant.
 */
#include "core/clavevalors.h"
#include "core/idvalor.h"
#include "core/textos.h"

#include <QVariant>

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

TEST(Textos, SmallNormalisers)
{
    EXPECT_EQ(DuplicarComillas(R"(dijo "hola")"), R"(dijo ""hola"")");
    EXPECT_EQ(QuitarComaFinal("a,b,"), "a,b");
    EXPECT_EQ(QuitarComaFinal("a,b"), "a,b");
    EXPECT_EQ(QuitarComaFinal(""), "");
    // Spaces become underscores and characters not allowed in file names are removed, so the slash
    // and colon disappear.
    EXPECT_EQ(NombreArchivoValido("Recibo 12/03: Pérez"), "Recibo_1203_Pérez");
    EXPECT_EQ(NombreArchivoValido(R"(a\b*c?d"e<f>g|h)"), "abcdefgh");
    // Only an 11-digit CUIT is formatted as 2-8-1 digits; any other length comes back as given.
    // Padding never shortens a longer number.
    EXPECT_EQ(CUITConFormato("20123456789"), "20-12345678-9");
    EXPECT_EQ(CUITConFormato("2012345678"), "2012345678");
    EXPECT_EQ(CerosIzquierda4(7), "0007");
    EXPECT_EQ(CerosIzquierda4(12345), "12345");
    EXPECT_EQ(CerosIzquierda8(1234), "00001234");
    // The index of the last match is returned, 3 rather than 1.
    EXPECT_EQ(IndiceEnCombo("b", {"a", "b", "c", "b"}), 3);
    EXPECT_EQ(IndiceEnCombo("z", {"a"}), -1);
}

TEST(Textos, SplitKeepsEveryPieceAndIgnoresMissingInput)
{
    // Pieces are added after what the list already holds, and empty pieces between separators are
    // kept. Empty text, an empty separator or a null list adds nothing.
    QStringList lista{"previo"};
    SepararTexto(";", "a;;b;c", &lista);
    EXPECT_EQ(lista, (QStringList{"previo", "a", "", "b", "c"}));
    SepararTexto(";", "", &lista);
    SepararTexto("", "x;y", &lista);
    SepararTexto(";", "x;y", nullptr);
    EXPECT_EQ(lista.size(), 5);
}

TEST(Textos, IvaConditions)
{
    // Case is ignored, but the text must match a known condition exactly, with no extra spaces and
    // no other word form.
    for (const char *valida : {"Consumidor Final", "RESPONSABLE INSCRIPTO", "Responsable Monotributo", "Monotributo",
                               "exento"})
        EXPECT_TRUE(EsCondicionIVAValida(valida)) << valida;
    for (const char *invalida : {"", "Exenta", " Exento", "Responsable No Inscripto"})
        EXPECT_FALSE(EsCondicionIVAValida(invalida)) << invalida;
}

TEST(Textos, EmailAutomaton)
{
    struct Caso { QString texto; bool valido; };
    // The domain needs at least two labels, each starting with a letter, not ending with a hyphen
    // and using only letters, digits and hyphens. The local part is dot-separated atoms or quoted
    // strings, in which a backslash escapes a quote and a carriage return is refused.
    const std::vector<Caso> casos = {
        {"juan.perez@correo.com.ar", true},
        {"ana@dominio.com", true},
        {"a-b_c+d@mi-dominio.com", true},
        {"x@a--b.com", true},
        {"\"juan perez\"@correo.com", true},
        {"\"a\\\"b\"@correo.com", true},
        {"\"a\".b@correo.com", true},
        {"ñandú@correo.com", true},     // Latin-1 letters are atom characters
        {"", false},
        {"ana@dominio", false},         // one label
        {"ana@dominio.com.", false},    // ends with a full stop
        {"ana@1dominio.com", false},    // label starts with a digit
        {"ana@dominio.9com", false},
        {"ana@dominio-.com", false},    // label ends with a hyphen
        {"ana@dominio.com-", false},
        {"juan..perez@correo.com", false},
        {".juan@correo.com", false},
        {"juan.@correo.com", false},
        {"ana", false},
        {"@dominio.com", false},
        {"ana@@dominio.com", false},
        {"ana perez@correo.com", false},
        {"ana@dom_inio.com", false},
        {"ana@dominio.com ", false},
        {"\"a\rb\"@correo.com", false},
        {QStringLiteral("\"a\u0100b\"@correo.com"), false},
        {QStringLiteral("\u0100na@correo.com"), false},  // above 255: never an atom character
        {QString::fromUcs4(U"\U0001F600@correo.com"), false},
        {"ana@correo.c\u00f3m", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EsEmailValido(c.texto), c.valido) << c.texto.toStdString();
}

TEST(Textos, AddressForAMap)
{
    struct Caso { QString calle, numero, localidad, provincia, pais, esperado; };
    // Abbreviations for the capital become Capital Federal and add Buenos Aires as the province.
    // Province abbreviations become Buenos Aires. An empty country or ARG becomes Argentina, and
    // any other country is kept. An empty number is left out together with its comma.
    const std::vector<Caso> casos = {
        {"Corrientes", "1234", "caba", "", "", "Corrientes,1234,Capital Federal,Buenos Aires,Argentina"},
        {"Corrientes", "", "Cap. Fed.", "BS.AS.", "ARG", "Corrientes,Capital Federal,Buenos Aires,Argentina"},
        {"San Martín", "50", "Rosario", "Santa Fe", "Argentina", "San Martín,50,Rosario,Santa Fe,Argentina"},
        {"Sarmiento", "10", "CAPITAL", "bsas", "Uruguay", "Sarmiento,10,Capital Federal,Buenos Aires,Uruguay"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(DireccionParaMapa(c.calle, c.numero, c.localidad, c.provincia, c.pais), c.esperado);
}

TEST(Textos, PairsTravelInAVariant)
{
    // Both pair types go through QVariant::fromValue and come back with their fields intact.
    const QVariant clave = QVariant::fromValue(TClaveValorS("ICL", "Índice de Contratos de Locación"));
    EXPECT_EQ(clave.value<TClaveValorS>().clave, "ICL");
    const QVariant id = QVariant::fromValue(TIdValor(42, "Pérez, Ana"));
    EXPECT_EQ(id.value<TIdValor>().id, 42);
    EXPECT_EQ(id.value<TIdValor>().valor, "Pérez, Ana");
}

}  // namespace
