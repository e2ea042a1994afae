/*
 * Builds and runs the contract window over an EditorContrato that holds all of its state: the text
 * of the boxes in m_editor.cajas, plus the people, the ranges, the invoice type and the index. The
 * agregar* helpers create each widget and register it by object name in m_cajas, m_listas or
 * m_botones, and later code finds widgets through caja(), lista() and boton(). Each widget's
 * signal writes straight into the editor. The mostrar* methods copy editor state back into the
 * widgets, with m_mostrando or QSignalBlocker keeping that copy from flowing back. Pickers and
 * sub-dialogs come from the Opciones callbacks when these are set, and otherwise from the real
 * windows.
 */
#include "records/ui/tfcontrato.h"

#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/cajafecha.h"
#include "core/ui/validadorentrada.h"
#include "records/inmuebles.h"
#include "records/textoseditorcontrato.h"
#include "records/ui/botonesdialogo.h"
#include "records/ui/calendariofecha.h"
#include "records/ui/panelservicioscontrato.h"
#include "records/ui/tfadvertenciaselector.h"
#include "records/ui/tfconflictocarpeta.h"
#include "records/ui/tfdetalleperiodosalquiler.h"
#include "records/ui/tfelegirinmueble.h"
#include "records/ui/tfelegirpersona.h"
#include "records/ui/tfnuevoperiodo.h"
#include "records/ui/tfseleccionarmoneda.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

using Rol = EditorContrato::Rol;

// Width of the "..." and "X" buttons. hueco() uses the same width so rows without an "X" keep the
// columns aligned.
constexpr int kAnchoBotonChico = 28;

struct FilaPersona {
    Rol rol;
    const char *titulo;
    const char *nombre;
};
// One row per contract role. nombre is at once the object name, the key in m_cajas and the key in
// m_filas.
const FilaPersona kFilasPersonas[] = {
    {Rol::Inquilino1, "Inquilino 1:", "inquilino1"}, {Rol::Inquilino2, "Inquilino 2:", "inquilino2"},
    {Rol::Garante1, "Garante 1:", "garante1"},       {Rol::Garante2, "Garante 2:", "garante2"},
    {Rol::Garante3, "Garante 3:", "garante3"},
};

QLabel *etiqueta(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// For example, nombre "Peso" and simbolo "$" give "Peso  ($)". The deposit box and the currency
// list both show this form.
QString textoMoneda(const TMoneda &moneda)
{
    return moneda.nombre + QStringLiteral("  (") + moneda.simbolo + QLatin1Char(')');
}

}  // namespace

TFContrato::TFContrato(TDModule1 &modulo, const ConfiguracionLocal &config, ContextoEditorContrato contexto,
                       EditorContrato::Modo modo, qint64 idcontrato, QWidget *padre, Opciones opciones)
    : QDialog(padre),
      m_modulo(modulo),
      m_config(config),
      m_editor(modulo, std::move(contexto), modo, idcontrato),
      m_opciones(std::move(opciones)),
      m_avisadorPropio(m_opciones.avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get())
{
    setObjectName(QStringLiteral("TFContrato"));
    setWindowTitle(m_editor.titulo());

    m_pestanas = new QTabWidget(this);
    m_pestanas->setObjectName(QStringLiteral("pestanas"));
    m_pestanas->addTab(crearDatosPrincipales(), QStringLiteral(" Datos Principales "));
    m_pestanas->addTab(crearMontos(), QStringLiteral(" Montos Contrato "));
    m_servicios = new PanelServiciosContrato(m_editor.servicios(), m_config, *m_avisador, this);
    // The services panel runs its sub-dialogs through the same ejecutar as this window, so
    // Opciones::ejecutar covers them too.
    m_servicios->fijarEjecutarDialogo([this](QDialog &d) { return ejecutar(d); });
    m_pestanas->addTab(m_servicios, QStringLiteral(" Servicios / Impuestos "));

    QHBoxLayout *botones = BotonesAceptarCancelar(this, *m_avisador, [this] { aceptar(); });
    // Relies on BotonesAceptarCancelar naming its buttons "aceptar" and "cancelar". They are
    // registered so boton() can reach them like the other buttons.
    for (const char *nombre : {"aceptar", "cancelar"})
        m_botones.insert(QLatin1String(nombre), findChild<QPushButton *>(QLatin1String(nombre)));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pestanas, 1);
    layout->addLayout(botones);
    setMinimumHeight(600);
    // The window opens at least 1020 by 640, or at its size hint when that is larger.
    resize(std::max(sizeHint().width(), 1020), std::max(sizeHint().height(), 640));

    // Runs last because mostrarTodo finds every widget by name, and all three pages must exist
    // first.
    mostrarTodo();
}

TFContrato::~TFContrato() = default;

QLineEdit *TFContrato::agregarCaja(const QString &nombre, QWidget *padre)
{
    auto *caja = new QLineEdit(padre);
    caja->setObjectName(nombre);
    m_cajas.insert(nombre, caja);
    return caja;
}

QComboBox *TFContrato::agregarLista(const QString &nombre, const QStringList &opciones, QWidget *padre)
{
    auto *lista = new QComboBox(padre);
    lista->setObjectName(nombre);
    lista->addItems(opciones);
    m_listas.insert(nombre, lista);
    return lista;
}

QPushButton *TFContrato::agregarBoton(const QString &nombre, const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    // Without this, a push button inside a QDialog is auto-default and Enter in a box could press
    // it instead of the dialog's default button.
    b->setAutoDefault(false);
    m_botones.insert(nombre, b);
    return b;
}

QToolButton *TFContrato::agregarBotonChico(const QString &nombre, const QString &texto, const QString &ayuda,
                                           QWidget *padre)
{
    auto *b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setText(texto);
    b->setToolTip(ayuda);
    b->setFixedWidth(kAnchoBotonChico);
    m_botones.insert(nombre, b);
    return b;
}

