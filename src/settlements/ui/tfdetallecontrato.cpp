/*
 * The contract screen: a dialog with top buttons, a "Más Opciones" menu and tabs for the payments
 * grid, tenants, owners, guarantors, property, contract and emitted receipts, all filled from a
 * DetalleContrato loaded for one contract id. construir builds every widget once, then
 * completarDatosContrato loads the detail and rebuilds the parts that depend on data. Each editing
 * action calls completarDatosContrato again when its child window is accepted. Opciones lets the
 * caller replace the Avisador, dialog execution, URL opening, program start, file choice and
 * today's date; hoy, ejecutar, abrirUrl and opcionesEmail read those options. Each reset of the
 * payments tab's model rebuilds the time line from the grid's rows.
 */
#include "settlements/ui/tfdetallecontrato.h"

#include "core/calculadora.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/exportacioncsv.h"
#include "core/impuestos.h"
#include "core/moneda.h"
#include "core/oficina.h"
#include "core/opcionessistema.h"
#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "core/ui/archivocsv.h"
#include "core/ui/avisadorventanas.h"
#include "documents/encabezadooficina.h"
#include "messaging/contactorapido.h"
#include "messaging/ui/contactoventanas.h"
#include "messaging/ui/tfemailscontrato.h"
#include "documents/informebandas.h"
#include "documents/ui/tfvistaprevia.h"
#include "indexation/ui/tfindices.h"
#include "invoicing/ui/tfcomprobanteselectronicos.h"
#include "records/editorcontrato.h"
#include "records/inmuebles.h"
#include "records/tareascontrato.h"
#include "records/ui/mapainmueble.h"
#include "records/ui/reporteservicioscontrato.h"
#include "records/ui/tfcontrato.h"
#include "records/ui/tfdetalleperiodosalquiler.h"
#include "records/ui/tfinmueble.h"
#include "records/ui/listaadjuntos.h"
#include "records/ui/tfpersona.h"
#include "records/ui/tftareascontrato.h"
#include "settlements/ui/conexionpagos.h"
#include "settlements/ui/conexionrecibos.h"
#include "settlements/ui/tfleyendadetalle.h"
#include "settlements/ui/listarecibosemitidos.h"
#include "settlements/ui/modelogrillaliquidaciones.h"
#include "settlements/ui/panellineatemporal.h"
#include "settlements/ui/tfsolapaliquidaciones.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// The contract sheet's rows for the banded report: one group per block.
class FuenteHojaContrato : public FuenteInforme {
public:
    // Takes the contract sheet's rows by value and serves them by index to the report.
    explicit FuenteHojaContrato(std::vector<DetalleContrato::FilaHoja> filas) : m_filas(std::move(filas)) {}
    int cantidadFilas() const override { return static_cast<int>(m_filas.size()); }
    QStringList celdas(int fila) const override
    {
        const auto &f = m_filas.at(static_cast<size_t>(fila));
        return {f.etiqueta, f.valor};
    }
    int lineasFila(int fila) const override
    {
        // Line count is the number of line feeds plus one, so a value of "a\nb" takes 2 lines.
        return static_cast<int>(m_filas.at(static_cast<size_t>(fila)).valor.count(u'\n')) + 1;
    }
    // Rows are grouped by their bloque text.
    bool agrupada() const override { return true; }
    QString grupo(int fila) const override { return m_filas.at(static_cast<size_t>(fila)).bloque; }

private:
    std::vector<DetalleContrato::FilaHoja> m_filas;
};

// CRLF is replaced before lone CR, so "a\r\nb" gives one line break rather than two.
QString textoVisible(QString texto)
{
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QLabel *etiquetaTitulo(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setStyleSheet(QStringLiteral("color: #5a6470;"));
    return l;
}

// Plain text, so stored values are never read as HTML. The text is selectable, wraps and is bold;
// panelPersona uses the bold font to tell values from captions.
QLabel *etiquetaValor(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(padre);
    l->setTextFormat(Qt::PlainText);
    l->setText(textoVisible(texto));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A group of caption / value lines.
QGroupBox *grupoDatos(const QString &titulo, const std::vector<DatoPanel> &datos, QWidget *padre, int columnas = 1)
{
    // Items fill each column top to bottom, with ceil(n/columnas) items per column. Example: 5
    // items in 2 columns give 3 per column, so item 3 goes to column 1, row 0. Caption and value
    // take grid columns 2c and 2c+1.
    auto *grupo = new QGroupBox(titulo, padre);
    auto *grilla = new QGridLayout(grupo);
    grilla->setHorizontalSpacing(10);
    grilla->setVerticalSpacing(6);
    const int porColumna = (static_cast<int>(datos.size()) + columnas - 1) / columnas;
    for (int i = 0; i < static_cast<int>(datos.size()); ++i) {
        // porColumna is 0 only when datos is empty, and then the loop body never runs.
        const int c = porColumna ? i / porColumna : 0;
        const int f = porColumna ? i % porColumna : i;
        grilla->addWidget(etiquetaTitulo(datos[static_cast<size_t>(i)].first, grupo), f, 2 * c);
        grilla->addWidget(etiquetaValor(datos[static_cast<size_t>(i)].second, grupo), f, 2 * c + 1);
        grilla->setColumnStretch(2 * c + 1, 1);
    }
    // A stretch on the row after the last item keeps the lines packed at the top.
    grilla->setRowStretch(porColumna, 1);
    return grupo;
}

// Deletes every widget in the layout. A nested layout is emptied first and then deleted as its own
// item.
void vaciar(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            delete w;
        else if (QLayout *hijo = item->layout())
            vaciar(hijo);
        delete item;
    }
}

}  // namespace

