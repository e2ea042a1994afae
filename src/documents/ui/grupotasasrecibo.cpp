/*
 * A group box that edits a PreImpresionRecibo's tax list and its marcarTasas flag in place. Its
 * buttons call the dialog's quitarTasa and borrarTasas and then rebuild the list from the dialog's
 * tasas, so the widget never keeps its own copy.
 */
#include "documents/ui/grupotasasrecibo.h"

#include "documents/impresionrecibo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tenvora {

GrupoTasasRecibo::GrupoTasasRecibo(PreImpresionRecibo &dialogo, const QString &simbolo, const QString &textoMarcar,
                                   QWidget *padre)
    : QGroupBox(QStringLiteral(" Impuestos / Servicios "), padre), m_dialogo(dialogo), m_simbolo(simbolo)
{
    m_lista = new QListWidget(this);
    m_lista->setMinimumHeight(70);
    auto *quitar = new QPushButton(QStringLiteral("X"), this);
    quitar->setToolTip(QStringLiteral("Quitar el impuesto / servicio seleccionado"));
    auto *borrar = new QPushButton(QStringLiteral("Borrar Todos"), this);
    // With autoDefault off, pressing Enter in the dialog does not trigger the remove or clear
    // buttons.
    for (QPushButton *b : {quitar, borrar})
        b->setAutoDefault(false);
    m_marcar = new QCheckBox(textoMarcar, this);
    m_marcar->setChecked(m_dialogo.marcarTasas);
    connect(quitar, &QPushButton::clicked, this, &GrupoTasasRecibo::quitarSeleccionada);
    connect(borrar, &QPushButton::clicked, this, &GrupoTasasRecibo::borrarTodas);
    // The box starts from the dialog's field and writes each change straight back to it.
    connect(m_marcar, &QCheckBox::toggled, this, [this](bool marcar) { m_dialogo.marcarTasas = marcar; });

    auto *grilla = new QGridLayout(this);
    grilla->addWidget(new QLabel(QStringLiteral("Agregados - Presentados"), this), 0, 0, 1, 2);
    grilla->addWidget(m_lista, 1, 0, 3, 1);
    grilla->addWidget(quitar, 1, 1);
    grilla->addWidget(borrar, 2, 1);
    grilla->addWidget(m_marcar, 4, 0, 1, 2);
    grilla->setColumnStretch(0, 1);
    llenar();
}

void GrupoTasasRecibo::llenar()
{
    m_lista->clear();
    for (const TTasa &t : m_dialogo.tasas)
        m_lista->addItem(FormatoPlanoTasas({t}, m_simbolo, true).trimmed());
}

void GrupoTasasRecibo::quitarSeleccionada()
{
    // currentRow is -1 when no row is current, and that value is passed on as is.
    m_dialogo.quitarTasa(m_lista->currentRow());
    llenar();
}

void GrupoTasasRecibo::borrarTodas()
{
    m_dialogo.borrarTasas();
    llenar();
}

}  // namespace tenvora
