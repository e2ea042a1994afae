/*
 * Builds the action-history dialog: a read-only list of log rows, a filter bar for action,
 * contract ID and row limit that starts hidden, and the Opciones and Cerrar buttons. The
 * constructor records a "view" action through the module and then lists with the default limit.
 * Filtrar turns the limit text into an optional number and lists again with the current filter
 * texts. listar asks HistorialAcciones for rows from the module's database and replaces the whole
 * list with them.
 */
#include "shell/ui/tfhistorialacciones.h"

#include "core/dmodule1.h"
#include "core/ui/accionguardada.h"
#include "shell/ui/estilotenvora.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tenvora {

TFHistorialAcciones::TFHistorialAcciones(TDModule1 &modulo, Avisador &avisador, QWidget *padre)
    : QDialog(padre), m_modulo(modulo), m_avisador(avisador)
{
    setWindowTitle(HistorialAcciones::kTitulo);
    auto *encabezado = new QLabel(QStringLiteral("Historial de acciones"), this);
    EstiloTenvora::titulo(encabezado, 4);
    auto *explicacion = new QLabel(QStringLiteral("Guarda información sobre las acciones más importantes del trabajo.\n"
                                                  "El Código de PC sirve para identificar desde que computadora se "
                                                  "tomó la acción."),
                                   this);

    m_lista = new QTreeWidget(this);
    m_lista->setRootIsDecorated(false);
    m_lista->setUniformRowHeights(true);
    m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setHeaderLabels(HistorialAcciones::columnas());
    // Only as many sections as anchos() has entries are sized; any further column keeps the
    // header's default width.
    for (int c = 0; c < static_cast<int>(HistorialAcciones::anchos().size()); ++c)
        m_lista->header()->resizeSection(c, HistorialAcciones::anchos()[static_cast<size_t>(c)]);

    m_filtros = new QWidget(this);
    m_filtroAccion = new QLineEdit(m_filtros);
    m_filtroContrato = new QLineEdit(m_filtros);
    m_limite = new QLineEdit(QString::number(HistorialAcciones::kLimitePorDefecto), m_filtros);
    m_limite->setMaximumWidth(70);
    m_filtrar = new QPushButton(QStringLiteral("Filtrar"), m_filtros);
    auto *filtros = new QHBoxLayout(m_filtros);
    filtros->setContentsMargins(0, 0, 0, 0);
    filtros->addWidget(new QLabel(QStringLiteral("Filtro por Acción:"), m_filtros));
    filtros->addWidget(m_filtroAccion, 2);
    filtros->addWidget(new QLabel(QStringLiteral("Filtro por ID Contrato:"), m_filtros));
    filtros->addWidget(m_filtroContrato, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Límite:"), m_filtros));
    filtros->addWidget(m_limite);
    filtros->addWidget(m_filtrar);
    // Hidden until Opciones toggles it through alternarOpciones.
    m_filtros->hide();
    ConectarAccion(m_filtrar, &QPushButton::clicked, this, m_avisador, &TFHistorialAcciones::filtrar);

    auto *opciones = new QPushButton(QStringLiteral("Opciones"), this);
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    connect(opciones, &QPushButton::clicked, this, &TFHistorialAcciones::alternarOpciones);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    auto *botones = new QHBoxLayout;
    botones->addWidget(opciones);
    botones->addStretch();
    botones->addWidget(cerrar);

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(encabezado);
    principal->addWidget(explicacion);
    principal->addWidget(m_lista, 1);
    principal->addWidget(m_filtros);
    principal->addLayout(botones);
    resize(880, 560);

    // Recording comes before listing, so the first listing already holds this new entry; swapping
    // the two calls would leave it out until the next Filtrar.
    m_modulo.NuevaAccionHistorial(HistorialAcciones::kAccionVer);
    listar(HistorialAcciones::kLimitePorDefecto);
}

void TFHistorialAcciones::alternarOpciones()
{
    m_filtros->setVisible(!m_filtros->isVisible());
}

void TFHistorialAcciones::filtrar()
{
    // Whatever limiteDe makes of the typed text, including an empty optional, is passed to listar
    // unchanged.
    listar(HistorialAcciones::limiteDe(m_limite->text()));
}

void TFHistorialAcciones::listar(std::optional<int> limite)
{
    m_filtrar->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard undoes the wait cursor and re-enables Filtrar on every way out, including an
    // exception from the query, so neither is left stuck.
    const auto restaurar = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        m_filtrar->setEnabled(true);
    });
    const std::vector<FilaHistorial> filas =
        HistorialAcciones::listar(m_modulo.db(), m_filtroAccion->text(), m_filtroContrato->text(), limite);
    // Each call replaces the rows rather than appending to them.
    m_lista->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(filas.size()));
    for (const FilaHistorial &f : filas) {
        // The text order must match the headers from HistorialAcciones::columnas().
        auto *item = new QTreeWidgetItem(QStringList{f.fecha, f.hora, f.accion, f.contrato, f.pc});
        // The row's id travels hidden under Qt::UserRole of column 0.
        item->setData(0, Qt::UserRole, f.id);
        items << item;
    }
    // All rows go in with one call instead of one insert per row.
    m_lista->addTopLevelItems(items);
}

}  // namespace tenvora
