/*
 * Shows the records of one kind, either properties or people of a given tipo, as a filter bar, a
 * sortable grid and a pop-up menu. buscar reads the rows from the database, aplicarFiltro filters
 * the rows already read, and clicEncabezado re-sorts them. Each of the three brackets the list
 * change with antesDeCambiar/despuesDeCambiar and then selects the previously chosen id again.
 * Column order, widths and visibility are held in m_diseno, which is read from columnas.ini when
 * the tab is built and written back on user moves, column selection, each reload and destruction.
 * Create, edit and delete run modal windows through ejecutar, then despuesDeCambios reloads the
 * list.
 */
#include "shell/ui/pestanaregistros.h"

#include "core/archivoini.h"
#include "core/dmodule1.h"
#include "core/exportacioncsv.h"
#include "core/fechas.h"
#include "core/ui/accionguardada.h"
#include "core/ui/archivocsv.h"
#include "core/ui/avisadorventanas.h"
#include "documents/ui/tfseleccionarliquidaciones.h"
#include "messaging/ui/contactoventanas.h"
#include "messaging/ui/tfenvioemail.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "records/ui/mapainmueble.h"
#include "records/ui/tfinmueble.h"
#include "records/ui/tfpersona.h"
#include "shell/ui/modeloregistros.h"
#include "shell/ui/tfseleccionarcolumnas.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Height in pixels of every grid row; the vertical header is set to Fixed mode so that rows keep
// it.
constexpr int kAlturaFila = 22;