// Date box plus calendar button. campo is the CajasContrato member that this box feeds.
QWidget *TFContrato::cajaFecha(const QString &nombre, QString CajasContrato::*campo, QWidget *padre)
{
    auto *contenedor = new QWidget(padre);
    auto *fila = new QHBoxLayout(contenedor);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(3);
    QLineEdit *caja = agregarCaja(nombre, contenedor);
    PrepararCajaFecha(caja);
    // textEdited fires only on user typing, not on setText, so the values that mostrarTodo writes
    // into the box are not copied back.
    ConectarAccion(caja, &QLineEdit::textEdited, this, *m_avisador,
        [this, campo](const QString &texto) { m_editor.cajas.*campo = texto; });
    QToolButton *calendario = agregarBotonChico(QStringLiteral("calendario_") + nombre, QStringLiteral("..."),
                                                QStringLiteral("Elegir la fecha en un calendario"), contenedor);
    ConectarAccion(calendario, &QToolButton::clicked, this, *m_avisador,
        [this, caja, campo] { elegirFecha(caja, campo); });
    fila->addWidget(caja);
    fila->addWidget(calendario);
    fila->addStretch(1);
    return contenedor;
}

void TFContrato::elegirFecha(QLineEdit *caja, QString CajasContrato::*campo)
{
    // The box text is copied only when the calendar reports a choice, and by then the calendar has
    // already written the chosen date into the box.
    if (ElegirFechaEnCalendario(caja))
        m_editor.cajas.*campo = caja->text();
}