TFDetalleContrato::TFDetalleContrato(TDModule1 &modulo, const ConfiguracionLocal &config, qint64 idcontrato,
                                     QWidget *padre, Opciones opciones)
    : QDialog(padre), m_modulo(modulo), m_config(config), m_idcontrato(idcontrato), m_opciones(std::move(opciones))
{
    // Without an Avisador from the caller, the dialog owns one. m_avisador must be set before
    // construir, whose connections dereference it.
    if (!m_opciones.avisador)
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
    m_avisador = m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get();
    // When no office folder is given, Oficina::carpeta() is used; attachments and spreadsheets are
    // placed under it.
    if (m_opciones.carpetaOficina.isEmpty())
        m_opciones.carpetaOficina = Oficina::carpeta();
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // construir also runs the first completarDatosContrato, so the dialog is filled before it is
    // shown.
    construir();
}

TFDetalleContrato::~TFDetalleContrato() = default;

QDate TFDetalleContrato::hoy() const
{
    // A valid date from Opciones stands for today throughout the screen; otherwise Reloj gives it.
    return m_opciones.hoy.isValid() ? m_opciones.hoy : Reloj::hoy();
}

int TFDetalleContrato::ejecutar(QDialog &dialogo)
{
    // Every child dialog runs through here, so the Opciones hook can stand in for exec().
    return m_opciones.ejecutar ? m_opciones.ejecutar(dialogo) : dialogo.exec();
}

OpcionesVentanasEmail TFDetalleContrato::opcionesEmail() const
{
    OpcionesVentanasEmail opciones;
    opciones.avisador = m_avisador;
    opciones.ejecutar = m_opciones.ejecutar;
    return opciones;
}

bool TFDetalleContrato::abrirUrl(const QUrl &url)
{
    // URL opening goes through the hook when one is set, else through QDesktopServices.
    return m_opciones.abrirUrl ? m_opciones.abrirUrl(url) : QDesktopServices::openUrl(url);
}

void TFDetalleContrato::construir()
{
    resize(1200, 760);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);

    // Top buttons.
    auto *arriba = new QHBoxLayout;
    // Captures arriba by reference: each button is added to the top row in call order.
    const auto botonArriba = [&](const QString &texto, QStyle::StandardPixmap icono, const QString &hint = {}) {
        auto *b = new QPushButton(style()->standardIcon(icono), texto, this);
        b->setToolTip(hint);
        b->setMinimumHeight(30);
        arriba->addWidget(b);
        return b;
    };
    ConectarAccion(botonArriba(QStringLiteral("Calc"), QStyle::SP_ComputerIcon), &QPushButton::clicked, this, *m_avisador,
            &TFDetalleContrato::abrirCalculadora);
    ConectarAccion(botonArriba(QStringLiteral("Excel"), QStyle::SP_FileIcon), &QPushButton::clicked, this, *m_avisador,
            &TFDetalleContrato::abrirPlanilla);
    ConectarAccion(botonArriba(QStringLiteral("Mapa"), QStyle::SP_DirHomeIcon,
                        QStringLiteral("Muestra el inmueble en el Mapa (internet)")),
            &QPushButton::clicked, this, *m_avisador, &TFDetalleContrato::verMapa);
    // The "(0)" count is replaced in completarDatosContrato and after the tasks window closes.
    m_tareas = botonArriba(QStringLiteral("Tareas / Notas (0)"), QStyle::SP_FileDialogDetailedView,
                           QStringLiteral("Módulo de Tareas / Notas"));
    ConectarAccion(m_tareas, &QPushButton::clicked, this, *m_avisador, &TFDetalleContrato::abrirTareas);
    arriba->addStretch(1);
    m_masOpciones = new QToolButton(this);
    m_masOpciones->setText(QStringLiteral("Más Opciones"));
    // InstantPopup shows the menu on any click; the menu itself is attached at the end of
    // construirMenu.
    m_masOpciones->setPopupMode(QToolButton::InstantPopup);
    m_masOpciones->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_masOpciones->setMinimumHeight(30);
    arriba->addWidget(m_masOpciones);
    raiz->addLayout(arriba);

    // Tab order matters: eventFilter switches to Inquilinos at index 1 and Propietarios at index
    // 2.
    m_pestanas = new QTabWidget(this);
    m_pestanas->addTab(construirSolapaDetalle(), QStringLiteral(" Detalle / Seguimiento "));
    m_inquilinos = new QTabWidget(this);
    m_pestanas->addTab(m_inquilinos, QStringLiteral("Inquilinos"));
    m_propietarios = new QTabWidget(this);
    m_pestanas->addTab(m_propietarios, QStringLiteral("Propietarios"));
    // The guarantors page stacks a tab widget and a "no guarantors" label; completarDatosContrato
    // shows exactly one of them.
    auto *garantes = new QWidget(this);
    auto *lg = new QVBoxLayout(garantes);
    m_garantes = new QTabWidget(garantes);
    m_sinGarantes = new QLabel(textoVisible(DetalleContrato::kSinGarantes), garantes);
    m_sinGarantes->setAlignment(Qt::AlignCenter);
    m_sinGarantes->setStyleSheet(QStringLiteral("color: #5a6470; font-size: 13px;"));
    lg->addWidget(m_garantes);
    lg->addWidget(m_sinGarantes);
    m_pestanas->addTab(garantes, QStringLiteral("Garantes"));
    m_pestanas->addTab(construirSolapaInmueble(), QStringLiteral(" Inmueble / Administración "));
    m_pestanas->addTab(construirSolapaContrato(), QStringLiteral("Contrato"));
    m_pestanas->addTab(construirSolapaRecibos(), QStringLiteral(" Recibos Emitidos "));
    raiz->addWidget(m_pestanas, 1);

    // construirMenu reads m_linea's visibility, so it runs after the detail tab exists.
    // completarDatosContrato runs last because it fills widgets from every tab.
    construirMenu();
    completarDatosContrato();
}

