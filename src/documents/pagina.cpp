/*
 * Shortcuts that append page elements with a black stroke, labels without wrapping and boxes
 * without fill, plus a list of the label texts.
 */
#include "documents/pagina.h"

#include <QStringList>

namespace tenvora {

void Pagina::agregarEtiqueta(const QRectF &rectMm, const QString &texto, const FuenteTexto &fuente,
                             Qt::Alignment alineacion)
{
    m_elementos.push_back(Etiqueta{rectMm, texto, fuente, alineacion, false});
}

void Pagina::agregarRegla(const QPointF &desdeMm, const QPointF &hastaMm, double grosorMm)
{
    m_elementos.push_back(Regla{desdeMm, hastaMm, grosorMm, Qt::black});
}

void Pagina::agregarRecuadro(const QRectF &rectMm, double grosorMm)
{
    // QColor() is invalid, which the painter takes as no fill.
    m_elementos.push_back(Recuadro{rectMm, grosorMm, Qt::black, QColor()});
}

QStringList Pagina::textos() const
{
    QStringList resultado;
    for (const ElementoPagina &elemento : m_elementos) {
        // Rules, boxes, pictures and rich-text blocks are skipped.
        if (const auto *etiqueta = std::get_if<Etiqueta>(&elemento))
            resultado << etiqueta->texto;
    }
    return resultado;
}

}  // namespace tenvora
