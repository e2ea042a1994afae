#pragma once

#include "indexation/modelonuevoperiodoindexado.h"

#include <QDialog>

#include <memory>

class QTableView;

namespace tenvora {

class Avisador;
class BaseDatos;

// "Nuevo periodo para contrato - ...": the contract, its ranges so far and
// the proposed one in grey; a double click on it shows the index values
// used. "Aceptar" writes it (or says which value is missing and stays);
// "Cancelar" asks first and closes only on "Sí".
class TFNuevoPeriodoIndexado : public QDialog {
    Q_OBJECT
public:
    // With no Avisador, messages go to message boxes.
    TFNuevoPeriodoIndexado(BaseDatos &db, ModeloNuevoPeriodoIndexado modelo, QWidget *padre = nullptr,
                           Avisador *avisador = nullptr);
    ~TFNuevoPeriodoIndexado() override;

    const ModeloNuevoPeriodoIndexado &modelo() const { return m_modelo; }
    QTableView *tabla() const { return m_tabla; }

    void aceptar();
    void cancelar();
    // The double click on a row: the last one shows how it was computed.
    void verDetalle(int fila);
    // Escape and the title bar's close ask like "Cancelar".
    void reject() override;

private:
    BaseDatos &m_db;
    ModeloNuevoPeriodoIndexado m_modelo;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    QTableView *m_tabla = nullptr;
};

}  // namespace tenvora
