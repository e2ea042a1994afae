#pragma once

#include "core/tablalista.h"

#include <QDialog>

namespace tenvora {

// "Contratos sin próxima cuota/monto": the contracts the start-up check found.
class TFContratosSinProximaCuota : public QDialog {
    Q_OBJECT
public:
    TFContratosSinProximaCuota(TablaLista contratos, QWidget *padre = nullptr);
};

}  // namespace tenvora
