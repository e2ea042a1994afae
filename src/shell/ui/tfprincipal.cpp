/*
 * Builds the application's main window: six tabs, a menu bar, a hidden shortcut menu and a status
 * bar, all over a SesionPrincipal that holds the run's module, settings and options. The
 * constructor fills every tab with a placeholder, swaps in the record tabs, starts the session and
 * runs the optional login. It then builds the menus and swaps in the contract and cash tabs. A
 * database error or a refused login calls abandonarInicio and returns early, leaving
 * m_inicioCompleto false. The first show after a completed start records the opening and queues
 * the ordered start-up checks. Every dialog runs through ejecutarDialogo, so a runner given in
 * Opciones replaces exec everywhere.
 */
#include "shell/ui/tfprincipal.h"

#include "backup/respaldo.h"
#include "backup/ui/tfbackup.h"
#include "core/basedatos.h"
#include "core/calculadora.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "core/opcionessistema.h"
#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "documents/listadopersonas.h"
#include "documents/ui/impresionesreportes.h"
#include "documents/ui/tfemisionrecibosmes.h"
#include "documents/ui/tffacturavacia.h"
#include "indexation/ajustefrecuencia.h"
#include "indexation/contratossinproximacuota.h"
#include "indexation/informacionindexacion.h"
#include "indexation/ui/tfindexacionprecios.h"
#include "invoicing/credencialesafip.h"
#include "invoicing/ui/paginafacturacionelectronica.h"
#include "invoicing/ui/tfcomprobanteselectronicos.h"
#include "records/alarmasfincontrato.h"
#include "records/tareascontrato.h"
#include "messaging/ui/panelajustesemail.h"
#include "messaging/ui/panelplantillasemail.h"
#include "messaging/ui/tfemailscontrato.h"
#include "messaging/ui/tfenviarmailsmasivos.h"
#include "messaging/ui/tfenvioemail.h"
#include "records/ui/reportedeudorestasa.h"
#include "records/ui/selectoresreporte.h"
#include "records/ui/tfcontrato.h"
#include "records/ui/tfcontratosproximosavencer.h"
#include "records/ui/tfinmueble.h"
#include "records/ui/tfpersona.h"
#include "records/ui/tfseleccionarmoneda.h"
#include "records/ui/tftareascontrato.h"
#include "settlements/generacionliquidaciones.h"
#include "settlements/ui/pestanamovimientos.h"
#include "settlements/ui/tfgenerarliquidaciones.h"
#include "shell/actividadregistros.h"
#include "shell/avisosunicos.h"
#include "shell/ingreso.h"
#include "shell/mantenimientooculto.h"
#include "shell/mensajesinformativos.h"
#include "shell/programasexternos.h"
#include "shell/recordatoriobackup.h"
#include "shell/ui/estilotenvora.h"
#include "shell/ui/pestanacontratos.h"
#include "shell/ui/pestanaregistros.h"
#include "shell/ui/tfacercade.h"
#include "shell/ui/tfayuda.h"
#include "shell/ui/tfbienvenida.h"
#include "shell/ui/tfcambiarclave.h"
#include "shell/ui/tfconfiguracion.h"
#include "shell/ui/tfhistorialacciones.h"
#include "shell/ui/tfmensajeinformativo.h"
#include "shell/ui/tfsoporte.h"
#include "shell/ui/tftextoinforme.h"
#include "online/ui/tfsincronizacion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace tenvora {

