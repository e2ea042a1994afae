#include "documentortf.h"

#include "documents/lectorrtf.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::describirRtf;
using prueba::ParrafoRtf;
using prueba::textoDe;
using prueba::TramoRtf;

// Case name, RTF source and expected text. The name becomes the gtest parameter name through the
// lambda given to INSTANTIATE_TEST_SUITE_P.
struct CasoTexto {
    const char *nombre;
    const char *rtf;
    QString texto;  // paragraphs joined by '\n'
};

class LectorRtfTexto : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(LectorRtfTexto, LeeElTexto)
{
    // The source is read as Latin-1, so each char becomes one code unit and the \'xx escapes reach
    // the reader as written.
    EXPECT_EQ(textoDe(describirRtf(QString::fromLatin1(GetParam().rtf))), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(
    Muestras, LectorRtfTexto,
    ::testing::Values(
        CasoTexto{"TextoSimple", R"({\rtf1\ansi Hola mundo\par})", QStringLiteral("Hola mundo")},
        CasoTexto{"EscapeHexWindows1252", R"({\rtf1\ansi\ansicpg1252 Fern\'e1ndez, A\'f1o \'80 \'93x\'94\par})",
                  QStringLiteral("Fernández, Año € “x”")},
        CasoTexto{"UnicodeConFallbackUc1", R"({\rtf1\uc1 Espa\u241?a\par})", QStringLiteral("España")},
        CasoTexto{"UnicodeFallbackEscapeHex", R"({\rtf1\uc1 Espa\u241\'f1a\par})", QStringLiteral("España")},
        CasoTexto{"UnicodeSinFallbackUc0", R"({\rtf1\uc0 a\u241 b\par})", QStringLiteral("añb")},
        CasoTexto{"UnicodeFallbackUc2", R"({\rtf1\uc2 a\u241 xyZ\par})", QStringLiteral("añZ")},
        CasoTexto{"UcPorGrupo", R"({\rtf1 {\uc2 \u241 xy}\u243?z\par})", QStringLiteral("ñóz")},
        CasoTexto{"UnicodeNegativoParSustituto", R"({\rtf1\uc1 \u-10179?\u-8704?\par})",
                  QString::fromUtf8("\xF0\x9F\x98\x80")},
        CasoTexto{"DestinoDesconocidoSaltado",
                  R"({\rtf1{\*\generator Msftedit 5.41;}{\*\desconocido secreto {\b mas}}Visible\par})",
                  QStringLiteral("Visible")},
        CasoTexto{"ImagenSaltada", R"({\rtf1 antes{\pict\wmetafile8\picw100 0123456789abcdef{\*\x y}}despues\par})",
                  QStringLiteral("antesdespues")},
        CasoTexto{"BinarioSaltado", R"({\rtf1 x{\pict\bin3 }{\}y\par})", QStringLiteral("xy")},
        CasoTexto{"InfoYEstilosSaltados",
                  R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title Titulo}{\author Yo}}Cuerpo\par})",
                  QStringLiteral("Cuerpo")},
        CasoTexto{"SaltoDeLineaYTabulacion", R"({\rtf1 a\line b\tab c\par})",
                  QStringLiteral("a") + QChar::LineSeparator + QStringLiteral("b\tc")},
        CasoTexto{"SimbolosEscapados", R"({\rtf1 \{llave\} y \\barra\~fin\par})",
                  QStringLiteral("{llave} y \\barra") + QChar(0x00A0) + QStringLiteral("fin")},
        CasoTexto{"ComillasYRayas", R"({\rtf1 \ldblquote a\rdblquote \endash  b \emdash  \bullet\par})",
                  QStringLiteral("“a”– b — •")},
        CasoTexto{"FinDeLineaDelArchivoIgnorado", "{\\rtf1 uno\r\ndos\\par}", QStringLiteral("unodos")},
        CasoTexto{"ParrafoFinalSinLineaVacia", R"({\rtf1 a\par b\par})", QStringLiteral("a\nb")},
        CasoTexto{"LineaVaciaAlFinal", R"({\rtf1 a\par\par})", QStringLiteral("a\n")},
        CasoTexto{"SinParFinal", R"({\rtf1 a\par b})", QStringLiteral("a\nb")},
        CasoTexto{"TextoPlanoNoRtf", "uno\r\ndos\rtres", QStringLiteral("uno\ndos\ntres")},
        CasoTexto{"Vacio", "", QString()},
        CasoTexto{"TextoTrasElCierreIgnorado", R"({\rtf1 dentro\par} fuera)", QStringLiteral("dentro")},
        CasoTexto{"ControlesDesconocidosIgnorados", R"({\rtf1\viewkind4\lang11274\sa200\sl276\slmult1 ok\par})",
                  QStringLiteral("ok")},
        CasoTexto{"ParrafoConBarraInvertidaYSalto", "{\\rtf1 a\\\nb}", QStringLiteral("a\nb")}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Runs of one paragraph as (text, bold, italic, underline).
