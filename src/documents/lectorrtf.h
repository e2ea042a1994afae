#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTextDocument;

namespace tenvora {

// Reads the RTF that rich-text editors write (letterheads) into a
// QTextDocument: font table and fonts (\f), sizes (\fs), bold, italic,
// underline, colour table and colours (\cf), paragraph alignment, \par,
// \line, \tab, \'hh escapes in Windows-1252, \uN with its \ucN fallback
// characters, and groups. Unknown destinations (\*), pictures, headers,
// style sheets and document information are skipped.
//
// Any input is accepted: the reader never fails, never recurses and runs in
// time proportional to its input; what it does not understand is dropped.
// A text that does not begin with "{\rtf" is taken as plain text.
class LectorRtf {
public:
    static void leer(const QString &rtf, QTextDocument &destino);
    // Bytes above 0x7F outside escapes are read as Windows-1252.
    static void leer(const QByteArray &rtf, QTextDocument &destino);

    static std::shared_ptr<QTextDocument> documento(const QString &rtf);
    static QString textoPlano(const QString &rtf);

    static bool esRtf(const QString &texto);
};

}  // namespace tenvora
