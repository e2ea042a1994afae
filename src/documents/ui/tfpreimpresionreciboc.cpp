/*
 * Edits the pre-printed (T2) receipt fields held in impresion.dialogo() before printing. camposT2
 * lists each one-line field together with a pointer to the state member it edits. The constructor
 * builds one line edit per entry in that order, and aceptar writes them back by the same position,
 * along with the multi-line detail and the date-update flag. Cancelar writes nothing.
 */
#include "documents/ui/tfpreimpresionreciboc.h"

#include "documents/impresionrecibo.h"
#include "documents/ui/grupotasasrecibo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// The one-line fields in the order shown, each with the dialog field it edits.
const std::vector<std::pair<QString, QString PreImpresionRecibo::*>> &camposT2()
{
    using P = PreImpresionRecibo;
    // The list is static, so the constructor and aceptar walk the same entries in the same order.
    static const std::vector<std::pair<QString, QString P::*>> campos{
        {QStringLiteral("Señor (es):"), &P::senor}, {QStringLiteral("Dirección:"), &P::direccion},
        {QStringLiteral("I.V.A.:"), &P::iva},       {QStringLiteral("C.U.I.T.:"), &P::cuit},
        {QStringLiteral("Total:"), &P::total},      {QStringLiteral("Fecha:"), &P::fecha},
    };
    return campos;
}

}  // namespace

TFPreImpresionReciboC::TFPreImpresionReciboC(ImpresionRecibo &impresion, QWidget *padre)
    : QDialog(padre), m_impresion(impresion)
{
    PreImpresionRecibo &d = impresion.dialogo();
    setWindowTitle(impresion.titulo());

    auto *formulario = new QFormLayout;
    for (const auto &[titulo, miembro] : camposT2()) {
        auto *edicion = new QLineEdit(d.*miembro, this);
        // m_campos keeps each title with its edit, in camposT2 order; aceptar relies on that order
        // to pair them by index.
        m_campos.emplace_back(titulo, edicion);
        formulario->addRow(titulo, edicion);
    }
    m_detalle = new QPlainTextEdit(d.detalle, this);
    m_detalle->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_detalle->setMinimumHeight(200);
    // Rows 0 to 4 are "Señor (es):" through "Total:", so inserting at 5 places Detalle between
    // Total and Fecha.
    formulario->insertRow(5, QStringLiteral("Detalle:"), m_detalle);

    m_tasas = new GrupoTasasRecibo(d, impresion.contexto().contrato.moneda_simbolo, impresion.textoMarcarTasas(), this);
    m_actualizarFecha = new QCheckBox(QStringLiteral("Actualizar Fecha de Pago"), this);
    m_actualizarFecha->setChecked(d.actualizarFechaPago);

    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &TFPreImpresionReciboC::aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *pie = new QHBoxLayout;
    pie->addWidget(m_actualizarFecha);
    pie->addStretch();
    pie->addWidget(botones);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(formulario, 1);
    principal->addWidget(m_tasas);
    principal->addLayout(pie);
    resize(820, 700);
}

// Linear search by exact title, colon included; returns null for a title that is not in camposT2.
QLineEdit *TFPreImpresionReciboC::campo(const QString &titulo) const
{
    for (const auto &[t, edicion] : m_campos) {
        if (t == titulo)
            return edicion;
    }
    return nullptr;
}

void TFPreImpresionReciboC::aceptar()
{
    PreImpresionRecibo &d = m_impresion.dialogo();
    for (size_t i = 0; i < m_campos.size(); ++i)
        d.*camposT2()[i].second = m_campos[i].second->text();
    d.detalle = m_detalle->toPlainText();
    // accept() runs only after every field has been written back.
    d.actualizarFechaPago = m_actualizarFecha->isChecked();
    accept();
}

}  // namespace tenvora
