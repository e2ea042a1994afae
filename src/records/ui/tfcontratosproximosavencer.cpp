/*
 * Shows the warning window that lists the contracts whose end is near, one row per contract built
 * from its texts. The contracts given to the constructor are kept so that aceptar acts on exactly
 * the rows shown. Pressing Aceptar turns those contracts' reminders off when the box is ticked,
 * then accepts the window.
 */
#include "records/ui/tfcontratosproximosavencer.h"

#include "core/ui/accionguardada.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tenvora {

TFContratosProximosAVencer::TFContratosProximosAVencer(BaseDatos &db, std::vector<ContratoProximoAVencer> contratos,
                                                       QWidget *padre, Avisador &avisador)
    : QDialog(padre), m_db(db), m_contratos(std::move(contratos))
{
    setWindowTitle(AlarmasFinContrato::kTitulo);
    auto *icono = new QLabel(this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto *encabezado = new QLabel(AlarmasFinContrato::kEncabezado, this);
    QFont negrita = encabezado->font();
    negrita.setBold(true);
    encabezado->setFont(negrita);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(icono);
    arriba->addWidget(encabezado, 1);

    m_lista = new QTreeWidget(this);
    m_lista->setRootIsDecorated(false);
    m_lista->setHeaderLabels(AlarmasFinContrato::columnas());
    // Each item is created with m_lista as its parent, so the tree owns it and no item pointer
    // needs to be kept.
    for (const ContratoProximoAVencer &c : m_contratos)
        new QTreeWidgetItem(m_lista, c.textos());
    // The last column is hidden, and only the columns before it are sized to their contents.
    const int ultima = static_cast<int>(AlarmasFinContrato::columnas().size()) - 1;
    m_lista->setColumnHidden(ultima, true);
    for (int c = 0; c < ultima; ++c)
        m_lista->resizeColumnToContents(c);

    m_noVolver = new QCheckBox(AlarmasFinContrato::kNoVolverARecordar, this);
    auto *aceptarBoton = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptarBoton->setDefault(true);
    ConectarAccion(aceptarBoton, &QPushButton::clicked, this, avisador, &TFContratosProximosAVencer::aceptar);
    auto *abajo = new QHBoxLayout;
    abajo->addWidget(m_noVolver);
    abajo->addStretch(1);
    abajo->addWidget(aceptarBoton);

    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(arriba);
    disposicion->addWidget(new QLabel(AlarmasFinContrato::kTexto, this));
    disposicion->addWidget(m_lista, 1);
    disposicion->addLayout(abajo);
    resize(820, 360);
}

void TFContratosProximosAVencer::aceptar()
{
    // The window is accepted whether or not the box is ticked; only a ticked box touches the
    // database.
    if (m_noVolver->isChecked())
        AlarmasFinContrato::noVolverARecordar(m_db, m_contratos);
    accept();
}

}  // namespace tenvora
