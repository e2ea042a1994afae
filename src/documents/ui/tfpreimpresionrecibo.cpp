/*
 * Edits the print state of one receipt held by ImpresionRecibo before it prints. The constructor
 * copies the copies, notes, receipt text and date-update flag from impresion.dialogo() into
 * widgets, and the tax group is built on that same state. aceptar writes the widgets back and
 * closes with Accepted. Cancelar closes without writing, so the fields this dialog edits keep the
 * values they had when it opened.
 */
#include "documents/ui/tfpreimpresionrecibo.h"

#include "documents/impresionrecibo.h"
#include "documents/ui/grupotasasrecibo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Returns a label owned by padre in bold; used for the party the receipt is made out to.
QLabel *negrita(const QString &texto, QWidget *padre)
{
    auto *etiqueta = new QLabel(texto, padre);
    QFont f = etiqueta->font();
    f.setBold(true);
    etiqueta->setFont(f);
    return etiqueta;
}

}  // namespace

TFPreImpresionRecibo::TFPreImpresionRecibo(ImpresionRecibo &impresion, QWidget *padre)
    : QDialog(padre), m_impresion(impresion)
{
    // A reference into the receipt's own state: read here and written back in aceptar.
    PreImpresionRecibo &d = impresion.dialogo();
    setWindowTitle(impresion.titulo());

    auto *datos = new QFormLayout;
    datos->addRow(QStringLiteral("Impresion de recibo para:"), negrita(impresion.parte(), this));
    datos->addRow(QStringLiteral("Cuota:"), new QLabel(impresion.cuota(), this));
    datos->addRow(QStringLiteral("Mes / Periodo:"), new QLabel(impresion.mesPeriodo(), this));

    auto *copias = new QGroupBox(QStringLiteral(" Recibos A Imprimir "), this);
    m_original = new QCheckBox(QStringLiteral("Original"), copias);
    m_duplicado = new QCheckBox(QStringLiteral("Duplicado"), copias);
    m_original->setChecked(d.original);
    m_duplicado->setChecked(d.duplicado);
    auto *lCopias = new QVBoxLayout(copias);
    lCopias->addWidget(m_original);
    lCopias->addWidget(m_duplicado);
    lCopias->addStretch();

    // The tax group receives the state, the contract's currency symbol and the marking text;
    // aceptar does not read it back.
    m_tasas = new GrupoTasasRecibo(d, impresion.contexto().contrato.moneda_simbolo, impresion.textoMarcarTasas(), this);

    auto *observaciones = new QGroupBox(QStringLiteral(" Observaciones "), this);
    m_notas = new QPlainTextEdit(d.notasManual, observaciones);
    // Automatic notes are shown read-only on the window background and are never written back.
    auto *automaticas = new QPlainTextEdit(d.notasAuto, observaciones);
    automaticas->setReadOnly(true);
    automaticas->setBackgroundRole(QPalette::Window);
    m_guardarNotas = new QCheckBox(QStringLiteral("Guardar estas observaciones en la liquidación"), observaciones);
    m_guardarNotas->setChecked(d.guardarNotas);
    auto *lNotas = new QVBoxLayout(observaciones);
    lNotas->addWidget(m_notas);
    lNotas->addWidget(automaticas);
    lNotas->addWidget(m_guardarNotas);

    m_texto = new QPlainTextEdit(d.texto, this);
    m_texto->setMinimumHeight(150);
    m_actualizarFecha = new QCheckBox(QStringLiteral("Actualizar Fecha de Pago"), this);
    m_actualizarFecha->setChecked(d.actualizarFechaPago);

    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &TFPreImpresionRecibo::aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *arriba = new QHBoxLayout;
    arriba->addLayout(datos, 1);
    arriba->addWidget(copias);
    auto *medio = new QHBoxLayout;
    medio->addWidget(m_tasas, 1);
    medio->addWidget(observaciones, 1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(m_actualizarFecha);
    pie->addStretch();
    pie->addWidget(botones);

    auto *principal = new QVBoxLayout(this);
    principal->addLayout(arriba);
    principal->addLayout(medio);
    principal->addWidget(new QLabel(QStringLiteral("Texto del recibo:"), this));
    principal->addWidget(m_texto, 1);
    principal->addLayout(pie);
    // Sets only the starting size; the receipt text box takes the spare height through its stretch
    // of 1.
    resize(900, 640);
}

void TFPreImpresionRecibo::aceptar()
{
    // Writes back each editable field; the automatic notes and the rest of the state stay as they
    // were.
    PreImpresionRecibo &d = m_impresion.dialogo();
    d.original = m_original->isChecked();
    d.duplicado = m_duplicado->isChecked();
    d.notasManual = m_notas->toPlainText();
    d.guardarNotas = m_guardarNotas->isChecked();
    d.texto = m_texto->toPlainText();
    d.actualizarFechaPago = m_actualizarFecha->isChecked();
    // accept() comes last, so whoever runs the dialog only sees Accepted after the state has been
    // updated.
    accept();
}

}  // namespace tenvora
