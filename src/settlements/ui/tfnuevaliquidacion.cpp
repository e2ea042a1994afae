/*
 * A settlement entry dialog that is a thin view over ModeloNuevaLiquidacion, which holds every
 * value, rule, text and enabled state. The builders register each widget by model field in
 * m_cajas, m_memos, m_panel and m_botonesItems. User edits are written into the model, and
 * refrescar then copies the whole model back into every widget, with m_refrescando set so that its
 * own changes are not fed back. Buttons run model actions through accion, which guards them with
 * the model's Avisador and refreshes even after an error. The static entry points build the model
 * for a contract, put it in a mode and run the dialog modally; deletion needs no dialog.
 */
#include "settlements/ui/tfnuevaliquidacion.h"

#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/validadorentrada.h"
#include "settlements/guardadoliquidacion.h"
#include "settlements/ui/tfadicionalesdescuentos.h"
#include "settlements/ui/tfrecuperarnota.h"
#include "core/ui/tfseleccionarfecha.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tenvora {

namespace {

using Campo = ModeloNuevaLiquidacion::Campo;

// Memos show line breaks as the screen does and give typed ones back as the
// system stores them.
QString aPantalla(const QString &texto)
{
    return AvisadorVentanas::normalizarSaltos(texto);
}

QString aModelo(const QString &texto)
{
    // Qt's plain-text widgets give "\n" breaks, and the model stores "\r\n". For example, "a\nb"
    // becomes "a\r\nb".
    QString t = texto;
    return t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QPushButton *boton(const QString &texto, QWidget *padre)
{
    // With autoDefault off, Enter never goes to these buttons; only Aceptar, which is the default
    // button, takes it.
    auto *b = new QPushButton(texto, padre);
    b->setAutoDefault(false);
    return b;
}

QLabel *etiqueta(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    // Plain text, so labels filled from model strings never render them as HTML.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The parts of the dialog that run another window or a question need the
// window's own Avisador and input box.
ModeloNuevaLiquidacion::PedirTexto pedirTextoVentana(QWidget *padre)
{
    // A cancelled box gives nullopt. Confirming an empty entry gives an empty string, so the model
    // can tell the two apart.
    return [padre](const QString &titulo, const QString &etiqueta, const QString &inicial) -> std::optional<QString> {
        bool ok = false;
        const QString texto = QInputDialog::getText(padre, titulo, etiqueta, QLineEdit::Normal, inicial, &ok);
        if (!ok)
            return std::nullopt;
        return texto;
    };
}

bool punitoriosDesdeInicio()
{
    // Read from the local configuration each time a dialog opens; only the value 1 turns it on.
    return ConfiguracionLocal().entero(claveini::PunitoriosDesdeInicio) == 1;
}

// Runs the dialog on a contract; false when the contract cannot be opened
// (the reason was shown).
bool conDialogo(TDModule1 &modulo, qint64 idcontrato, QWidget *padre,
                const std::function<bool(ModeloNuevaLiquidacion &)> &abrir, bool &aceptado)
{
    // The Avisador starts over padre and is moved onto the dialog while the dialog is open, so
    // messages raised from inside appear over it.
    AvisadorVentanas avisador(padre);
    bool abierto = false;
    // Building the model, the mode set-up and the modal run all happen inside the guard. On any
    // error the reason is shown and abierto stays false.
    EjecutarGuardado(avisador, [&] {
        std::optional<ModeloNuevaLiquidacion> modelo = ModeloNuevaLiquidacion::paraContrato(
            modulo, avisador, idcontrato, punitoriosDesdeInicio(), pedirTextoVentana(padre));
        // No model means the contract could not be read, so the dialog never opens.
        if (!modelo) {
            avisador.error(QStringLiteral("No existe el contrato %1.").arg(idcontrato));
            return;
        }
        // The mode set-up can refuse, for example when abrirEdicion fails; then no dialog is shown
        // and false is returned.
        if (!abrir(*modelo))
            return;
        // The model is moved into the dialog, so the local optional is not read after this.
        TFNuevaLiquidacion dialogo(std::move(*modelo), padre);
        avisador.fijarPadre(&dialogo);
        // aceptado is written only when the dialog actually ran, so callers see false for a
        // contract that could not be opened.
        aceptado = dialogo.exec() == QDialog::Accepted;
        abierto = true;
    });
    return abierto;
}

}  // namespace

TFNuevaLiquidacion::TFNuevaLiquidacion(ModeloNuevaLiquidacion modelo, QWidget *padre)
    : QDialog(padre), m_modelo(std::move(modelo))
{
    setWindowTitle(ModeloNuevaLiquidacion::kTituloVentana);
    m_solapas = new QTabWidget(this);
    m_solapas->addTab(construirSolapaAlquiler(), QStringLiteral("     Alquiler     "));
    m_solapaNotas = construirSolapaNotas();
    // The two notes tabs start with no title; refrescar sets their titles from the model.
    m_solapas->addTab(m_solapaNotas, QString());
    m_solapaInternas = construirSolapaInternas();
    m_solapas->addTab(m_solapaInternas, QString());

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    QPushButton *cancelar = boton(QStringLiteral("Cancelar"), this);
    QPushButton *aceptar = boton(QStringLiteral("Aceptar"), this);
    // Enter accepts, because every other button is built with autoDefault off.
    aceptar->setDefault(true);
    aceptar->setMinimumWidth(96);
    cancelar->setMinimumWidth(96);
    botones->addWidget(cancelar);
    botones->addWidget(aceptar);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(12, 12, 12, 10);
    principal->addWidget(m_solapas);
    principal->addLayout(botones);
    ConectarAccion(aceptar, &QPushButton::clicked, this, m_modelo.avisador(), &TFNuevaLiquidacion::aceptar);
    ConectarAccion(cancelar, &QPushButton::clicked, this, m_modelo.avisador(), &QDialog::reject);

    // The first refrescar fills every label and box before sizeHint is read, so the minimum width
    // allows for the real texts.
    refrescar();
    setMinimumWidth(sizeHint().width());
}

TFNuevaLiquidacion::~TFNuevaLiquidacion() = default;

QLineEdit *TFNuevaLiquidacion::nuevaCaja(Campo campo, int ancho)
{
    auto *c = new QLineEdit(this);
    // A box takes, key by key, what the model's rule for it takes.
    c->setValidator(new ValidadorEntrada([campo](const QString &texto) { return ModeloNuevaLiquidacion::admiteTexto(campo, texto); }, c));
    c->setFixedWidth(ancho);
    // Object names come from the field's number, for example "campo3", so a box can be found by
    // name.
    c->setObjectName(QStringLiteral("campo%1").arg(static_cast<int>(campo)));
    // textEdited fires only for user edits. Each keystroke stores the text in the model and
    // refreshes the whole dialog, so values that depend on it update while typing.
    ConectarAccion(c, &QLineEdit::textEdited, this, m_modelo.avisador(), [this, campo](const QString &texto) {
        if (m_refrescando)
            return;
        m_modelo.setTexto(campo, texto);
        refrescar();
    });
    // Registers the box under its field. refrescar and caja find boxes only through this map.
    m_cajas[campo] = c;
    return c;
}

QPlainTextEdit *TFNuevaLiquidacion::nuevoMemo(Campo campo, bool soloLectura)
{
    auto *m = new QPlainTextEdit(this);
    m->setReadOnly(soloLectura);
    m->setTabChangesFocus(true);
    m->setObjectName(QStringLiteral("memo%1").arg(static_cast<int>(campo)));
    if (soloLectura)
        m->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #f2f2f2; }"));
    // textChanged also fires when refrescar calls setPlainText. The m_refrescando check is what
    // keeps those writes from going back into the model.
    ConectarAccion(m, &QPlainTextEdit::textChanged, this, m_modelo.avisador(), [this, campo, m]() {
        if (m_refrescando)
            return;
        // The text is converted to "\r\n" breaks before the model sees it, so the model keeps its
        // own line-break form.
        m_modelo.setTexto(campo, aModelo(m->toPlainText()));
        refrescar();
    });
    m_memos[campo] = m;
    return m;
}

QWidget *TFNuevaLiquidacion::construirSolapaAlquiler()
{
    auto *solapa = new QWidget(this);

    // " Liquidación Alquiler ": the month and its amounts.
    auto *grupo = new QGroupBox(QStringLiteral(" Liquidación Alquiler "), solapa);
    // The combo's indices 0 to 11 stand for the model's months 1 to 12; setMes gets index + 1 and
    // refrescar sets mes() - 1.
    m_mes = new QComboBox(grupo);
    m_mes->addItems(ModeloNuevaLiquidacion::meses());
    m_mes->setMinimumWidth(110);
    m_anio = new QComboBox(grupo);
    m_anio->setMinimumWidth(70);
    m_atrasar = boton(QStringLiteral("Atrasar un mes"), grupo);
    m_avanzar = boton(QStringLiteral("Avanzar un mes"), grupo);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(etiqueta(QStringLiteral("Periodo a liquidar:"), grupo));
    periodo->addWidget(m_mes);
    periodo->addWidget(m_anio);
    periodo->addSpacing(8);
    periodo->addWidget(m_atrasar);
    periodo->addWidget(m_avanzar);
    periodo->addStretch();
    ConectarAccion(m_mes, &QComboBox::activated, this, m_modelo.avisador(), [this](int i) { accion([this, i]() { m_modelo.setMes(i + 1); }); });
    ConectarAccion(m_anio, &QComboBox::activated, this, m_modelo.avisador(),
            [this](int i) { accion([this, i]() { m_modelo.setAnio(m_anio->itemText(i).toInt()); }); });
    ConectarAccion(m_atrasar, &QPushButton::clicked, this, m_modelo.avisador(), [this]() { accion([this]() { m_modelo.atrasarMes(); }); });
    ConectarAccion(m_avanzar, &QPushButton::clicked, this, m_modelo.avisador(), [this]() { accion([this]() { m_modelo.avanzarMes(); }); });

    const std::vector<std::pair<Campo, QString>> montos = {
        {Campo::MontoAlquiler, QStringLiteral("Monto Alquiler:")},
        {Campo::Punitorios, QStringLiteral("Punitorios:")},
        {Campo::AdicionalesInquilino, QStringLiteral("Inquilino / Adicionales:")},
        {Campo::DescuentosInquilino, QStringLiteral("Inquilino / Descuentos:")},
        {Campo::AdicionalesPropietario, QStringLiteral("Propietario / Adicionales:")},
        {Campo::DescuentosPropietario, QStringLiteral("Propietario / Descuentos:")},
    };

    // The read-only panel.
    auto *panel = new QWidget(grupo);
    auto *rejillaPanel = new QGridLayout(panel);
    rejillaPanel->setContentsMargins(0, 4, 0, 0);
    rejillaPanel->setHorizontalSpacing(10);
    rejillaPanel->setVerticalSpacing(6);
    int fila = 0;
    // The read-only panel: one bold value label per amount, registered in m_panel under its field
    // for refrescar to fill.
    for (const auto &[campo, texto] : montos) {
        auto *nombre = etiqueta(texto, panel);
        nombre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *valor = etiqueta(QString(), panel);
        QFont negrita = valor->font();
        negrita.setBold(true);
        valor->setFont(negrita);
        valor->setObjectName(QStringLiteral("panel%1").arg(static_cast<int>(campo)));
        m_panel[campo] = valor;
        rejillaPanel->addWidget(nombre, fila, 0);
        rejillaPanel->addWidget(valor, fila, 1);
        ++fila;
    }
    m_alerta = new QLabel(panel);
    m_alerta->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(18, 18));
    m_alerta->setToolTip(QStringLiteral(" Verificar Punitorios "));
    m_alerta->setObjectName(QStringLiteral("alertaPunitorios"));
    // Row 1 column 2 sits beside Punitorios, the second entry in montos.
    rejillaPanel->addWidget(m_alerta, 1, 2, Qt::AlignLeft);
    auto *modificar = new QLabel(QStringLiteral("<a href=\"#\">Modificar Montos del Mes</a>"), panel);
    modificar->setObjectName(QStringLiteral("modificarMontos"));
    modificar->setTextFormat(Qt::RichText);
    modificar->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    ConectarAccion(modificar, &QLabel::linkActivated, this, m_modelo.avisador(),
            [this](const QString &) { accion([this]() { m_modelo.modificarMontosDelMes(); }); });
    // fila is 6 after the loop, so the link takes the row under the last amount and spans three
    // columns.
    rejillaPanel->addWidget(modificar, fila, 0, 1, 3, Qt::AlignLeft);
    rejillaPanel->setColumnStretch(3, 1);

    // The editable boxes.
    auto *editables = new QWidget(grupo);
    auto *rejilla = new QGridLayout(editables);
    rejilla->setContentsMargins(0, 4, 0, 0);
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(6);
    constexpr int kAnchoMonto = 104;
    fila = 0;
    // The same six fields in the same order, rows 0 to 5, as editable boxes. The stack shows
    // either these boxes or the panel above.
    for (const auto &[campo, texto] : montos) {
        auto *nombre = etiqueta(texto, editables);
        nombre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rejilla->addWidget(nombre, fila, 0);
        QLineEdit *c = nuevaCaja(campo, kAnchoMonto);
        c->setAlignment(Qt::AlignRight);
        rejilla->addWidget(c, fila, 1);
        ++fila;
    }
    // Commission beside the rent; days, the interest button, the rate and its hint beside the interest.
    auto *admin = new QHBoxLayout;
    admin->addWidget(nuevaCaja(Campo::MontoAdmin, 60));
    m_etiquetaAdmin = etiqueta(QString(), editables);
    admin->addWidget(m_etiquetaAdmin);
    admin->addStretch();
    // The commission box and its label share row 0 with Monto Alquiler.
    rejilla->addLayout(admin, 0, 2, 1, 2);
    auto *punitorios = new QHBoxLayout;
    punitorios->setSpacing(6);
    punitorios->addSpacing(4);
    punitorios->addWidget(etiqueta(QStringLiteral("Días Punitorios:"), editables));
    punitorios->addWidget(nuevaCaja(Campo::DiasPunitorios, 44));
    QPushButton *calcular = boton(QStringLiteral("Calcular"), editables);
    calcular->setObjectName(QStringLiteral("calcularPunitorios"));
    ConectarAccion(calcular, &QPushButton::clicked, this, m_modelo.avisador(), [this]() { accion([this]() { m_modelo.calcularPunitorios(); }); });
    punitorios->addWidget(calcular);
    punitorios->addSpacing(6);
    punitorios->addWidget(nuevaCaja(Campo::MontoPunitorios, 60));
    m_etiquetaPunitorios = etiqueta(QString(), editables);
    punitorios->addWidget(m_etiquetaPunitorios);
    m_ayudaPunitorios = etiqueta(QStringLiteral("(?)"), editables);
    m_ayudaPunitorios->setStyleSheet(QStringLiteral("QLabel { color: #1f4e9c; font-weight: bold; }"));
    punitorios->addWidget(m_ayudaPunitorios);
    punitorios->addStretch();
    // The interest days, the Calcular button, the amount and the hint share row 1 with Punitorios.
    rejilla->addLayout(punitorios, 1, 2, 1, 2);
    // Each pair (para, tipo) gets an items button on row i + 2. For example, {2,1} is i = 2 and
    // lands on row 4, beside Propietario / Adicionales. The pair is passed to abrirItems and used
    // for the button's text and tooltip.
    const std::vector<std::pair<int, int>> tipos = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (std::size_t i = 0; i < tipos.size(); ++i) {
        const auto [para, tipo] = tipos[i];
        QPushButton *b = boton(QStringLiteral("..."), editables);
        b->setObjectName(QStringLiteral("items%1%2").arg(para).arg(tipo));
        b->setFixedWidth(48);
        ConectarAccion(b, &QPushButton::clicked, this, m_modelo.avisador(), [this, para, tipo]() { abrirItems(para, tipo); });
        m_botonesItems[{para, tipo}] = b;
        rejilla->addWidget(b, static_cast<int>(i) + 2, 2, Qt::AlignLeft);
    }
    rejilla->setColumnStretch(3, 1);

    // Page 0 is the read-only panel and page 1 holds the editable boxes; refrescar picks the page
    // from montosEditables.
    m_montos = new QStackedWidget(grupo);
    m_montos->addWidget(panel);
    m_montos->addWidget(editables);

    m_panelSecundaria = new QFrame(grupo);
    // m_panelSecundaria was just made as a QFrame; the cast gives access to the frame settings.
    auto *marco = static_cast<QFrame *>(m_panelSecundaria);
    marco->setFrameShape(QFrame::StyledPanel);
    marco->setStyleSheet(QStringLiteral("QFrame { background: #fff4d6; }"));
    auto *textoSecundaria = etiqueta(QStringLiteral("Liquidación Secundaria"), marco);
    QFont fuente = textoSecundaria->font();
    fuente.setBold(true);
    textoSecundaria->setFont(fuente);
    textoSecundaria->setStyleSheet(QStringLiteral("QLabel { color: #8a4b00; background: transparent; }"));
    auto *disposicionSecundaria = new QHBoxLayout(marco);
    disposicionSecundaria->setContentsMargins(8, 3, 8, 3);
    disposicionSecundaria->addWidget(textoSecundaria);
    m_panelSecundaria->setObjectName(QStringLiteral("panelSecundaria"));

    auto *disposicionGrupo = new QVBoxLayout(grupo);
    disposicionGrupo->addLayout(periodo);
    disposicionGrupo->addWidget(m_montos);
    disposicionGrupo->addWidget(m_panelSecundaria, 0, Qt::AlignLeft);

    // " Pago del Inquilino " and " Pago al Propietario ".
    auto *inquilino = new QGroupBox(QStringLiteral(" Pago del Inquilino "), solapa);
    auto *rejillaInquilino = new QGridLayout(inquilino);
    rejillaInquilino->addWidget(etiqueta(QStringLiteral("Monto Pagado:"), inquilino), 0, 0, Qt::AlignRight);
    QLineEdit *pagado = nuevaCaja(Campo::MontoPagado, kAnchoMonto);
    pagado->setAlignment(Qt::AlignRight);
    rejillaInquilino->addWidget(pagado, 0, 1);
    QPushButton *completar = boton(QStringLiteral("Completar"), inquilino);
    completar->setObjectName(QStringLiteral("completarPagado"));
    completar->setToolTip(QStringLiteral("Completar con el monto que resta pagar del mes"));
    ConectarAccion(completar, &QPushButton::clicked, this, m_modelo.avisador(), [this]() { accion([this]() { m_modelo.completarMontoPagado(); }); });
    rejillaInquilino->addWidget(completar, 0, 2, Qt::AlignLeft);

    auto *propietario = new QGroupBox(QStringLiteral(" Pago al Propietario "), solapa);
    auto *rejillaPropietario = new QGridLayout(propietario);
    // Adds one date row: a box for the field, a button that opens the date selector, and one that
    // asks the model for today's date.
    const auto filaFecha = [this](QGridLayout *rejilla, QWidget *grupo, Campo campo, int fila) {
        rejilla->addWidget(etiqueta(QStringLiteral("Fecha:"), grupo), fila, 0, Qt::AlignRight);
        rejilla->addWidget(nuevaCaja(campo, kAnchoMonto), fila, 1);
        auto *botones = new QHBoxLayout;
        QPushButton *seleccionar = boton(QStringLiteral("Seleccionar Fecha"), grupo);
        QPushButton *hoy = boton(QStringLiteral("Dia de Hoy"), grupo);
        seleccionar->setObjectName(QStringLiteral("seleccionar%1").arg(static_cast<int>(campo)));
        hoy->setObjectName(QStringLiteral("hoy%1").arg(static_cast<int>(campo)));
        botones->addWidget(seleccionar);
        botones->addWidget(hoy);
        botones->addStretch();
        rejilla->addLayout(botones, fila, 2);
        ConectarAccion(seleccionar, &QPushButton::clicked, this, m_modelo.avisador(), [this, campo]() { seleccionarFecha(campo); });
        ConectarAccion(hoy, &QPushButton::clicked, this, m_modelo.avisador(), [this, campo]() { accion([this, campo]() { m_modelo.fijarHoy(campo); }); });
    };
    // The tenant's date goes on row 1, under Monto Pagado; the owner's group has only its date
    // row, on row 0.
    filaFecha(rejillaInquilino, inquilino, Campo::FechaInquilino, 1);
    filaFecha(rejillaPropietario, propietario, Campo::FechaPropietario, 0);
    for (QGridLayout *r : {rejillaInquilino, rejillaPropietario}) {
        r->setColumnMinimumWidth(0, 96);
        r->setColumnStretch(2, 1);
    }

    auto *disposicion = new QVBoxLayout(solapa);
    disposicion->setContentsMargins(10, 10, 10, 10);
    disposicion->addWidget(grupo);
    disposicion->addWidget(inquilino);
    disposicion->addWidget(propietario);
    disposicion->addStretch();
    return solapa;
}

QWidget *TFNuevaLiquidacion::botonesNotaAnterior(TipoNota tipo)
{
    auto *fila = new QWidget(this);
    auto *disposicion = new QHBoxLayout(fila);
    disposicion->setContentsMargins(0, 0, 0, 0);
    QPushButton *unMes = boton(QStringLiteral("1 Mes"), fila);
    unMes->setToolTip(QStringLiteral("Cargar nota del mes anterior"));
    QPushButton *nMeses = boton(QStringLiteral("N Meses"), fila);
    nMeses->setToolTip(QStringLiteral("Cargar nota de meses anteriores"));
    QPushButton *lista = boton(QStringLiteral("..."), fila);
    lista->setFixedWidth(36);
    // The suffix is the note type's number, so each of the three rows of note buttons gets
    // distinct object names.
    const QString sufijo = QString::number(static_cast<int>(tipo));
    unMes->setObjectName(QStringLiteral("unMes") + sufijo);
    nMeses->setObjectName(QStringLiteral("nMeses") + sufijo);
    lista->setObjectName(QStringLiteral("notasAnteriores") + sufijo);
    disposicion->addWidget(unMes);
    disposicion->addWidget(nMeses);
    disposicion->addWidget(lista);
    disposicion->addStretch();
    // The flag picks between the previous month (false) and several previous months (true); the
    // choice itself is left to the model.
    ConectarAccion(unMes, &QPushButton::clicked, this, m_modelo.avisador(), [this, tipo]() { accion([this, tipo]() { m_modelo.cargarNotaAnterior(tipo, false); }); });
    ConectarAccion(nMeses, &QPushButton::clicked, this, m_modelo.avisador(), [this, tipo]() { accion([this, tipo]() { m_modelo.cargarNotaAnterior(tipo, true); }); });
    ConectarAccion(lista, &QPushButton::clicked, this, m_modelo.avisador(), [this, tipo]() { recuperarNota(tipo); });
    return fila;
}

QWidget *TFNuevaLiquidacion::construirSolapaNotas()
{
    auto *solapa = new QWidget(this);
    auto *rejilla = new QGridLayout(solapa);
    rejilla->setContentsMargins(10, 10, 10, 10);
    rejilla->setHorizontalSpacing(10);

    // Builds one notes column in grid column c. aviso is a reference to the member pointer, so the
    // warning label it creates is the one refrescar fills later.
    const auto columna = [&](int c, const QString &titulo, Campo escritas, Campo automaticas, TipoNota tipo, QLabel *&aviso) {
        rejilla->addWidget(etiqueta(titulo, solapa), 0, c);
        QPlainTextEdit *memo = nuevoMemo(escritas, false);
        memo->setMinimumSize(300, 150);
        rejilla->addWidget(memo, 1, c);
        aviso = etiqueta(QString(), solapa);
        aviso->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
        aviso->setObjectName(QStringLiteral("advertencia%1").arg(static_cast<int>(escritas)));
        rejilla->addWidget(aviso, 2, c);
        rejilla->addWidget(botonesNotaAnterior(tipo), 3, c);
        rejilla->addWidget(etiqueta(QStringLiteral("Notas automáticas:"), solapa), 4, c);
        QPlainTextEdit *automatico = nuevoMemo(automaticas, true);
        automatico->setFixedHeight(64);
        rejilla->addWidget(automatico, 5, c);
    };
    columna(0, QStringLiteral("Notas al Inquilino:"), Campo::NotasInquilino, Campo::NotasInquilinoAuto,
            TipoNota::Inquilino, m_advertenciaInquilino);
    columna(2, QStringLiteral("Notas al Propietario:"), Campo::NotasPropietario, Campo::NotasPropietarioAuto,
            TipoNota::Propietario, m_advertenciaPropietario);

    auto *copiar = new QVBoxLayout;
    copiar->addStretch();
    QPushButton *aPropietario = boton(QStringLiteral("  Copiar Notas"), solapa);
    aPropietario->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    aPropietario->setObjectName(QStringLiteral("copiarAPropietario"));
    aPropietario->setToolTip(QStringLiteral("Copiar notas del Inquilino al Propietario"));
    QPushButton *aInquilino = boton(QString(), solapa);
    aInquilino->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    aInquilino->setObjectName(QStringLiteral("copiarAInquilino"));
    aInquilino->setToolTip(QStringLiteral("Copiar notas del Propietario al Inquilino"));
    copiar->addWidget(aPropietario);
    copiar->addWidget(aInquilino);
    copiar->addStretch();
    // The copy buttons sit in the middle column, between the two memos on row 1.
    rejilla->addLayout(copiar, 1, 1);
    ConectarAccion(aPropietario, &QPushButton::clicked, this, m_modelo.avisador(),
            [this]() { accion([this]() { m_modelo.copiarNotasInquilinoAPropietario(); }); });
    ConectarAccion(aInquilino, &QPushButton::clicked, this, m_modelo.avisador(),
            [this]() { accion([this]() { m_modelo.copiarNotasPropietarioAInquilino(); }); });
    // Row 1, the written notes, takes the extra height.
    rejilla->setRowStretch(1, 1);
    return solapa;
}

QWidget *TFNuevaLiquidacion::construirSolapaInternas()
{
    auto *solapa = new QWidget(this);
    auto *disposicion = new QVBoxLayout(solapa);
    disposicion->setContentsMargins(10, 10, 10, 10);
    disposicion->addWidget(etiqueta(QStringLiteral("Notas Internas:"), solapa));
    disposicion->addWidget(nuevoMemo(Campo::NotasInternas, false), 1);
    disposicion->addWidget(botonesNotaAnterior(TipoNota::Internas));
    return solapa;
}

QLineEdit *TFNuevaLiquidacion::caja(Campo campo) const
{
    const auto it = m_cajas.find(campo);
    // Gives nullptr for a field that has no box. refrescar relies on DiasPunitorios having one.
    return it == m_cajas.end() ? nullptr : it->second;
}

QPlainTextEdit *TFNuevaLiquidacion::memo(Campo campo) const
{
    const auto it = m_memos.find(campo);
    return it == m_memos.end() ? nullptr : it->second;
}

void TFNuevaLiquidacion::accion(const std::function<void()> &hacer)
{
    // The boxes show the model as the action left it, also after an error.
    EjecutarGuardado(m_modelo.avisador(), hacer);
    // The refresh runs even when the guarded action fails.
    refrescar();
}

void TFNuevaLiquidacion::refrescar()
{
    // Held for the whole refresh, so none of the widget changes below is written back into the
    // model.
    m_refrescando = true;
    setWindowTitle(m_modelo.titulo().isEmpty() ? ModeloNuevaLiquidacion::kTituloVentana : m_modelo.titulo());

    m_mes->setCurrentIndex(m_modelo.mes() - 1);
    QStringList anios;
    for (int a : m_modelo.anios())
        anios << QString::number(a);
    QStringList actuales;
    for (int i = 0; i < m_anio->count(); ++i)
        actuales << m_anio->itemText(i);
    // The year list is rebuilt only when the model's years have changed. Clearing it on every
    // refresh would reset the combo while the user works with it.
    if (actuales != anios) {
        m_anio->clear();
        m_anio->addItems(anios);
    }
    // indexOf gives -1 when the model's year is not in the list, which leaves the combo blank.
    m_anio->setCurrentIndex(m_modelo.anios().indexOf(m_modelo.anio()));
    for (QWidget *w : std::initializer_list<QWidget *>{m_mes, m_anio, m_atrasar, m_avanzar})
        w->setEnabled(m_modelo.periodoHabilitado());

    m_montos->setCurrentIndex(m_modelo.montosEditables() ? 1 : 0);
    for (const auto &[campo, valor] : m_panel)
        valor->setText(m_modelo.textoPanel(campo));
    m_alerta->setVisible(m_modelo.alertaPunitorios());
    m_panelSecundaria->setVisible(m_modelo.panelSecundariaVisible());

    for (const auto &[campo, c] : m_cajas) {
        // setText only when the text differs, because setting the same text would move the cursor
        // of the box being typed in.
        if (c->text() != m_modelo.texto(campo))
            c->setText(m_modelo.texto(campo));
        c->setEnabled(m_modelo.habilitado(campo));
    }
    m_etiquetaAdmin->setText(m_modelo.etiquetaAdmin());
    m_etiquetaPunitorios->setText(m_modelo.etiquetaPunitorios());
    m_ayudaPunitorios->setToolTip(aPantalla(m_modelo.hintPunitorios()));
    caja(Campo::DiasPunitorios)->setToolTip(aPantalla(m_modelo.hintPunitorios()));
    for (const auto &[clave, b] : m_botonesItems) {
        b->setText(m_modelo.textoBotonItems(clave.first, clave.second));
        b->setToolTip(aPantalla(m_modelo.hintBotonItems(clave.first, clave.second)));
    }

    for (const auto &[campo, m] : m_memos) {
        const QString texto = aPantalla(m_modelo.texto(campo));
        // The memo's text is compared with the model's text after line-break normalisation, so
        // text the user typed is not replaced by an equal string.
        if (m->toPlainText() != texto)
            m->setPlainText(texto);
    }
    m_advertenciaInquilino->setText(m_modelo.advertenciaNotasInquilino());
    m_advertenciaPropietario->setText(m_modelo.advertenciaNotasPropietario());
    m_solapas->setTabText(m_solapas->indexOf(m_solapaNotas), m_modelo.tituloSolapaNotas());
    m_solapas->setTabText(m_solapas->indexOf(m_solapaInternas), m_modelo.tituloSolapaNotasInternas());
    m_refrescando = false;
}

void TFNuevaLiquidacion::aceptar()
{
    // When guardar refuses, the dialog stays open and refreshes to show what the model now says.
    if (m_modelo.guardar())
        accept();
    else
        refrescar();
}

void TFNuevaLiquidacion::abrirItems(int para, int tipo)
{
    // The items dialog works on its own model; the result is applied only on acceptance, and the
    // dialog refreshes either way.
    TFAdicionalesDescuentos dialogo(m_modelo.modeloItems(para, tipo), this);
    if (ejecutarDialogo(m_ejecutar, dialogo) == QDialog::Accepted)
        m_modelo.aplicarItems(dialogo.modelo());
    refrescar();
}

void TFNuevaLiquidacion::seleccionarFecha(Campo fecha)
{
    TFSeleccionarFecha dialogo(m_modelo.fechaParaSelector(fecha), this);
    ejecutarDialogo(m_ejecutar, dialogo);
    // The selector's date is handed to the model after the selector closes, whichever way it was
    // closed.
    m_modelo.fijarFecha(fecha, dialogo.fecha());
    refrescar();
}

void TFNuevaLiquidacion::recuperarNota(TipoNota tipo)
{
    TFRecuperarNota dialogo(m_modelo.modeloRecuperarNota(tipo), this);
    // The chosen note is used only when the selector is accepted.
    if (ejecutarDialogo(m_ejecutar, dialogo) == QDialog::Accepted)
        m_modelo.usarNota(tipo, dialogo.nota());
    refrescar();
}

bool TFNuevaLiquidacion::NuevoPago(TDModule1 &modulo, qint64 idcontrato, QWidget *padre)
{
    // True only when the dialog ran and was accepted. A contract that cannot be opened gives
    // false.
    bool aceptado = false;
    conDialogo(modulo, idcontrato, padre, [](ModeloNuevaLiquidacion &m) {
        m.abrirNuevoPago();
        return true;
    }, aceptado);
    return aceptado;
}

bool TFNuevaLiquidacion::AgregarLiquidacionSecundaria(TDModule1 &modulo, qint64 idcontrato, const QString &mesPago,
                                                      QWidget *padre)
{
    bool aceptado = false;
    // Returns conDialogo's own result: true whenever the dialog ran, accepted or not. aceptado is
    // not read here.
    return conDialogo(modulo, idcontrato, padre, [&mesPago](ModeloNuevaLiquidacion &m) {
        m.abrirSecundaria(mesPago);
        return true;
    }, aceptado);
}

bool TFNuevaLiquidacion::EditarLiquidacion(TDModule1 &modulo, qint64 idcontrato, qint64 idliquidacion, QWidget *padre)
{
    bool aceptado = false;
    // abrirEdicion's result decides whether the dialog opens at all.
    conDialogo(modulo, idcontrato, padre, [idliquidacion](ModeloNuevaLiquidacion &m) { return m.abrirEdicion(idliquidacion); },
               aceptado);
    return aceptado;
}

bool TFNuevaLiquidacion::EliminarLiquidacion(TDModule1 &modulo, qint64 idliquidacion, QWidget *padre)
{
    // Deletion runs without the dialog; an error is shown by the local Avisador.
    AvisadorVentanas avisador(padre);
    bool eliminada = false;
    EjecutarGuardado(avisador, [&] {
        // The tenvora:: qualifier calls the free function, not this static member of the same
        // name. The result is true only for ResultadoEliminacion::Eliminada.
        eliminada = tenvora::EliminarLiquidacion(modulo, avisador, idliquidacion) == ResultadoEliminacion::Eliminada;
    });
    return eliminada;
}

}  // namespace tenvora
