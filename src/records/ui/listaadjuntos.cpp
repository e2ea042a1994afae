/*
 * Lists a contract's attachments from AdjuntosContrato in a three-column model, keeping the
 * FilaAdjunto rows in m_adjuntos in the same order so a table row indexes them directly. The menu,
 * double click and "Agregar Archivo" all run through ConectarAccion with the list's Avisador. Each
 * action that changes the files calls cargar, which reloads and emits cambiada with the tab
 * caption. Opening and picking files come from Opciones, so both can be replaced.
 */
#include "records/ui/listaadjuntos.h"

#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/portapapeles.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tenvora {

// Members are initialised in declaration order, so m_opciones is filled before the avisador and
// the folder are chosen from it, and m_avisadorPropio exists before m_avisador may point to it.
ListaAdjuntos::ListaAdjuntos(BaseDatos &db, qint64 idcontrato, QWidget *padre, Opciones opciones)
    : QWidget(padre),
      m_db(db),
      m_idcontrato(idcontrato),
      m_opciones(std::move(opciones)),
      m_avisadorPropio(m_opciones.avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get()),
      m_adjuntosContrato(m_opciones.carpetaAdjuntos.isEmpty() ? AdjuntosContrato::deLaOficina()
                                                              : AdjuntosContrato(m_opciones.carpetaAdjuntos))
{
    // Empty callbacks get their defaults here, after m_opciones has been moved in.
    if (!m_opciones.abrirUrl)
        m_opciones.abrirUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    if (!m_opciones.elegirArchivo)
        m_opciones.elegirArchivo = [this] {
            return QFileDialog::getOpenFileName(this, QStringLiteral("Agregar Archivo"), QString(),
                                                AdjuntosContrato::kFiltro);
        };

    m_filas = new QStandardItemModel(0, 3, this);
    m_filas->setHorizontalHeaderLabels({QStringLiteral("Archivo"), QStringLiteral("Tipo de archivo"), QStringLiteral("Espacio")});
    m_tabla = new QTableView(this);
    m_tabla->setModel(m_filas);
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tabla->verticalHeader()->hide();
    m_tabla->verticalHeader()->setDefaultSectionSize(22);
    m_tabla->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tabla->setColumnWidth(1, 130);
    m_tabla->setColumnWidth(2, 110);

    m_menu = new QMenu(this);
    const std::pair<const char *, void (ListaAdjuntos::*)()> entradas[] = {
        {"Ver / Abrir  Archivo", &ListaAdjuntos::abrirArchivo},
        {"Copiar al portapapeles", &ListaAdjuntos::copiarAlPortapapeles},
        {"Borrar Archivo", &ListaAdjuntos::borrarArchivo},
    };
    // Each entry calls its member function through the guard, reporting to m_avisador.
    for (const auto &[texto, metodo] : entradas)
        ConectarAccion(m_menu->addAction(QString::fromUtf8(texto)), &QAction::triggered, this, *m_avisador, metodo);
    ConectarAccion(m_tabla, &QTableView::customContextMenuRequested, this, *m_avisador,
                   [this](const QPoint &punto) { menu()->popup(m_tabla->viewport()->mapToGlobal(punto)); });
    ConectarAccion(m_tabla, &QTableView::doubleClicked, this, *m_avisador, &ListaAdjuntos::abrirArchivo);

    auto *agregar = new QPushButton(QStringLiteral("Agregar Archivo"), this);
    agregar->setAutoDefault(false);
    ConectarAccion(agregar, &QPushButton::clicked, this, *m_avisador, &ListaAdjuntos::agregarArchivo);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(agregar);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(m_tabla, 1);
    disposicion->addLayout(botones);
}

ListaAdjuntos::~ListaAdjuntos() = default;

void ListaAdjuntos::cargar()
{
    // m_adjuntos is replaced before the rows are rebuilt, and rows are appended in its order,
    // keeping row i matched to m_adjuntos[i].
    m_adjuntos = m_adjuntosContrato.listar(m_db, m_idcontrato);
    m_filas->removeRows(0, m_filas->rowCount());
    for (const FilaAdjunto &f : m_adjuntos) {
        QList<QStandardItem *> items;
        for (const QString &t : {f.archivo.nombre, f.archivo.tipo, f.espacio()}) {
            auto *item = new QStandardItem(t);
            // Files missing on disk show grey, and each cell's tooltip is the full path.
            item->setData(QColor(f.existe ? Qt::black : Qt::gray), Qt::ForegroundRole);
            item->setToolTip(f.rutaCompleta);
            items << item;
        }
        m_filas->appendRow(items);
    }
    // Emitted on every load, including an empty one, so the caption always follows the count.
    Q_EMIT cambiada(titulo());
}

void ListaAdjuntos::seleccionar(int fila)
{
    m_tabla->selectRow(fila);
}

const FilaAdjunto *ListaAdjuntos::seleccionado() const
{
    const QModelIndexList filas = m_tabla->selectionModel()->selectedRows();
    if (filas.isEmpty())
        return nullptr;
    const size_t fila = static_cast<size_t>(filas.first().row());
    // A row beyond m_adjuntos yields nullptr rather than an out-of-range element.
    return fila < m_adjuntos.size() ? &m_adjuntos[fila] : nullptr;
}

QMenu *ListaAdjuntos::menu()
{
    // All entries share one state: disabled when the list is empty, enabled otherwise, whether or
    // not a row is selected.
    for (QAction *a : m_menu->actions())
        a->setEnabled(!m_adjuntos.empty());
    return m_menu;
}

QAction *ListaAdjuntos::accion(const QString &texto) const
{
    // Matches the exact action text, including the two spaces in "Ver / Abrir  Archivo".
    for (QAction *a : m_menu->actions())
        if (a->text() == texto)
            return a;
    return nullptr;
}

void ListaAdjuntos::agregarArchivo()
{
    const QString origen = m_opciones.elegirArchivo();
    // An empty path means the picker was cancelled, so nothing is stored or reloaded.
    if (origen.isEmpty())
        return;
    m_adjuntosContrato.adjuntar(m_db, m_idcontrato, origen, Reloj::ahora().time());
    cargar();
}

void ListaAdjuntos::abrirArchivo()
{
    const FilaAdjunto *f = seleccionado();
    if (!f)
        return;
    if (!f->existe) {
        // Falls back to the stored archivo.ruta when no full path was resolved.
        m_avisador->error(kSinArchivo + (f->rutaCompleta.isEmpty() ? f->archivo.ruta : f->rutaCompleta));
        return;
    }
    if (!m_opciones.abrirUrl(QUrl::fromLocalFile(f->rutaCompleta)))
        m_avisador->error(QStringLiteral("No se pudo abrir el archivo con el programa predeterminado.\rArchivo: ") +
                          f->rutaCompleta);
}

void ListaAdjuntos::copiarAlPortapapeles()
{
    // A missing file is skipped without a message.
    if (const FilaAdjunto *f = seleccionado(); f && f->existe)
        CopiarArchivoAlPortapapeles(f->rutaCompleta);
}

void ListaAdjuntos::borrarArchivo()
{
    const FilaAdjunto *f = seleccionado();
    // borrar gets the avisador, and the list reloads only when it reports success.
    if (f && m_adjuntosContrato.borrar(m_db, *m_avisador, f->archivo.id))
        cargar();
}

}  // namespace tenvora
