#pragma once

#include "records/servicioscontratomodelo.h"
#include "core/ui/ejecutardialogo.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tenvora {

class Avisador;
class ConfiguracionLocal;

// The contract editor's tab " Servicios / Impuestos ": one group per kind,
// captioned with its name, showing the months of the contract's service and
// a "Configurar" button that opens the slot editor; "Ayuda" explains the tab.
// Kinds hidden in the settings are not shown. The services live in the
// model, which the contract editor saves with the contract.
class PanelServiciosContrato : public QWidget {
    Q_OBJECT
public:
    PanelServiciosContrato(ServiciosContratoModelo &modelo, const ConfiguracionLocal &config, Avisador &avisador,
                           QWidget *padre = nullptr);

    void fijarEjecutarDialogo(EjecutarDialogo ejecutar) { m_ejecutar = std::move(ejecutar); }

    // Shows the model again (after it was loaded).
    void refrescar();
    // "Configurar" of kind n (1..10): true when the service was accepted.
    bool configurar(int idtipotasa);

    QGroupBox *grupo(int idtipotasa) const { return m_grupos.at(static_cast<size_t>(idtipotasa - 1)).grupo; }
    QLabel *textoMeses(int idtipotasa) const { return m_grupos.at(static_cast<size_t>(idtipotasa - 1)).meses; }

Q_SIGNALS:
    void servicioModificado(int idtipotasa);

private:
    struct Grupo {
        QGroupBox *grupo = nullptr;
        QLabel *meses = nullptr;
        QLabel *color = nullptr;
    };
    void mostrar(int idtipotasa);

    ServiciosContratoModelo &m_modelo;
    const ConfiguracionLocal &m_config;
    Avisador &m_avisador;
    EjecutarDialogo m_ejecutar;
    std::array<Grupo, TImpuestos::kCantidad> m_grupos;
};

}  // namespace tenvora
