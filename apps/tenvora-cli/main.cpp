#include "cli/tenvoracli.h"

#include <QCoreApplication>
#include <QLocale>

#include <clocale>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QTextStream salida(stdout);
    QTextStream errores(stderr);
    QList<QByteArray> argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QByteArray(argv[i]);
    return tenvora::TenvoraCli().ejecutar(argumentos, salida, errores);
}