namespace {

const QString kPendiente = QStringLiteral("Disponible en una próxima versión.");

// A caption taken from the database: "&" must not turn into a mnemonic.
QString textoMenu(const QString &texto)
{
    // Example: a database name "Agua & Luz" becomes "Agua && Luz". A QAction then shows a single
    // ampersand instead of underlining the next letter.
    QString escapado = texto;
    return escapado.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// An entry whose screen is not part of this version yet: listed, but off.
QAction *pendiente(QMenu *menu, const QString &titulo)
{
    QAction *accion = menu->addAction(titulo);
    accion->setEnabled(false);
    accion->setStatusTip(kPendiente);
    return accion;
}

// One row per main tab. titulo is the tab text, with its trailing spaces, and doubles as the
// lookup key. encabezado and descripcion fill the placeholder page.
struct PestanaPrincipal {
    const char *titulo;
    const char *encabezado;
    const char *descripcion;
};

// The array order is the tab order. reemplazarPestana indexes this array by tab position, and
// titulosPestanas is searched by title, so an entry's index equals its tab's index. Titles match
// exactly, spaces included: " Movimientos  " ends in two spaces, the others in three.
const PestanaPrincipal kPestanas[] = {
    {" Contratos   ", "Contratos", "El listado de contratos, con su estado de pago, se mostrará aquí."},
    {" Propietarios   ", "Propietarios", "El listado de propietarios se mostrará aquí."},
    {" Inquilinos   ", "Inquilinos", "El listado de inquilinos se mostrará aquí."},
    {" Garantes   ", "Garantes", "El listado de garantes se mostrará aquí."},
    {" Inmuebles   ", "Inmuebles", "El listado de inmuebles se mostrará aquí."},
    {" Movimientos  ", "Movimientos", "Los movimientos de caja se mostrarán aquí."},
};

// A placeholder page holding the icon, heading and description, centred. Stretches of 2 above and
// 3 below set the block slightly above the middle.
QWidget *pestanaVacia(const PestanaPrincipal &p, QWidget *padre)
{
    auto *pagina = new QWidget(padre);
    auto *icono = new QLabel(pagina);
    icono->setPixmap(EstiloTenvora::dibujarIcono(72));
    icono->setAlignment(Qt::AlignCenter);
    auto *encabezado = new QLabel(QString::fromUtf8(p.encabezado), pagina);
    EstiloTenvora::titulo(encabezado, 8);
    encabezado->setAlignment(Qt::AlignCenter);
    encabezado->setStyleSheet(QStringLiteral("color: #1f5f8b;"));
    auto *descripcion = new QLabel(QString::fromUtf8(p.descripcion), pagina);
    descripcion->setAlignment(Qt::AlignCenter);
    descripcion->setWordWrap(true);
    EstiloTenvora::secundario(descripcion);
    auto *layout = new QVBoxLayout(pagina);
    layout->addStretch(2);
    layout->addWidget(icono);
    layout->addSpacing(10);
    layout->addWidget(encabezado);
    layout->addWidget(descripcion);
    layout->addStretch(3);
    return pagina;
}

}  // namespace

// Built once, on the first call, from kPestanas and kept for the rest of the run. indexOf on this
// list gives the tab position of a title.
const QStringList &TFPrincipal::titulosPestanas()
{
    static const QStringList titulos = [] {
        QStringList lista;
        for (const PestanaPrincipal &p : kPestanas)
            lista << QString::fromUtf8(p.titulo);
        return lista;
    }();
    return titulos;
}

// m_avisadorPropio is created only when Opciones carries no avisador. m_avisador then points at
// the injected one or the owned one, and the session is built with it.
TFPrincipal::TFPrincipal(TDModule1 &modulo, const QString &carpetaOficina, Opciones opciones)
    : m_opciones(std::move(opciones)),
      m_avisadorPropio(m_opciones.avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get()),
      m_sesion(modulo, carpetaOficina, *m_avisador, m_opciones.sesion)
{
    setObjectName(QStringLiteral("TFPrincipal"));
    setWindowTitle(QStringLiteral("Tenvora"));
    setWindowIcon(EstiloTenvora::icono());
    setMinimumSize(800, 560);
    // m_mtBackup is driven by chequeoBackup, and closeEvent hides m_mtGeneral. Both are created
    // with an empty text.
    m_mtGeneral = std::make_unique<TModalTemp>(QString(), false);
    m_mtBackup = std::make_unique<TModalTemp>(QString(), false);

    // Tabs and status bar exist before the session starts, so an abandoned start still leaves a
    // built, hidden window.
    crearPestanas(carpetaOficina);
    crearBarraEstado();

    // What the window keeps for the run: today, paths, server test and
    // maintenance, office data, switches, colours, tax names, folders.
    try {
        m_sesion.iniciar();
    } catch (const ErrorSql &e) {
        // The message is shown, the start is abandoned and the constructor returns with
        // m_inicioCompleto still false. Neither the first-show work nor the closing audit row will
        // run.
        m_avisador->error(QStringLiteral("No se puede trabajar con la base de datos de la oficina.\n") + e.mensaje());
        abandonarInicio();
        return;
    }

    // Kept because chequeoBackup's leyenda hook replaces the title for a while and restores it
    // from m_tituloBase.
    m_tituloBase = windowTitle() + QLatin1Char(' ') + GetAppVersion() + QStringLiteral(" - [Local]");
    setWindowTitle(m_tituloBase);

    // An empty login function skips the login. One that returns false abandons the start exactly
    // as a database error does.
    if (m_opciones.login && !m_opciones.login(*this)) {
        abandonarInicio();
        return;
    }

    // Issuer credentials and the issuer list load before the menus. The invoicing settings page
    // reloads them after a successful save.
    CargarListaEmisoresComprobanteE();
    crearMenus();
    crearMenuOculto();
    // Runs after crearMenus, so the Emails Masivos and index entries it enables or disables
    // already exist.
    refrescarOpcionesSistema();
    registrarChequeos();

    // The contract list reads the office, so it comes once the session is in place.
    {
        PestanaContratos::Opciones o;
        o.ejecutar = [this](QDialog &d) { return ejecutarDialogo(d); };
        auto *contratos = new PestanaContratos(m_sesion, *m_avisador, std::move(o), m_pestanas);
        reemplazarPestana(0, contratos);
        // A new-contract request from the tab opens the same editor as the Contratos menu entry.
        ConectarAccion(contratos, &PestanaContratos::nuevoContratoPedido, this, *m_avisador,
            &TFPrincipal::nuevoContrato);
        // A contract edited, opened or deleted may change who is active in the person and property tabs.
        ConectarAccion(contratos, &PestanaContratos::registrosCambiados, this, *m_avisador, [this] {
            // Every loaded person and property tab is searched again, shown or not. Tabs never
            // loaded are left alone.
            for (PestanaRegistros *p : m_pestanas->findChildren<PestanaRegistros *>())
                if (p->cargada())
                    p->buscar();
        });
    }

    // The cash book reads the users and the office's currency.
    reemplazarPestana(titulosPestanas().indexOf(QStringLiteral(" Movimientos  ")),
                      new PestanaMovimientos(m_sesion.modulo().db(), *m_avisador, {}, m_pestanas));
    // Removing and inserting tabs can move the current index, so the contract tab is selected
    // again.
    m_pestanas->setCurrentIndex(0);

    mostrarNombreOficina();
    // Centres the window on the primary screen's available area. With no screen, the position is
    // left to the system.
    if (const QScreen *pantalla = QApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    // Set last. Only a constructor that gets this far lets showEvent run the first-show work and
    // lets the destructor write the closing row.
    m_inicioCompleto = true;
}

TFPrincipal::~TFPrincipal()
{
    if (!m_inicioCompleto)
        return;
    try {
        m_sesion.registrarCierre();
    } catch (const ErrorSql &) {
        // The program is ending; a failed audit row must not stop it.
    }
}

// abortado is tested by primeraMuestra and by the deferred checks' predicate. WA_DontShowOnScreen
// keeps a later show() from putting the window on screen, and processEvents lets queued events run
// before the caller returns.
void TFPrincipal::abandonarInicio()
{
    m_sesion.abortado = true;
    setAttribute(Qt::WA_DontShowOnScreen);
    QApplication::processEvents();
}

// removeTab does not delete the page, so the placeholder is scheduled for deletion. The new page
// goes in at the same position, titled from kPestanas. Example: index 2 takes the Inquilinos page
// and keeps the title " Inquilinos   ".
void TFPrincipal::reemplazarPestana(int indice, QWidget *pestana)
{
    QWidget *vacia = m_pestanas->widget(indice);
    m_pestanas->removeTab(indice);
    vacia->deleteLater();
    m_pestanas->insertTab(indice, pestana, QString::fromUtf8(kPestanas[indice].titulo));
}

// The single point every dialog runs through. An injected runner, for example one returning a
// fixed result without showing anything, replaces exec. Callers compare its int with
// QDialog::Accepted.
int TFPrincipal::ejecutarDialogo(QDialog &dialogo)
{
    if (m_opciones.ejecutarDialogo)
        return m_opciones.ejecutarDialogo(dialogo);
    return dialogo.exec();
}

// One placeholder per kPestanas entry is added first, so every index exists before
// instalarPestanasRegistros replaces the record tabs by position.
void TFPrincipal::crearPestanas(const QString &carpetaOficina)
{
    m_pestanas = new QTabWidget(this);
    m_pestanas->setObjectName(QStringLiteral("pestanas"));
    m_pestanas->setDocumentMode(false);
    for (const PestanaPrincipal &p : kPestanas)
        m_pestanas->addTab(pestanaVacia(p, m_pestanas), QString::fromUtf8(p.titulo));
    instalarPestanasRegistros(carpetaOficina);
    m_pestanas->setCurrentIndex(0);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(10, 10, 10, 6);
    layout->addWidget(m_pestanas);
    setCentralWidget(central);
}

// The person and property tabs, each over its grid; a change in one reloads
// the others already shown, since activity may have moved.
void TFPrincipal::instalarPestanasRegistros(const QString &carpetaOficina)
{
    using Tipo = ListaRegistros::Tipo;
    // Each kind finds its tab by the title from ListaRegistros::tituloPestana, which has to equal
    // the kPestanas title exactly for indexOf to find it.
    for (const Tipo tipo : {Tipo::Propietarios, Tipo::Inquilinos, Tipo::Garantes, Tipo::Inmuebles}) {
        PestanaRegistros::Opciones o;
        o.avisador = m_avisador;
        o.ejecutar = [this](QDialog &d) { return ejecutarDialogo(d); };
        o.configuracion = &m_sesion.config;
        // Loaded tabs that are not visible are searched again and the visible one is skipped. The
        // contract list restarts its search whatever the tab.
        o.registrosCambiados = [this] {
            for (PestanaRegistros *p : m_pestanas->findChildren<PestanaRegistros *>())
                if (p->cargada() && !p->isVisible())
                    p->buscar();
            // The contract list shows people's and properties' names too.
            if (auto *contratos = m_pestanas->findChild<PestanaContratos *>())
                contratos->iniciarBusqueda();
        };
        reemplazarPestana(TFPrincipal::titulosPestanas().indexOf(ListaRegistros::tituloPestana(tipo)),
                          new PestanaRegistros(m_sesion.modulo(), tipo, carpetaOficina, std::move(o), m_pestanas));
    }
}

void TFPrincipal::crearBarraEstado()
{
    m_estadoOficina = new QLabel(this);
    m_estadoOficina->setTextFormat(Qt::PlainText);
    m_estadoOficina->setContentsMargins(6, 0, 6, 0);
    statusBar()->addWidget(m_estadoOficina);
    // The date is read once, when the bar is built, and shown as a two-digit day and month and a
    // four-digit year.
    auto *fecha = new QLabel(QStringLiteral("Hoy: ") + Reloj::hoy().toString(QStringLiteral("dd/MM/yyyy")), this);
    fecha->setContentsMargins(6, 0, 6, 0);
    statusBar()->addPermanentWidget(fecha);
}

void TFPrincipal::crearMenus()
{
    QMenuBar *barra = menuBar();

    QMenu *archivo = barra->addMenu(QStringLiteral(" Archivo "));
    ConectarAccion(archivo->addAction(QStringLiteral("Configuracion General")), &QAction::triggered, this, *m_avisador,
                   &TFPrincipal::configuracionGeneral);
    ConectarAccion(archivo->addAction(QStringLiteral("Cambiar Clave")), &QAction::triggered, this, *m_avisador,
                   &TFPrincipal::cambiarClave);
    archivo->addSeparator();
    // Salir closes the window and so goes through closeEvent, like the title-bar close.
    ConectarAccion(archivo->addAction(QStringLiteral("Salir")), &QAction::triggered, this, *m_avisador,
        &QWidget::close);

    QMenu *contratos = barra->addMenu(QStringLiteral(" Contratos "));
    ConectarAccion(contratos->addAction(QStringLiteral("Nuevo Contrato")), &QAction::triggered, this, *m_avisador,
            &TFPrincipal::nuevoContrato);

    QMenu *inmuebles = barra->addMenu(QStringLiteral(" Inmuebles "));
    ConectarAccion(inmuebles->addAction(QStringLiteral("Nuevo Inmueble")), &QAction::triggered, this, *m_avisador,
            &TFPrincipal::nuevoInmueble);

    QMenu *personas = barra->addMenu(QStringLiteral(" Personas "));
    // Each int is passed to nuevaPersona as idtipopersona.
    const std::pair<const char *, int> nuevasPersonas[] = {
        {"Nuevo Propietario", 1}, {"Nuevo Inquilino", 2}, {"Nuevo Garante", 3}};
    for (const auto &[titulo, tipo] : nuevasPersonas) {
        ConectarAccion(personas->addAction(QString::fromUtf8(titulo)), &QAction::triggered, this, *m_avisador,
                [this, tipo] { nuevaPersona(tipo); });
    }

    QMenu *utilidades = barra->addMenu(QStringLiteral(" Utilidades "));
    ConectarAccion(utilidades->addAction(GeneracionLiquidaciones::kTitulo), &QAction::triggered, this, *m_avisador,
                   &TFPrincipal::generarLiquidaciones);
    QAction *calculadora = utilidades->addAction(QStringLiteral("Calculadora"));
    // With no calculator path the entry stays in the menu, disabled and with an explanatory tip.
    // abrirCalculadora reads the path again when triggered.
    if (RutaCalculadora().isEmpty()) {
        calculadora->setEnabled(false);
        calculadora->setStatusTip(QStringLiteral("No hay una calculadora instalada en este equipo."));
    }
    ConectarAccion(calculadora, &QAction::triggered, this, *m_avisador, &TFPrincipal::abrirCalculadora);
    utilidades->addSeparator();

    QMenu *reportes = utilidades->addMenu(QStringLiteral("Impresiones / Reportes"));
    // Each printout entry builds its window's report with this session's pickers.
    const auto impresion = [this](QMenu *menu, const QString &titulo,
                                  const std::function<void(ImpresionesReportes &)> &imprimir) {
        ConectarAccion(menu->addAction(titulo), &QAction::triggered, this, *m_avisador, [this, imprimir] {
            // A fresh ImpresionesReportes is built on every click, so the report gets the pickers
            // and runner of that moment.
            ImpresionesReportes impresiones = impresionesReportes();
            imprimir(impresiones);
        });
    };
    const auto alquileres = [&impresion](QMenu *menu, const QString &titulo, TipoReporteAlquileres tipo) {
        impresion(menu, titulo, [tipo](ImpresionesReportes &i) { i.alquileres(tipo); });
    };
    QMenu *devengados = reportes->addMenu(QStringLiteral("Alquileres Devengados"));
    alquileres(devengados, QStringLiteral("Todos"), TipoReporteAlquileres::Todos);
    devengados->addSeparator();
    alquileres(devengados, QStringLiteral("Adeudados"), TipoReporteAlquileres::Adeudados);
    QMenu *cobrados = devengados->addMenu(QStringLiteral("Cobrados"));
    alquileres(cobrados, QStringLiteral("Todos"), TipoReporteAlquileres::Cobrados);
    alquileres(cobrados, QStringLiteral("Pendientes al Propietario"), TipoReporteAlquileres::PendientesPropietario);
    impresion(reportes, QStringLiteral("Alquileres Percibidos"),
              [](ImpresionesReportes &i) { i.alquileresPercibidos(); });
    reportes->addSeparator();
    impresion(reportes, QStringLiteral("Próximos Vencimientos"), [this](ImpresionesReportes &i) {
        i.proximosVencimientos(m_sesion.config.alarmaDiasVencimientoContrato());
    });
    QMenu *emision = reportes->addMenu(QStringLiteral("Emisión Recibos por mes"));
    // paraInquilino is true for tenants and false for owners. Each click builds its own
    // TFEmisionRecibosMes with the window's avisador and runner.
    for (const auto &[titulo, paraInquilino] : {std::pair{"Para Inquilinos", true}, std::pair{"Para Propietarios", false}}) {
        ConectarAccion(emision->addAction(QString::fromUtf8(titulo)), &QAction::triggered, this, *m_avisador,
                       [this, paraInquilino] {
            TFEmisionRecibosMes emisionMes(m_sesion.modulo(), m_sesion.config, paraInquilino, this,
                                           {m_avisador, m_opciones.ejecutarDialogo, {}});
            ejecutarDialogo(emisionMes);
        });
    }
    reportes->addSeparator();
    QMenu *listados = reportes->addMenu(QStringLiteral("Listados"));
    for (const int tipo : {TPersona::Propietario, TPersona::Inquilino, TPersona::Garante}) {
        QMenu *lista = listados->addMenu(TituloTipoPersonas(tipo));
        impresion(lista, QStringLiteral("Activos"), [this, tipo](ImpresionesReportes &i) {
            const ActividadRegistros actividad = ActividadRegistros::Cargar(m_sesion.modulo().db(), FechaHoy());
            i.listadoPersonas(tipo, tipo == TPersona::Propietario ? actividad.propietarios
                                    : tipo == TPersona::Inquilino ? actividad.inquilinos
                                                                   : actividad.garantes);
        });
        impresion(lista, QStringLiteral("Todos"), [tipo](ImpresionesReportes &i) { i.listadoPersonas(tipo, {}); });
    }
    m_menuImpuestos = reportes->addMenu(QStringLiteral("Impuestos / Servicios"));
    // Entries are numbered from 1, and n is captured as the kind passed to abrirDeudoresTasa, so
    // entry 1 opens kind 1. actualizarMenuImpuestos later renames these entries but never adds or
    // removes any.
    const QStringList titulosDeudores = m_sesion.titulosDeudoresImpuestos();
    for (int n = 1; n <= titulosDeudores.size(); ++n) {
        QAction *deudores = m_menuImpuestos->addAction(textoMenu(titulosDeudores.at(n - 1)));
        ConectarAccion(deudores, &QAction::triggered, this, *m_avisador, [this, n] { abrirDeudoresTasa(n); });
    }
    QMenu *fichas = reportes->addMenu(QStringLiteral("Fichas"));
    impresion(fichas, QStringLiteral("Formulario de Persona"), [](ImpresionesReportes &i) { i.fichaPersona(nullptr); });
    impresion(fichas, QStringLiteral("Formulario de Inmueble"), [](ImpresionesReportes &i) { i.fichaInmueble(); });
    QMenu *etiquetas = reportes->addMenu(QStringLiteral("Generar Etiquetas"));
    for (const int tipo : {TPersona::Propietario, TPersona::Inquilino})
        impresion(etiquetas, TituloTipoPersonas(tipo), [tipo](ImpresionesReportes &i) { i.etiquetas(tipo); });
    reportes->addSeparator();
    ConectarAccion(reportes->addAction(QStringLiteral("Recibo Vacio")), &QAction::triggered, this, *m_avisador, [this] {
        TFFacturaVacia factura(m_sesion.config, this, m_opciones.ejecutarDialogo);
        ejecutarDialogo(factura);
    });

    utilidades->addSeparator();
    ConectarAccion(utilidades->addAction(QStringLiteral("Sincronizar")), &QAction::triggered, this, *m_avisador,
                   &TFPrincipal::Sincronizar1Click);
    QMenu *backup = utilidades->addMenu(QStringLiteral("Backup"));
    ConectarAccion(backup->addAction(QStringLiteral("Realizar Backup")), &QAction::triggered, this, *m_avisador,
                   &TFPrincipal::realizarBackup);
    backup->addSeparator();
    ConectarAccion(backup->addAction(QStringLiteral("Restaurar Backup Online")), &QAction::triggered, this, *m_avisador,
            &TFPrincipal::restaurarBackupOnline);
    ConectarAccion(utilidades->addAction(QStringLiteral("Historial Acciones / Auditoría")), &QAction::triggered, this,
                   *m_avisador, &TFPrincipal::historialAcciones);
    utilidades->addSeparator();
    m_menuEnvioEmails = utilidades->addMenu(QStringLiteral("Envío de Emails"));
    llenarMenuEnvioEmails();
    // Templates change from "Configuración" and the contract screen: read again on every opening.
    connect(m_menuEnvioEmails, &QMenu::aboutToShow, this, &TFPrincipal::llenarMenuEnvioEmails);
    m_emailsMasivos = utilidades->addAction(QStringLiteral("Emails Masivos"));
    ConectarAccion(m_emailsMasivos, &QAction::triggered, this, *m_avisador, [this] {
        TFEnviarMailsMasivos ventana(m_sesion.modulo(), this, opcionesEmail());
        ejecutarDialogo(ventana);
    });
    ConectarAccion(utilidades->addAction(QStringLiteral("Emails Enviados")), &QAction::triggered, this, *m_avisador, [this] {
        TFEmailsContrato ventana(m_sesion.modulo().db(), 0, {}, this, m_opciones.ejecutarDialogo);
        ejecutarDialogo(ventana);
    });
    utilidades->addSeparator();
    ConectarAccion(utilidades->addAction(QStringLiteral("Comprobantes Electrónicos")), &QAction::triggered, this,
                   *m_avisador, &TFPrincipal::abrirComprobantesElectronicos);
    QMenu *indices = utilidades->addMenu(QStringLiteral("Índices / Indexación"));
    // Kept as members, like m_emailsMasivos, so refrescarMenuSistema can switch them on or off
    // when the system options change.
    m_consultarIndices = indices->addAction(QStringLiteral("Consultar Índices + Calculadora"));
    ConectarAccion(m_consultarIndices, &QAction::triggered, this, *m_avisador,
                   [this] { ConsultarIndices(contextoIndices()); });
    indices->addSeparator();
    m_verAplicarIndices = indices->addAction(QStringLiteral("Ver y Aplicar Índices"));
    ConectarAccion(m_verAplicarIndices, &QAction::triggered, this, *m_avisador,
                   [this] { VerYAplicarIndices(contextoIndices()); });
    // Loading the official series does not depend on the office's switches.
    ConectarAccion(indices->addAction(QStringLiteral("Importar Índices")), &QAction::triggered, this, *m_avisador,
                   [this] { ImportarIndices(contextoIndices()); });

    QMenu *ayuda = barra->addMenu(QStringLiteral(" Ayuda "));
    ConectarAccion(ayuda->addAction(QStringLiteral("Introducción al Tenvora")), &QAction::triggered, this, *m_avisador,
            &TFPrincipal::abrirAyuda);
    ConectarAccion(ayuda->addAction(QStringLiteral("Preguntas Frecuentes")), &QAction::triggered, this, *m_avisador,
            &TFPrincipal::abrirPreguntasFrecuentes);
    ConectarAccion(ayuda->addAction(QStringLiteral("Soporte técnico")), &QAction::triggered, this, *m_avisador,
        &TFPrincipal::abrirSoporte);
    ayuda->addSeparator();
    ConectarAccion(ayuda->addAction(QStringLiteral("Acerca De")), &QAction::triggered, this, *m_avisador,
        &TFPrincipal::abrirAcercaDe);
}

void TFPrincipal::llenarMenuEnvioEmails()
{
    // One entry per general template, then a blank message.
    QMenu *menu = m_menuEnvioEmails;
    // clear deletes the actions the menu owns. Because this runs on every aboutToShow, repeated
    // openings rebuild the entries instead of piling them up.
    menu->clear();
    const auto entrada = [this, menu](const QString &titulo, const QString &asunto, const QString &texto) {
        ConectarAccion(menu->addAction(titulo), &QAction::triggered, this, *m_avisador, [this, asunto, texto] {
            ModeloEnvioEmail modelo;
            modelo.asunto = asunto;
            modelo.cuerpo = texto;
            TFEnvioEmail::abrir(m_sesion.modulo(), modelo, this, opcionesEmail());
        });
    };
    try {
        // The caption has its ampersands escaped, but the subject passed to the email window is
        // the raw text.
        for (const SesionPrincipal::PlantillaEmail &plantilla : m_sesion.plantillasEmailGenerales())
            entrada(textoMenu(plantilla.asunto), plantilla.asunto, plantilla.texto);
    } catch (const ErrorSql &) {
        // An office without templates still gets "Otro...".
    }
    entrada(QStringLiteral("Otro..."), {}, {});
}

OpcionesVentanasEmail TFPrincipal::opcionesEmail()
{
    OpcionesVentanasEmail opciones;
    opciones.avisador = m_avisador;
    opciones.ejecutar = m_opciones.ejecutarDialogo;
    return opciones;
}

void TFPrincipal::crearMenuOculto()
{
    // Never in the menu bar: the actions belong to the window, so their
    // shortcuts work while the menu stays hidden.
    m_menuOculto = new QMenu(QStringLiteral("Hidden"), this);
    m_menuOculto->menuAction()->setVisible(false);
    struct Entrada {
        QString titulo;
        QKeySequence atajo;
        void (TFPrincipal::*metodo)();
    };
    const Entrada entradas[] = {
        {QStringLiteral("Ver Path Conexion"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), &TFPrincipal::verPathConexion},
        {QStringLiteral("Set 1024x768"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), &TFPrincipal::fijar1024x768},
        {QStringLiteral("Registros Sin Asignar"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R),
         &TFPrincipal::registrosSinAsignar},
        {QStringLiteral("Deshabilitar Saldos"), QKeySequence(Qt::CTRL | Qt::Key_F12), &TFPrincipal::deshabilitarSaldos},
        {QStringLiteral("Chequeo Integridad"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I),
         &TFPrincipal::chequeoIntegridad},
    };
    for (const Entrada &e : entradas) {
        QAction *accion = m_menuOculto->addAction(e.titulo);
        accion->setShortcut(e.atajo);
        // Added to the main window with WindowShortcut, each shortcut works while this window is
        // active even though the hidden menu never appears.
        accion->setShortcutContext(Qt::WindowShortcut);
        ConectarAccion(accion, &QAction::triggered, this, *m_avisador, e.metodo);
        addAction(accion);
    }
}

// Rereads the system options through the session, guarded by the avisador, and then applies them
// to the menu entries.
void TFPrincipal::refrescarOpcionesSistema()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (EjecutarGuardado(*m_avisador, [this] { m_sesion.refrescarOpcionesSistema(); })) {
        QApplication::restoreOverrideCursor();
        refrescarMenuSistema();
    }
}

void TFPrincipal::refrescarMenuSistema()
{
    // The null checks let this run before crearMenus. The switches come from the session's current
    // options.
    if (m_emailsMasivos)
        m_emailsMasivos->setEnabled(m_sesion.emailsMasivosHabilitado());
    for (QAction *indice : {m_consultarIndices, m_verAplicarIndices})
        if (indice)
            indice->setEnabled(m_sesion.indicesHabilitados());
}

void TFPrincipal::registrarChequeos()
{
    // A check that fails reports its error; the checks after it still run.
    const auto agregar = [this](int orden, const QString &nombre, const std::function<void()> &chequeo) {
        // Each check is wrapped in EjecutarGuardado before it is stored, under its
        // ChequeosDiferidos order constant and a display name.
        m_chequeos.agregar(orden, nombre, [this, chequeo] { EjecutarGuardado(*m_avisador, chequeo); });
    };
    agregar(ChequeosDiferidos::Bienvenida, QStringLiteral("Bienvenida"), [this] { chequeoBienvenida(); });
    agregar(ChequeosDiferidos::MensajesInformativos, QStringLiteral("Mensajes informativos"),
            [this] { chequeoMensajesInformativos(); });
    agregar(ChequeosDiferidos::AvisoLey27551, AvisosUnicos::kTituloLey27551, [this] { chequeoAvisoLey27551(); });
    agregar(ChequeosDiferidos::AvisoIndexacion, InformacionIndexacion::kTitulo, [this] { chequeoAvisoIndexacion(); });
    agregar(ChequeosDiferidos::AjusteFrecuenciaIndexacion, AjusteFrecuencia::kTitulo,
            [this] { AjusteFrecuenciaAlIniciar(contextoIndices()); });
    agregar(ChequeosDiferidos::AlarmaFinContrato, AlarmasFinContrato::kTitulo, [this] { chequeoAlarmaFinContrato(); });
    agregar(ChequeosDiferidos::RecordatoriosGlobales, TareasContrato::kTitulo, [this] { chequeoRecordatoriosGlobales(); });
    // This step only refreshes the menu switches from the options.
    agregar(ChequeosDiferidos::EmailsMasivos, QStringLiteral("Emails Masivos"), [this] { refrescarMenuSistema(); });
    agregar(ChequeosDiferidos::Backup, QStringLiteral("Backup"), [this] { chequeoBackup(); });
    agregar(ChequeosDiferidos::ContratosSinProximaCuota, ContratosSinProximaCuota::kTitulo,
            [this] { ContratosSinProximaCuotaAlIniciar(contextoIndices()); });
    agregar(ChequeosDiferidos::AvisoIndexacionPendiente, QStringLiteral("Indexación pendiente"),
            [this] { IndexacionPendienteAlIniciar(contextoIndices()); });
}

void TFPrincipal::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    // Runs the first-show work once, and only after a completed start. Later shows, such as a
    // restore from minimised, skip it.
    if (m_primeraMuestraHecha || !m_inicioCompleto)
        return;
    m_primeraMuestraHecha = true;
    primeraMuestra();
}

