#pragma once

#include "core/monto.h"
#include "documents/contextorecibo.h"
#include "documents/documento.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tenvora {

struct ConfiguracionRecibos;

// One amount line of a receipt: its caption and the amount.
struct LineaImporte {
    QString titulo;
    Monto importe;
    friend bool operator==(const LineaImporte &, const LineaImporte &) = default;
};

// Every field of a provisional (T1) receipt, printed once as the original
// and again as the duplicate on the same page.
struct ReciboT1 {
    bool paraPropietario = false;
    QString numero;  // "00000042"; empty: a receipt without a number
    bool firma = false;  // the digital signature picture (tenant receipts)
    QString fecha;   // dd/mm/yyyy; empty: no date
    QString cuota;   // "3/24"
    QString texto;
    QString notas;
    QString tasas;   // one tax or service per line
    QString simbolo;
    std::vector<LineaImporte> detalle;  // rent, interest, extras..., totals, commission
    std::vector<LineaImporte> resumen;  // total to pay, previous payments, this payment, remaining
    bool original = true;
    bool duplicado = true;

    QString textoImporte(Monto importe) const;  // "$  85000.00"
};

// The amounts of a T1 receipt besides the row's own detail: the totals, the
// commission when it is shown and the four summary figures.
struct ImportesReciboT1 {
    Monto totalInquilino;
    std::optional<Monto> totalPropietario;  // owner receipts only
    std::optional<Monto> honorarios;
    Monto totalAPagar;
    Monto pagosAnteriores;
    Monto pagado;
    Monto resta;
};

// The detail and summary lines of the row for the tenant ("Para Locatario")
// or the owner ("Para Locador"): the rent (the original rent and a negative
// discount line when the contract discounts that instalment), interest,
// tenant extras and discounts, for the owner also his extras and
// deductions, then the totals and the commission titled palabraHonorarios.
ReciboT1 ArmarReciboT1(const ContextoRecibo &contexto, bool paraPropietario, const ImportesReciboT1 &importes,
                       const QString &palabraHonorarios);

// The A4 page: the original at the top, the duplicate below it (pushed down
// by the configured offset), each with logo, letterhead (the party's special
// one with its box when switched on), number, date, instalment, town, the
// text, the amounts, the notes, the taxes and the signature.
std::unique_ptr<DocumentoPaginas> DocumentoReciboT1(const ReciboT1 &recibo, const ConfiguracionRecibos &config);

}  // namespace tenvora
