/*
 * Reads RTF text into a QTextDocument in one forward pass with no recursion. Analizador walks the
 * characters and keeps a copy of Estado on a vector for each open group, so any formatting change
 * made inside braces is undone at the closing brace. Control words act on the current destination:
 * body text, a skipped group, the font table or the colour table. Body characters collect in a
 * pending run that shares one set of properties. The run is inserted with a single insertText when
 * the properties change or a paragraph ends. A paragraph break only marks a new block as pending,
 * and the block is created when more text arrives. LectorRtf::leer clears the document and sets
 * its default font, then either runs the parser or, when the input lacks the "{\rtf" prefix,
 * splits it into plain-text lines.
 */
#include "documents/lectorrtf.h"

#include "documents/windows1252.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace tenvora {

namespace {

// Groups nested deeper than this are not pushed. abrirGrupo only counts them in m_desbordados, so
// the memory used by the stack stays bounded.
constexpr int kProfundidadMaxima = 200;
// textoColor drops colour table entries past this count, and a \cf index beyond the end gets no
// colour in formato.
constexpr int kColoresMaximos = 1024;
// textoFuente stops appending to a font name at this length, and later characters are ignored
// until the ';'.
constexpr int kLargoNombreFuente = 64;
// Letters beyond this count are still consumed by leerControl but are not stored in the name.
constexpr int kLargoPalabraControl = 32;
// Sizes are kept in half-points, as \fs gives them; formato divides by 2.0, so 24 becomes 12.0 pt.
constexpr int kMedioPuntosPorDefecto = 24;  // RTF's default size: 12 points

// Where the characters of the current group go; the value is saved and restored with each group.
enum class Destino { Texto, Saltar, TablaFuentes, TablaColores };

// Character properties of the text being read; two runs with equal
// properties share one QTextCharFormat.
struct PropiedadesCaracter {
    int fuente = -1;  // -1: the document's default font (\deff)
    int medioPuntos = kMedioPuntosPorDefecto;
    bool negrita = false;
    bool italica = false;
    bool subrayada = false;
    int color = 0;  // 0: automatic
    // agregar compares with this to decide whether a character joins the pending run or starts a
    // new one.
    bool operator==(const PropiedadesCaracter &) const = default;
};

// Per-group state: a copy is pushed when a group opens and restored when it closes, so bold, size,
// alignment and uc revert at '}'.
struct Estado {
    Destino destino = Destino::Texto;
    PropiedadesCaracter caracter;
    Qt::Alignment alineacion = Qt::AlignLeft;
    int uc = 1;
    bool opcional = false;  // the last token was \*
};

// Font table entry keyed by its \fN number. The name grows until a ';' or the end of its group
// marks it complete.
struct Fuente {
    QString nombre;
    bool completa = false;  // its ';' was read
};

// Destinations whose text is never shown.
const QSet<QString> &destinosIgnorados()
{
    // Built once on first use. palabra turns the current group into Destino::Saltar when any of
    // these names appears.
    static const QSet<QString> destinos = {
        QStringLiteral("stylesheet"),   QStringLiteral("info"),         QStringLiteral("pict"),
        QStringLiteral("object"),       QStringLiteral("objdata"),      QStringLiteral("header"),
        QStringLiteral("headerl"),      QStringLiteral("headerr"),      QStringLiteral("headerf"),
        QStringLiteral("footer"),       QStringLiteral("footerl"),      QStringLiteral("footerr"),
        QStringLiteral("footerf"),      QStringLiteral("footnote"),     QStringLiteral("annotation"),
        QStringLiteral("fldinst"),      QStringLiteral("listtable"),    QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),      QStringLiteral("generator"),    QStringLiteral("themedata"),
        QStringLiteral("colorschememapping"), QStringLiteral("latentstyles"), QStringLiteral("datastore"),
        QStringLiteral("xmlnstbl"),     QStringLiteral("nonshppict"),   QStringLiteral("shp"),
        QStringLiteral("shpinst"),      QStringLiteral("pntext"),       QStringLiteral("listtext"),
        QStringLiteral("pntxta"),       QStringLiteral("pntxtb"),       QStringLiteral("filetbl"),
        QStringLiteral("revtbl"),       QStringLiteral("pgdsctbl"),     QStringLiteral("mmathPr"),
        QStringLiteral("template"),     QStringLiteral("userprops"),    QStringLiteral("docvar"),
        QStringLiteral("xe"),           QStringLiteral("tc"),           QStringLiteral("bkmkstart"),
        QStringLiteral("bkmkend"),      QStringLiteral("atnid"),        QStringLiteral("atnauthor"),
        QStringLiteral("comment"),      QStringLiteral("result"),
    };
    return destinos;
}

