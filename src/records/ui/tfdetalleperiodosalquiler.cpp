/*
 * Shows a contract's rental periods in a read-only, striped table and offers to export or print
 * that same sheet. The static entry point builds the rows with DetallePeriodosAlquiler and, when
 * that throws a conversion error, shows the message instead of opening the dialog. The constructor
 * wraps the rows and the address in a PlanillaInmueble. The table model, the export and the
 * printout all read from that one sheet. Export goes through ExportarPlanillaConDialogo. Print
 * builds a report with the database and hands it to the preview. When no notifier is passed, the
 * dialog creates and owns a window-based one.
 */
#include "records/ui/tfdetalleperiodosalquiler.h"

#include "core/errorconversion.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "documents/informebandas.h"
#include "documents/ui/tfvistaprevia.h"
#include "records/contrato.h"
#include "records/detalleperiodosalquiler.h"
#include "records/ui/planillainmueble.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Maps a column's numeric alignment code to Qt flags: 1 is right, 2 is centred, and any other
// value is left. Right and left are also vertically centred.
Qt::Alignment alineacionDe(const ColumnaLista &columna)
{
    switch (columna.alineacion) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The rows as a read-only table, striped by row.
class ModeloPeriodos : public QAbstractTableModel {
public:
    // The model keeps a reference, not a copy, so the table must outlive it. Here the table is the
    // sheet's list inside the dialog, and the model is parented to the view that the dialog owns.
    ModeloPeriodos(const TablaLista &tabla, QObject *padre) : QAbstractTableModel(padre), m_tabla(tabla) {}

    int rowCount(const QModelIndex &padre = {}) const override
    {
        // The model is flat, so valid parents have no children, which is what Qt expects from a
        // table model.
        return padre.isValid() ? 0 : static_cast<int>(m_tabla.filas.size());
    }
    int columnCount(const QModelIndex &padre = {}) const override
    {
        return padre.isValid() ? 0 : static_cast<int>(m_tabla.columnas.size());
    }
    QVariant data(const QModelIndex &indice, int rol) const override
    {
        if (!indice.isValid())
            return {};
        switch (rol) {
        case Qt::DisplayRole:
            return m_tabla.filas[static_cast<size_t>(indice.row())].value(indice.column());
        case Qt::TextAlignmentRole:
            // Cells use the same alignment helper as the headers, so a right-aligned column has a
            // right-aligned title too.
            return QVariant::fromValue(alineacionDe(m_tabla.columnas[static_cast<size_t>(indice.column())]));
        case Qt::BackgroundRole:
            // Even rows (0, 2, 4…) are white and odd rows are light grey (0xee on each channel),
            // so the first row is always white.
            return QColor(indice.row() % 2 == 0 ? Qt::white : QColor(0xee, 0xee, 0xee));
        default:
            return {};
        }
    }
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override
    {
        // Vertical headers and out-of-range sections are rejected before columnas is indexed;
        // columnCount() is called with its default empty parent.
        if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= columnCount())
            return {};
        if (rol == Qt::DisplayRole)
            return m_tabla.columnas[static_cast<size_t>(seccion)].titulo;
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(alineacionDe(m_tabla.columnas[static_cast<size_t>(seccion)]));
        return {};
    }

private:
    const TablaLista &m_tabla;
};

}  // namespace

