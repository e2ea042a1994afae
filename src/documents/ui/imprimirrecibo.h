#pragma once

#include "documents/impresionrecibo.h"

#include <QtGlobal>

#include <functional>

class QDialog;
class QWidget;

namespace tenvora {

class Avisador;
class ConfiguracionLocal;
class Documento;
class TDModule1;

// How the receipt windows run; tests replace the modal parts.
struct OpcionesVentanasRecibo {
    Avisador *avisador = nullptr;            // message boxes when null
    std::function<int(QDialog &)> ejecutar;  // QDialog::exec when empty; runs the dialogs and the previews
    // Straight to the printer, without a preview (the default printer when
    // empty); true when printed.
    std::function<bool(const Documento &)> imprimir;
};

// A receipt of the settlement grid's "Imprimir Recibo" menu, from the
// questions to the PDF copy: the pre-print dialog of its family, then the
// preview, then what printing writes. Returns whether it reached the preview.
bool ImprimirReciboLiquidacion(TDModule1 &modulo, const ConfiguracionLocal &config, qint64 idliquidacion,
                               ImpresionRecibo::Pedido pedido, QWidget *padre,
                               const OpcionesVentanasRecibo &opciones = {});

}  // namespace tenvora
