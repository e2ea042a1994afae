#pragma once

#include "core/ui/ejecutardialogo.h"

#include <QString>

class QWidget;

namespace tenvora {

// The save dialog of every CSV export ("Exportacion de datos", "CSV Excel",
// starting in the working folder): the chosen file, ".csv" added when it has
// no extension; empty when cancelled.
QString PedirArchivoCsv(QWidget *padre, const EjecutarDialogo &ejecutar = {});

}  // namespace tenvora
