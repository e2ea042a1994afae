/*
 * Connects the settlement tab's row signals to the payment dialogs of TFNuevaLiquidacion, each
 * through ConectarAccion with the tab's avisador. The tab and module are captured as raw pointers,
 * with the contract id, in each handler. After a dialog, the grid is filled again with
 * CompletarLiquidaciones.
 */
#include "settlements/ui/conexionpagos.h"

#include "core/consultas.h"
#include "core/dmodule1.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "settlements/ui/tfnuevaliquidacion.h"
#include "settlements/ui/tfsolapaliquidaciones.h"

namespace tenvora {

void ConectarPagos(TFSolapaLiquidaciones &solapa, TDModule1 &modulo, qint64 idcontrato)
{
    TFSolapaLiquidaciones *s = &solapa;
    TDModule1 *m = &modulo;
    ConectarAccion(s, &TFSolapaLiquidaciones::agregarLiquidacionSecundaria, s, s->avisador(), [s, m, idcontrato](qint64 id) {
        const QString mes = MesPagoDeLiquidacion(m->db(), id);
        // When no payment month is found for the settlement, no dialog opens and the grid is left
        // as it is.
        if (mes.isEmpty())
            return;
        TFNuevaLiquidacion::AgregarLiquidacionSecundaria(*m, idcontrato, mes, s);
        s->CompletarLiquidaciones(idcontrato);  // whether accepted or not
    });
    ConectarAccion(s, &TFSolapaLiquidaciones::editarLiquidacion, s, s->avisador(), [s, m, idcontrato](qint64 id) {
        // The grid is refilled and the row reselected only when the edit reports true; reselecting
        // by id is needed because refilling rebuilds the rows.
        if (TFNuevaLiquidacion::EditarLiquidacion(*m, idcontrato, id, s)) {
            s->CompletarLiquidaciones(idcontrato);
            s->seleccionarLiquidacion(id);
        }
    });
    ConectarAccion(s, &TFSolapaLiquidaciones::eliminarLiquidacion, s, s->avisador(), [s, m, idcontrato](qint64 id) {
        // The grid is refilled only when the deletion reports true.
        if (TFNuevaLiquidacion::EliminarLiquidacion(*m, id, s))
            s->CompletarLiquidaciones(idcontrato);
    });
}

void NuevoPagoEnSolapa(TFSolapaLiquidaciones &solapa, TDModule1 &modulo, qint64 idcontrato)
{
    if (TFNuevaLiquidacion::NuevoPago(modulo, idcontrato, &solapa))
        solapa.CompletarLiquidaciones(idcontrato);
}

}  // namespace tenvora