QWidget *TFContrato::crearDatosPrincipales()
{
    auto *pagina = new QWidget(this);

    // People and property: filled through their pickers only.
    auto *personas = new QGroupBox(QStringLiteral(" Personas "), pagina);
    auto *gp = new QGridLayout(personas);
    gp->setHorizontalSpacing(6);
    gp->setColumnStretch(1, 1);
    // Picker boxes are read-only, and the event filter sends their key presses to eventFilter,
    // which shows the selector warning.
    const auto cajaSelector = [&](const QString &nombre) {
        QLineEdit *caja = agregarCaja(nombre, personas);
        caja->setReadOnly(true);
        caja->installEventFilter(this);
        return caja;
    };
    // Spacer for column 3 in rows that have no "X" button.
    const auto hueco = [&] {
        auto *h = new QWidget(personas);
        h->setFixedWidth(kAnchoBotonChico);
        return h;
    };

    gp->addWidget(etiqueta(QStringLiteral("Inmueble:"), personas), 0, 0);
    gp->addWidget(cajaSelector(QStringLiteral("inmueble")), 0, 1);
    ConectarAccion(agregarBotonChico(QStringLiteral("elegir_inmueble"), QStringLiteral("..."),
                              QStringLiteral("Elegir el inmueble"), personas),
            &QToolButton::clicked, this, *m_avisador, &TFContrato::elegirInmueble);
    gp->addWidget(boton(QStringLiteral("elegir_inmueble")), 0, 2);
    gp->addWidget(hueco(), 0, 3);
    gp->addWidget(etiqueta(QStringLiteral("Propietarios:"), personas), 1, 0);
    QLineEdit *propietarios = agregarCaja(QStringLiteral("propietarios"), personas);
    propietarios->setReadOnly(true);
    // The owners come from the chosen property and have no picker, so the box does not take focus
    // or get the filter.
    propietarios->setFocusPolicy(Qt::NoFocus);
    gp->addWidget(propietarios, 1, 1);

    int fila = 2;
    for (const FilaPersona &f : kFilasPersonas) {
        const QString nombre = QLatin1String(f.nombre);
        const Rol rol = f.rol;
        QLabel *titulo = etiqueta(QString::fromUtf8(f.titulo), personas);
        QLineEdit *caja = cajaSelector(nombre);
        QToolButton *elegir =
            agregarBotonChico(QStringLiteral("elegir_") + nombre, QStringLiteral("..."),
                              rol == Rol::Inquilino1 || rol == Rol::Inquilino2 ? QStringLiteral("Elegir el inquilino")
                                                                                : QStringLiteral("Elegir el garante"),
                              personas);
        ConectarAccion(elegir, &QToolButton::clicked, this, *m_avisador, [this, rol] { elegirPersona(rol); });
        gp->addWidget(titulo, fila, 0);
        gp->addWidget(caja, fila, 1);
        gp->addWidget(elegir, fila, 2);
        // Inquilino 1 and Garante 1 are always shown and cannot be removed. The other rows get an
        // "X" and an m_filas entry, which mostrarPersonas uses to show or hide them.
        if (rol != Rol::Inquilino1 && rol != Rol::Garante1) {
            QToolButton *quitar = agregarBotonChico(QStringLiteral("quitar_") + nombre, QStringLiteral("X"),
                                                    QStringLiteral("Quitar"), personas);
            ConectarAccion(quitar, &QToolButton::clicked, this, *m_avisador, [this, rol] { quitarPersona(rol); });
            gp->addWidget(quitar, fila, 3);
            m_filas.insert(nombre, QList<QWidget *>{titulo, caja, elegir, quitar});
        }
        ++fila;
    }
    // The second tenant and the further guarantors appear one at a time.
    auto *otros = new QHBoxLayout;
    otros->addStretch(1);
    ConectarAccion(agregarBoton(QStringLiteral("otroInquilino"), QStringLiteral("Agregar otro inquilino"), personas),
            &QPushButton::clicked, this, *m_avisador, &TFContrato::agregarInquilino);
    ConectarAccion(agregarBoton(QStringLiteral("otroGarante"), QStringLiteral("Agregar otro garante"), personas),
            &QPushButton::clicked, this, *m_avisador, &TFContrato::agregarGarante);
    otros->addWidget(boton(QStringLiteral("otroInquilino")));
    otros->addWidget(boton(QStringLiteral("otroGarante")));
    gp->addLayout(otros, fila, 1, 1, 3);
    gp->setColumnMinimumWidth(1, 280);

    // Dates, folder and due day.
    auto *datos = new QGroupBox(QStringLiteral(" Datos Contrato "), pagina);
    auto *gd = new QGridLayout(datos);
    gd->setHorizontalSpacing(6);
    gd->setColumnStretch(2, 1);
    gd->addWidget(etiqueta(QStringLiteral("Fecha Comienzo:"), datos), 0, 0);
    gd->addWidget(cajaFecha(QStringLiteral("fecha_comienzo"), &CajasContrato::fechaComienzo, datos), 0, 1);
    gd->addWidget(etiqueta(QStringLiteral("Fecha Vencimiento:"), datos), 1, 0);
    gd->addWidget(cajaFecha(QStringLiteral("fecha_vencimiento"), &CajasContrato::fechaVencimiento, datos), 1, 1);
    QPushButton *duracion = agregarBoton(QStringLiteral("duracion"), QStringLiteral("Cantidad de Meses..."), datos);
    duracion->setToolTip(QStringLiteral("Calcula el vencimiento a partir de la fecha de comienzo"));
    ConectarAccion(duracion, &QPushButton::clicked, this, *m_avisador, &TFContrato::elegirDuracion);
    gd->addWidget(duracion, 1, 2, Qt::AlignLeft);
    gd->addWidget(etiqueta(QStringLiteral("Fecha Rescisión:"), datos), 2, 0);
    gd->addWidget(cajaFecha(QStringLiteral("fecha_resicion"), &CajasContrato::fechaRescision, datos), 2, 1);

    auto *carpeta = new QHBoxLayout;
    carpeta->setSpacing(4);
    QLineEdit *codigo = agregarCaja(QStringLiteral("codigo_interno"), datos);
    codigo->setValidator(new ValidadorEntrada(ReglaEntrada::Digitos, codigo));
    codigo->setMaxLength(9);
    codigo->setFixedWidth(90);
    ConectarAccion(codigo, &QLineEdit::textEdited, this, *m_avisador,
        [this](const QString &t) { m_editor.cajas.codigoInterno = t; });
    QLineEdit *codigo2 = agregarCaja(QStringLiteral("codigo_interno_2"), datos);
    codigo2->setFixedWidth(90);
    ConectarAccion(codigo2, &QLineEdit::textEdited, this, *m_avisador,
        [this](const QString &t) { m_editor.cajas.codigoInterno2 = t; });
    carpeta->addWidget(codigo);
    carpeta->addWidget(new QLabel(QStringLiteral(" / "), datos));
    carpeta->addWidget(codigo2);
    carpeta->addStretch(1);
    gd->addWidget(etiqueta(QStringLiteral("Carpeta / Código interno:"), datos), 3, 0);
    gd->addLayout(carpeta, 3, 1, 1, 2);
    QLineEdit *dia = agregarCaja(QStringLiteral("dia_vencimiento_pago"), datos);
    dia->setValidator(new ValidadorEntrada(ReglaEntrada::Digitos, dia));
    dia->setMaxLength(2);
    dia->setFixedWidth(40);
    ConectarAccion(dia, &QLineEdit::textEdited, this, *m_avisador,
        [this](const QString &t) { m_editor.cajas.diaVencimientoPago = t; });
    gd->addWidget(etiqueta(QStringLiteral("Día Vencimiento Pago:"), datos), 4, 0);
    gd->addWidget(dia, 4, 1, Qt::AlignLeft);

    // Receipts and invoices.
    auto *recibosInquilino = new QGroupBox(QStringLiteral(" Inquilino Recibos "), pagina);
    auto *gi = new QHBoxLayout(recibosInquilino);
    QComboBox *tipoInquilino =
        agregarLista(QStringLiteral("tipo_recibo_inquilino"), ConfiguracionLocal::tiposReciboInquilino(), recibosInquilino);
    // setCurrentIndex in mostrarTodo also fires currentIndexChanged, hence the m_mostrando check.
    // std::max turns the -1 of an empty list into 0.
    ConectarAccion(tipoInquilino, &QComboBox::currentIndexChanged, this, *m_avisador, [this](int i) {
        if (!m_mostrando)
            m_editor.cajas.tipoReciboInquilino = std::max(0, i);
    });
    QPushButton *ayuda = agregarBoton(QStringLiteral("ayudaRecibos"), QStringLiteral("Ayuda"), recibosInquilino);
    ConectarAccion(ayuda, &QPushButton::clicked, this, *m_avisador,
            [this] { m_avisador->informar(TextosEditorContrato::kAyudaRecibos, QStringLiteral("Ayuda")); });
    gi->addWidget(tipoInquilino, 1);
    gi->addWidget(ayuda);

    auto *recibosPropietario = new QGroupBox(QStringLiteral(" Propietario Recibos "), pagina);
    auto *gr = new QGridLayout(recibosPropietario);
    gr->setColumnStretch(2, 1);
    QComboBox *tipoPropietario = agregarLista(QStringLiteral("tipo_recibo_propietario"),
                                              ConfiguracionLocal::tiposReciboPropietario(), recibosPropietario);
    ConectarAccion(tipoPropietario, &QComboBox::currentIndexChanged, this, *m_avisador, [this](int i) {
        if (!m_mostrando)
            m_editor.cajas.tipoReciboPropietario = std::max(0, i);
    });
    gr->addWidget(tipoPropietario, 0, 0, 1, 3);
    QComboBox *factura =
        agregarLista(QStringLiteral("tipo_factura"), EditorContrato::opcionesTipoFactura(), recibosPropietario);
    factura->setMinimumWidth(110);
    // activated fires only on a user choice, so mostrarFactura's setCurrentIndex does not call
    // cambiarTipoFactura again.
    ConectarAccion(factura, &QComboBox::activated, this, *m_avisador, &TFContrato::cambiarTipoFactura);
    auto *filaFactura = new QHBoxLayout;
    filaFactura->addWidget(factura);
    filaFactura->addWidget(new QLabel(QStringLiteral("(honorarios)"), recibosPropietario));
    filaFactura->addStretch(1);
    gr->addWidget(etiqueta(QStringLiteral("Tipo Factura:"), recibosPropietario), 1, 0);
    gr->addLayout(filaFactura, 1, 1, 1, 2);
    m_facturaElectronica = new QCheckBox(QStringLiteral("Factura Electrónica"), recibosPropietario);
    m_facturaElectronica->setObjectName(QStringLiteral("factura_electronica"));
    // toggled also fires on setChecked. The signal blocker in mostrarFactura and the m_mostrando
    // check keep the displayed value from being written back.
    ConectarAccion(m_facturaElectronica, &QCheckBox::toggled, this, *m_avisador, [this](bool marcada) {
        if (!m_mostrando)
            m_editor.fijarFacturaElectronica(marcada);
    });
    gr->addWidget(m_facturaElectronica, 2, 1, 1, 2);
    m_pagoAsegurado = new QCheckBox(QStringLiteral("Pago Asegurado"), recibosPropietario);
    m_pagoAsegurado->setObjectName(QStringLiteral("pago_asegurado"));
    m_pagoAsegurado->setToolTip(TextosEditorContrato::kAyudaPagoAsegurado);
    // No guard is needed here: mostrarTodo's setChecked only writes back the value it just read
    // from the editor.
    ConectarAccion(m_pagoAsegurado, &QCheckBox::toggled, this, *m_avisador,
        [this](bool marcada) { m_editor.cajas.pagoAsegurado = marcada; });
    gr->addWidget(m_pagoAsegurado, 3, 1, 1, 2);

    m_alarma = new QCheckBox(QStringLiteral("Activar alarma de finalización de este contrato"), pagina);
    m_alarma->setObjectName(QStringLiteral("alarma"));
    ConectarAccion(m_alarma, &QCheckBox::toggled, this, *m_avisador,
        [this](bool marcada) { m_editor.cajas.alarmaActiva = marcada; });

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(personas);
    izquierda->addWidget(datos);
    izquierda->addStretch(1);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(recibosInquilino);
    derecha->addWidget(recibosPropietario);
    derecha->addSpacing(8);
    derecha->addWidget(m_alarma);
    derecha->addStretch(1);
    auto *columnas = new QHBoxLayout(pagina);
    columnas->addLayout(izquierda, 3);
    columnas->addLayout(derecha, 2);
    return pagina;
}

