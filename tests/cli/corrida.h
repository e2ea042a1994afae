#pragma once

#include "cli/tenvoracli.h"
#include "support/impresionqt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tenvora::prueba {

// One run of tenvora-cli: its exit status and what it wrote. Every test of
// the command line prints Qt texts the same way (support/impresionqt.h).
struct Corrida {
    int estado = 0;
    QString salida;
    QString errores;

    QJsonDocument json() const { return QJsonDocument::fromJson(salida.toUtf8()); }
    QJsonObject objeto() const { return json().object(); }
    QJsonArray lista() const { return json().array(); }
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

// The same with what the command reads from standard input.
inline Corrida correr(const QStringList &argumentos, QString entrada)
{
    QTextStream in(&entrada);
    fijarEntradaCli(&in);
    Corrida c = correr(argumentos);
    fijarEntradaCli(nullptr);
    return c;
}

}  // namespace tenvora::prueba
