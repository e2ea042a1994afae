#include "core/ui/accionguardada.h"

#include "core/textoerror.h"

#include <QApplication>

namespace tenvora {

bool EjecutarGuardado(Avisador &avisador, const std::function<void()> &accion)
{
    QString texto;
    try {
        accion();
        return true;
    } catch (const std::exception &e) {
        texto = TextoError(e);
    }
    // An action that failed half-way may have left the wait cursor on.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    avisador.error(texto);
    return false;
}

}  // namespace tenvora
