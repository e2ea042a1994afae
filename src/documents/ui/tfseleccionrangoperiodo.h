#pragma once

#include "documents/rangoperiodo.h"

#include <QDialog>

class QComboBox;
class QGridLayout;

namespace tenvora {

// The reports' period range window: "Período Desde:" and "Período Hasta:",
// each a month list and a year list with buttons to move one month back or
// forward, "+" to widen the year lists. The range is read from modelo()
// after "Aceptar".
class TFSeleccionRangoPeriodo : public QDialog {
    Q_OBJECT
public:
    explicit TFSeleccionRangoPeriodo(QWidget *padre = nullptr);

    RangoPeriodo &modelo() { return m_modelo; }
    const RangoPeriodo &modelo() const { return m_modelo; }
    // Shows the model's range again after the caller changed it.
    void refrescar();

    // fechainicio / fechafin (yyyymm) once accepted; both empty otherwise.
    QString fechainicio() const { return result() == Accepted ? m_modelo.fechainicio() : QString(); }
    QString fechafin() const { return result() == Accepted ? m_modelo.fechafin() : QString(); }

private:
    struct Lado {
        QComboBox *mes = nullptr;
        QComboBox *anio = nullptr;
    };
    Lado crearLado(QGridLayout *grilla, int fila, const QString &titulo, bool desde);
    void leer();
    void mostrarLado(const Lado &lado, const RangoPeriodo::Lado &valor);

    RangoPeriodo m_modelo;
    Lado m_desde;
    Lado m_hasta;
    bool m_refrescando = false;
};

}  // namespace tenvora
