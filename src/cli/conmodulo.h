#pragma once

#include "cli/tenvoracli.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/oficina.h"

#include <QJsonValue>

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

}  // namespace tenvora
