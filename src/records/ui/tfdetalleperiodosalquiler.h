#pragma once

#include "core/tablalista.h"
#include "documents/planillainmueble.h"

#include <QDialog>

#include <memory>

class QTableView;

namespace tenvora {

class Avisador;
class BaseDatos;
class InformeBandas;
class TContrato;

// "Detalle Periodos Alquiler": the periods of a contract with their dates,
// due dates, days and rent, rows alternating white and light grey, with
// "Exportar Planilla" (CSV) and "Imprimir Planilla" (preview of the sheet
// PlanillaInmueble::periodosAlquiler).
class TFDetallePeriodosAlquiler : public QDialog {
    Q_OBJECT
public:
    // db gives the office letterhead to the printout.
    TFDetallePeriodosAlquiler(TablaLista periodos, QString direccion, BaseDatos &db, QWidget *padre = nullptr,
                              Avisador *avisador = nullptr);
    ~TFDetallePeriodosAlquiler() override;

    // Opens the list of the contract's periods modally. A contract whose dates
    // or due day cannot make its periods gets the error message instead.
    static void mostrarDetallePeriodosAlquiler(const TContrato &contrato, const QString &direccion, BaseDatos &db,
                                               QWidget *padre = nullptr, Avisador *avisador = nullptr);

    const TablaLista &periodos() const { return m_planilla.lista(); }
    QTableView *tabla() const { return m_tabla; }

    // What the buttons do once the file is chosen, or before the preview opens.
    bool exportarPlanilla(const QString &archivo);
    std::unique_ptr<InformeBandas> informe() const;

private:
    void exportar();
    void imprimir();

    PlanillaInmueble m_planilla;
    BaseDatos &m_db;
    Avisador *m_avisador;
    std::unique_ptr<Avisador> m_avisadorPropio;
    QTableView *m_tabla = nullptr;
};

}  // namespace tenvora
