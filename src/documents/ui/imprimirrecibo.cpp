/*
 * Runs the receipt printing for one settlement. It loads the receipt configuration, prepares the
 * ImpresionRecibo and shows the pre-print dialog of its family. Only when that dialog is accepted
 * does it call aceptar, show the preview and call finalizar, in that order. All of this runs
 * inside EjecutarGuardado with the chosen Avisador.
 */
#include "documents/ui/imprimirrecibo.h"

#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "documents/ui/tfpreimpresionrecibo.h"
#include "documents/ui/tfpreimpresionreciboc.h"
#include "documents/ui/tfvistaprevia.h"

namespace tenvora {

bool ImprimirReciboLiquidacion(TDModule1 &modulo, const ConfiguracionLocal &config, qint64 idliquidacion,
                               ImpresionRecibo::Pedido pedido, QWidget *padre, const OpcionesVentanasRecibo &opciones)
{
    AvisadorVentanas avisadorPropio(padre);
    // Without a caller's Avisador, messages go to a local one over padre that lives only for this
    // call.
    Avisador &avisador = opciones.avisador ? *opciones.avisador : avisadorPropio;
    bool mostrado = false;
    EjecutarGuardado(avisador, [&] {
        const ConfiguracionRecibos recursos = ConfiguracionRecibos::cargar(modulo.db(), config);
        const std::unique_ptr<ImpresionRecibo> impresion =
            ImpresionRecibo::preparar(modulo, avisador, recursos, idliquidacion, pedido);
        // When preparar gives nothing, the call ends without a dialog and returns false.
        if (!impresion)
            return;
        std::unique_ptr<QDialog> dialogo;
        // FamiliaRecibo::T2 gets TFPreImpresionReciboC; every other family gets
        // TFPreImpresionRecibo.
        if (impresion->familia() == FamiliaRecibo::T2)
            dialogo = std::make_unique<TFPreImpresionReciboC>(*impresion, padre);
        else
            dialogo = std::make_unique<TFPreImpresionRecibo>(*impresion, padre);
        // A cancelled dialog returns before aceptar, so nothing is accepted, previewed or
        // finalised.
        const int resultado = opciones.ejecutar ? opciones.ejecutar(*dialogo) : dialogo->exec();
        if (resultado != QDialog::Accepted)
            return;
        impresion->aceptar();
        TFVistaPrevia::mostrar(impresion->documento(), padre, opciones.ejecutar);
        impresion->finalizar();
        mostrado = true;
    });
    return mostrado;
}

}  // namespace tenvora
