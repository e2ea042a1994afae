/*
 * Builds the contracts tab: a filter bar with a hidden options panel, a record count, the contract
 * table backed by ModeloListaContratos, and a message that replaces the table when nothing
 * matches. iniciarBusqueda() reloads the whole list from the database and then calls
 * aplicarFiltros(), which narrows it to the rows that match filtro(); changing a combo runs only
 * aplicarFiltros(). Column order, widths and hidden columns are read from the layout file once in
 * the constructor and written back after that on searches, column moves, column selection and
 * hiding. Edit, delete and open reload the list and emit registrosCambiados(), while highlighting
 * only reloads. Dialogs, file choice and contract opening go through the Opciones hooks when these
 * are set.
 */
#include "shell/ui/pestanacontratos.h"

#include "core/archivoini.h"
#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/columnaslista.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/oficina.h"
#include "core/exportacioncsv.h"
#include "core/ui/accionguardada.h"
#include "core/ui/archivocsv.h"
#include "documents/ui/impresionesreportes.h"
#include "records/borrarcontrato.h"
#include "records/editorcontrato.h"
#include "records/ui/tfcontrato.h"
#include "settlements/ui/tfdetallecontrato.h"
#include "shell/sesionprincipal.h"
#include "shell/ui/modelolistacontratos.h"
#include "shell/ui/tfseleccionarcolumnas.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tenvora {