QWidget *TFDetalleContrato::construirSolapaDetalle()
{
    auto *solapa = new QWidget(this);
    auto *l = new QVBoxLayout(solapa);
    l->setContentsMargins(4, 4, 4, 4);

    m_linea = new PanelLineaTemporal(solapa);
    l->addWidget(m_linea);
    // Starts visible only when the configuration switch is on; the menu's "Linea Temporal" action
    // toggles it afterwards.
    m_linea->setVisible(m_config.interruptor(Interruptor::MostrarLineaTemporal));

    auto *fila1 = new QHBoxLayout;
    auto *nuevo = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                                  QStringLiteral("Nuevo Pago / Liquidación"), solapa);
    nuevo->setMinimumHeight(32);
    nuevo->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; padding: 0 14px; }"));
    ConectarAccion(nuevo, &QPushButton::clicked, this, *m_avisador, &TFDetalleContrato::nuevoPago);
    fila1->addWidget(nuevo);
    m_alarma = new QLabel(solapa);
    m_alarma->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
    m_alarma->setToolTip(QStringLiteral("Contrato próximo a vencer"));
    // The event filter turns a double click on the warning icon into the expiry message.
    m_alarma->installEventFilter(this);
    m_alarma->hide();
    fila1->addWidget(m_alarma);
    fila1->addStretch(1);
    auto *mas = new QLabel(QStringLiteral("<a href=\"#\">más opciones</a>"), solapa);
    fila1->addWidget(mas);
    l->addLayout(fila1);

    // A second row of grid tools, hidden until the "más opciones" link toggles it.
    m_filaOpciones2 = new QWidget(solapa);
    auto *fila2 = new QHBoxLayout(m_filaOpciones2);
    fila2->setContentsMargins(0, 0, 0, 0);
    const auto boton = [&](const QString &texto) {
        auto *b = new QPushButton(texto, m_filaOpciones2);
        fila2->addWidget(b);
        return b;
    };
    ConectarAccion(boton(QStringLiteral("Exportar Grilla")), &QPushButton::clicked, this, *m_avisador,
        &TFDetalleContrato::exportarGrilla);
    ConectarAccion(boton(QStringLiteral("Leyenda")), &QPushButton::clicked, this, *m_avisador, [this] {
        TFLeyendaDetalle leyenda(m_config, this);
        ejecutar(leyenda);
    });
    ConectarAccion(boton(QStringLiteral("Ir arriba")), &QPushButton::clicked, this, *m_avisador,
        [this] { m_solapa->grilla()->scrollToTop(); });
    ConectarAccion(boton(QStringLiteral("Ir abajo")), &QPushButton::clicked, this, *m_avisador,
            [this] { m_solapa->grilla()->scrollToBottom(); });
    fila2->addStretch(1);
    m_filaOpciones2->hide();
    l->addWidget(m_filaOpciones2);
    ConectarAccion(mas, &QLabel::linkActivated, this, *m_avisador,
        [this] { m_filaOpciones2->setVisible(!m_filaOpciones2->isVisible()); });

    // Receives the caller's Avisador, which may be null, rather than the one this dialog may own.
    m_solapa = new TFSolapaLiquidaciones(m_modulo.db(), m_config, solapa, m_opciones.avisador);
    // Today is passed down only when the caller fixed it; otherwise the tab keeps its own date.
    if (m_opciones.hoy.isValid())
        m_solapa->fijarHoy(m_opciones.hoy);
    ConectarPagos(*m_solapa, m_modulo, m_idcontrato);
    ConectarRecibos(*m_solapa, m_modulo, m_config, m_idcontrato, {m_opciones.avisador, m_opciones.ejecutar, {}});
    // Every refill of the grid (a payment, an edit, a deletion) moves the time line's markers.
    ConectarAccion(m_solapa->modelo(), &QAbstractItemModel::modelReset, this, *m_avisador,
        &TFDetalleContrato::refrescarLineaTemporal);
    l->addWidget(m_solapa, 1);
    return solapa;
}

QWidget *TFDetalleContrato::construirSolapaInmueble()
{
    m_inmueble = new QWidget(this);
    auto *l = new QVBoxLayout(m_inmueble);
    m_gridInmueble = new QGridLayout;
    l->addLayout(m_gridInmueble);
    auto *fila = new QHBoxLayout;
    fila->addStretch(1);
    auto *modificar = new QPushButton(QStringLiteral("Modificar Datos"), m_inmueble);
    ConectarAccion(modificar, &QPushButton::clicked, this, *m_avisador, &TFDetalleContrato::editarInmueble);
    fila->addWidget(modificar);
    l->addLayout(fila);
    l->addStretch(1);
    return m_inmueble;
}

