#pragma once

#include "records/editorcontrato.h"
#include "core/ui/ejecutardialogo.h"

#include <QDialog>

class QLineEdit;

namespace tenvora {

// "Conflicto en Nro de Carpeta": another contract holds the folder number
// typed. Shows that contract and proposes a new number for it, which the
// user may edit; "Aceptar sugerencia de cambio" keeps it, "Cancelar" stops
// the save.
class TFConflictoCarpeta : public QDialog {
    Q_OBJECT
public:
    explicit TFConflictoCarpeta(const ConflictoCarpeta &conflicto, QWidget *padre = nullptr);

    QString numero() const;
    QLineEdit *cajaNumero() const { return m_numero; }

    // The editor's way of asking: this window run modally over padre.
    static ResolverConflictoCarpeta resolver(QWidget *padre, EjecutarDialogo ejecutar = {});

private:
    QLineEdit *m_numero = nullptr;
};

}  // namespace tenvora
