#pragma once

#include "core/tablalista.h"

#include <QDialog>

class QTableView;

namespace tenvora {

// "Contratos sin próxima cuota/monto": the contracts the start-up check found.
class TFContratosSinProximaCuota : public QDialog {
    Q_OBJECT
public:
    TFContratosSinProximaCuota(TablaLista contratos, QWidget *padre = nullptr);

    QTableView *tabla() const { return m_tabla; }

private:
    QTableView *m_tabla = nullptr;
};

}  // namespace tenvora
