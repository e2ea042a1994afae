#pragma once

#include "cli/conmodulo.h"
#include "core/avisador.h"

#include <QStringList>

namespace tenvora {

// A command on the office's database.
template <typename Funcion>
QJsonValue enLaOficina(Funcion funcion)
{
    return conModulo([&funcion](TDModule1 &modulo) { return funcion(modulo.db()); });
}

// A period key (yyyymm) from the command line; que names it in the message.
QString periodoArgumento(const QString &texto, const QString &que = QStringLiteral("El período"));

// Refuses a contract that does not exist.
void comprobarContrato(BaseDatos &db, qint64 idcontrato);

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