void TFPrincipal::primeraMuestra()
{
    // abortado is tested after the opening row is written, so an aborted session queues no checks.
    EjecutarGuardado(*m_avisador, [this] { m_sesion.registrarApertura(); });
    if (m_sesion.abortado)
        return;
    m_pestanas->setFocus();
    // Queued behind the paint of the window, so the checks' windows open
    // over a finished main window.
    QTimer::singleShot(0, this, &TFPrincipal::ejecutarChequeosDiferidos);
}

void TFPrincipal::ejecutarChequeosDiferidos()
{
    // abortado is passed as a predicate rather than a value, so it is read each time it is asked,
    // not once here.
    m_chequeos.ejecutar([this] { return m_sesion.abortado; });
}

// After the dialog, the currency is reloaded only if one was chosen. Tax names, the tax menu and
// the office name are refreshed in every case.
void TFPrincipal::chequeoBienvenida()
{
    if (!BienvenidaModelo::debeMostrarse(m_sesion.modulo().db()))
        return;
    TFBienvenida bienvenida(m_sesion.modulo().db(), m_sesion.config, *m_avisador, this);
    ejecutarDialogo(bienvenida);
    if (bienvenida.modelo().monedaElegida())
        m_sesion.recargarMoneda();
    m_sesion.impuestos = CompletarNombresImpuestos(m_sesion.modulo().db());
    actualizarMenuImpuestos();
    mostrarNombreOficina();
}

