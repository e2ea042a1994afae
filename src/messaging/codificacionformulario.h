#pragma once

#include <QByteArray>
#include <QString>

namespace tenvora {

// The mailer pages read their form as Windows-1252 text: each character
// becomes its byte of that page ("€" is 0x80) and a character the page
// lacks becomes "?".
QByteArray TextoWindows1252(const QString &texto);

// One form value: its Windows-1252 bytes with A-Z, a-z, 0-9, "@" and
// ! $ ' ( ) * - . _ kept, a blank as "+" and every other byte as "%" and two
// lower-case hex digits. The page's form parser reads back exactly the text.
QByteArray CodificarValorFormulario(const QString &texto);

}  // namespace tenvora
