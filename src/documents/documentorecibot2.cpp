/*
 * Builds the one-page printable document for a T2 receipt from a ReciboT2 and the stored form
 * positions. The date is drawn first. Format 2 then lays only the detail from the top. Any other
 * format value first draws the captioned name, address, IVA and CUIT boxes between two rules, then
 * the detail. The signature block follows when pie is set. DocumentoFacturaVacia sends an empty
 * ReciboT2 down the same path.
 */
#include "documents/documentorecibot2.h"

#include "documents/disposicionrecibo.h"

#include <algorithm>

namespace tenvora {

namespace {

// Only size and weight are set; every other FuenteTexto member keeps its default.
FuenteTexto fuente(double puntos, bool negrita = false)
{
    FuenteTexto f;
    f.puntos = puntos;
    f.negrita = negrita;
    return f;
}

// Format 1: captions and rules of the form, the values beside them.
void cuerpoFormato1(Pagina &pagina, const ReciboT2 &r, const PosicionesRecibo &p, int tamanoLetra)
{
    LienzoReporte lienzo(pagina);
    const int x = p.izquierda;
    const int y = p.arriba;
    // Rules and the detail run 30 past the form width: with derecha 500 they are 530 wide.
    const int ancho = p.derecha + 30;
    // Splits the IVA row in two. With derecha 500, mitad is 250: the IVA value box is 250 - 92 =
    // 158 wide, and CUIT starts at x + 250 with a value box of 500 - 250 - 88 = 162.
    const int mitad = p.derecha / 2;
    // Each field is an 85-wide bold caption with its value 88 to the right, so the value width is
    // what remains of the span.
    auto campo = [&](int cx, int cy, int anchoValor, const QString &titulo, const QString &valor) {
        lienzo.etiqueta(cx, cy, 85, titulo, fuente(9, true));
        lienzo.etiqueta(cx + 88, cy, anchoValor, valor, fuente(10));
    };
    lienzo.regla(x, y, ancho);
    campo(x, y + 6, p.derecha - 88, QStringLiteral("Señor (es):"), r.senor);
    campo(x, y + 28, p.derecha - 88, QStringLiteral("Dirección:"), r.direccion);
    // The clamp keeps the width at 0 instead of negative when derecha is under 184.
    campo(x, y + 50, std::max(0, mitad - 92), QStringLiteral("I.V.A.:"), r.iva);
    campo(x + mitad, y + 50, std::max(0, p.derecha - mitad - 88), QStringLiteral("C.U.I.T.:"), r.cuit);
    lienzo.regla(x, y + 72, ancho);
    // The detail's first line 80 below the top, aligned with the captions.
    armarTextoReciboT2(pagina, r.lineas, ancho, x - 15, y + 74, r.conceptos, tamanoLetra > 0 ? tamanoLetra : 9);
}

// The signature block: rules across the form at Abajo and Abajo + 80, the
// signature and clarification lines on the left, the total on the right.
void pie(LienzoReporte &lienzo, const ReciboT2 &r, int x, int abajo, int anchoReglas, int anchoFirma, int xTitulo,
         int xTotal)
{
    lienzo.regla(x, abajo, anchoReglas);
    lienzo.etiqueta(x, abajo + 17, 120, QStringLiteral("Firma:"), fuente(9, true));
    lienzo.regla(x, abajo + 35, anchoFirma);
    lienzo.etiqueta(x, abajo + 49, 120, QStringLiteral("Aclaración:"), fuente(9, true));
    lienzo.regla(x, abajo + 67, anchoFirma);
    lienzo.regla(x, abajo + 80, anchoReglas);
    // TOTAL sits on the same baseline as "Firma:" (abajo + 17), and the amount is right-aligned in
    // a 140-wide box.
    lienzo.etiqueta(xTitulo, abajo + 17, 95, QStringLiteral("TOTAL:"), fuente(11, true));
    lienzo.etiqueta(xTotal, abajo + 17, 140, r.total, fuente(11, true), Qt::AlignRight);
}

}  // namespace

void ReciboT2::fijarDetalle(const QString &texto, const ContextoRecibo &contexto)
{
    // Replaces any earlier detail: the template lines and the concept table are rebuilt together.
    lineas = separarLineasFormato(texto);
    conceptos = armarTablaConceptos(contexto);
}

QString ReciboT2::textoTotal(const QString &simbolo, Monto importe)
{
    return simbolo + QStringLiteral("  ") + importe.texto(2);
}

std::unique_ptr<DocumentoPaginas> DocumentoReciboT2(const ReciboT2 &recibo, const PosicionesRecibo &p,
                                                    int tamanoLetra)
{
    auto documento = std::make_unique<DocumentoPaginas>(QStringLiteral("Impresión Recibo Tenvora"));
    Pagina &pagina = documento->agregarPagina();
    LienzoReporte lienzo(pagina);
    // The date is placed the same way in both formats, offset from the left margin.
    lienzo.etiqueta(p.izquierda + p.fechaIzquierda, p.fechaArriba, 260, recibo.fecha, fuente(10));
    // Only the value 2 selects the detail-only layout; 1 and any other value take the captioned
    // layout.
    if (recibo.formato == 2) {
        armarTextoReciboT2(pagina, recibo.lineas, p.derecha, p.izquierda, p.arriba, recibo.conceptos,
                           tamanoLetra > 0 ? tamanoLetra : 10);
        // Indented 15. With derecha 600 the signature lines are 250 wide, TOTAL is at izquierda +
        // 360, and the 140-wide amount box ends at izquierda + 600.
        if (recibo.pie)
            pie(lienzo, recibo, p.izquierda + 15, p.abajo, p.derecha, std::max(0, p.derecha - 350),
                p.izquierda + p.derecha - 240, p.izquierda + p.derecha - 140);
    } else {
        cuerpoFormato1(pagina, recibo, p, tamanoLetra);
        // With derecha 600 the signature lines are min(250, 300) = 250 wide, and the amount box
        // runs from izquierda + 490 to izquierda + 630, which is the right end of the 630-wide
        // rules.
        if (recibo.pie)
            pie(lienzo, recibo, p.izquierda, p.abajo, p.derecha + 30, std::min(250, p.derecha / 2),
                p.izquierda + p.derecha - 215, p.izquierda + p.derecha - 110);
    }
    return documento;
}

std::unique_ptr<DocumentoPaginas> DocumentoFacturaVacia(const PosicionesRecibo &posiciones, bool palabraFecha, bool pie)
{
    // The default formato of 1 gives the captioned layout, with empty names, detail and concept
    // table.
    ReciboT2 vacio;
    vacio.fecha = palabraFecha ? QStringLiteral("FECHA:") : QString();
    vacio.pie = pie;
    // Size 0 makes the detail fall back to its default of 9.
    auto documento = DocumentoReciboT2(vacio, posiciones, 0);
    documento->setTitulo(QStringLiteral("Factura Vacia"));
    return documento;
}

}  // namespace tenvora
