#pragma once

#include "settlements/grillaliquidaciones.h"
#include "settlements/saldocontrato.h"

#include <QDate>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tenvora {

class Avisador;
class BaseDatos;
class ConfiguracionLocal;
class DelegadoGrillaLiquidaciones;
class ModeloGrillaLiquidaciones;

// The settlements tab of the contract screen: the balance label with its
// "Ver" detail, the boxes "Mostrar Fechas", "Ampliar Montos" and "Ver últimos
// meses", and the settlement grid. The contract screen refreshes it after
// every change; the payment dialog and the receipt printouts connect to its
// signals and add their entries to its pop-up menu.
class TFSolapaLiquidaciones : public QWidget {
    Q_OBJECT
public:
    TFSolapaLiquidaciones(BaseDatos &db, const ConfiguracionLocal &configuracion, QWidget *padre = nullptr,
                          Avisador *avisador = nullptr);
    ~TFSolapaLiquidaciones() override;

    // Reads the contract's rows and bills again and fills the grid, keeping
    // the selected row and the scroll position. With ajustarWidths the date
    // and detail-amount columns follow their boxes. A contract that cannot be
    // read or whose dates cannot make its periods shows the error instead.
    void CompletarLiquidaciones(qint64 idcontrato, bool ajustarWidths = true);
    // The balance label: computes the balance when balances are on.
    void ActualizarSaldoVisible();
    // Opens the detail when the balance is available.
    void mostrarDetalleSaldo();

    const DatosGrillaLiquidaciones &datos() const { return m_datos; }
    const SaldoContrato &saldo() const { return m_saldo; }
    QString textoSaldo() const;

    // The selected settlement row; 0 when none.
    qint64 idLiquidacionSeleccionada() const;
    void seleccionarLiquidacion(qint64 idliquidacion);

    QTableView *grilla() const { return m_grilla; }
    ModeloGrillaLiquidaciones *modelo() const { return m_modelo; }
    QMenu *menuContextual() const { return m_menu; }
    QCheckBox *cajaMostrarFechas() const { return m_mostrarFechas; }
    QCheckBox *cajaAmpliarMontos() const { return m_ampliarMontos; }
    QSpinBox *cajaUltimosMeses() const { return m_ultimosMeses; }
    // Where the grid's messages go; the actions wired from outside report there too.
    Avisador &avisador() const { return *m_avisador; }

    // "Today" of the balance; the program's clock when not fixed (tests).
    void fijarHoy(const QDate &hoy) { m_hoy = hoy; }

Q_SIGNALS:
    void editarLiquidacion(qint64 idliquidacion);
    // A tax cell: the bill of that kind of the month's first settlement (0 when it has none).
    void editarTasa(qint64 idliquidacionPrimera, int tipoTasa, qint64 idtasa);
    void agregarLiquidacionSecundaria(qint64 idliquidacion);
    void eliminarLiquidacion(qint64 idliquidacion);

private:
    void llenarGrilla();
    void aplicarAnchos();
    void dobleClic(const QModelIndex &indice);
    void abrirMenu(const QPoint &posicion);
    QDate hoy() const;

    BaseDatos &m_db;
    const ConfiguracionLocal &m_configuracion;
    Avisador *m_avisador;
    std::unique_ptr<Avisador> m_avisadorPropio;
    qint64 m_idcontrato = 0;
    DatosGrillaLiquidaciones m_datos;
    SaldoContrato m_saldo;
    bool m_primeraCarga = true;
    QDate m_hoy;

    QLabel *m_saldoTexto = nullptr;
    QPushButton *m_verSaldo = nullptr;
    QCheckBox *m_mostrarFechas = nullptr;
    QCheckBox *m_ampliarMontos = nullptr;
    QSpinBox *m_ultimosMeses = nullptr;
    QTableView *m_grilla = nullptr;
    ModeloGrillaLiquidaciones *m_modelo = nullptr;
    DelegadoGrillaLiquidaciones *m_delegado = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_accionSecundaria = nullptr;
    QAction *m_accionEditar = nullptr;
    QAction *m_accionEliminar = nullptr;
};

}  // namespace tenvora
