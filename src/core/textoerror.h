#pragma once

#include <QString>

#include <exception>

namespace tenvora {

// The Spanish text the user is shown for an error that stopped an action:
// the database's with "Error en la base de datos: " before it, a conversion
// or file error's own message, and a plain sentence for anything else.
QString TextoError(const std::exception &error);

}  // namespace tenvora
