/*
 * Builds a read-only message dialog from four strings: the window caption, an optional heading
 * above, the body and an optional closing line below. A single Aceptar button follows and accepts
 * the dialog. A heading whose trimmed text is empty is left out of the layout. Both headings use
 * plain-text format, so markup in database text is shown literally.
 */
#include "shell/ui/tfmensajeinformativo.h"

#include "core/ui/avisadorventanas.h"
#include "shell/ui/estilotenvora.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFMensajeInformativo::TFMensajeInformativo(const QString &ventana, const QString &titulo1, const QString &cuerpo,
                                           const QString &titulo2, QWidget *padre)
    : QDialog(padre)
{
    setWindowTitle(ventana);
    setMinimumSize(480, 300);
    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(20, 18, 20, 14);
    principal->setSpacing(12);

    if (!titulo1.trimmed().isEmpty()) {
        auto *arriba = new QLabel(this);
        arriba->setTextFormat(Qt::PlainText);
        arriba->setText(titulo1);
        arriba->setWordWrap(true);
        EstiloTenvora::titulo(arriba, 3);
        principal->addWidget(arriba);
    }

    auto *texto = new QPlainTextEdit(this);
    texto->setReadOnly(true);
    // Line breaks go through AvisadorVentanas::normalizarSaltos before display. The body takes
    // stretch 1 so it absorbs any extra height.
    texto->setPlainText(AvisadorVentanas::normalizarSaltos(cuerpo));
    texto->setFrameShape(QFrame::NoFrame);
    texto->document()->setDocumentMargin(0);
    // No frame, no document margin and a transparent style sheet make the body read like a label
    // while it stays scrollable and selectable.
    texto->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; border: none; padding: 0; }"));
    principal->addWidget(texto, 1);

    if (!titulo2.trimmed().isEmpty()) {
        auto *abajo = new QLabel(this);
        abajo->setTextFormat(Qt::PlainText);
        abajo->setText(titulo2);
        abajo->setWordWrap(true);
        EstiloTenvora::titulo(abajo, 1);
        principal->addWidget(abajo);
    }

    auto *botones = new QDialogButtonBox(this);
    // Aceptar is the default button, so Enter closes the dialog as accepted.
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    principal->addWidget(botones);
}

}  // namespace tenvora
