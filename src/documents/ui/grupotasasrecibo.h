#pragma once

#include <QGroupBox>

class QCheckBox;
class QListWidget;

namespace tenvora {

struct PreImpresionRecibo;

// " Impuestos / Servicios " of the pre-print dialogs: the taxes the receipt
// lists, "X" to take out the selected one, "Borrar Todos", and the box that
// marks them as issued or handed over on "Aceptar". Edits the dialog's
// fields directly.
class GrupoTasasRecibo : public QGroupBox {
    Q_OBJECT
public:
    GrupoTasasRecibo(PreImpresionRecibo &dialogo, const QString &simbolo, const QString &textoMarcar,
                     QWidget *padre = nullptr);

    QListWidget *lista() const { return m_lista; }
    QCheckBox *marcar() const { return m_marcar; }
    void quitarSeleccionada();
    void borrarTodas();

private:
    void llenar();

    PreImpresionRecibo &m_dialogo;
    QString m_simbolo;
    QListWidget *m_lista = nullptr;
    QCheckBox *m_marcar = nullptr;
};

}  // namespace tenvora
