#pragma once

#include "shell/listacontratos.h"

#include <QAbstractTableModel>
#include <QColor>

#include <array>
#include <vector>

namespace tenvora {

class ConfiguracionLocal;

// The contract list as a table model: the shown rows of a ListaContratos,
// colours by data role (alternating white and light grey, or the contract's
// highlight), typed order on sort().
class ModeloListaContratos : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RolIdContrato = Qt::UserRole + 1;

    explicit ModeloListaContratos(QObject *padre = nullptr);

    // The highlight colours 1 to 5 (row and text) as configured.
    void leerColores(const ConfiguracionLocal &config);
    QColor colorResaltado(int n) const;

    ListaContratos &lista() { return m_lista; }
    // Shows these rows of the list, in this order.
    void mostrar(std::vector<int> filas);
    const std::vector<int> &filas() const { return m_filas; }
    qint64 idContrato(int fila) const;
    const FilaContrato *filaContrato(int fila) const;

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
    void sort(int columna, Qt::SortOrder orden) override;

private:
    ListaContratos m_lista;
    std::vector<int> m_filas;
    std::array<QColor, 5> m_fondos;
    std::array<QColor, 5> m_letras;
};

}  // namespace tenvora
