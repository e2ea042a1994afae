/*
 * Builds the cash-book tab, in which a filter panel drives a ModeloLibroCaja, and shows the search
 * result through a private table model and five total labels. Every user action is wired through
 * ConectarAccion with the shared Avisador. listarMovimientos copies every filter box into the
 * model, runs listar and then calls mostrar. mostrar reloads the table model's copy of the cells,
 * reapplies the amount column state and refreshes the record count and totals. The table model
 * reads the tab's own ModeloLibroCaja and keeps a snapshot of its cells, so the list changes only
 * when recargar runs. Showing the tab while there are no records starts a search.
 */
#include "settlements/ui/pestanamovimientos.h"

#include "core/avisador.h"
#include "core/exportacioncsv.h"
#include "core/ui/accionguardada.h"
#include "core/ui/archivocsv.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tenvora {

// These three shades are used both for the list cells (through colorDe) and for the total boxes
// built in crearTotales.
const QColor PestanaMovimientos::kColorCobrado(0xD8, 0xF0, 0xD0);
const QColor PestanaMovimientos::kColorPagado(0xFF, 0xE4, 0xC4);
const QColor PestanaMovimientos::kColorHonorarios(0xD6, 0xE6, 0xFA);

namespace {

// Width of the detail amount columns when "Ampliar Montos" is on; a width of 0 means those columns
// are hidden.
constexpr int kAnchoMontoAmpliado = 80;

// Converts a column's ColorCelda into a background; Blanco and any value not handled by the switch
// give white.
QColor colorDe(LibroCaja::ColorCelda color)
{
    switch (color) {
    case LibroCaja::ColorCelda::Cobrado:
        return PestanaMovimientos::kColorCobrado;
    case LibroCaja::ColorCelda::Pagado:
        return PestanaMovimientos::kColorPagado;
    case LibroCaja::ColorCelda::Honorarios:
        return PestanaMovimientos::kColorHonorarios;
    case LibroCaja::ColorCelda::Blanco:
        break;
    }
    return Qt::white;
}

// The cash book's lines as the list shows them; colours from their column.
class ModeloLineasCaja : public QAbstractTableModel {
public:
    // Keeps a reference to the book it reads, not a copy; recargar is what pulls the book's
    // current lines into this model.
    ModeloLineasCaja(const ModeloLibroCaja &caja, QObject *padre) : QAbstractTableModel(padre), m_caja(caja) {}

    // Each book line is turned into its display cells once, between beginResetModel and
    // endResetModel, so attached views drop their cached rows. data() reads only this copy.
    void recargar()
    {
        beginResetModel();
        m_celdas.clear();
        for (const LineaCaja &l : m_caja.libro().lineas())
            m_celdas.push_back(LibroCaja::celdas(l));
        endResetModel();
    }

    int rowCount(const QModelIndex &padre = {}) const override
    {
        // The model is a flat table: a valid parent has no children.
        return padre.isValid() ? 0 : static_cast<int>(m_celdas.size());
    }
    int columnCount(const QModelIndex &padre = {}) const override
    {
        return padre.isValid() ? 0 : LibroCaja::CantidadColumnas;
    }