using Estilo = std::tuple<QString, bool, bool, bool>;

// Expected runs in order. Adjacent text with the same formatting forms a single run.
struct CasoEstilos {
    const char *nombre;
    const char *rtf;
    std::vector<Estilo> tramos;
};

class LectorRtfEstilos : public ::testing::TestWithParam<CasoEstilos> {};

TEST_P(LectorRtfEstilos, TramosConSuEstilo)
{
    // Exactly one paragraph is required because only the first one is compared.
    const auto parrafos = describirRtf(QString::fromLatin1(GetParam().rtf));
    ASSERT_EQ(parrafos.size(), 1u);
    std::vector<Estilo> obtenidos;
    for (const TramoRtf &t : parrafos[0].tramos)
        obtenidos.emplace_back(t.texto, t.negrita, t.italica, t.subrayada);
    EXPECT_EQ(obtenidos, GetParam().tramos);
}

INSTANTIATE_TEST_SUITE_P(
    Muestras, LectorRtfEstilos,
    ::testing::Values(
        CasoEstilos{"NegritaItalicaYSubrayado",
                    R"({\rtf1\ansi Normal \b negrita\b0  \i it\i0  \ul sub\ulnone  \ul1 otra\ul0  fin\par})",
                    {{"Normal ", false, false, false}, {"negrita", true, false, false}, {" ", false, false, false},
                     {"it", false, true, false}, {" ", false, false, false}, {"sub", false, false, true},
                     {" ", false, false, false}, {"otra", false, false, true}, {" fin", false, false, false}}},
        CasoEstilos{"LosGruposRestauranElFormato", R"({\rtf1 a{\b\i b{\ul c}d}e\b f\plain g\par})",
                    {{"a", false, false, false}, {"b", true, true, false}, {"c", true, true, true},
                     {"d", true, true, false}, {"e", false, false, false}, {"f", true, false, false},
                     {"g", false, false, false}}}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(LectorRtf, FuentesYTamanios)
{
    // \fs is in half-points: 36 gives 18 pt, 16 gives 8 and 20 gives 10. The \*\falt alternative
    // inside the Times New Roman entry is not appended to the family name.
    const auto parrafos = describirRtf(QStringLiteral(
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\froman\fcharset0 Times New Roman{\*\falt Times};}})"
        R"(\f1\fs36 Grande\f0\fs16 chico\fs sin tamanio\f7\fs20 fuente inexistente\par})"));
    ASSERT_EQ(parrafos.size(), 1u);
    const auto &t = parrafos[0].tramos;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].familia, "Times New Roman");
    EXPECT_EQ(t[0].puntos, 18.0);
    EXPECT_EQ(t[1].familia, "Arial");
    EXPECT_EQ(t[1].puntos, 8.0);
    EXPECT_EQ(t[2].texto, "sin tamanio");
    EXPECT_EQ(t[2].puntos, 12.0);  // \fs without a value is RTF's default size
    EXPECT_EQ(t[3].familia, "Arial");  // an unknown font falls back to \deff
}

TEST(LectorRtf, TablaDeFuentesSinGruposNiPuntoYComaFinal)
{
    // Font entries written straight into the table, not in groups, still parse. The last one has
    // no closing semicolon, and the runs select the fonts out of order.
    const auto parrafos = describirRtf(QStringLiteral(R"({\rtf1{\fonttbl\f0 Courier New;\f1 Verdana}\f1 x\f0 y\par})"));
    ASSERT_EQ(parrafos.size(), 1u);
    ASSERT_EQ(parrafos[0].tramos.size(), 2u);
    EXPECT_EQ(parrafos[0].tramos[0].familia, "Verdana");
    EXPECT_EQ(parrafos[0].tramos[1].familia, "Courier New");
}

