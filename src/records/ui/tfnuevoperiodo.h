#pragma once

#include "records/modelonuevoperiodo.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace tenvora {

class Avisador;

// The range dialog " Nuevo Periodo " (and "Modificando Montos"): a view over
// ModeloNuevoPeriodo. Errors of "Aceptar" are shown through the Avisador and
// the dialog stays open; it closes accepted with the model's range.
class TFNuevoPeriodo : public QDialog {
    Q_OBJECT
public:
    // With no Avisador, messages go to message boxes.
    explicit TFNuevoPeriodo(ModeloNuevoPeriodo modelo, QWidget *padre = nullptr, Avisador *avisador = nullptr);
    ~TFNuevoPeriodo() override;

    // A new range starting at instalment `desde`; nothing when cancelled.
    static std::optional<TMontoAlquiler> pedir(int desde, QWidget *padre = nullptr);
    // New amounts for an existing range (its instalments stay); nothing when cancelled.
    static std::optional<TMontoAlquiler> pedirModificacion(const TMontoAlquiler &rango, QWidget *padre = nullptr);

    const ModeloNuevoPeriodo &modelo() const { return m_modelo; }

    // The buttons' actions.
    void aceptar();
    void aplicarPorcentaje();

private:
    void mostrarMontos();

    ModeloNuevoPeriodo m_modelo;
    Avisador *m_avisador;
    std::unique_ptr<Avisador> m_avisadorPropio;

    QLineEdit *m_desde = nullptr;
    QLineEdit *m_hasta = nullptr;
    QLineEdit *m_precio = nullptr;
    QLineEdit *m_descuento = nullptr;
    QLineEdit *m_porcentaje = nullptr;
    QLineEdit *m_precioFinal = nullptr;
};

}  // namespace tenvora
