#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

// Every test program runs under one QApplication (offscreen in CI), with the
// fixed number formats the programs set at start-up.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
