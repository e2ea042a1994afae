/*
 * Lets the user pick a person's VAT condition from radio buttons built from
 * TPersona::condicionesIVA(). Each button's id equals its position in that list. fijarCondicion
 * ticks the button at the position of the given text, and condicion reads back the ticked button's
 * text. elegir runs the dialog modally and returns that text, or an empty string when the dialog
 * is cancelled.
 */
#include "records/ui/tfcondicioniva.h"

#include "records/persona.h"
#include "records/ui/botonesdialogo.h"
#include "records/ui/encabezadonegrita.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tenvora {

TFCondicionIVA::TFCondicionIVA(const QString &nombrePersona, const QString &actual, QWidget *padre) : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Condición frente al IVA"));
    setObjectName(QStringLiteral("TFCondicionIVA"));

    QLabel *nombre = EncabezadoNegrita(nombrePersona, this);
    nombre->setObjectName(QStringLiteral("nombre"));

    auto *grupo = new QGroupBox(QStringLiteral(" Condición IVA "), this);
    auto *opciones = new QVBoxLayout(grupo);
    m_opciones = new QButtonGroup(this);
    int id = 0;
    for (const QString &condicion : TPersona::condicionesIVA()) {
        auto *boton = new QRadioButton(condicion, grupo);
        // The id is the position in condicionesIVA(), which is what fijarCondicion relies on when
        // it calls button(indice).
        m_opciones->addButton(boton, id++);
        opciones->addWidget(boton);
    }
    fijarCondicion(actual);

    QHBoxLayout *botones = BotonesAceptarCancelar(this, [this] {
        // Aceptar does nothing while no button is ticked, for example when the current condition
        // was empty or not in the list.
        if (!condicion().isEmpty())
            accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(nombre);
    layout->addWidget(grupo);
    layout->addLayout(botones);
    setMinimumWidth(320);
}

QString TFCondicionIVA::condicion() const
{
    const QAbstractButton *marcado = m_opciones->checkedButton();
    return marcado ? marcado->text() : QString();
}

void TFCondicionIVA::fijarCondicion(const QString &condicion)
{
    const int indice = TPersona::condicionesIVA().indexOf(condicion);
    // Empty or unknown text leaves every button unticked.
    if (indice >= 0)
        m_opciones->button(indice)->setChecked(true);
}

QString TFCondicionIVA::elegir(QWidget *padre, const QString &nombrePersona, const QString &actual)
{
    TFCondicionIVA ventana(nombrePersona, actual, padre);
    return ventana.exec() == QDialog::Accepted ? ventana.condicion() : QString();
}

}  // namespace tenvora