QWidget *TFContrato::crearMontos()
{
    auto *pagina = new QWidget(this);

    auto *generales = new QGridLayout;
    generales->setHorizontalSpacing(6);
    generales->setColumnStretch(4, 1);
    QLineEdit *deposito = agregarCaja(QStringLiteral("deposito_garantia"), pagina);
    deposito->setValidator(new ValidadorEntrada(ReglaEntrada::Digitos, deposito));
    deposito->setMaxLength(9);
    deposito->setFixedWidth(110);
    deposito->setAlignment(Qt::AlignRight);
    ConectarAccion(deposito, &QLineEdit::textEdited, this, *m_avisador,
        [this](const QString &t) { m_editor.cajas.deposito = t; });
    QLineEdit *monedaDeposito = agregarCaja(QStringLiteral("moneda_deposito"), pagina);
    monedaDeposito->setReadOnly(true);
    monedaDeposito->setFocusPolicy(Qt::NoFocus);
    monedaDeposito->setFixedWidth(130);
    QToolButton *elegirMoneda = agregarBotonChico(QStringLiteral("elegir_moneda_deposito"), QStringLiteral("..."),
                                                  QStringLiteral("Elegir la moneda del depósito"), pagina);
    ConectarAccion(elegirMoneda, &QToolButton::clicked, this, *m_avisador, &TFContrato::elegirMonedaDeposito);
    generales->addWidget(etiqueta(QStringLiteral("Depósito de garantía:"), pagina), 0, 0);
    generales->addWidget(deposito, 0, 1);
    generales->addWidget(monedaDeposito, 0, 2);
    generales->addWidget(elegirMoneda, 0, 3);
    // The list follows the order of TMoneda::conocidas(), so a list position is also an index into
    // that list, as the handler below relies on.
    QStringList monedas;
    for (const TMoneda &m : TMoneda::conocidas())
        monedas << textoMoneda(m);
    QComboBox *moneda = agregarLista(QStringLiteral("moneda"), monedas, pagina);
    // Filtered so that, in Modificacion mode, a mouse press on this list shows the currency-change
    // warning.
    moneda->installEventFilter(this);
    // A new currency changes the symbol shown in the two amount-type lists and the amounts in the
    // range table, so both are redrawn.
    ConectarAccion(moneda, &QComboBox::currentIndexChanged, this, *m_avisador, [this](int i) {
        if (m_mostrando || i < 0)
            return;
        m_editor.cajas.moneda = TMoneda::conocidas().at(i);
        mostrarMoneda();
        mostrarRangos();
    });
    generales->addWidget(etiqueta(QStringLiteral("Moneda del contrato:"), pagina), 1, 0);
    generales->addWidget(moneda, 1, 1, 1, 2);

    // The fee, and the note that invoices A and B add VAT to it.
    auto *honorarios = new QGroupBox(QStringLiteral(" Montos Administrativos / Honorarios "), pagina);
    auto *gh = new QGridLayout(honorarios);
    gh->setColumnStretch(3, 1);
    QLineEdit *montoAdmin = cajaImporte(QStringLiteral("monto_admin"), &CajasContrato::montoAdmin, honorarios);
    QComboBox *tipoAdmin = listaTipo(QStringLiteral("tipo_monto_admin"), honorarios, [this](int i) {
        m_editor.cajas.tipoMontoAdmin = EditorContrato::tipoMontoAdminDePosicion(i);
    });
    gh->addWidget(etiqueta(QStringLiteral("Monto:"), honorarios), 0, 0);
    gh->addWidget(montoAdmin, 0, 1);
    gh->addWidget(tipoAdmin, 0, 2);
    // Shows the editor's note for invoices A and B, and is hidden while that note is empty.
    m_avisoFactura = new QLabel(honorarios);
    m_avisoFactura->setObjectName(QStringLiteral("avisoFactura"));
    m_avisoFactura->setTextFormat(Qt::PlainText);
    m_avisoFactura->setWordWrap(true);
    m_avisoFactura->setStyleSheet(QStringLiteral("color: #b00000;"));
    gh->addWidget(m_avisoFactura, 1, 1, 1, 3);

    auto *punitorios = new QGroupBox(QStringLiteral(" Montos por Período"), pagina);
    auto *gu = new QGridLayout(punitorios);
    gu->setColumnStretch(4, 1);
    QLineEdit *montoPunitorios =
        cajaImporte(QStringLiteral("monto_punitorios"), &CajasContrato::montoPunitorios, punitorios);
    QComboBox *tipoPunitorios = listaTipo(QStringLiteral("tipo_monto_punitorios"), punitorios,
                                          [this](int i) {
                                              m_editor.cajas.tipoMontoPunitorios =
                                                  EditorContrato::tipoMontoPunitoriosDePosicion(i);
                                          });
    gu->addWidget(etiqueta(QStringLiteral("Punitorios:"), punitorios), 0, 0);
    gu->addWidget(montoPunitorios, 0, 1);
    gu->addWidget(new QLabel(QStringLiteral("(por día)"), punitorios), 0, 2);
    gu->addWidget(tipoPunitorios, 0, 3);
    gu->setRowStretch(1, 1);

    auto *grupos = new QHBoxLayout;
    grupos->addWidget(honorarios, 1);
    grupos->addWidget(punitorios, 1);

    // The rent schedule and how it is updated.
    auto *indexacion = new QHBoxLayout;
    indexacion->setSpacing(6);
    // Starts empty. mostrarIndice fills it with one item per index option and stores each option's
    // code as its item data.
    QComboBox *indice = agregarLista(QStringLiteral("indice"), {}, pagina);
    indice->setMinimumWidth(170);
    ConectarAccion(indice, &QComboBox::activated, this, *m_avisador, &TFContrato::cambiarIndice);
    QComboBox *frecuencia = agregarLista(QStringLiteral("frecuencia"), EditorContrato::opcionesFrecuencia(), pagina);
    frecuencia->setMinimumWidth(90);
    // mesesDeFrecuencia turns the list position into months. The index controls are then redrawn
    // from the editor.
    ConectarAccion(frecuencia, &QComboBox::activated, this, *m_avisador, [this](int i) {
        m_editor.fijarFrecuencia(EditorContrato::mesesDeFrecuencia(i));
        mostrarIndice();
    });
    QPushButton *ley = agregarBoton(QStringLiteral("ley27551"), QStringLiteral("INFO Ley Alquileres 27.551"), pagina);
    // Disabled when no mostrarLey27551 callback was given. The handler checks again before
    // calling.
    ley->setEnabled(static_cast<bool>(m_opciones.mostrarLey27551));
    ConectarAccion(ley, &QPushButton::clicked, this, *m_avisador, [this] {
        if (m_opciones.mostrarLey27551)
            m_opciones.mostrarLey27551();
    });
    indexacion->addWidget(new QLabel(QStringLiteral("Indexación Mensual:"), pagina));
    indexacion->addWidget(indice);
    indexacion->addSpacing(12);
    indexacion->addWidget(new QLabel(QStringLiteral("Frecuencia:"), pagina));
    indexacion->addWidget(frecuencia);
    indexacion->addStretch(1);
    indexacion->addWidget(ley);

    m_tablaRangos = new QTableView(pagina);
    m_tablaRangos->setObjectName(QStringLiteral("rangos"));
    m_modeloRangos = new QStandardItemModel(m_tablaRangos);
    m_tablaRangos->setModel(m_modeloRangos);
    m_tablaRangos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tablaRangos->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tablaRangos->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tablaRangos->setAlternatingRowColors(true);
    m_tablaRangos->verticalHeader()->hide();
    m_tablaRangos->horizontalHeader()->setStretchLastSection(true);
    m_tablaRangos->setToolTip(QStringLiteral("Doble clic para modificar los montos de un período"));
    // The row double-clicked is used as the position in the editor's range list.
    ConectarAccion(m_tablaRangos, &QTableView::doubleClicked, this, *m_avisador,
            [this](const QModelIndex &indice) { modificarRango(indice.row()); });

    auto *botonesRangos = new QHBoxLayout;
    ConectarAccion(agregarBoton(QStringLiteral("nuevoRango"), QStringLiteral("+ Nuevo Precio / Periodo"), pagina),
            &QPushButton::clicked, this, *m_avisador, &TFContrato::nuevoRango);
    QPushButton *quitar = agregarBoton(QStringLiteral("quitarRango"), QStringLiteral("-"), pagina);
    quitar->setFixedWidth(36);
    quitar->setToolTip(QStringLiteral("Borrar el último período"));
    ConectarAccion(quitar, &QPushButton::clicked, this, *m_avisador, &TFContrato::quitarRango);
    botonesRangos->addWidget(boton(QStringLiteral("nuevoRango")));
    botonesRangos->addWidget(quitar);
    botonesRangos->addStretch(1);

    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(generales);
    layout->addLayout(grupos);
    layout->addSpacing(4);
    layout->addLayout(indexacion);
    layout->addWidget(m_tablaRangos, 1);
    layout->addLayout(botonesRangos);
    return pagina;
}

