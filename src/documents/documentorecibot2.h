#pragma once

#include "core/clavevalors.h"
#include "core/configuracionlocal.h"
#include "documents/documento.h"
#include "documents/textorecibo.h"

#include <QString>

#include <memory>
#include <vector>

namespace tenvora {

// Every field of an official receipt printed on the office's pre-printed
// forms (T2). Format 1 fills the form's name, address, IVA and CUIT boxes
// and lays the detail under them; format 2 lays only the detail. Either way
// the detail is the formatted template line by line, its markers drawn as
// sizes, styles, rules and the concept table, never printed as typed.
struct ReciboT2 {
    int formato = 1;
    QString fecha;  // as printed: "FECHA: 15/04/2024", or just the date
    QString senor;
    QString direccion;
    QString iva;
    QString cuit;
    QString total;  // "$  85000.00"
    ListaTextoReciboFormato lineas;
    std::vector<TClaveValorS> conceptos;
    bool pie = true;  // the signature block at Abajo

    // The detail from the receipt's substituted text and the row's concept
    // table; raises ErrorConversion for a size marker that cannot be read.
    void fijarDetalle(const QString &texto, const ContextoRecibo &contexto);

    // "$  85000.00": symbol, two blanks, two decimals.
    static QString textoTotal(const QString &simbolo, Monto importe);
};

// The form at the stored positions (report units): the date at
// (FechaIzquierda, FechaArriba) and the body from Arriba, both from the left
// margin Izquierda, Derecha wide, the signature block at Abajo. The detail
// font is tamanoLetra when above 0, else 9 (format 1) or 10 (format 2).
std::unique_ptr<DocumentoPaginas> DocumentoReciboT2(const ReciboT2 &recibo, const PosicionesRecibo &posiciones,
                                                    int tamanoLetra);

// The empty format-1 form, to try the positions on the office's paper:
// "FECHA:" when the word is wanted, the signature block when asked for.
std::unique_ptr<DocumentoPaginas> DocumentoFacturaVacia(const PosicionesRecibo &posiciones, bool palabraFecha, bool pie);

}  // namespace tenvora
