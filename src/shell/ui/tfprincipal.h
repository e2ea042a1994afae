#pragma once

#include "core/ui/avisadorventanas.h"
#include "core/ui/modaltemp.h"
#include "messaging/ui/opcionesventanasemail.h"
#include "indexation/ui/pantallasindices.h"
#include "invoicing/accesoafip.h"
#include "invoicing/emisorcomprobantee.h"
#include "shell/chequeosdiferidos.h"
#include "shell/sesionprincipal.h"
#include "shell/ui/tfconfiguracion.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class QDialog;
class QLabel;
class QMenu;
class QTabWidget;

namespace tenvora {

class ImpresionesReportes;
class TDModule1;

// The main window: six list tabs, the main menu, the hidden maintenance
// menu (keyboard shortcuts only), the first-show work and the deferred
// start-up checks. What it computes lives in SesionPrincipal.
class TFPrincipal : public QMainWindow {
    Q_OBJECT
public:
    struct Opciones {
        // Messages and questions; an AvisadorVentanas over this window when null.
        Avisador *avisador = nullptr;
        // How modal windows run; QDialog::exec when empty (tests answer them).
        std::function<int(QDialog &)> ejecutarDialogo;
        // The login of the session; false abandons start-up. None: no login.
        std::function<bool(TFPrincipal &)> login;
        SesionPrincipal::Opciones sesion;
        // How the invoicing windows reach AFIP; the office's when empty.
        FabricaAccesoAFIP accesoAFIP;
    };

    TFPrincipal(TDModule1 &modulo, const QString &carpetaOficina, Opciones opciones);
    TFPrincipal(TDModule1 &modulo, const QString &carpetaOficina) : TFPrincipal(modulo, carpetaOficina, Opciones()) {}
    ~TFPrincipal() override;

    SesionPrincipal &sesion() { return m_sesion; }
    ChequeosDiferidos &chequeos() { return m_chequeos; }
    Avisador &avisador() { return *m_avisador; }
    TModalTemp &mtGeneral() { return *m_mtGeneral; }
    TModalTemp &mtBackup() { return *m_mtBackup; }
    QTabWidget *pestanas() const { return m_pestanas; }
    QMenu *menuOculto() const { return m_menuOculto; }

    QString GetAppVersion() const { return SesionPrincipal::GetAppVersion(); }
    bool esServidor() const { return m_sesion.esServidor(); }
    bool inicioAbandonado() const { return m_sesion.abortado; }

    void refrescarOpcionesSistema();
    void refrescarMenuSistema();
    // The voucher issuers: reloaded at start-up and when the settings are accepted.
    void CargarListaEmisoresComprobanteE();
    const ListaEmisoresComprobanteE &listaEmisoresComprobanteE() const { return m_emisores; }
    // Runs a modal window the way this session runs them.
    int ejecutarDialogo(QDialog &dialogo);

    // The hidden maintenance entries.
    void verPathConexion();
    void fijar1024x768();
    void registrosSinAsignar();
    void deshabilitarSaldos();
    void chequeoIntegridad();

    static const QStringList &titulosPestanas();

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void abandonarInicio();
    void crearPestanas(const QString &carpetaOficina);
    // Puts a working tab in place of the placeholder at indice.
    void reemplazarPestana(int indice, QWidget *pestana);
    void instalarPestanasRegistros(const QString &carpetaOficina);
    void crearBarraEstado();
    void mostrarNombreOficina();
    void crearMenus();
    void crearMenuOculto();
    // "Envío de Emails": one entry per general template, then "Otro...".
    void llenarMenuEnvioEmails();
    std::map<PaginaExterna, FabricaPaginaConfiguracion> paginasConfiguracion();
    OpcionesVentanasEmail opcionesEmail();
    void registrarChequeos();
    void primeraMuestra();
    void ejecutarChequeosDiferidos();

    void chequeoBienvenida();
    void chequeoMensajesInformativos();
    void chequeoAvisoLey27551();
    void chequeoAvisoIndexacion();
    ContextoPantallasIndices contextoIndices();
    void chequeoBackup();
    void chequeoAlarmaFinContrato();
    void chequeoRecordatoriosGlobales();

    void abrirCalculadora();
    void generarLiquidaciones();
    void nuevaPersona(int idtipopersona);
    void nuevoContrato();
    void nuevoInmueble();
    void abrirDeudoresTasa(int idtipotasa);
    // The printouts of "Impresiones / Reportes" as this window runs them.
    ImpresionesReportes impresionesReportes();
    void abrirPreguntasFrecuentes();
    void abrirAyuda();
    void abrirSoporte();
    void abrirAcercaDe();
    void realizarBackup();
    void configuracionGeneral();
    void actualizarMenuImpuestos();
    void cambiarClave();
    void historialAcciones();
    void restaurarBackupOnline();
    void Sincronizar1Click();
    void abrirComprobantesElectronicos();

    Opciones m_opciones;
    std::unique_ptr<AvisadorVentanas> m_avisadorPropio;
    Avisador *m_avisador;
    SesionPrincipal m_sesion;
    ChequeosDiferidos m_chequeos;
    std::unique_ptr<TModalTemp> m_mtGeneral;
    std::unique_ptr<TModalTemp> m_mtBackup;
    QTabWidget *m_pestanas = nullptr;
    QLabel *m_estadoOficina = nullptr;
    QMenu *m_menuOculto = nullptr;
    QMenu *m_menuImpuestos = nullptr;
    QMenu *m_menuEnvioEmails = nullptr;
    QAction *m_emailsMasivos = nullptr;
    QAction *m_consultarIndices = nullptr;
    QAction *m_verAplicarIndices = nullptr;
    ListaEmisoresComprobanteE m_emisores;
    QString m_tituloBase;
    bool m_primeraMuestraHecha = false;
    bool m_inicioCompleto = false;
};

}  // namespace tenvora