namespace {

// Fixed heights in pixels for the filter bar, one with only the search row and one with the
// options frame open; alternarOpciones() switches between them.
constexpr int kAltoFiltros = 41;
constexpr int kAltoFiltrosAmpliado = 145;

QComboBox *lista(const QString &nombre, const QStringList &textos, int seleccionado, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->addItems(textos);
    c->setCurrentIndex(seleccionado);
    return c;
}

// A 16x16 swatch for the highlight menu; drawRect(0, 0, 15, 15) places the dark grey outline just
// inside the pixmap's edge.
QIcon muestraColor(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    QPainter p(&pixmap);
    p.setPen(Qt::darkGray);
    p.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

}  // namespace

PestanaContratos::PestanaContratos(SesionPrincipal &sesion, Avisador &avisador, Opciones opciones, QWidget *padre)
    : QWidget(padre), m_sesion(sesion), m_avisador(avisador), m_opciones(std::move(opciones))
{
    setObjectName(QStringLiteral("pestanaContratos"));
    m_modelo = new ModeloListaContratos(this);
    // Colours are read before crearMenu() runs, because the menu's swatches are painted from the
    // model's colours at that moment.
    m_modelo->leerColores(m_sesion.config);

    m_tabla = new QTableView(this);
    m_tabla->setObjectName(QStringLiteral("listaContratos"));
    m_tabla->setModel(m_modelo);
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->setWordWrap(false);
    m_tabla->setShowGrid(false);
    m_tabla->verticalHeader()->hide();
    m_tabla->verticalHeader()->setDefaultSectionSize(m_tabla->fontMetrics().height() + 6);
    m_tabla->horizontalHeader()->setSectionsMovable(true);
    m_tabla->horizontalHeader()->setHighlightSections(false);
    m_tabla->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Sorting is off in the view so the view never calls sort() by itself; header clicks are
    // handled by hand below.
    m_tabla->setSortingEnabled(false);
    m_tabla->horizontalHeader()->setSortIndicatorShown(false);
    m_tabla->horizontalHeader()->setSectionsClickable(true);
    m_tabla->setContextMenuPolicy(Qt::CustomContextMenu);
    // Never narrower than the header's own text, whatever the font.
    const QFontMetrics metricas = m_tabla->horizontalHeader()->fontMetrics();
    // c.id is used as the logical column index. Each width becomes at least the title's width plus
    // 24 pixels.
    for (const ColumnaLista &c : ListaContratos::columnasIniciales())
        m_tabla->setColumnWidth(c.id, std::max(c.ancho, metricas.horizontalAdvance(c.titulo) + 24));

    // Clicking the sort column again reverses it; another column starts ascending.
    ConectarAccion(m_tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, m_avisador, [this](int columna) {
        // Only an ascending indicator on the same column flips to descending. For example,
        // clicking column 3 while it shows ascending sorts it descending, clicking it again sorts
        // ascending, and clicking column 5 sorts it ascending.
        QHeaderView *h = m_tabla->horizontalHeader();
        const Qt::SortOrder orden = h->isSortIndicatorShown() && h->sortIndicatorSection() == columna &&
                                            h->sortIndicatorOrder() == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        h->setSortIndicatorShown(true);
        h->setSortIndicator(columna, orden);
        m_modelo->sort(columna, orden);
    });
    ConectarAccion(m_tabla->horizontalHeader(), &QHeaderView::sectionMoved, this, m_avisador,
        [this] { guardarDisposicion(); });
    ConectarAccion(m_tabla, &QTableView::doubleClicked, this, m_avisador, [this](const QModelIndex &i) {
        // idContrato() returns 0 when there is no contract, so a double click on a row without one
        // does nothing.
        if (const qint64 id = m_modelo->idContrato(i.row()))
            abrirContrato(id);
    });
    // The position arrives in viewport coordinates, so it is mapped from the viewport, not from
    // the table.
    ConectarAccion(m_tabla, &QWidget::customContextMenuRequested, this, m_avisador,
            [this](const QPoint &p) { m_menu->popup(m_tabla->viewport()->mapToGlobal(p)); });

    m_vacio = new QLabel(QStringLiteral("No hay contratos que coincidan con la búsqueda."), this);
    m_vacio->setObjectName(QStringLiteral("sinContratos"));
    m_vacio->setAlignment(Qt::AlignCenter);
    m_vacio->setStyleSheet(QStringLiteral("color: #777; font-size: 13pt;"));
    m_vacio->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(crearFiltros());
    m_registros = new QLabel(this);
    m_registros->setObjectName(QStringLiteral("registrosContratos"));
    QFont negrita = m_registros->font();
    negrita.setBold(true);
    m_registros->setFont(negrita);
    layout->addWidget(m_registros);
    layout->addWidget(m_tabla, 1);
    // Both the table and the message take the stretch; aplicarFiltros() shows exactly one of them.
    layout->addWidget(m_vacio, 1);
    crearMenu();

    // The layout is loaded before the first search, and cargarDisposicion() sets
    // m_disposicionCargada only at its end. Without that, the section moves it makes, and the
    // guardarDisposicion() at the start of iniciarBusqueda(), would write the default layout over
    // the saved file.
    cargarDisposicion();
    iniciarBusqueda();
}

PestanaContratos::~PestanaContratos() = default;

void PestanaContratos::recargarColores()
{
    m_modelo->leerColores(m_sesion.config);
    // The old menu is rebuilt rather than edited because its colour swatches are painted only
    // once, in crearMenu(); deleting it also deletes the actions it owns.
    delete m_menu;
    crearMenu();
}

QWidget *PestanaContratos::crearFiltros()
{
    m_filtros = new QWidget(this);
    m_filtros->setObjectName(QStringLiteral("filtrosContratos"));
    // A fixed height keeps the hidden options frame from taking space.
    m_filtros->setFixedHeight(kAltoFiltros);
    auto *columna = new QVBoxLayout(m_filtros);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(4);

    auto *fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Filtro contratos:"), m_filtros));
    m_texto = new QLineEdit(m_filtros);
    m_texto->setObjectName(QStringLiteral("filtroContratos"));
    m_texto->setMinimumWidth(220);
    m_texto->setClearButtonEnabled(true);
    m_texto->setPlaceholderText(QStringLiteral("inquilino, propietario, calle, carpeta..."));
    fila->addWidget(m_texto);
    auto *buscar = new QPushButton(QStringLiteral("Iniciar Busqueda"), m_filtros);
    buscar->setObjectName(QStringLiteral("iniciarBusqueda"));
    buscar->setDefault(true);
    fila->addWidget(buscar);
    auto *exportar = new QPushButton(QStringLiteral("Exportar Datos"), m_filtros);
    exportar->setObjectName(QStringLiteral("exportarDatos"));
    fila->addWidget(exportar);
    auto *nuevo = new QPushButton(QStringLiteral("Crear Nuevo Contrato"), m_filtros);
    nuevo->setObjectName(QStringLiteral("crearNuevoContrato"));
    fila->addWidget(nuevo);
    fila->addStretch(1);
    auto *mas = new QLabel(QStringLiteral("<a href=\"#\">más opciones de filtros</a>"), m_filtros);
    mas->setObjectName(QStringLiteral("masOpciones"));
    fila->addWidget(mas);
    columna->addLayout(fila);

    auto *marco = new QFrame(m_filtros);
    marco->setObjectName(QStringLiteral("marcoOpciones"));
    marco->setFrameShape(QFrame::StyledPanel);
    m_masOpciones = marco;
    auto *cuerpo = new QVBoxLayout(marco);
    cuerpo->setContentsMargins(8, 6, 8, 6);
    auto *opciones = new QHBoxLayout;
    cuerpo->addLayout(opciones);
    opciones->addWidget(new QLabel(QStringLiteral("Condicion actual:"), m_masOpciones));
    // These combo positions are cast straight to enums in filtro(), so the order of the items
    // defines what each one means.
    m_condicion = lista(QStringLiteral("condicionActual"),
                        {QStringLiteral("Activos"), QStringLiteral("Inactivos"), QStringLiteral("Todos")}, 0,
                        m_masOpciones);
    opciones->addWidget(m_condicion);
    opciones->addSpacing(16);
    opciones->addWidget(new QLabel(QStringLiteral("Estado de pago:"), m_masOpciones));
    m_estado = lista(QStringLiteral("estadoPago"),
                     {QStringLiteral("Todos"), QStringLiteral("Cobrados"), QStringLiteral("Deudores"),
                      QStringLiteral("Morosos")},
                     0, m_masOpciones);
    opciones->addWidget(m_estado);
    const ListaCombo meses = ListaMesesCombo();
    m_mes = lista(QStringLiteral("mesEstado"), meses.textos, meses.seleccionado, m_masOpciones);
    opciones->addWidget(m_mes);
    const ListaCombo anios = ListaAniosCombo();
    m_anio = lista(QStringLiteral("anioEstado"), anios.textos, anios.seleccionado, m_masOpciones);
    opciones->addWidget(m_anio);
    opciones->addSpacing(16);
    opciones->addWidget(new QLabel(QStringLiteral("Usa Indices:"), m_masOpciones));
    m_indices = lista(QStringLiteral("usaIndices"),
                      {QStringLiteral("Indistinto"), QStringLiteral("Si - ICL"), QStringLiteral("Si - Casa Propia"),
                       QStringLiteral("Si - IPC"), QStringLiteral("No - Sin Índices")},
                      0, m_masOpciones);
    opciones->addWidget(m_indices);
    opciones->addStretch(1);
    auto *ayuda = new QLabel(QStringLiteral("Cobrados: pagaron el mes completo.   Deudores: no lo pagaron completo.   "
                                            "Morosos: deudores cuyo vencimiento del mes ya pasó.\n"
                                            "Con un estado de pago se listan los contratos vigentes en ese mes, "
                                            "activos o no."),
                             marco);
    ayuda->setObjectName(QStringLiteral("ayudaEstados"));
    ayuda->setStyleSheet(QStringLiteral("color: #666;"));
    cuerpo->addWidget(ayuda);
    cuerpo->addStretch(1);
    columna->addWidget(m_masOpciones, 1);
    m_masOpciones->hide();
    cambioEstado();

    ConectarAccion(buscar, &QPushButton::clicked, this, m_avisador, &PestanaContratos::iniciarBusqueda);
    ConectarAccion(m_texto, &QLineEdit::returnPressed, this, m_avisador, &PestanaContratos::iniciarBusqueda);
    ConectarAccion(exportar, &QPushButton::clicked, this, m_avisador, &PestanaContratos::exportarDatos);
    ConectarAccion(nuevo, &QPushButton::clicked, this, m_avisador, &PestanaContratos::nuevoContratoPedido);
    ConectarAccion(mas, &QLabel::linkActivated, this, m_avisador, &PestanaContratos::alternarOpciones);
    // The rows are in memory: a choice in a list filters them again without reading the office.
    for (QComboBox *c : {m_condicion, m_indices, m_mes, m_anio})
        ConectarAccion(c, &QComboBox::currentIndexChanged, this, m_avisador, &PestanaContratos::aplicarFiltros);
    // Month and year are shown or hidden before filtering, so filtro() reads the controls as the
    // user sees them.
    ConectarAccion(m_estado, &QComboBox::currentIndexChanged, this, m_avisador, [this] {
        cambioEstado();
        aplicarFiltros();
    });
    return m_filtros;
}

void PestanaContratos::crearMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("menuContratos"));
    QAction *editar = m_menu->addAction(QStringLiteral("Editar Datos Contrato"));
    ConectarAccion(editar, &QAction::triggered, this, m_avisador, &PestanaContratos::editarContrato);
    QAction *abrir = m_menu->addAction(QStringLiteral("Ver Contrato"));
    ConectarAccion(abrir, &QAction::triggered, this, m_avisador, [this] {
        if (const qint64 id = contratoSeleccionado())
            abrirContrato(id);
    });
    QMenu *colores = m_menu->addMenu(QStringLiteral("Resaltar Contrato"));
    ConectarAccion(colores->addAction(QStringLiteral("Quitar Color")), &QAction::triggered, this, m_avisador,
        [this] { resaltar(0); });
    for (int n = 1; n <= 5; ++n) {
        QAction *a = colores->addAction(muestraColor(m_modelo->colorResaltado(n)), QStringLiteral("Color %1").arg(n));
        ConectarAccion(a, &QAction::triggered, this, m_avisador, [this, n] { resaltar(n); });
    }
    m_menu->addSeparator();
    ConectarAccion(m_menu->addAction(QStringLiteral("Crear Nuevo Contrato")), &QAction::triggered, this, m_avisador,
            &PestanaContratos::nuevoContratoPedido);
    ConectarAccion(m_menu->addAction(QStringLiteral("Borrar Contrato")), &QAction::triggered, this, m_avisador,
            &PestanaContratos::borrarContrato);
    m_menu->addSeparator();
    ConectarAccion(m_menu->addAction(QStringLiteral("Imprimir Listado Contratos")), &QAction::triggered, this,
                   m_avisador, &PestanaContratos::imprimirListadoContratos);
    ConectarAccion(m_menu->addAction(QStringLiteral("Seleccionar Columnas")), &QAction::triggered, this, m_avisador,
            &PestanaContratos::seleccionarColumnas);
}

