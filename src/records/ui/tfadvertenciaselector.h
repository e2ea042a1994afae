#pragma once

#include <QDialog>

class QCheckBox;

namespace tenvora {

class ConfiguracionLocal;

// "Advertencia Selector": a box filled through its "..." button was typed
// into. Shown while [Misc] AdvertenciaSelector is 1; ticking "No volver a
// mostrar esta advertencia" turns it off.
class TFAdvertenciaSelector : public QDialog {
    Q_OBJECT
public:
    explicit TFAdvertenciaSelector(QWidget *padre = nullptr);

    QCheckBox *noVolverAMostrar() const { return m_noMostrar; }

    static inline const QString kTitulo = QStringLiteral("No puede escribir en este campo");
    static inline const QString kTexto = QStringLiteral(
        "El programa no permite escribir directamente en el campo.\rPara completarlo, utilice el botón que está al "
        "costado.");

private:
    QCheckBox *m_noMostrar = nullptr;
};

}  // namespace tenvora
