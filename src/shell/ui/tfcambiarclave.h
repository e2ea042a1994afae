#pragma once

#include <QDialog>

class QLineEdit;

namespace tenvora {

class Avisador;
class Ingreso;

// "Cambiar Clave": the system's single password (configuracion.p1), also
// when named users exist. Both fields masked.
class TFCambiarClave : public QDialog {
    Q_OBJECT
public:
    TFCambiarClave(Ingreso &ingreso, Avisador &avisador, QWidget *padre = nullptr);

    QLineEdit *nueva() const { return m_nueva; }
    QLineEdit *repetida() const { return m_repetida; }

    // "Cambiar Clave": closes when the password was changed or blanked.
    void cambiar();

private:
    Ingreso &m_ingreso;
    Avisador &m_avisador;
    QLineEdit *m_nueva = nullptr;
    QLineEdit *m_repetida = nullptr;
};

}  // namespace tenvora