// Buttons with autoDefault off, so a focused button does not become the default one that Enter
// would press.
QPushButton *boton(const QString &texto, QWidget *padre)
{
    auto *b = new QPushButton(texto, padre);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

PestanaRegistros::PestanaRegistros(TDModule1 &modulo, ListaRegistros::Tipo tipo, const QString &carpetaOficina,
                                   Opciones opciones, QWidget *padre)
    : QWidget(padre), m_modulo(modulo), m_lista(tipo), m_carpeta(carpetaOficina), m_opciones(std::move(opciones))
{
    // Uses the caller's avisador when one is given, otherwise one owned by the tab. m_avisador
    // must be set before any ConectarAccion, because every connection below dereferences it.
    if (m_opciones.avisador) {
        m_avisador = m_opciones.avisador;
    } else {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }
    // The object name is the same key that names this tipo's section in columnas.ini.
    setObjectName(ListaRegistros::nombreDiseno(tipo));

    auto *etiquetaFiltro = new QLabel(ListaRegistros::etiquetaFiltro(tipo), this);
    m_filtro = new QLineEdit(this);
    m_filtro->setObjectName(QStringLiteral("filtro"));
    m_filtro->setClearButtonEnabled(true);
    m_filtro->setMinimumWidth(220);
    auto *etiquetaCondicion = new QLabel(QStringLiteral("Condicion actual:"), this);
    m_condicion = new QComboBox(this);
    m_condicion->setObjectName(QStringLiteral("condicion"));
    m_condicion->addItems(ListaRegistros::textosCondicion());
    // buscar and aplicarFiltro cast the combo index straight to ListaRegistros::Condicion, so the
    // item order of textosCondicion must follow that enum.
    m_condicion->setCurrentIndex(static_cast<int>(ListaRegistros::Condicion::Todos));
    QPushButton *buscarBoton = boton(QStringLiteral("Iniciar Busqueda"), this);
    QPushButton *exportarBoton = boton(QStringLiteral("Exportar Datos"), this);
    QPushButton *nuevoBoton = boton(ListaRegistros::botonNuevo(tipo), this);
    nuevoBoton->setObjectName(QStringLiteral("nuevo"));
    nuevoBoton->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; padding: 4px 12px; }"));

    auto *barra = new QHBoxLayout;
    barra->setSpacing(8);
    barra->addWidget(etiquetaFiltro);
    barra->addWidget(m_filtro, 1);
    barra->addSpacing(8);
    barra->addWidget(etiquetaCondicion);
    barra->addWidget(m_condicion);
    barra->addWidget(buscarBoton);
    barra->addWidget(exportarBoton);
    barra->addStretch(1);
    barra->addWidget(nuevoBoton);

    m_registros = new QLabel(this);
    m_registros->setObjectName(QStringLiteral("registros"));
    m_registros->setStyleSheet(QStringLiteral("color: #1f5f8b; font-weight: bold;"));

    // m_lista holds the rows and the model presents them; the table never sorts by itself, so
    // header clicks go to clicEncabezado.
    m_modelo = new ModeloRegistros(m_lista, this);
    m_vista = new QTableView(this);
    m_vista->setObjectName(QStringLiteral("grilla"));
    m_vista->setModel(m_modelo);
    // One row at most can be selected; idSeleccionado reads the record id from that single row.
    m_vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vista->setAlternatingRowColors(true);
    m_vista->setWordWrap(false);
    m_vista->setTextElideMode(Qt::ElideRight);
    // A custom policy makes the view emit customContextMenuRequested, which pops up m_menu below.
    m_vista->setContextMenuPolicy(Qt::CustomContextMenu);
    m_vista->verticalHeader()->hide();
    m_vista->verticalHeader()->setDefaultSectionSize(kAlturaFila);
    m_vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *encabezado = m_vista->horizontalHeader();
    encabezado->setSectionsMovable(true);
    encabezado->setSectionsClickable(true);
    encabezado->setSortIndicatorShown(true);
    encabezado->setHighlightSections(false);
    encabezado->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    encabezado->setStretchLastSection(false);
    // The initial indicator is only a default; clicEncabezado later sets it from the list's own
    // sort column and direction.
    encabezado->setSortIndicator(0, Qt::AscendingOrder);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addLayout(barra);
    layout->addWidget(m_registros);
    layout->addWidget(m_vista, 1);
    layout->addStretch(0);

    // Must come after m_vista and m_avisador exist, since crearMenu connects through m_avisador
    // and actualizarMenu reads the view's selection.
    crearMenu();

    // Typing filters at once, but aplicarFiltro does nothing until the first buscar has read rows.
    ConectarAccion(m_filtro, &QLineEdit::textChanged, this, *m_avisador, &PestanaRegistros::aplicarFiltro);
    ConectarAccion(m_filtro, &QLineEdit::returnPressed, this, *m_avisador, &PestanaRegistros::buscar);
    ConectarAccion(m_condicion, &QComboBox::currentIndexChanged, this, *m_avisador, &PestanaRegistros::aplicarFiltro);
    ConectarAccion(buscarBoton, &QPushButton::clicked, this, *m_avisador, &PestanaRegistros::buscar);
    ConectarAccion(exportarBoton, &QPushButton::clicked, this, *m_avisador, &PestanaRegistros::exportar);
    ConectarAccion(nuevoBoton, &QPushButton::clicked, this, *m_avisador, &PestanaRegistros::nuevo);
    ConectarAccion(encabezado, &QHeaderView::sectionClicked, this, *m_avisador, &PestanaRegistros::clicEncabezado);
    // Moves made by aplicarDiseno itself raise sectionMoved too; m_aplicandoDiseno makes only user
    // drags save the layout.
    ConectarAccion(encabezado, &QHeaderView::sectionMoved, this, *m_avisador, [this] {
        if (!m_aplicandoDiseno)
            guardarDiseno();
    });
    // Invalid indexes, such as a double click below the last row, are ignored.
    ConectarAccion(m_vista, &QTableView::doubleClicked, this, *m_avisador, [this](const QModelIndex &i) {
        if (i.isValid())
            editar();
    });
    // The point arrives in viewport coordinates, so it is mapped from the viewport, not from the
    // view.
    ConectarAccion(m_vista, &QWidget::customContextMenuRequested, this, *m_avisador,
            [this](const QPoint &p) { m_menu->popup(m_vista->viewport()->mapToGlobal(p)); });

    // Starts from the tipo's default layout and overlays what columnas.ini holds in this tipo's
    // section. No rows are read yet: the first showEvent does that, so mostrarCantidad here shows
    // 0 and hides the grid.
    DisenoGrilla guardado = ListaRegistros::disenoInicial(tipo);
    guardado.cargar(ArchivoIni(archivoColumnas()), ListaRegistros::nombreDiseno(tipo));
    m_diseno = guardado;
    aplicarDiseno(guardado);
    mostrarCantidad();
}

// Saves only once rows have been loaded.
PestanaRegistros::~PestanaRegistros()
{
    if (m_cargada)
        guardarDiseno();
}

// All tipos share this one file, each in its own section named by nombreDiseno.
QString PestanaRegistros::archivoColumnas() const
{
    return QDir(m_carpeta).filePath(QStringLiteral("columnas.ini"));
}

