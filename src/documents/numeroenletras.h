#pragma once

#include "core/monto.h"

#include <QString>

namespace tenvora {

// Whether numeroEnLetras can spell the amount: its absolute value, rounded
// to cents, is at most Monto::kMaximo. Receipts check it before they print
// anything.
bool MontoEnLetrasValido(Monto monto);

// The amount in Spanish words, capitals, as receipts print it: "MIL
// DOSCIENTOS CINCUENTA CON 50/100". The sign is dropped; the amount is first
// rounded to cents, halves away from zero, so 12.999 reads "TRECE". An
// amount it cannot spell gives "ERROR EN ARGUMENTOS".
QString numeroEnLetras(Monto monto);

}  // namespace tenvora
