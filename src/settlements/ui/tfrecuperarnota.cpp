/*
 * Builds the earlier-notes dialog around ModeloRecuperarNota. Each change of current row tells the
 * model which row is selected, shows that note read-only and enables the use button only when the
 * model reports a selection. Both buttons only close the dialog; the caller reads the chosen note
 * from the model afterwards.
 */
#include "settlements/ui/tfrecuperarnota.h"

#include "core/ui/avisadorventanas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFRecuperarNota::TFRecuperarNota(ModeloRecuperarNota modelo, QWidget *padre) : QDialog(padre), m_modelo(std::move(modelo))
{
    setWindowTitle(ModeloRecuperarNota::kTitulo);
    m_lista = new QListWidget(this);
    m_lista->addItems(m_modelo.textos());
    m_lista->setMinimumWidth(180);
    m_texto = new QPlainTextEdit(this);
    m_texto->setReadOnly(true);
    m_texto->setMinimumSize(360, 220);

    auto *usar = new QPushButton(QStringLiteral("Usar Nota Seleccionada"), this);
    usar->setDefault(true);
    // Nothing is selected on opening, so the button waits for the first row change.
    usar->setEnabled(false);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setAutoDefault(false);

    auto *derecha = new QVBoxLayout;
    derecha->addWidget(new QLabel(QStringLiteral("Texto Nota:"), this));
    derecha->addWidget(m_texto, 1);
    auto *cuerpo = new QHBoxLayout;
    cuerpo->addWidget(m_lista);
    cuerpo->addLayout(derecha, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cancelar);
    botones->addWidget(usar);
    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(14, 12, 14, 12);
    principal->addLayout(cuerpo, 1);
    principal->addLayout(botones);

    // The model, not the list, decides whether a row counts as selected; the note's line breaks
    // are normalized before it is shown.
    connect(m_lista, &QListWidget::currentRowChanged, this, [this, usar](int fila) {
        m_modelo.seleccionar(fila);
        m_texto->setPlainText(AvisadorVentanas::normalizarSaltos(m_modelo.notaSeleccionada()));
        usar->setEnabled(m_modelo.seleccionada() >= 0);
    });
    connect(usar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace tenvora