// Breadth-first search through the menu and its submenus for the first action whose text matches
// exactly, or nullptr. actualizarMenu dereferences some results directly, so its texts must match
// those crearMenu uses.
QAction *PestanaRegistros::accion(const QString &texto) const
{
    QList<QMenu *> menus{m_menu};
    while (!menus.isEmpty()) {
        QMenu *m = menus.takeFirst();
        for (QAction *a : m->actions()) {
            if (a->text() == texto)
                return a;
            if (a->menu())
                menus << a->menu();
        }
    }
    return nullptr;
}

void PestanaRegistros::crearMenu()
{
    const ListaRegistros::Tipo tipo = m_lista.tipo();
    const QString singular = ListaRegistros::singular(tipo);
    m_menu = new QMenu(this);
    ConectarAccion(m_menu->addAction(QStringLiteral("Crear Nuevo ") + singular), &QAction::triggered, this, *m_avisador,
            &PestanaRegistros::nuevo);
    ConectarAccion(m_menu->addAction(QStringLiteral("Editar Datos ") + singular), &QAction::triggered, this, *m_avisador,
            &PestanaRegistros::editar);
    ConectarAccion(m_menu->addAction(QStringLiteral("Borrar ") + singular), &QAction::triggered, this, *m_avisador,
            &PestanaRegistros::borrar);
    m_menu->addSeparator();
    // Entries whose windows belong to parts of the system still to come are shown off.
    auto pendiente = [](QMenu *menu, const QString &texto) { menu->addAction(texto)->setEnabled(false); };
    // Properties get the map entry; person lists get the Contactar submenu, plus receipts for
    // Propietarios and a disabled entry for Garantes.
    if (m_lista.esInmueble()) {
        QAction *mapa = m_menu->addAction(QStringLiteral("Ver Inmueble en el Mapa"));
        ConectarAccion(mapa, &QAction::triggered, this, *m_avisador, &PestanaRegistros::verEnMapa);
    } else {
        QMenu *contactar = m_menu->addMenu(QStringLiteral("Contactar"));
        ConectarAccion(contactar->addAction(QStringLiteral("Envío Email")), &QAction::triggered, this, *m_avisador,
                       &PestanaRegistros::enviarEmail);
        // Each WhatsApp entry captures its phone number, 1 or 2, by value.
        for (const int telefono : {1, 2})
            ConectarAccion(contactar->addAction(QStringLiteral("Envío WhatsApp - Teléfono %1").arg(telefono)),
                           &QAction::triggered, this, *m_avisador, [this, telefono] { abrirWhatsApp(telefono); });
        if (tipo == ListaRegistros::Tipo::Propietarios)
            ConectarAccion(m_menu->addAction(QStringLiteral("Imprimir Recibos")), &QAction::triggered, this,
                           *m_avisador, &PestanaRegistros::imprimirRecibos);
        if (tipo == ListaRegistros::Tipo::Garantes)
            pendiente(m_menu, QStringLiteral("Ver Contratos Asignados"));
    }
    m_menu->addSeparator();
    ConectarAccion(m_menu->addAction(QStringLiteral("Seleccionar Columnas")), &QAction::triggered, this, *m_avisador,
            &PestanaRegistros::seleccionarColumnas);
    ConectarAccion(m_menu->addAction(QStringLiteral("Exportar Datos")), &QAction::triggered, this, *m_avisador,
            &PestanaRegistros::exportar);
    // aboutToShow refreshes the enabled states on each opening; the direct call sets them right
    // after creation.
    ConectarAccion(m_menu, &QMenu::aboutToShow, this, *m_avisador, &PestanaRegistros::actualizarMenu);
    actualizarMenu();
}

void PestanaRegistros::actualizarMenu()
{
    // True only when a row is both current and selected, since idSeleccionado returns 0 otherwise.
    const bool hay = idSeleccionado() > 0;
    const QString singular = ListaRegistros::singular(m_lista.tipo());
    accion(QStringLiteral("Editar Datos ") + singular)->setEnabled(hay);
    accion(QStringLiteral("Borrar ") + singular)->setEnabled(hay);
    accion(QStringLiteral("Exportar Datos"))->setEnabled(m_lista.cantidad() > 0);
    // Map and receipts also need configuracion in the options and stay disabled without it.
    if (QAction *mapa = accion(QStringLiteral("Ver Inmueble en el Mapa")))
        mapa->setEnabled(hay && m_opciones.configuracion);
    if (QAction *recibos = accion(QStringLiteral("Imprimir Recibos")))
        recibos->setEnabled(hay && m_opciones.configuracion);
    // Only person lists have contact entries. The person is read from the database on each
    // opening, and p is empty when nothing is chosen or the read finds nobody.
    if (accion(QStringLiteral("Envío Email"))) {
        // Each contact entry needs the chosen person's address or phone.
        const std::optional<TPersona> p = hay ? ObtenerPersona(m_modulo.db(), idSeleccionado()) : std::nullopt;
        accion(QStringLiteral("Envío Email"))->setEnabled(p && !p->email.trimmed().isEmpty());
        accion(QStringLiteral("Envío WhatsApp - Teléfono 1"))->setEnabled(p && !p->telefono_1.trimmed().isEmpty());
        accion(QStringLiteral("Envío WhatsApp - Teléfono 2"))->setEnabled(p && !p->telefono_2.trimmed().isEmpty());
    }
}