void PestanaContratos::cambioEstado()
{
    const bool porEstado = m_estado->currentIndex() > 0;
    for (QComboBox *c : {m_mes, m_anio}) {
        c->setVisible(porEstado);
        c->setEnabled(porEstado);
    }
    m_condicion->setEnabled(!porEstado);
}

void PestanaContratos::alternarOpciones()
{
    // isHidden() is used instead of isVisible(), because isVisible() is also false whenever the
    // tab itself is not shown.
    const bool ampliar = m_masOpciones->isHidden();
    m_masOpciones->setVisible(ampliar);
    m_filtros->setFixedHeight(ampliar ? kAltoFiltrosAmpliado : kAltoFiltros);
}

FiltroContratos PestanaContratos::filtro() const
{
    FiltroContratos f;
    f.texto = m_texto->text().trimmed();
    f.condicion = static_cast<CondicionContratos>(m_condicion->currentIndex());
    f.estado = static_cast<EstadoPagoFiltro>(m_estado->currentIndex());
    // The period is the year's text followed by the month as two digits: month index 0 gives "01"
    // and index 11 gives "12".
    f.periodo = m_anio->currentText() + QStringLiteral("%1").arg(m_mes->currentIndex() + 1, 2, 10, QLatin1Char('0'));
    static constexpr IndicesFiltro kIndices[] = {IndicesFiltro::Indistinto, IndicesFiltro::ICL,
                                                 IndicesFiltro::CasaPropia, IndicesFiltro::IPC,
                                                 IndicesFiltro::Ninguno};
    // max(0, ...) turns index -1, when no item is selected, into "Indistinto"; the array must list
    // the five combo items in the same order.
    f.indices = kIndices[std::max(0, m_indices->currentIndex())];
    return f;
}

