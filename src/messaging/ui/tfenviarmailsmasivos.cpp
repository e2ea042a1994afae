/*
 * Dialog for the mass payment reminders. When it opens it searches once for candidates of the two
 * system e-mail kinds, upcoming due date and overdue payment, and shows each kind on its own tab.
 * The tick state lives in m_recordatorios: llenar rebuilds a tab's tree from it with signals
 * blocked, and itemChanged writes the user's tick back into it by row index. enviar sends one mass
 * request per kind that has ticks and logs the result, and mailDePrueba sends a single
 * overdue-payment message to an address the user types.
 */
#include "messaging/ui/tfenviarmailsmasivos.h"

#include "core/dmodule1.h"
#include "core/reloj.h"
#include "core/textos.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "messaging/ui/tfenvioemailpopup.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Both arrays are indexed by indice(tipo): 0 for the reminder, 1 for the overdue notice.
const QString kTitulosPestanas[] = {QStringLiteral("Para Inquilinos / Recordatorio de Próximo Vencimiento"),
                                    QStringLiteral("Para Inquilinos / Aviso de Pago Vencido")};
const QString kEncabezados[] = {QStringLiteral("Recordatorio Próximo Vencimiento:"), QStringLiteral("Aviso de Pago Vencido:")};
// Widths of the eight list columns; the first column holds only the tick box.
constexpr int kAnchos[] = {24, 160, 160, 110, 130, 110, 150, 150};

QLabel *enlace(const QString &texto, QWidget *padre)
{
    // The href is a placeholder; clicking emits linkActivated, which crearPestana connects to the
    // marking actions.
    auto *l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(texto), padre);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

TFEnviarMailsMasivos::TFEnviarMailsMasivos(TDModule1 &modulo, QWidget *padre, OpcionesVentanasEmail opciones)
    : QDialog(padre), m_modulo(modulo), m_opciones(std::move(opciones)), m_ajustes(AjustesDe(m_opciones))
{
    // With no Avisador in the options the window creates and owns its own, so m_avisador is set
    // for every later call.
    if (!m_opciones.avisador)
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
    m_avisador = m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get();
    setWindowTitle(RecordatoriosPago::kTitulo);

    // The search runs before any widget exists, under a wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EjecutarGuardado(*m_avisador, [this] { m_recordatorios = RecordatoriosPago::buscar(m_modulo.db(), Reloj::hoy()); });
    QApplication::restoreOverrideCursor();

    auto *cabecera = new QHBoxLayout;
    m_pestanas = new QTabWidget(this);
    for (const EmailSistema tipo : {EmailSistema::RecordatorioPago, EmailSistema::PagoVencido}) {
        // Order matters. The total label and the tab (crearPestana creates its tree, counter and
        // note) must exist before llenar, which writes to all of them. The tab must also be added
        // first, because llenar sets the tab text at index indice(tipo), and that index matches
        // only while tabs are added in this order.
        m_totales[indice(tipo)] = new QLabel(this);
        cabecera->addWidget(new QLabel(kEncabezados[indice(tipo)], this));
        cabecera->addWidget(m_totales[indice(tipo)]);
        cabecera->addSpacing(24);
        m_pestanas->addTab(crearPestana(tipo), kTitulosPestanas[indice(tipo)]);
        llenar(tipo);
    }
    cabecera->addStretch(1);
    m_pestanas->setCurrentIndex(0);

    auto *enviar = new QPushButton(QStringLiteral("Enviar email a registros seleccionados"), this);
    auto *prueba = new QPushButton(QStringLiteral("Mail de Prueba (por pago vencido)"), this);
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    ConectarAccion(enviar, &QPushButton::clicked, this, *m_avisador, &TFEnviarMailsMasivos::enviar);
    ConectarAccion(prueba, &QPushButton::clicked, this, *m_avisador, &TFEnviarMailsMasivos::mailDePrueba);
    // Cerrar rejects; a completed send accepts the dialog in enviar instead.
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
    auto *botones = new QHBoxLayout;
    botones->addWidget(prueba);
    botones->addStretch(1);
    botones->addWidget(enviar);
    botones->addWidget(cerrar);
    auto *l = new QVBoxLayout(this);
    l->addLayout(cabecera);
    l->addWidget(m_pestanas, 1);
    l->addLayout(botones);
    resize(1040, 560);
}

TFEnviarMailsMasivos::~TFEnviarMailsMasivos() = default;

