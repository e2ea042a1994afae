/*
 * Shows the receipt files of a ModeloRecibosEmitidos in a QStandardItemModel table, one party at a
 * time, chosen by two radio buttons. The constructor only builds the widgets. The model reads the
 * files on the first showEvent through cargar, and mostrar rebuilds every row for the chosen party
 * after each load, switch or deletion. The buttons act on the path kept in the hidden Ruta column
 * of the selected row. Opening files goes through m_abrirUrl, so it can be replaced.
 */
#include "settlements/ui/listarecibosemitidos.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "core/ui/portapapeles.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Sort role holding a key separate from the shown text, so header clicks sort dates and periods by
// their stored form.
constexpr int kRolOrden = Qt::UserRole + 1;

}  // namespace

ListaRecibosEmitidos::ListaRecibosEmitidos(BaseDatos &db, qint64 idcontrato, const QString &carpetaRecibos,
                                           QWidget *padre, Avisador *avisador)
    : QWidget(padre),
      m_modelo(db, carpetaRecibos.isEmpty() ? ModeloRecibosEmitidos::carpetaRecibosOficina() : carpetaRecibos, idcontrato),
      m_avisador(avisador),
      m_abrirUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    // Without a caller's avisador, one owned through m_avisadorPropio is used, so m_avisador is
    // never null afterwards.
    if (!m_avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }
    m_espera = new QLabel(ModeloRecibosEmitidos::kCargando, this);
    m_espera->setVisible(false);
    m_inquilino = new QRadioButton(this);
    m_propietario = new QRadioButton(this);
    m_inquilino->setChecked(true);

    // Six columns in Columna order; the last two titles label the hidden path and sort-key
    // columns.
    m_filas = new QStandardItemModel(0, 6, this);
    QStringList titulos = ModeloRecibosEmitidos::columnas();
    titulos << QStringLiteral("Ruta") << QStringLiteral("Orden");
    m_filas->setHorizontalHeaderLabels(titulos);
    m_filas->setSortRole(kRolOrden);
    m_tabla = new QTableView(this);
    m_tabla->setModel(m_filas);
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->setSortingEnabled(true);
    m_tabla->setAlternatingRowColors(true);
    m_tabla->verticalHeader()->hide();
    m_tabla->verticalHeader()->setDefaultSectionSize(22);
    m_tabla->setColumnHidden(Ruta, true);
    m_tabla->setColumnHidden(ClaveOrden, true);
    m_tabla->horizontalHeader()->setStretchLastSection(false);
    m_tabla->setColumnWidth(FechaEmision, 140);
    m_tabla->setColumnWidth(Periodo, 120);
    m_tabla->setColumnWidth(NroRecibo, 90);
    m_tabla->horizontalHeader()->setSectionResizeMode(Archivo, QHeaderView::Stretch);

    auto *abrir = new QPushButton(QStringLiteral("Abrir PDF"), this);
    auto *ver = new QPushButton(QStringLiteral("Ver PDF (en explorardor de archivos)"), this);
    auto *copiar = new QPushButton(QStringLiteral("Copiar al portapapeles"), this);
    auto *borrar = new QPushButton(QStringLiteral("Borrar Recibo"), this);

    auto *opciones = new QHBoxLayout;
    opciones->addWidget(m_inquilino);
    opciones->addSpacing(16);
    opciones->addWidget(m_propietario);
    opciones->addStretch();
    opciones->addWidget(m_espera);
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : {abrir, ver, copiar})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(borrar);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(opciones);
    disposicion->addWidget(m_tabla, 1);
    disposicion->addLayout(botones);

    ConectarAccion(m_inquilino, &QRadioButton::toggled, this, *m_avisador, [this](bool marcado) {
        if (marcado)
            mostrar(ModeloRecibosEmitidos::Inquilino);
    });
    ConectarAccion(m_propietario, &QRadioButton::toggled, this, *m_avisador, [this](bool marcado) {
        if (marcado)
            mostrar(ModeloRecibosEmitidos::Propietario);
    });
    ConectarAccion(m_tabla, &QTableView::doubleClicked, this, *m_avisador, &ListaRecibosEmitidos::abrirPdf);
    ConectarAccion(abrir, &QPushButton::clicked, this, *m_avisador, &ListaRecibosEmitidos::abrirPdf);
    ConectarAccion(ver, &QPushButton::clicked, this, *m_avisador, &ListaRecibosEmitidos::verEnCarpeta);
    ConectarAccion(copiar, &QPushButton::clicked, this, *m_avisador, &ListaRecibosEmitidos::copiarAlPortapapeles);
    ConectarAccion(borrar, &QPushButton::clicked, this, *m_avisador, &ListaRecibosEmitidos::borrarRecibo);
    // Fills the table from the model as it stands before any files are read; reading waits for the
    // first show.
    mostrar(m_para);
}