    QVariant data(const QModelIndex &i, int rol) const override
    {
        if (!i.isValid())
            return {};
        switch (rol) {
        case Qt::DisplayRole:
            // QStringList::value returns an empty string for a column past a line's cells, so a
            // short line shows blanks instead of failing.
            return m_celdas[static_cast<size_t>(i.row())].value(i.column());
        case Qt::BackgroundRole:
            // The background depends only on the column, so every row in a column has the same
            // colour.
            return colorDe(LibroCaja::colorColumna(i.column()));
        case Qt::TextAlignmentRole:
            return esImporte(i.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                         : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override
    {
        if (orientacion == Qt::Horizontal && rol == Qt::DisplayRole)
            return LibroCaja::titulosColumnas().value(seccion);
        return {};
    }

private:
    // Amount columns are the range Alquiler..Honorarios minus the two payment columns. Those two
    // are left-aligned like text columns.
    static bool esImporte(int columna)
    {
        return columna >= LibroCaja::Alquiler && columna <= LibroCaja::Honorarios &&
               columna != LibroCaja::PagoInquilino && columna != LibroCaja::PagoPropietario;
    }

    const ModeloLibroCaja &m_caja;
    std::vector<QStringList> m_celdas;
};

// The box shows "0.00" until mostrar writes the real total. The colour is set through a style
// sheet using color.name().
QLabel *cajaTotal(const QColor &color, QWidget *padre)
{
    auto *caja = new QLabel(QStringLiteral("0.00"), padre);
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caja->setFrameShape(QFrame::StyledPanel);
    caja->setMinimumWidth(120);
    caja->setAutoFillBackground(true);
    caja->setStyleSheet(QStringLiteral("background-color: %1; padding: 3px 6px; font-weight: bold;").arg(color.name()));
    return caja;
}

}  // namespace

// Order matters here. The view must exist before ajustarColumnasMovimientos, and the filter boxes
// and total labels must exist before mostrar writes into them.
PestanaMovimientos::PestanaMovimientos(BaseDatos &db, Avisador &avisador, Opciones opciones, QWidget *padre)
    : QWidget(padre), m_modelo(db), m_avisador(avisador), m_opciones(std::move(opciones))
{
    setObjectName(QStringLiteral("pestanaMovimientos"));
    m_lineas = new ModeloLineasCaja(m_modelo, this);
    m_tabla = new QTableView(this);
    m_tabla->setObjectName(QStringLiteral("listaMovimientos"));
    m_tabla->setModel(m_lineas);
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->setWordWrap(false);
    m_tabla->verticalHeader()->hide();
    m_tabla->verticalHeader()->setDefaultSectionSize(m_tabla->fontMetrics().height() + 6);
    // The table is hidden until a search returns rows; mostrar switches it on when there are
    // records.
    m_tabla->hide();

    m_registros = new QLabel(this);
    m_registros->setObjectName(QStringLiteral("registrosCaja"));
    QFont negrita = m_registros->font();
    negrita.setBold(true);
    m_registros->setFont(negrita);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(crearFiltros());
    layout->addWidget(m_registros);
    layout->addWidget(m_tabla, 1);
    layout->addStretch(0);
    layout->addWidget(crearTotales());
    // This hides the detail amount columns and also sets the model's ampliarMontos to false, so
    // the mostrar call right after keeps them hidden.
    ajustarColumnasMovimientos(0);
    mostrar();
}

QWidget *PestanaMovimientos::crearFiltros()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("filtrosMovimientos"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *columna = new QVBoxLayout(panel);
    columna->setContentsMargins(8, 6, 8, 6);

    auto *fila = new QHBoxLayout;
    // Helper that makes a line edit owned by the panel, with an object name and a maximum width.
    const auto caja = [panel](const QString &nombre, int ancho) {
        auto *c = new QLineEdit(panel);
        c->setObjectName(nombre);
        c->setMaximumWidth(ancho);
        return c;
    };
    m_desde = caja(QStringLiteral("desde"), 100);
    m_desde->setMaxLength(10);
    m_hasta = caja(QStringLiteral("hasta"), 100);
    m_hasta->setMaxLength(10);
    m_periodo = new QComboBox(panel);
    m_periodo->setObjectName(QStringLiteral("periodo"));
    m_periodo->addItems(TextosPeriodoCaja());
    m_periodo->setPlaceholderText(QStringLiteral("(elegir)"));
    // No period is selected at start, so the placeholder shows. elegirPeriodo ignores the -1
    // index.
    m_periodo->setCurrentIndex(-1);
    auto *buscar = new QPushButton(QStringLiteral("Iniciar Busqueda"), panel);
    buscar->setObjectName(QStringLiteral("iniciarBusqueda"));
    auto *exportar = new QPushButton(QStringLiteral("Exportar Datos"), panel);
    exportar->setObjectName(QStringLiteral("exportarDatos"));
    m_ampliar = new QCheckBox(QStringLiteral("Ampliar Montos"), panel);
    m_ampliar->setObjectName(QStringLiteral("ampliarMontos"));
    auto *mas = new QLabel(QStringLiteral("<a href=\"#\">más filtros</a>"), panel);
    mas->setObjectName(QStringLiteral("masFiltros"));
    fila->addWidget(new QLabel(QStringLiteral("Desde:"), panel));
    fila->addWidget(m_desde);
    fila->addWidget(new QLabel(QStringLiteral("Hasta:"), panel));
    fila->addWidget(m_hasta);
    fila->addWidget(new QLabel(QStringLiteral("Periodo:"), panel));
    fila->addWidget(m_periodo);
    fila->addWidget(buscar);
    fila->addWidget(exportar);
    fila->addWidget(m_ampliar);
    fila->addStretch(1);
    fila->addWidget(mas);
    columna->addLayout(fila);

    m_masFiltros = new QWidget(panel);
    auto *grilla = new QGridLayout(m_masFiltros);
    grilla->setContentsMargins(0, 4, 0, 0);
    m_inmueble = caja(QStringLiteral("filtroInmueble"), 260);
    m_personas = caja(QStringLiteral("filtroPersonas"), 260);
    m_monedas = new QComboBox(m_masFiltros);
    m_monedas->setObjectName(QStringLiteral("monedas"));
    m_monedas->addItems(ModeloLibroCaja::textosMonedas());
    // The currency combo starts on the model's own index, so the first search keeps the model's
    // currency.
    m_monedas->setCurrentIndex(m_modelo.moneda);
    m_usuarios = new QComboBox(m_masFiltros);
    m_usuarios->setObjectName(QStringLiteral("usuarios"));
    // alternarFiltros hides this combo and its label when the model has no users.
    m_usuarios->addItems(m_modelo.textosUsuarios());
    grilla->addWidget(new QLabel(QStringLiteral("Filtro por inmueble:"), m_masFiltros), 0, 0);
    grilla->addWidget(m_inmueble, 0, 1);
    grilla->addWidget(new QLabel(QStringLiteral("Filtro por personas:"), m_masFiltros), 0, 2);
    grilla->addWidget(m_personas, 0, 3);
    grilla->addWidget(new QLabel(QStringLiteral("Mostrar contratos solo en:"), m_masFiltros), 1, 0);
    grilla->addWidget(m_monedas, 1, 1, Qt::AlignLeft);
    m_filtroUsuario = new QLabel(QStringLiteral("Filtro por usuario:"), m_masFiltros);
    grilla->addWidget(m_filtroUsuario, 1, 2);
    grilla->addWidget(m_usuarios, 1, 3, Qt::AlignLeft);
    grilla->setColumnStretch(4, 1);
    columna->addWidget(m_masFiltros);
    // The extra filters start hidden, but every search reads their values anyway.
    m_masFiltros->hide();

    // The button and Return in any of the four text filters all run the same search.
    ConectarAccion(buscar, &QPushButton::clicked, this, m_avisador, &PestanaMovimientos::listarMovimientos);
    for (QLineEdit *c : {m_desde, m_hasta, m_inmueble, m_personas})
        ConectarAccion(c, &QLineEdit::returnPressed, this, m_avisador, &PestanaMovimientos::listarMovimientos);
    // QComboBox::activated fires only when the user chooses an item, so setting the index in code
    // does not start a search.
    ConectarAccion(m_periodo, &QComboBox::activated, this, m_avisador, &PestanaMovimientos::elegirPeriodo);
    ConectarAccion(exportar, &QPushButton::clicked, this, m_avisador, &PestanaMovimientos::exportarDatos);
    // The toggle widens the detail amount columns or hides them; ajustarColumnasMovimientos
    // records the choice in the model.
    ConectarAccion(m_ampliar, &QCheckBox::toggled, this, m_avisador,
                   [this](bool marcada) { ajustarColumnasMovimientos(marcada ? kAnchoMontoAmpliado : 0); });
    ConectarAccion(mas, &QLabel::linkActivated, this, m_avisador, &PestanaMovimientos::alternarFiltros);
    return panel;
}

QWidget *PestanaMovimientos::crearTotales()
{
    auto *panel = new QWidget(this);
    auto *fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 4, 0, 0);
    // The order of this list must match the valores array in mostrar, which fills the labels by
    // index. Each label's object name is its title.
    const std::pair<const char *, QColor> cajas[] = {
        {"Total Cobrado Inquilinos", kColorCobrado}, {"Total Pagado Propietarios", kColorPagado},
        {"Total Neto", kColorHonorarios},         {"Total IVA", kColorHonorarios},
        {"Cobrado Honorarios", kColorHonorarios},
    };
    for (const auto &[titulo, color] : cajas) {
        auto *columna = new QVBoxLayout;
        columna->addWidget(new QLabel(QString::fromUtf8(titulo), panel));
        QLabel *total = cajaTotal(color, panel);
        total->setObjectName(QString::fromUtf8(titulo));
        m_totales << total;
        columna->addWidget(total);
        fila->addLayout(columna);
    }
    fila->addStretch(1);
    return panel;
}

void PestanaMovimientos::listarMovimientos()
{
    // Every box is read on each search, including the hidden extra filters.
    m_modelo.desde = m_desde->text();
    m_modelo.hasta = m_hasta->text();
    m_modelo.inmueble = m_inmueble->text();
    m_modelo.persona = m_personas->text();
    m_modelo.moneda = m_monedas->currentIndex();
    m_modelo.usuario = m_usuarios->currentIndex();
    m_modelo.listar();
    // mostrar writes the model's dates back into the boxes, so they show whatever the model holds
    // after listar.
    mostrar();
}

void PestanaMovimientos::elegirPeriodo(int indice)
{
    // -1 arrives when the combo has no current item.
    if (indice < 0)
        return;
    // The combo's item order is taken as the PeriodoCaja order.
    m_modelo.fijarPeriodo(static_cast<PeriodoCaja>(indice));
    // The boxes get the period's dates before listarMovimientos reads them back, so the search
    // uses those dates.
    m_desde->setText(m_modelo.desde);
    m_hasta->setText(m_modelo.hasta);
    listarMovimientos();
}

void PestanaMovimientos::mostrar()
{
    m_desde->setText(m_modelo.desde);
    m_hasta->setText(m_modelo.hasta);
    // The cast holds because m_lineas is always the ModeloLineasCaja created in the constructor.
    static_cast<ModeloLineasCaja *>(m_lineas)->recargar();
    // The column state is reapplied after the model reset from the flag the model keeps.
    ajustarColumnasMovimientos(m_modelo.ampliarMontos ? kAnchoMontoAmpliado : 0);
    // With zero records the table is hidden, while the label still shows the count 0.
    m_tabla->setVisible(m_modelo.registros() > 0);
    m_registros->setText(QStringLiteral("Listado de Caja - Registros: %1").arg(m_modelo.registros()));
    const TotalesCaja t = m_modelo.totales();
    const Monto valores[] = {t.cobradoInquilinos, t.pagadoPropietarios, t.neto, t.iva, t.honorarios};
    // Indexed by label count. crearTotales makes five labels, which matches the five values above.
    for (int i = 0; i < m_totales.size(); ++i)
        m_totales[i]->setText(valores[i].texto(2));
}

void PestanaMovimientos::ajustarColumnasMovimientos(int ancho)
{
    // The model keeps the flag so that mostrar can reapply the same width after each reload.
    m_modelo.ampliarMontos = ancho > 0;
    for (int c = 0; c < LibroCaja::CantidadColumnas; ++c) {
        if (!LibroCaja::esMontoAmpliado(c))
            continue;
        // Only the columns LibroCaja marks as detail amounts are affected; any width of 0 or less
        // hides them.
        m_tabla->setColumnHidden(c, ancho <= 0);
        if (ancho > 0)
            m_tabla->setColumnWidth(c, ancho);
    }
}

void PestanaMovimientos::alternarFiltros()
{
    // Toggles the extra filters: they are shown when hidden and hidden when shown.
    m_masFiltros->setVisible(m_masFiltros->isHidden());
    // The user filter has nothing to offer without users besides "Indistinto".
    const bool conUsuarios = !m_modelo.usuarios().empty();
    // The users combo and its label are recomputed on every toggle, from the model's current user
    // list.
    m_filtroUsuario->setVisible(conUsuarios);
    m_usuarios->setVisible(conUsuarios);
}

bool PestanaMovimientos::exportarDatos()
{
    // With no rows from the last search, nothing is exported and no file is asked for.
    if (m_modelo.registros() == 0)
        return false;
    // The Opciones hook replaces the save dialog. An empty name from either one cancels without
    // error.
    const QString archivo =
        m_opciones.elegirArchivoExportacion ? m_opciones.elegirArchivoExportacion() : PedirArchivoCsv(this);
    if (archivo.isEmpty())
        return false;
    // A write failure is reported through the Avisador and returns false.
    if (!m_modelo.exportar(archivo)) {
        m_avisador.error(TextoNoSePudoEscribir(archivo));
        return false;
    }
    return true;
}

void PestanaMovimientos::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // Entering the tab while the list is empty runs the search.
    if (m_modelo.registros() == 0)
        EjecutarGuardado(m_avisador, [this] { listarMovimientos(); });
}

}  // namespace tenvora
