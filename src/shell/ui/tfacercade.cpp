/*
 * Builds the about dialog: the drawn icon on the left, and beside it the name, the version passed
 * in, a short description and the running Qt and operating-system versions, with one default
 * button that accepts.
 */
#include "shell/ui/tfacercade.h"

#include "shell/ui/estilotenvora.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace tenvora {

TFAcercaDe::TFAcercaDe(const QString &version, QWidget *padre) : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Acerca de Tenvora"));
    auto *icono = new QLabel(this);
    icono->setPixmap(EstiloTenvora::dibujarIcono(88));
    icono->setAlignment(Qt::AlignTop);

    auto *nombre = new QLabel(QStringLiteral("Tenvora"), this);
    EstiloTenvora::titulo(nombre, 10);
    nombre->setStyleSheet(QStringLiteral("color: #1f5f8b;"));
    auto *versionTexto = new QLabel(QStringLiteral("Versión ") + version, this);
    versionTexto->setObjectName(QStringLiteral("version"));
    // Plain text, so any character in the version string is shown as it is and never read as
    // rich-text markup.
    versionTexto->setTextFormat(Qt::PlainText);
    auto *descripcion = new QLabel(
        QStringLiteral("Administración de alquileres para inmobiliarias: contratos, liquidaciones, "
                       "recibos, comprobantes electrónicos, correos y copias de seguridad."),
        this);
    descripcion->setWordWrap(true);
    // qVersion gives the Qt library in use at run time and prettyProductName the operating
    // system's readable name, both shown in the secondary style.
    auto *entorno = new QLabel(QStringLiteral("Qt %1 - %2").arg(QString::fromLatin1(qVersion()),
                                                                  QSysInfo::prettyProductName()),
                               this);
    entorno->setTextFormat(Qt::PlainText);
    EstiloTenvora::secundario(entorno);

    auto *textos = new QVBoxLayout;
    textos->addWidget(nombre);
    textos->addWidget(versionTexto);
    textos->addSpacing(8);
    textos->addWidget(descripcion);
    textos->addSpacing(8);
    textos->addWidget(entorno);
    textos->addStretch();

    auto *cuerpo = new QHBoxLayout;
    cuerpo->addWidget(icono);
    cuerpo->addSpacing(18);
    cuerpo->addLayout(textos, 1);

    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(24, 22, 24, 16);
    principal->addLayout(cuerpo, 1);
    principal->addWidget(botones);
    // Only the width is fixed at 480; the height follows the layout, and the description wraps to
    // fit that width.
    setFixedWidth(480);
}

}  // namespace tenvora