QWidget *TFDetalleContrato::construirSolapaContrato()
{
    auto *solapa = new QWidget(this);
    auto *l = new QGridLayout(solapa);
    m_grupoInmuebleContrato = new QGroupBox(QStringLiteral(" Datos del Inmueble "), solapa);
    // Each group gets an empty vertical layout here; completarDatosContrato refills it through
    // grupo->layout().
    new QVBoxLayout(m_grupoInmuebleContrato);
    m_grupoContrato = new QGroupBox(QStringLiteral(" Datos del Contrato "), solapa);
    new QVBoxLayout(m_grupoContrato);
    m_grupoPropietarioContrato = new QGroupBox(QStringLiteral(" Datos del Propietario "), solapa);
    new QVBoxLayout(m_grupoPropietarioContrato);
    m_grupoInquilinoContrato = new QGroupBox(QStringLiteral(" Datos del Inquilino "), solapa);
    new QVBoxLayout(m_grupoInquilinoContrato);
    // Double clicks on the owner and tenant groups are caught in eventFilter to switch tabs.
    m_grupoPropietarioContrato->installEventFilter(this);
    m_grupoInquilinoContrato->installEventFilter(this);
    m_grupoPropietarioContrato->setToolTip(QStringLiteral("Doble click: ver los propietarios"));
    m_grupoInquilinoContrato->setToolTip(QStringLiteral("Doble click: ver los inquilinos"));

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(m_grupoInmuebleContrato);
    izquierda->addWidget(m_grupoContrato, 1);
    auto *botones = new QHBoxLayout;
    auto *modificar = new QPushButton(QStringLiteral("Modificar\nContrato"), solapa);
    ConectarAccion(modificar, &QPushButton::clicked, this, *m_avisador, &TFDetalleContrato::editarContrato);
    auto *verDetalle = new QPushButton(QStringLiteral("Ver Detalle"), solapa);
    ConectarAccion(verDetalle, &QPushButton::clicked, this, *m_avisador, [this] {
        // Shows nothing until a detail has loaded.
        if (m_detalle)
            TFDetallePeriodosAlquiler::mostrarDetallePeriodosAlquiler(m_detalle->contrato,
                                                                      m_detalle->contratoInmuebleDireccion,
                                                                      m_modulo.db(), this, m_avisador);
    });
    m_calculoIndexacion = new QPushButton(QStringLiteral("Cálculo Indexación"), solapa);
    ConectarAccion(m_calculoIndexacion, &QPushButton::clicked, this, *m_avisador, &TFDetalleContrato::calcularIndexacion);
    botones->addWidget(modificar);
    botones->addWidget(verDetalle);
    botones->addWidget(m_calculoIndexacion);
    botones->addStretch(1);
    izquierda->addLayout(botones);

    auto *derecha = new QVBoxLayout;
    derecha->addWidget(m_grupoPropietarioContrato);
    derecha->addWidget(m_grupoInquilinoContrato);
    auto *sub = new QTabWidget(solapa);
    auto *notas = new QWidget(sub);
    auto *ln = new QVBoxLayout(notas);
    m_notas = new QPlainTextEdit(notas);
    m_notas->setReadOnly(true);
    ln->addWidget(m_notas, 1);
    auto *editarNotas = new QPushButton(QStringLiteral("Modificar\nNotas"), notas);
    ConectarAccion(editarNotas, &QPushButton::clicked, this, *m_avisador, &TFDetalleContrato::editarNotas);
    ln->addWidget(editarNotas, 0, Qt::AlignRight);
    sub->addTab(notas, QStringLiteral(" Notas "));
    ListaAdjuntos::Opciones adjuntos;
    adjuntos.avisador = m_opciones.avisador;
    // Attachments are kept in an "adjuntos" folder under the office folder.
    adjuntos.carpetaAdjuntos = QDir(m_opciones.carpetaOficina).filePath(QStringLiteral("adjuntos"));
    adjuntos.abrirUrl = [this](const QUrl &url) { return abrirUrl(url); };
    adjuntos.elegirArchivo = m_opciones.elegirArchivo;
    m_adjuntos = new ListaAdjuntos(m_modulo.db(), m_idcontrato, sub, std::move(adjuntos));
    sub->addTab(m_adjuntos, AdjuntosContrato::tituloSolapa(0));
    // The list sends its new title, such as the file count, and the tab text follows it.
    ConectarAccion(m_adjuntos, &ListaAdjuntos::cambiada, sub, *m_avisador,
                   [sub, this](const QString &titulo) { sub->setTabText(sub->indexOf(m_adjuntos), titulo); });
    derecha->addWidget(sub, 1);

    l->addLayout(izquierda, 0, 0);
    l->addLayout(derecha, 0, 1);
    l->setColumnStretch(0, 3);
    l->setColumnStretch(1, 2);
    return solapa;
}

QWidget *TFDetalleContrato::construirSolapaRecibos()
{
    auto *solapa = new QWidget(this);
    auto *l = new QVBoxLayout(solapa);
    m_recibos = new ListaRecibosEmitidos(m_modulo.db(), m_idcontrato, {}, solapa, m_opciones.avisador);
    l->addWidget(m_recibos, 1);
    auto *comprobantes = new QPushButton(QStringLiteral("Ver Comprobantes Electrónicos"), solapa);
    ConectarAccion(comprobantes, &QPushButton::clicked, this, *m_avisador, [this] {
        TFComprobantesElectronicos::Opciones o;
        o.avisador = m_opciones.avisador;
        o.ejecutar = m_opciones.ejecutar;
        o.idcontrato = m_idcontrato;
        TFComprobantesElectronicos ventana(m_modulo, std::move(o), this);
        ejecutar(ventana);
    });
    auto *email = new QPushButton(QStringLiteral("Enviar por Email"), solapa);
    ConectarAccion(email, &QPushButton::clicked, this, *m_avisador, [this] {
        const QString pdf = m_recibos->rutaSeleccionada();
        // With no receipt selected, the user is told so and no e-mail window opens.
        if (pdf.isEmpty()) {
            m_avisador->informar(QStringLiteral("Seleccione el recibo a enviar."));
            return;
        }
        // The recipient side follows whichever side the receipts list is showing: tenant or owner.
        EnviarEmailContrato(m_modulo, m_idcontrato, m_recibos->paraMostrado() == ModeloRecibosEmitidos::Inquilino, nullptr,
                            this, opcionesEmail(), {pdf});
    });
    auto *botones = new QHBoxLayout;
    botones->addWidget(comprobantes);
    botones->addWidget(email);
    botones->addStretch(1);
    l->addLayout(botones);
    return solapa;
}

