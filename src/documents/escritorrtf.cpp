/*
 * Serializes a QTextDocument to RTF in one pass over its blocks and fragments. propiedades turns
 * each character format into control words and registers its font and colour in a Tablas instance
 * as they are met. The table indices are only known once the body is written, so the font and
 * colour tables are emitted afterwards but placed before the body. Text goes through escapar,
 * which escapes reserved signs and turns every non-ASCII character into an escape via escapeDe, so
 * the output stays 7-bit.
 */
#include "documents/escritorrtf.h"

#include "documents/windows1252.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <vector>

namespace tenvora {

namespace {

// Tries the first entry of the families list, then the older single-family property, then the
// document's default family, so every run gets a named font.
QString familiaDe(const QTextCharFormat &formato, const QTextDocument &documento)
{
    const QStringList familias = formato.fontFamilies().toStringList();
    if (!familias.isEmpty() && !familias.first().isEmpty())
        return familias.first();
    // Formats made by older code carry the single-family property.
    if (const QString familia = formato.property(QTextFormat::FontFamily).toString(); !familia.isEmpty())
        return familia;
    return documento.defaultFont().family();
}

// RTF \fs counts half-points, so 10.5 pt gives 21. An unset size falls back to the document
// default, then to 12 pt, and the result is clamped to 2..800 (1 to 400 pt).
int medioPuntosDe(const QTextCharFormat &formato, const QTextDocument &documento)
{
    double puntos = formato.fontPointSize();
    if (puntos <= 0)
        puntos = documento.defaultFont().pointSizeF();
    if (puntos <= 0)
        puntos = 12;
    return qBound(2, qRound(puntos * 2), 800);
}

// A character outside 7-bit ASCII (or one that RTF reserves): its
// Windows-1252 escape, else its UTF-16 unit with "?" for readers without
// Unicode.
QString escapeDe(QChar c)
{
    // aWindows1252 gives a negative value for characters without a Windows-1252 code; a code of
    // 233 is written as two hex digits, \'e9.
    if (const int byte = aWindows1252(c); byte >= 0)
        return QStringLiteral("\\'%1").arg(byte, 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1?").arg(static_cast<qint16>(c.unicode()));
}

// Signs that end or break a font name are written as escapes.
QString escaparNombreFuente(const QString &nombre)
{
    QString resultado;
    for (QChar c : nombre) {
        const char16_t u = c.unicode();
        // Control characters are dropped from font names rather than escaped.
        if (u < 0x20)
            continue;
        const bool reservado = c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')
                               || c == QLatin1Char(';');
        resultado += (u < 0x80 && !reservado) ? QString(c) : escapeDe(c);
    }
    return resultado;
}

// Font and colour tables, filled while the body is written.
class Tablas {
public:
    // Returns the family's position in the font table and appends the family only on first sight,
    // so repeated families reuse one \fN number.
    int fuente(const QString &familia)
    {
        int indice = static_cast<int>(m_fuentes.indexOf(familia));
        if (indice < 0) {
            m_fuentes << familia;
            indice = static_cast<int>(m_fuentes.size()) - 1;
        }
        return indice;
    }

    // Entry 0 of \colortbl is the empty automatic colour, so stored colours are numbered from 1:
    // the first distinct colour gets 1, the second 2.
    int color(const QColor &color)  // 0: automatic
    {
        if (!color.isValid())
            return 0;
        // Alpha is masked off, so colours that differ only in transparency share one entry.
        const QRgb rgb = color.rgb() & 0xFFFFFF;
        for (size_t i = 0; i < m_colores.size(); ++i) {
            if (m_colores[i] == rgb)
                return static_cast<int>(i) + 1;
        }
        m_colores.push_back(rgb);
        return static_cast<int>(m_colores.size());
    }

    // Each font's table position becomes its \fN number. The colour table opens with a lone ";"
    // for the automatic entry, which keeps the numbering from color() aligned.
    QString encabezado() const
    {
        QString texto = QStringLiteral("{\\fonttbl");
        for (qsizetype i = 0; i < m_fuentes.size(); ++i) {
            const QString nombre = escaparNombreFuente(m_fuentes.at(i));
            texto += QStringLiteral("{\\f%1\\fnil\\fcharset0 %2;}").arg(i).arg(nombre);
        }
        texto += QStringLiteral("}\r\n{\\colortbl ;");
        for (QRgb rgb : m_colores)
            texto += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
        texto += QStringLiteral("}\r\n");
        return texto;
    }

private:
    QStringList m_fuentes;
    std::vector<QRgb> m_colores;
};

// The three RTF reserved signs get a backslash. Tab, line separator and no-break space become
// control words, with a trailing space where the word needs a delimiter. Other characters below
// 0x20 are dropped, and non-ASCII goes through escapeDe.
QString escapar(const QString &texto)
{
    QString resultado;
    resultado.reserve(texto.size() + 16);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        const char16_t u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            resultado += QLatin1Char('\\');
            resultado += c;
        } else if (c == QLatin1Char('\t')) {
            resultado += QLatin1String("\\tab ");
        } else if (c == QChar::LineSeparator) {
            resultado += QLatin1String("\\line ");
        } else if (u == 0x00A0) {
            resultado += QLatin1String("\\~");
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            resultado += c;
        } else {
            resultado += escapeDe(c);
        }
    }
    return resultado;
}

// Centre is tested first, so centre combined with another flag gives \qc; no horizontal flag, or
// left alignment, gives \ql.
QString alineacion(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return QStringLiteral("\\qc");
    if (a & Qt::AlignJustify)
        return QStringLiteral("\\qj");
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return QStringLiteral("\\qr");
    return QStringLiteral("\\ql");
}

// Always emits a font and size; bold starts at DemiBold weight. A colour is written only when the
// brush has a style and a valid colour, since index 0 means automatic.
QString propiedades(const QTextCharFormat &formato, const QTextDocument &documento, Tablas &tablas)
{
    QString texto = QStringLiteral("\\f%1\\fs%2")
                        .arg(tablas.fuente(familiaDe(formato, documento)))
                        .arg(medioPuntosDe(formato, documento));
    if (formato.fontWeight() >= QFont::DemiBold)
        texto += QLatin1String("\\b");
    if (formato.fontItalic())
        texto += QLatin1String("\\i");
    if (formato.fontUnderline())
        texto += QLatin1String("\\ul");
    const QBrush frente = formato.foreground();
    if (frente.style() != Qt::NoBrush) {
        if (const int indice = tablas.color(frente.color()); indice > 0)
            texto += QStringLiteral("\\cf%1").arg(indice);
    }
    return texto;
}

}  // namespace

