/*
 * Exposes a ListaRegistros that it does not own to a QTableView, reading every row, value, title
 * and alignment straight from the list on each call. The list therefore has to outlive the model,
 * and because nothing is cached, any change to the list's rows, filter or order needs the reset
 * bracket from the header.
 */
#include "shell/ui/modeloregistros.h"

namespace tenvora {

ModeloRegistros::ModeloRegistros(ListaRegistros &lista, QObject *padre) : QAbstractTableModel(padre), m_lista(lista) {}

int ModeloRegistros::rowCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : m_lista.cantidad();
}

int ModeloRegistros::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(m_lista.columnas().size());
}

QVariant ModeloRegistros::data(const QModelIndex &indice, int rol) const
{
    // Only the row is checked here; a column past a row's values gives an empty display value
    // through value().
    if (!indice.isValid() || indice.row() >= m_lista.cantidad())
        return {};
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_lista.fila(indice.row()).valores.value(indice.column());
    case Qt::TextAlignmentRole:
        // Columns marked entera are right-aligned so the digits line up; all others are
        // left-aligned, and both are centred vertically.
        if (m_lista.columnas()[indice.column()].entera)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ModeloRegistros::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole)
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    return m_lista.columnas().at(seccion).titulo;
}

}  // namespace tenvora
