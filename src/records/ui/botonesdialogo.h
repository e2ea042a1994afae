#pragma once

#include <functional>

class QDialog;
class QHBoxLayout;

namespace tenvora {

class Avisador;

// The editors' button row: "Aceptar" (the default button, running aceptar)
// and "Cancelar" (closing the window) at its right, named "aceptar" and
// "cancelar". Buttons of the editor's own go at the left with insertWidget(0, ...).
QHBoxLayout *BotonesAceptarCancelar(QDialog *dialogo, const std::function<void()> &aceptar);
// The same for editors whose "Aceptar" reads or saves: it runs through the
// window actions' guard, reporting to the editor's Avisador.
QHBoxLayout *BotonesAceptarCancelar(QDialog *dialogo, Avisador &avisador, const std::function<void()> &aceptar);

}  // namespace tenvora
