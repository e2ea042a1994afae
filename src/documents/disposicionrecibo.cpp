/*
 * Lays receipt text out in report units, 96 to the inch, and converts each element to millimetres
 * as it goes onto a Pagina. LienzoReporte wraps a page, and each element it adds returns its
 * height. armarTextoReciboT2 and addTablaConceptosToReport chain those heights to stack elements
 * downward. Those returned heights are what keep a later element from overlapping an earlier one,
 * so any new element must return its true height.
 */
#include "documents/disposicionrecibo.h"

#include "documents/fuentes.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tenvora {

namespace {

// 96 units per inch over 72 points per inch, so one point is 4/3 of a unit.
constexpr double kUnidadesPorPunto = 96.0 / 72.0;
constexpr double kInterlineado = 1.2;  // a label's height over its font size

FuenteTexto fuente(double puntos, bool negrita = false, bool italica = false)
{
    FuenteTexto f;
    f.puntos = puntos;
    f.negrita = negrita;
    f.italica = italica;
    return f;
}

}  // namespace

int LienzoReporte::altoEtiqueta(double puntos)
{
    // Example: 10 pt gives 10 × 4/3 × 1.2 = 16 units; 9 pt gives 14.4, which rounds to 14.
    return static_cast<int>(std::lround(puntos * kUnidadesPorPunto * kInterlineado));
}

QRectF LienzoReporte::mm(int x, int y, int ancho, int alto)
{
    // Example: 96 units become 25.4 mm, one inch.
    return {x * kMmPorUnidadReporte, y * kMmPorUnidadReporte, ancho * kMmPorUnidadReporte,
            alto * kMmPorUnidadReporte};
}

int LienzoReporte::etiqueta(int x, int y, int ancho, const QString &texto, const FuenteTexto &f,
                            Qt::Alignment alineacion)
{
    const int alto = altoEtiqueta(f.puntos);
    m_pagina.agregar(Etiqueta{mm(x, y, ancho, alto), texto, f, alineacion | Qt::AlignTop, false});
    return alto;
}

int LienzoReporte::parrafo(int x, int y, int ancho, const QString &texto, const FuenteTexto &f)
{
    const QFontMetricsF metricas(Fuentes::qfont(f));
    // The width goes from report units to millimetres and then to the font's logical units, so it
    // can be compared with horizontalAdvance.
    const double anchoLogico = ancho * kMmPorUnidadReporte * Fuentes::kUnidadesPorMm;
    // Text that fits stays a single-line label, one altoEtiqueta tall.
    if (metricas.horizontalAdvance(texto) <= anchoLogico)
        return etiqueta(x, y, ancho, texto, f);
    const QRectF ocupado =
        metricas.boundingRect(QRectF(0, 0, anchoLogico, 1e9), Qt::AlignLeft | Qt::TextWordWrap, texto);
    // The 0.01 keeps floating-point noise from adding a line, so 3.0000001 lines stays 3; empty
    // text still counts one line.
    const int lineas = std::max(1, static_cast<int>(std::ceil(ocupado.height() / metricas.lineSpacing() - 0.01)));
    // Each line is charged altoEtiqueta rather than the font's own spacing, so a wrapped paragraph
    // stacks like the same number of single labels.
    const int alto = lineas * altoEtiqueta(f.puntos);
    m_pagina.agregar(Etiqueta{mm(x, y, ancho, alto), texto, f, Qt::AlignLeft | Qt::AlignTop, true});
    return alto;
}

int LienzoReporte::regla(int x, int y, int ancho)
{
    Recuadro barra{mm(x, y, ancho, 1), 0, Qt::black, Qt::black};
    m_pagina.agregar(barra);
    return 1;
}

void LienzoReporte::recuadro(int x, int y, int ancho, int alto)
{
    m_pagina.agregarRecuadro(mm(x, y, ancho, alto));
}

int armarTextoReciboT2(Pagina &pagina, const ListaTextoReciboFormato &lineas, int ancho, int izquierda, int arriba,
                       const std::vector<TClaveValorS> &tablaConceptos, int tamanioBase)
{
    LienzoReporte lienzo(pagina);
    // The lines are indented 15 units from the given left edge.
    const int x = izquierda + 15;
    int y = arriba;
    int ultimo = 6;
    for (const TTextoReciboFormato &linea : lineas) {
        switch (linea.tipo) {
        case TTextoReciboFormato::Tipo::LineaHorizontal:
            // A rule leaves 6 units above it and 10 below, because ultimo becomes its height of 1
            // plus 10.
            y += ultimo + 6;
            ultimo = lienzo.regla(x, y, ancho) + 10;
            break;
        case TTextoReciboFormato::Tipo::TablaConceptos:
            y += ultimo;
            ultimo = addTablaConceptosToReport(pagina, tablaConceptos, ancho, y, x);
            break;
        case TTextoReciboFormato::Tipo::Texto: {
            y += ultimo;
            // Example: a line with fuenteTamanio 0 and a tamanioBase of 11 is set at 11 pt.
            const int tamanio = linea.fuenteTamanio > 0 ? linea.fuenteTamanio : tamanioBase;
            ultimo = lienzo.parrafo(x, y, ancho, linea.texto, fuente(tamanio, linea.fuenteNegrita, linea.fuenteItalica));
            break;
        }
        }
    }
    return y + ultimo;
}

int addTablaConceptosToReport(Pagina &pagina, const std::vector<TClaveValorS> &tabla, int ancho, int arriba,
                              int izquierda)
{
    LienzoReporte lienzo(pagina);
    // The 80-wide amounts column starts 100 units before the right edge, so it ends 20 units
    // inside it.
    const int xMontos = izquierda + ancho - 100;
    int y = arriba;
    const int altoCabecera = lienzo.etiqueta(izquierda, y, 80, QStringLiteral("Conceptos"), fuente(10, true));
    lienzo.etiqueta(xMontos, y, 80, QStringLiteral("Montos"), fuente(10, true), Qt::AlignRight);
    int alto = altoCabecera + 6;
    y += altoCabecera + 6;
    int anterior = lienzo.regla(izquierda, y, ancho);
    alto += anterior + 6;
    for (const TClaveValorS &fila : tabla) {
        // The match ignores case, so "TOTAL" also gets a short subtotal rule that starts 360 units
        // in.
        if (fila.clave.toLower() == QLatin1String("total")) {
            y += anterior + 4;
            anterior = lienzo.regla(izquierda + 360, y, ancho - 360);
            alto += 4 + anterior;
        }
        y += anterior + 2;
        anterior = lienzo.etiqueta(izquierda, y, 160, fila.clave, fuente(9));
        lienzo.etiqueta(xMontos, y, 80, fila.valor, fuente(9), Qt::AlignRight);
        alto += anterior + 1;
    }
    alto += lienzo.regla(izquierda, y + anterior + 6, ancho);
    // 16 units are added below the closing rule as spacing for whatever follows.
    return alto + 16;
}

}  // namespace tenvora
