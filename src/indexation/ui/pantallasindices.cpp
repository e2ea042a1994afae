/*
 * Entry points for the index menu and the start-up checks. Each takes a ContextoPantallasIndices
 * and shows its screens through ejecutarDialogo with the context's runner. The start-up checks
 * return without opening anything when there is nothing to show.
 */
#include "indexation/ui/pantallasindices.h"

#include "core/avisador.h"
#include "indexation/aplicacionindices.h"
#include "indexation/contratossinproximacuota.h"
#include "indexation/listaindexacion.h"
#include "indexation/ui/tfajustefrecuencia.h"
#include "indexation/ui/tfcontratossinproximacuota.h"
#include "indexation/ui/tfimportarindices.h"
#include "indexation/ui/tfindices.h"
#include "indexation/ui/tflistaindexacion.h"

namespace tenvora {

namespace {

// One list screen per series, built and handed to ejecutarDialogo in turn, in the order the series
// come.
void abrirListas(const ContextoPantallasIndices &c, const std::vector<TipoIndice> &series)
{
    for (const TipoIndice tipo : series) {
        TFListaIndexacion::Opciones opciones;
        opciones.avisador = &c.avisador;
        opciones.ejecutar = c.ejecutar;
        TFListaIndexacion lista(c.db, ListaIndexacion::cargar(c.db, tipo), c.padre, std::move(opciones));
        ejecutarDialogo(c.ejecutar, lista);
    }
}

}  // namespace

void ConsultarIndices(const ContextoPantallasIndices &c)
{
    TFIndices ventana(c.db, c.opciones, c.padre, &c.avisador);
    ejecutarDialogo(c.ejecutar, ventana);
}

void VerYAplicarIndices(const ContextoPantallasIndices &c)
{
    const std::vector<TipoIndice> series = SeriesParaAplicar(c.db, c.opciones);
    // With no series to apply, a message is shown instead of an empty list.
    if (series.empty()) {
        c.avisador.informar(kSinContratosParaAplicar);
        return;
    }
    abrirListas(c, series);
}

void ImportarIndices(const ContextoPantallasIndices &c)
{
    TFImportarIndices ventana(c.db, c.avisador, c.padre);
    ejecutarDialogo(c.ejecutar, ventana);
}

void AjusteFrecuenciaAlIniciar(const ContextoPantallasIndices &c)
{
    AjusteFrecuencia ajuste = AjusteFrecuencia::analizar(c.db);
    // When the analysis finds no changes, no window is opened.
    if (!ajuste.hayCambios())
        return;
    TFAjusteFrecuencia ventana(c.db, std::move(ajuste), c.avisador, c.padre);
    ejecutarDialogo(c.ejecutar, ventana);
}

void ContratosSinProximaCuotaAlIniciar(const ContextoPantallasIndices &c)
{
    const ContratosSinProximaCuota lista = ContratosSinProximaCuota::buscar(c.db);
    if (lista.vacia())
        return;
    // The warning comes before the window that lists the contracts.
    c.avisador.advertir(ContratosSinProximaCuota::kAviso);
    TFContratosSinProximaCuota ventana(lista.tabla(), c.padre);
    ejecutarDialogo(c.ejecutar, ventana);
}

void IndexacionPendienteAlIniciar(const ContextoPantallasIndices &c)
{
    // This check runs only when usa_icl_automatico is exactly 1. It then shows the notice naming
    // the series and opens their lists.
    if (c.opciones.usa_icl_automatico != 1)
        return;
    const std::vector<TipoIndice> series = SeriesParaAplicar(c.db, c.opciones);
    if (series.empty())
        return;
    c.avisador.informar(TextoAvisoIndexacion(series));
    abrirListas(c, series);
}

}  // namespace tenvora
