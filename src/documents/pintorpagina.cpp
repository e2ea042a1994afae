/*
 * Paints a Pagina onto any QPainter. pintar works in Fuentes::kUnidadesPorMm units per millimetre,
 * scales them onto the destination rectangle, then visits the elements in order and sends each to
 * its helper, so later elements paint over earlier ones. One CacheFuente lives for the whole page
 * so consecutive labels in the same font reuse its metrics. imagen renders a page through pintar
 * onto a white raster at a given resolution.
 */
#include "documents/pintorpagina.h"

#include "documents/fuentes.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

#include <optional>

namespace tenvora {

namespace {

constexpr double kU = Fuentes::kUnidadesPorMm;

QRectF enUnidades(const QRectF &mm)
{
    return {mm.x() * kU, mm.y() * kU, mm.width() * kU, mm.height() * kU};
}

QPointF enUnidades(const QPointF &mm) { return mm * kU; }

// Saved texts may carry Windows line breaks; on paper each is one break.
QStringList lineasDe(const QString &texto)
{
    QString normalizado = texto;
    // \r\n is replaced before lone \r; the other order would turn each Windows break into two
    // lines.
    normalizado.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalizado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normalizado.split(QLatin1Char('\n'));
}

// Labels of one page mostly share a handful of fonts: keep the last one.
class CacheFuente {
public:
    const QFontMetricsF &activar(QPainter &painter, const FuenteTexto &fuente)
    {
        // Font and metrics are rebuilt only when the font differs from the previous label's; font
        // and pen are still set on every call because rules and boxes change the pen between
        // labels.
        if (!m_metricas || !(m_fuente == fuente)) {
            m_fuente = fuente;
            m_font = Fuentes::qfont(fuente);
            m_metricas.emplace(m_font);
        }
        painter.setFont(m_font);
        // An invalid colour falls back to black.
        painter.setPen(QPen(fuente.color.isValid() ? fuente.color : QColor(Qt::black)));
        return *m_metricas;
    }

private:
    FuenteTexto m_fuente;
    QFont m_font;
    std::optional<QFontMetricsF> m_metricas;
};

void pintarEtiqueta(QPainter &painter, CacheFuente &cache, const Etiqueta &etiqueta)
{
    // Empty labels return before the cache or the painter is touched.
    if (etiqueta.texto.isEmpty())
        return;
    const QFontMetricsF &metricas = cache.activar(painter, etiqueta.fuente);
    const QRectF rect = enUnidades(etiqueta.rectMm);
    const Qt::Alignment horizontal = etiqueta.alineacion & Qt::AlignHorizontal_Mask;

    if (etiqueta.ajustarLineas) {
        // save and restore keep the clip from spreading to later elements; Qt does the wrapping
        // and alignment in this branch.
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        QString texto = lineasDe(etiqueta.texto).join(QLatin1Char('\n'));
        painter.drawText(rect, static_cast<int>(etiqueta.alineacion) | Qt::TextWordWrap, texto);
        painter.restore();
        return;
    }

    const QStringList lineas = lineasDe(etiqueta.texto);
    const double alto = metricas.lineSpacing();
    // The 1% tolerance keeps a rectangle exactly n lines tall from rounding down to n-1: height 48
    // with spacing 12 gives (48 + 0.12) / 12 = 4.01, so 4 lines; at least one line is drawn even
    // in a shorter rectangle.
    const int caben = qMax(1, static_cast<int>((rect.height() + 0.01 * alto) / alto));
    const int cantidad = qMin(static_cast<int>(lineas.size()), caben);
    double y = rect.top();
    // Vertical alignment is worked out by hand from the number of lines actually drawn.
    if (etiqueta.alineacion & Qt::AlignBottom)
        y = rect.bottom() - cantidad * alto;
    else if (etiqueta.alineacion & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - cantidad * alto) / 2;

    for (int i = 0; i < cantidad; ++i) {
        const QString linea = metricas.elidedText(lineas.at(i), Qt::ElideRight, rect.width());
        const double ancho = metricas.horizontalAdvance(linea);
        double x = rect.left();
        if (horizontal & Qt::AlignRight)
            x = rect.right() - ancho;
        else if (horizontal & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - ancho) / 2;
        // drawText at a point places the baseline, so the ascent moves it down from the line's
        // top.
        painter.drawText(QPointF(x, y + metricas.ascent()), linea);
        y += alto;
    }
}

void pintarRegla(QPainter &painter, const Regla &regla)
{
    // A negative thickness is clamped to 0; FlatCap makes the rule end exactly at its two points
    // instead of extending by half the pen width.
    QPen pluma(regla.color, qMax(0.0, regla.grosorMm) * kU);
    pluma.setCapStyle(Qt::FlatCap);
    painter.setPen(pluma);
    painter.drawLine(enUnidades(regla.desdeMm), enUnidades(regla.hastaMm));
}

void pintarRecuadro(QPainter &painter, const Recuadro &recuadro)
{
    // Filled first so the border is drawn over the fill.
    if (recuadro.relleno.isValid())
        painter.fillRect(enUnidades(recuadro.rectMm), recuadro.relleno);
    if (recuadro.grosorMm > 0) {
        QPen pluma(recuadro.borde, recuadro.grosorMm * kU);
        pluma.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pluma);
        // NoBrush stops drawRect from filling with a brush left by earlier painting.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(enUnidades(recuadro.rectMm));
    }
}

void pintarImagen(QPainter &painter, const Imagen &imagen)
{
    if (imagen.imagen.isNull() || imagen.rectMm.isEmpty())
        return;
    const QRectF rect = enUnidades(imagen.rectMm);
    // The smaller ratio keeps proportions: a 100 by 50 rectangle and a 200 by 200 image give 0.25,
    // drawn 50 by 50 at the rectangle's top-left.
    const double escala = qMin(rect.width() / imagen.imagen.width(), rect.height() / imagen.imagen.height());
    painter.drawImage(QRectF(rect.topLeft(), QSizeF(imagen.imagen.width(), imagen.imagen.height()) * escala),
                      imagen.imagen);
}

void pintarBloque(QPainter &painter, const BloqueTexto &bloque)
{
    if (!bloque.documento || bloque.rectMm.width() <= 0)
        return;
    // Prepared with the width in millimetres, before the rectangle is converted to painter units.
    Fuentes::prepararDocumento(*bloque.documento, bloque.rectMm.width());
    const QRectF rect = enUnidades(bloque.rectMm);
    painter.save();
    painter.translate(rect.topLeft());
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, Qt::black);
    // A height of 0 means no clip, so the whole document is drawn.
    if (rect.height() > 0) {
        contexto.clip = QRectF(0, 0, rect.width(), rect.height());
        painter.setClipRect(contexto.clip, Qt::IntersectClip);
    }
    bloque.documento->documentLayout()->draw(&painter, contexto);
    painter.restore();
}

}  // namespace

