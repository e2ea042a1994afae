#pragma once

#include "records/codigoscontrato.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace tenvora {

class Avisador;
class BaseDatos;
class PanelCalculadora;
class TContrato;
struct TOpcionesSistema;

// "Indices / Coeficientes": the stored series, browsed between two dates,
// and the three calculators. A series the office does not use cannot be
// browsed (ICL needs usa_icl_automatico, the others usa_indexacion).
class TFIndices : public QDialog {
    Q_OBJECT
public:
    // With no Avisador, messages go to message boxes.
    TFIndices(BaseDatos &db, const TOpcionesSistema &opciones, QWidget *padre = nullptr, Avisador *avisador = nullptr);
    ~TFIndices() override;

    QTabWidget *pestanas() const { return m_pestanas; }
    QPushButton *botonSerie(TipoIndice tipo) const;
    QLineEdit *desde() const { return m_desde; }
    QLineEdit *hasta() const { return m_hasta; }
    QTableView *valores() const { return m_valores; }
    QLabel *descripcion() const { return m_descripcion; }
    PanelCalculadora *calculadora(TipoIndice tipo) const;

    void elegirSerie(TipoIndice tipo);
    void buscar();
    // Opens the calculator of the contract's series filled with its start,
    // first rent and frequency, and computes at once.
    void calcularContrato(const TContrato &contrato);

private:
    QWidget *crearConsulta(const TOpcionesSistema &opciones);

    BaseDatos &m_db;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    QTabWidget *m_pestanas = nullptr;
    std::array<QPushButton *, 3> m_botones{};
    std::array<PanelCalculadora *, 3> m_calculadoras{};
    QLabel *m_descripcion = nullptr;
    QLineEdit *m_desde = nullptr;
    QLineEdit *m_hasta = nullptr;
    QTableView *m_valores = nullptr;
    std::optional<TipoIndice> m_serie;
};

}  // namespace tenvora
