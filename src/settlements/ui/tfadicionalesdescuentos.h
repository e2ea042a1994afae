#pragma once

#include "settlements/modeloadicionalesdescuentos.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tenvora {

class Avisador;

// The items dialog "Carga de Adicionales" / "Carga de Descuentos": a view
// over ModeloAdicionalesDescuentos. Rows beyond the third show after
// "Mostrar más" (or from the start with four or more items); the subtotal
// follows every key. "Aceptar" closes only when every amount is a number.
class TFAdicionalesDescuentos : public QDialog {
    Q_OBJECT
public:
    explicit TFAdicionalesDescuentos(ModeloAdicionalesDescuentos modelo, QWidget *padre = nullptr,
                                     Avisador *avisador = nullptr);
    ~TFAdicionalesDescuentos() override;

    const ModeloAdicionalesDescuentos &modelo() const { return m_modelo; }
    void aceptar();
    void mostrarMas();

private:
    struct FilaVista {
        QWidget *contenedor = nullptr;
        QLineEdit *monto = nullptr;
        QLineEdit *concepto = nullptr;
    };
    void mostrarFilas();

    ModeloAdicionalesDescuentos m_modelo;
    Avisador *m_avisador;
    std::unique_ptr<Avisador> m_avisadorPropio;
    std::vector<FilaVista> m_filas;
    QLabel *m_subtotal = nullptr;
    QPushButton *m_mostrarMas = nullptr;
};

}  // namespace tenvora
