#pragma once

#include "messaging/destinatariosemail.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace tenvora {

class BaseDatos;

// "Seleccionar Destinatarios": a view over DestinatariosEmail. "Aceptar"
// leaves the ticked people's e-mails in elegidos().
class TFEmailPersona : public QDialog {
    Q_OBJECT
public:
    TFEmailPersona(BaseDatos &db, QWidget *padre = nullptr);

    QString elegidos() const { return m_modelo.elegidos(); }
    void recargar();
    void marcarTodos(bool marcados);

    QComboBox *tipo() const { return m_tipo; }
    QLineEdit *filtro() const { return m_filtro; }
    QTreeWidget *lista() const { return m_lista; }

private:
    BaseDatos &m_db;
    DestinatariosEmail m_modelo;
    QComboBox *m_tipo = nullptr;
    QLineEdit *m_filtro = nullptr;
    QTreeWidget *m_lista = nullptr;
};

}  // namespace tenvora