void TFDetalleContrato::construirMenu()
{
    m_menu = new QMenu(this);
    ConectarAccion(m_menu->addAction(QStringLiteral("Editar Contrato")), &QAction::triggered, this, *m_avisador,
            &TFDetalleContrato::editarContrato);
    ConectarAccion(m_menu->addAction(QStringLiteral("Imprimir Contrato")), &QAction::triggered, this, *m_avisador,
            &TFDetalleContrato::imprimirContrato);
    ConectarAccion(m_menu->addAction(QStringLiteral("Imprimir Servicios")), &QAction::triggered, this, *m_avisador,
            &TFDetalleContrato::imprimirServicios);
    ConectarAccion(m_menu->addAction(QStringLiteral("Imprimir Liquidacion")), &QAction::triggered, this, *m_avisador,
            [this] { m_avisador->informar(textoVisible(DetalleContrato::kComoImprimirLiquidaciones)); });
    m_menu->addSeparator();
    QMenu *mail = m_menu->addMenu(QStringLiteral("Envío de Mail"));
    for (const bool paraInquilino : {true, false}) {
        QMenu *para = mail->addMenu(paraInquilino ? QStringLiteral("Para Inquilino") : QStringLiteral("Para Propietario"));
        // The templates as they are when the menu opens.
        connect(para, &QMenu::aboutToShow, this, [this, para, paraInquilino] {
            LlenarMenuEmailsContrato(para, paraInquilino, m_modulo, m_idcontrato, this, opcionesEmail());
        });
        // The submenu is also filled once now, besides the refill each time it opens.
        LlenarMenuEmailsContrato(para, paraInquilino, m_modulo, m_idcontrato, this, opcionesEmail());
    }
    ConectarAccion(mail->addAction(QStringLiteral("Emails Enviados")), &QAction::triggered, this, *m_avisador, [this] {
        const QString nombre = m_detalle ? m_detalle->codigoInternoCompleto() + QStringLiteral(" - ")
                                               + m_detalle->inmueble.getDireccionCompleta()
                                         : QString();
        TFEmailsContrato ventana(m_modulo.db(), m_idcontrato, nombre, this, m_opciones.ejecutar);
        ejecutar(ventana);
    });
    QMenu *whatsapp = m_menu->addMenu(QStringLiteral("Envío Whatsapp"));
    for (const bool paraInquilino : {true, false}) {
        ConectarAccion(whatsapp->addAction(paraInquilino ? QStringLiteral("Para Inquilino") : QStringLiteral("Para Propietario")),
                       &QAction::triggered, this, *m_avisador, [this, paraInquilino] {
            if (!m_detalle)
                return;
            // Only the first person's first phone is used; an empty list passes empty text to
            // AbrirWhatsApp.
            const std::vector<PanelPersona> &paneles = paraInquilino ? m_detalle->inquilinos : m_detalle->propietarios;
            AbrirWhatsApp(paneles.empty() ? QString() : paneles.front().telefono1, *m_avisador,
                          [this](const QUrl &url) { return abrirUrl(url); });
        });
    }
    m_menu->addSeparator();
    m_accionLinea = m_menu->addAction(QStringLiteral("Linea Temporal"));
    m_accionLinea->setCheckable(true);
    // Checked when the line is already visible or the configuration switch is on.
    m_accionLinea->setChecked(m_linea->isVisibleTo(this) || m_config.interruptor(Interruptor::MostrarLineaTemporal));
    ConectarAccion(m_accionLinea, &QAction::toggled, this, *m_avisador, &TFDetalleContrato::mostrarLineaTemporal);
    m_masOpciones->setMenu(m_menu);
}

// Searches all QAction children of the menu first, which also reaches actions of submenus parented
// under it, then the menu's own action list. Returns the first action whose text matches exactly,
// or nullptr.
QAction *TFDetalleContrato::accion(const QString &texto) const
{
    const QList<QAction *> acciones = m_menu->findChildren<QAction *>();
    for (QAction *a : acciones)
        if (a->text() == texto)
            return a;
    for (QAction *a : m_menu->actions())
        if (a->text() == texto)
            return a;
    return nullptr;
}

QPushButton *TFDetalleContrato::boton(const QString &texto) const
{
    // Returns the first button whose text matches exactly, including any line break, as in
    // "Modificar\nContrato"; nullptr when none matches.
    const QList<QPushButton *> botones = findChildren<QPushButton *>();
    for (QPushButton *b : botones)
        if (b->text() == texto)
            return b;
    return nullptr;
}

bool TFDetalleContrato::completarDatosContrato()
{
    try {
        m_detalle = DetalleContrato::cargar(m_modulo.db(), m_idcontrato, m_config, hoy(), false);
    } catch (const ErrorConversion &e) {
        m_detalle.reset();
        m_avisador->error(e.mensaje());
    }
    // On failure only the title changes; every tab keeps what it showed before.
    if (!m_detalle) {
        setWindowTitle(QStringLiteral("Contrato"));
        return false;
    }
    const DetalleContrato &d = *m_detalle;
    setWindowTitle(d.titulo());

    // Grid and balance, then the time line over the rows the tab read.
    m_solapa->CompletarLiquidaciones(m_idcontrato);  // the grid's refill redraws the time line
    // The warning icon follows the detail's expiry flag on each reload.
    m_alarma->setVisible(d.alarmaVencimiento);

    llenarPersonas(m_inquilinos, d.inquilinos);
    llenarPersonas(m_propietarios, d.propietarios);
    llenarPersonas(m_garantes, d.garantes);
    m_garantes->setVisible(!d.garantes.empty());
    m_sinGarantes->setVisible(d.garantes.empty());

    // The property tab is rebuilt on each call: vaciar deletes the old groups before new ones are
    // added.
    vaciar(m_gridInmueble);
    // The property group spans two rows on the left; the administrator goes top right and the
    // caretaker bottom right.
    m_gridInmueble->addWidget(grupoDatos(QStringLiteral(" Datos del Inmueble "), d.datosInmueble, m_inmueble), 0, 0, 2, 1);
    m_gridInmueble->addWidget(grupoDatos(QStringLiteral(" Datos del Administrador "), d.datosAdministrador, m_inmueble),
                              0, 1);
    m_gridInmueble->addWidget(grupoDatos(QStringLiteral(" Datos del Encargado "), d.datosEncargado, m_inmueble), 1, 1);

    // Replaces a group's contents with a flat, borderless inner group, so the outer title and
    // border stay.
    const auto llenar = [](QGroupBox *grupo, const std::vector<DatoPanel> &datos) {
        vaciar(grupo->layout());
        auto *interno = grupoDatos(QString(), datos, grupo);
        interno->setFlat(true);
        interno->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin-top: 0; }"));
        grupo->layout()->addWidget(interno);
    };
    llenar(m_grupoInmuebleContrato, {{QStringLiteral("Dirección:"), d.contratoInmuebleDireccion},
                                     {QStringLiteral("Localidad:"), d.contratoInmuebleLocalidad}});
    llenar(m_grupoContrato, d.datosContrato);
    llenar(m_grupoPropietarioContrato, d.contratoPropietario);
    llenar(m_grupoInquilinoContrato, d.contratoInquilino);
    m_notas->setPlainText(textoVisible(d.contrato.notas));
    // Index calculation is enabled only as the detail allows.
    m_calculoIndexacion->setEnabled(d.calculoIndexacionHabilitado);
    m_tareas->setText(QStringLiteral("Tareas / Notas (%1)").arg(d.cantidadTareas));
    m_adjuntos->cargar();
    // Enter in the months box must not press a button of the screen.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    return true;
}

