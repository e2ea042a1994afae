#pragma once

#include "invoicing/armadocomprobante.h"

#include <QtGlobal>

#include <functional>

class QDialog;
class QWidget;

namespace tenvora {

class Avisador;
class TDModule1;

// The T3 entries of the settlement grid: the checks (with the pickers as
// windows), "Pre Impresión Recibo FE", the CAE request behind a waiting
// cursor, the result and the original PDF opened. ejecutar runs the dialog
// (QDialog::exec when empty, so tests answer it). Returns whether a voucher
// was approved.
bool FacturarLiquidacionVentana(TDModule1 &modulo, qint64 idliquidacion, OperacionFE operacion, QWidget *padre,
                                Avisador &avisador, const std::function<int(QDialog &)> &ejecutar = {});

}  // namespace tenvora