TEST(LectorRtf, Colores)
{
    // The table's first entry is empty, so \cf0 is the automatic colour, \cf1 red and \cf2 blue.
    // The text after \cf9 has the same style as "auto", so the two merge and there are three runs.
    const auto parrafos = describirRtf(QStringLiteral(
        R"({\rtf1{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;}\cf1 rojo\cf2 azul\cf0 auto\cf9 fuera\par})"));
    ASSERT_EQ(parrafos.size(), 1u);
    const auto &t = parrafos[0].tramos;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].texto, "rojo");
    EXPECT_EQ(t[0].color, QColor(255, 0, 0));
    EXPECT_EQ(t[1].texto, "azul");
    EXPECT_EQ(t[1].color, QColor(0, 0, 255));
    EXPECT_EQ(t[2].texto, "autofuera");  // automatic colour, also for an index beyond the table
    EXPECT_FALSE(t[2].color.isValid());
}

TEST(LectorRtf, AlineacionDeParrafos)
{
    // \pard alone goes back to left alignment, and a \qc without \pard still centres the paragraph
    // that follows it.
    const auto parrafos = describirRtf(QStringLiteral(
        R"({\rtf1\pard\qc Centro\par\pard\qr Derecha\par\pard\qj Justificado\par\pard Izquierda\par\qc sigue\par})"));
    std::vector<Qt::Alignment> alineaciones;
    for (const ParrafoRtf &p : parrafos)
        alineaciones.push_back(p.alineacion);
    const std::vector<Qt::Alignment> esperadas{Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify, Qt::AlignLeft,
                                               Qt::AlignHCenter};
    EXPECT_EQ(alineaciones, esperadas);
}

TEST(LectorRtf, MembreteComoLoGuardaUnEditorDeWindows)
{
    // CRLF line ends, a generator destination, \viewkind and \lang controls, and a CRLF after the
    // closing brace produce no text and no extra paragraph. \fs28 gives the 14 pt title and \fs16
    // the 8 pt italic footer.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang11274{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
        "{\\f1\\fnil\\fcharset0 Tahoma;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue128;}\r\n"
        "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\qc\\cf1\\lang1034\\b\\f0\\fs28 "
        "Inmobiliaria Del Sol\\cf0\\b0\\fs20\\par\r\n"
        "\\pard\\qc Av. Rivadavia 1234 - Tel. 4555-1234\\par\r\n"
        "\\pard\\qc\\i\\f1\\fs16 Administraci\\'f3n de alquileres\\i0\\f0\\fs20\\par\r\n}\r\n");
    const auto parrafos = describirRtf(rtf);
    ASSERT_EQ(parrafos.size(), 3u);
    EXPECT_EQ(textoDe(parrafos),
              "Inmobiliaria Del Sol\nAv. Rivadavia 1234 - Tel. 4555-1234\nAdministración de alquileres");
    for (const ParrafoRtf &p : parrafos)
        EXPECT_EQ(p.alineacion, Qt::AlignHCenter);
    const TramoRtf &titulo = parrafos[0].tramos.at(0);
    EXPECT_TRUE(titulo.negrita);
    EXPECT_EQ(titulo.puntos, 14.0);
    EXPECT_EQ(titulo.color, QColor(0, 0, 128));
    EXPECT_EQ(titulo.familia, "Arial");
    const TramoRtf &pie = parrafos[2].tramos.at(0);
    EXPECT_TRUE(pie.italica);
    EXPECT_EQ(pie.familia, "Tahoma");
    EXPECT_EQ(pie.puntos, 8.0);
}

TEST(LectorRtf, BytesAltosSueltosSonWindows1252)
{
    QTextDocument documento;
    // leer takes raw bytes. Non-ASCII bytes that arrive unescaped are read as Windows-1252, as the
    // expected text shows, even without \ansicpg.
    LectorRtf::leer(QByteArray("{\\rtf1 A\xf1o \x80\\par}"), documento);
    EXPECT_EQ(documento.toPlainText(), QStringLiteral("Año €"));
}

}  // namespace
}  // namespace tenvora
