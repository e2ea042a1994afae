#pragma once

#include "records/alarmasfincontrato.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QTreeWidget;

namespace tenvora {

class Avisador;
class BaseDatos;

// The start-up window "Contratos próximos a vencer": the contracts whose end
// is near, and the box that switches their alarm off when the window is
// accepted.
class TFContratosProximosAVencer : public QDialog {
    Q_OBJECT
public:
    TFContratosProximosAVencer(BaseDatos &db, std::vector<ContratoProximoAVencer> contratos, QWidget *padre,
                               Avisador &avisador);

    QTreeWidget *lista() const { return m_lista; }
    QCheckBox *cajaNoVolver() const { return m_noVolver; }

    // "Aceptar": the listed contracts' alarms go off when the box is ticked.
    void aceptar();

private:
    BaseDatos &m_db;
    std::vector<ContratoProximoAVencer> m_contratos;
    QTreeWidget *m_lista = nullptr;
    QCheckBox *m_noVolver = nullptr;
};

}  // namespace tenvora
