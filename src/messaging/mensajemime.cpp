/*
 * Assembles an e-mail as raw MIME bytes. Header values pass through sinSaltos to lose their line
 * breaks, and values that are not plain ASCII become UTF-8 Base64 encoded words. The body is
 * always UTF-8 Base64 in 76-character lines. With attachments the message becomes multipart/mixed
 * with a fresh boundary: the text is the first part, and each attachment is typed by its
 * extension.
 */
#include "messaging/mensajemime.h"

#include <QFileInfo>
#include <QLocale>
#include <QUuid>

namespace tenvora {

namespace {

const QByteArray kCrlf = QByteArrayLiteral("\r\n");

QString sinSaltos(const QString &texto)
{
    // Line breaks become blanks, so a value cannot start a new header line.
    QString limpio = texto;
    limpio.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return limpio.trimmed();
}

bool esAsciiSimple(const QString &texto)
{
    for (const QChar c : texto) {
        // Control and non-ASCII characters need encoding, and text containing "=?" is encoded too,
        // so it is not read as an encoded word.
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return !texto.contains(QStringLiteral("=?"));
}

// Base64 in lines of 76 characters.
QByteArray base64EnLineas(const QByteArray &datos)
{
    const QByteArray b64 = datos.toBase64();
    QByteArray salida;
    // E.g. 100 bytes give 136 Base64 characters, sent as lines of 76 and 60, each ending in CRLF.
    for (qsizetype i = 0; i < b64.size(); i += 76)
        salida.append(b64.mid(i, 76)).append(kCrlf);
    return salida;
}

QByteArray conCrlf(const QString &texto)
{
    QString t = texto;
    // CRLF and lone CR are first reduced to LF and then every LF becomes CRLF, so "a\r\nb\rc"
    // gives three CRLF lines without doubled breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t.toUtf8();
}


QByteArray nombreArchivo(const QString &nombre)
{
    // Quotes and backslashes are removed so the name cannot close the quoted parameter; other
    // names use the extended filename* form with percent-encoded UTF-8.
    const QString limpio = sinSaltos(nombre).remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    if (esAsciiSimple(limpio))
        return "filename=\"" + limpio.toLatin1() + '"';
    return "filename*=UTF-8''" + limpio.toUtf8().toPercentEncoding();
}

}  // namespace

QByteArray EncabezadoCodificado(const QString &texto)
{
    const QString limpio = sinSaltos(texto);
    if (esAsciiSimple(limpio))
        return limpio.toLatin1();
    // Words of at most 45 UTF-8 bytes (60 in Base64), never cutting a
    // character in two.
    QByteArray salida;
    QByteArray palabra;
    const auto cerrar = [&] {
        // Every word after the first starts on a folded continuation line (CRLF plus a blank).
        if (!salida.isEmpty())
            salida.append("\r\n ");
        salida.append("=?UTF-8?B?").append(palabra.toBase64()).append("?=");
        palabra.clear();
    };
    for (qsizetype i = 0; i < limpio.size(); ++i) {
        // A surrogate pair is taken whole, so a four-byte character stays inside one word.
        const qsizetype largo = limpio.at(i).isHighSurrogate() && i + 1 < limpio.size() ? 2 : 1;
        const QByteArray caracter = limpio.mid(i, largo).toUtf8();
        i += largo - 1;
        // 45 bytes encode to exactly 60 Base64 characters. For example, 23 two-byte characters put
        // 22 in the first word (44 bytes), because the 23rd would make 46, and 1 in the next.
        if (palabra.size() + caracter.size() > 45)
            cerrar();
        palabra.append(caracter);
    }
    if (!palabra.isEmpty())
        cerrar();
    return salida;
}

QByteArray TipoMime(const QString &nombreArchivo)
{
    // Only the extension decides, without regard to case; an unknown or missing one gives
    // application/octet-stream.
    const QString extension = QFileInfo(nombreArchivo).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return "application/pdf";
    if (extension == QLatin1String("png"))
        return "image/png";
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return "image/jpeg";
    if (extension == QLatin1String("txt"))
        return "text/plain";
    return "application/octet-stream";
}

QByteArray MensajeMime::armar() const
{
    const QByteArray de = sinSaltos(deEmail).toUtf8();
    QByteArray m;
    // The C locale keeps English day and month names whatever the system locale.
    m.append("Date: ").append(QLocale::c().toString(fecha, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1());
    // E.g. an offset of -10800 s is -180 minutes and is written "-0300".
    const int desfase = fecha.offsetFromUtc() / 60;
    m.append(QStringLiteral("%1%2%3").arg(desfase < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                 .arg(qAbs(desfase) / 60, 2, 10, QLatin1Char('0'))
                 .arg(qAbs(desfase) % 60, 2, 10, QLatin1Char('0'))
                 .toLatin1())
        .append(kCrlf);
    m.append("From: ");
    if (!sinSaltos(deNombre).isEmpty())
        m.append(EncabezadoCodificado(deNombre)).append(' ');
    m.append('<').append(de).append('>').append(kCrlf);
    m.append("To: <").append(sinSaltos(para).toUtf8()).append('>').append(kCrlf);
    m.append("Subject: ").append(EncabezadoCodificado(asunto)).append(kCrlf);
    m.append("Message-ID: <").append(sinSaltos(idMensaje).toUtf8()).append('>').append(kCrlf);
    m.append("MIME-Version: 1.0").append(kCrlf);

    const QByteArray texto = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                             + base64EnLineas(conCrlf(cuerpo));
    // Without attachments the text part's headers follow the message headers directly, as a
    // single-part message.
    if (adjuntos.empty())
        return m.append(texto);

    // A new UUID on each call, so every message gets its own boundary.
    const QByteArray limite = "=_tenvora_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    m.append("Content-Type: multipart/mixed; boundary=\"").append(limite).append('"').append(kCrlf).append(kCrlf);
    // The text part carries its own headers after the first boundary; the preamble before it is
    // empty.
    m.append("--").append(limite).append(kCrlf).append(texto);
    for (const AdjuntoEmail &a : adjuntos) {
        m.append("--").append(limite).append(kCrlf);
        m.append("Content-Type: ").append(TipoMime(a.nombre)).append(kCrlf);
        m.append("Content-Transfer-Encoding: base64").append(kCrlf);
        m.append("Content-Disposition: attachment; ").append(nombreArchivo(a.nombre)).append(kCrlf).append(kCrlf);
        m.append(base64EnLineas(a.contenido));
    }
    // The closing delimiter adds "--" after the boundary, ending the multipart body.
    m.append("--").append(limite).append("--").append(kCrlf);
    return m;
}

}  // namespace tenvora
