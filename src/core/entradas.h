#pragma once

#include "core/monto.h"

#include <QString>

#include <optional>

namespace tenvora {

// What the boxes of the windows accept, one rule per kind of box. The rules
// say what may stand in a box while the user types (so "-" and ".5" pass in
// an amount box); reading the finished text is ImporteDeTexto and
// EnteroDeTexto. Windows build their validators from these rules
// (core/ui/validadorentrada.h), models and tests check texts with them.
enum class ReglaEntrada {
    Importe,          // a signed amount with any decimals: "-1234.5"
    ImporteCentavos,  // a signed amount with at most two decimals: "-12.55"
    Decimal,          // an unsigned rate: "5.25"
    Porcentaje,       // up to three whole digits and two decimals: "100.25"
    Digitos,          // a whole number 0 or more, ASCII digits only
};

bool AdmiteEntrada(ReglaEntrada regla, const QString &texto);
// The rule as a regular expression over the whole text.
QString PatronEntrada(ReglaEntrada regla);

// A finished amount box ("-1234.5", surrounding blanks ignored): empty when
// it is not a decimal number. Raises ErrorConversion with
// kTextoImporteDemasiadoGrande beyond ±Monto::kMaximo.
std::optional<Monto> ImporteDeTexto(const QString &texto);
// A finished whole-number box (days, skip and count boxes): empty unless it
// is digits only and fits in 64 bits.
std::optional<qint64> EnteroDeTexto(const QString &texto);

}  // namespace tenvora
