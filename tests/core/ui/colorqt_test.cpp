/*
 * Checks that BGR-packed colour values keep red in the low byte when turned into a QColor, and
 * that colorIni packs a QColor back the same way.
 */
#include "core/ui/colorqt.h"

#include "core/configuracionlocal.h"

#include <gtest/gtest.h>

using namespace tenvora;

TEST(ColorQt, RedIsTheLowByte)
{
    EXPECT_EQ(colorQt(colorbgr::Rojo), QColor(255, 0, 0));
    EXPECT_EQ(colorQt(colorbgr::Azul), QColor(0, 0, 255));
    EXPECT_EQ(colorQt(colorbgr::Naranja), QColor(255, 128, 0));
    EXPECT_EQ(colorQt(colorbgr::Granate), QColor(128, 0, 0));
    EXPECT_EQ(colorIni(QColor(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_EQ(colorIni(colorQt(0x0000CE)), 0x0000CEu);
}
