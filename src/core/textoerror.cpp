/*
 * Maps an exception to the message the user sees, choosing the text by the exception's concrete
 * type.
 */
#include "core/textoerror.h"

#include "core/archivos.h"
#include "core/basedatos.h"
#include "core/errorconversion.h"

#include <new>

namespace tenvora {

QString TextoError(const std::exception &error)
{
    // The program's own error types are checked first, then bad_alloc; any other exception falls
    // through to its what() text.
    if (const auto *sql = dynamic_cast<const ErrorSql *>(&error))
        return QStringLiteral("Error en la base de datos: ") + sql->mensaje();
    if (const auto *conversion = dynamic_cast<const ErrorConversion *>(&error))
        return conversion->mensaje();
    if (const auto *archivo = dynamic_cast<const ErrorArchivo *>(&error))
        return archivo->mensaje();
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return QStringLiteral("No hay memoria suficiente para terminar la operación.");
    return QStringLiteral("No se pudo terminar la operación: ") + QString::fromUtf8(error.what());
}

}  // namespace tenvora
