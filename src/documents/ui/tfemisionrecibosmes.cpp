/*
 * Builds the dialog that prints a month's provisional receipts in one run and hands that run to
 * EmisionRecibosMes. The constructor lays out the widgets and keeps the chosen receipt type in the
 * local configuration. iniciar packs the fields into options through opciones(), loads the receipt
 * settings and lets the model walk the contracts. For each document the model calls back mostrar,
 * which previews it, passes it to an injected printer hook or prints it directly, while a second
 * callback moves the progress bar. The injected ejecutar and imprimir hooks replace modal windows
 * and the printer, and a missing avisador is replaced by one the dialog owns.
 */
#include "documents/ui/tfemisionrecibosmes.h"

#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/validadorentrada.h"
#include "documents/ui/impresora.h"
#include "documents/ui/tfvistaprevia.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Returns a label owned by padre with its font made bold; used for the heading line.
QLabel *negrita(const QString &texto, QWidget *padre)
{
    auto *etiqueta = new QLabel(texto, padre);
    QFont f = etiqueta->font();
    f.setBold(true);
    etiqueta->setFont(f);
    return etiqueta;
}

// Tenant and owner dialogs keep their last type choice under separate keys, so each one opens with
// its own choice.
ClaveIni claveTipo(bool paraInquilino)
{
    return paraInquilino ? claveini::TipoReciboMasivoInquilino : claveini::TipoReciboMasivoPropietario;
}

}  // namespace

TFEmisionRecibosMes::TFEmisionRecibosMes(TDModule1 &modulo, const ConfiguracionLocal &config, bool paraInquilino,
                                         QWidget *padre, OpcionesVentanasRecibo opciones)
    : QDialog(padre), m_modulo(modulo), m_config(config), m_paraInquilino(paraInquilino),
      m_opciones(std::move(opciones)), m_avisador(m_opciones.avisador)
{
    // When the options bring no avisador, the dialog makes and owns one. m_avisador then points at
    // it, and every later message goes through m_avisador either way.
    if (!m_avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }
    setWindowTitle(QStringLiteral("Emision Recibos Mes"));

    auto *titulo = negrita(QStringLiteral("Emisión de recibos para todo un mes:"), this);
    auto *para = new QLabel(QStringLiteral("Recibos Tipo 1 - Provisorios - para: <b>%1</b>")
                                .arg(paraInquilino ? QStringLiteral("Inquilino") : QStringLiteral("Propietario")),
                            this);
    auto *explicacion = new QLabel(QStringLiteral(
        "Se emitirán los recibos del periodo seleccionado, en los cuales el monto pagado sea 0 y se calcularan los "
        "montos de alquiler y pagos previos si corresponden."), this);
    explicacion->setWordWrap(true);

    // Both checks start on, so a first run previews and asks about each receipt unless the user
    // clears them.
    m_confirmar = new QCheckBox(QStringLiteral("Confirmar cada impresión"), this);
    m_confirmar->setChecked(true);
    m_previsualizar = new QCheckBox(QStringLiteral("Mostrar previsualización por cada recibo"), this);
    m_previsualizar->setChecked(true);

    m_orden = new QComboBox(this);
    // The combo index is later cast straight to EmisionRecibosMes::Orden, so these titles must
    // come in the enum's order.
    m_orden->addItems(EmisionRecibosMes::titulosOrden());
    m_direccion = new QComboBox(this);
    m_direccion->addItems({QStringLiteral("Ascendente"), QStringLiteral("Descendente")});
    m_saltear = new QLineEdit(this);
    m_cantidad = new QLineEdit(this);
    // Both fields accept digits only. They may stay empty, and their text reaches the model
    // exactly as typed.
    for (QLineEdit *campo : {m_saltear, m_cantidad}) {
        campo->setValidator(new ValidadorEntrada(ReglaEntrada::Digitos, campo));
        campo->setMaximumWidth(80);
    }
    auto *seleccion = new QGridLayout;
    seleccion->addWidget(new QLabel(QStringLiteral("Orden:"), this), 0, 0);
    seleccion->addWidget(m_orden, 0, 1);
    seleccion->addWidget(m_direccion, 0, 2);
    seleccion->addWidget(new QLabel(QStringLiteral("Saltear:"), this), 1, 0);
    seleccion->addWidget(m_saltear, 1, 1);
    seleccion->addWidget(new QLabel(QStringLiteral("( no imprime los primeros N recibos )"), this), 1, 2);
    seleccion->addWidget(new QLabel(QStringLiteral("Cantidad:"), this), 2, 0);
    seleccion->addWidget(m_cantidad, 2, 1);
    seleccion->addWidget(new QLabel(QStringLiteral("( máximo de impresiones )"), this), 2, 2);
    seleccion->setColumnStretch(3, 1);

    m_iniciar = new QPushButton(QStringLiteral("Iniciar Proceso"), this);
    m_iniciar->setDefault(true);
    connect(m_iniciar, &QPushButton::clicked, this, &TFEmisionRecibosMes::iniciar);
    m_progreso = new QProgressBar(this);
    // A range of 0..1 at value 0 shows an empty bar until the first progress callback sets the
    // real total.
    m_progreso->setRange(0, 1);
    m_progreso->setValue(0);
    m_textoProgreso = new QLabel(this);
    auto *progreso = new QHBoxLayout;
    progreso->addWidget(new QLabel(QStringLiteral("Contratos:"), this));
    progreso->addWidget(m_textoProgreso);
    progreso->addStretch();
    auto *cerrar = new QDialogButtonBox(this);
    cerrar->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole);
    connect(cerrar, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grupos = new QHBoxLayout;
    grupos->addWidget(crearGrupoTipo());
    grupos->addWidget(crearGrupoPeriodo());
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(titulo);
    principal->addWidget(para);
    principal->addWidget(explicacion);
    principal->addLayout(grupos);
    principal->addWidget(crearGrupoFecha());
    principal->addWidget(m_confirmar);
    principal->addWidget(m_previsualizar);
    principal->addLayout(seleccion);
    principal->addWidget(m_iniciar);
    principal->addWidget(m_progreso);
    principal->addLayout(progreso);
    principal->addStretch();
    principal->addWidget(cerrar);
}

