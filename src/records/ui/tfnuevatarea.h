#pragma once

#include "records/modelonuevatarea.h"
#include "core/ui/ejecutardialogo.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace tenvora {

class Avisador;
class TDModule1;

// The task editor "Nueva Tarea / Nota" / "Modificar Tarea / Nota": a view
// over ModeloNuevaTarea. "Aceptar" reads the boxes into the model and saves;
// a bad date is told and the editor stays open.
class TFNuevaTarea : public QDialog {
    Q_OBJECT
public:
    TFNuevaTarea(TDModule1 &modulo, ModeloNuevaTarea modelo, QWidget *padre = nullptr, Avisador *avisador = nullptr,
                 EjecutarDialogo ejecutar = {});
    ~TFNuevaTarea() override;

    const ModeloNuevaTarea &modelo() const { return m_modelo; }
    QLineEdit *cajaFecha() const { return m_fecha; }
    QPlainTextEdit *cajaConcepto() const { return m_concepto; }
    QCheckBox *cajaRecordar() const { return m_recordar; }
    QRadioButton *opcionSiempre() const { return m_siempre; }
    QRadioButton *opcionDesde() const { return m_desde; }
    QLineEdit *cajaFechaRecordatorio() const { return m_fechaRecordatorio; }
    QCheckBox *cajaGlobal() const { return m_global; }
    QLabel *imagenRecordar() const { return m_imagen; }

    void aceptar();
    // The calendar button of a date box: the picker "Seleccionar Fecha".
    void elegirFecha(QLineEdit *caja);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void leerCajas();
    void mostrarSeccion();

    TDModule1 &m_modulo;
    ModeloNuevaTarea m_modelo;
    Avisador *m_avisador;
    std::unique_ptr<Avisador> m_avisadorPropio;
    EjecutarDialogo m_ejecutar;

    QLineEdit *m_fecha = nullptr;
    QPlainTextEdit *m_concepto = nullptr;
    QLabel *m_imagen = nullptr;
    QCheckBox *m_recordar = nullptr;
    QRadioButton *m_siempre = nullptr;
    QRadioButton *m_desde = nullptr;
    QLineEdit *m_fechaRecordatorio = nullptr;
    QToolButton *m_calendarioRecordatorio = nullptr;
    QCheckBox *m_global = nullptr;
};

}  // namespace tenvora
