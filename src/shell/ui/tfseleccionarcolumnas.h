#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QListWidget;

namespace tenvora {

// "Seleccionar Columnas": the captions of a list's columns in their shown
// order with a check each, and "OK". What the answer does to the columns is
// the caller's rule (DisenoGrilla::aplicarSeleccion).
class TFSeleccionarColumnas : public QDialog {
    Q_OBJECT
public:
    TFSeleccionarColumnas(const QString &tituloListado, const QStringList &titulos, const std::vector<bool> &marcadas,
                          QWidget *padre = nullptr);

    QListWidget *lista() const { return m_lista; }
    std::vector<bool> marcadas() const;

private:
    QListWidget *m_lista;
};

}  // namespace tenvora