void PestanaRegistros::enviarEmail()
{
    // Silently does nothing if the person cannot be read; the email window opens with the trimmed
    // address as recipient.
    const std::optional<TPersona> persona = ObtenerPersona(m_modulo.db(), idSeleccionado());
    if (!persona)
        return;
    ModeloEnvioEmail modelo;
    modelo.para = persona->email.trimmed();
    OpcionesVentanasEmail opciones;
    opciones.avisador = m_avisador;
    opciones.ejecutar = [this](QDialog &d) { return ejecutar(d); };
    TFEnvioEmail::abrir(m_modulo, modelo, this, opciones);
}

void PestanaRegistros::abrirWhatsApp(int telefono)
{
    // Any telefono other than 1 uses telefono_2. Without an abrirUrl option the URL goes to
    // QDesktopServices::openUrl.
    if (const std::optional<TPersona> persona = ObtenerPersona(m_modulo.db(), idSeleccionado()))
        AbrirWhatsApp(telefono == 1 ? persona->telefono_1 : persona->telefono_2, *m_avisador,
                      m_opciones.abrirUrl ? m_opciones.abrirUrl : [](const QUrl &url) { return QDesktopServices::openUrl(url); });
}

void PestanaRegistros::imprimirRecibos()
{
    const qint64 id = idSeleccionado();
    // Needs both a selected record and configuracion, mirroring the enabled rule in
    // actualizarMenu.
    if (id <= 0 || !m_opciones.configuracion)
        return;
    TFSeleccionarLiquidaciones ventana(m_modulo, *m_opciones.configuracion, id, this,
                                       {m_avisador, [this](QDialog &d) { return ejecutar(d); }, {}});
    ejecutar(ventana);
}

// Only the first showing reads rows; later showings keep the list as it is.
void PestanaRegistros::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    if (!m_cargada)
        buscar();
}

int PestanaRegistros::ejecutar(QDialog &dialogo)
{
    // All modal windows of the tab pass through here, so the ejecutar option can replace how they
    // run.
    return ejecutarDialogo(m_opciones.ejecutar, dialogo);
}

// The chosen id is taken before the reload, because the model reset loses the selection.
void PestanaRegistros::buscar()
{
    const qint64 elegido = idSeleccionado();
    // Saving first folds user resizes into m_diseno, which is reapplied after the reset.
    if (m_cargada)
        guardarDiseno();
    m_modelo->antesDeCambiar();
    // Reads every row again, with today's date, before the current filter text and condition are
    // applied.
    m_lista.cargar(m_modulo.db(), FechaHoy());
    m_lista.filtrar(m_filtro->text().trimmed(), static_cast<ListaRegistros::Condicion>(m_condicion->currentIndex()));
    m_modelo->despuesDeCambiar();
    m_cargada = true;
    // Puts the header back to m_diseno's order, widths and hidden columns after the reset.
    aplicarDiseno(m_diseno);
    mostrarCantidad();
    seleccionar(elegido);
}

// Filters rows already read without touching the database, and ignores changes before the first
// load.
void PestanaRegistros::aplicarFiltro()
{
    if (!m_cargada)
        return;
    const qint64 elegido = idSeleccionado();
    m_modelo->antesDeCambiar();
    m_lista.filtrar(m_filtro->text().trimmed(), static_cast<ListaRegistros::Condicion>(m_condicion->currentIndex()));
    m_modelo->despuesDeCambiar();
    mostrarCantidad();
    seleccionar(elegido);
}

