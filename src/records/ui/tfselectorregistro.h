#pragma once

#include "core/ui/avisadorventanas.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace tenvora {

// The shape the record pickers share: a search box, a list of records that
// narrows as the user types, "Nuevo..." to create the record that is
// missing, "Aceptar" and "Cancelar". A double click or Enter picks the row.
class TFSelectorRegistro : public QDialog {
    Q_OBJECT
public:
    // The chosen record; nothing before "Aceptar" or when none was chosen.
    std::optional<qint64> elegido() const { return m_elegido; }
    // Lets several rows be chosen at once (Ctrl, Shift); elegidos() has them
    // in list order once accepted.
    void permitirVarios();
    const std::vector<qint64> &elegidos() const { return m_elegidos; }

    QLineEdit *buscador() const { return m_buscador; }
    QTableView *tabla() const { return m_tabla; }
    // Shows the rows that match; the first one shown becomes current.
    void filtrar(const QString &filtro);
    int filasVisibles() const;
    // Makes that record the current row; false when it is not listed or hidden.
    bool seleccionar(qint64 id);
    // Picks the current row, or the selected rows when several are allowed
    // (as "Aceptar"); false when there is none.
    bool aceptar();

protected:
    // Runs the picker modally: the chosen record, or nothing when cancelled.
    std::optional<qint64> ejecutar();

    TFSelectorRegistro(QWidget *padre, const QString &titulo, const QStringList &columnas, bool conNuevo);

    // Replaces the rows: each record's id and its cells.
    void cargarFilas(const std::vector<std::pair<qint64, QStringList>> &filas);
    virtual bool coincide(int fila, const QString &filtro) const = 0;
    // "Nuevo...": creates the record in its editor; its id, or nothing.
    virtual std::optional<qint64> crearNuevo() = 0;
    // Reads the records again after one was created.
    virtual void recargar() = 0;

private:
    void nuevo();
    void actualizarCantidad();

    QLineEdit *m_buscador = nullptr;
    QTableView *m_tabla = nullptr;
    QStandardItemModel *m_modelo = nullptr;
    QLabel *m_cantidad = nullptr;
    QPushButton *m_aceptar = nullptr;
    std::optional<qint64> m_elegido;
    std::vector<qint64> m_elegidos;
    AvisadorVentanas m_avisador{this};
};

}  // namespace tenvora
