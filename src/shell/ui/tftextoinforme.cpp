/*
 * Builds a dialog that holds the given text in a plain-text editor above a single Cerrar button;
 * texto() returns whatever the editor holds when it is called.
 */
#include "shell/ui/tftextoinforme.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFTextoInforme::TFTextoInforme(const QString &titulo, const QString &texto, QWidget *padre) : QDialog(padre)
{
    setWindowTitle(titulo);
    resize(720, 520);
    auto *principal = new QVBoxLayout(this);
    m_texto = new QPlainTextEdit(this);
    m_texto->setPlainText(texto);
    // A fixed-width font with wrapping turned off keeps each report line on one row, with every
    // character the same width.
    m_texto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    principal->addWidget(m_texto, 1);
    auto *botones = new QDialogButtonBox(this);
    // The only button has the reject role, so Cerrar and the Escape key both close the dialog
    // through reject().
    botones->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    principal->addWidget(botones);
}

QString TFTextoInforme::texto() const
{
    return m_texto->toPlainText();
}

}  // namespace tenvora
