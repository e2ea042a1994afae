/*
 * A dialog for entering one rental range: instalments from and to, price, discount, percentage and
 * final price, all held in a ModeloNuevoPeriodo. The boxes hold only text. Each edit is passed to
 * the model. A changed price or discount refreshes the computed final price at once. A typed
 * percentage is only stored until the "%" button applies it. Aceptar asks the model for a result:
 * the dialog closes on success, stays silent on an incomplete entry, and shows the model's message
 * otherwise. The static pedir functions run the dialog modally and return the model's range, or
 * nothing on cancel.
 */
#include "records/ui/tfnuevoperiodo.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/validadorentrada.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Every numeric box is right-aligned, is 110 pixels wide and filters keystrokes through a
// ValidadorEntrada built for the given rule.
QLineEdit *caja(QWidget *padre, ReglaEntrada admite, bool soloLectura = false)
{
    auto *c = new QLineEdit(padre);
    c->setValidator(new ValidadorEntrada(admite, c));
    c->setAlignment(Qt::AlignRight);
    c->setReadOnly(soloLectura);
    c->setFixedWidth(110);
    return c;
}

}  // namespace

TFNuevoPeriodo::TFNuevoPeriodo(ModeloNuevoPeriodo modelo, QWidget *padre, Avisador *avisador)
    : QDialog(padre), m_modelo(std::move(modelo)), m_avisador(avisador)
{
    // Without a caller-supplied Avisador, errors go to window-based message boxes owned by this
    // dialog.
    if (!m_avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }
    setWindowTitle(m_modelo.titulo());

    // Instalment and amount boxes take digits only; the percentage may have decimals.
    const ReglaEntrada digitos = ReglaEntrada::Digitos;
    // The starting instalment is fixed and the final price is computed, so both are always
    // read-only. The end instalment is editable only when the model allows it.
    m_desde = caja(this, digitos, true);
    m_hasta = caja(this, digitos, !m_modelo.hastaEditable());
    m_precio = caja(this, digitos);
    m_descuento = caja(this, digitos);
    m_porcentaje = caja(this, ReglaEntrada::Porcentaje);
    m_porcentaje->setFixedWidth(56);
    m_precioFinal = caja(this, digitos, true);
    m_desde->setObjectName(QStringLiteral("desde"));
    m_hasta->setObjectName(QStringLiteral("hasta"));
    m_precio->setObjectName(QStringLiteral("precio"));
    m_descuento->setObjectName(QStringLiteral("descuento"));
    m_porcentaje->setObjectName(QStringLiteral("porcentaje"));
    m_precioFinal->setObjectName(QStringLiteral("precioFinal"));
    // Only the boxes that ended up read-only get the grey background.
    for (QLineEdit *soloLectura : {m_desde, m_hasta, m_precioFinal}) {
        if (soloLectura->isReadOnly())
            soloLectura->setStyleSheet(QStringLiteral("QLineEdit { background: #eeeeee; }"));
    }
    m_desde->setText(m_modelo.desde());
    m_hasta->setText(m_modelo.hasta());

    auto *porcentaje = new QPushButton(QStringLiteral("%"), this);
    porcentaje->setFixedWidth(36);
    // The "%" button never becomes the default, so Enter in a box still triggers Aceptar.
    porcentaje->setAutoDefault(false);

    auto *filaHasta = new QHBoxLayout;
    filaHasta->addWidget(m_hasta);
    filaHasta->addWidget(new QLabel(QStringLiteral("(inclusive)"), this));
    filaHasta->addStretch();
    auto *filaDescuento = new QHBoxLayout;
    filaDescuento->addWidget(m_descuento);
    filaDescuento->addSpacing(8);
    filaDescuento->addWidget(m_porcentaje);
    filaDescuento->addWidget(porcentaje);
    filaDescuento->addStretch();

    auto *campos = new QFormLayout;
    campos->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    campos->setVerticalSpacing(10);
    campos->addRow(QStringLiteral("Desde la cuota:"), m_desde);
    campos->addRow(QStringLiteral("Hasta la cuota :"), filaHasta);
    campos->addRow(QStringLiteral("Precio Alquiler:"), m_precio);
    campos->addRow(QStringLiteral("Descuento Alquiler:"), filaDescuento);
    campos->addRow(QStringLiteral("Precio Final Alquiler:"), m_precioFinal);

    auto *nota = new QGroupBox(QStringLiteral("  Nota  "), this);
    auto *textoNota = new QLabel(AvisadorVentanas::normalizarSaltos(ModeloNuevoPeriodo::kNota), nota);
    textoNota->setTextFormat(Qt::PlainText);
    textoNota->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *disposicionNota = new QVBoxLayout(nota);
    disposicionNota->addWidget(textoNota);
    disposicionNota->addStretch();

    auto *cuerpo = new QHBoxLayout;
    cuerpo->addLayout(campos);
    cuerpo->addSpacing(16);
    cuerpo->addWidget(nota);

    auto *botones = new QDialogButtonBox(this);
    QPushButton *aceptar = botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    aceptar->setDefault(true);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(18, 16, 18, 14);
    principal->addLayout(cuerpo);
    principal->addSpacing(6);
    principal->addWidget(botones);
    // The size is fixed only after every row is in the layout, so the size hint covers the whole
    // form.
    setFixedSize(sizeHint());

    // The boxes are filled before the handlers are connected. textEdited fires only for user
    // edits, so this and later setText calls never feed back into the model.
    mostrarMontos();
    ConectarAccion(m_hasta, &QLineEdit::textEdited, this, *m_avisador,
        [this](const QString &t) { m_modelo.setHasta(t); });
    ConectarAccion(m_precio, &QLineEdit::textEdited, this, *m_avisador, [this](const QString &t) {
        m_modelo.setPrecio(t);
        m_precioFinal->setText(m_modelo.precioFinal());
    });
    ConectarAccion(m_descuento, &QLineEdit::textEdited, this, *m_avisador, [this](const QString &t) {
        m_modelo.setDescuento(t);
        m_precioFinal->setText(m_modelo.precioFinal());
    });
    // A typed percentage is only stored; the discount changes when "%" is pressed.
    ConectarAccion(m_porcentaje, &QLineEdit::textEdited, this, *m_avisador,
        [this](const QString &t) { m_modelo.setPorcentaje(t); });
    ConectarAccion(porcentaje, &QPushButton::clicked, this, *m_avisador, &TFNuevoPeriodo::aplicarPorcentaje);
    ConectarAccion(botones, &QDialogButtonBox::accepted, this, *m_avisador, &TFNuevoPeriodo::aceptar);
    ConectarAccion(botones, &QDialogButtonBox::rejected, this, *m_avisador, &QDialog::reject);
    (m_modelo.hastaEditable() ? m_hasta : m_precio)->setFocus();
}

