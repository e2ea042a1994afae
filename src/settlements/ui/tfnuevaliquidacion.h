#pragma once

#include "core/ui/ejecutardialogo.h"
#include "settlements/modelonuevaliquidacion.h"

#include <QDialog>

#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace tenvora {

class Avisador;
class TDModule1;

// The payment dialog "Nueva Liquidación": only shows ModeloNuevaLiquidacion
// and hands it the user's keys and clicks. The month's amounts show read-only
// until "Modificar Montos del Mes"; "Aceptar" saves through the model and
// closes only when the save went through.
class TFNuevaLiquidacion : public QDialog {
    Q_OBJECT
public:
    using Campo = ModeloNuevaLiquidacion::Campo;

    explicit TFNuevaLiquidacion(ModeloNuevaLiquidacion modelo, QWidget *padre = nullptr);
    ~TFNuevaLiquidacion() override;

    // The entry points of the contract screen and its settlement grid. They
    // return whether the grid must be refreshed.
    // "Nuevo Pago / Liquidación" (refresh after "Aceptar").
    static bool NuevoPago(TDModule1 &modulo, qint64 idcontrato, QWidget *padre = nullptr);
    // "Agregar Liquidación Secundaria" on a row of mesPago (refresh however it closes).
    static bool AgregarLiquidacionSecundaria(TDModule1 &modulo, qint64 idcontrato, const QString &mesPago,
                                             QWidget *padre = nullptr);
    // "Editar" or a double click on the row (refresh after "Aceptar").
    static bool EditarLiquidacion(TDModule1 &modulo, qint64 idcontrato, qint64 idliquidacion, QWidget *padre = nullptr);
    // "Eliminar": the deletion rules with their messages (refresh after a deletion).
    static bool EliminarLiquidacion(TDModule1 &modulo, qint64 idliquidacion, QWidget *padre = nullptr);

    const ModeloNuevaLiquidacion &modelo() const { return m_modelo; }
    ModeloNuevaLiquidacion &modelo() { return m_modelo; }
    // How the items dialog, the date picker and the earlier notes are run (tests answer them).
    void fijarEjecutor(EjecutarDialogo ejecutar) { m_ejecutar = std::move(ejecutar); }

    QLineEdit *caja(Campo campo) const;
    QPlainTextEdit *memo(Campo campo) const;
    QTabWidget *solapas() const { return m_solapas; }

    // The buttons' actions.
    void aceptar();
    void abrirItems(int para, int tipo);
    void seleccionarFecha(Campo fecha);
    void recuperarNota(TipoNota tipo);

    // Shows the model's state; boxes the user is typing in keep their cursor.
    void refrescar();

private:
    QLineEdit *nuevaCaja(Campo campo, int ancho);
    QPlainTextEdit *nuevoMemo(Campo campo, bool soloLectura);
    QWidget *construirSolapaAlquiler();
    QWidget *construirSolapaNotas();
    QWidget *construirSolapaInternas();
    QWidget *botonesNotaAnterior(TipoNota tipo);
    void accion(const std::function<void()> &hacer);

    ModeloNuevaLiquidacion m_modelo;
    EjecutarDialogo m_ejecutar;
    bool m_refrescando = false;

    std::map<Campo, QLineEdit *> m_cajas;
    std::map<Campo, QPlainTextEdit *> m_memos;
    std::map<Campo, QLabel *> m_panel;
    std::map<std::pair<int, int>, QPushButton *> m_botonesItems;
    QTabWidget *m_solapas = nullptr;
    QWidget *m_solapaNotas = nullptr;
    QWidget *m_solapaInternas = nullptr;
    QComboBox *m_mes = nullptr;
    QComboBox *m_anio = nullptr;
    QPushButton *m_atrasar = nullptr;
    QPushButton *m_avanzar = nullptr;
    QStackedWidget *m_montos = nullptr;
    QLabel *m_alerta = nullptr;
    QLabel *m_etiquetaAdmin = nullptr;
    QLabel *m_etiquetaPunitorios = nullptr;
    QLabel *m_ayudaPunitorios = nullptr;
    QWidget *m_panelSecundaria = nullptr;
    QLabel *m_advertenciaInquilino = nullptr;
    QLabel *m_advertenciaPropietario = nullptr;
};

}  // namespace tenvora