// \uN writes UTF-16 units as signed 16-bit numbers.
QChar caracterUnicode(int parametro)
{
    return QChar(static_cast<char16_t>(parametro < 0 ? parametro + 65536 : qMin(parametro, 0xFFFF)));
}

// Control words that stand for one typographic sign.
QChar signoDe(const QString &palabra)
{
    static const QHash<QString, char16_t> signos{
        {QStringLiteral("emdash"), 0x2014},    {QStringLiteral("endash"), 0x2013},
        {QStringLiteral("bullet"), 0x2022},    {QStringLiteral("lquote"), 0x2018},
        {QStringLiteral("rquote"), 0x2019},    {QStringLiteral("ldblquote"), 0x201C},
        {QStringLiteral("rdblquote"), 0x201D}, {QStringLiteral("emspace"), 0x2003},
        {QStringLiteral("enspace"), 0x2002},
    };
    // An unknown name yields a null QChar, which palabra reads as "not a sign".
    return QChar(signos.value(palabra, 0));
}

bool esLetraAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool esDigitoAscii(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

// Returns -1 for anything but a hex digit; leerControl uses this to reject a malformed \'hh
// escape.
int valorHex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Drops what a document must not hold: control codes and halves of
// surrogate pairs that lost their partner.
QString sanear(const QString &texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A high surrogate is kept only with the low surrogate right after it. Both are appended
        // together and i skips past the low one, so the low one is not seen again as an orphan.
        if (c.isHighSurrogate()) {
            if (i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
                resultado.append(c);
                resultado.append(texto.at(++i));
            }
            continue;
        }
        if (c.isLowSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            continue;
        // Tab is the only C0 control kept. LF and CR are dropped too, so paragraph breaks only
        // ever come from insertBlock.
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            continue;
        // C1 controls and the Unicode paragraph separator are dropped. The line separator U+2028
        // passes, which keeps \line breaks.
        if ((c.unicode() >= 0x7F && c.unicode() <= 0x9F) || c == QChar::ParagraphSeparator)
            continue;
        resultado.append(c);
    }
    return resultado;
}

// The RTF parser: it holds the input position, the output cursor, the group stack, the font and
// colour tables, and the pending text run.
class Analizador {
public:
    // m_entrada is only a view, so the string must outlive the parser; leer keeps it alive for the
    // whole call.
    Analizador(QStringView entrada, QTextDocument &destino) : m_entrada(entrada), m_cursor(&destino) {}

    void analizar();

private:
    void abrirGrupo();
    bool cerrarGrupo();  // false when the document's outer group closed
    void leerControl();
    void palabra(const QString &nombre, bool conParametro, int parametro);
    void simbolo(QChar c);
    void caracter(QChar c);
    void textoFuente(QChar c);
    void textoColor(QChar c);

    bool consumirFallback();
    void agregar(QChar c);
    void volcar();
    void crearBloquePendiente();
    void terminarParrafo();
    QTextCharFormat formato(const PropiedadesCaracter &p) const;

    QStringView m_entrada;
    qsizetype m_pos = 0;
    // Starts at the beginning of the document, which leer has just cleared.
    QTextCursor m_cursor;

    std::vector<Estado> m_pila;
    Estado m_estado;
    int m_desbordados = 0;  // groups beyond kProfundidadMaxima, read as part of their parent
    int m_saltar = 0;       // \uN fallback characters still to skip

    // Keyed by the \fN number. Duplicate \fN entries keep the first insertion, and the table is
    // capped at 4096 entries.
    QHash<int, Fuente> m_fuentes;
    int m_fuenteDefecto = 0;
    // The \fN last read inside the font table, or -1 before any, which makes textoFuente ignore
    // name text.
    int m_fuenteEnTabla = -1;
    std::vector<QColor> m_colores;
    // Components of the colour entry being read. textoColor resets them after each ';'.
    int m_rojo = 0, m_verde = 0, m_azul = 0;
    // False when no \red, \green or \blue was seen, which turns the entry into an invalid QColor,
    // meaning automatic colour.
    bool m_colorConComponentes = false;

    // Characters not yet inserted; all of them share m_propiedadesPendientes.
    QString m_pendiente;
    PropiedadesCaracter m_propiedadesPendientes;
    // True after a paragraph has ended but before its successor block has been inserted.
    bool m_bloquePendiente = false;
    bool m_hayTexto = false;
    // Alignment in force at the last text or paragraph end; analizar applies it to the final
    // block.
    Qt::Alignment m_alineacionUltimoTexto = Qt::AlignLeft;
};

void Analizador::analizar()
{
    // Every branch advances m_pos by at least one character (leerControl always skips the
    // backslash), so the loop is linear in the input.
    while (m_pos < m_entrada.size()) {
        const QChar c = m_entrada[m_pos];
        if (c == QLatin1Char('{')) {
            ++m_pos;
            abrirGrupo();
        } else if (c == QLatin1Char('}')) {
            ++m_pos;
            // The loop stops when the outermost group closes or a stray '}' appears with no open
            // group, so anything after it is ignored.
            if (!cerrarGrupo())
                break;
        } else if (c == QLatin1Char('\\')) {
            leerControl();
        } else {
            ++m_pos;
            // Bare line breaks in RTF source are not text; paragraphs come only from \par and
            // similar words.
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                caracter(c);
        }
    }
    volcar();
    // With a break pending, terminarParrafo has already aligned the last block and no empty block
    // is added. Otherwise the open last block still needs its alignment.
    if (!m_bloquePendiente) {
        QTextBlockFormat bloque = m_cursor.blockFormat();
        bloque.setAlignment(m_alineacionUltimoTexto);
        m_cursor.setBlockFormat(bloque);
    }
}

void Analizador::abrirGrupo()
{
    m_saltar = 0;
    if (m_pila.size() >= kProfundidadMaxima) {
        // An overflowing group saves no state, so its '}' restores nothing and its changes stay in
        // the enclosing group.
        ++m_desbordados;
        return;
    }
    m_pila.push_back(m_estado);
    // The \* flag of the parent is saved with it and is not inherited by the child.
    m_estado.opcional = false;
}

bool Analizador::cerrarGrupo()
{
    m_saltar = 0;
    if (m_desbordados > 0) {
        --m_desbordados;
        return true;
    }
    if (m_pila.empty())
        return false;
    // A font entry whose group closes without a ';' is completed here. The check uses the closing
    // group's destination before the parent state is restored.
    if (m_estado.destino == Destino::TablaFuentes) {
        const auto fuente = m_fuentes.find(m_fuenteEnTabla);
        if (fuente != m_fuentes.end() && !fuente->completa) {
            fuente->nombre = fuente->nombre.trimmed();
            fuente->completa = true;
        }
    }
    m_estado = m_pila.back();
    m_pila.pop_back();
    // False once the outermost group has closed, which ends analizar.
    return !m_pila.empty();
}

void Analizador::leerControl()
{
    ++m_pos;  // the backslash
    // A backslash at the very end of the input is dropped.
    if (m_pos >= m_entrada.size())
        return;
    const QChar c = m_entrada[m_pos];

    if (esLetraAscii(c)) {
        QString nombre;
        while (m_pos < m_entrada.size() && esLetraAscii(m_entrada[m_pos])) {
            if (nombre.size() < kLargoPalabraControl)
                nombre.append(m_entrada[m_pos]);
            ++m_pos;
        }
        bool conParametro = false;
        bool negativo = false;
        qint64 valor = 0;
        // A '-' counts as a sign only when a digit follows, so in "\b-" the hyphen is read as
        // text.
        if (m_pos < m_entrada.size() && m_entrada[m_pos] == QLatin1Char('-') && m_pos + 1 < m_entrada.size()
            && esDigitoAscii(m_entrada[m_pos + 1])) {
            negativo = true;
            ++m_pos;
        }
        while (m_pos < m_entrada.size() && esDigitoAscii(m_entrada[m_pos])) {
            conParametro = true;
            // The value is clamped to INT_MAX so that long digit runs cannot overflow. For
            // example, \fs99999999999 gives 2147483647, which the \fs branch then bounds to 800.
            valor = qMin<qint64>(valor * 10 + (m_entrada[m_pos].unicode() - '0'), 0x7FFFFFFF);
            ++m_pos;
        }
        // A single space after a control word is its delimiter and is consumed. Further spaces are
        // text.
        if (m_pos < m_entrada.size() && m_entrada[m_pos] == QLatin1Char(' '))
            ++m_pos;
        const int parametro = static_cast<int>(negativo ? -valor : valor);

        // Handled before destination and fallback checks. A negative count skips nothing, and a
        // count past the end stops at the end of the input.
        if (nombre == QLatin1String("bin")) {
            // Binary data: that many characters follow, whatever they are.
            m_pos += qMin<qint64>(qMax(0, parametro), m_entrada.size() - m_pos);
            return;
        }
        // The whole control word counts as one fallback character and is discarded.
        if (consumirFallback())
            return;
        palabra(nombre, conParametro, parametro);
        return;
    }

    if (c == QLatin1Char('\'')) {
        ++m_pos;
        int byte = -1;
        // Both hex digits must be present and valid. Otherwise the escape is dropped, and whatever
        // followed \' is read again as ordinary input.
        if (m_pos + 1 < m_entrada.size()) {
            const int alto = valorHex(m_entrada[m_pos]);
            const int bajo = valorHex(m_entrada[m_pos + 1]);
            if (alto >= 0 && bajo >= 0) {
                byte = alto * 16 + bajo;
                m_pos += 2;
            }
        }
        // consumirFallback runs only for a well-formed escape, so a malformed one does not use up
        // a fallback slot.
        if (byte < 0 || consumirFallback())
            return;
        const QChar decodificado = desdeWindows1252(static_cast<unsigned char>(byte));
        // Only the font table and body text receive decoded bytes; in other destinations they
        // vanish, and a null result is not added to text.
        if (m_estado.destino == Destino::TablaFuentes)
            textoFuente(decodificado);
        else if (m_estado.destino == Destino::Texto && !decodificado.isNull())
            agregar(decodificado);
        return;
    }

    // Control symbol: a backslash plus one non-letter, always exactly one character.
    ++m_pos;
    // \* is not counted as a fallback character; it only flags the next control word.
    if (c == QLatin1Char('*')) {
        m_estado.opcional = true;
        return;
    }
    if (consumirFallback())
        return;
    simbolo(c);
}

// After \uN the next uc characters are the Unicode-less fallback: each text
// character, \'hh escape or control word counts as one.
bool Analizador::consumirFallback()
{
    if (m_saltar <= 0)
        return false;
    --m_saltar;
    return true;
}

void Analizador::palabra(const QString &nombre, bool conParametro, int parametro)
{
    if (m_estado.destino == Destino::Saltar)
        return;
    // Any word that follows \*, known or not, marks the rest of its group as skipped.
    if (m_estado.opcional) {
        // \* before a destination we do not know: its whole group is skipped.
        m_estado.opcional = false;
        m_estado.destino = Destino::Saltar;
        return;
    }
    if (nombre == QLatin1String("fonttbl")) {
        m_estado.destino = Destino::TablaFuentes;
        return;
    }
    if (nombre == QLatin1String("colortbl")) {
        m_estado.destino = Destino::TablaColores;
        return;
    }
    // Destination words change only the current group's state, so the parent destination returns
    // at '}'.
    if (destinosIgnorados().contains(nombre)) {
        m_estado.destino = Destino::Saltar;
        return;
    }

    if (m_estado.destino == Destino::TablaFuentes) {
        if (nombre == QLatin1String("f")) {
            // Selects the entry that later name text goes to. Past 4096 entries, new numbers are
            // not inserted, so their names are dropped.
            m_fuenteEnTabla = parametro;
            if (!m_fuentes.contains(parametro) && m_fuentes.size() < 4096)
                m_fuentes.insert(parametro, Fuente{});
        } else if (nombre == QLatin1String("u")) {
            textoFuente(caracterUnicode(parametro));
            m_saltar = m_estado.uc;
        }
        return;
    }
    if (m_estado.destino == Destino::TablaColores) {
        // Every colour component is clamped to 0–255. Words other than red, green and blue are
        // ignored here.
        const int componente = qBound(0, parametro, 255);
        if (nombre == QLatin1String("red")) {
            m_rojo = componente;
            m_colorConComponentes = true;
        } else if (nombre == QLatin1String("green")) {
            m_verde = componente;
            m_colorConComponentes = true;
        } else if (nombre == QLatin1String("blue")) {
            m_azul = componente;
            m_colorConComponentes = true;
        }
        return;
    }

    PropiedadesCaracter &p = m_estado.caracter;
    // Toggle words: \b and \b1 switch on, \b0 switches off.
    const bool activo = !conParametro || parametro != 0;
    if (nombre == QLatin1String("deff")) {
        m_fuenteDefecto = parametro;
    } else if (nombre == QLatin1String("plain")) {
        // \plain resets only character properties, and \pard resets only alignment.
        p = PropiedadesCaracter{};
    } else if (nombre == QLatin1String("pard")) {
        m_estado.alineacion = Qt::AlignLeft;
    } else if (nombre == QLatin1String("f")) {
        p.fuente = parametro;
    } else if (nombre == QLatin1String("fs")) {
        // A missing or non-positive size falls back to 24 half-points, so \fs0 gives 12 pt. Other
        // sizes are bounded to 2–800 half-points.
        p.medioPuntos = (conParametro && parametro > 0) ? qBound(2, parametro, 800) : kMedioPuntosPorDefecto;
    } else if (nombre == QLatin1String("b")) {
        p.negrita = activo;
    } else if (nombre == QLatin1String("i")) {
        p.italica = activo;
    } else if (nombre == QLatin1String("ulnone")) {
        p.subrayada = false;
    } else if (nombre.startsWith(QLatin1String("ul")) && nombre != QLatin1String("ulc")) {
        p.subrayada = activo;
    } else if (nombre == QLatin1String("cf")) {
        // Negative colour indexes become 0, the automatic colour.
        p.color = qMax(0, parametro);
    } else if (nombre == QLatin1String("ql")) {
        m_estado.alineacion = Qt::AlignLeft;
    } else if (nombre == QLatin1String("qc")) {
        m_estado.alineacion = Qt::AlignHCenter;
    } else if (nombre == QLatin1String("qr")) {
        m_estado.alineacion = Qt::AlignRight;
    } else if (nombre == QLatin1String("qj")) {
        m_estado.alineacion = Qt::AlignJustify;
    } else if (nombre == QLatin1String("par") || nombre == QLatin1String("sect") || nombre == QLatin1String("page")
               || nombre == QLatin1String("row")) {
        terminarParrafo();
    } else if (nombre == QLatin1String("line")) {
        agregar(QChar::LineSeparator);
    } else if (nombre == QLatin1String("tab") || nombre == QLatin1String("cell")) {
        agregar(QLatin1Char('\t'));
    } else if (nombre == QLatin1String("u")) {
        agregar(caracterUnicode(parametro));
        m_saltar = m_estado.uc;
    } else if (nombre == QLatin1String("uc")) {
        m_estado.uc = qBound(0, parametro, 16);
    } else if (const QChar signo = signoDe(nombre); !signo.isNull()) {
        agregar(signo);
    }
}

void Analizador::simbolo(QChar c)
{
    if (m_estado.destino == Destino::Saltar)
        return;
    // Escaped braces and backslashes go through caracter as literal text. leerControl has already
    // checked the fallback count, so they are not counted twice.
    switch (c.unicode()) {
    case '\\':
    case '{':
    case '}':
        caracter(c);
        break;
    case '~':
        caracter(QChar(0x00A0));
        break;
    case '_':
        caracter(QChar(0x2011));
        break;
    case '\r':
    case '\n':
        // A backslash before CR or LF acts like \par, but only in body text.
        if (m_estado.destino == Destino::Texto)
            terminarParrafo();
        break;
    default:
        break;  // \- optional hyphen, \| \: and the rest show nothing
    }
}

void Analizador::caracter(QChar c)
{
    if (consumirFallback())
        return;
    switch (m_estado.destino) {
    case Destino::Texto:
        // Code points 0x80–0x9F arise when bytes were widened with fromLatin1, and they are
        // remapped as Windows-1252. Bytes 0xA0–0xFF are the same in both encodings and pass
        // unchanged.
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = desdeWindows1252(static_cast<unsigned char>(c.unicode()));
        if (!c.isNull())
            agregar(c);
        break;
    case Destino::TablaFuentes:
        textoFuente(c);
        break;
    case Destino::TablaColores:
        textoColor(c);
        break;
    case Destino::Saltar:
        break;
    }
}

void Analizador::textoFuente(QChar c)
{
    // Text before any \f, or for an entry that was never inserted, is dropped.
    if (m_fuenteEnTabla < 0)
        return;
    const auto encontrada = m_fuentes.find(m_fuenteEnTabla);
    if (encontrada == m_fuentes.end())
        return;
    Fuente &fuente = encontrada.value();
    if (fuente.completa)
        return;
    // The ';' ends the name, and later text for the same entry is ignored because it is complete.
    if (c == QLatin1Char(';')) {
        fuente.nombre = fuente.nombre.trimmed();
        fuente.completa = true;
    } else if (fuente.nombre.size() < kLargoNombreFuente && !c.isNull() && c.unicode() >= 0x20) {
        fuente.nombre.append(c);
    }
}

void Analizador::textoColor(QChar c)
{
    // Only ';' matters here. In "{\colortbl;\red255\green0\blue0;}" index 0 is an invalid colour
    // (automatic) and index 1 is red, so \cf1 paints red.
    if (c != QLatin1Char(';'))
        return;
    if (m_colores.size() < kColoresMaximos)
        m_colores.push_back(m_colorConComponentes ? QColor(m_rojo, m_verde, m_azul) : QColor());
    m_rojo = m_verde = m_azul = 0;
    m_colorConComponentes = false;
}

void Analizador::agregar(QChar c)
{
    if (m_estado.destino != Destino::Texto)
        return;
    // Control codes other than tab never enter a run; U+2028 from \line passes this test.
    if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
        return;
    // A pending paragraph break is realised first, so this character lands in the new block.
    crearBloquePendiente();
    // A change in properties flushes the old run, so each run is inserted with its own format.
    if (!m_pendiente.isEmpty() && !(m_propiedadesPendientes == m_estado.caracter))
        volcar();
    m_propiedadesPendientes = m_estado.caracter;
    m_pendiente.append(c);
    m_hayTexto = true;
    m_alineacionUltimoTexto = m_estado.alineacion;
}

void Analizador::volcar()
{
    if (m_pendiente.isEmpty())
        return;
    // The run is sanitised before insertion and may end up empty, in which case nothing is
    // inserted.
    const QString texto = sanear(m_pendiente);
    m_pendiente.clear();
    if (!texto.isEmpty())
        m_cursor.insertText(texto, formato(m_propiedadesPendientes));
}

void Analizador::crearBloquePendiente()
{
    if (!m_bloquePendiente)
        return;
    volcar();
    // The new block starts with a default block format; its alignment is set when it ends in
    // terminarParrafo or at the end of analizar.
    m_cursor.insertBlock(QTextBlockFormat(), formato(m_estado.caracter));
    m_bloquePendiente = false;
}

// A \par ends the paragraph it follows; the next one only starts with the
// next text, so the \par that closes the last paragraph adds no empty line.
void Analizador::terminarParrafo()
{
    if (m_estado.destino != Destino::Texto)
        return;
    // A second \par in a row creates the previously pending block here, so "\par\par" yields one
    // empty paragraph.
    crearBloquePendiente();
    volcar();
    QTextBlockFormat bloque = m_cursor.blockFormat();
    // Alignment is taken from the state at the paragraph's end, so the last \qc or \qr before \par
    // wins.
    bloque.setAlignment(m_estado.alineacion);
    m_cursor.setBlockFormat(bloque);
    // A block of length 1 holds only its separator. Giving it the current character format makes
    // an empty line take the current font size.
    if (m_cursor.block().length() <= 1)
        m_cursor.setBlockCharFormat(formato(m_estado.caracter));
    m_bloquePendiente = true;
    m_alineacionUltimoTexto = m_estado.alineacion;
}

QTextCharFormat Analizador::formato(const PropiedadesCaracter &p) const
{
    QTextCharFormat f;
    QString familia;
    // Without \f the \deff font is used. If that entry is missing or has an empty name, the \deff
    // entry is tried next, and failing both the document default font applies.
    const auto fuente = m_fuentes.constFind(p.fuente >= 0 ? p.fuente : m_fuenteDefecto);
    if (fuente != m_fuentes.constEnd())
        familia = fuente->nombre.trimmed();
    if (familia.isEmpty()) {
        const auto defecto = m_fuentes.constFind(m_fuenteDefecto);
        if (defecto != m_fuentes.constEnd())
            familia = defecto->nombre.trimmed();
    }
    if (!familia.isEmpty())
        f.setFontFamilies(QStringList{familia});
    f.setFontPointSize(p.medioPuntos / 2.0);
    f.setFontWeight(p.negrita ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italica);
    f.setFontUnderline(p.subrayada);
    // Index 0 is never applied, and neither is an out-of-range or invalid entry, so those runs
    // keep the automatic colour.
    if (p.color > 0 && p.color < static_cast<int>(m_colores.size()) && m_colores[p.color].isValid())
        f.setForeground(m_colores[p.color]);
    return f;
}

void leerTextoPlano(QStringView texto, QTextDocument &destino)
{
    QString normalizado = texto.toString();
    // CRLF is replaced first so that it yields one break rather than two; a lone CR then becomes
    // LF too.
    normalizado.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalizado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor(&destino);
    const QStringList lineas = normalizado.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        // The first line fills the document's existing first block, so empty input leaves one
        // empty block.
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(sanear(lineas.at(i)));
    }
}

}  // namespace

