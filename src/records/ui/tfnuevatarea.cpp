/*
 * A modal editor for one task or note held in a ModeloNuevaTarea. The constructor builds the boxes
 * from the model's values. Two changes are written to the model as soon as they happen: the
 * reminder check box (also through a click on the warning picture) and the Siempre / Desde choice.
 * The dates, the text and the global flag are copied in only by leerCajas when Aceptar is pressed.
 * The model's aceptar then validates and saves, and the dialog closes only when that succeeds.
 * Each date box has a calendar button that opens the date picker.
 */
#include "records/ui/tfnuevatarea.h"

#include "core/fechas.h"
#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/tfseleccionarfecha.h"
#include "records/ui/botonesdialogo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// The program keeps the office's line breaks; the box shows plain ones.
QString textoVisible(QString texto)
{
    // "\r\n" must be replaced first, so that a lone '\r' left afterwards also becomes a line
    // break. For example "a\r\nb\rc" becomes "a\nb\nc". leerCajas turns each '\n' back into
    // "\r\n".
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QLineEdit *nuevaCajaFecha(QWidget *padre)
{
    auto *caja = new QLineEdit(padre);
    caja->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    caja->setMaxLength(10);
    // The width is the advance of an eleven-character sample plus 16 pixels, a little more than
    // the ten characters the box accepts, so a full date stays visible.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return caja;
}

}  // namespace

TFNuevaTarea::TFNuevaTarea(TDModule1 &modulo, ModeloNuevaTarea modelo, QWidget *padre, Avisador *avisador,
                           EjecutarDialogo ejecutar)
    : QDialog(padre), m_modulo(modulo), m_modelo(std::move(modelo)), m_avisador(avisador), m_ejecutar(std::move(ejecutar))
{
    // Without a caller-supplied Avisador, messages go to window-based boxes owned by this dialog.
    if (!m_avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }
    setWindowTitle(m_modelo.titulo());

    m_fecha = nuevaCajaFecha(this);
    m_fecha->setText(m_modelo.fecha);
    // Each button captures its own box, so the picker writes the chosen date back into the box it
    // sits next to.
    const auto botonCalendario = [this](QLineEdit *caja, QWidget *padre) {
        auto *b = new QToolButton(padre);
        b->setText(QStringLiteral("..."));
        b->setToolTip(TFSeleccionarFecha::kTitulo);
        ConectarAccion(b, &QToolButton::clicked, this, *m_avisador, [this, caja] { elegirFecha(caja); });
        return b;
    };
    auto *filaFecha = new QHBoxLayout;
    filaFecha->addWidget(new QLabel(QStringLiteral("Fecha tarea:"), this));
    filaFecha->addWidget(m_fecha);
    filaFecha->addWidget(botonCalendario(m_fecha, this));
    filaFecha->addStretch(1);

    m_concepto = new QPlainTextEdit(textoVisible(m_modelo.concepto), this);
    m_concepto->setMinimumSize(460, 150);

    auto *seccion = new QGroupBox(this);
    m_imagen = new QLabel(seccion);
    m_imagen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    m_imagen->setToolTip(QStringLiteral("Contrato próximo a vencer"));
    m_imagen->installEventFilter(this);
    m_recordar = new QCheckBox(QStringLiteral("Recordar esta nota al entrar al contrato"), seccion);
    m_siempre = new QRadioButton(QStringLiteral("Siempre"), seccion);
    m_desde = new QRadioButton(QStringLiteral("A partir de esta fecha:"), seccion);
    auto *eleccion = new QButtonGroup(seccion);
    eleccion->addButton(m_siempre);
    eleccion->addButton(m_desde);
    m_fechaRecordatorio = nuevaCajaFecha(seccion);
    m_fechaRecordatorio->setText(m_modelo.fechaRecordatorio);
    m_calendarioRecordatorio = botonCalendario(m_fechaRecordatorio, seccion);
    m_global = new QCheckBox(QStringLiteral("También recordar la tarea al ingresar al sistema"), seccion);
    m_global->setChecked(m_modelo.global);
    m_siempre->setChecked(m_modelo.eleccion == ModeloNuevaTarea::Eleccion::Siempre);
    m_desde->setChecked(m_modelo.eleccion == ModeloNuevaTarea::Eleccion::Desde);
    // These check states are set before the signals are connected below, so loading the model does
    // not trigger setRecordar.
    m_recordar->setChecked(m_modelo.recordar());

    auto *grilla = new QGridLayout(seccion);
    grilla->addWidget(m_imagen, 0, 0, 3, 1, Qt::AlignTop);
    grilla->addWidget(m_recordar, 0, 1, 1, 4);
    grilla->addWidget(m_siempre, 1, 1);
    grilla->addWidget(m_desde, 1, 2);
    grilla->addWidget(m_fechaRecordatorio, 1, 3);
    grilla->addWidget(m_calendarioRecordatorio, 1, 4, Qt::AlignLeft);
    grilla->addWidget(m_global, 2, 1, 1, 4);
    grilla->setColumnStretch(5, 1);

    // The model may change the section's state when the reminder is toggled, so mostrarSeccion
    // re-reads it and updates the enabled widgets and the radio buttons.
    ConectarAccion(m_recordar, &QCheckBox::toggled, this, *m_avisador, [this](bool marcada) {
        m_modelo.setRecordar(marcada);
        mostrarSeccion();
    });
    // Only two buttons are in the group, so any click other than Siempre means Desde.
    ConectarAccion(eleccion, &QButtonGroup::buttonClicked, this, *m_avisador, [this](QAbstractButton *boton) {
        m_modelo.eleccion = boton == m_siempre ? ModeloNuevaTarea::Eleccion::Siempre : ModeloNuevaTarea::Eleccion::Desde;
    });

    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(filaFecha);
    disposicion->addWidget(new QLabel(QStringLiteral("Detalle de Tarea / Nota:"), this));
    disposicion->addWidget(m_concepto, 1);
    disposicion->addWidget(seccion);
    disposicion->addLayout(BotonesAceptarCancelar(this, *m_avisador, [this] { aceptar(); }));
    // This sets the section's first enabled state and radio buttons from the model.
    mostrarSeccion();
}