// The list decides the new sort column and direction from the clicked logical column; the
// indicator is then copied from the list.
void PestanaRegistros::clicEncabezado(int columna)
{
    const qint64 elegido = idSeleccionado();
    m_modelo->antesDeCambiar();
    m_lista.clicEncabezado(columna);
    m_modelo->despuesDeCambiar();
    m_vista->horizontalHeader()->setSortIndicator(m_lista.columnaOrden(),
                                                  m_lista.ascendente() ? Qt::AscendingOrder : Qt::DescendingOrder);
    seleccionar(elegido);
}

void PestanaRegistros::mostrarCantidad()
{
    const int n = m_lista.cantidad();
    // For example, 3 rows give the tipo's label, a space and "3".
    m_registros->setText(ListaRegistros::etiquetaRegistros(m_lista.tipo()) + QLatin1Char(' ') + QString::number(n));
    // An empty grid is not shown at all.
    m_vista->setVisible(n > 0);
}

qint64 PestanaRegistros::idSeleccionado() const
{
    const QModelIndex i = m_vista->selectionModel()->currentIndex();
    // Returns 0 when there is no current index, the row lies past the list's end, or the current
    // row is not selected; 0 means nothing chosen throughout the tab.
    if (!i.isValid() || i.row() >= m_lista.cantidad() || !m_vista->selectionModel()->isRowSelected(i.row(), {}))
        return 0;
    return m_lista.fila(i.row()).id;
}

void PestanaRegistros::seleccionar(qint64 id)
{
    // Id 0 or an id filtered out or deleted leaves the selection as the reset left it.
    const int fila = id > 0 ? m_lista.posicionDe(id) : -1;
    if (fila < 0)
        return;
    // Uses the leftmost column on screen, whatever its logical index after user moves.
    const QModelIndex i = m_modelo->index(fila, m_vista->horizontalHeader()->logicalIndex(0));
    m_vista->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_vista->scrollTo(i);
}

// The owner is told first; the id passed then overrides the choice buscar restored, when the list
// still holds it.
void PestanaRegistros::despuesDeCambios(qint64 idSeleccionar)
{
    if (m_opciones.registrosCambiados)
        m_opciones.registrosCambiados();
    buscar();
    seleccionar(idSeleccionar);
}

void PestanaRegistros::nuevo()
{
    qint64 id = 0;
    if (m_lista.esInmueble()) {
        TFInmueble::Opciones o;
        o.avisador = m_avisador;
        TFInmueble ventana(m_modulo, EditorInmueble::Modo::Alta, 0, this, o);
        if (ejecutar(ventana) != QDialog::Accepted)
            return;
        id = ventana.editor().idinmueble();
    } else {
        TFPersona::Opciones o;
        o.avisador = m_avisador;
        // The tipo's enum value is passed as an int; the new record's id is read from the editor
        // only after the window is accepted.
        TFPersona ventana(m_modulo, EditorPersona::Modo::Alta, static_cast<int>(m_lista.tipo()), 0, this, o);
        if (ejecutar(ventana) != QDialog::Accepted)
            return;
        id = ventana.editor().idpersona();
    }
    despuesDeCambios(id);
}

void PestanaRegistros::editar()
{
    const qint64 id = idSeleccionado();
    if (id <= 0)
        return;
    int resultado;
    if (m_lista.esInmueble()) {
        TFInmueble::Opciones o;
        o.avisador = m_avisador;
        TFInmueble ventana(m_modulo, EditorInmueble::Modo::Modificacion, id, this, o);
        resultado = ejecutar(ventana);
    } else {
        TFPersona::Opciones o;
        o.avisador = m_avisador;
        TFPersona ventana(m_modulo, EditorPersona::Modo::Modificacion, static_cast<int>(m_lista.tipo()), id, this, o);
        resultado = ejecutar(ventana);
    }
    // A cancelled window leaves the list as it is, with no reload.
    if (resultado == QDialog::Accepted)
        despuesDeCambios(id);
}

void PestanaRegistros::borrar()
{
    const qint64 id = idSeleccionado();
    if (id <= 0)
        return;
    // The helpers report through their result whether a record was deleted. Passing 0 then leaves
    // buscar's remembered id, now gone, unselected.
    const bool borrado = m_lista.esInmueble() ? EliminarInmueble(m_modulo, *m_avisador, id)
                                              : EliminarPersona(m_modulo, *m_avisador, id);
    if (borrado)
        despuesDeCambios(0);
}

