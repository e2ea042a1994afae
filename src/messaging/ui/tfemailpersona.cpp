/*
 * Dialog for picking e-mail recipients, with the tree as a checkable view over the
 * DestinatariosEmail model that is reloaded whenever the person type or the filter changes.
 * Ticking a row, by hand or through the context-menu actions, is passed to the model by row index.
 * elegidos then reads the ticked addresses from the model.
 */
#include "messaging/ui/tfemailpersona.h"

#include "core/fechas.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tenvora {

TFEmailPersona::TFEmailPersona(BaseDatos &db, QWidget *padre) : QDialog(padre), m_db(db)
{
    setWindowTitle(DestinatariosEmail::kTitulo);
    m_tipo = new QComboBox(this);
    // Items are added before the combo's signal is connected below, so filling it does not call
    // recargar; the constructor calls it once at the end.
    m_tipo->addItems(DestinatariosEmail::tipos());
    m_filtro = new QLineEdit(this);
    m_lista = new QTreeWidget(this);
    m_lista->setHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Apellido"), QStringLiteral("Email")});
    m_lista->setRootIsDecorated(false);
    m_lista->header()->resizeSection(0, 150);
    m_lista->header()->resizeSection(1, 150);
    m_lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *todos = new QAction(QStringLiteral("Seleccionar Todos"), m_lista);
    auto *ninguno = new QAction(QStringLiteral("Desmarcar Todos"), m_lista);
    m_lista->addActions({todos, ninguno});
    connect(todos, &QAction::triggered, this, [this] { marcarTodos(true); });
    connect(ninguno, &QAction::triggered, this, [this] { marcarTodos(false); });
    connect(m_lista, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) {
        // The tree's row index equals the model row, since recargar adds one item per model row,
        // in order.
        m_modelo.marcar(m_lista->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    });
    connect(m_tipo, &QComboBox::currentIndexChanged, this, &TFEmailPersona::recargar);
    connect(m_filtro, &QLineEdit::textChanged, this, &TFEmailPersona::recargar);

    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Tipo de persona:"), m_tipo);
    campos->addRow(QStringLiteral("Filtro:"), m_filtro);
    auto *l = new QVBoxLayout(this);
    l->addLayout(campos);
    l->addWidget(m_lista, 1);
    l->addWidget(botones);
    resize(600, 460);
    recargar();
}

void TFEmailPersona::recargar()
{
    // The combo index is cast straight to DestinatariosEmail::Tipo, so the order of tipos() must
    // follow that enum.
    m_modelo.cargar(m_db, static_cast<DestinatariosEmail::Tipo>(m_tipo->currentIndex()), m_filtro->text(), FechaHoy());
    // Signals are blocked while the tree is rebuilt, so creating and unticking the new items does
    // not reach the model through itemChanged.
    const QSignalBlocker bloqueo(m_lista);
    m_lista->clear();
    for (const DestinatariosEmail::Fila &f : m_modelo.filas()) {
        auto *item = new QTreeWidgetItem(m_lista, {f.nombre, f.apellido, f.email});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every row starts unticked after each reload, including a reload caused by typing in the
        // filter.
        item->setCheckState(0, Qt::Unchecked);
    }
}

void TFEmailPersona::marcarTodos(bool marcados)
{
    // Signals are not blocked here, so each setCheckState emits itemChanged and updates the model
    // one row at a time.
    for (int i = 0; i < m_lista->topLevelItemCount(); ++i)
        m_lista->topLevelItem(i)->setCheckState(0, marcados ? Qt::Checked : Qt::Unchecked);
}

}  // namespace tenvora
