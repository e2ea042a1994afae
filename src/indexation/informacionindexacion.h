#pragma once

#include <QString>

#include <vector>

namespace tenvora {

// The start-up window "Indexación de precios": the ways a contract's rent
// can be updated, each with the explanation its "+ Info" button shows.
struct InformacionIndexacion {
    struct Opcion {
        QString titulo;
        QString explicacion;  // line breaks as "\r\n"
    };

    static inline const QString kTitulo = QStringLiteral("Indexación de precios");
    static inline const QString kNoVolverAMostrar = QStringLiteral("No volver a mostrar este mensaje");

    static const std::vector<Opcion> &opciones();
};

}  // namespace tenvora
