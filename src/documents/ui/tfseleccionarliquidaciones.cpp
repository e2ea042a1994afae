/*
 * Lists one owner's settlements from SeleccionarLiquidaciones, with a check box on each row, and
 * prints the checked ones through the model. The table and the model keep separate marks.
 * leerMarcas copies the check boxes into the model before any model action, and llenar rebuilds
 * the table from the model afterwards. During processing the model calls back for each document
 * preview and for the T2 edit dialog; both go through the injected ejecutar when one is given.
 */
#include "documents/ui/tfseleccionarliquidaciones.h"

#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "documents/ui/tfpreimpresionreciboc.h"
#include "documents/ui/tfvistaprevia.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tenvora {

TFSeleccionarLiquidaciones::TFSeleccionarLiquidaciones(TDModule1 &modulo, const ConfiguracionLocal &config,
                                                       qint64 idpropietario, QWidget *padre, OpcionesVentanasRecibo opciones)
    : QDialog(padre), m_opciones(std::move(opciones)), m_recursos(ConfiguracionRecibos::cargar(modulo.db(), config))
{
    // The fallback avisador is stored in m_opciones itself, so the model, the callbacks and the
    // guarded runs all use the same one.
    if (!m_opciones.avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_opciones.avisador = m_avisadorPropio.get();
    }
    // The model is built only after the avisador is settled, because it takes the avisador by
    // reference.
    m_modelo = std::make_unique<SeleccionarLiquidaciones>(modulo, *m_opciones.avisador, m_recursos, idpropietario);
    setWindowTitle(QStringLiteral("Seleccionar Liquidaciones"));

    // The name is HTML-escaped because the label renders rich text for the bold tag.
    auto *propietario = new QLabel(QStringLiteral("Propietario: <b>%1</b>").arg(m_modelo->propietario().toHtmlEscaped()),
                                   this);
    auto *explicacion = new QLabel(AvisadorVentanas::normalizarSaltos(SeleccionarLiquidaciones::kExplicacion), this);
    explicacion->setWordWrap(true);

    const QStringList &titulos = SeleccionarLiquidaciones::titulosColumnas();
    m_lista = new QTableWidget(0, static_cast<int>(titulos.size()), this);
    m_lista->setHorizontalHeaderLabels(titulos);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista->verticalHeader()->hide();
    // kAnchos is indexed by column, so it needs at least one width for each title.
    for (int c = 0; c < titulos.size(); ++c)
        m_lista->setColumnWidth(c, SeleccionarLiquidaciones::kAnchos[c]);
    m_lista->horizontalHeader()->setStretchLastSection(true);

    auto *todas = new QPushButton(QStringLiteral("Marcar / Desmarcar Todas"), this);
    auto *procesar = new QPushButton(QStringLiteral("Procesar Seleccionados / Imprimir"), this);
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    todas->setAutoDefault(false);
    procesar->setDefault(true);
    connect(todas, &QPushButton::clicked, this, &TFSeleccionarLiquidaciones::marcarDesmarcarTodas);
    connect(procesar, &QPushButton::clicked, this, &TFSeleccionarLiquidaciones::procesar);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);

    auto *botones = new QHBoxLayout;
    botones->addWidget(todas);
    botones->addStretch();
    botones->addWidget(procesar);
    botones->addWidget(cerrar);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(propietario);
    principal->addWidget(explicacion);
    principal->addWidget(m_lista, 1);
    principal->addLayout(botones);
    resize(760, 520);
    // Fills the table from the model's lines as loaded at construction.
    llenar();
}

TFSeleccionarLiquidaciones::~TFSeleccionarLiquidaciones() = default;

// Runs a child dialog through the injected hook, or modally with exec when no hook was given.
int TFSeleccionarLiquidaciones::ejecutar(QDialog &dialogo)
{
    return m_opciones.ejecutar ? m_opciones.ejecutar(dialogo) : dialogo.exec();
}

void TFSeleccionarLiquidaciones::llenar()
{
    // Every row and item is rebuilt, so any marks not yet read back with leerMarcas are replaced
    // by the model's.
    const std::vector<SeleccionarLiquidaciones::Linea> &lineas = m_modelo->lineas();
    m_lista->setRowCount(static_cast<int>(lineas.size()));
    for (int f = 0; f < static_cast<int>(lineas.size()); ++f) {
        const SeleccionarLiquidaciones::Linea &l = lineas[static_cast<size_t>(f)];
        const QStringList celdas{l.periodo, QString::number(l.cuota), l.inmueble, l.monto.textoCorto(),
                                 l.textoTipoRecibo};
        for (int c = 0; c < celdas.size(); ++c) {
            auto *celda = new QTableWidgetItem(celdas.at(c));
            // Column 3 holds the amount and is right-aligned.
            if (c == 3)
                celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_lista->setItem(f, c, celda);
        }
        // Only the period cell in column 0 carries the check box, and leerMarcas reads only that
        // cell.
        m_lista->item(f, 0)->setFlags(m_lista->item(f, 0)->flags() | Qt::ItemIsUserCheckable);
        m_lista->item(f, 0)->setCheckState(l.marcada ? Qt::Checked : Qt::Unchecked);
    }
}

void TFSeleccionarLiquidaciones::leerMarcas()
{
    // Row f maps to model line f. That holds because llenar writes the lines in model order and
    // sorting is never turned on for this table.
    for (int f = 0; f < m_lista->rowCount(); ++f)
        m_modelo->marcar(f, m_lista->item(f, 0)->checkState() == Qt::Checked);
}

void TFSeleccionarLiquidaciones::marcarDesmarcarTodas()
{
    // Reading the marks first lets the model decide the toggle from what is on screen now, not
    // from its older copy.
    leerMarcas();
    m_modelo->marcarDesmarcarTodas();
    llenar();
}

std::vector<ReciboEmitido> TFSeleccionarLiquidaciones::procesar()
{
    leerMarcas();
    SeleccionarLiquidaciones::Ventanas ventanas;
    // Each document the model produces is previewed, and the returned bool becomes the model's
    // answer for that document.
    ventanas.mostrar = [this](const Documento &d) { return TFVistaPrevia::mostrar(d, this, m_opciones.ejecutar); };
    // Each T2 receipt opens the editable T2 dialog; the callback returns true only when the user
    // accepts it.
    ventanas.dialogoT2 = [this](ImpresionRecibo &impresion) {
        TFPreImpresionReciboC dialogo(impresion, this);
        return ejecutar(dialogo) == QDialog::Accepted;
    };
    std::vector<ReciboEmitido> emitidos;
    // A receipt that fails stops the run; what was settled until then leaves the list.
    if (!EjecutarGuardado(*m_opciones.avisador, [&] { emitidos = m_modelo->procesar(ventanas); }))
        EjecutarGuardado(*m_opciones.avisador, [this] { m_modelo->cargar(); });
    // The table is refilled after either outcome, so the rows and marks match the model's current
    // lines.
    llenar();
    return emitidos;
}

}  // namespace tenvora
