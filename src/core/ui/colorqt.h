#pragma once

#include <QColor>

namespace tenvora {

// Colours of tenvora.ini are 0x00BBGGRR: red in the low byte, blue in the high one.
QColor colorQt(quint32 bgr);
quint32 colorIni(const QColor &color);

}  // namespace tenvora