TFEmisionRecibosMes::~TFEmisionRecibosMes() = default;

QWidget *TFEmisionRecibosMes::crearGrupoTipo()
{
    auto *grupo = new QGroupBox(QStringLiteral(" Contratos con tipo de recibo "), this);
    auto *l = new QVBoxLayout(grupo);
    // Each radio button's id is its position in titulosTipo, which is what the saved value and
    // opciones() both read.
    m_tipos = new QButtonGroup(this);
    const QStringList &titulos = EmisionRecibosMes::titulosTipo(m_paraInquilino);
    for (int i = 0; i < titulos.size(); ++i) {
        auto *opcion = new QRadioButton(titulos.at(i), grupo);
        m_tipos->addButton(opcion, i);
        l->addWidget(opcion);
    }
    const int guardado = m_config.entero(claveTipo(m_paraInquilino));
    // A saved position outside the list, such as -1 or 5 when there are two titles, falls back to
    // the first button, so one button is always checked.
    m_tipos->button(guardado >= 0 && guardado < titulos.size() ? guardado : 0)->setChecked(true);
    // Every change is kept for the next time the window opens.
    connect(m_tipos, &QButtonGroup::idClicked, this,
            [this](int posicion) { m_config.fijarEntero(claveTipo(m_paraInquilino), posicion); });
    l->addStretch();
    return grupo;
}

QWidget *TFEmisionRecibosMes::crearGrupoPeriodo()
{
    auto *grupo = new QGroupBox(QStringLiteral(" Selección del período a liquidar "), this);
    auto *l = new QHBoxLayout(grupo);
    const QDate hoy = Reloj::hoy();
    m_mes = new QComboBox(grupo);
    for (int mes = 1; mes <= 12; ++mes)
        m_mes->addItem(NombreMes(QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))));
    m_mes->setCurrentIndex(hoy.month() - 1);
    m_anio = new QComboBox(grupo);
    // Five years are offered: two before the current one, the current one and two after, with the
    // current year selected.
    for (int anio = hoy.year() - 2; anio <= hoy.year() + 2; ++anio)
        m_anio->addItem(QString::number(anio));
    m_anio->setCurrentText(QString::number(hoy.year()));
    l->addWidget(m_mes);
    l->addWidget(m_anio);
    return grupo;
}

QWidget *TFEmisionRecibosMes::crearGrupoFecha()
{
    auto *grupo = new QGroupBox(QStringLiteral(" Fecha en recibos "), this);
    auto *l = new QHBoxLayout(grupo);
    auto *pc = new QRadioButton(QStringLiteral("Fecha PC"), grupo);
    m_fechaManual = new QRadioButton(QStringLiteral("Fecha Manual"), grupo);
    pc->setChecked(true);
    m_fecha = new QLineEdit(grupo);
    m_fecha->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    m_fecha->setMaximumWidth(110);
    m_calendario = new QToolButton(grupo);
    m_calendario->setText(QStringLiteral("..."));
    m_calendario->setToolTip(QStringLiteral("Elegir el día en el calendario"));
    connect(m_calendario, &QToolButton::clicked, this, &TFEmisionRecibosMes::elegirDia);
    // The date field and its calendar button only show while "Fecha Manual" is on. Both radio
    // buttons share the group box as parent, so Qt keeps them exclusive.
    auto mostrarFecha = [this](bool manual) {
        m_fecha->setVisible(manual);
        m_calendario->setVisible(manual);
    };
    connect(m_fechaManual, &QRadioButton::toggled, this, mostrarFecha);
    // Nothing toggles during construction, so the hidden starting state has to be set by hand.
    mostrarFecha(false);
    l->addWidget(new QLabel(QStringLiteral("Usar Fecha:"), grupo));
    l->addWidget(pc);
    l->addWidget(m_fechaManual);
    l->addWidget(m_fecha);
    l->addWidget(m_calendario);
    l->addStretch();
    return grupo;
}