QString EscritorRtf::escribir(const QTextDocument &documento)
{
    Tablas tablas;
    // Registered before any fragment so the default family is index 0, which the \deff0 in the
    // header names.
    tablas.fuente(documento.defaultFont().family());  // \deff0
    QString cuerpo;
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        // \pard resets paragraph properties, so one block's alignment never carries into the next.
        cuerpo += QLatin1String("\\pard") + alineacion(bloque.blockFormat().alignment());
        // The paragraph mark carries the block's own format, so an empty
        // line keeps its height.
        cuerpo += QLatin1String("\\plain") + propiedades(bloque.charFormat(), documento, tablas) + QLatin1Char(' ');
        for (auto it = bloque.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            if (!fragmento.isValid() || fragmento.text().isEmpty())
                continue;
            // Each fragment sits in its own group starting with \plain, so its bold, colour or
            // size end with the group.
            cuerpo += QLatin1String("{\\plain") + propiedades(fragmento.charFormat(), documento, tablas) + QLatin1Char(' ')
                      + escapar(fragmento.text()) + QLatin1Char('}');
        }
        cuerpo += QLatin1String("\\par\r\n");
    }
    // The tables are assembled only after the body has filled them, then placed ahead of it as RTF
    // requires.
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1") + tablas.encabezado()
           + QStringLiteral("\\viewkind4\r\n") + cuerpo + QLatin1Char('}');
}

}  // namespace tenvora
