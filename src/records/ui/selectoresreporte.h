#pragma once

#include "core/ui/ejecutardialogo.h"
#include "documents/ui/tfseleccionrangoperiodo.h"

namespace tenvora {

class TDModule1;

// The record pickers of the reports' range window: several properties at
// once (their addresses shown), or one owner ("Apellido, Nombre").
SelectoresFiltroReporte SelectoresRegistrosReporte(TDModule1 &modulo, EjecutarDialogo ejecutar = {});

}  // namespace tenvora