bool LectorRtf::esRtf(const QString &texto)
{
    // Leading whitespace is allowed, and the prefix check is case-sensitive.
    return texto.trimmed().startsWith(QLatin1String("{\\rtf"));
}

void LectorRtf::leer(const QString &rtf, QTextDocument &destino)
{
    // The default font is set before the RTF check, so plain text gets the same 12-point base.
    destino.clear();
    QFont base(QStringLiteral("Arial"));
    base.setPointSizeF(kMedioPuntosPorDefecto / 2.0);
    destino.setDefaultFont(base);
    if (!esRtf(rtf)) {
        leerTextoPlano(rtf, destino);
        return;
    }
    Analizador(rtf, destino).analizar();
}

void LectorRtf::leer(const QByteArray &rtf, QTextDocument &destino)
{
    // fromLatin1 maps each byte to the code point of the same value. In the RTF path, caracter
    // then remaps 0x80–0x9F.
    leer(QString::fromLatin1(rtf), destino);
}

std::shared_ptr<QTextDocument> LectorRtf::documento(const QString &rtf)
{
    auto documento = std::make_shared<QTextDocument>();
    leer(rtf, *documento);
    return documento;
}

QString LectorRtf::textoPlano(const QString &rtf)
{
    // The text is parsed into a temporary document, and only its plain text is returned.
    QTextDocument documento;
    leer(rtf, documento);
    return documento.toPlainText();
}

}  // namespace tenvora
