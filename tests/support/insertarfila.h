#pragma once

#include "core/basedatos.h"

namespace tenvora::prueba {

// Inserts one row from column/value pairs; returns its id.
qint64 insertarFila(BaseDatos &db, const QString &tabla, const Parametros &valores);

}  // namespace tenvora::prueba