QLineEdit *TFContrato::cajaImporte(const QString &nombre, QString CajasContrato::*campo, QWidget *padre)
{
    QLineEdit *caja = agregarCaja(nombre, padre);
    // Amount boxes accept the ImporteCentavos input rule, unlike the digits-only boxes.
    caja->setValidator(new ValidadorEntrada(ReglaEntrada::ImporteCentavos, caja));
    caja->setFixedWidth(90);
    caja->setAlignment(Qt::AlignRight);
    // The fees of the range list follow the boxes as they are typed.
    ConectarAccion(caja, &QLineEdit::textEdited, this, *m_avisador, [this, campo](const QString &t) {
        m_editor.cajas.*campo = t;
        mostrarRangos();
    });
    return caja;
}

QComboBox *TFContrato::listaTipo(const QString &nombre, QWidget *padre, std::function<void(int)> fijar)
{
    QComboBox *lista = agregarLista(nombre, {}, padre);
    lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // mostrarMoneda clears and refills these lists, which fires currentIndexChanged with -1 and
    // then with new positions. m_mostrando and the i < 0 check stop those calls from reaching the
    // editor.
    ConectarAccion(lista, &QComboBox::currentIndexChanged, this, *m_avisador, [this, fijar = std::move(fijar)](int i) {
        if (m_mostrando || i < 0)
            return;
        fijar(i);
        mostrarRangos();
    });
    return lista;
}

int TFContrato::ejecutar(QDialog &dialogo)
{
    // Every sub-dialog of this window runs through here, so a custom Opciones::ejecutar replaces
    // each exec().
    return ejecutarDialogo(m_opciones.ejecutar, dialogo);
}

