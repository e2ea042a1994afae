#pragma once

#include "records/editortasamodelo.h"

#include <QDialog>

class QLineEdit;
class QToolButton;

namespace tenvora {

class Avisador;
class BaseDatos;
class ConfiguracionLocal;
class GrupoEstadoTasa;

// The bill editor "Editar Tasa": one kind of one settlement. "Aceptar" saves
// through the model (insert, update or delete by its write rules) and closes;
// a refused date or a failed write is shown and the window stays open.
class TFEditarTasa : public QDialog {
    Q_OBJECT
public:
    TFEditarTasa(EditorTasaModelo &modelo, BaseDatos &db, const ConfiguracionLocal &config, Avisador &avisador,
                 QWidget *padre = nullptr);

    EditorTasaModelo::Resultado resultado() const { return m_resultado; }

    QLineEdit *cuadroMonto() const { return m_monto; }
    QLineEdit *cuadroFecha() const { return m_fecha; }
    QLineEdit *cuadroDetalle() const { return m_detalle; }
    GrupoEstadoTasa *grupoEstado() const { return m_estado; }

    void aceptar();
    // The picker's choice, as a display date in the box.
    void fijarFechaElegida(const QDate &fecha);

private:
    EditorTasaModelo &m_modelo;
    BaseDatos &m_db;
    Avisador &m_avisador;
    EditorTasaModelo::Resultado m_resultado = EditorTasaModelo::Resultado::SinCambios;
    GrupoEstadoTasa *m_estado = nullptr;
    QLineEdit *m_monto = nullptr;
    QLineEdit *m_fecha = nullptr;
    QToolButton *m_calendario = nullptr;
    QLineEdit *m_detalle = nullptr;
};

}  // namespace tenvora
