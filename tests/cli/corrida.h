#pragma once

#include "cli/tenvoracli.h"

#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tenvora::prueba {

// One run of tenvora-cli: its exit status and what it wrote.
struct Corrida {
    int estado = 0;
    QString salida;
    QString errores;
    QJsonDocument json() const { return QJsonDocument::fromJson(salida.toUtf8()); }
};

inline Corrida correr(const QStringList &argumentos)
{
    Corrida c;
    QTextStream out(&c.salida);
    QTextStream err(&c.errores);
    c.estado = TenvoraCli().ejecutar(argumentos, out, err);
    out.flush();
    err.flush();
    return c;
}

}  // namespace tenvora::prueba
