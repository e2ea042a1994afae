#pragma once

#include <QDialog>

namespace tenvora {

// A message of the office's database or a start-up notice: caption, a title
// above, the body and a closing line below, with "Aceptar". Everything is
// shown as plain text.
class TFMensajeInformativo : public QDialog {
    Q_OBJECT
public:
    TFMensajeInformativo(const QString &ventana, const QString &titulo1, const QString &cuerpo,
                         const QString &titulo2, QWidget *padre = nullptr);
};

}  // namespace tenvora
