#pragma once

#include "core/clavevalors.h"
#include "documents/pagina.h"
#include "documents/textorecibo.h"

#include <vector>

namespace tenvora {

// Pre-printed receipt forms are laid out in report units, the pixels of a
// 96 dpi screen, as the office's stored positions (Arriba, Izquierda...)
// were measured; pages convert them to millimetres.
inline constexpr double kMmPorUnidadReporte = 25.4 / 96.0;

// Places elements on a page in report units.
class LienzoReporte {
public:
    explicit LienzoReporte(Pagina &pagina) : m_pagina(pagina) {}

    // The height of a one-line label in that font size.
    static int altoEtiqueta(double puntos);

    // A one-line label as tall as its font asks; returns that height.
    int etiqueta(int x, int y, int ancho, const QString &texto, const FuenteTexto &fuente,
                 Qt::Alignment alineacion = Qt::AlignLeft);
    // A line of text that wraps onto as many lines as it needs at that
    // width, so no word is lost; returns the height it takes.
    int parrafo(int x, int y, int ancho, const QString &texto, const FuenteTexto &fuente);
    // A black bar one unit high; returns 1.
    int regla(int x, int y, int ancho);
    void recuadro(int x, int y, int ancho, int alto);

private:
    static QRectF mm(int x, int y, int ancho, int alto);
    Pagina &m_pagina;
};

// Lays formatted receipt lines from (izquierda + 15, arriba), each line under
// the previous one: a rule 1 unit high and ancho wide, the concept table, or
// a paragraph at its own size (tamanioBase when it has none), bold and italic
// as marked. A line wider than ancho wraps rather than losing the end of an
// amount in words. Returns the y below the last line.
int armarTextoReciboT2(Pagina &pagina, const ListaTextoReciboFormato &lineas, int ancho, int izquierda, int arriba,
                       const std::vector<TClaveValorS> &tablaConceptos, int tamanioBase);

// The concept table at (izquierda, arriba), ancho wide: "Conceptos" and
// "Montos" headers, a rule, one line per concept with a subtotal rule over
// "Total", a closing rule. Returns the height it takes.
int addTablaConceptosToReport(Pagina &pagina, const std::vector<TClaveValorS> &tabla, int ancho, int arriba,
                              int izquierda);

}  // namespace tenvora
