/*
 * Implements the shared record picker: a search box over a read-only table whose first cell in
 * each row stores the record's id under a private data role. Subclasses fill the rows through
 * cargarFilas, decide matches in coincide, and supply crearNuevo and recargar for "Nuevo...".
 * Typing calls filtrar, which hides rows that do not match, keeps a valid current row, and
 * refreshes the count and Aceptar. aceptar turns the current row, or the visible selected rows,
 * into ids in m_elegidos and m_elegido and then accepts. Every signal is wired through
 * ConectarAccion with the dialog's own AvisadorVentanas.
 */
#include "records/ui/tfselectorregistro.h"

#include "core/ui/accionguardada.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tenvora {

namespace {

// Role under which the first cell of each row stores the record id. seleccionar and aceptar read
// it back from there.
constexpr int kRolId = Qt::UserRole + 1;

// Up and down in the search box move through the list, so the keyboard
// never has to leave the box.
class FlechasALaTabla : public QObject {
public:
    FlechasALaTabla(QTableView *tabla, QObject *padre) : QObject(padre), m_tabla(tabla) {}

protected:
    // Up, Down, PageUp and PageDown are sent to the table and swallowed, so the text cursor in the
    // box stays put. Every other key and event type goes through unchanged.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if (tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown) {
                // A fresh event without modifiers is sent, so Shift or Ctrl with an arrow moves
                // the table like a plain arrow.
                QKeyEvent copia(QEvent::KeyPress, tecla, Qt::NoModifier);
                QCoreApplication::sendEvent(m_tabla, &copia);
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QTableView *m_tabla;
};

}  // namespace

