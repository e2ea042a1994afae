#pragma once

#include "cli/conmodulo.h"

namespace tenvora {

// A command on the office's database.
template <typename Funcion>
QJsonValue enLaOficina(Funcion funcion)
{
    return conModulo([&funcion](TDModule1 &modulo) { return funcion(modulo.db()); });
}

// A period key (yyyymm) from the command line; que names it in the message.
QString periodoArgumento(const QString &texto, const QString &que = QStringLiteral("El período"));

}  // namespace tenvora