void TFEmisionRecibosMes::elegirDia()
{
    QDialog dialogo(this);
    dialogo.setWindowTitle(QStringLiteral("Fecha"));
    auto *calendario = new QCalendarWidget(&dialogo);
    // A date already typed in the field seeds the calendar; text that does not parse falls back to
    // today.
    const QDate escrita = FechaDeTextoDDMMAAAA(m_fecha->text().trimmed());
    calendario->setSelectedDate(escrita.isValid() ? escrita : Reloj::hoy());
    // Activating a day, by double click or Enter, closes the calendar as accepted. Closing it any
    // other way leaves the field untouched.
    connect(calendario, &QCalendarWidget::activated, &dialogo, &QDialog::accept);
    auto *l = new QVBoxLayout(&dialogo);
    l->addWidget(calendario);
    // When an ejecutar hook is given, it stands in for the modal loop.
    const int resultado = m_opciones.ejecutar ? m_opciones.ejecutar(dialogo) : dialogo.exec();
    if (resultado == QDialog::Accepted)
        m_fecha->setText(calendario->selectedDate().toString(QStringLiteral("dd/MM/yyyy")));
}

QRadioButton *TFEmisionRecibosMes::tipo(int posicion) const
{
    // Null when no button has that id; ids run from 0 to the number of type titles minus one.
    return qobject_cast<QRadioButton *>(m_tipos->button(posicion));
}

EmisionRecibosMes::Opciones TFEmisionRecibosMes::opciones() const
{
    using Tipo = EmisionRecibosMes::Tipo;
    EmisionRecibosMes::Opciones o;
    // The owner dialog always sends PropietarioT1, whatever is checked. For tenants, id 1 picks T2
    // and any other id picks T1.
    o.tipo = !m_paraInquilino                ? Tipo::PropietarioT1
             : m_tipos->checkedId() == 1 ? Tipo::InquilinoT2
                                              : Tipo::InquilinoT1;
    // The period is the year text followed by the zero-padded month, so month index 2 appends
    // "03".
    o.periodo = m_anio->currentText() + QStringLiteral("%1").arg(m_mes->currentIndex() + 1, 2, 10, QLatin1Char('0'));
    o.fechaManual = m_fechaManual->isChecked();
    // The date text is sent as typed, even with "Fecha PC" chosen; fechaManual travels alongside
    // it.
    o.fecha = m_fecha->text();
    o.confirmar = m_confirmar->isChecked();
    o.orden = static_cast<EmisionRecibosMes::Orden>(m_orden->currentIndex());
    o.descendente = m_direccion->currentIndex() == 1;
    o.saltear = m_saltear->text();
    o.cantidad = m_cantidad->text();
    return o;
}

bool TFEmisionRecibosMes::mostrar(const Documento &documento)
{
    // Preview comes first. With preview off, an injected imprimir hook replaces the printer, and
    // only without one does the document go straight to Impresora.
    if (m_previsualizar->isChecked())
        return TFVistaPrevia::mostrar(documento, this, m_opciones.ejecutar);
    if (m_opciones.imprimir)
        return m_opciones.imprimir(documento);
    QString error;
    if (Impresora::imprimirDirecto(documento, &error))
        return true;
    // A direct-printing failure is shown through the avisador and returned as false, which becomes
    // the callback's result for the model.
    m_avisador->error(error);
    return false;
}

std::vector<ReciboEmitido> TFEmisionRecibosMes::iniciar()
{
    // The button stays disabled for the whole run because the progress callback pumps events, and
    // a second click could otherwise start a nested run.
    m_iniciar->setEnabled(false);
    std::vector<ReciboEmitido> emitidos;
    EjecutarGuardado(*m_avisador, [&] {
        // Receipt settings are reloaded at every start, so configuration changes made between runs
        // take effect.
        const ConfiguracionRecibos recursos = ConfiguracionRecibos::cargar(m_modulo.db(), m_config);
        EmisionRecibosMes emision(m_modulo, *m_avisador, recursos);
        // The model receives the options, the show callback and a progress callback that reports
        // done and total counts.
        emitidos = emision.ejecutar(
            opciones(), [this](const Documento &d) { return mostrar(d); },
            [this](int hechos, int total) {
                // The range is reset on every call, so the bar follows the model's own count. For
                // example, hechos 3 with total 12 shows "3 / 12" in the label.
                m_progreso->setRange(0, total);
                m_progreso->setValue(hechos);
                m_textoProgreso->setText(QStringLiteral("%1 / %2").arg(hechos).arg(total));
                // Lets the window repaint the bar and the label between receipts, because the run
                // happens on the GUI thread.
                QCoreApplication::processEvents();
            });
    });
    // The button is re-enabled even when the guarded run fails. emitidos only receives the model's
    // result when ejecutar returns, and otherwise stays empty.
    m_iniciar->setEnabled(true);
    return emitidos;
}

}  // namespace tenvora
