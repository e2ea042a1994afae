/*
 * Turns text into bytes for a form read as Windows-1252. TextoWindows1252 maps each character
 * through aWindows1252, and CodificarValorFormulario percent-encodes those bytes as one form
 * value.
 */
#include "messaging/codificacionformulario.h"

#include "documents/windows1252.h"

namespace tenvora {

QByteArray TextoWindows1252(const QString &texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // A surrogate pair counts as one character: the low half is skipped, and the high half in
        // c then yields a single "?".
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ++i;  // one character outside the page: one "?"
        // A lone surrogate also becomes "?", as does any character for which aWindows1252 returns
        // a negative value.
        const int byte = c.isSurrogate() ? -1 : aWindows1252(c);
        bytes.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

QByteArray CodificarValorFormulario(const QString &texto)
{
    static const QByteArray kConservados = QByteArrayLiteral("@!$'()*-._");
    static const char kHex[] = "0123456789abcdef";
    QByteArray salida;
    for (const char c : TextoWindows1252(texto)) {
        const auto b = static_cast<unsigned char>(c);
        // Only ASCII letters, digits and kConservados pass through; bytes 0x80 and above are
        // always escaped, e.g. "é" (0xE9) becomes "%e9" and "a b" becomes "a+b".
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || kConservados.contains(c)) {
            salida.append(c);
        } else if (b == ' ') {
            salida.append('+');
        } else {
            salida.append('%');
            salida.append(kHex[b >> 4]);
            salida.append(kHex[b & 0x0F]);
        }
    }
    return salida;
}

}  // namespace tenvora
