#pragma once

#include "settlements/generacionliquidaciones.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace tenvora {

class Avisador;
class TDModule1;

// "Generar Liquidaciones": the month and year to generate, the run's log,
// progress bar and counters. The run goes contract by contract in short
// slices between the window's events, so the window keeps painting and
// answering; the database stays on this thread. While it runs the window
// cannot be closed. An error stops the run where it is and is shown.
class TFGenerarLiquidaciones : public QDialog {
    Q_OBJECT
public:
    TFGenerarLiquidaciones(TDModule1 &modulo, QWidget *padre = nullptr, Avisador *avisador = nullptr);
    ~TFGenerarLiquidaciones() override;

    QComboBox *meses() const { return m_meses; }
    QComboBox *anios() const { return m_anios; }
    QPlainTextEdit *registro() const { return m_log; }
    QProgressBar *progreso() const { return m_progreso; }
    QLabel *procesados() const { return m_procesados; }
    QLabel *generados() const { return m_generados; }
    QPushButton *botonIniciar() const { return m_iniciar; }
    QPushButton *botonCerrar() const { return m_cerrar; }

    // The period the lists give, yyyymm.
    QString periodo() const;
    // "+": the year list reaches as far as the reports do.
    void ampliarAnios();
    // "Iniciar Proceso".
    void iniciarProceso();
    bool enCurso() const { return m_generacion.has_value(); }

protected:
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    void llenarAnios(int aniosAlrededor);
    void tramo();
    void mostrarAvance();
    void terminar();

    TDModule1 &m_modulo;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    std::optional<GeneracionLiquidaciones> m_generacion;

    QComboBox *m_meses = nullptr;
    QComboBox *m_anios = nullptr;
    QPushButton *m_mas = nullptr;
    QPushButton *m_iniciar = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QProgressBar *m_progreso = nullptr;
    QLabel *m_procesados = nullptr;
    QLabel *m_generados = nullptr;
    QPushButton *m_cerrar = nullptr;
};

}  // namespace tenvora
