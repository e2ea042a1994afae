/*
 * Converts between single Windows-1252 bytes and Unicode characters. Bytes below 0x80 and from
 * 0xA0 up map to the same code point, and only 0x80-0x9F go through kAltos, indexed by byte minus
 * 0x80.
 */
#include "documents/windows1252.h"

namespace tenvora {

namespace {

// 0x80 .. 0x9F; 0 where the code page defines nothing.
constexpr char16_t kAltos[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

QChar desdeWindows1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kAltos[byte - 0x80]);
    return QChar(byte);
}

int aWindows1252(QChar caracter)
{
    const char16_t codigo = caracter.unicode();
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF))
        return codigo;
    // Any character outside both direct ranges is searched for in the table; a match gives its
    // slot plus 0x80.
    for (int i = 0; i < 32; ++i) {
        if (kAltos[i] != 0 && kAltos[i] == codigo)
            return 0x80 + i;
    }
    return -1;
}

}  // namespace tenvora