void TFContrato::mostrarTodo()
{
    // Guards the list signals during these assignments. mostrarMoneda sets and clears m_mostrando
    // itself, so it must run after this block, not inside it.
    m_mostrando = true;
    caja(QStringLiteral("fecha_comienzo"))->setText(m_editor.cajas.fechaComienzo);
    caja(QStringLiteral("fecha_vencimiento"))->setText(m_editor.cajas.fechaVencimiento);
    caja(QStringLiteral("fecha_resicion"))->setText(m_editor.cajas.fechaRescision);
    caja(QStringLiteral("codigo_interno"))->setText(m_editor.cajas.codigoInterno);
    caja(QStringLiteral("codigo_interno_2"))->setText(m_editor.cajas.codigoInterno2);
    caja(QStringLiteral("dia_vencimiento_pago"))->setText(m_editor.cajas.diaVencimientoPago);
    caja(QStringLiteral("deposito_garantia"))->setText(m_editor.cajas.deposito);
    caja(QStringLiteral("monto_admin"))->setText(m_editor.cajas.montoAdmin);
    caja(QStringLiteral("monto_punitorios"))->setText(m_editor.cajas.montoPunitorios);
    lista(QStringLiteral("tipo_recibo_inquilino"))->setCurrentIndex(m_editor.cajas.tipoReciboInquilino);
    lista(QStringLiteral("tipo_recibo_propietario"))->setCurrentIndex(m_editor.cajas.tipoReciboPropietario);
    // A currency name missing from the known list gives -1, so the first known currency is shown.
    // The editor keeps its own value because the handler is guarded.
    lista(QStringLiteral("moneda"))->setCurrentIndex(std::max(0, TMoneda::indice(m_editor.cajas.moneda.nombre)));
    m_pagoAsegurado->setChecked(m_editor.cajas.pagoAsegurado);
    m_alarma->setChecked(m_editor.cajas.alarmaActiva);
    m_mostrando = false;
    mostrarPersonas();
    mostrarFactura();
    mostrarMoneda();
    mostrarIndice();
    mostrarRangos();
}

void TFContrato::mostrarPersonas()
{
    caja(QStringLiteral("inmueble"))->setText(m_editor.textoInmueble());
    caja(QStringLiteral("propietarios"))->setText(m_editor.textoPropietarios());
    // Cursor at 0, so a long text shows its start rather than its end.
    caja(QStringLiteral("propietarios"))->setCursorPosition(0);
    caja(QStringLiteral("inmueble"))->setCursorPosition(0);
    for (const FilaPersona &f : kFilasPersonas) {
        QLineEdit *c = caja(QLatin1String(f.nombre));
        c->setText(m_editor.textoPersona(f.rol));
        c->setCursorPosition(0);
    }
    const auto mostrarFila = [&](const QString &nombre, bool visible) {
        for (QWidget *w : m_filas.value(nombre))
            w->setVisible(visible);
    };
    mostrarFila(QStringLiteral("inquilino2"), m_editor.inquilino2Visible());
    // Garante 2 shows from two visible guarantors on, and Garante 3 at three. "Agregar otro
    // garante" stays enabled until three are visible.
    mostrarFila(QStringLiteral("garante2"), m_editor.garantesVisibles() >= 2);
    mostrarFila(QStringLiteral("garante3"), m_editor.garantesVisibles() >= 3);
    boton(QStringLiteral("otroInquilino"))->setEnabled(!m_editor.inquilino2Visible());
    boton(QStringLiteral("otroGarante"))->setEnabled(m_editor.garantesVisibles() < 3);
}

void TFContrato::mostrarFactura()
{
    // Blocks toggled, so setChecked below does not call fijarFacturaElectronica.
    const QSignalBlocker bloqueo(m_facturaElectronica);
    // The stored code of the invoice type is used directly as the position in the tipo_factura
    // list.
    lista(QStringLiteral("tipo_factura"))->setCurrentIndex(CodigoGuardado(m_editor.tipoFactura()));
    m_facturaElectronica->setEnabled(m_editor.facturaElectronicaHabilitada());
    m_facturaElectronica->setChecked(m_editor.facturaElectronica());
    m_avisoFactura->setText(m_editor.avisoFacturaAB());
    m_avisoFactura->setVisible(!m_editor.avisoFacturaAB().isEmpty());
}

void TFContrato::mostrarMoneda()
{
    // Both amount-type lists are rebuilt because their texts include the currency symbol. The
    // selection is then put back from the editor's stored type.
    m_mostrando = true;
    const QString simbolo = m_editor.cajas.moneda.simbolo;
    QComboBox *admin = lista(QStringLiteral("tipo_monto_admin"));
    admin->clear();
    admin->addItems(EditorContrato::opcionesTipoMontoAdmin(simbolo));
    admin->setCurrentIndex(EditorContrato::posicionDeTipoMontoAdmin(m_editor.cajas.tipoMontoAdmin));
    QComboBox *punitorios = lista(QStringLiteral("tipo_monto_punitorios"));
    punitorios->clear();
    punitorios->addItems(EditorContrato::opcionesTipoMontoPunitorios(simbolo));
    punitorios->setCurrentIndex(EditorContrato::posicionDeTipoMontoPunitorios(m_editor.cajas.tipoMontoPunitorios));
    caja(QStringLiteral("moneda_deposito"))->setText(textoMoneda(m_editor.cajas.monedaDeposito));
    m_mostrando = false;
}

void TFContrato::mostrarIndice()
{
    QComboBox *indice = lista(QStringLiteral("indice"));
    {
        // The list is rebuilt with signals blocked. The option whose code matches the editor's
        // index is selected. When none matches, the first option added stays current.
        const QSignalBlocker bloqueo(indice);
        indice->clear();
        for (const EditorContrato::OpcionIndice &o : m_editor.opcionesIndice()) {
            indice->addItem(o.texto, o.codigo);
            if (o.codigo == m_editor.indice())
                indice->setCurrentIndex(indice->count() - 1);
        }
    }
    indice->setEnabled(m_editor.indiceEditable());
    QComboBox *frecuencia = lista(QStringLiteral("frecuencia"));
    {
        const QSignalBlocker bloqueo(frecuencia);
        // A frequency with no list position shows position 0.
        frecuencia->setCurrentIndex(std::max(0, EditorContrato::posicionDeFrecuencia(m_editor.frecuencia())));
    }
    frecuencia->setEnabled(m_editor.frecuenciaEditable());
    // mostrarRangos and mostrarIndice both set the state of nuevoRango, so either one alone leaves
    // it current.
    boton(QStringLiteral("nuevoRango"))->setEnabled(m_editor.rangos().puedeAgregar());
}

