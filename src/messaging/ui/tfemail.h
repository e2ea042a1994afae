#pragma once

#include "messaging/email.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace tenvora {

class Avisador;
class BaseDatos;

// "Confección de Email": edits one template (a new one when its id is 0).
// "Para:" is offered for contract templates, shown locked for system ones
// and hidden for general ones; system templates also list the variables
// the reminders fill in. The settings dialog's e-mail pages open it.
class TFEmail : public QDialog {
    Q_OBJECT
public:
    static const QString kTitulo;  // "Confección de Email"

    TFEmail(BaseDatos &db, TEmail email, QWidget *padre = nullptr);

    // "Aceptar": subject and text trimmed, the row inserted or updated.
    void aceptar();
    const TEmail &email() const { return m_email; }

    QLineEdit *asunto() const { return m_asunto; }
    QPlainTextEdit *texto() const { return m_texto; }
    QComboBox *para() const { return m_para; }
    QGroupBox *variables() const { return m_variables; }

private:
    BaseDatos &m_db;
    TEmail m_email;
    QLineEdit *m_asunto = nullptr;
    QPlainTextEdit *m_texto = nullptr;
    QComboBox *m_para = nullptr;
    QGroupBox *m_variables = nullptr;
};

}  // namespace tenvora
