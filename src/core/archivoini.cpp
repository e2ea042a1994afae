/*
 * Reads and writes ini files by loading the whole file into a list of lines on each call, editing
 * those lines and saving the whole file again, so comments, blank lines, unknown keys and their
 * order survive a write. Contenido holds the lines and whether the file used CRLF; decodificar
 * turns the bytes into text, trying UTF-8 first and falling back to a byte-by-byte Windows-1252
 * mapping. Every ArchivoIni method rereads the file, so no state is kept between calls. Saves go
 * through QSaveFile, so a failed save leaves the previous file in place.
 */
#include "core/archivoini.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>
#include <optional>
#include <vector>

namespace tenvora {

namespace {

// Characters 0x80-0x9F of Windows-1252; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> kWindows1252Alto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodificar(const QByteArray &bytes)
{
    // Stateless decoding of the whole file at once; on success a leading byte order mark is
    // removed.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bytes);
    if (!utf8.hasError())
        return texto.startsWith(QChar(0xFEFF)) ? texto.mid(1) : texto;
    texto.clear();
    texto.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Fallback: one character per byte, so bytes 0x80-0x9F go through the table (0x85 takes
        // kWindows1252Alto[5]) and any other byte becomes the code point of the same value, 0xE9
        // giving U+00E9.
        texto += (b >= 0x80 && b <= 0x9F) ? QChar(kWindows1252Alto[b - 0x80]) : QChar(b);
    }
    return texto;
}

// The file as lines, with where each section starts, so a write keeps every
// other line, comment and order as it was.
struct Contenido {
    QStringList lineas;
    // True when any CRLF appears anywhere; guardar then writes every line with CRLF, so mixed
    // endings become uniform.
    bool crlf = false;

    static Contenido leer(const QString &ruta)
    {
        Contenido c;
        QFile archivo(ruta);
        // A missing or unreadable file gives no lines, so reads fall back to their defaults and a
        // write creates the file from scratch.
        if (!archivo.open(QIODevice::ReadOnly))
            return c;
        const QString texto = decodificar(archivo.readAll());
        c.crlf = texto.contains(QStringLiteral("\r\n"));
        // Splitting on '\n' and chopping '\r' reads LF and CRLF files the same way.
        c.lineas = texto.split(QLatin1Char('\n'));
        for (QString &linea : c.lineas)
            if (linea.endsWith(QLatin1Char('\r')))
                linea.chop(1);
        // Trailing blank lines are dropped so repeated saves do not add them; guardar writes one
        // final line break.
        while (!c.lineas.isEmpty() && c.lineas.last().isEmpty())
            c.lineas.removeLast();
        return c;
    }

    bool guardar(const QString &ruta) const
    {
        QSaveFile archivo(ruta);
        if (!archivo.open(QIODevice::WriteOnly))
            return false;
        const QString fin = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        QString texto = lineas.join(fin);
        // No lines writes an empty file with no line break.
        if (!lineas.isEmpty())
            texto += fin;
        archivo.write(texto.toUtf8());
        return archivo.commit();
    }

    // The name is trimmed inside the brackets, so "[ DB ]" names "DB".
    static std::optional<QString> nombreSeccion(const QString &linea)
    {
        const QString t = linea.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
            return t.mid(1, t.size() - 2).trimmed();
        return std::nullopt;
    }

    static bool esClave(const QString &linea, const QString &clave, QString *valor)
    {
        const int igual = linea.indexOf(QLatin1Char('='));
        // The key is the text before the first '='; a line whose first non-blank character is ';'
        // is a comment even if it holds '='.
        if (igual < 0 || linea.trimmed().startsWith(QLatin1Char(';')))
            return false;
        if (linea.left(igual).trimmed().compare(clave, Qt::CaseInsensitive) != 0)
            return false;
        // The value is everything after the '=', untrimmed, so "Path = x" gives " x".
        if (valor)
            *valor = linea.mid(igual + 1);
        return true;
    }

    // Line range [inicio, fin) of the section's body; inicio = -1 when missing.
    std::pair<int, int> rango(const QString &seccion) const
    {
        // Only the first section with the name counts; a later duplicate header is ignored.
        // Example: ["[A]", "k=1", "", "[B]"] gives rango("A") = {1, 3}.
        for (int i = 0; i < lineas.size(); ++i) {
            const auto nombre = nombreSeccion(lineas.at(i));
            if (!nombre || nombre->compare(seccion, Qt::CaseInsensitive) != 0)
                continue;
            int fin = i + 1;
            while (fin < lineas.size() && !nombreSeccion(lineas.at(fin)))
                ++fin;
            return {i + 1, fin};
        }
        return {-1, -1};
    }