void PestanaContratos::iniciarBusqueda()
{
    // Widths the user dragged are kept even if the program does not end cleanly.
    guardarDisposicion();
    // A failed load is reported, and filtering still runs on the list as it stands.
    try {
        m_modelo->lista().cargar(m_sesion.modulo().db());
    } catch (const ErrorSql &e) {
        m_avisador.error(QStringLiteral("No se pudo leer la lista de contratos.\n") + e.mensaje());
    }
    aplicarFiltros();
}

void PestanaContratos::aplicarFiltros()
{
    std::vector<int> filas;
    // If the search fails, filas stays empty, so the count reads 0 and the no-match message
    // replaces the table.
    try {
        filas = m_modelo->lista().buscar(m_sesion.modulo().db(), filtro());
    } catch (const ErrorSql &e) {
        m_avisador.error(QStringLiteral("No se pudo leer el estado de pago de los contratos.\n") + e.mensaje());
    }
    // A new search shows the folder-number order again.
    m_tabla->horizontalHeader()->setSortIndicatorShown(false);
    m_modelo->mostrar(std::move(filas));
    const int cantidad = m_modelo->rowCount();
    m_registros->setText(QStringLiteral("Listado de Contratos - Registros: %1").arg(cantidad));
    m_tabla->setVisible(cantidad > 0);
    m_vacio->setVisible(cantidad == 0);
}

