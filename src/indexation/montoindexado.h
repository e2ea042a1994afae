#pragma once

#include "core/monto.h"

namespace tenvora {

// A rent times an index coefficient, to the nearest whole unit with halves
// to the even unit. The coefficient counts as the decimal it stands for
// (its shortest text: 2.325, not the binary double just below it), and the
// product is worked out exactly. Raises ErrorConversion with
// kTextoImporteDemasiadoGrande when the result is beyond Monto::kMaximo, and
// for a coefficient that is not finite.
Monto MontoIndexado(Monto base, double coeficiente);

}  // namespace tenvora