QWidget *TFEnviarMailsMasivos::crearPestana(EmailSistema tipo)
{
    // Builds one tab and stores its counter label, tree and note in slot indice(tipo) of the
    // member arrays.
    auto *pagina = new QWidget(this);
    const size_t i = indice(tipo);
    m_seleccionados[i] = new QLabel(pagina);
    auto *todos = enlace(QStringLiteral("Todos"), pagina);
    auto *conEmail = enlace(QStringLiteral("Todos con email"), pagina);
    auto *ninguno = enlace(QStringLiteral("Ninguno"), pagina);
    connect(todos, &QLabel::linkActivated, this, [this, tipo] { marcarTodos(tipo); });
    connect(conEmail, &QLabel::linkActivated, this, [this, tipo] { marcarConEmail(tipo); });
    connect(ninguno, &QLabel::linkActivated, this, [this, tipo] { desmarcar(tipo); });
    auto *marcas = new QHBoxLayout;
    marcas->addWidget(new QLabel(QStringLiteral("Seleccionados / Total:"), pagina));
    marcas->addWidget(m_seleccionados[i]);
    marcas->addSpacing(20);
    marcas->addWidget(todos);
    marcas->addWidget(conEmail);
    marcas->addWidget(ninguno);
    marcas->addStretch(1);

    QTreeWidget *lista = m_listas[i] = new QTreeWidget(pagina);
    lista->setRootIsDecorated(false);
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setHeaderLabels({QString(), QStringLiteral("Inquilino"), QStringLiteral("Email"), QStringLiteral("Mes"),
                            QStringLiteral("Fecha Vencimiento"), QStringLiteral("Monto Alquiler"),
                            QStringLiteral("Inmueble"), QStringLiteral("Propietario")});
    for (int c = 0; c < 8; ++c)
        lista->header()->resizeSection(c, kAnchos[c]);
    // The tree's row index is the candidate's index in m_recordatorios.lista(tipo), since llenar
    // adds rows in that order. this-> reaches the member function lista, because the enclosing
    // local of that name is not captured.
    connect(lista, &QTreeWidget::itemChanged, this, [this, tipo](QTreeWidgetItem *item) {
        const int fila = this->lista(tipo)->indexOfTopLevelItem(item);
        m_recordatorios.lista(tipo).at(static_cast<size_t>(fila)).marcado = item->checkState(0) == Qt::Checked;
        mostrarMarcas(tipo);
    });
    // The note text is fixed; llenar decides whether it is shown.
    m_notas[i] = new QLabel(RecordatoriosPago::kNotaEmailsInvalidos, pagina);
    m_notas[i]->setWordWrap(true);
    m_notas[i]->setStyleSheet(QStringLiteral("color: #a03030;"));

    auto *l = new QVBoxLayout(pagina);
    l->addLayout(marcas);
    l->addWidget(lista, 1);
    l->addWidget(m_notas[i]);
    return pagina;
}

void TFEnviarMailsMasivos::llenar(EmailSistema tipo)
{
    const std::vector<CandidatoRecordatorio> &candidatos = m_recordatorios.lista(tipo);
    QTreeWidget *l = lista(tipo);
    // Signals are blocked while rows are rebuilt, so setting each tick box from the model does not
    // loop back into the itemChanged handler.
    const QSignalBlocker bloqueo(l);
    l->clear();
    const bool recordatorio = tipo == EmailSistema::RecordatorioPago;
    for (const CandidatoRecordatorio &c : candidatos) {
        auto *item = new QTreeWidgetItem(l, {QString(), c.inquilino, c.email, c.mes, c.vencimiento, c.monto, c.inmueble,
                                             c.propietario});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, c.marcado ? Qt::Checked : Qt::Unchecked);
        // Rows without a valid e-mail are greyed. Valid ones on the reminder tab get a light blue
        // background, and those on the overdue tab keep the default colours.
        for (int col = 0; col < 8; ++col) {
            if (!c.emailValido)
                item->setForeground(col, Qt::gray);
            else if (recordatorio)
                item->setBackground(col, QColor(238, 238, 255));
        }
    }
    const QString total = QString::number(candidatos.size());
    m_totales[indice(tipo)]->setText(total);
    // With 3 candidates the tab reads its title followed by "  (3)  ".
    m_pestanas->setTabText(static_cast<int>(indice(tipo)),
                           kTitulosPestanas[indice(tipo)] + QStringLiteral("  (") + total + QStringLiteral(")  "));
    // The warning about invalid addresses is shown only when this kind has at least one.
    m_notas[indice(tipo)]->setVisible(RecordatoriosPago::hayEmailsInvalidos(candidatos));
    mostrarMarcas(tipo);
}

void TFEnviarMailsMasivos::mostrarMarcas(EmailSistema tipo)
{
    const std::vector<CandidatoRecordatorio> &candidatos = m_recordatorios.lista(tipo);
    // Shown as ticked / total, for example "2 / 5".
    seleccionados(tipo)->setText(QStringLiteral("%1 / %2").arg(RecordatoriosPago::marcados(candidatos)).arg(candidatos.size()));
}

