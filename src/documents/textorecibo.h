#pragma once

#include "core/clavevalors.h"
#include "core/monto.h"
#include "documents/contextorecibo.h"

#include <QString>

#include <optional>
#include <vector>

namespace tenvora {

// Receipt templates hold placeholders ("variables" on screen) such as
// %locatario%. A placeholder is looked for exactly as written, case and all;
// only when it is there are all its occurrences replaced, now without regard
// to case. Placeholders are replaced one after the other on the evolving
// text, so a value holding a later placeholder is replaced again; unknown
// ones stay as typed.
QString ReemplazarVariable(const QString &texto, const QString &variable, const QString &valor);

// The common placeholders (owner, tenant, amounts of the row, property,
// periods, contract dates and codes, currency), then the text trimmed.
// %periodoconfechas% raises ErrorConversion when the contract's dates cannot
// make the period. The second form also replaces %honorarios% and
// %honorariosenletras% with the row's commission.
QString reemplazarVariablesRecibo(const QString &texto, const ContextoRecibo &contexto);
QString reemplazarVariablesReciboConHonorarios(const QString &texto, const ContextoRecibo &contexto);

// The placeholders that depend on the receipt being printed rather than on
// the row, replaced in this order, then the text trimmed: %nombreinmobiliaria%,
// %monto%, %montoenletras%, %honorarios% and %honorariosenletras% (only when
// honorarios is given), %listadotasas%, %observaciones%.
struct ValoresImpresionRecibo {
    QString nombreInmobiliaria;
    Monto monto;
    std::optional<Monto> honorarios;
    QString listadoTasas;
    QString observaciones;
};
QString completarTextoRecibo(const QString &texto, const ValoresImpresionRecibo &valores);

// One line of a formatted template (pre-printed and electronic receipts)
// once its placeholders are replaced.
struct TTextoReciboFormato {
    enum class Tipo { Texto, LineaHorizontal, TablaConceptos };

    QString texto;  // without its markers, leading blanks kept; empty for the other kinds
    Tipo tipo = Tipo::Texto;
    int fuenteTamanio = 0;  // points from %fuente-NN%; 0: the receipt's base size
    bool fuenteNegrita = false;
    bool fuenteItalica = false;

    friend bool operator==(const TTextoReciboFormato &, const TTextoReciboFormato &) = default;
};
using ListaTextoReciboFormato = std::vector<TTextoReciboFormato>;

// Splits an already substituted text into formatted lines. A line that is
// only "%linea-horizontal%" or "%tabla-conceptos%" (blanks around allowed)
// is a rule or the concept table; any other line is text whose markers
// %fuente-NN%, %negrita% and %italica% apply to the whole line wherever they
// stand. Raises ErrorConversion for a size marker without a size of one to
// three digits closed by "%".
ListaTextoReciboFormato separarLineasFormato(const QString &texto);

// The formatted receipt: common placeholders with the commission, then
// %nombreinmobiliaria%, %monto% and %montoenletras% (the row's payment),
// %listadotasas% and %observaciones% of the party, trimmed and split.
ListaTextoReciboFormato armarTextoReciboFormateado(bool paraInquilino, const QString &texto,
                                                   const ContextoRecibo &contexto, const QString &nombreInmobiliaria,
                                                   const QString &listadoTasas);

// The concept table of formatted receipts: "Alquiler", "Punitorios",
// "Adicionales", "Descuentos" (negative), "Total" of the month, "Pagos
// Anteriores", "Pago Actual" and "Resta Pagar"; each amount is the
// contract's symbol, a blank and two decimals.
std::vector<TClaveValorS> armarTablaConceptos(const ContextoRecibo &contexto);

// "$ 85000.00": symbol, a blank and the amount with two decimals.
QString TextoImporteRecibo(const QString &simbolo, Monto importe);

}  // namespace tenvora
