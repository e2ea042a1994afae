/*
 * Asks for the new password twice in masked boxes; the Cambiar Clave button hands both texts and
 * the avisador to Ingreso::cambiarClaveUnica. Only the Blanqueada and Cambiada results close the
 * dialog as accepted.
 */
#include "shell/ui/tfcambiarclave.h"

#include "core/ui/accionguardada.h"
#include "shell/ingreso.h"
#include "shell/ui/tfingreso.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFCambiarClave::TFCambiarClave(Ingreso &ingreso, Avisador &avisador, QWidget *padre)
    : QDialog(padre), m_ingreso(ingreso), m_avisador(avisador)
{
    setWindowTitle(QStringLiteral("Cambiar Clave"));
    m_nueva = CajaClave(this);
    m_repetida = CajaClave(this);
    auto *campos = new QFormLayout;
    campos->setLabelAlignment(Qt::AlignRight);
    campos->addRow(QStringLiteral("Nueva clave:"), m_nueva);
    campos->addRow(QStringLiteral("Repetir nueva clave:"), m_repetida);

    auto *botones = new QDialogButtonBox(this);
    // An ActionRole button does not make the box emit accepted, so the dialog closes only through
    // accept in cambiar.
    QPushButton *cambiarBoton = botones->addButton(QStringLiteral("Cambiar Clave"), QDialogButtonBox::ActionRole);
    cambiarBoton->setDefault(true);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    ConectarAccion(cambiarBoton, &QPushButton::clicked, this, m_avisador, &TFCambiarClave::cambiar);
    // Cancelar rejects at once, with nothing changed.
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(20, 18, 20, 12);
    principal->addLayout(campos);
    principal->addSpacing(10);
    principal->addWidget(botones);
    setMinimumWidth(340);
}

void TFCambiarClave::cambiar()
{
    // Any other result leaves the dialog open with both fields as typed, so the user can try
    // again; reporting the reason is left to cambiarClaveUnica through the avisador.
    const Ingreso::Cambio r = m_ingreso.cambiarClaveUnica(m_nueva->text(), m_repetida->text(), m_avisador);
    if (r == Ingreso::Cambio::Blanqueada || r == Ingreso::Cambio::Cambiada)
        accept();
}

}  // namespace tenvora
