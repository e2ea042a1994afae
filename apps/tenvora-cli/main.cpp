#include "cli/tenvoracli.h"

#include <QCoreApplication>
#include <QLocale>

#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QTextStream salida(stdout);
    QTextStream errores(stderr);
    return tenvora::TenvoraCli().ejecutar(app.arguments().mid(1), salida, errores);
}