void TFPrincipal::actualizarMenuImpuestos()
{
    const QStringList titulos = m_sesion.titulosDeudoresImpuestos();
    const QList<QAction *> acciones = m_menuImpuestos->actions();
    // Renames entries in place. Titles beyond the number of actions are ignored; actions beyond
    // the number of titles keep their old text.
    for (int i = 0; i < acciones.size() && i < titulos.size(); ++i)
        acciones.at(i)->setText(textoMenu(titulos.at(i)));
}

void TFPrincipal::chequeoAlarmaFinContrato()
{
    // The look-ahead is alarmaDiasVencimientoContrato days from today. With no contract in that
    // span nothing is shown.
    std::vector<ContratoProximoAVencer> contratos = AlarmasFinContrato::ContratosProximosAVencer(
        m_sesion.modulo().db(), Reloj::hoy(), m_sesion.alarmaDiasVencimientoContrato);
    if (contratos.empty())
        return;
    TFContratosProximosAVencer ventana(m_sesion.modulo().db(), std::move(contratos), this, *m_avisador);
    ejecutarDialogo(ventana);
}

void TFPrincipal::chequeoRecordatoriosGlobales()
{
    if (!ExistenTareasGlobales(m_sesion.modulo().db(), Reloj::hoy()))
        return;
    TFTareasContrato::Opciones opciones;
    opciones.avisador = m_avisador;
    opciones.ejecutar = [this](QDialog &d) { return ejecutarDialogo(d); };
    // The window is built first and run only if its model has rows. ExistenTareasGlobales being
    // true can still end with no window.
    TFTareasContrato ventana(m_sesion.modulo(), 0, this, std::move(opciones));
    // Reminders of tasks whose contract lacks its property, tenant or owner are not listed.
    if (!ventana.modelo().filas().empty())
        ejecutarDialogo(ventana);
}

