/*
 * Builds the editor of one contract service and keeps its widgets and the TasaContratoModelo in
 * step. Month selection and the who-pays choice are written into the model as soon as they change,
 * while amount and detail are read from their boxes only by aceptar. Every write from the model to
 * the widgets goes through mostrarMeses or mostrarValores, which raise m_mostrando so that the
 * change signals they set off are not written back. aceptar stores what the model returns in
 * m_tasa, which until then holds the model's original.
 */
#include "records/ui/tftasacontrato.h"

#include "core/fechas.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/validadorentrada.h"
#include "records/ui/botonesdialogo.h"
#include "records/ui/grupoestadotasa.h"
#include "records/ui/tfseleccionarmesesservicios.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// A radio choice with its explanation in smaller grey text beneath it.
QWidget *opcionConNota(QRadioButton *opcion, const QString &nota, QWidget *padre)
{
    auto *caja = new QWidget(padre);
    auto *layout = new QVBoxLayout(caja);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(opcion);
    auto *texto = new QLabel(nota, caja);
    texto->setTextFormat(Qt::PlainText);
    // Indents the note 22 pixels from the radio's left edge so it reads as belonging to that
    // choice.
    texto->setContentsMargins(22, 0, 0, 0);
    QFont chica = texto->font();
    // Nine tenths of the inherited size: a 10-point font becomes 9 points.
    chica.setPointSizeF(chica.pointSizeF() * 0.9);
    texto->setFont(chica);
    // The grey comes from the palette's placeholder role, so it follows the current style rather
    // than a fixed colour.
    texto->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(texto);
    return caja;
}

}  // namespace

