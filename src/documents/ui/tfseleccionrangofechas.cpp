/*
 * Builds a date range dialog with two calendar date boxes, filled from the given dates, plus
 * "Aceptar" and "Cancelar". "Aceptar" is routed through aceptar(), so an accepted dialog always
 * has a start no later than its end. "Cancelar" rejects with no check.
 */
#include "documents/ui/tfseleccionrangofechas.h"

#include "core/avisador.h"
#include "core/ui/accionguardada.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Both boxes share this setup: an object name, a fixed day/month/year display format and a popup
// calendar.
QDateEdit *cajaFecha(const QString &nombre, QWidget *padre)
{
    auto *caja = new QDateEdit(padre);
    caja->setObjectName(nombre);
    caja->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    caja->setCalendarPopup(true);
    return caja;
}

}  // namespace

TFSeleccionRangoFechas::TFSeleccionRangoFechas(const QDate &desde, const QDate &hasta, Avisador &avisador,
                                               QWidget *padre)
    : QDialog(padre), m_avisador(avisador)
{
    setObjectName(QStringLiteral("TFSeleccionRangoFechas"));
    setWindowTitle(QStringLiteral("Selección Rango de Fechas"));
    m_desde = cajaFecha(QStringLiteral("fechaDesde"), this);
    m_hasta = cajaFecha(QStringLiteral("fechaHasta"), this);
    // fijar writes into both boxes, so it can run only after both have been created.
    fijar(desde, hasta);

    auto *formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Fecha desde:"), m_desde);
    formulario->addRow(QStringLiteral("Fecha hasta:"), m_hasta);
    auto *botones = new QDialogButtonBox(this);
    QPushButton *aceptarBoton = botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    aceptarBoton->setObjectName(QStringLiteral("aceptar"));
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelar"));
    // This goes to aceptar() rather than QDialog::accept. An inverted range then warns through the
    // Avisador and leaves the dialog open.
    ConectarAccion(aceptarBoton, &QPushButton::clicked, this, m_avisador, [this] { aceptar(); });
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(formulario);
    layout->addWidget(botones);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QDate TFSeleccionRangoFechas::desde() const
{
    return m_desde->date();
}

QDate TFSeleccionRangoFechas::hasta() const
{
    return m_hasta->date();
}

void TFSeleccionRangoFechas::fijar(const QDate &desde, const QDate &hasta)
{
    m_desde->setDate(desde);
    m_hasta->setDate(hasta);
}

bool TFSeleccionRangoFechas::aceptar()
{
    // Equal dates pass as a one-day range. Only a start strictly after the end is refused, and the
    // dialog is not closed.
    if (desde() > hasta()) {
        m_avisador.advertir(kRangoInvertido);
        return false;
    }
    accept();
    return true;
}

}  // namespace tenvora
