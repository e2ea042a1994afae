#pragma once

#include "cli/tenvoracli.h"
#include "core/avisador.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/oficina.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace tenvora {

// What the commands of every subsystem share: reading ids and periods from
// the command line, and running on the office's data module.

// A record's number; que names it in the message of wrong usage.
qint64 NumeroDeArgumento(const QString &texto, const QString &que);
qint64 IdContratoDeArgumento(const QString &texto);
// A period yyyymm; anything else is wrong usage.
QString PeriodoDeArgumento(const QString &texto);
// Refuses a contract that does not exist.
void ComprobarContrato(BaseDatos &db, qint64 idcontrato);

// Runs a command on the office's data module; a date, amount or file the
// command cannot use is refused with its message.
template <typename Funcion>
QJsonValue conModulo(Funcion funcion)
{
    TDModule1 modulo;
    QString error;
    if (!modulo.abrir(Oficina::archivoIni(), &error))
        throw ErrorRechazo(error);
    try {
        return QJsonValue(funcion(modulo));
    } catch (const ErrorConversion &e) {
        throw ErrorRechazo(e.mensaje());
    }
}

// The same on the office's database.
template <typename Funcion>
QJsonValue enLaOficina(Funcion funcion)
{
    return conModulo([&funcion](TDModule1 &modulo) { return funcion(modulo.db()); });
}

// The user who typed the command already chose: every question is answered
// "Sí"; messages are kept, and a refusal becomes the command's error.
class AvisadorLinea : public Avisador {
public:
    void informar(const QString &texto, const QString & = {}) override { avisos << texto; }
    void advertir(const QString &texto, const QString & = {}) override { avisos << texto; }
    void error(const QString &texto, const QString & = {}) override { avisos << texto; }
    bool preguntar(const QString &, const QString & = {}) override { return true; }
    QStringList avisos;
};

}  // namespace tenvora
