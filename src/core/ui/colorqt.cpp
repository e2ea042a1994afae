/*
 * Converts between the settings' 0x00BBGGRR colours and QColor; colorIni first turns any colour
 * spec into RGB before packing.
 */
#include "core/ui/colorqt.h"

#include "core/configuracionlocal.h"

namespace tenvora {

QColor colorQt(quint32 bgr)
{
    return QColor(colorbgr::rojo(bgr), colorbgr::verde(bgr), colorbgr::azul(bgr));
}

quint32 colorIni(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return colorbgr::desdeRGB(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace tenvora
