/*
 * Backs the lists of the index screens with a read-only Qt table model. crearVista builds a view
 * over a new model. fijar swaps in a whole TablaLista and an optional per-row colour function in
 * one model reset. data and headerData read straight from that table. The view takes its column
 * widths from the table's columns on each reset, so the widths follow whatever fijar last set.
 */
#include "indexation/ui/tablaindices.h"

#include <QHeaderView>
#include <QTableView>

namespace tenvora {

QTableView *TablaIndices::crearVista(QWidget *padre)
{
    auto *vista = new QTableView(padre);
    auto *modelo = new TablaIndices(vista);
    vista->setModel(modelo);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setSelectionMode(QAbstractItemView::SingleSelection);
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista->verticalHeader()->hide();
    vista->verticalHeader()->setDefaultSectionSize(vista->fontMetrics().height() + 8);
    vista->horizontalHeader()->setStretchLastSection(true);
    vista->horizontalHeader()->setHighlightSections(false);
    // Runs after each fijar, so the widths come from the new table's columns; a view made before
    // the first fijar gets its widths only then.
    QObject::connect(modelo, &QAbstractItemModel::modelReset, vista, [vista, modelo] {
        const std::vector<ColumnaLista> &columnas = modelo->tabla().columnas;
        for (size_t c = 0; c < columnas.size(); ++c)
            vista->setColumnWidth(static_cast<int>(c), columnas[c].ancho);
    });
    return vista;
}

void TablaIndices::fijar(TablaLista tabla, ColoresFila colores)
{
    // The reset brackets the swap so attached views drop the old rows and reread the counts;
    // replacing the table without it would leave views with stale row and column counts.
    beginResetModel();
    m_tabla = std::move(tabla);
    m_colores = std::move(colores);
    endResetModel();
}

int TablaIndices::rowCount(const QModelIndex &padre) const
{
    // The table is flat: only the invisible root has rows, and any valid parent has none.
    return padre.isValid() ? 0 : static_cast<int>(m_tabla.filas.size());
}

int TablaIndices::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(m_tabla.columnas.size());
}

QVariant TablaIndices::data(const QModelIndex &indice, int rol) const
{
    if (!indice.isValid())
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        return m_tabla.filas[static_cast<size_t>(indice.row())].value(indice.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_tabla.columnas[static_cast<size_t>(indice.column())].alineacion == kAlineacionDerecha
                                       ? Qt::AlignRight | Qt::AlignVCenter
                                       : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // With no colour function, or one that returns nullopt for the row, Qt's default colours
        // stay. Both roles ask the same function, so a row's background and text always come from
        // one Colores.
        const std::optional<Colores> colores = m_colores ? m_colores(indice.row()) : std::nullopt;
        if (!colores)
            return {};
        return rol == Qt::BackgroundRole ? colores->fondo : colores->letra;
    }
    default:
        return {};
    }
}

QVariant TablaIndices::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    // Vertical headers, other roles and out-of-range sections get nothing, so columnas is only
    // indexed within its size.
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole || seccion < 0 || seccion >= columnCount())
        return {};
    return m_tabla.columnas[static_cast<size_t>(seccion)].titulo;
}

}  // namespace tenvora
