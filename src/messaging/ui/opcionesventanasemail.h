#pragma once

#include "core/ui/ejecutardialogo.h"
#include "messaging/ajustesemail.h"

#include <QString>

#include <functional>
#include <optional>

namespace tenvora {

class Avisador;

// What the e-mail windows are given by their opener.
struct OpcionesVentanasEmail {
    Avisador *avisador = nullptr;  // message boxes over the window when null
    EjecutarDialogo ejecutar;      // QDialog::exec when empty
    // The sending settings; the office's tenvora.ini when not given.
    std::optional<AjustesEmail> ajustes;
    // A line of text asked of the user (title, prompt); nothing when
    // cancelled. An input box when empty.
    std::function<std::optional<QString>(const QString &, const QString &)> pedirTexto;
};

inline AjustesEmail AjustesDe(const OpcionesVentanasEmail &opciones)
{
    return opciones.ajustes ? *opciones.ajustes : AjustesEmail::deLaOficina();
}

}  // namespace tenvora
