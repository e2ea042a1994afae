/*
 * Builds the "Aceptar"/"Cancelar" row for editor dialogs. The Avisador overload wraps aceptar in
 * EjecutarGuardado and hands it to the plain overload. That overload creates both buttons as
 * children of the dialog and returns an unparented layout, which the caller must install.
 */
#include "records/ui/botonesdialogo.h"

#include "core/ui/accionguardada.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace tenvora {

QHBoxLayout *BotonesAceptarCancelar(QDialog *dialogo, Avisador &avisador, const std::function<void()> &aceptar)
{
    // aceptar is copied into the lambda so it outlives the caller's argument; avisador is captured
    // by reference and must outlive the buttons.
    return BotonesAceptarCancelar(dialogo, [&avisador, aceptar] { EjecutarGuardado(avisador, aceptar); });
}

QHBoxLayout *BotonesAceptarCancelar(QDialog *dialogo, const std::function<void()> &aceptar)
{
    auto *aceptarBoton = new QPushButton(QStringLiteral("Aceptar"), dialogo);
    aceptarBoton->setObjectName(QStringLiteral("aceptar"));
    aceptarBoton->setDefault(true);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), dialogo);
    cancelar->setObjectName(QStringLiteral("cancelar"));
    // Without this, focusing Cancelar would make it the Enter target instead of Aceptar.
    cancelar->setAutoDefault(false);
    // With dialogo as context, the connection ends when the dialog is destroyed.
    QObject::connect(aceptarBoton, &QPushButton::clicked, dialogo, aceptar);
    QObject::connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(aceptarBoton);
    botones->addWidget(cancelar);
    return botones;
}

}  // namespace tenvora