TFNuevoPeriodo::~TFNuevoPeriodo() = default;

void TFNuevoPeriodo::mostrarMontos()
{
    m_precio->setText(m_modelo.precio());
    m_descuento->setText(m_modelo.descuento());
    m_porcentaje->setText(m_modelo.porcentaje());
    m_precioFinal->setText(m_modelo.precioFinal());
}

// Applying the percentage may change several amounts, so every amount box is refreshed, but only
// when the model reports the percentage was applied.
void TFNuevoPeriodo::aplicarPorcentaje()
{
    if (m_modelo.aplicarPorcentaje())
        mostrarMontos();
}

void TFNuevoPeriodo::aceptar()
{
    switch (m_modelo.aceptar()) {
    case ModeloNuevoPeriodo::Resultado::Aceptado:
        accept();
        break;
    // An incomplete entry keeps the dialog open without a message.
    case ModeloNuevoPeriodo::Resultado::Incompleto:
        break;
    default:
        // The title is trimmed because it can carry surrounding spaces, such as " Nuevo Periodo ".
        m_avisador->error(m_modelo.mensaje(), windowTitle().trimmed());
        break;
    }
}

std::optional<TMontoAlquiler> TFNuevoPeriodo::pedir(int desde, QWidget *padre)
{
    // No Avisador is passed here, so errors use the dialog's own message boxes.
    TFNuevoPeriodo dialogo(ModeloNuevoPeriodo(desde), padre);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.modelo().rango();
}

std::optional<TMontoAlquiler> TFNuevoPeriodo::pedirModificacion(const TMontoAlquiler &rango, QWidget *padre)
{
    TFNuevoPeriodo dialogo(ModeloNuevoPeriodo::paraModificar(rango), padre);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.modelo().rango();
}

}  // namespace tenvora