// m_tasa starts as the model's original and changes only in aceptar, so tasa() read after a cancel
// gives back the service as it was passed in.
TFTasaContrato::TFTasaContrato(TasaContratoModelo &modelo, const ConfiguracionLocal &config, QWidget *padre)
    : QDialog(padre), m_modelo(modelo), m_tasa(modelo.original())
{
    setObjectName(QStringLiteral("TFTasaContrato"));
    setWindowTitle(QStringLiteral("Tasa Contrato"));

    // "Tasa:" and the kind's name.
    auto *cabecera = new QHBoxLayout;
    auto *tituloTasa = new QLabel(QStringLiteral("Tasa:"), this);
    auto *nombre = new QLabel(m_modelo.nombreTasa(), this);
    nombre->setObjectName(QStringLiteral("nombreTasa"));
    nombre->setTextFormat(Qt::PlainText);
    // The name is bold at 1.2 times the label's size; the stretch of 1 it gets below lets it take
    // the spare width of the header row.
    QFont negrita = nombre->font();
    negrita.setBold(true);
    negrita.setPointSizeF(negrita.pointSizeF() * 1.2);
    nombre->setFont(negrita);
    cabecera->addWidget(tituloTasa);
    cabecera->addWidget(nombre, 1);

    // " Periodicidad ".
    auto *periodicidad = new QGroupBox(QStringLiteral(" Periodicidad "), this);
    m_meses = new QListWidget(periodicidad);
    m_meses->setObjectName(QStringLiteral("meses"));
    // MultiSelection toggles each clicked month without Ctrl, so any set of months can be picked.
    m_meses->setSelectionMode(QAbstractItemView::MultiSelection);
    // Item i stands for month i + 1 in every exchange with the model below.
    m_meses->addItems(ListaMesesCombo().textos);
    m_meses->setMinimumWidth(150);
    auto *elegir = new QToolButton(periodicidad);
    elegir->setObjectName(QStringLiteral("elegirMeses"));
    elegir->setText(QStringLiteral("..."));
    elegir->setToolTip(QStringLiteral("Seleccionar Meses Servicios"));
    auto *layoutPeriodicidad = new QGridLayout(periodicidad);
    // The list spans two grid rows in column 0, so the "..." button stays at the top of column 1
    // beside it.
    layoutPeriodicidad->addWidget(m_meses, 0, 0, 2, 1);
    layoutPeriodicidad->addWidget(elegir, 0, 1, Qt::AlignTop);
    ConectarAccion(elegir, &QToolButton::clicked, this, m_avisador, &TFTasaContrato::elegirMeses);
    // Each change rewrites every month's selection in the model, not only the one clicked; it is
    // skipped while mostrarMeses fills the list, which would otherwise write each item back as it
    // is set.
    ConectarAccion(m_meses, &QListWidget::itemSelectionChanged, this, m_avisador, [this] {
        if (m_mostrando)
            return;
        for (int i = 0; i < m_meses->count(); ++i)
            m_modelo.seleccionarMes(i + 1, m_meses->item(i)->isSelected());
    });

    // " Estado Inicial de la Tasa ".
    m_estado = new GrupoEstadoTasa(QStringLiteral(" Estado Inicial de la Tasa "), m_modelo.estado(), config, this);

    // " Valor Fijo Automático  - Adicional al Inquilino ".
    auto *valorFijo = new QGroupBox(QStringLiteral(" Valor Fijo Automático  - Adicional al Inquilino "), this);
    m_monto = new QLineEdit(valorFijo);
    m_monto->setObjectName(QStringLiteral("monto"));
    // The validator limits what can be typed; the text itself reaches the model only in aceptar,
    // through fijarMontoTexto.
    m_monto->setValidator(new ValidadorEntrada(ReglaEntrada::Importe, m_monto));
    m_monto->setAlignment(Qt::AlignRight);
    m_monto->setMaximumWidth(140);
    m_detalle = new QLineEdit(valorFijo);
    m_detalle->setObjectName(QStringLiteral("detalle"));
    m_propietario = new QRadioButton(QStringLiteral("Esta tasa la paga el Propietario"), valorFijo);
    m_propietario->setObjectName(QStringLiteral("pagaPropietario"));
    m_inmobiliaria = new QRadioButton(QStringLiteral("Esta tasa la paga la Inmobiliaria"), valorFijo);
    m_inmobiliaria->setObjectName(QStringLiteral("pagaInmobiliaria"));
    // The group makes the two choices exclusive, so picking one always clears the other.
    auto *quienPaga = new QButtonGroup(valorFijo);
    quienPaga->addButton(m_propietario);
    quienPaga->addButton(m_inmobiliaria);
    auto *formulario = new QFormLayout;
    formulario->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    formulario->addRow(QStringLiteral("Monto:"), m_monto);
    formulario->addRow(QStringLiteral("Detalle:"), m_detalle);
    auto *opciones = new QVBoxLayout;
    opciones->setSpacing(6);
    opciones->addWidget(
        opcionConNota(m_propietario, QStringLiteral("(el monto lo recibirá el propietario)"), valorFijo));
    opciones->addWidget(opcionConNota(m_inmobiliaria,
                                      QStringLiteral("(se aplicará también un descuento al propietario por el mismo monto)"),
                                      valorFijo));
    auto *izquierda = new QVBoxLayout;
    izquierda->addLayout(formulario);
    izquierda->addSpacing(6);
    izquierda->addLayout(opciones);
    izquierda->addStretch(1);
    auto *atencion = new QLabel(AvisadorVentanas::normalizarSaltos(TasaContratoModelo::textoAtencion()), valorFijo);
    atencion->setObjectName(QStringLiteral("atencion"));
    atencion->setTextFormat(Qt::PlainText);
    atencion->setFrameShape(QFrame::StyledPanel);
    atencion->setMargin(8);
    atencion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    atencion->setStyleSheet(QStringLiteral("QLabel { background: #fff8e1; color: #5d4300; }"));
    auto *layoutValor = new QHBoxLayout(valorFijo);
    layoutValor->addLayout(izquierda, 1);
    layoutValor->addSpacing(8);
    layoutValor->addWidget(atencion);

    // Only this button is connected: checking propietario unchecks it, which reports false, so one
    // connection keeps the model right for both choices. Ignored while mostrarValores sets the
    // check.
    ConectarAccion(m_inmobiliaria, &QRadioButton::toggled, this, m_avisador, [this](bool marcado) {
        if (!m_mostrando)
            m_modelo.fijarPagaInmobiliaria(marcado);
    });

    auto *limpiar = new QPushButton(QStringLiteral("Limpiar Formulario"), this);
    limpiar->setObjectName(QStringLiteral("limpiar"));
    // Auto-default is off so Enter in a box does not clear the form; the button goes first, left
    // of Aceptar and Cancelar.
    limpiar->setAutoDefault(false);
    ConectarAccion(limpiar, &QPushButton::clicked, this, m_avisador, &TFTasaContrato::limpiarFormulario);
    QHBoxLayout *botones = BotonesAceptarCancelar(this, m_avisador, [this] { aceptar(); });
    botones->insertWidget(0, limpiar);

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(periodicidad, 1);
    arriba->addWidget(m_estado, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addLayout(cabecera);
    layout->addLayout(arriba, 1);
    layout->addWidget(valorFijo);
    layout->addLayout(botones);
    setMinimumWidth(640);

    // Both refreshes run last, once every widget they touch exists.
    mostrarMeses();
    mostrarValores();
}

void TFTasaContrato::mostrarMeses()
{
    // The flag covers the whole loop, so each setSelected's signal is ignored by the selection
    // handler.
    m_mostrando = true;
    for (int i = 0; i < m_meses->count(); ++i)
        m_meses->item(i)->setSelected(m_modelo.mesSeleccionado(i + 1));
    m_mostrando = false;
}

void TFTasaContrato::mostrarValores()
{
    m_mostrando = true;
    m_monto->setText(m_modelo.montoTexto());
    m_detalle->setText(m_modelo.detalle());
    (m_modelo.pagaInmobiliaria() ? m_inmobiliaria : m_propietario)->setChecked(true);
    m_estado->refrescar();
    m_mostrando = false;
}

void TFTasaContrato::elegirMeses()
{
    TFSeleccionarMesesServicios seleccion(this);
    // Anything but acceptance, a close included, leaves the months as they were.
    if (ejecutarDialogo(m_ejecutar, seleccion) != QDialog::Accepted)
        return;
    // The preset replaces the months in the model; the list is then redrawn from it.
    m_modelo.aplicarPreset(seleccion.preset());
    mostrarMeses();
}

void TFTasaContrato::limpiarFormulario()
{
    // The model is reset first; the redraw then overwrites the amount and detail boxes, so text
    // typed there and not yet accepted is replaced by the model's values.
    m_modelo.limpiar();
    mostrarMeses();
    mostrarValores();
}

void TFTasaContrato::aceptar()
{
    // Amount and detail are read only here; the model's aceptar then builds the service that
    // tasa() returns, and accept() closes the dialog as Accepted.
    m_modelo.fijarMontoTexto(m_monto->text());
    m_modelo.fijarDetalle(m_detalle->text());
    m_tasa = m_modelo.aceptar();
    accept();
}

}  // namespace tenvora