    std::optional<QString> valor(const QString &seccion, const QString &clave) const
    {
        const auto [inicio, fin] = rango(seccion);
        QString valor;
        // The inicio check makes a missing section yield nullopt; the first matching key wins.
        for (int i = inicio; inicio >= 0 && i < fin; ++i)
            if (esClave(lineas.at(i), clave, &valor))
                return valor;
        return std::nullopt;
    }
};

}  // namespace

ArchivoIni::ArchivoIni(QString ruta) : m_ruta(std::move(ruta)) {}

QString ArchivoIni::leerTexto(const QString &seccion, const QString &clave, const QString &porDefecto) const
{
    return Contenido::leer(m_ruta).valor(seccion, clave).value_or(porDefecto);
}

bool ArchivoIni::escribirTexto(const QString &seccion, const QString &clave, const QString &valor) const
{
    Contenido c = Contenido::leer(m_ruta);
    // Written in the caller's spelling with no spaces around '='; a replaced line takes this form.
    const QString linea = clave + QLatin1Char('=') + valor;
    auto [inicio, fin] = c.rango(seccion);
    if (inicio < 0) {
        // A new section goes at the end, after one blank line unless the file is empty or already
        // ends blank.
        if (!c.lineas.isEmpty() && !c.lineas.last().trimmed().isEmpty())
            c.lineas << QString();
        c.lineas << QLatin1Char('[') + seccion + QLatin1Char(']') << linea;
        return c.guardar(m_ruta);
    }
    for (int i = inicio; i < fin; ++i) {
        if (Contenido::esClave(c.lineas.at(i), clave, nullptr)) {
            c.lineas[i] = linea;
            return c.guardar(m_ruta);
        }
    }
    // New key: after the section's last non-blank line.
    int donde = fin;
    // Example: body ["k=1", "", ""] before the next header puts the new key right after "k=1",
    // keeping the blank lines that separate the sections.
    while (donde > inicio && c.lineas.at(donde - 1).trimmed().isEmpty())
        --donde;
    c.lineas.insert(donde, linea);
    return c.guardar(m_ruta);
}

bool ArchivoIni::existe(const QString &seccion, const QString &clave) const
{
    return Contenido::leer(m_ruta).valor(seccion, clave).has_value();
}

int ArchivoIni::leerEntero(const QString &seccion, const QString &clave, int porDefecto) const
{
    bool ok = false;
    // Trimmed, so " 12 " reads as 12; "12x", empty text or a number outside int fall back to
    // porDefecto.
    const int valor = leerTexto(seccion, clave).trimmed().toInt(&ok);
    return ok ? valor : porDefecto;
}

bool ArchivoIni::escribirEntero(const QString &seccion, const QString &clave, int valor) const
{
    return escribirTexto(seccion, clave, QString::number(valor));
}

QString ArchivoIni::leerMultilinea(const QString &seccion, const QString &clave) const
{
    // Every "/n" in the stored value becomes a line break on read.
    return leerTexto(seccion, clave).replace(QStringLiteral("/n"), QStringLiteral("\n"));
}

bool ArchivoIni::escribirMultilinea(const QString &seccion, const QString &clave, const QString &texto) const
{
    QString valor = texto;
    // CRLF is replaced first so one break becomes one "/n", not two; a lone CR also counts as a
    // break.
    valor.replace(QStringLiteral("\r\n"), QStringLiteral("/n"))
        .replace(QLatin1Char('\r'), QStringLiteral("/n"))
        .replace(QLatin1Char('\n'), QStringLiteral("/n"));
    return escribirTexto(seccion, clave, valor);
}

QStringList ArchivoIni::secciones() const
{
    QStringList nombres;
    for (const QString &linea : Contenido::leer(m_ruta).lineas)
        if (const auto nombre = Contenido::nombreSeccion(linea))
            nombres << *nombre;
    return nombres;
}

QStringList ArchivoIni::claves(const QString &seccion) const
{
    const Contenido c = Contenido::leer(m_ruta);
    const auto [inicio, fin] = c.rango(seccion);
    QStringList nombres;
    for (int i = inicio; inicio >= 0 && i < fin; ++i) {
        const QString &linea = c.lineas.at(i);
        const int igual = linea.indexOf(QLatin1Char('='));
        // igual > 0 skips lines that start with '=', so an empty key is never listed.
        if (igual > 0 && !linea.trimmed().startsWith(QLatin1Char(';')))
            nombres << linea.left(igual).trimmed();
    }
    return nombres;
}

bool ArchivoIni::borrarSeccion(const QString &seccion) const
{
    Contenido c = Contenido::leer(m_ruta);
    const auto [inicio, fin] = c.rango(seccion);
    // A missing section counts as already deleted.
    if (inicio < 0)
        return true;
    // Removes from the header line (inicio - 1) up to the next header, so the section's trailing
    // blank lines go with it.
    c.lineas.erase(c.lineas.begin() + (inicio - 1), c.lineas.begin() + fin);
    return c.guardar(m_ruta);
}

}  // namespace tenvora
