#pragma once

#include "shell/listaregistros.h"

#include <QAbstractTableModel>

namespace tenvora {

// The shown rows of a person or property list for a QTableView. Columns are
// in the list's own order; the view's header keeps the user's order.
class ModeloRegistros : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloRegistros(ListaRegistros &lista, QObject *padre = nullptr);

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    // Call around any change of the list's rows, filter or order.
    void antesDeCambiar() { beginResetModel(); }
    void despuesDeCambiar() { endResetModel(); }

    ListaRegistros &lista() { return m_lista; }

private:
    ListaRegistros &m_lista;
};

}  // namespace tenvora
