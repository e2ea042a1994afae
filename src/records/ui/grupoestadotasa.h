#pragma once

#include "records/estadotasa.h"

#include <QGroupBox>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace tenvora {

// The state buttons of the tax editors: "Deshabilitado", "Debe Presentar",
// "Presentado por Inquilino" (with "Comprobante emitido" beneath it, enabled
// only there) and "Entregado al Propietario", and a panel in the colour of
// the chosen state. It edits the editor model's selection in place.
class GrupoEstadoTasa : public QGroupBox {
    Q_OBJECT
public:
    GrupoEstadoTasa(const QString &titulo, SeleccionEstadoTasa &seleccion, const ConfiguracionLocal &config,
                    QWidget *padre = nullptr);

    // Shows the selection again after the model changed it.
    void refrescar();

    QRadioButton *boton(int estado) const;
    QCheckBox *comprobante() const { return m_comprobante; }
    QLabel *panelColor() const { return m_panel; }

Q_SIGNALS:
    void estadoCambiado(int estado);

private:
    void pintarPanel();

    SeleccionEstadoTasa &m_seleccion;
    const ConfiguracionLocal &m_config;
    QButtonGroup *m_botones = nullptr;
    QCheckBox *m_comprobante = nullptr;
    QLabel *m_panel = nullptr;
};

}  // namespace tenvora
