#pragma once

#include "core/monto.h"
#include "records/codigoscontrato.h"
#include "settlements/liquidacion.h"

#include <QString>

#include <optional>

namespace tenvora {

// The receipt families: T1 provisional on plain paper, T2 on pre-printed
// forms, T3 with an electronic voucher.
enum class FamiliaRecibo { T1, T2, T3 };

// The tenant's family; an old 0 or unknown code is T1.
FamiliaRecibo FamiliaReciboInquilino(TipoReciboInquilino tipo);
// Whether the owner's rent receipt deducts the commission (1, 5, 6, 7, and
// an unknown code, read as 1) and the family of his separate commission
// receipt (2, 5: T1; 3, 6: T2; 4, 7: T3; none otherwise).
bool DescuentaHonorarios(TipoReciboPropietario tipo);
std::optional<FamiliaRecibo> FamiliaHonorarios(TipoReciboPropietario tipo);

// The month of the row a receipt prints, as receipts use it:
//   TP  to pay in the month (its first row's total, to cents)
//   PM  paid in the month
//   PA  paid before this row (up to and including it, minus P)
//   P   this row's payment
//   R   remaining after this row: TP - PA - P, to cents
//   H   the office's commission on the row
//   X   owner's extras less owner's deductions
struct CifrasMesRecibo {
    Monto TP;
    Monto PM;
    Monto PA;
    Monto P;
    Monto R;
    Monto H;
    Monto X;

    static CifrasMesRecibo de(const ListaLiquidaciones &lista, const TLiquidacion &liquidacion);

    // Whether the month is paid in full.
    bool mesPagado() const { return TP <= PM; }
    // The owner's rent receipt: total, TP + X; partial, X + P when this
    // payment completes the month, else P; less H when deducted.
    Monto montoPropietario(bool descontarHonorarios, bool parcial) const;
    // What the owner copy shows as remaining: TP + X - PA - P, or TP - PA -
    // P for a partial receipt that completes the month.
    Monto restaPropietario(bool parcial) const;
};

}  // namespace tenvora
