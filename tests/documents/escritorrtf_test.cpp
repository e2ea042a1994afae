/*
 * Tests EscritorRtf, which turns a QTextDocument into RTF, by reading its output back with
 * LectorRtf and comparing the two documents through describir. Fixed tests cover a letterhead with
 * every supported construct, the empty document and text escapes. Fuzz tests feed the reader
 * random bytes, random RTF tokens, mutated valid output and extreme inputs. Each fuzz input only
 * has to survive a read, write and second read with the same description.
 */
#include "documentortf.h"

#include "documents/escritorrtf.h"
#include "documents/lectorrtf.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>

namespace tenvora {
namespace {

using prueba::describir;
using prueba::describirRtf;

// Every attribute is set explicitly, so normal weight and no italic are stored rather than left
// unset. Colour is set only when valid, so an invalid one stays automatic.
QTextCharFormat formato(const QString &familia, double puntos, bool negrita = false, bool italica = false,
                        bool subrayada = false, QColor color = {})
{
    QTextCharFormat f;
    f.setFontFamilies({familia});
    f.setFontPointSize(puntos);
    f.setFontWeight(negrita ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italica);
    f.setFontUnderline(subrayada);
    if (color.isValid())
        f.setForeground(color);
    return f;
}

void agregarParrafo(QTextCursor &cursor, Qt::Alignment alineacion,
                    const std::vector<std::pair<QString, QTextCharFormat>> &tramos, bool primero = false)
{
    QTextBlockFormat bloque;
    bloque.setAlignment(alineacion);
    // The first paragraph reuses the document's existing block; inserting a block instead would
    // leave an extra empty paragraph at the start.
    if (primero)
        cursor.setBlockFormat(bloque);
    else
        cursor.insertBlock(bloque);
    for (const auto &[texto, f] : tramos)
        cursor.insertText(texto, f);
}

// A letterhead as the editor leaves it: every construct the writer supports.
void armarMembrete(QTextDocument &documento)
{
    documento.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    QTextCursor cursor(&documento);
    agregarParrafo(cursor, Qt::AlignHCenter,
                   {{QStringLiteral("Inmobiliaria Fernández"), formato("Arial", 18, true, false, false, QColor(0, 0, 128))},
                    {QStringLiteral(" & Hijos"), formato("Arial", 18, true, true)}},
                   true);
    // Braces, a backslash and a tab must be escaped by the writer.
    agregarParrafo(cursor, Qt::AlignRight,
                   {{QStringLiteral("Año 2024 {llaves} \\barra"), formato("Times New Roman", 10)},
                    {QStringLiteral("\tsubrayado"), formato("Times New Roman", 10, false, false, true)}});
    // An empty paragraph must keep its alignment with no runs.
    agregarParrafo(cursor, Qt::AlignJustify, {});
    // Mixes a line separator inside a paragraph, characters beyond the code page, a character
    // given as UTF-8 bytes and a no-break space, at fractional and large sizes.
    agregarParrafo(cursor, Qt::AlignLeft,
                   {{QStringLiteral("línea") + QChar::LineSeparator + QStringLiteral("siguiente € – ñ"),
                     formato("Courier New", 8.5, false, true, false, QColor(200, 10, 10))},
                    {QStringLiteral(" Ωmega ☂ ") + QString::fromUtf8("\xF0\x9F\x8F\xA0") + QChar(0x00A0),
                     formato("DejaVu Sans", 72)}});
}

TEST(EscritorRtf, IdaYVueltaDaElMismoDocumento)
{
    QTextDocument original;
    armarMembrete(original);
    const QString rtf = EscritorRtf::escribir(original);

    // Output must be 7-bit, so every character above 0x7F has to be written as an escape.
    EXPECT_TRUE(rtf.startsWith(QLatin1String("{\\rtf1")));
    for (QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << "RTF must be 7-bit";

    QTextDocument leido;
    LectorRtf::leer(rtf, leido);
    EXPECT_EQ(describir(leido), describir(original));
}

TEST(EscritorRtf, DocumentoVacioEsUnParrafoVacio)
{
    QTextDocument vacio;
    const QString rtf = EscritorRtf::escribir(vacio);
    EXPECT_FALSE(rtf.isEmpty());
    QTextDocument leido;
    LectorRtf::leer(rtf, leido);
    // An empty document reads back as a single empty paragraph.
    EXPECT_EQ(leido.blockCount(), 1);
    EXPECT_TRUE(leido.toPlainText().isEmpty());
}

TEST(EscritorRtf, EscapesDelTexto)
{
    QTextDocument documento;
    QTextCursor(&documento).insertText(QStringLiteral("á€{}\\ñ☂"), formato("Arial", 10));
    const QString rtf = EscritorRtf::escribir(documento);
    EXPECT_TRUE(rtf.contains(QLatin1String(R"(\'e1\'80\{\}\\\'f1\u9730?)"))) << rtf.toStdString();
}

// Whatever the bytes, reading never fails and what was read survives a
// write and a second read unchanged.
class FuzzRtf : public ::testing::Test {
protected:
    // The read need not match the bytes given, only survive writing and rereading; the input is
    // printed in hex so a failure can be reproduced.
    static void comprobar(const QByteArray &entrada)
    {
        QTextDocument primero;
        LectorRtf::leer(entrada, primero);
        const QString rtf = EscritorRtf::escribir(primero);
        QTextDocument segundo;
        LectorRtf::leer(rtf, segundo);
        ASSERT_EQ(describir(segundo), describir(primero)) << "input: " << entrada.toHex().toStdString();
    }

    // The fixed seed makes every fuzz run produce the same inputs.
    std::mt19937 m_azar{20240611};
};

TEST_F(FuzzRtf, BytesAlAzar)
{
    // Each of the 400 inputs is up to 600 random bytes, and every other one starts with an RTF
    // header.
    for (int i = 0; i < 400; ++i) {
        QByteArray entrada;
        const int largo = std::uniform_int_distribution<int>(0, 600)(m_azar);
        for (int j = 0; j < largo; ++j)
            entrada.append(static_cast<char>(std::uniform_int_distribution<int>(0, 255)(m_azar)));
        if (i % 2 == 0)
            entrada.prepend("{\\rtf1 ");
        comprobar(entrada);
    }
}

TEST_F(FuzzRtf, TokensDeRtfAlAzar)
{
    // Tokens include control words with out-of-range or missing numbers, cut-off escapes, font and
    // colour tables, binary runs, raw high bytes and NUL.
    const std::vector<QByteArray> piezas{
        "{", "}", "\\", "\\par ", "\\line ", "\\tab ", "\\b ", "\\b0 ", "\\i", "\\ul ", "\\ulnone ", "\\fs",
        "\\fs-5 ", "\\fs99999999999 ", "\\f", "\\f1 ", "\\cf", "\\cf2 ", "\\qc ", "\\qr ", "\\qj ", "\\pard ",
        "\\plain ", "\\u", "\\u-10179?", "\\u-8704?", "\\u65535 ", "\\uc", "\\uc9 ", "\\'", "\\'e1", "\\'8", "\\'zz",
        "\\*", "\\*\\x ", "{\\fonttbl", "{\\f1 Times;}", "{\\colortbl ;\\red255;", "\\red9999 ", ";", "\\pict ",
        "\\bin", "\\bin5 ", "\\bin99999999 ", "\\~", "\\-", "\\_", "\\{", "\\}", "\\\\", "á", "\xff", "\x80", "\x00",
        "\r\n", " ", "texto ", "0123", "\\rtf1 ", "\\deff1 ", "\\ansicpg1251 ", "\\emdash ", "\\'",
    };
    std::uniform_int_distribution<size_t> pieza(0, piezas.size() - 1);
    for (int i = 0; i < 400; ++i) {
        QByteArray entrada("{\\rtf1");
        const int cantidad = std::uniform_int_distribution<int>(0, 120)(m_azar);
        for (int j = 0; j < cantidad; ++j)
            entrada += piezas[pieza(m_azar)];
        comprobar(entrada);
    }
}

TEST_F(FuzzRtf, MutacionesDeUnMembreteValido)
{
    QTextDocument membrete;
    armarMembrete(membrete);
    // Converting to Latin-1 is lossless here because the writer's output is 7-bit, as the first
    // test checks.
    const QByteArray base = EscritorRtf::escribir(membrete).toLatin1();
    for (int i = 0; i < 300; ++i) {
        QByteArray entrada = base;
        const int cambios = std::uniform_int_distribution<int>(1, 8)(m_azar);
        // The loop stops once deletions or truncation empty the input, since a position can't be
        // drawn from an empty array.
        for (int j = 0; j < cambios && !entrada.isEmpty(); ++j) {
            const qsizetype pos = std::uniform_int_distribution<qsizetype>(0, entrada.size() - 1)(m_azar);
            switch (std::uniform_int_distribution<int>(0, 3)(m_azar)) {
            case 0:
                entrada[pos] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(m_azar));
                break;
            case 1:
                entrada.remove(pos, std::uniform_int_distribution<int>(1, 20)(m_azar));
                break;
            case 2:
                // Inserts one of the seven characters of this literal, chosen by index 0 to 6.
                entrada.insert(pos, "{\\}\\'\\u"[std::uniform_int_distribution<int>(0, 6)(m_azar)]);
                break;
            default:
                entrada.truncate(pos);
                break;
            }
        }
        comprobar(entrada);
    }
}

TEST_F(FuzzRtf, EntradasPatologicas)
{
    // Extremes include 200000-deep nesting, unmatched closing braces, runs of backslashes, and
    // parameters far beyond int range or at its limits. There are also a 50000-entry colour table,
    // 20000 paragraphs, and input cut off inside an escape or the header.
    const std::vector<QByteArray> entradas{
        QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "x" + QByteArray(200000, '}'),
        QByteArray("{\\rtf1 ") + QByteArray(200000, '}') + "x",
        QByteArray("{\\rtf1 ") + QByteArray(100000, '\\'),
        QByteArray("{\\rtf1 \\") + QByteArray(100000, 'a') + " x}",
        QByteArray("{\\rtf1 \\fs") + QByteArray(100000, '9') + " x}",
        QByteArray("{\\rtf1 \\u") + QByteArray(5000, '9') + " x}",
        "{\\rtf1 \\bin2147483647 x}",
        "{\\rtf1 \\bin-5 x}",
        "{\\rtf1 \\uc2147483647 \\u241 abc}",
        "{\\rtf1{\\fonttbl{\\f2147483647 X;}{\\f-2147483648 Y;}}\\f2147483647 a\\f-2147483648 b}",
        "{\\rtf1{\\colortbl" + QByteArray(50000, ';') + "}\\cf49999 x}",
        QByteArray("{\\rtf1 ") + QByteArray(20000, 'a').replace("a", "\\par "),
        "{\\rtf1\\'",
        "{\\rtf1\\u",
        "{\\rtf1\\",
        "{\\rtf",
    };
    for (const QByteArray &entrada : entradas)
        comprobar(entrada);
}

}  // namespace
}  // namespace tenvora