TFDetallePeriodosAlquiler::TFDetallePeriodosAlquiler(TablaLista periodos, QString direccion, BaseDatos &db,
                                                     QWidget *padre, Avisador *avisador)
    : QDialog(padre), m_planilla(PlanillaInmueble::periodosAlquiler(std::move(periodos), std::move(direccion))),
      m_db(db), m_avisador(avisador)
{
    // The notifier is either the caller's or one owned here. m_avisador must be set before the
    // ConectarAccion calls below, which dereference it.
    if (!m_avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }
    setWindowTitle(QStringLiteral("Detalle Periodos Alquiler"));

    m_tabla = new QTableView(this);
    // The model reads m_planilla.lista() by reference, so the rows on screen are the same ones
    // that are exported and printed.
    m_tabla->setModel(new ModeloPeriodos(m_planilla.lista(), m_tabla));
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->verticalHeader()->hide();
    // Row height is the font height plus 8 pixels; for example, a 16-pixel font gives 24-pixel
    // rows.
    m_tabla->verticalHeader()->setDefaultSectionSize(m_tabla->fontMetrics().height() + 8);
    m_tabla->setShowGrid(false);
    m_tabla->horizontalHeader()->setHighlightSections(false);
    // The summed column widths size the window. For example, columns of 80, 100 and 120 give a
    // table at least 324 wide (300 + 24) and a dialog that opens 348 wide (300 + 48) and 520 tall.
    int ancho = 0;
    for (size_t c = 0; c < m_planilla.lista().columnas.size(); ++c) {
        m_tabla->setColumnWidth(static_cast<int>(c), m_planilla.lista().columnas[c].ancho);
        ancho += m_planilla.lista().columnas[c].ancho;
    }
    m_tabla->horizontalHeader()->setStretchLastSection(true);
    m_tabla->setMinimumWidth(ancho + 24);

    auto *exportar = new QPushButton(QStringLiteral("Exportar Planilla"), this);
    auto *imprimir = new QPushButton(QStringLiteral("Imprimir Planilla"), this);
    for (QPushButton *boton : {exportar, imprimir}) {
        // With auto-default off, a focused button does not become the default button that Enter
        // presses, so Enter cannot start an export or a print by accident.
        boton->setAutoDefault(false);
        boton->setMinimumWidth(140);
    }
    ConectarAccion(exportar, &QPushButton::clicked, this, *m_avisador, &TFDetallePeriodosAlquiler::exportar);
    ConectarAccion(imprimir, &QPushButton::clicked, this, *m_avisador, &TFDetallePeriodosAlquiler::imprimir);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(exportar);
    botones->addWidget(imprimir);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(12, 12, 12, 12);
    // Stretch factor 1 gives all extra height to the table and keeps the button row at its natural
    // height.
    principal->addWidget(m_tabla, 1);
    principal->addLayout(botones);
    resize(ancho + 48, 520);
}

TFDetallePeriodosAlquiler::~TFDetallePeriodosAlquiler() = default;

void TFDetallePeriodosAlquiler::mostrarDetallePeriodosAlquiler(const TContrato &contrato, const QString &direccion,
                                                               BaseDatos &db, QWidget *padre, Avisador *avisador)
{
    TablaLista periodos;
    // If the contract's dates or due day cannot form periods, ErrorConversion is thrown and the
    // dialog is never built.
    try {
        periodos = DetallePeriodosAlquiler(contrato);
    } catch (const ErrorConversion &e) {
        // A window notifier is built on the stack even when the caller passed one, only so the
        // conditional has a fallback. The cast makes both branches the same Avisador type.
        AvisadorVentanas ventanas(padre);
        (avisador ? *avisador : static_cast<Avisador &>(ventanas)).error(e.mensaje());
        return;
    }
    TFDetallePeriodosAlquiler ventana(std::move(periodos), direccion, db, padre, avisador);
    // exec blocks until the window closes; the dialog lives on the stack and is destroyed on
    // return.
    ventana.exec();
}

bool TFDetallePeriodosAlquiler::exportarPlanilla(const QString &archivo)
{
    // Exports to a given file without asking for one. The success flag and any message come from
    // PlanillaInmueble::exportar through this dialog's notifier.
    return m_planilla.exportar(archivo, *m_avisador);
}

std::unique_ptr<InformeBandas> TFDetallePeriodosAlquiler::informe() const
{
    // Each call builds a new report from the sheet and the database, and the caller owns it.
    return m_planilla.informe(m_db);
}

void TFDetallePeriodosAlquiler::exportar()
{
    ExportarPlanillaConDialogo(m_planilla, this, *m_avisador);
}

void TFDetallePeriodosAlquiler::imprimir()
{
    const std::unique_ptr<InformeBandas> documento = informe();
    // The report is destroyed when imprimir returns, right after mostrar.
    TFVistaPrevia::mostrar(*documento, this);
}

}  // namespace tenvora
