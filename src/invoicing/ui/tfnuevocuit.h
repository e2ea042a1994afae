#pragma once

#include "invoicing/emisorcomprobantee.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace tenvora {

// "Datos de CUIT": the issuer's fields as the settings dialog edits them.
// "Aceptar" copies them back into the issuer (an empty choice is an empty
// text); the settings dialog then writes the row.
class TFNuevoCUIT : public QDialog {
    Q_OBJECT
public:
    explicit TFNuevoCUIT(TEmisorComprobanteE &emisor, QWidget *padre = nullptr);

    // What "Aceptar" does, before closing.
    void copiarAlEmisor();

    QLineEdit *campo(const QString &nombre) const;
    QComboBox *lista(const QString &nombre) const;

private:
    TEmisorComprobanteE &m_emisor;
};

}  // namespace tenvora
