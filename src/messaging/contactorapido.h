#pragma once

#include <QString>
#include <QUrl>

namespace tenvora {

class TPersona;

// The international mobile number WhatsApp wants, from an Argentine phone as
// typed: its digits, with the country and mobile prefixes ("54", "9") put in
// or completed by the usual local forms ("15...", "11...", "5411..."). An
// empty phone gives an empty text.
QString normalizarTelefonoWhatsApp(const QString &telefono);
// The person's phone 1, 2 or 3, normalised.
QString normalizarTelefonoWhatsApp(const TPersona &persona, int telefono);

// What abrirWhatsApp says when the number is too short to be one.
extern const QString kFormatoTelefonoWhatsApp;
// A number of fewer than 8 characters cannot be a mobile number.
bool EsTelefonoWhatsAppValido(const QString &numero);
// WhatsApp's public click-to-chat address for the number.
QUrl DireccionWhatsApp(const QString &numero);

// "mailto:" + the address, percent-encoded so that "?" or "&" in it can add
// no header, + "?subject=&body=".
QUrl DireccionMailto(const QString &email);

}  // namespace tenvora
