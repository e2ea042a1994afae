#pragma once

#include "shell/ingreso.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tenvora {

class Avisador;

// The login at start-up: "Ingreso Tenvora - Login Usuario" (a user from the
// list and the password) or "Ingreso Tenvora <version>" (the single
// password). It closes only as accepted, after a valid password, or as
// cancelled by "Cancelar"; every other way of closing is refused.
class TFIngreso : public QDialog {
    Q_OBJECT
public:
    TFIngreso(Ingreso &ingreso, Ingreso::Tipo tipo, const QString &version, Avisador &avisador,
              QWidget *padre = nullptr);

    // Shows the login the office needs; true when none is needed or it was
    // accepted. ejecutar runs the window (QDialog::exec when empty).
    static bool ingresar(Ingreso &ingreso, const QString &version, Avisador &avisador,
                         const std::function<int(QDialog &)> &ejecutar = {});

    QComboBox *usuarios() const { return m_usuarios; }  // null for the single password
    QLineEdit *clave() const { return m_clave; }
    QLabel *olvidoClave() const { return m_olvido; }

    void aceptar();
    void cancelar();
    void mostrarOlvidoClave();

    void reject() override;  // Esc: refused

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    Ingreso &m_ingreso;
    Ingreso::Tipo m_tipo;
    Avisador &m_avisador;
    QComboBox *m_usuarios = nullptr;
    QLineEdit *m_clave = nullptr;
    QLabel *m_olvido = nullptr;
    bool m_puedeCerrar = false;
};

// A password box as the login and "Cambiar Clave" have it: letters and
// digits only, at most 15.
QLineEdit *CajaClave(QWidget *padre, bool enmascarada = true);

}  // namespace tenvora