void TFDetalleContrato::calcularIndexacion()
{
    if (!m_detalle)
        return;
    TFIndices ventana(m_modulo.db(), ObtenerOpcionesSistema(m_modulo.db(), m_config), this, m_avisador);
    ventana.calcularContrato(m_detalle->contrato);
    ejecutar(ventana);
}

void TFDetalleContrato::llenarPersonas(QTabWidget *sub, const std::vector<PanelPersona> &paneles)
{
    // The selected tab is restored afterwards if that index still exists.
    const int actual = sub->currentIndex();
    while (sub->count() > 0) {
        QWidget *w = sub->widget(0);
        // removeTab does not delete the page, so it is deleted here.
        sub->removeTab(0);
        delete w;
    }
    for (const PanelPersona &panel : paneles)
        sub->addTab(panelPersona(panel), panel.titulo);
    if (actual >= 0 && actual < sub->count())
        sub->setCurrentIndex(actual);
}

QWidget *TFDetalleContrato::panelPersona(const PanelPersona &panel)
{
    // Created without a parent; addTab in llenarPersonas gives it one.
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto *contenido = new QWidget(area);
    auto *l = new QGridLayout(contenido);

    // " Datos Personales " in two columns; the notes as a read-only box.
    std::vector<DatoPanel> datos;
    QString notas;
    // The "Notas:" item is taken out of the grid and shown in its own box below.
    for (const DatoPanel &d : panel.datos) {
        if (d.first == QLatin1String("Notas:"))
            notas = d.second;
        else
            datos.push_back(d);
    }
    QGroupBox *personales = grupoDatos(QStringLiteral(" Datos Personales "), datos, contenido, 2);
    if (!panel.email.isEmpty()) {
        // The e-mail opens a new message.
        for (QLabel *valor : personales->findChildren<QLabel *>()) {
            // Value labels are bold and captions are not, so this finds the first value label
            // equal to the e-mail text.
            if (valor->text() == panel.email && valor->font().bold()) {
                valor->setTextFormat(Qt::RichText);
                // The link target is the encoded mailto address; both target and text are
                // HTML-escaped.
                valor->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                   .arg(QString::fromLatin1(DireccionMailto(panel.email).toEncoded()).toHtmlEscaped(),
                                        panel.email.toHtmlEscaped()));
                valor->setTextInteractionFlags(Qt::TextBrowserInteraction);
                ConectarAccion(valor, &QLabel::linkActivated, this, *m_avisador,
                    [this](const QString &url) { abrirUrl(QUrl(url)); });
                break;
            }
        }
    }
    auto *gl = static_cast<QGridLayout *>(personales->layout());
    // The notes row goes after the last grid row, and the box spans columns 1 to 3.
    const int filaNotas = gl->rowCount();
    gl->addWidget(etiquetaTitulo(QStringLiteral("Notas:"), personales), filaNotas, 0);
    auto *cajaNotas = new QPlainTextEdit(textoVisible(notas), personales);
    cajaNotas->setReadOnly(true);
    cajaNotas->setMaximumHeight(70);
    gl->addWidget(cajaNotas, filaNotas, 1, 1, 3);
    l->addWidget(personales, 0, 0, 1, 2);
    l->addWidget(grupoDatos(QStringLiteral(" Personas de Contacto "), panel.contactos, contenido, 3), 1, 0, 1, 2);

    // Custom fields at their places, three to a row.
    const GrupoCamposPersonalizados &campos = m_detalle->camposDeTipo(panel.idtipopersona);
    auto *personalizados = new QGroupBox(QStringLiteral(" Datos Personalizados "), contenido);
    // The group takes its height from the field set; a height of 0 hides it.
    personalizados->setFixedHeight(campos.alto);
    personalizados->setVisible(campos.alto > 0);
    for (const CampoEtiqueta &c : campos.campos) {
        auto *titulo = new QLabel(c.titulo, personalizados);
        titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        titulo->setStyleSheet(QStringLiteral("color: #5a6470;"));
        // The 105-wide caption ends 6 px left of the value. Example: a field at izquierda 300,
        // arriba 10 has its caption from x 189 to 294 and its value from x 300, both at y 22.
        titulo->setGeometry(c.izquierda - 6 - 105, c.arriba + 12, 105, 20);
        const auto it = panel.valoresPersonalizados.find(c.id);
        // A field with no value for this person shows empty.
        QLabel *valor = etiquetaValor(it == panel.valoresPersonalizados.end() ? QString() : it->second, personalizados);
        valor->setWordWrap(false);
        valor->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        valor->setProperty("idcampo", c.id);
        valor->setGeometry(c.izquierda, c.arriba + 12, GrupoCamposPersonalizados::kAnchoValor, 20);
    }
    personalizados->setMinimumWidth(3 * 270);
    l->addWidget(personalizados, 2, 0, 1, 2);

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    // The WhatsApp button appears only on the panels titled "Inquilino 1" or "Propietario 1", and
    // is disabled without a phone.
    if (panel.titulo == QLatin1String("Inquilino 1") || panel.titulo == QLatin1String("Propietario 1")) {
        auto *whatsapp = new QPushButton(QStringLiteral("WhatsApp"), contenido);
        const QString telefono = panel.telefono1;
        whatsapp->setEnabled(!telefono.trimmed().isEmpty());
        ConectarAccion(whatsapp, &QPushButton::clicked, this, *m_avisador, [this, telefono] {
            AbrirWhatsApp(telefono, *m_avisador, [this](const QUrl &url) { return abrirUrl(url); });
        });
        botones->addWidget(whatsapp);
    }
    auto *modificar = new QPushButton(QStringLiteral("Modificar Datos"), contenido);
    const qint64 id = panel.id;
    const int tipo = panel.idtipopersona;
    // Editing is disabled for a person without a positive id.
    modificar->setEnabled(id > 0);
    ConectarAccion(modificar, &QPushButton::clicked, this, *m_avisador, [this, tipo, id] { editarPersona(tipo, id); });
    botones->addWidget(modificar);
    l->addLayout(botones, 3, 0, 1, 2);
    l->setRowStretch(4, 1);
    area->setWidget(contenido);
    return area;
}

