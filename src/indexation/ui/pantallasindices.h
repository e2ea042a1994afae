#pragma once

#include "core/opcionessistema.h"
#include "core/ui/ejecutardialogo.h"

class QWidget;

namespace tenvora {

class Avisador;
class BaseDatos;

// What the index screens need from whoever opens them: the office's data,
// its switches, a parent window, the messages and how modal windows run.
struct ContextoPantallasIndices {
    BaseDatos &db;
    TOpcionesSistema opciones;
    QWidget *padre = nullptr;
    Avisador &avisador;
    EjecutarDialogo ejecutar;
};

// The menu "Índices / Indexación".
void ConsultarIndices(const ContextoPantallasIndices &c);
// "Ver y Aplicar Índices": the list of each series the office uses that has
// ready contracts, ICL first; a message when there is none.
void VerYAplicarIndices(const ContextoPantallasIndices &c);
void ImportarIndices(const ContextoPantallasIndices &c);

// The start-up checks, in the order the main window runs them.
// "Ajuste Frecuencia Indexación", only when some contract would change.
void AjusteFrecuenciaAlIniciar(const ContextoPantallasIndices &c);
// The message and the list of contracts without a rent for their next period.
void ContratosSinProximaCuotaAlIniciar(const ContextoPantallasIndices &c);
// With usa_icl_automatico: the notice naming the series with ready
// contracts, then their lists.
void IndexacionPendienteAlIniciar(const ContextoPantallasIndices &c);

}  // namespace tenvora
