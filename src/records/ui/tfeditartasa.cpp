/*
 * Dialog that edits one bill (tasa) held by an EditorTasaModelo. The tax and the period are shown
 * read-only, the current state sits in a GrupoEstadoTasa, and the amount, due date and note can be
 * edited. The boxes are filled from the model once, in the constructor. aceptar copies them back,
 * asks the model to validate, then saves through the database and keeps the result. A due date can
 * be typed or picked from a calendar in a drop-down menu on the "..." button.
 */
#include "records/ui/tfeditartasa.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/validadorentrada.h"
#include "records/tasacontratomodelo.h"
#include "records/ui/botonesdialogo.h"
#include "records/ui/grupoestadotasa.h"

#include <QCalendarWidget>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace tenvora {

TFEditarTasa::TFEditarTasa(EditorTasaModelo &modelo, BaseDatos &db, const ConfiguracionLocal &config,
                           Avisador &avisador, QWidget *padre)
    : QDialog(padre), m_modelo(modelo), m_db(db), m_avisador(avisador)
{
    setObjectName(QStringLiteral("TFEditarTasa"));
    setWindowTitle(QStringLiteral("Editar Tasa"));

    auto *tasa = new QLineEdit(m_modelo.textoTasa(), this);
    tasa->setObjectName(QStringLiteral("tasa"));
    tasa->setReadOnly(true);
    auto *periodo = new QLineEdit(m_modelo.textoPeriodo(), this);
    periodo->setObjectName(QStringLiteral("periodo"));
    periodo->setReadOnly(true);
    // Read-only boxes get the window colour as their background and take no focus, so they look
    // like labels and Tab skips them.
    for (QLineEdit *soloLectura : {tasa, periodo}) {
        QPalette p = soloLectura->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        soloLectura->setPalette(p);
        soloLectura->setFocusPolicy(Qt::NoFocus);
    }

    m_estado = new GrupoEstadoTasa(QStringLiteral("Estado actual"), m_modelo.estado(), config, this);

    m_monto = new QLineEdit(m_modelo.montoTexto(), this);
    m_monto->setObjectName(QStringLiteral("monto"));
    // A ValidadorEntrada with the Importe rule limits what can be typed as an amount.
    m_monto->setValidator(new ValidadorEntrada(ReglaEntrada::Importe, m_monto));
    m_monto->setAlignment(Qt::AlignRight);
    m_monto->setMaximumWidth(140);

    m_fecha = new QLineEdit(m_modelo.fechaVencimientoTexto(), this);
    m_fecha->setObjectName(QStringLiteral("fechaVencimiento"));
    m_fecha->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    // Ten characters is exactly the length of the dd/mm/aaaa form shown as the placeholder.
    m_fecha->setMaxLength(10);
    m_fecha->setMaximumWidth(110);
    m_calendario = new QToolButton(this);
    m_calendario->setObjectName(QStringLiteral("calendario"));
    m_calendario->setText(QStringLiteral("..."));
    m_calendario->setPopupMode(QToolButton::InstantPopup);
    // Hides the drop-down arrow that Qt draws on tool buttons with a menu, leaving only the "..."
    // text.
    m_calendario->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    auto *menu = new QMenu(m_calendario);
    auto *calendario = new QCalendarWidget(menu);
    calendario->setGridVisible(true);
    auto *accion = new QWidgetAction(menu);
    accion->setDefaultWidget(calendario);
    menu->addAction(accion);
    m_calendario->setMenu(menu);
    // Each time the menu is about to open, the calendar moves to the date typed in the box. If the
    // text does not give a valid date, it moves to today's date from Reloj instead.
    ConectarAccion(menu, &QMenu::aboutToShow, this, m_avisador, [this, calendario] {
        const QDate escrita = FechaDeTextoDDMMAAAA(m_fecha->text().trimmed());
        calendario->setSelectedDate(escrita.isValid() ? escrita : Reloj::hoy());
    });
    // A click writes the date into the box and closes the menu. Without the close() call, the
    // popup would stay open over the dialog.
    ConectarAccion(calendario, &QCalendarWidget::clicked, this, m_avisador, [this, menu](const QDate &fecha) {
        fijarFechaElegida(fecha);
        menu->close();
    });
    auto *filaFecha = new QHBoxLayout;
    filaFecha->setSpacing(4);
    filaFecha->addWidget(m_fecha);
    filaFecha->addWidget(m_calendario);
    filaFecha->addStretch(1);

    m_detalle = new QLineEdit(m_modelo.nota(), this);
    m_detalle->setObjectName(QStringLiteral("detalle"));
    m_detalle->setMaxLength(1000);

    auto *formulario = new QFormLayout;
    formulario->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    formulario->addRow(QStringLiteral("Tasa:"), tasa);
    formulario->addRow(QStringLiteral("Periodo:"), periodo);
    auto *valores = new QFormLayout;
    valores->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valores->addRow(QStringLiteral("Monto:"), m_monto);
    valores->addRow(QStringLiteral("Fecha Vencimiento:"), filaFecha);
    valores->addRow(QStringLiteral("Detalle:"), m_detalle);

    // Aceptar only calls aceptar(), which decides for itself whether the dialog closes.
    QHBoxLayout *botones = BotonesAceptarCancelar(this, m_avisador, [this] { aceptar(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addLayout(formulario);
    layout->addWidget(m_estado);
    layout->addLayout(valores);
    layout->addSpacing(4);
    layout->addLayout(botones);
    setMinimumWidth(420);
}

void TFEditarTasa::fijarFechaElegida(const QDate &fecha)
{
    // The date is first written as eight digits (year, month, day), and FechaDDMMAAAA turns that
    // into the text placed in the box.
    m_fecha->setText(FechaDDMMAAAA(fecha.toString(QStringLiteral("yyyyMMdd"))));
}

void TFEditarTasa::aceptar()
{
    // All three boxes are copied into the model before validation, so validar judges exactly what
    // is on screen.
    m_modelo.fijarMontoTexto(m_monto->text());
    m_modelo.fijarFechaVencimientoTexto(m_fecha->text());
    m_modelo.fijarNota(m_detalle->text());
    // Any non-empty message is a refusal. It is shown as a warning titled with the window title,
    // focus moves to the due date box, and the dialog stays open.
    if (const QString error = m_modelo.validar(); !error.isEmpty()) {
        m_avisador.advertir(error, windowTitle());
        m_fecha->setFocus();
        return;
    }
    try {
        // m_resultado is assigned only here, so it stays SinCambios until a save succeeds.
        m_resultado = m_modelo.guardar(m_db);
    } catch (const ErrorSql &e) {
        m_avisador.error(QStringLiteral("No se pudo guardar la tasa.\r\n") + e.mensaje(), windowTitle());
        return;
    }
    // The dialog closes as accepted only after a save that did not throw.
    accept();
}

}  // namespace tenvora
