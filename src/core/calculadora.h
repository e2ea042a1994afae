#pragma once

#include <QString>

namespace tenvora {

// The desktop calculator the main window and the contract screen start: the
// first of the usual ones found on PATH; empty when there is none. It is
// started by its path, never through a shell.
QString RutaCalculadora();

}  // namespace tenvora
