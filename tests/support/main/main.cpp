#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

#if defined(TENVORA_PRUEBAS_VENTANAS)
#include "core/ui/pantalla.h"

#include <QApplication>
using Aplicacion = QApplication;
#elif defined(TENVORA_PRUEBAS_GUI)
#include <QGuiApplication>
using Aplicacion = QGuiApplication;
#else
#include <QCoreApplication>
using Aplicacion = QCoreApplication;
#endif

// Every test program runs under one application object, with the fixed
// number formats the programs set at start-up.
int main(int argc, char **argv)
{
    Aplicacion app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
#if defined(TENVORA_PRUEBAS_VENTANAS)
    // The window tests answer message boxes themselves.
    tenvora::SimularPantalla(true);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
