/*
 * Modal dialog that shows a property's address in bold and asks, through two radio buttons,
 * whether the property is a dwelling or commercial. destino() turns the ticked button into the
 * code "1" or "2", and fijarDestino presets the ticks from a class id. elegir builds the dialog on
 * the stack, runs it modally and returns the code only when the dialog is accepted.
 */
#include "records/ui/tfdestinoinmueble.h"

#include "records/inmueble.h"
#include "records/ui/botonesdialogo.h"
#include "records/ui/encabezadonegrita.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tenvora {

TFDestinoInmueble::TFDestinoInmueble(const QString &direccion, QWidget *padre) : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Destino del Inmueble"));
    setObjectName(QStringLiteral("TFDestinoInmueble"));

    QLabel *etiqueta = EncabezadoNegrita(direccion, this);
    etiqueta->setObjectName(QStringLiteral("direccion"));

    auto *grupo = new QGroupBox(QStringLiteral(" Destino "), this);
    // Both buttons have the group box as their parent, so Qt makes them exclusive and at most one
    // is ticked.
    m_casa = new QRadioButton(TInmueble::nombreClase(TInmueble::CasaVivienda), grupo);
    m_comercial = new QRadioButton(TInmueble::nombreClase(TInmueble::Comercial), grupo);
    auto *opciones = new QVBoxLayout(grupo);
    opciones->addWidget(m_casa);
    opciones->addWidget(m_comercial);

    QHBoxLayout *botones = BotonesAceptarCancelar(this, [this] {
        // Aceptar does nothing while neither button is ticked, so an accepted dialog always has a
        // code and elegir returns empty only on cancel.
        if (!destino().isEmpty())
            accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(etiqueta);
    layout->addWidget(grupo);
    layout->addLayout(botones);
    setMinimumWidth(320);
}

QString TFDestinoInmueble::destino() const
{
    if (m_casa->isChecked())
        return QStringLiteral("1");
    if (m_comercial->isChecked())
        return QStringLiteral("2");
    // This is the state of a freshly opened dialog unless fijarDestino was given one of the two
    // class ids.
    return {};
}

void TFDestinoInmueble::fijarDestino(int idclaseinmueble)
{
    // Each button is set on its own, so any other id unticks both and the dialog opens with
    // nothing chosen.
    m_casa->setChecked(idclaseinmueble == TInmueble::CasaVivienda);
    m_comercial->setChecked(idclaseinmueble == TInmueble::Comercial);
}

QString TFDestinoInmueble::elegir(QWidget *padre, const QString &direccion)
{
    TFDestinoInmueble ventana(direccion, padre);
    return ventana.exec() == QDialog::Accepted ? ventana.destino() : QString();
}

}  // namespace tenvora