void TFPrincipal::generarLiquidaciones()
{
    TFGenerarLiquidaciones ventana(m_sesion.modulo(), this, m_avisador);
    ejecutarDialogo(ventana);
    // The contract list is searched again once the dialog closes, whatever the dialog's result.
    if (auto *contratos = findChild<PestanaContratos *>())
        contratos->iniciarBusqueda();
}

void TFPrincipal::nuevaPersona(int idtipopersona)
{
    TFPersona::Opciones opciones;
    opciones.avisador = m_avisador;
    TFPersona ventana(m_sesion.modulo(), EditorPersona::Modo::Alta, idtipopersona, 0, this, opciones);
    // Only an accepted dialog reloads the loaded record tabs. findChildren searches the whole
    // window tree.
    if (ejecutarDialogo(ventana) == QDialog::Accepted)
        for (PestanaRegistros *p : findChildren<PestanaRegistros *>())
            if (p->cargada())
                p->buscar();
}

void TFPrincipal::nuevoContrato()
{
    TFContrato::Opciones opciones;
    opciones.avisador = m_avisador;
    opciones.ejecutar = [this](QDialog &d) { return ejecutarDialogo(d); };
    // Lets the contract editor show the same notice window as the start-up check, through the same
    // runner.
    opciones.mostrarLey27551 = [this] {
        TFMensajeInformativo ventana(AvisosUnicos::kTituloLey27551, AvisosUnicos::kTituloLey27551,
                                     AvisosUnicos::textoLey27551(), {}, this);
        ejecutarDialogo(ventana);
    };
    // The editor context is read fresh from the database, then given the session's office currency
    // and tax names.
    ContextoEditorContrato contexto = ContextoEditorContrato::leer(m_sesion.modulo().db(), m_sesion.config);
    contexto.monedaOficina = TMoneda{m_sesion.moneda, m_sesion.moneda_simbolo};
    contexto.impuestos = m_sesion.impuestos;
    TFContrato ventana(m_sesion.modulo(), m_sesion.config, std::move(contexto), EditorContrato::Modo::Alta, 0, this,
                       std::move(opciones));
    ejecutarDialogo(ventana);
    if (auto *contratos = findChild<PestanaContratos *>())
        contratos->iniciarBusqueda();
}