std::vector<ColumnaLista> PestanaContratos::columnas() const
{
    const QHeaderView *h = m_tabla->horizontalHeader();
    const std::vector<ColumnaLista> iniciales = ListaContratos::columnasIniciales();
    std::vector<ColumnaLista> resultado;
    // Walks the header in visual order, so the result follows the on-screen order. A hidden column
    // gets width 0, which aplicarColumnas() reads back as hidden.
    for (int posicion = 0; posicion < h->count(); ++posicion) {
        const int id = h->logicalIndex(posicion);
        // Indexing by logical id relies on each column's id being its position in
        // columnasIniciales().
        ColumnaLista c = iniciales[static_cast<size_t>(id)];
        c.ancho = h->isSectionHidden(id) ? 0 : h->sectionSize(id);
        resultado.push_back(c);
    }
    return resultado;
}

QString PestanaContratos::archivoDisposicion() const
{
    // With no file given in the options, the layout file lives in the office folder.
    return m_opciones.archivoDisposicion.isEmpty() ? Oficina::ruta(QStringLiteral("contratos.cfg"))
                                                   : m_opciones.archivoDisposicion;
}

void PestanaContratos::guardarDisposicion() const
{
    if (m_disposicionCargada)
        GuardarColumnasLista(columnas(), ArchivoIni(archivoDisposicion()));
}

void PestanaContratos::cargarDisposicion()
{
    std::vector<ColumnaLista> cols = columnas();
    CargarColumnasLista(cols, ArchivoIni(archivoDisposicion()));
    aplicarColumnas(cols);
    m_disposicionCargada = true;
}

void PestanaContratos::aplicarColumnas(const std::vector<ColumnaLista> &cols)
{
    QHeaderView *h = m_tabla->horizontalHeader();
    for (int posicion = 0; posicion < static_cast<int>(cols.size()); ++posicion) {
        const ColumnaLista &c = cols[static_cast<size_t>(posicion)];
        // Each saved column is moved into place in turn; once step k is done, positions 0 to k
        // already hold the first saved columns, so later moves do not disturb them.
        h->moveSection(h->visualIndex(c.id), posicion);
        // A width of 0 or less hides the column; the size is set only when it is positive, so a
        // hidden column keeps its last width.
        h->setSectionHidden(c.id, c.ancho <= 0);
        if (c.ancho > 0)
            h->resizeSection(c.id, c.ancho);
    }
}

void PestanaContratos::seleccionarColumnas()
{
    std::vector<ColumnaLista> cols = columnas();
    QStringList titulos;
    std::vector<bool> marcadas;
    for (const ColumnaLista &c : cols) {
        titulos << c.titulo;
        marcadas.push_back(ColumnaMarcada(c));
    }
    TFSeleccionarColumnas ventana(QStringLiteral("Listado Contratos"), titulos, marcadas, this);
    // A cancelled dialog leaves the columns and the file unchanged.
    if (ejecutar(ventana) != QDialog::Accepted)
        return;
    AplicarSeleccionColumnas(cols, ventana.marcadas());
    aplicarColumnas(cols);
    guardarDisposicion();
}

void PestanaContratos::hideEvent(QHideEvent *evento)
{
    // Switching to another tab or hiding the window saves the current layout.
    guardarDisposicion();
    QWidget::hideEvent(evento);
}