void PestanaRegistros::exportar()
{
    // Only a grid with rows is exported, and no dialog is shown otherwise.
    if (m_lista.cantidad() == 0)
        return;
    const QString archivo =
        m_opciones.pedirArchivo ? m_opciones.pedirArchivo() : PedirArchivoCsv(this, m_opciones.ejecutar);
    if (archivo.isEmpty())
        return;
    // Takes the layout from the header, so the CSV follows the on-screen column order and
    // visibility.
    m_diseno = diseno();
    if (!ExportarGrillaCSV(m_lista.tabla(m_diseno), archivo))
        m_avisador->error(TextoNoSePudoEscribir(archivo));
}

void PestanaRegistros::seleccionarColumnas()
{
    // Titles are listed in on-screen order. The listing's name is the label up to its first " - ",
    // so "A - B" gives "A".
    DisenoGrilla d = diseno();
    QStringList titulos;
    for (const ColumnaGrilla &c : d.columnas)
        titulos << c.titulo;
    const QString listado = ListaRegistros::etiquetaRegistros(m_lista.tipo()).section(QStringLiteral(" - "), 0, 0);
    TFSeleccionarColumnas ventana(listado, titulos, d.marcadas(), this);
    if (ejecutar(ventana) != QDialog::Accepted)
        return;
    // The new layout is applied to the header first, then read back and saved.
    d.aplicarSeleccion(ventana.marcadas());
    aplicarDiseno(d);
    guardarDiseno();
}

void PestanaRegistros::verEnMapa()
{
    const qint64 id = idSeleccionado();
    if (id <= 0 || !m_opciones.configuracion)
        return;
    // Silent when the property cannot be read.
    if (const std::optional<TInmueble> inmueble = ObtenerInmueble(m_modulo.db(), id))
        VerInmuebleEnMapa(*inmueble, *m_opciones.configuracion);
}

DisenoGrilla PestanaRegistros::diseno() const
{
    const QHeaderView *encabezado = m_vista->horizontalHeader();
    const std::vector<ListaRegistros::Columna> &columnas = m_lista.columnas();
    DisenoGrilla d;
    // Walks the header in visual order, so the result follows the screen, not the list's logical
    // order.
    for (int v = 0; v < encabezado->count(); ++v) {
        const int logica = encabezado->logicalIndex(v);
        const ListaRegistros::Columna &c = columnas.at(logica);
        const int anterior = m_diseno.posicion(c.id);
        ColumnaGrilla g{c.id, c.titulo, c.ancho, true};
        // A hidden section reports size 0, so its width is kept from m_diseno, or else the
        // column's default width, to come back unchanged when shown again.
        if (encabezado->isSectionHidden(logica)) {
            g.visible = false;
            if (anterior >= 0)
                g.ancho = m_diseno.columnas[anterior].ancho;
        } else {
            g.ancho = encabezado->sectionSize(logica);
        }
        d.columnas.push_back(g);
    }
    return d;
}

// Each layout entry in turn is matched to the list column with the same id, the last match if
// several, and moved to the next visual position. Ids the list lacks are skipped. For a layout [B,
// A] where A has width 0, B goes to position 0 and A to 1, hidden. Columns absent from the layout
// end up after these.
void PestanaRegistros::aplicarDiseno(const DisenoGrilla &diseno)
{
    m_aplicandoDiseno = true;
    QHeaderView *encabezado = m_vista->horizontalHeader();
    const std::vector<ListaRegistros::Columna> &columnas = m_lista.columnas();
    int posicion = 0;
    for (const ColumnaGrilla &g : diseno.columnas) {
        int logica = -1;
        for (int j = 0; j < static_cast<int>(columnas.size()); ++j) {
            if (columnas[j].id == g.id)
                logica = j;
        }
        if (logica < 0)
            continue;
        encabezado->moveSection(encabezado->visualIndex(logica), posicion++);
        // A width of zero or less hides a column even when it is marked visible.
        const bool oculta = !g.visible || g.ancho <= 0;
        encabezado->setSectionHidden(logica, oculta);
        if (!oculta)
            encabezado->resizeSection(logica, g.ancho);
    }
    // The stored layout keeps even entries skipped above, so they survive a later save.
    m_diseno = diseno;
    m_aplicandoDiseno = false;
}

void PestanaRegistros::guardarDiseno()
{
    // Reads the header again first, so user moves and resizes reach the file.
    m_diseno = diseno();
    m_diseno.guardar(ArchivoIni(archivoColumnas()), ListaRegistros::nombreDiseno(m_lista.tipo()));
}

}  // namespace tenvora