void TFPrincipal::nuevoInmueble()
{
    TFInmueble::Opciones opciones;
    opciones.avisador = m_avisador;
    TFInmueble ventana(m_sesion.modulo(), EditorInmueble::Modo::Alta, 0, this, opciones);
    if (ejecutarDialogo(ventana) == QDialog::Accepted)
        for (PestanaRegistros *p : findChildren<PestanaRegistros *>())
            if (p->cargada())
                p->buscar();
}

void TFPrincipal::abrirDeudoresTasa(int idtipotasa)
{
    // The name is read now: the settings may have renamed the kind.
    MostrarReporteDeudoresTasa(m_sesion.modulo(), idtipotasa, m_sesion.impuestos.impuesto(idtipotasa), *m_avisador,
                               this, [this](QDialog &d) { return ejecutarDialogo(d); });
}

void TFPrincipal::mostrarNombreOficina()
{
    QString nombre;
    try {
        // If reading the office data throws, the session's nombreInmobiliaria is used. A blank
        // name shows as "Oficina sin nombre".
        nombre = ConfiguracionOficina(m_sesion.modulo().db()).datosOficina(m_sesion.config).nombre_empresa;
    } catch (const ErrorSql &) {
        nombre = m_sesion.nombreInmobiliaria;
    }
    m_estadoOficina->setText(nombre.trimmed().isEmpty() ? QStringLiteral("Oficina sin nombre") : nombre);
}

void TFPrincipal::chequeoMensajesInformativos()
{
    MensajesInformativos mensajes(m_sesion.modulo().db());
    // Each pending message is shown in its own modal TFMensajeInformativo through the window's
    // runner.
    mensajes.mostrarPendientes([this](const MensajeInformativo &m) {
        TFMensajeInformativo ventana(m.ventana, m.titulo1, m.cuerpo, m.titulo2, this);
        ejecutarDialogo(ventana);
    });
}

void TFPrincipal::chequeoAvisoLey27551()
{
    // The notice is shown only when tomarLey27551 returns true for today's date.
    if (!AvisosUnicos(m_sesion.config, FechaHoy()).tomarLey27551())
        return;
    TFMensajeInformativo ventana(AvisosUnicos::kTituloLey27551, AvisosUnicos::kTituloLey27551,
                                 AvisosUnicos::textoLey27551(), {}, this);
    ejecutarDialogo(ventana);
}

