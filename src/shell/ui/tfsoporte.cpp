/*
 * Shows the support contact details as text the user can select, plus one action that creates a
 * desktop launcher of the running program for the current office folder. The constructor wires
 * both buttons through ConectarAccion with the same avisador that crearAccesoDirecto then uses to
 * report its outcome.
 */
#include "shell/ui/tfsoporte.h"

#include "core/avisador.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "shell/programasexternos.h"
#include "shell/ui/estilotenvora.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tenvora {

TFSoporte::TFSoporte(const QString &carpetaOficina, Avisador &avisador, QWidget *padre)
    : QDialog(padre), m_carpetaOficina(carpetaOficina), m_avisador(avisador)
{
    setWindowTitle(QStringLiteral("Soporte técnico"));
    auto *titulo = new QLabel(QStringLiteral("Soporte técnico"), this);
    EstiloTenvora::titulo(titulo, 6);
    titulo->setStyleSheet(QStringLiteral("color: #1f5f8b;"));
    auto *intro = new QLabel(QStringLiteral("Ante cualquier duda o problema con el sistema, comuníquese con nosotros. "
                                            "Tenga a mano la versión del programa (menú \"Ayuda\" -> \"Acerca De\")."),
                             this);
    intro->setWordWrap(true);

    auto *datos = new QFormLayout;
    datos->setLabelAlignment(Qt::AlignRight);
    datos->setHorizontalSpacing(14);
    // Each value is plain text that can be selected with the mouse, so the user can copy it, and
    // each label is owned by the dialog.
    const auto dato = [this](const QString &texto) {
        auto *etiqueta = new QLabel(texto, this);
        etiqueta->setTextFormat(Qt::PlainText);
        etiqueta->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return etiqueta;
    };
    datos->addRow(QStringLiteral("Correo:"), dato(QStringLiteral("soporte@tenvora.com.ar")));
    datos->addRow(QStringLiteral("Horario:"), dato(QStringLiteral("Lunes a viernes de 9 a 18 hs.")));
    datos->addRow(QStringLiteral("Sitio web:"), dato(QStringLiteral("www.tenvora.com.ar")));

    auto *acceso = new QPushButton(QStringLiteral("Crear un \"Acceso Directo\" en escritorio"), this);
    acceso->setObjectName(QStringLiteral("crearAccesoDirecto"));
    // The button runs crearAccesoDirecto, which reports its result through m_avisador.
    ConectarAccion(acceso, &QPushButton::clicked, this, m_avisador, &TFSoporte::crearAccesoDirecto);

    auto *botones = new QDialogButtonBox(this);
    // The only button has the reject role, so closing the dialog this way yields
    // QDialog::Rejected.
    botones->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole);
    ConectarAccion(botones, &QDialogButtonBox::rejected, this, m_avisador, &QDialog::reject);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(24, 20, 24, 14);
    principal->setSpacing(12);
    principal->addWidget(titulo);
    principal->addWidget(intro);
    principal->addLayout(datos);
    principal->addSpacing(6);
    principal->addWidget(acceso, 0, Qt::AlignLeft);
    principal->addStretch();
    principal->addWidget(botones);
    setMinimumWidth(460);
}

void TFSoporte::crearAccesoDirecto()
{
    // writableLocation can return an empty string when no desktop folder is known, and the home
    // folder plus Desktop is then used instead.
    QString escritorio = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (escritorio.isEmpty())
        escritorio = QDir::homePath() + QStringLiteral("/Desktop");
    // The launcher is built from the running executable's path and this dialog's office folder.
    const QString archivo =
        ProgramasExternos::crearAccesoDirecto(escritorio, QApplication::applicationFilePath(), m_carpetaOficina);
    // An empty path counts as failure. The error names the folder that was tried, so the user can
    // check it, and on success the full file path is shown.
    if (archivo.isEmpty())
        m_avisador.error(QStringLiteral("No se pudo crear el acceso directo en ") + escritorio);
    else
        m_avisador.informar(QStringLiteral("Se creó el acceso directo:\n") + archivo);
}

}  // namespace tenvora