TFNuevaTarea::~TFNuevaTarea() = default;

void TFNuevaTarea::mostrarSeccion()
{
    const bool habilitada = m_modelo.seccionHabilitada();
    for (QWidget *w : std::initializer_list<QWidget *>{m_siempre, m_desde, m_fechaRecordatorio, m_calendarioRecordatorio,
                                                       m_global})
        w->setEnabled(habilitada);
    // The radio buttons are re-synced from the model, because the model may have changed eleccion
    // when the reminder was toggled.
    m_siempre->setChecked(m_modelo.eleccion == ModeloNuevaTarea::Eleccion::Siempre);
    m_desde->setChecked(m_modelo.eleccion == ModeloNuevaTarea::Eleccion::Desde);
}

bool TFNuevaTarea::eventFilter(QObject *objeto, QEvent *evento)
{
    // A click on the picture ticks or clears the reminder box.
    if (objeto == m_imagen && evento->type() == QEvent::MouseButtonRelease) {
        // toggle() emits toggled, so the model and the section update through the connected
        // handler. Returning true consumes the release.
        m_recordar->toggle();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFNuevaTarea::elegirFecha(QLineEdit *caja)
{
    // An empty or unparsable box opens the calendar on today's date.
    const QDate actual = FechaDeTextoDDMMAAAA(caja->text().trimmed());
    TFSeleccionarFecha selector(actual.isValid() ? actual : Reloj::hoy(), this);
    // The box changes only when the picker is accepted; on cancel its text is left untouched.
    if (ejecutarDialogo(m_ejecutar, selector) == QDialog::Accepted)
        caja->setText(selector.fecha().toString(QStringLiteral("dd/MM/yyyy")));
}

void TFNuevaTarea::leerCajas()
{
    m_modelo.fecha = m_fecha->text();
    m_modelo.concepto = m_concepto->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    m_modelo.fechaRecordatorio = m_fechaRecordatorio->text();
    m_modelo.global = m_global->isChecked();
}

void TFNuevaTarea::aceptar()
{
    // The boxes are copied into the model first, so validation sees what is on screen.
    leerCajas();
    if (m_modelo.aceptar(m_modulo, *m_avisador))
        accept();
}

}  // namespace tenvora
