/*
 * Turns the idle milliseconds from a FuenteInactividad into whole units.
 */
#include "core/inactividad.h"

#include <array>

namespace tenvora {

qint64 TiempoInactividad(int unidad, const FuenteInactividad &fuente)
{
    static constexpr std::array<qint64, 5> kMsPorUnidad = {7LL * 24 * 3600 * 1000, 24LL * 3600 * 1000,
                                                           3600LL * 1000, 60LL * 1000, 1000};
    if (unidad < 0 || unidad >= static_cast<int>(kMsPorUnidad.size()))
        return 0;
    // Integer division truncates: 90 idle minutes at unidad 2 give 1.
    return fuente.msDesdeUltimaEntrada() / kMsPorUnidad[static_cast<size_t>(unidad)];
}

}  // namespace tenvora
