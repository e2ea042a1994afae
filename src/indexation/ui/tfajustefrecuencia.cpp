/*
 * Shows an AjusteFrecuencia computed beforehand as plain-text resumen lines. The complete button
 * writes the fill to the database through that same object, informs the user and closes the dialog
 * accepted. Cerrar rejects and changes nothing.
 */
#include "indexation/ui/tfajustefrecuencia.h"

#include "core/avisador.h"
#include "core/ui/accionguardada.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFAjusteFrecuencia::TFAjusteFrecuencia(BaseDatos &db, AjusteFrecuencia ajuste, Avisador &avisador, QWidget *padre)
    : QDialog(padre), m_db(db), m_ajuste(std::move(ajuste)), m_avisador(avisador)
{
    setWindowTitle(AjusteFrecuencia::kTitulo);
    auto *explicacion = new QLabel(QStringLiteral("Hay contratos indexados por ICL sin frecuencia de actualización.\n"
                                                  "Según sus rangos de alquiler quedarán así:"),
                                   this);
    auto *resumen = new QLabel(m_ajuste.resumen().join(QLatin1Char('\n')), this);
    // Plain text, so the lines of the summary are never read as rich text.
    resumen->setTextFormat(Qt::PlainText);
    resumen->setObjectName(QStringLiteral("resumen"));
    auto *completarBoton = new QPushButton(AjusteFrecuencia::kCompletar, this);
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    ConectarAccion(completarBoton, &QPushButton::clicked, this, m_avisador, &TFAjusteFrecuencia::completar);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(completarBoton);
    botones->addWidget(cerrar);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(explicacion);
    principal->addWidget(resumen);
    principal->addStretch(1);
    principal->addLayout(botones);
}

void TFAjusteFrecuencia::completar()
{
    // The message and accept come after the write, so the dialog closes accepted only once
    // completar has returned.
    m_ajuste.completar(m_db);
    m_avisador.informar(AjusteFrecuencia::kCompletado);
    accept();
}

}  // namespace tenvora
