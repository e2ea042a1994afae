#pragma once

#include <QStyledItemDelegate>

namespace tenvora {

// Draws the settlement grid's markers over the cells: in the month column a
// red corner for notes, a blue line when the tenant's receipt was printed and
// an orange one when the owner's was; a thick line on the left of the owner's
// columns and of the tax columns.
class DelegadoGrillaLiquidaciones : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static const QColor kMarcaNotas;
    static const QColor kMarcaReciboInquilino;
    static const QColor kMarcaReciboPropietario;

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override;
};

}  // namespace tenvora