void TFPrincipal::chequeoAvisoIndexacion()
{
    const AvisosUnicos avisos(m_sesion.config, FechaHoy());
    if (!avisos.mostrarIndexacion())
        return;
    TFIndexacionPrecios ventana(this);
    ejecutarDialogo(ventana);
    // The checkbox state is passed back once the dialog closes, however it was closed.
    avisos.recordarIndexacion(ventana.noVolverAMostrar()->isChecked());
}

ContextoPantallasIndices TFPrincipal::contextoIndices()
{
    // Bundles the database, system options, parent, avisador and runner for the index screens. It
    // is built afresh on each call.
    return {m_sesion.modulo().db(), m_sesion.opcionesSistema, this, *m_avisador,
            [this](QDialog &d) { return ejecutarDialogo(d); }};
}

void TFPrincipal::chequeoBackup()
{
    // Only the server machine runs this check. A client returns before any window opens.
    if (!m_sesion.esServidor())
        return;
    m_mtBackup->Actualizar(QStringLiteral("Revisando proceso de backups."));
    m_mtBackup->AgregarMensaje(QStringLiteral("Espere por favor..."));
    m_mtBackup->Abrir();

    // The automatic online backup shows its progress in mtBackup each second.
    qint64 enviados = 0;
    qint64 total = 0;
    QTimer TimerBackupFPrincipal;
    TimerBackupFPrincipal.setInterval(1000);
    // The timer reads enviados and total, captured by reference and updated by the progreso hook.
    // An empty progress text leaves the window unchanged.
    connect(&TimerBackupFPrincipal, &QTimer::timeout, this, [&] {
        const QString progreso = Respaldo::textoProgreso(enviados, total);
        if (progreso.isEmpty())
            return;
        m_mtBackup->Actualizar(QStringLiteral("Revisando proceso de backups."));
        m_mtBackup->AgregarMensaje(QStringLiteral("Espere por favor..."));
        m_mtBackup->AgregarMensaje(progreso);
    });
    Respaldo::Ganchos ganchosRespaldo;
    ganchosRespaldo.elegirCarpeta = [this]() -> std::optional<QString> {
        const QString carpeta = QFileDialog::getExistingDirectory(this, QStringLiteral("Seleccione carpeta"));
        // A cancelled folder dialog returns an empty path, which becomes nullopt.
        return carpeta.isEmpty() ? std::nullopt : std::optional<QString>(carpeta);
    };
    ganchosRespaldo.progreso = [&](qint64 e, qint64 t) {
        enviados = e;
        total = t;
        // processEvents inside the progress callback lets the one-second timer fire and the window
        // repaint while the upload is still running.
        QApplication::processEvents();
    };
    Respaldo respaldo(m_sesion.modulo(), m_sesion.config, m_sesion.rutas.path_tenvora, *m_avisador,
                      std::move(ganchosRespaldo));

    RecordatorioBackup::Ganchos ganchos;
    ganchos.leyenda = [this](const QString &texto) { setWindowTitle(texto.isEmpty() ? m_tituloBase : texto); };
    ganchos.backupLocal = [&] { return respaldo.HacerBackup(m_sesion.config.texto(claveini::PathAutoBackup)).hecho; };
    ganchos.portalResponde = [&] { return respaldo.servidorResponde(); };
    ganchos.backupOnline = [&] {
        // The timer runs only for the length of the online upload and is stopped before the result
        // is returned.
        TimerBackupFPrincipal.start();
        const bool subido = respaldo.HacerBackupOnline().subido;
        TimerBackupFPrincipal.stop();
        return subido;
    };
    RecordatorioBackup recordatorio(m_sesion.config, *m_avisador);
    // Forced is true only when backup_online_forzado equals exactly 1.
    const RecordatorioBackup::Resultado r =
        recordatorio.revisar(Reloj::hoy(), m_sesion.opcionesSistema.backup_online_forzado == 1, ganchos);
    if (r.backupOnline) {
        m_mtBackup->AgregarMensaje(r.backupOnlineCorrecto ? RecordatorioBackup::kOnlineCorrecto
                                                          : RecordatorioBackup::kOnlineConErrores);
        // A 750 ms local event loop keeps the final message on screen before the window hides,
        // while events still run.
        QEventLoop pausa;
        QTimer::singleShot(750, &pausa, &QEventLoop::quit);
        pausa.exec();
    }
    // The title that leyenda may have changed is restored whatever the outcome.
    setWindowTitle(m_tituloBase);
    m_mtBackup->Ocultar();
}

void TFPrincipal::configuracionGeneral()
{
    TFConfiguracion::Opciones opciones;
    opciones.avisador = m_avisador;
    opciones.ejecutar = [this](QDialog &d) { return ejecutarDialogo(d); };
    opciones.paginas = paginasConfiguracion();
    TFConfiguracion ventana(m_sesion.modulo(), m_sesion.config, m_sesion.rutas, this, std::move(opciones));
    // A cancelled configuration changes nothing here. An accepted one reloads settings, options,
    // the tax menu, the office name and the contract colours.
    if (ejecutarDialogo(ventana) != QDialog::Accepted)
        return;
    // Colours, switches, names and options take effect at once.
    m_sesion.recargarAjustes();
    refrescarOpcionesSistema();
    actualizarMenuImpuestos();
    mostrarNombreOficina();
    if (auto *contratos = findChild<PestanaContratos *>())
        contratos->recargarColores();
}

// The pages of "Configuración" that the e-mail and invoicing windows build.
std::map<PaginaExterna, FabricaPaginaConfiguracion> TFPrincipal::paginasConfiguracion()
{
    const EjecutarDialogo ejecutar = [this](QDialog &d) { return ejecutarDialogo(d); };
    std::map<PaginaExterna, FabricaPaginaConfiguracion> paginas;
    // Each factory builds its page on demand under the given parent. It returns the widget and an
    // optional save action; the template pages have none.
    paginas[PaginaExterna::EmailsGeneral] = [this](QWidget *padre) {
        auto *panel = new PanelAjustesEmail(padre);
        panel->mostrar(AjustesEmail::leer(m_sesion.config.ini()));
        return PaginaConfiguracion{panel, [this, panel] { panel->guardar(m_sesion.config.ini(), *m_avisador); }};
    };
    const std::pair<PaginaExterna, QString> plantillas[] = {{PaginaExterna::EmailsGenerales, kAmbitoGeneral},
                                                            {PaginaExterna::EmailsContrato, kAmbitoContrato},
                                                            {PaginaExterna::EmailsSistema, kAmbitoSistema}};
    for (const auto &[pagina, ambito] : plantillas) {
        paginas[pagina] = [this, ambito, ejecutar](QWidget *padre) {
            return PaginaConfiguracion{
                new PanelPlantillasEmail(m_sesion.modulo().db(), ambito, *m_avisador, ejecutar, padre), {}};
        };
    }
    paginas[PaginaExterna::ComprobantesElectronicos] = [this, ejecutar](QWidget *padre) {
        PaginaFacturacionElectronica::Opciones o;
        o.avisador = m_avisador;
        o.ejecutar = ejecutar;
        o.accesoAFIP = m_opciones.accesoAFIP;
        auto *pagina = new PaginaFacturacionElectronica(m_sesion.modulo(), std::move(o), padre);
        // Issuers are reloaded only when the invoicing page's guardar returned true.
        return PaginaConfiguracion{pagina, [this, pagina] {
                                       if (pagina->guardar())
                                           CargarListaEmisoresComprobanteE();
                                   }};
    };
    return paginas;
}

