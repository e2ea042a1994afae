/*
 * Builds the modal warning shown when a box filled through its "..." button is typed into. The
 * dialog has a bold title, the wrapped message, a "No volver a mostrar esta advertencia" check box
 * and a single default Aceptar button. The caller runs it and then reads the check box through
 * noVolverAMostrar() to decide whether to turn the warning off.
 */
#include "records/ui/tfadvertenciaselector.h"

#include "core/ui/avisadorventanas.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFAdvertenciaSelector::TFAdvertenciaSelector(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("TFAdvertenciaSelector"));
    setWindowTitle(QStringLiteral("Advertencia Selector"));
    auto *titulo = new QLabel(kTitulo, this);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    // The message text writes its line break as "\r", so it goes through normalizarSaltos before
    // the plain-text label shows it.
    auto *texto = new QLabel(AvisadorVentanas::normalizarSaltos(kTexto), this);
    texto->setTextFormat(Qt::PlainText);
    texto->setWordWrap(true);
    // Kept as a member so the caller can read its state after exec() has returned.
    m_noMostrar = new QCheckBox(QStringLiteral("No volver a mostrar esta advertencia"), this);
    m_noMostrar->setObjectName(QStringLiteral("noVolverAMostrar"));
    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(texto);
    layout->addSpacing(6);
    layout->addWidget(m_noMostrar);
    layout->addWidget(botones);
    setMinimumWidth(400);
}

}  // namespace tenvora
