#pragma once

#include "indexation/calculadoraindexacion.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace tenvora {

class Avisador;
class BaseDatos;

// One calculator tab of "Indices / Coeficientes": start date, initial rent
// and frequency (and the choices of its series), "Calcular Indexación",
// "Limpiar", and the rows; a double click on a row after the first shows
// the index values it used. The series is read again on every calculation.
class PanelCalculadora : public QWidget {
    Q_OBJECT
public:
    PanelCalculadora(BaseDatos &db, TipoIndice tipo, Avisador &avisador, QWidget *padre);

    QLineEdit *inicio() const { return m_inicio; }
    QLineEdit *monto() const { return m_monto; }
    QComboBox *frecuencia() const { return m_frecuencia; }
    QCheckBox *mismoDia() const { return m_mismoDia; }       // ICL only
    QComboBox *mesesAtras() const { return m_mesesAtras; }  // IPC only
    QTableView *tabla() const { return m_tabla; }
    const CalculadoraIndexacion::Resultado &resultado() const { return m_resultado; }

    // Fills the boxes (a frequency outside the list keeps the one chosen).
    void completar(const QString &inicio, qint64 monto, int frecuencia);
    void calcular();
    void limpiar();
    void verDetalle(int fila);

private:
    BaseDatos &m_db;
    TipoIndice m_tipo;
    Avisador &m_avisador;
    QLineEdit *m_inicio = nullptr;
    QLineEdit *m_monto = nullptr;
    QComboBox *m_frecuencia = nullptr;
    QCheckBox *m_mismoDia = nullptr;
    QComboBox *m_mesesAtras = nullptr;
    QTableView *m_tabla = nullptr;
    QLabel *m_aviso = nullptr;
    CalculadoraIndexacion::Resultado m_resultado;
};

}  // namespace tenvora