void TFPrincipal::cambiarClave()
{
    // A fresh Ingreso over the session's module serves the password change.
    Ingreso ingreso(m_sesion.modulo());
    TFCambiarClave ventana(ingreso, *m_avisador, this);
    ejecutarDialogo(ventana);
}

void TFPrincipal::historialAcciones()
{
    TFHistorialAcciones ventana(m_sesion.modulo(), *m_avisador, this);
    ejecutarDialogo(ventana);
}

void TFPrincipal::realizarBackup()
{
    // Backups are made only where the data is.
    if (!m_sesion.esServidor())
        return;
    TFBackup ventana(m_sesion.modulo(), m_sesion.config, m_sesion.rutas.path_tenvora, *m_avisador, this);
    ejecutarDialogo(ventana);
}

void TFPrincipal::Sincronizar1Click()
{
    // On a client only a notice is shown and nothing is refreshed.
    if (!m_sesion.esServidor()) {
        m_avisador->informar(Sincronizacion::kSoloServidor);
        return;
    }
    TFSincronizacion ventana(m_sesion.modulo(),
                             Sincronizacion::parametrosDeLaOficina(m_sesion.config, m_sesion.modulo().db(), 1,
                                                                   GetAppVersion()),
                             *m_avisador, this);
    ejecutarDialogo(ventana);
    // Queued statements may have changed the system options.
    refrescarOpcionesSistema();
    refrescarMenuSistema();
    // nuevaversion is read from the dialog after it has closed.
    if (ventana.nuevaversion)
        m_avisador->informar(Sincronizacion::kNuevaVersion);
}

void TFPrincipal::closeEvent(QCloseEvent *evento)
{
    // Runs for every close, including Salir and restaurarBackupOnline. It hides the general window
    // and closes the session before the base class handles the event.
    m_mtGeneral->Ocultar();
    m_sesion.cerrar();
    QMainWindow::closeEvent(evento);
}

void TFPrincipal::verPathConexion()
{
    m_avisador->informar(m_sesion.textoConexion(), QStringLiteral("Ver Path Conexion"));
}

void TFPrincipal::fijar1024x768()
{
    // showNormal comes first, so the resize applies to a normal window and not to a maximised one.
    showNormal();
    resize(1024, 768);
}

void TFPrincipal::registrosSinAsignar()
{
    const QString texto = MantenimientoOculto::informeRegistrosSinAsignar(m_sesion.modulo().db());
    TFTextoInforme ventana(MantenimientoOculto::kTituloInforme, texto, this);
    ejecutarDialogo(ventana);
}

void TFPrincipal::deshabilitarSaldos()
{
    // The value returned by alternarSaldos selects the message text.
    m_avisador->informar(MantenimientoOculto::textoSaldos(m_sesion.alternarSaldos()));
}

void TFPrincipal::chequeoIntegridad()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor covers only the integrity check and is restored before the message appears.
    const bool ok = m_sesion.modulo().chequeoIntegridadOK();
    QApplication::restoreOverrideCursor();
    m_avisador->informar(MantenimientoOculto::textoChequeoIntegridad(ok));
}

void TFPrincipal::abrirCalculadora()
{
    const QString programa = RutaCalculadora();
    // A failed startDetached is reported with the same message as a missing path.
    if (programa.isEmpty() || !QProcess::startDetached(programa, {}))
        m_avisador->error(QStringLiteral("No se pudo abrir la calculadora."));
}

void TFPrincipal::abrirPreguntasFrecuentes()
{
    const QString direccion = ProgramasExternos::direccionPreguntasFrecuentes(m_sesion.rutas.path_ini);
    // On failure the message includes the address so it can be opened by hand.
    if (!QDesktopServices::openUrl(QUrl(direccion)))
        m_avisador->error(QStringLiteral("No se pudo abrir el navegador. Visite: ") + direccion);
}

void TFPrincipal::abrirAyuda()
{
    TFAyuda ayuda(this);
    ejecutarDialogo(ayuda);
}

void TFPrincipal::abrirSoporte()
{
    TFSoporte soporte(m_sesion.rutas.path_tenvora, *m_avisador, this);
    ejecutarDialogo(soporte);
}

void TFPrincipal::abrirAcercaDe()
{
    TFAcercaDe acerca(GetAppVersion(), this);
    ejecutarDialogo(acerca);
}

void TFPrincipal::CargarListaEmisoresComprobanteE()
{
    // Each issuer's key and certificate as files, where missing; an issuer
    // whose CUIT cannot name a folder is left out and reported.
    const QStringList omitidos = CredencialesAFIP().instalarCredencialesEmisores(m_sesion.modulo().db(), false);
    if (!omitidos.isEmpty())
        m_avisador->advertir(omitidos.join(QStringLiteral("\r\n")));
    m_emisores.cargar(m_sesion.modulo().db());
}

void TFPrincipal::abrirComprobantesElectronicos()
{
    TFComprobantesElectronicos::Opciones o;
    o.avisador = m_avisador;
    o.ejecutar = m_opciones.ejecutarDialogo;
    o.accesoAFIP = m_opciones.accesoAFIP;
    TFComprobantesElectronicos ventana(m_sesion.modulo(), std::move(o), this);
    ejecutarDialogo(ventana);
}

void TFPrincipal::restaurarBackupOnline()
{
    const QString programa = ProgramasExternos::recuperaNube(QApplication::applicationDirPath());
    if (programa.isEmpty()) {
        m_avisador->error(QStringLiteral("El programa de restaración no está disponible."));
        return;
    }
    if (!m_avisador->preguntar(QStringLiteral("Se cerrará Tenvora y se abrirá la pantalla para realizar la "
                                              "restauración de backup\n\n¿Desea continuar?")))
        return;
    // The window closes first, which closes the session through closeEvent. The restore program
    // then starts detached, with path_tenvora as its working directory.
    close();
    QProcess::startDetached(programa, {}, m_sesion.rutas.path_tenvora);
}

ImpresionesReportes TFPrincipal::impresionesReportes()
{
    ImpresionesReportes::Opciones opciones;
    opciones.padre = this;
    opciones.ejecutar = [this](QDialog &d) { return ejecutarDialogo(d); };
    opciones.selectores = SelectoresRegistrosReporte(m_sesion.modulo(), opciones.ejecutar);
    // The runner is copied into the capture, so the currency picker still has it after opciones is
    // moved into ImpresionesReportes.
    opciones.elegirMoneda = [this, ejecutar = opciones.ejecutar](const TMoneda &actual) {
        return TFSeleccionarMoneda::elegir(this, actual, ejecutar);
    };
    return ImpresionesReportes(m_sesion.modulo(), *m_avisador, std::move(opciones));
}

}  // namespace tenvora
