#pragma once

#include <QString>

class QTextDocument;

namespace tenvora {

// Writes a QTextDocument as RTF that rich-text editors and LectorRtf read
// back: fonts, sizes, bold, italic, underline, colours, paragraph alignment,
// line breaks and tabs. The text is 7-bit: Windows-1252 characters become
// \'hh escapes and the rest \uN with a "?" fallback.
class EscritorRtf {
public:
    static QString escribir(const QTextDocument &documento);
};

}  // namespace tenvora