ListaRecibosEmitidos::~ListaRecibosEmitidos() = default;

QRadioButton *ListaRecibosEmitidos::opcion(int para) const
{
    return para == ModeloRecibosEmitidos::Propietario ? m_propietario : m_inquilino;
}

void ListaRecibosEmitidos::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (!m_cargado)
        cargar();
}

void ListaRecibosEmitidos::cargar()
{
    m_espera->setVisible(true);
    // Lets the waiting label paint before the blocking read, while excluding user input so no
    // click is handled halfway through.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_modelo.cargar();
    // Only the first show triggers a read; later calls to cargar read again regardless.
    m_cargado = true;
    m_espera->setVisible(false);
    mostrar(m_para);
}

void ListaRecibosEmitidos::mostrar(int para)
{
    m_para = para;
    m_inquilino->setText(m_modelo.textoOpcion(ModeloRecibosEmitidos::Inquilino));
    m_propietario->setText(m_modelo.textoOpcion(ModeloRecibosEmitidos::Propietario));
    // Every row is discarded and rebuilt, which also drops the current selection.
    m_filas->removeRows(0, m_filas->rowCount());
    for (const FilaReciboEmitido &f : m_modelo.filas(para)) {
        QList<QStandardItem *> items;
        const QStringList textos = {f.fechaEmision, f.periodo, f.nroRecibo, f.archivo, f.ruta, f.claveOrden};
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QStandardItem(textos.at(c));
            // Dates and periods sort by their stored form, not by their text.
            const QString orden = c == FechaEmision ? f.claveOrden : c == Periodo ? f.mesPago : textos.at(c);
            item->setData(orden, kRolOrden);
            items << item;
        }
        m_filas->appendRow(items);
    }
    // Each rebuild restores ascending order by the hidden key, replacing any order the user chose
    // by clicking a header.
    m_tabla->sortByColumn(ClaveOrden, Qt::AscendingOrder);
}

QString ListaRecibosEmitidos::rutaSeleccionada() const
{
    const QModelIndexList filas = m_tabla->selectionModel()->selectedRows(Ruta);
    // Single selection means at most one row; its Ruta cell holds the full path.
    return filas.isEmpty() ? QString() : filas.first().data().toString();
}

void ListaRecibosEmitidos::abrirPdf()
{
    const QString ruta = rutaSeleccionada();
    // A path whose file no longer exists is ignored silently, and the opener's result is not
    // checked.
    if (!ruta.isEmpty() && QFileInfo::exists(ruta))
        m_abrirUrl(QUrl::fromLocalFile(ruta));
}

void ListaRecibosEmitidos::verEnCarpeta()
{
    const QString ruta = rutaSeleccionada();
    if (!ruta.isEmpty())
        m_abrirUrl(QUrl::fromLocalFile(QFileInfo(ruta).absolutePath()));
}

void ListaRecibosEmitidos::copiarAlPortapapeles()
{
    CopiarArchivoAlPortapapeles(rutaSeleccionada());
}

void ListaRecibosEmitidos::borrarRecibo()
{
    const QString ruta = rutaSeleccionada();
    if (ruta.isEmpty())
        return;
    // The list is rebuilt only when the model reports the deletion happened; the model asks or
    // warns through the avisador.
    if (m_modelo.borrar(*m_avisador, ruta))
        mostrar(m_para);
}

}  // namespace tenvora
