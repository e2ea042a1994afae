#pragma once

#include "documents/ui/imprimirrecibo.h"

#include <QtGlobal>

namespace tenvora {

class ConfiguracionLocal;
class TDModule1;
class TFSolapaLiquidaciones;

// Adds "Imprimir Recibo" to the settlement tab's pop-up menu: its entries
// are captioned and shown for the row's contract and month each time the
// menu opens, each prints its receipt, and the grid is filled again after
// any of them.
void ConectarRecibos(TFSolapaLiquidaciones &solapa, TDModule1 &modulo, const ConfiguracionLocal &config,
                     qint64 idcontrato, OpcionesVentanasRecibo opciones = {});

}  // namespace tenvora
