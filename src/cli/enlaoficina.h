#pragma once

#include "cli/tenvoracli.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/oficina.h"

namespace tenvora {

// Runs a command on the office's data module; a date or amount that cannot
// be read is refused with its message.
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

// A period key (yyyymm) from the command line; que names it in the message.
QString periodoArgumento(const QString &texto, const QString &que = QStringLiteral("El período"));

}  // namespace tenvora
