#pragma once

#include "records/tasacontratomodelo.h"

#include <QDialog>

class QButtonGroup;

namespace tenvora {

// "Seleccionar Meses Servicios": the month presets of the slot editor.
class TFSeleccionarMesesServicios : public QDialog {
    Q_OBJECT
public:
    explicit TFSeleccionarMesesServicios(QWidget *padre = nullptr);

    PresetMeses preset() const;
    void elegir(PresetMeses preset);

private:
    QButtonGroup *m_opciones = nullptr;
};

}  // namespace tenvora