qint64 PestanaContratos::contratoSeleccionado() const
{
    // The table allows a single selection, so the first selected row is the only one; no selection
    // gives 0.
    const QModelIndexList filas = m_tabla->selectionModel()->selectedRows();
    return filas.isEmpty() ? 0 : m_modelo->idContrato(filas.first().row());
}

void PestanaContratos::resaltar(int n)
{
    const qint64 id = contratoSeleccionado();
    if (!id)
        return;
    // The highlight is stored and then the whole list is reloaded so the row repaints in its new
    // colour; registrosCambiados() is not emitted here.
    FijarResaltadoContrato(m_sesion.modulo().db(), id, n);
    iniciarBusqueda();
}

int PestanaContratos::ejecutar(QDialog &dialogo)
{
    // The hook lets a caller run dialogs without a modal exec().
    return m_opciones.ejecutar ? m_opciones.ejecutar(dialogo) : dialogo.exec();
}

void PestanaContratos::editarContrato()
{
    const qint64 id = contratoSeleccionado();
    if (!id)
        return;
    TFContrato::Opciones opciones;
    opciones.avisador = &m_avisador;
    opciones.ejecutar = [this](QDialog &d) { return ejecutar(d); };
    // The editor context is read fresh for each edit, then the currency and taxes are replaced
    // with the session's current values.
    ContextoEditorContrato contexto = ContextoEditorContrato::leer(m_sesion.modulo().db(), m_sesion.config);
    contexto.monedaOficina = TMoneda{m_sesion.moneda, m_sesion.moneda_simbolo};
    contexto.impuestos = m_sesion.impuestos;
    // The list is reloaded and the signal emitted only when the editor reports a change.
    if (TFContrato::editar(this, m_sesion.modulo(), m_sesion.config, std::move(contexto),
                           EditorContrato::Modo::Modificacion, id, std::move(opciones))) {
        Q_EMIT registrosCambiados();
        iniciarBusqueda();
    }
}

void PestanaContratos::borrarContrato()
{
    const qint64 id = contratoSeleccionado();
    if (!id)
        return;
    // Nothing is reloaded when the delete does not go through.
    if (EliminarContrato(m_sesion.modulo(), m_avisador, id)) {
        Q_EMIT registrosCambiados();
        iniciarBusqueda();
    }
}

void PestanaContratos::abrirContrato(qint64 idcontrato)
{
    if (m_opciones.abrirContrato)
        m_opciones.abrirContrato(idcontrato);
    else
        TFDetalleContrato::mostrar(this, m_sesion.modulo(), idcontrato);
    // The detail screen returns no result to check, so the signal and reload always follow it.
    Q_EMIT registrosCambiados();
    iniciarBusqueda();
}

bool PestanaContratos::exportarDatos()
{
    // Returns false without writing anything when there are no rows or the file choice is
    // cancelled, which gives an empty name.
    if (m_modelo->rowCount() == 0)
        return false;
    const QString archivo =
        m_opciones.elegirArchivoExportacion ? m_opciones.elegirArchivoExportacion() : PedirArchivoCsv(this);
    if (archivo.isEmpty())
        return false;
    // Writes the shown rows in their current order, using columnas() for the on-screen column
    // order and the hidden columns.
    if (!ExportarContratosCSV(m_modelo->lista().tabla(columnas(), m_modelo->filas()), archivo)) {
        m_avisador.error(TextoNoSePudoEscribir(archivo));
        return false;
    }
    return true;
}

// Ids come in view order, so the printed list follows the current sort and filter.
std::vector<qint64> PestanaContratos::contratosMostrados() const
{
    std::vector<qint64> ids;
    for (int fila = 0; fila < m_modelo->rowCount(); ++fila)
        ids.push_back(m_modelo->idContrato(fila));
    return ids;
}

void PestanaContratos::imprimirListadoContratos()
{
    ImpresionesReportes::Opciones opciones;
    opciones.padre = this;
    opciones.ejecutar = m_opciones.ejecutar;
    // The print hook shares the tab's dialog runner, so reports also go through any ejecutar
    // override.
    ImpresionesReportes(m_sesion.modulo(), m_avisador, std::move(opciones)).listadoContratos(contratosMostrados());
}

}  // namespace tenvora
