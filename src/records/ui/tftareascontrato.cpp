/*
 * Shows the tasks loaded by m_modelo for a contract in a read-only table. A context menu lets the
 * user remind, stop reminding, edit or delete the selected task, and buttons add a new task or
 * clear reminders. Every change goes through the model or the task editor, then mostrar rebuilds
 * the table from m_modelo.filas(), restoring the selected row by position. A table row number is
 * used directly as an index into filas(), so the table must list the model's rows in the same
 * order. When the model reports global, the column set changes and the new-task and clear buttons
 * are disabled.
 */
#include "records/ui/tftareascontrato.h"

#include "core/dmodule1.h"
#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "records/ui/tfnuevatarea.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tenvora {

TFTareasContrato::TFTareasContrato(TDModule1 &modulo, qint64 idcontrato, QWidget *padre, Opciones opciones)
    : QDialog(padre),
      m_modulo(modulo),
      m_opciones(std::move(opciones)),
      m_avisadorPropio(m_opciones.avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get()),
      m_modelo(modulo, idcontrato,
               (m_opciones.hoy.isValid() ? m_opciones.hoy : Reloj::hoy()).toString(QStringLiteral("yyyyMMdd")))
{
    setWindowTitle(TareasContrato::kTitulo);
    // Carriage returns in the text become newlines, and plain-text format keeps the label from
    // reading it as rich text.
    auto *texto = new QLabel(QString(TareasContrato::kTexto).replace(u'\r', u'\n'), this);
    texto->setTextFormat(Qt::PlainText);

    const std::vector<TareasContrato::Columna> &columnas = TareasContrato::columnas(m_modelo.global());
    m_filas = new QStandardItemModel(0, static_cast<int>(columnas.size()), this);
    m_lista = new QTableView(this);
    m_lista->setObjectName(QStringLiteral("LVTareas"));
    m_lista->setModel(m_filas);
    m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setContextMenuPolicy(Qt::CustomContextMenu);
    m_lista->verticalHeader()->hide();
    m_lista->verticalHeader()->setDefaultSectionSize(22);
    m_lista->horizontalHeader()->setStretchLastSection(true);
    // ancho sums the fixed column widths, so the window can be sized to them plus 60 pixels.
    int ancho = 0;
    for (size_t c = 0; c < columnas.size(); ++c) {
        m_filas->setHorizontalHeaderItem(static_cast<int>(c), new QStandardItem(columnas[c].titulo));
        m_lista->setColumnWidth(static_cast<int>(c), columnas[c].ancho);
        ancho += columnas[c].ancho;
    }

    m_menu = new QMenu(this);
    m_recordar = m_menu->addAction(QStringLiteral("Recordar esta tarea"));
    m_noRecordar = m_menu->addAction(QStringLiteral("No volver a recordar esta tarea"));
    m_menu->addSeparator();
    m_editar = m_menu->addAction(QStringLiteral("Editar Tarea"));
    m_eliminar = m_menu->addAction(QStringLiteral("Eliminar Tarea"));
    ConectarAccion(m_recordar, &QAction::triggered, this, *m_avisador, &TFTareasContrato::recordarTarea);
    ConectarAccion(m_noRecordar, &QAction::triggered, this, *m_avisador, &TFTareasContrato::noVolverARecordar);
    ConectarAccion(m_editar, &QAction::triggered, this, *m_avisador, &TFTareasContrato::editarTarea);
    ConectarAccion(m_eliminar, &QAction::triggered, this, *m_avisador, &TFTareasContrato::eliminarTarea);
    ConectarAccion(m_lista, &QTableView::customContextMenuRequested, this, *m_avisador,
                   [this](const QPoint &punto) { menu()->popup(m_lista->viewport()->mapToGlobal(punto)); });
    ConectarAccion(m_lista, &QTableView::doubleClicked, this, *m_avisador, &TFTareasContrato::editarTarea);

    m_nueva = new QPushButton(QStringLiteral("Nueva Tarea / Nota"), this);
    m_limpiar = new QPushButton(TareasContrato::kBotonLimpiar, this);
    auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    // In global mode the new-task and clear buttons are off; limpiarRecordatorios also checks
    // global on its own.
    m_nueva->setEnabled(!m_modelo.global());
    m_limpiar->setEnabled(!m_modelo.global());
    ConectarAccion(m_nueva, &QPushButton::clicked, this, *m_avisador, &TFTareasContrato::nuevaTarea);
    ConectarAccion(m_limpiar, &QPushButton::clicked, this, *m_avisador, &TFTareasContrato::limpiarRecordatorios);
    ConectarAccion(aceptar, &QPushButton::clicked, this, *m_avisador, &QDialog::accept);
    // No button auto-defaults, so Enter does not trigger Nueva Tarea or Limpiar.
    for (QPushButton *b : {m_nueva, m_limpiar, aceptar})
        b->setAutoDefault(false);

    auto *botones = new QHBoxLayout;
    botones->addWidget(m_nueva);
    botones->addWidget(m_limpiar);
    botones->addStretch(1);
    botones->addWidget(aceptar);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(texto);
    disposicion->addWidget(m_lista, 1);
    disposicion->addLayout(botones);
    resize(ancho + 60, 420);

    // The first listing runs inside EjecutarGuardado with the same avisador the connected actions
    // use.
    EjecutarGuardado(*m_avisador, [this] {
        m_modelo.listar();
        mostrar();
    });
}

