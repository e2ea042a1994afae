/*
 * Paints each settlement grid cell in two passes. First it removes the selected and focus states,
 * fills the model's background and lets the base delegate draw the text. Then it draws the
 * selection frame and markers on top inside a save/restore pair, so the pen changes do not leak to
 * later cells.
 */
#include "settlements/ui/delegadogrillaliquidaciones.h"

#include "settlements/grillaliquidaciones.h"
#include "settlements/ui/modelogrillaliquidaciones.h"

#include <QPainter>
#include <QPainterPath>

namespace tenvora {

const QColor DelegadoGrillaLiquidaciones::kMarcaNotas(0xE0, 0x00, 0x00);
const QColor DelegadoGrillaLiquidaciones::kMarcaReciboInquilino(0x00, 0x40, 0xFF);
const QColor DelegadoGrillaLiquidaciones::kMarcaReciboPropietario(0xFF, 0x80, 0x00);

void DelegadoGrillaLiquidaciones::paint(QPainter *pintor, const QStyleOptionViewItem &opcion,
                                        const QModelIndex &indice) const
{
    QStyleOptionViewItem estilo = opcion;
    // The row's own colours stay visible under the selection: it is shown by a frame.
    const bool seleccionada = estilo.state & QStyle::State_Selected;
    estilo.state &= ~QStyle::State_Selected;
    estilo.state &= ~QStyle::State_HasFocus;
    const QVariant fondo = indice.data(Qt::BackgroundRole);
    // Without this fill, cells whose model gives no background keep whatever the style paints.
    if (fondo.isValid())
        pintor->fillRect(estilo.rect, fondo.value<QColor>());
    QStyledItemDelegate::paint(pintor, estilo, indice);

    // The overlay uses the rect of the untouched option, so it matches the cell the base delegate
    // drew.
    const QRect r = opcion.rect;
    pintor->save();
    if (seleccionada) {
        // Selection shows as dark top and bottom lines plus a blue veil of alpha 40 out of 255, so
        // the row's colours stay visible.
        pintor->setPen(QPen(QColor(0x20, 0x20, 0x60), 1));
        pintor->drawLine(r.topLeft(), r.topRight());
        pintor->drawLine(r.bottomLeft(), r.bottomRight());
        QColor velo(0x30, 0x60, 0xC0, 40);
        pintor->fillRect(r, velo);
    }
    if (indice.data(ModeloGrillaLiquidaciones::RolMarcaNotas).toBool()) {
        // A 9-pixel triangle in the top-right corner; the +1 reaches the true edge because
        // QRect::right() is left + width - 1.
        const int lado = 9;
        QPainterPath esquina;
        esquina.moveTo(r.right() - lado, r.top());
        esquina.lineTo(r.right() + 1, r.top());
        esquina.lineTo(r.right() + 1, r.top() + lado);
        esquina.closeSubpath();
        pintor->fillPath(esquina, kMarcaNotas);
    }
    if (indice.data(ModeloGrillaLiquidaciones::RolReciboInquilino).toBool())
        pintor->fillRect(QRect(r.left() + 2, r.top() + 3, 3, r.height() - 6), kMarcaReciboInquilino);
    if (indice.data(ModeloGrillaLiquidaciones::RolReciboPropietario).toBool())
        pintor->fillRect(QRect(r.left() + 7, r.top() + 3, 3, r.height() - 6), kMarcaReciboPropietario);
    if (GrillaLiquidaciones::lineaGruesaIzquierda(indice.column()))
        pintor->fillRect(QRect(r.left(), r.top(), 2, r.height()), QColor(0x40, 0x40, 0x40));
    pintor->restore();
}

}  // namespace tenvora