void TFDetalleContrato::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // The rest runs only on the first show of this dialog.
    if (m_mostrado)
        return;
    m_mostrado = true;
    // The portal gets the contract again at the next upload.
    DetalleContrato::MarcarParaExportar(m_modulo.db(), m_idcontrato);
    // A task that reminds when the contract is opened opens its screen at once.
    QTimer::singleShot(0, this, [this] {
        EjecutarGuardado(*m_avisador, [this] {
            // The reminder check takes today as yyyyMMdd text.
            if (TareasContrato::HayRecordatorioVencido(m_modulo.db(), m_idcontrato, hoy().toString(QStringLiteral("yyyyMMdd"))))
                abrirTareas();
        });
    });
    // The grid has its size only once the window is up.
    if (m_config.interruptor(Interruptor::IrUltimaLiquidacion))
        QTimer::singleShot(0, this, [this] { m_solapa->grilla()->scrollToBottom(); });
}

bool TFDetalleContrato::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (objeto == m_alarma && m_detalle) {
            m_avisador->informar(textoVisible(DetalleContrato::TextoVencimiento(m_detalle->contrato, hoy())));
            return true;
        }
        if (objeto == m_grupoPropietarioContrato) {
            // Index 2 is the Propietarios tab, as added in construir.
            m_pestanas->setCurrentIndex(2);
            return true;
        }
        if (objeto == m_grupoInquilinoContrato) {
            // Index 1 is the Inquilinos tab.
            m_pestanas->setCurrentIndex(1);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFDetalleContrato::abrirCalculadora()
{
    // An empty program path counts as a failure, without trying to start anything.
    const QString programa = RutaCalculadora();
    const bool iniciado = !programa.isEmpty() && (m_opciones.iniciarPrograma ? m_opciones.iniciarPrograma(programa)
                                                                              : QProcess::startDetached(programa, {}));
    if (!iniciado)
        m_avisador->error(QStringLiteral("No se pudo abrir la calculadora."));
}

void TFDetalleContrato::abrirPlanilla()
{
    // The "planillas" folder is created under the office folder if it is missing.
    QDir(m_opciones.carpetaOficina).mkpath(QStringLiteral("planillas"));
    const QString ruta = DetalleContrato::PrepararPlanilla(m_opciones.carpetaOficina, m_idcontrato);
    // A missing file is reported with its path, and nothing is opened.
    if (!QFileInfo::exists(ruta)) {
        m_avisador->error(QStringLiteral("El archivo no existe.\rArchivo: ") + ruta);
        return;
    }
    if (!abrirUrl(QUrl::fromLocalFile(ruta)))
        m_avisador->error(QStringLiteral("No se pudo abrir el archivo con el programa predeterminado.\rArchivo: ") + ruta);
}

void TFDetalleContrato::verMapa()
{
    if (!m_detalle)
        return;
    TInmueble inmueble = m_detalle->inmueble;
    // A property without a locality falls back to the configured one, on a copy, so the loaded
    // detail is left unchanged.
    if (inmueble.localidad.trimmed().isEmpty())
        inmueble.localidad = m_config.texto(claveini::Localidad);
    VerInmuebleEnMapa(inmueble, m_config, [this](const QUrl &url) { return abrirUrl(url); });
}

void TFDetalleContrato::imprimirContrato()
{
    if (!m_detalle)
        return;
    EncabezadoInforme encabezado =
        EncabezadoDeLaOficina(m_modulo.db(), m_detalle->tituloHoja(), m_detalle->subtituloHoja());
    // The configured left and top margins are used, defaulting to 10.
    encabezado.margenIzquierdoMm = m_config.margenIzquierdo(10);
    encabezado.margenArribaMm = m_config.margenArriba(10);
    OpcionesInforme opciones;
    opciones.sombrearAlternadas = false;
    opciones.fuenteDetalle.puntos = 10;
    // Two columns: the caption right-aligned and the value left-aligned.
    const InformeBandas informe(encabezado,
                                {{QString(), 55, Qt::AlignRight}, {QString(), 125, Qt::AlignLeft}},
                                std::make_shared<FuenteHojaContrato>(m_detalle->hojaContrato()), opciones);
    TFVistaPrevia vista(informe, this, m_avisador);
    vista.showMaximized();
    ejecutar(vista);
}

void TFDetalleContrato::imprimirServicios()
{
    MostrarReporteServiciosContrato(m_modulo, m_idcontrato, CompletarNombresImpuestos(m_modulo.db()), *m_avisador,
                                    this, m_opciones.ejecutar);
}

void TFDetalleContrato::editarContrato()
{
    if (!m_detalle)
        return;
    ContextoEditorContrato contexto = ContextoEditorContrato::leer(m_modulo.db(), m_config);
    contexto.monedaOficina = ObtenerMonedaOficina(m_modulo.db());
    contexto.impuestos = CompletarNombresImpuestos(m_modulo.db());
    TFContrato::Opciones opciones;
    opciones.avisador = m_opciones.avisador;
    opciones.ejecutar = m_opciones.ejecutar;
    TFContrato ventana(m_modulo, m_config, std::move(contexto), EditorContrato::Modo::Modificacion, m_idcontrato, this,
                       std::move(opciones));
    ventana.setWindowTitle(QStringLiteral("Modificación Contrato: ") + m_detalle->codigoInternoCompleto());
    // The screen reloads only when the edit window was accepted.
    if (ejecutar(ventana) == QDialog::Accepted)
        completarDatosContrato();
}

void TFDetalleContrato::editarInmueble()
{
    // Nothing is done until a property with a positive id has loaded.
    if (!m_detalle || m_detalle->inmueble.id <= 0)
        return;
    if (TFInmueble::editar(this, m_modulo, EditorInmueble::Modo::Modificacion, m_detalle->inmueble.id))
        completarDatosContrato();
}

void TFDetalleContrato::editarPersona(int idtipopersona, qint64 idpersona)
{
    // The screen reloads only when the person editor reports a change.
    if (TFPersona::editar(this, m_modulo, EditorPersona::Modo::Modificacion, idtipopersona, idpersona))
        completarDatosContrato();
}

void TFDetalleContrato::editarNotas()
{
    if (!m_detalle)
        return;
    QDialog dialogo(this);
    dialogo.setWindowTitle(QStringLiteral("Modificación de Notas - Contrato #%1").arg(m_idcontrato));
    dialogo.resize(560, 360);
    auto *l = new QVBoxLayout(&dialogo);
    auto *texto = new QPlainTextEdit(textoVisible(m_detalle->contrato.notas), &dialogo);
    l->addWidget(texto);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    ConectarAccion(botones, &QDialogButtonBox::accepted, &dialogo, *m_avisador, &QDialog::accept);
    ConectarAccion(botones, &QDialogButtonBox::rejected, &dialogo, *m_avisador, &QDialog::reject);
    l->addWidget(botones);
    // Cancelling leaves the stored notes as they were.
    if (ejecutar(dialogo) != QDialog::Accepted)
        return;
    // Lines are kept with the office's own line breaks.
    const QString notas = texto->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    // The in-memory contract is updated after saving, so the screen stays in step without a full
    // reload.
    DetalleContrato::GuardarNotas(m_modulo.db(), m_idcontrato, notas);
    m_detalle->contrato.notas = notas;
    m_notas->setPlainText(textoVisible(notas));
}

void TFDetalleContrato::exportarGrilla()
{
    const TablaLista tabla =
        DetalleContrato::TablaExportacionGrilla(m_solapa->modelo()->filas(), m_solapa->datos().impuestos);
    // A grid with no rows exports nothing and asks for no file.
    if (tabla.filas.empty())
        return;
    const QString archivo = PedirArchivoCsv(this);
    // A cancelled file choice is silent; only a failed write is reported.
    if (!archivo.isEmpty() && !ExportarListaCSVAnchoFijo(tabla, archivo))
        m_avisador->error(TextoNoSePudoEscribir(archivo));
}

void TFDetalleContrato::mostrarLineaTemporal(bool mostrar)
{
    m_linea->setVisible(mostrar);
    // Refreshed on showing, so the line matches the grid's current rows.
    if (mostrar)
        refrescarLineaTemporal();
}

void TFDetalleContrato::nuevoPago()
{
    NuevoPagoEnSolapa(*m_solapa, m_modulo, m_idcontrato);
}

void TFDetalleContrato::refrescarLineaTemporal()
{
    if (!m_detalle)
        return;
    // Built from the grid's current rows, today's date and the configured number of days.
    m_detalle->lineaTemporal = DetalleContrato::ArmarLineaTemporal(m_detalle->contrato, m_solapa->datos().filas, hoy(),
                                                                   m_config.diasLineaTemporal());
    m_linea->fijarLinea(m_detalle->lineaTemporal);
}

void TFDetalleContrato::abrirTareas()
{
    TFTareasContrato::Opciones opciones;
    opciones.avisador = m_opciones.avisador;
    opciones.ejecutar = m_opciones.ejecutar;
    opciones.hoy = hoy();
    TFTareasContrato ventana(m_modulo, m_idcontrato, this, std::move(opciones));
    ejecutar(ventana);
    // The task count is read again however the window closed.
    m_tareas->setText(QStringLiteral("Tareas / Notas (%1)").arg(TareasContrato::CantidadTareas(m_modulo.db(), m_idcontrato)));
}

void TFDetalleContrato::mostrar(QWidget *padre, TDModule1 &modulo, qint64 idcontrato)
{
    // A default-constructed ConfiguracionLocal, kept alive for the whole modal run.
    const ConfiguracionLocal config;
    TFDetalleContrato ventana(modulo, config, idcontrato, padre);
    // Opens maximized and blocks until the dialog closes.
    ventana.setWindowState(ventana.windowState() | Qt::WindowMaximized);
    ventana.exec();
}

}  // namespace tenvora
