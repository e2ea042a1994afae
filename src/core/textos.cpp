/*
 * Text helpers for names, tax IDs, zero-padded numbers, and checks on tax condition and e-mail
 * address, plus joining an address for a map search. EsEmailValido is a single-pass state machine
 * over code points.
 */
#include "core/textos.h"

namespace tenvora {

namespace {

QString cerosIzquierda(int n, int ancho)
{
    // The absolute value is taken in 64 bits so that the lowest int can be negated, and the sign
    // goes before the padding: -5 at width 4 gives "-0005".
    const QString digitos = QStringLiteral("%1").arg(qAbs(static_cast<qint64>(n)), ancho, 10, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + digitos : digitos;
}

bool esAtomo(char32_t c)
{
    // Printable Latin-1 except space and DEL, minus the special characters listed below.
    if (c < 33 || c > 255 || c == 127)
        return false;
    switch (c) {
    case '(': case ')': case '<': case '>': case '@': case ',': case ';':
    case ':': case '\\': case '/': case '"': case '.': case '[': case ']':
        return false;
    default:
        return true;
    }
}

bool esLetra(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool esLetraODigito(char32_t c)
{
    return esLetra(c) || (c >= '0' && c <= '9');
}

QString siEsAlias(const QString &valor, std::initializer_list<const char *> alias, const QString &nombre)
{
    // An empty value also becomes the canonical name, so a blank locality becomes "Capital
    // Federal".
    if (valor.isEmpty())
        return nombre;
    for (const char *a : alias) {
        if (valor.compare(QLatin1String(a), Qt::CaseInsensitive) == 0)
            return nombre;
    }
    return valor;
}

}  // namespace

QString DuplicarComillas(const QString &texto)
{
    return QString(texto).replace(QLatin1Char('"'), QStringLiteral("\"\""));
}

QString QuitarComaFinal(const QString &texto)
{
    // Removes at most one trailing comma.
    return texto.endsWith(QLatin1Char(',')) ? texto.chopped(1) : texto;
}

void SepararTexto(const QString &separador, const QString &texto, QStringList *lista)
{
    // Nothing is appended when the separator or the text is empty.
    if (!lista || separador.isEmpty() || texto.isEmpty())
        return;
    lista->append(texto.split(separador));
}

QString NormalizarSaltos(const QString &texto)
{
    QString resultado = texto;
    // CRLF is replaced first so that it becomes one newline rather than two.
    resultado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    resultado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return resultado;
}

QString NombreArchivoValido(const QString &texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        // Drops characters that file names cannot hold and turns spaces into underscores: "a b:c"
        // gives "a_bc".
        if (QStringLiteral("\\/:*?\"<>|").contains(c))
            continue;
        resultado += c == QLatin1Char(' ') ? QLatin1Char('_') : c;
    }
    return resultado;
}

QString CUITConFormato(const QString &texto)
{
    // Only an 11-character text is formatted, as 2-8-1: "20123456789" gives "20-12345678-9".
    if (texto.size() != 11)
        return texto;
    return texto.left(2) + QLatin1Char('-') + texto.mid(2, 8) + QLatin1Char('-') + texto.right(1);
}

QString CerosIzquierda4(int n)
{
    return cerosIzquierda(n, 4);
}

QString CerosIzquierda8(int n)
{
    return cerosIzquierda(n, 8);
}

bool EsCondicionIVAValida(const QString &texto)
{
    for (const char *condicion :
         {"Consumidor Final", "Responsable Inscripto", "Responsable Monotributo", "monotributo", "Exento"}) {
        if (texto.compare(QLatin1String(condicion), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool EsEmailValido(const QString &texto)
{
    enum class Estado { Inicio, Atomo, Comillas, Escapado, TrasComillas, TrasPunto, InicioDominio, Etiqueta, TrasGuion };
    // The local part is dot-separated atoms or quoted strings, then '@', then dot-separated labels
    // that begin with a letter and hold letters, digits and inner hyphens.
    Estado estado = Estado::Inicio;
    int etiquetas = 1;
    for (const char32_t c : texto.toUcs4()) {
        switch (estado) {
        case Estado::Inicio:
        case Estado::TrasPunto:
            if (esAtomo(c))
                estado = Estado::Atomo;
            else if (c == '"')
                estado = Estado::Comillas;
            else
                return false;
            break;
        case Estado::Atomo:
        case Estado::TrasComillas:
            if (c == '@')
                estado = Estado::InicioDominio;
            else if (c == '.')
                estado = Estado::TrasPunto;
            else if (estado == Estado::TrasComillas || !esAtomo(c))
                return false;
            break;
        case Estado::Comillas:
            // Inside quotes any character is taken except CR and code points above 255.
            if (c == 13 || c > 255)
                return false;
            if (c == '"')
                estado = Estado::TrasComillas;
            else if (c == '\\')
                estado = Estado::Escapado;
            break;
        case Estado::Escapado:
            // The escaped character is taken as it is, whatever it is.
            estado = Estado::Comillas;
            break;
        case Estado::InicioDominio:
            if (!esLetra(c))
                return false;
            estado = Estado::Etiqueta;
            break;
        case Estado::Etiqueta:
            if (c == '-') {
                estado = Estado::TrasGuion;
            } else if (c == '.') {
                estado = Estado::InicioDominio;
                ++etiquetas;
            } else if (!esLetraODigito(c)) {
                return false;
            }
            break;
        case Estado::TrasGuion:
            if (esLetraODigito(c))
                estado = Estado::Etiqueta;
            else if (c != '-')
                return false;
            break;
        }
    }
    // The text must end inside a label, so a trailing dot, hyphen or '@' fails.
    return estado == Estado::Etiqueta && etiquetas >= 2;
}

QString DireccionParaMapa(const QString &calle, const QString &numero, const QString &localidad,
                          const QString &provincia, const QString &pais)
{
    QString direccion = calle;
    // Only the number is left out when empty; the other three parts are always added after a
    // comma.
    if (!numero.isEmpty())
        direccion += QLatin1Char(',') + numero;
    direccion += QLatin1Char(',') +
                 siEsAlias(localidad, {"caba", "capital", "cap. fed.", "cap fed"}, QStringLiteral("Capital Federal"));
    direccion += QLatin1Char(',') + siEsAlias(provincia, {"ba", "bsas", "bs.as."}, QStringLiteral("Buenos Aires"));
    direccion += QLatin1Char(',') + siEsAlias(pais, {"arg"}, QStringLiteral("Argentina"));
    return direccion;
}

int IndiceEnCombo(const QString &texto, const QStringList &lista)
{
    // With duplicate entries the last one is chosen; -1 when the text is not in the list.
    return static_cast<int>(lista.lastIndexOf(texto));
}

}  // namespace tenvora