void TFContrato::mostrarRangos()
{
    // The model is rebuilt from scratch on each call. clear() also removes the headers, so they
    // are set again from the table's columns.
    const TablaLista tabla = m_editor.filasRangos();
    m_modeloRangos->clear();
    QStringList titulos;
    for (const ColumnaLista &c : tabla.columnas)
        titulos << c.titulo;
    m_modeloRangos->setHorizontalHeaderLabels(titulos);
    for (const QStringList &fila : tabla.filas) {
        QList<QStandardItem *> items;
        for (int i = 0; i < fila.size(); ++i) {
            auto *item = new QStandardItem(fila.at(i));
            // Alignment 1 means right-aligned and anything else means left-aligned. Each row is
            // expected to have no more cells than there are columns.
            const int alineacion = tabla.columnas.at(static_cast<size_t>(i)).alineacion;
            item->setTextAlignment((alineacion == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            items << item;
        }
        m_modeloRangos->appendRow(items);
    }
    for (int i = 0; i < static_cast<int>(tabla.columnas.size()); ++i)
        m_tablaRangos->setColumnWidth(i, tabla.columnas.at(static_cast<size_t>(i)).ancho + 20);
    boton(QStringLiteral("nuevoRango"))->setEnabled(m_editor.rangos().puedeAgregar());
    // "-" removes the last range, so it is enabled only while ranges exist.
    boton(QStringLiteral("quitarRango"))->setEnabled(!m_editor.rangos().vacio());
}

// In the property and person boxes, a printable key, Backspace or Delete is swallowed, and other
// keys such as Tab pass through. The warning appears only while the configuration flag is on, and
// ticking its box turns the flag off.
bool TFContrato::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        const bool escribe = !tecla->text().isEmpty() && tecla->text().at(0).isPrint();
        const bool borra = tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete;
        const bool selector = std::any_of(kFilasPersonas, std::end(kFilasPersonas),
                                          [&](const FilaPersona &f) { return objeto == caja(QLatin1String(f.nombre)); }) ||
                              objeto == caja(QStringLiteral("inmueble"));
        if (selector && (escribe || borra)) {
            if (m_config.advertenciaSelector()) {
                TFAdvertenciaSelector advertencia(this);
                ejecutar(advertencia);
                if (advertencia.noVolverAMostrar()->isChecked())
                    m_config.fijarAdvertenciaSelector(false);
            }
            // The key is consumed whether or not the warning was shown, so the read-only box never
            // sees it.
            return true;
        }
    }
    // Changing an existing contract's currency changes every operation it had.
    if (evento->type() == QEvent::MouseButtonPress && objeto == lista(QStringLiteral("moneda")) &&
        m_editor.modo() == EditorContrato::Modo::Modificacion)
        m_avisador->advertir(TextosEditorContrato::kAdvertenciaMoneda);
    return QDialog::eventFilter(objeto, evento);
}

void TFContrato::elegirInmueble()
{
    // An Opciones callback replaces the picker window. nullopt means nothing was chosen and the
    // contract is left unchanged.
    const std::optional<qint64> id = m_opciones.elegirInmueble ? m_opciones.elegirInmueble()
                                                               : TFElegirInmueble::elegir(this, m_modulo);
    if (!id)
        return;
    m_editor.fijarInmueble(*id);
    mostrarPersonas();
}

void TFContrato::elegirPersona(EditorContrato::Rol rol)
{
    // The role decides the person kind the picker offers, and the picker receives it unchanged.
    const int tipo = EditorContrato::tipoPersona(rol);
    const std::optional<qint64> id =
        m_opciones.elegirPersona ? m_opciones.elegirPersona(tipo) : TFElegirPersona::elegir(this, m_modulo, tipo);
    if (!id)
        return;
    m_editor.fijarPersona(rol, *id);
    mostrarPersonas();
}

void TFContrato::quitarPersona(EditorContrato::Rol rol)
{
    m_editor.quitarPersona(rol);
    mostrarPersonas();
}

void TFContrato::agregarInquilino()
{
    m_editor.mostrarOtroInquilino();
    mostrarPersonas();
}

void TFContrato::agregarGarante()
{
    m_editor.mostrarOtroGarante();
    mostrarPersonas();
}

void TFContrato::elegirDuracion()
{
    std::optional<int> meses;
    if (m_opciones.elegirDuracion) {
        meses = m_opciones.elegirDuracion();
    } else {
        bool ok = false;
        const QStringList opciones = EditorContrato::opcionesDuracion();
        // Position 2 is preselected. The list is not editable, so the chosen text is always one of
        // opciones and indexOf finds its position.
        const QString elegido = QInputDialog::getItem(this, QStringLiteral("Cantidad de Meses"),
                                                      QStringLiteral("Duración del contrato:"), opciones, 2, false, &ok);
        if (ok)
            meses = EditorContrato::mesesDeDuracion(static_cast<int>(opciones.indexOf(elegido)));
    }
    // Cancelling, or a choice that gives no positive number of months, leaves the dates untouched.
    if (!meses || *meses <= 0)
        return;
    // The boxes are read first so aplicarDuracion works from the start date currently shown. Only
    // the due-date box is rewritten afterwards.
    leerCampos();
    if (m_editor.aplicarDuracion(*meses, *m_avisador))
        caja(QStringLiteral("fecha_vencimiento"))->setText(m_editor.cajas.fechaVencimiento);
}

