#pragma once

#include "invoicing/accesoafip.h"
#include "invoicing/armadocomprobante.h"

#include <QtGlobal>

#include <functional>

class QDialog;
class QWidget;

namespace tenvora {

class Avisador;
class TDModule1;
struct ResultadoFacturacion;

// The T3 entries of the settlement grid: the checks (with the pickers as
// windows), "Pre Impresión Recibo FE", the CAE request behind a waiting
// cursor, the result and the original PDF opened. ejecutar runs the dialogs
// (QDialog::exec when empty, so tests answer them); acceso reaches AFIP (the
// office's when empty). Returns whether a voucher was approved.
bool FacturarLiquidacionVentana(TDModule1 &modulo, qint64 idliquidacion, OperacionFE operacion, QWidget *padre,
                                Avisador &avisador, const std::function<int(QDialog &)> &ejecutar = {},
                                const FabricaAccesoAFIP &acceso = {});

// An issue's outcome for the user: AFIP's refusal, or "Comprobante emitido
// con éxito." with AFIP's observations and the original PDF opened (when
// abrirPdf). Returns whether it was approved.
bool MostrarResultadoFacturacion(const ResultadoFacturacion &resultado, Avisador &avisador, bool abrirPdf);

// The hourglass while AFIP is asked.
struct CursorEspera {
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera &) = delete;
    CursorEspera &operator=(const CursorEspera &) = delete;
};

// The office's access to AFIP unless a test gives its own.
std::unique_ptr<AccesoAFIP> CrearAccesoAFIP(TDModule1 &modulo, const FabricaAccesoAFIP &acceso);

}  // namespace tenvora
