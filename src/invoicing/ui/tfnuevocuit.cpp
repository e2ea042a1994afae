/*
 * Edits one issuer record in a form. Each field is a named widget filled from the issuer, and the
 * widgets are found again by name through campo and lista. On Aceptar, copiarAlEmisor writes every
 * widget back into the referenced issuer before the dialog is accepted. Cancelar leaves the issuer
 * untouched.
 */
#include "invoicing/ui/tfnuevocuit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace tenvora {

namespace {

// The object name is the key that campo later passes to findChild.
QLineEdit *texto(QWidget *padre, const QString &nombre, const QString &valor)
{
    auto *e = new QLineEdit(valor, padre);
    e->setObjectName(nombre);
    return e;
}

// Builds a combo box whose first item is blank, followed by the given values, and selects the
// issuer's current text.
QComboBox *opciones(QWidget *padre, const QString &nombre, const QStringList &valores, const QString &actual)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->addItem(QString());
    c->addItems(valores);
    // findText gives -1 for a text not in the list, and qMax turns that into the blank item. For
    // example, a stored condition not offered here shows as blank, and copiarAlEmisor then saves
    // it as empty.
    c->setCurrentIndex(qMax(0, c->findText(actual)));
    return c;
}

}  // namespace

TFNuevoCUIT::TFNuevoCUIT(TEmisorComprobanteE &emisor, QWidget *padre) : QDialog(padre), m_emisor(emisor)
{
    setWindowTitle(QStringLiteral("Datos de CUIT"));
    // Both points of sale offer the same two voucher kinds.
    const QStringList kinds{QStringLiteral("Factura"), QStringLiteral("Recibo")};
    auto *f = new QFormLayout(this);
    f->addRow(QStringLiteral("CUIT:"), texto(this, QStringLiteral("cuit"), emisor.cuit));
    f->addRow(QStringLiteral("Razón Social:"), texto(this, QStringLiteral("razonSocial"), emisor.razonSocial));
    f->addRow(QStringLiteral("Domicilio:"), texto(this, QStringLiteral("domicilio"), emisor.domicilio));
    f->addRow(QStringLiteral("Condición IVA:"),
              opciones(this, QStringLiteral("condicionIVA"),
                       {QStringLiteral("Responsable Inscripto"), QStringLiteral("Responsable Monotributo")}, emisor.condicionIVA));
    f->addRow(QStringLiteral("Tipo Comprobante Pto. Venta 1:"),
              opciones(this, QStringLiteral("tipoComprobante1"), kinds, emisor.tipoComprobante1));
    f->addRow(QStringLiteral("Tipo Comprobante Pto. Venta 2:"),
              opciones(this, QStringLiteral("tipoComprobante2"), kinds, emisor.tipoComprobante2));
    f->addRow(QStringLiteral("Ingresos Brutos:"), texto(this, QStringLiteral("ingresosBrutos"), emisor.ingresosBrutos));
    f->addRow(QStringLiteral("Fecha Inicio Actividades:"),
              texto(this, QStringLiteral("fechaInicioActividades"), emisor.fechaInicioActividades));
    f->addRow(QStringLiteral("Punto de Venta 1 (Facturación Directa):"),
              texto(this, QStringLiteral("puntoDeVenta1"), emisor.puntoDeVenta1));
    f->addRow(QStringLiteral("Punto de Venta 2 (Cobro a través de intermediario):"),
              texto(this, QStringLiteral("puntoDeVenta2"), emisor.puntoDeVenta2));
    f->addRow(QStringLiteral("Texto Adicional:"), texto(this, QStringLiteral("textoAdicional"), emisor.textoAdicional));
    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    f->addRow(botones);
    // The copy runs before accept, so the issuer already holds the edits when exec returns
    // Accepted.
    connect(botones, &QDialogButtonBox::accepted, this, [this] {
        copiarAlEmisor();
        accept();
    });
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QLineEdit *TFNuevoCUIT::campo(const QString &nombre) const
{
    return findChild<QLineEdit *>(nombre);
}

QComboBox *TFNuevoCUIT::lista(const QString &nombre) const
{
    return findChild<QComboBox *>(nombre);
}

void TFNuevoCUIT::copiarAlEmisor()
{
    // The CUIT and both points of sale are trimmed; the other texts are kept exactly as typed.
    m_emisor.cuit = campo(QStringLiteral("cuit"))->text().trimmed();
    m_emisor.razonSocial = campo(QStringLiteral("razonSocial"))->text();
    m_emisor.domicilio = campo(QStringLiteral("domicilio"))->text();
    m_emisor.condicionIVA = lista(QStringLiteral("condicionIVA"))->currentText();
    m_emisor.tipoComprobante1 = lista(QStringLiteral("tipoComprobante1"))->currentText();
    m_emisor.tipoComprobante2 = lista(QStringLiteral("tipoComprobante2"))->currentText();
    m_emisor.ingresosBrutos = campo(QStringLiteral("ingresosBrutos"))->text();
    m_emisor.fechaInicioActividades = campo(QStringLiteral("fechaInicioActividades"))->text();
    m_emisor.puntoDeVenta1 = campo(QStringLiteral("puntoDeVenta1"))->text().trimmed();
    m_emisor.puntoDeVenta2 = campo(QStringLiteral("puntoDeVenta2"))->text().trimmed();
    m_emisor.textoAdicional = campo(QStringLiteral("textoAdicional"))->text();
}

}  // namespace tenvora
