#pragma once

#include <QDialog>
#include <QString>

class QRadioButton;

namespace tenvora {

// "Destino del Inmueble": whether a property is a dwelling or commercial,
// asked when an invoice needs it.
class TFDestinoInmueble : public QDialog {
    Q_OBJECT
public:
    explicit TFDestinoInmueble(const QString &direccion, QWidget *padre = nullptr);

    // "1" dwelling, "2" commercial, empty when neither is ticked.
    QString destino() const;
    void fijarDestino(int idclaseinmueble);

    // Shows the picker; "1" or "2" (for idclaseinmueble), empty when cancelled.
    static QString elegir(QWidget *padre, const QString &direccion);

private:
    QRadioButton *m_casa = nullptr;
    QRadioButton *m_comercial = nullptr;
};

}  // namespace tenvora
