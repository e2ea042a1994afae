#pragma once

#include <QtGlobal>

namespace tenvora {

// Where the time since the user's last keyboard or mouse input comes from;
// the window layer watches the input and implements it.
class FuenteInactividad {
public:
    virtual ~FuenteInactividad() = default;
    virtual qint64 msDesdeUltimaEntrada() const = 0;
};

// Whole weeks (unidad 0), days (1), hours (2), minutes (3) or seconds (4)
// since the last input; 0 for any other unidad.
qint64 TiempoInactividad(int unidad, const FuenteInactividad &fuente);

}  // namespace tenvora