void TFEnviarMailsMasivos::marcarTodos(EmailSistema tipo)
{
    // Each marking link changes the model and then rebuilds the whole tab from it, rather than
    // touching the items.
    RecordatoriosPago::marcarTodos(m_recordatorios.lista(tipo));
    llenar(tipo);
}

void TFEnviarMailsMasivos::marcarConEmail(EmailSistema tipo)
{
    RecordatoriosPago::marcarConEmail(m_recordatorios.lista(tipo));
    llenar(tipo);
}

void TFEnviarMailsMasivos::desmarcar(EmailSistema tipo)
{
    RecordatoriosPago::desmarcar(m_recordatorios.lista(tipo));
    llenar(tipo);
}

void TFEnviarMailsMasivos::enviar()
{
    const QString pregunta = m_recordatorios.textoConfirmacion();
    // An empty confirmation text is taken to mean nothing is ticked on either tab.
    if (pregunta.isEmpty()) {
        m_avisador->informar(QStringLiteral("No hay registros seleccionados para procesar."));
        return;
    }
    if (!m_avisador->preguntar(pregunta))
        return;
    bool cerrar = false;
    for (const EmailSistema tipo : {EmailSistema::RecordatorioPago, EmailSistema::PagoVencido})
        if (RecordatoriosPago::marcados(m_recordatorios.lista(tipo)) > 0)
            cerrar = enviarTipo(tipo) || cerrar;
    if (cerrar)
        accept();
}

bool TFEnviarMailsMasivos::enviarTipo(EmailSistema tipo)
{
    // Each kind uses its own system template; a configuration problem with it stops this kind
    // only, with a message.
    const TEmail plantilla = ObtenerEmailPorIdEmailSistema(m_modulo.db(), tipo);
    const QString configuracion = RecordatoriosPago::errorConfiguracion(m_ajustes, plantilla);
    if (!configuracion.isEmpty()) {
        m_avisador->informar(configuracion);
        return false;
    }
    std::vector<int> posiciones;
    const std::vector<CandidatoRecordatorio> &lista = m_recordatorios.lista(tipo);
    // armarEnvio fills posiciones, which is passed on to registrar together with the same
    // candidate list.
    const EnvioMasivo envio = RecordatoriosPago::armarEnvio(m_ajustes, plantilla, lista, &posiciones);
    // Nothing to send counts as done, so this kind can still close the window.
    if (envio.destinatarios.empty())
        return true;
    QString motivo;
    std::shared_ptr<TransporteEmail> transporte = m_ajustes.crearTransporte(&motivo);
    if (!transporte) {
        m_avisador->error(motivo);
        return false;
    }
    const ResultadoEnvio resultado =
        TFEnvioEmailPopUp::enviar([transporte, envio] { return transporte->enviarMasivo(envio); }, this, m_opciones.ejecutar);
    // The log is written with whatever result the popup returned.
    RecordatoriosPago::registrar(m_modulo, tipo, plantilla, envio, lista, posiciones, resultado);
    return true;
}

void TFEnviarMailsMasivos::mailDePrueba()
{
    // The test always uses the overdue-payment template, as the button caption says.
    const TEmail plantilla = ObtenerEmailPorIdEmailSistema(m_modulo.db(), EmailSistema::PagoVencido);
    const QString configuracion = RecordatoriosPago::errorConfiguracion(m_ajustes, plantilla);
    if (!configuracion.isEmpty()) {
        m_avisador->informar(configuracion);
        return;
    }
    m_avisador->informar(RecordatoriosPago::kAvisoPrueba);
    const QString titulo = QStringLiteral("Prueba para envío de mail");
    const QString etiqueta = QStringLiteral("Email:");
    std::optional<QString> para;
    // A pedirTexto function in the options replaces the input dialog; either way an empty optional
    // means the user cancelled.
    if (m_opciones.pedirTexto) {
        para = m_opciones.pedirTexto(titulo, etiqueta);
    } else {
        bool ok = false;
        const QString texto = QInputDialog::getText(this, titulo, etiqueta, QLineEdit::Normal, {}, &ok);
        if (ok)
            para = texto;
    }
    if (!para) {
        m_avisador->informar(QStringLiteral("Acción cancelada"));
        return;
    }
    QString motivo;
    std::shared_ptr<TransporteEmail> transporte = m_ajustes.crearTransporte(&motivo);
    if (!transporte) {
        m_avisador->error(motivo);
        return;
    }
    // The test send is not logged and leaves the window open.
    const EnvioMasivo envio = RecordatoriosPago::envioPrueba(m_ajustes, plantilla, *para, Reloj::hoy());
    TFEnvioEmailPopUp::enviar([transporte, envio] { return transporte->enviarMasivo(envio); }, this, m_opciones.ejecutar);
}

}  // namespace tenvora
