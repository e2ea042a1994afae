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
// forms (T2). Format 1 prints the detail as one block of text; format 2
// lays the formatted template line by line with its concept table.
struct ReciboT2 {
    int formato = 1;
    QString fecha;  // as printed: "FECHA: 15/04/2024", or just the date
    QString senor;
    QString direccion;
    QString iva;
    QString cuit;
    QString detalle;
    QString total;  // "$  85000.00"
    ListaTextoReciboFormato lineas;  // format 2
    std::vector<TClaveValorS> conceptos;  // format 2
    bool pie = true;  // the signature block at Abajo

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
