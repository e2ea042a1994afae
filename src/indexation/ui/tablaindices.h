#pragma once

#include "core/tablalista.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <optional>

class QTableView;
class QWidget;

namespace tenvora {

// The lists of the index screens: a read-only table over a TablaLista, with
// the colours of a row (a conflict, the proposed range) given by the screen.
class TablaIndices : public QAbstractTableModel {
public:
    struct Colores {
        QColor fondo;
        QColor letra;
    };
    using ColoresFila = std::function<std::optional<Colores>(int fila)>;

    explicit TablaIndices(QObject *padre) : QAbstractTableModel(padre) {}

    // A view over a new model: whole rows selected, no editing, the
    // columns as wide as the table says.
    static QTableView *crearVista(QWidget *padre);

    void fijar(TablaLista tabla, ColoresFila colores = {});
    const TablaLista &tabla() const { return m_tabla; }

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

private:
    TablaLista m_tabla;
    ColoresFila m_colores;
};

}  // namespace tenvora
