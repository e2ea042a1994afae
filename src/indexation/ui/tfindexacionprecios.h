#pragma once

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;

namespace tenvora {

// "Indexación de precios": the ways of updating rents, each with a "+ Info"
// button that shows its explanation, and "No volver a mostrar este mensaje".
class TFIndexacionPrecios : public QDialog {
    Q_OBJECT
public:
    explicit TFIndexacionPrecios(QWidget *padre = nullptr);

    QCheckBox *noVolverAMostrar() const { return m_noVolver; }
    QPlainTextEdit *explicacion() const { return m_explicacion; }
    void mostrarExplicacion(int opcion);

private:
    QCheckBox *m_noVolver = nullptr;
    QPlainTextEdit *m_explicacion = nullptr;
};

}  // namespace tenvora
