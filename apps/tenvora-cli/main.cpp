#include "cli/tenvoracli.h"

#include <QGuiApplication>
#include <QLocale>

#include <clocale>

int main(int argc, char **argv)
{
    // Receipts are drawn into PDF copies, which needs fonts but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QTextStream salida(stdout);
    QTextStream errores(stderr);
    QList<QByteArray> argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QByteArray(argv[i]);
    return tenvora::TenvoraCli().ejecutar(argumentos, salida, errores);
}
