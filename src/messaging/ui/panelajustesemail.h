#pragma once

#include "messaging/ajustesemail.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace tenvora {

class Avisador;
class ArchivoIni;

// The sender and the way e-mail leaves the office: " Configuración de la
// cuenta de envío " and the transport's server. A page of the settings
// dialog hosts it; TFAjustesEmail shows it alone.
class PanelAjustesEmail : public QWidget {
    Q_OBJECT
public:
    explicit PanelAjustesEmail(QWidget *padre = nullptr);

    void mostrar(const AjustesEmail &ajustes);
    AjustesEmail ajustes() const;
    // Checks and writes the values; false (with the reason said) when they
    // cannot be stored.
    bool guardar(const ArchivoIni &ini, Avisador &avisador) const;

    QLineEdit *nombre() const { return m_nombre; }
    QLineEdit *email() const { return m_email; }
    QComboBox *transporte() const { return m_transporte; }
    QLineEdit *smtpUrl() const { return m_smtpUrl; }
    QLineEdit *smtpClave() const { return m_smtpClave; }

private:
    void mostrarCampos();
    AjustesEmail m_base;
    QLineEdit *m_nombre = nullptr;
    QLineEdit *m_email = nullptr;
    QComboBox *m_transporte = nullptr;
    QLineEdit *m_mailerUrl = nullptr;
    QLineEdit *m_mailerCA = nullptr;
    QLineEdit *m_smtpUrl = nullptr;
    QLineEdit *m_smtpUsuario = nullptr;
    QLineEdit *m_smtpClave = nullptr;
    QLineEdit *m_smtpCA = nullptr;
    QWidget *m_mailer = nullptr;
    QWidget *m_smtp = nullptr;
};

// The panel in a window of its own with "Aceptar" and "Cancelar".
class TFAjustesEmail : public QDialog {
    Q_OBJECT
public:
    TFAjustesEmail(const ArchivoIni &ini, Avisador &avisador, QWidget *padre = nullptr);
    PanelAjustesEmail *panel() const { return m_panel; }
    void aceptar();

private:
    const ArchivoIni &m_ini;
    Avisador &m_avisador;
    PanelAjustesEmail *m_panel = nullptr;
};

}  // namespace tenvora
