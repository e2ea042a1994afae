#pragma once

#include "records/tasacontratomodelo.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/ejecutardialogo.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tenvora {

class ConfiguracionLocal;
class GrupoEstadoTasa;

// The slot editor "Tasa Contrato": one service of a contract. It edits the
// model in place; after "Aceptar", tasa() is the edited service. Nothing is
// written until the contract is saved.
class TFTasaContrato : public QDialog {
    Q_OBJECT
public:
    TFTasaContrato(TasaContratoModelo &modelo, const ConfiguracionLocal &config, QWidget *padre = nullptr);

    // How "..." runs "Seleccionar Meses Servicios".
    void fijarEjecutarDialogo(EjecutarDialogo ejecutar) { m_ejecutar = std::move(ejecutar); }

    const TTasaContrato &tasa() const { return m_tasa; }

    QListWidget *listaMeses() const { return m_meses; }
    QLineEdit *cuadroMonto() const { return m_monto; }
    QLineEdit *cuadroDetalle() const { return m_detalle; }
    GrupoEstadoTasa *grupoEstado() const { return m_estado; }
    QRadioButton *opcionPropietario() const { return m_propietario; }
    QRadioButton *opcionInmobiliaria() const { return m_inmobiliaria; }

    void elegirMeses();
    void limpiarFormulario();
    void aceptar();

private:
    void mostrarMeses();
    void mostrarValores();

    TasaContratoModelo &m_modelo;
    TTasaContrato m_tasa;
    EjecutarDialogo m_ejecutar;
    AvisadorVentanas m_avisador{this};
    QListWidget *m_meses = nullptr;
    GrupoEstadoTasa *m_estado = nullptr;
    QLineEdit *m_monto = nullptr;
    QLineEdit *m_detalle = nullptr;
    QRadioButton *m_propietario = nullptr;
    QRadioButton *m_inmobiliaria = nullptr;
    bool m_mostrando = false;
};

}  // namespace tenvora