TFSelectorRegistro::TFSelectorRegistro(QWidget *padre, const QString &titulo, const QStringList &columnas,
                                       bool conNuevo)
    : QDialog(padre)
{
    setWindowTitle(titulo);

    m_buscador = new QLineEdit(this);
    m_buscador->setObjectName(QStringLiteral("buscar"));
    m_buscador->setClearButtonEnabled(true);
    auto *buscar = new QLabel(QStringLiteral("Buscar:"), this);
    buscar->setBuddy(m_buscador);

    // The column count comes from the header list; cargarFilas pads short rows up to it.
    m_modelo = new QStandardItemModel(0, static_cast<int>(columnas.size()), this);
    m_modelo->setHorizontalHeaderLabels(columnas);
    m_tabla = new QTableView(this);
    m_tabla->setObjectName(QStringLiteral("lista"));
    m_tabla->setModel(m_modelo);
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->setAlternatingRowColors(true);
    m_tabla->setWordWrap(false);
    m_tabla->verticalHeader()->hide();
    m_tabla->verticalHeader()->setDefaultSectionSize(m_tabla->fontMetrics().height() + 8);
    m_tabla->horizontalHeader()->setStretchLastSection(true);
    m_tabla->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_tabla->horizontalHeader()->setHighlightSections(false);
    // The filter is parented to the dialog, which frees it.
    m_buscador->installEventFilter(new FlechasALaTabla(m_tabla, this));

    m_cantidad = new QLabel(this);
    m_cantidad->setObjectName(QStringLiteral("cantidad"));

    auto *nuevoBoton = new QPushButton(QStringLiteral("Nuevo..."), this);
    nuevoBoton->setObjectName(QStringLiteral("nuevo"));
    // Only Aceptar is the default button, so Enter in the search box picks the current row instead
    // of pressing Nuevo or Cancelar.
    nuevoBoton->setAutoDefault(false);
    // The button is hidden rather than left out, so the layout and connections are the same either
    // way.
    nuevoBoton->setVisible(conNuevo);
    m_aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    m_aceptar->setObjectName(QStringLiteral("aceptar"));
    m_aceptar->setDefault(true);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setAutoDefault(false);

    ConectarAccion(m_buscador, &QLineEdit::textChanged, this, m_avisador, &TFSelectorRegistro::filtrar);
    ConectarAccion(m_tabla, &QTableView::doubleClicked, this, m_avisador, [this] { aceptar(); });
    ConectarAccion(nuevoBoton, &QPushButton::clicked, this, m_avisador, &TFSelectorRegistro::nuevo);
    ConectarAccion(m_aceptar, &QPushButton::clicked, this, m_avisador, [this] { aceptar(); });
    ConectarAccion(cancelar, &QPushButton::clicked, this, m_avisador, &QDialog::reject);

    auto *busqueda = new QHBoxLayout;
    busqueda->addWidget(buscar);
    busqueda->addWidget(m_buscador, 1);
    auto *botones = new QHBoxLayout;
    botones->addWidget(nuevoBoton);
    botones->addWidget(m_cantidad);
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(cancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(busqueda);
    layout->addWidget(m_tabla, 1);
    layout->addLayout(botones);
    resize(720, 460);
    m_buscador->setFocus();
}

void TFSelectorRegistro::cargarFilas(const std::vector<std::pair<qint64, QStringList>> &filas)
{
    // Every existing row is removed first, so each call replaces the whole list.
    m_modelo->removeRows(0, m_modelo->rowCount());
    for (const auto &[id, celdas] : filas) {
        QList<QStandardItem *> items;
        for (const QString &celda : celdas)
            items << new QStandardItem(celda);
        // Rows with fewer cells than columns are padded with empty items.
        while (items.size() < m_modelo->columnCount())
            items << new QStandardItem;
        // The id goes only on the first cell, which is where seleccionar and aceptar look for it.
        items.first()->setData(id, kRolId);
        m_modelo->appendRow(items);
    }
    m_tabla->resizeColumnsToContents();
    // Every column except the last gets 16 pixels of padding, capped at 280, while the last one
    // stretches. For example, a column measured at 100 becomes 116, and one measured at 300
    // becomes 280.
    for (int c = 0; c + 1 < m_modelo->columnCount(); ++c)
        m_tabla->setColumnWidth(c, std::min(m_tabla->columnWidth(c) + 16, 280));
    // Reapplies the current search so the new rows obey it. This also picks a new current row if
    // the old one no longer exists.
    filtrar(m_buscador->text());
}

void TFSelectorRegistro::filtrar(const QString &filtro)
{
    // primera is the first visible row, or -1 when nothing matches.
    int primera = -1;
    for (int fila = 0; fila < m_modelo->rowCount(); ++fila) {
        const bool visible = coincide(fila, filtro);
        m_tabla->setRowHidden(fila, !visible);
        if (visible && primera < 0)
            primera = fila;
    }
    const QModelIndex actual = m_tabla->currentIndex();
    // The current row is kept while it still matches. Otherwise the first match becomes selected
    // and current, or both are cleared when nothing matches. For example, if current row 4 is
    // hidden by the new text and rows 2 and 7 match, row 2 becomes current.
    if (!actual.isValid() || m_tabla->isRowHidden(actual.row())) {
        if (primera >= 0)
            m_tabla->selectRow(primera);
        else
            m_tabla->clearSelection();
        m_tabla->setCurrentIndex(primera >= 0 ? m_modelo->index(primera, 0) : QModelIndex());
    }
    actualizarCantidad();
}

int TFSelectorRegistro::filasVisibles() const
{
    int visibles = 0;
    for (int fila = 0; fila < m_modelo->rowCount(); ++fila)
        visibles += m_tabla->isRowHidden(fila) ? 0 : 1;
    return visibles;
}

bool TFSelectorRegistro::seleccionar(qint64 id)
{
    for (int fila = 0; fila < m_modelo->rowCount(); ++fila) {
        // Only the first cell's id is compared, and hidden rows are skipped, so a record that is
        // listed but filtered out returns false. When ids repeat, the first matching row wins.
        if (m_modelo->item(fila, 0)->data(kRolId).toLongLong() == id && !m_tabla->isRowHidden(fila)) {
            m_tabla->selectRow(fila);
            m_tabla->setCurrentIndex(m_modelo->index(fila, 0));
            m_tabla->scrollTo(m_modelo->index(fila, 0));
            return true;
        }
    }
    return false;
}

void TFSelectorRegistro::permitirVarios()
{
    // aceptar checks for this mode to decide whether to read the whole selection.
    m_tabla->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

bool TFSelectorRegistro::aceptar()
{
    std::vector<int> filas;
    // Selected rows hidden by the filter are dropped, and the rest are sorted by row, so
    // m_elegidos follows list order rather than click order.
    if (m_tabla->selectionMode() == QAbstractItemView::ExtendedSelection) {
        for (const QModelIndex &i : m_tabla->selectionModel()->selectedRows())
            if (!m_tabla->isRowHidden(i.row()))
                filas.push_back(i.row());
        std::sort(filas.begin(), filas.end());
    }
    const QModelIndex actual = m_tabla->currentIndex();
    // The visible current row is used when no visible row is selected, in either selection mode.
    if (filas.empty() && actual.isValid() && !m_tabla->isRowHidden(actual.row()))
        filas.push_back(actual.row());
    // With neither, the earlier choice is kept and the dialog stays open.
    if (filas.empty())
        return false;
    m_elegidos.clear();
    for (const int fila : filas)
        m_elegidos.push_back(m_modelo->item(fila, 0)->data(kRolId).toLongLong());
    // With several rows chosen, m_elegido is the topmost one.
    m_elegido = m_elegidos.front();
    accept();
    return true;
}

std::optional<qint64> TFSelectorRegistro::ejecutar()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_elegido;
}

// Runs "Nuevo...": a record created by the subclass is looked up in the reloaded list and accepted
// at once. If it is not found, the picker stays open.
void TFSelectorRegistro::nuevo()
{
    const std::optional<qint64> id = crearNuevo();
    if (!id)
        return;
    // Clearing the search (which refilters through textChanged) keeps the new record from being
    // hidden by the old filter.
    m_buscador->clear();
    recargar();
    if (seleccionar(*id))
        aceptar();
}

void TFSelectorRegistro::actualizarCantidad()
{
    const int visibles = filasVisibles();
    // The singular is used only for exactly one, so the label reads "1 registro", "0 registros" or
    // "12 registros". Aceptar is disabled while no row is visible.
    m_cantidad->setText(visibles == 1 ? QStringLiteral("1 registro") : QStringLiteral("%1 registros").arg(visibles));
    m_aceptar->setEnabled(visibles > 0);
}

}  // namespace tenvora
