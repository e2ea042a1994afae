/*
 * Builds the issuer-picking dialog: a combo box listing the CUIT of each given issuer, and a group
 * of read-only labels filled from the chosen issuer through the kCampos table of member pointers.
 * The combo's index is the index into m_emisores, so emisor() maps the selection back to an
 * issuer. Every change of index re-runs mostrar, which refills the labels in kCampos order.
 * informacion() reads the labels back in that same order. elegir runs the dialog and returns the
 * issuer only when it is accepted.
 */
#include "invoicing/ui/tfseleccionarcuitemisor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Pairs a row title with a pointer to the QString member of TEmisorComprobanteE it shows, so one
// loop can build, fill and read every row.
struct CampoEmisor {
    const char *titulo;
    QString TEmisorComprobanteE::*campo;
};

// The order of this table is the order of m_valores: mostrar and informacion index both with the
// same i, so adding or reordering an entry here changes the built rows, their filling and their
// read-back together.
const CampoEmisor kCampos[] = {
    {"Razón Social:", &TEmisorComprobanteE::razonSocial},
    {"Condición IVA:", &TEmisorComprobanteE::condicionIVA},
    {"Domicilio:", &TEmisorComprobanteE::domicilio},
    {"Ingresos Brutos:", &TEmisorComprobanteE::ingresosBrutos},
    {"Inicio de Actividades:", &TEmisorComprobanteE::fechaInicioActividades},
    {"Pto. Venta Facturación Directa:", &TEmisorComprobanteE::puntoDeVenta1},
    {"Tipo Comprobante Facturación Directa:", &TEmisorComprobanteE::tipoComprobante1},
    {"Pto. Venta Cobro por Intermediario:", &TEmisorComprobanteE::puntoDeVenta2},
    {"Tipo Comprobante Cobro por Intermediario:", &TEmisorComprobanteE::tipoComprobante2},
    {"Texto Adicional:", &TEmisorComprobanteE::textoAdicional},
};

}  // namespace

TFSeleccionarCUITEmisor::TFSeleccionarCUITEmisor(QList<TEmisorComprobanteE> emisores, const QString &sugerido,
                                                 QWidget *padre)
    : QDialog(padre), m_emisores(std::move(emisores))
{
    setWindowTitle(QStringLiteral("Seleccionar CUIT Emisor"));
    auto *capa = new QVBoxLayout(this);
    auto *arriba = new QFormLayout;
    m_lista = new QComboBox(this);
    for (const TEmisorComprobanteE &e : std::as_const(m_emisores))
        m_lista->addItem(e.cuit);
    // findText gives -1 when sugerido is not listed, and qMax turns that into 0, the first issuer;
    // emisor() still guards any index outside the list.
    m_lista->setCurrentIndex(qMax(0, m_lista->findText(sugerido)));
    arriba->addRow(QStringLiteral("Seleccionar:"), m_lista);
    capa->addLayout(arriba);

    auto *grupo = new QGroupBox(QStringLiteral(" Información CUIT "), this);
    auto *datos = new QFormLayout(grupo);
    for (const CampoEmisor &c : kCampos) {
        auto *valor = new QLabel(grupo);
        // Plain text, so issuer data that looks like markup is shown exactly as stored.
        valor->setTextFormat(Qt::PlainText);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        datos->addRow(QString::fromUtf8(c.titulo), valor);
        m_valores << valor;
    }
    capa->addWidget(grupo);

    auto *botones = new QDialogButtonBox(this);
    // With no issuers there is nothing to accept, so Aceptar starts disabled and only Cancelar can
    // close the dialog.
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setEnabled(!m_emisores.isEmpty());
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    capa->addWidget(botones);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Keeps the labels in step with later selections; the explicit mostrar call below fills them
    // for the initial index, which does not emit this signal.
    connect(m_lista, &QComboBox::currentIndexChanged, this, &TFSeleccionarCUITEmisor::mostrar);
    mostrar();
}

std::optional<TEmisorComprobanteE> TFSeleccionarCUITEmisor::emisor() const
{
    // An index of -1 (nothing selected) or one past the list gives no issuer rather than an
    // out-of-range access.
    const int i = m_lista->currentIndex();
    if (i < 0 || i >= m_emisores.size())
        return std::nullopt;
    return m_emisores.at(i);
}

void TFSeleccionarCUITEmisor::mostrar()
{
    const std::optional<TEmisorComprobanteE> e = emisor();
    for (qsizetype i = 0; i < m_valores.size(); ++i)
        m_valores[i]->setText(e ? (*e).*kCampos[i].campo : QString());
}

QStringList TFSeleccionarCUITEmisor::informacion() const
{
    QStringList lineas;
    for (qsizetype i = 0; i < m_valores.size(); ++i)
        lineas << QString::fromUtf8(kCampos[i].titulo) + QLatin1Char(' ') + m_valores[i]->text();
    return lineas;
}

std::optional<TEmisorComprobanteE> TFSeleccionarCUITEmisor::elegir(const QList<TEmisorComprobanteE> &emisores,
                                                                   const QString &sugerido, QWidget *padre,
                                                                   const EjecutarDialogo &ejecutar)
{
    TFSeleccionarCUITEmisor dialogo(emisores, sugerido, padre);
    // Any result other than Accepted, including Cancelar, yields nullopt; otherwise the issuer
    // shown at closing is returned.
    if (ejecutarDialogo(ejecutar, dialogo) != QDialog::Accepted)
        return std::nullopt;
    return dialogo.emisor();
}

}  // namespace tenvora
