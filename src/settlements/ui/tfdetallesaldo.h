#pragma once

#include "core/tablalista.h"
#include "documents/planillainmueble.h"
#include "settlements/saldocontrato.h"

#include <QDialog>

#include <memory>

class QTableWidget;

namespace tenvora {

class Avisador;
class BaseDatos;
class InformeBandas;

// The balance detail: the months the balance counts with what each asked
// and received, the total, a printout (PlanillaInmueble::detalleSaldo) and a
// CSV export.
class TFDetalleSaldo : public QDialog {
    Q_OBJECT
public:
    // db gives the office letterhead to the printout.
    TFDetalleSaldo(const SaldoContrato &saldo, QString simboloMoneda, QString direccion, BaseDatos &db,
                   QWidget *padre = nullptr, Avisador *avisador = nullptr);
    ~TFDetalleSaldo() override;

    const TablaLista &detalle() const { return m_planilla.lista(); }
    QTableWidget *tabla() const { return m_tabla; }
    QString textoSaldo() const;

    // What the buttons do once the file is chosen, or before the preview opens.
    bool exportarPlanilla(const QString &archivo);
    std::unique_ptr<InformeBandas> informe() const;

private:
    void exportar();
    void imprimir();

    PlanillaInmueble m_planilla;
    SaldoContrato m_saldo;
    QString m_simbolo;
    BaseDatos &m_db;
    Avisador *m_avisador;
    std::unique_ptr<Avisador> m_avisadorPropio;
    QTableWidget *m_tabla = nullptr;
};

}  // namespace tenvora
