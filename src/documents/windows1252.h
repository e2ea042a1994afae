#pragma once

#include <QChar>

namespace tenvora {

// The Windows-1252 code page of RTF texts written on Windows: its bytes
// 0x80-0x9F hold typographic signs where Latin-1 has control codes.

// The character of a byte; a null QChar for the five bytes the page leaves
// undefined.
QChar desdeWindows1252(unsigned char byte);
// The byte of a character; -1 when the page has none for it.
int aWindows1252(QChar caracter);

}  // namespace tenvora