TFTareasContrato::~TFTareasContrato() = default;

void TFTareasContrato::mostrar()
{
    // The current row number is saved and reselected after the rebuild if it still exists.
    // Selection follows position, not task id. After deleting row 3, the task that moved up into
    // row 3 is selected; deleting the last row leaves nothing selected.
    const int actual = m_lista->currentIndex().row();
    m_filas->removeRows(0, m_filas->rowCount());
    const QColor amarillo(255, 255, 6);
    for (const FilaTarea &f : m_modelo.filas()) {
        QList<QStandardItem *> items;
        for (const QString &t : TareasContrato::textos(f, m_modelo.global())) {
            auto *item = new QStandardItem(t);
            // A highlighted task gets a yellow background on every cell of its row.
            if (f.resaltada())
                item->setData(amarillo, Qt::BackgroundRole);
            items << item;
        }
        m_filas->appendRow(items);
    }
    if (actual >= 0 && actual < m_filas->rowCount())
        seleccionar(actual);
}

void TFTareasContrato::seleccionar(int fila)
{
    m_lista->selectRow(fila);
    m_lista->setCurrentIndex(m_filas->index(fila, 0));
}

const FilaTarea *TFTareasContrato::seleccionada() const
{
    const QModelIndexList filas = m_lista->selectionModel()->selectedRows();
    if (filas.isEmpty())
        return nullptr;
    // Only the first selected row counts. A row number past the end of filas() gives null instead
    // of an out-of-range read.
    const size_t fila = static_cast<size_t>(filas.first().row());
    return fila < m_modelo.filas().size() ? &m_modelo.filas()[fila] : nullptr;
}

QMenu *TFTareasContrato::menu()
{
    const FilaTarea *fila = seleccionada();
    // For a selected row exactly one of the two reminder actions is enabled, chosen by
    // puedeRecordar. With no row, all four actions are off.
    m_recordar->setEnabled(fila && TareasContrato::puedeRecordar(*fila));
    m_noRecordar->setEnabled(fila && !TareasContrato::puedeRecordar(*fila));
    m_editar->setEnabled(fila);
    m_eliminar->setEnabled(fila);
    return m_menu;
}

QAction *TFTareasContrato::accion(const QString &texto) const
{
    // Matches the exact action text; returns null when no action has that text.
    for (QAction *a : m_menu->actions())
        if (a->text() == texto)
            return a;
    return nullptr;
}

void TFTareasContrato::editor(ModeloNuevaTarea modelo)
{
    TFNuevaTarea ventana(m_modulo, std::move(modelo), this, m_opciones.avisador, m_opciones.ejecutar);
    // The editor's result is ignored. The list is read again and redrawn whether it was accepted
    // or not.
    ejecutarDialogo(m_opciones.ejecutar, ventana);
    m_modelo.listar();
    mostrar();
}

void TFTareasContrato::nuevaTarea()
{
    // The new task gets this contract and today, from the same source as the constructor.
    editor(ModeloNuevaTarea::alta(m_modelo.idcontrato(), m_opciones.hoy.isValid() ? m_opciones.hoy : Reloj::hoy()));
}

void TFTareasContrato::editarTarea()
{
    const FilaTarea *fila = seleccionada();
    if (!fila)
        return;
    // When modificar returns nothing, no editor opens.
    if (std::optional<ModeloNuevaTarea> modelo = ModeloNuevaTarea::modificar(m_modulo.db(), fila->id))
        editor(std::move(*modelo));
}

void TFTareasContrato::recordarTarea()
{
    if (const FilaTarea *fila = seleccionada()) {
        // Only mostrar follows, not listar, so the table shows whatever filas() holds after
        // recordar.
        m_modelo.recordar(fila->id);
        mostrar();
    }
}

void TFTareasContrato::noVolverARecordar()
{
    if (const FilaTarea *fila = seleccionada()) {
        m_modelo.noVolverARecordar(fila->id);
        mostrar();
    }
}

void TFTareasContrato::eliminarTarea()
{
    const FilaTarea *fila = seleccionada();
    // The table is redrawn only when eliminar returns true; a false result leaves it as it is.
    if (fila && m_modelo.eliminar(*m_avisador, fila->id))
        mostrar();
}

void TFTareasContrato::limpiarRecordatorios()
{
    // Global mode is refused here as well, not only by disabling the button.
    if (!m_modelo.global() && m_modelo.limpiarRecordatorios(*m_avisador))
        mostrar();
}

}  // namespace tenvora
