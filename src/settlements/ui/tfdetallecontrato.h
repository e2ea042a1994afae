#pragma once

#include "messaging/ui/opcionesventanasemail.h"
#include "settlements/detallecontrato.h"

#include <QDialog>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace tenvora {

class Avisador;
class ConfiguracionLocal;
class ListaAdjuntos;
class ListaRecibosEmitidos;
class PanelLineaTemporal;
class TDModule1;
class TFSolapaLiquidaciones;

// The contract screen: the settlement grid with its balance, the people,
// the property and its building, the terms and notes, the issued receipts,
// and the actions on the contract. A view over DetalleContrato, filled again
// after every change made from it.
class TFDetalleContrato : public QDialog {
    Q_OBJECT
public:
    struct Opciones {
        Avisador *avisador = nullptr;  // message boxes over this window when null
        // How the modal windows it opens run; QDialog::exec when empty.
        std::function<int(QDialog &)> ejecutar;
        // Opens a file or web address; the system's handler when empty.
        std::function<bool(const QUrl &)> abrirUrl;
        // Starts a program without a shell; QProcess::startDetached when empty.
        std::function<bool(const QString &programa)> iniciarPrograma;
        QString carpetaOficina;  // the office folder when empty
        QDate hoy;               // the program's clock when invalid
        // The file "Agregar Archivo" attaches; a file dialog when empty.
        std::function<QString()> elegirArchivo;
    };

    TFDetalleContrato(TDModule1 &modulo, const ConfiguracionLocal &config, qint64 idcontrato, QWidget *padre,
                      Opciones opciones);
    TFDetalleContrato(TDModule1 &modulo, const ConfiguracionLocal &config, qint64 idcontrato, QWidget *padre = nullptr)
        : TFDetalleContrato(modulo, config, idcontrato, padre, Opciones())
    {
    }
    ~TFDetalleContrato() override;

    // Opens the screen of a contract modally and maximised, as the contract
    // list's double click does.
    static void mostrar(QWidget *padre, TDModule1 &modulo, qint64 idcontrato);

    // Reads everything again and fills every tab; false when the contract is gone.
    bool completarDatosContrato();

    const std::optional<DetalleContrato> &detalle() const { return m_detalle; }
    QTabWidget *pestanas() const { return m_pestanas; }
    TFSolapaLiquidaciones *solapaLiquidaciones() const { return m_solapa; }
    QMenu *menuOpciones() const { return m_menu; }
    QAction *accion(const QString &texto) const;  // a tools-menu entry by its text (first match)
    QPushButton *boton(const QString &texto) const;
    PanelLineaTemporal *lineaTemporal() const { return m_linea; }
    ListaAdjuntos *adjuntos() const { return m_adjuntos; }
    QLabel *imagenVencimiento() const { return m_alarma; }

    void abrirCalculadora();
    void abrirPlanilla();
    void verMapa();
    void imprimirContrato();
    void imprimirServicios();
    void editarContrato();
    void editarInmueble();
    void editarPersona(int idtipopersona, qint64 idpersona);
    void editarNotas();
    // "Cálculo Indexación": the calculator of the contract's index, computed.
    void calcularIndexacion();
    void exportarGrilla();
    void mostrarLineaTemporal(bool mostrar);
    void nuevoPago();
    void refrescarLineaTemporal();
    // "Tareas / Notas": the contract's task screen; the button's count follows it.
    void abrirTareas();

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void construir();
    QWidget *construirSolapaDetalle();
    QWidget *construirSolapaInmueble();
    QWidget *construirSolapaContrato();
    QWidget *construirSolapaRecibos();
    void construirMenu();
    void llenarPersonas(QTabWidget *sub, const std::vector<PanelPersona> &paneles);
    QWidget *panelPersona(const PanelPersona &panel);
    int ejecutar(QDialog &dialogo);
    bool abrirUrl(const QUrl &url);
    OpcionesVentanasEmail opcionesEmail() const;
    QDate hoy() const;

    TDModule1 &m_modulo;
    const ConfiguracionLocal &m_config;
    qint64 m_idcontrato;
    Opciones m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    std::optional<DetalleContrato> m_detalle;
    bool m_mostrado = false;

    QTabWidget *m_pestanas = nullptr;
    QPushButton *m_tareas = nullptr;
    QToolButton *m_masOpciones = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_accionLinea = nullptr;
    PanelLineaTemporal *m_linea = nullptr;
    TFSolapaLiquidaciones *m_solapa = nullptr;
    QWidget *m_filaOpciones2 = nullptr;
    QLabel *m_alarma = nullptr;
    QTabWidget *m_inquilinos = nullptr;
    QTabWidget *m_propietarios = nullptr;
    QTabWidget *m_garantes = nullptr;
    QLabel *m_sinGarantes = nullptr;
    QWidget *m_inmueble = nullptr;
    QGridLayout *m_gridInmueble = nullptr;
    QGroupBox *m_grupoContrato = nullptr;
    QGroupBox *m_grupoInmuebleContrato = nullptr;
    QGroupBox *m_grupoPropietarioContrato = nullptr;
    QGroupBox *m_grupoInquilinoContrato = nullptr;
    QPlainTextEdit *m_notas = nullptr;
    QPushButton *m_calculoIndexacion = nullptr;
    ListaRecibosEmitidos *m_recibos = nullptr;
    ListaAdjuntos *m_adjuntos = nullptr;
};

}  // namespace tenvora
