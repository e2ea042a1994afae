/*
 * Builds quick-contact addresses: it normalises typed Argentine phone numbers to the digits a
 * WhatsApp click-to-chat address takes, checks their length, and forms that address or a mailto
 * address for an e-mail.
 */
#include "messaging/contactorapido.h"

#include "records/persona.h"

namespace tenvora {

const QString kFormatoTelefonoWhatsApp =
    QStringLiteral("No se pudo interpretar el formato del teléfono ingresado.\r\n"
                   "Para usar WhatsApp, debe usar el formato:\r\n"
                   "(Cod. País)-(Cod. Area)-(Número de teléfono sin 15)\r\n"
                   "Ejemplo: 54-11-12345678");

QString normalizarTelefonoWhatsApp(const QString &telefono)
{
    QString p;
    // Every non-digit is dropped, so "(011) 15-1234" becomes "011151234".
    for (const QChar c : telefono.trimmed())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            p.append(c);
    // Prefixes are tried in this order and the first match wins; "1115" is tested before "11", so
    // "111512345678" gives "5491112345678" rather than "549111512345678". "1112345678" gives
    // "5491112345678", and digits with none of these prefixes, such as "0111...", come back
    // unchanged.
    if (p.startsWith(QLatin1String("15")))
        return QStringLiteral("54911") + p.mid(2);
    if (p.startsWith(QLatin1String("1115")))
        return QStringLiteral("54911") + p.mid(4);
    if (p.startsWith(QLatin1String("11")))
        return QStringLiteral("549") + p;
    if (p.startsWith(QLatin1String("911")))
        return QStringLiteral("54") + p;
    if (p.startsWith(QLatin1String("54911")))
        return p;
    if (p.startsWith(QLatin1String("5411")))
        return QStringLiteral("54911") + p.mid(4);
    return p;
}

QString normalizarTelefonoWhatsApp(const TPersona &persona, int telefono)
{
    // Any value other than 1 or 2 reads telefono_3.
    const QString &numero = telefono == 1 ? persona.telefono_1 : telefono == 2 ? persona.telefono_2 : persona.telefono_3;
    return normalizarTelefonoWhatsApp(numero);
}

bool EsTelefonoWhatsAppValido(const QString &numero)
{
    // Only counts characters; callers apply it to the normalised digits.
    return numero.size() >= 8;
}

QUrl DireccionWhatsApp(const QString &numero)
{
    return QUrl(QStringLiteral("https://api.whatsapp.com/send?phone=") + numero);
}

QUrl DireccionMailto(const QString &email)
{
    // Only "@" is left unescaped, and subject and body are left empty.
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(email.trimmed(), "@") + "?subject=&body=");
}

}  // namespace tenvora
