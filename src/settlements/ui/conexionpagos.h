#pragma once

#include <QtGlobal>

class QWidget;

namespace tenvora {

class TDModule1;
class TFSolapaLiquidaciones;

// Wires the settlement tab of a contract to the payment dialog: "Agregar
// Liquidación Secundaria", "Editar" (and the double click on a row) and
// "Eliminar" open their dialog or question, and the grid is filled again
// afterwards as each one asks (keeping the selected row).
void ConectarPagos(TFSolapaLiquidaciones &solapa, TDModule1 &modulo, qint64 idcontrato);

// "Nuevo Pago / Liquidación" of the contract screen; refreshes the tab after "Aceptar".
void NuevoPagoEnSolapa(TFSolapaLiquidaciones &solapa, TDModule1 &modulo, qint64 idcontrato);

}  // namespace tenvora