void PintorPagina::pintar(QPainter &painter, const Pagina &pagina, const QRectF &destino)
{
    const QSizeF tamanio = pagina.tamanioMm() * kU;
    // An empty page size returns before the scale below would divide by zero.
    if (tamanio.isEmpty())
        return;
    painter.save();
    painter.translate(destino.topLeft());
    // Page units are stretched to fill the destination, independently in x and y.
    painter.scale(destino.width() / tamanio.width(), destino.height() / tamanio.height());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    CacheFuente cache;
    for (const ElementoPagina &elemento : pagina.elementos()) {
        std::visit(
            [&](const auto &e) {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, Etiqueta>)
                    pintarEtiqueta(painter, cache, e);
                else if constexpr (std::is_same_v<T, Regla>)
                    pintarRegla(painter, e);
                else if constexpr (std::is_same_v<T, Recuadro>)
                    pintarRecuadro(painter, e);
                else if constexpr (std::is_same_v<T, Imagen>)
                    pintarImagen(painter, e);
                else
                    pintarBloque(painter, e);
            },
            elemento);
    }
    painter.restore();
}

QImage PintorPagina::imagen(const Pagina &pagina, double dpi)
{
    // Pixels from millimetres: A4 at 150 dpi gives 210 / 25.4 * 150 = 1240.2, so 1240, by 297 /
    // 25.4 * 150 = 1753.9, so 1754; never less than 1.
    const QSize tamanio(qMax(1, qRound(pagina.tamanioMm().width() / 25.4 * dpi)),
                        qMax(1, qRound(pagina.tamanioMm().height() / 25.4 * dpi)));
    QImage resultado(tamanio, QImage::Format_ARGB32_Premultiplied);
    // Stored so the image carries its resolution: 150 dpi is 150 / 0.0254 = 5905.5, so 5906 dots
    // per metre.
    const int puntosPorMetro = qRound(dpi / 0.0254);
    resultado.setDotsPerMeterX(puntosPorMetro);
    resultado.setDotsPerMeterY(puntosPorMetro);
    // A new QImage holds uninitialised data, so it is painted white before drawing.
    resultado.fill(Qt::white);
    QPainter painter(&resultado);
    pintar(painter, pagina, QRectF(QPointF(0, 0), QSizeF(tamanio)));
    return resultado;
}

}  // namespace tenvora
