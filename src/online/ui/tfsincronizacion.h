#pragma once

#include "online/sincronizacion.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tenvora {

class Avisador;
class TDModule1;

// "Sincronización": the last synchronisation date, "Iniciar Sincronización",
// the run's log and "Cerrar". While a run goes on both buttons are disabled
// and the window cannot be closed; the log grows as the run goes.
class TFSincronizacion : public QDialog {
    Q_OBJECT
public:
    TFSincronizacion(TDModule1 &modulo, Sincronizacion::Parametros parametros, Avisador &avisador,
                     QWidget *padre = nullptr);

    QLabel *LabelUltimaSincronizacion;
    QPushButton *BSincronizar;
    QPlainTextEdit *Memo1;
    QPushButton *BCerrar;

    bool nuevaversion = false;

    void BSincronizarClick();
    void reject() override;

private:
    void mostrarUltimaSincronizacion();
    void EjecutarSincronizacion();

    TDModule1 &m_modulo;
    Sincronizacion::Parametros m_parametros;
    Avisador &m_avisador;
    bool m_corriendo = false;
};

}  // namespace tenvora