void TFContrato::elegirMonedaDeposito()
{
    // A deposit without a currency offers the office currency as the current choice.
    const TMoneda actual = m_editor.cajas.monedaDeposito.nombre.isEmpty() ? m_editor.contexto().monedaOficina
                                                                      : m_editor.cajas.monedaDeposito;
    const std::optional<TMoneda> moneda =
        m_opciones.elegirMoneda ? m_opciones.elegirMoneda(actual)
                                : TFSeleccionarMoneda::elegir(this, actual, [this](QDialog &d) { return ejecutar(d); });
    if (!moneda)
        return;
    m_editor.cajas.monedaDeposito = *moneda;
    mostrarMoneda();
}

void TFContrato::nuevoRango()
{
    // Repeats the button's own enabled check. desdeNuevo gives the start of the range to be added.
    if (!m_editor.rangos().puedeAgregar())
        return;
    const int desde = m_editor.rangos().desdeNuevo();
    const std::optional<TMontoAlquiler> rango =
        m_opciones.pedirRango ? m_opciones.pedirRango(desde) : TFNuevoPeriodo::pedir(desde, this);
    // The display is redrawn only when the editor accepts the range. mostrarIndice also updates
    // nuevoRango and the index controls.
    if (rango && m_editor.rangos().agregar(*rango)) {
        mostrarRangos();
        mostrarIndice();
    }
}

void TFContrato::modificarRango(int fila)
{
    // Rows outside the editor's range list are ignored.
    if (fila < 0 || fila >= static_cast<int>(m_editor.rangos().lista().size()))
        return;
    const TMontoAlquiler &actual = m_editor.rangos().lista().at(static_cast<size_t>(fila));
    const std::optional<TMontoAlquiler> montos = m_opciones.modificarRango
                                                     ? m_opciones.modificarRango(actual)
                                                     : TFNuevoPeriodo::pedirModificacion(actual, this);
    // The editor may refuse the changed amounts, and then the table is left as it is.
    if (montos && m_editor.rangos().modificar(fila, *montos))
        mostrarRangos();
}

void TFContrato::quitarRango()
{
    // quitarUltimo receives the avisador and reports whether it removed anything. Nothing is
    // redrawn otherwise.
    if (m_editor.rangos().quitarUltimo(*m_avisador)) {
        mostrarRangos();
        mostrarIndice();
    }
}

void TFContrato::cambiarTipoFactura(int tipo)
{
    m_editor.fijarTipoFactura(tipo);
    mostrarFactura();
    mostrarRangos();
    // The warning comes after the redraw, so the new invoice state is already on screen when it
    // appears.
    const QString advertencia = m_editor.advertenciaFacturaPropietario();
    if (!advertencia.isEmpty())
        m_avisador->advertir(advertencia);
}

void TFContrato::cambiarIndice(int posicion)
{
    // The list position becomes the index code stored as item data by mostrarIndice. The editor
    // may report through the avisador before mostrarIndice redraws.
    const int codigo = lista(QStringLiteral("indice"))->itemData(posicion).toInt();
    m_editor.fijarIndice(codigo, m_avisador);
    mostrarIndice();
}

void TFContrato::leerCampos()
{
    const std::pair<const char *, QString CajasContrato::*> vinculos[] = {
        {"fecha_comienzo", &CajasContrato::fechaComienzo},
        {"fecha_vencimiento", &CajasContrato::fechaVencimiento},
        {"fecha_resicion", &CajasContrato::fechaRescision},
        {"codigo_interno", &CajasContrato::codigoInterno},
        {"codigo_interno_2", &CajasContrato::codigoInterno2},
        {"dia_vencimiento_pago", &CajasContrato::diaVencimientoPago},
        {"deposito_garantia", &CajasContrato::deposito},
        {"monto_admin", &CajasContrato::montoAdmin},
        {"monto_punitorios", &CajasContrato::montoPunitorios},
    };
    // Copies the nine text boxes into cajas, so the editor sees each box's current text even where
    // it was set without a textEdited signal.
    for (const auto &[nombre, campo] : vinculos)
        m_editor.cajas.*campo = caja(QLatin1String(nombre))->text();
}

// Returns false and keeps the window open unless the editor reports Guardado. By default,
// folder-number clashes are resolved with TFConflictoCarpeta run through ejecutar.
bool TFContrato::aceptar()
{
    leerCampos();
    const ResolverConflictoCarpeta resolver =
        m_opciones.resolverConflicto ? m_opciones.resolverConflicto
                                     : TFConflictoCarpeta::resolver(this, [this](QDialog &d) { return ejecutar(d); });
    if (m_editor.aceptar(*m_avisador, resolver) != EditorContrato::Resultado::Guardado)
        return false;
    if (m_editor.verDetallePeriodos() && m_editor.contratoGuardado()) {
        const TContrato &contrato = *m_editor.contratoGuardado();
        // When the property is not found, a default TInmueble supplies the address.
        const QString direccion =
            ObtenerInmueble(m_modulo.db(), contrato.idinmueble).value_or(TInmueble()).getDireccionCompleta();
        if (m_opciones.mostrarPeriodos)
            m_opciones.mostrarPeriodos(contrato, direccion);
        else
            TFDetallePeriodosAlquiler::mostrarDetallePeriodosAlquiler(contrato, direccion, m_modulo.db(), this,
                                                                      m_avisador);
    }
    accept();
    return true;
}

bool TFContrato::editar(QWidget *padre, TDModule1 &modulo, const ConfiguracionLocal &config,
                        ContextoEditorContrato contexto, EditorContrato::Modo modo, qint64 idcontrato,
                        Opciones opciones, qint64 *idGuardado)
{
    // The avisador and ejecutar are copied before opciones is moved into the window, because the
    // moved-from value can no longer be read.
    Avisador *avisador = opciones.avisador;
    EjecutarDialogo ejecutarVentana = opciones.ejecutar;
    TFContrato ventana(modulo, config, std::move(contexto), modo, idcontrato, padre, std::move(opciones));
    if (!ventana.editor().cargado()) {
        AvisadorVentanas propio(padre);
        (avisador ? *avisador : static_cast<Avisador &>(propio)).error(TextosEditorContrato::kContratoInexistente);
        return false;
    }
    if (ejecutarDialogo(ejecutarVentana, ventana) != QDialog::Accepted)
        return false;
    // idGuardado is optional and is written only after the window was accepted.
    if (idGuardado)
        *idGuardado = ventana.editor().idcontrato();
    return true;
}

}  // namespace tenvora
