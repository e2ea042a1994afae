/*
 * Checks that TFSplash shows its fixed window title, returns the state it was given, and among its
 * QLabel children shows the version after a "Ver: " prefix and a separate "Estado:" caption.
 */
#include "shell/ui/tfsplash.h"

#include <QLabel>

#include <gtest/gtest.h>

using tenvora::TFSplash;

namespace {

TEST(TFSplash, TituloVersionYEstado)
{
    TFSplash splash(QStringLiteral("1.2.3.4"));
    splash.fijarEstado(QStringLiteral("Iniciando..."));
    EXPECT_EQ(splash.windowTitle(), "Tenvora Splash");
    EXPECT_EQ(splash.estado(), "Iniciando...");
    QStringList textos;
    for (const QLabel *l : splash.findChildren<QLabel *>())
        textos << l->text();
    EXPECT_TRUE(textos.contains(QStringLiteral("Ver: 1.2.3.4")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Estado:")));
}

}  // namespace
