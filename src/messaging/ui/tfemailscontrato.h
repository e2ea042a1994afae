#pragma once

#include "core/ui/ejecutardialogo.h"
#include "messaging/registroemails.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

namespace tenvora {

class BaseDatos;

// "Mensaje Enviado": one logged message, read-only.
class TFVisualizarEnvioMail : public QDialog {
    Q_OBJECT
public:
    TFVisualizarEnvioMail(const EmailEnviado &email, QWidget *padre = nullptr);
    QLineEdit *para() const { return m_para; }
    QPlainTextEdit *cuerpo() const { return m_cuerpo; }

private:
    QLineEdit *m_para = nullptr;
    QPlainTextEdit *m_cuerpo = nullptr;
};

// "Emails Enviados": the messages sent from a contract, newest first (every
// message when opened from the main window, idcontrato 0); a double click
// shows one, its body read again from the table.
class TFEmailsContrato : public QDialog {
    Q_OBJECT
public:
    TFEmailsContrato(BaseDatos &db, qint64 idcontrato, const QString &nombreContrato, QWidget *padre = nullptr,
                     EjecutarDialogo ejecutar = {});
    void verMensaje(int fila);
    QTreeWidget *lista() const { return m_lista; }

private:
    BaseDatos &m_db;
    EjecutarDialogo m_ejecutar;
    std::vector<EmailEnviado> m_emails;
    QTreeWidget *m_lista = nullptr;
};

}  // namespace tenvora
