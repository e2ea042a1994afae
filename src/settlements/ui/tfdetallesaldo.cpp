/*
 * Shows a contract balance month by month in a read-only table, with the total below it and
 * buttons to export or print. The planilla built by PlanillaInmueble::detalleSaldo in the
 * constructor is the single source for the table (through detalle()), for the export and for the
 * printable report. m_saldo and the currency symbol only feed the footer's total. Errors from the
 * buttons go to the Avisador the caller gives, or to one the dialog makes and owns when none is
 * given.
 */
#include "settlements/ui/tfdetallesaldo.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "documents/informebandas.h"
#include "documents/ui/tfvistaprevia.h"
#include "records/ui/planillainmueble.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Turns a column's alignment code into Qt's: 1 is right, 2 is centred, and any other value is
// left. For example, code 2 gives AlignHCenter.
Qt::Alignment alineacion(int codigo)
{
    return codigo == 1 ? Qt::AlignRight : (codigo == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}

}  // namespace

// Members are built in declaration order: m_planilla, then m_saldo, then m_simbolo. So
// simboloMoneda is still intact when the planilla reads it, and is moved into m_simbolo only
// afterwards. Declaring m_simbolo before m_planilla would hand the planilla a moved-from string.
TFDetalleSaldo::TFDetalleSaldo(const SaldoContrato &saldo, QString simboloMoneda, QString direccion, BaseDatos &db,
                               QWidget *padre, Avisador *avisador)
    : QDialog(padre), m_planilla(PlanillaInmueble::detalleSaldo(saldo, simboloMoneda, std::move(direccion))),
      m_saldo(saldo), m_simbolo(std::move(simboloMoneda)), m_db(db), m_avisador(avisador)
{
    // When the caller gives no Avisador, the dialog makes its own and keeps it for its whole life,
    // so m_avisador is never null from here on.
    if (!m_avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }
    setWindowTitle(QStringLiteral("Detalle Saldo"));

    auto *explicacion = new QLabel(AvisadorVentanas::normalizarSaltos(SaldoContrato::textoExplicacionDetalle()), this);
    explicacion->setTextFormat(Qt::PlainText);

    // The table gets one column per planilla column and one row per planilla row, so its shape
    // always matches what is exported and printed.
    const int columnas = static_cast<int>(detalle().columnas.size());
    m_tabla = new QTableWidget(static_cast<int>(detalle().filas.size()), columnas, this);
    // Sums the column widths to size the window. For example, widths 80, 120 and 100 give 300, so
    // the table asks for at least 324 pixels and the dialog opens 348 wide.
    int ancho = 0;
    for (int c = 0; c < columnas; ++c) {
        const ColumnaLista &columna = detalle().columnas[static_cast<size_t>(c)];
        m_tabla->setHorizontalHeaderItem(c, new QTableWidgetItem(columna.titulo));
        m_tabla->setColumnWidth(c, columna.ancho);
        ancho += columna.ancho;
        for (int f = 0; f < m_tabla->rowCount(); ++f) {
            auto *celda = new QTableWidgetItem(detalle().filas[static_cast<size_t>(f)].value(c));
            celda->setTextAlignment(alineacion(columna.alineacion) | Qt::AlignVCenter);
            m_tabla->setItem(f, c, celda);
        }
    }
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setAlternatingRowColors(true);
    m_tabla->verticalHeader()->hide();
    m_tabla->verticalHeader()->setDefaultSectionSize(m_tabla->fontMetrics().height() + 8);
    m_tabla->horizontalHeader()->setStretchLastSection(true);
    m_tabla->setMinimumWidth(ancho + 24);

    auto *saldoTitulo = new QLabel(QStringLiteral("Saldo:"), this);
    auto *saldoValor = new QLabel(textoSaldo(), this);
    saldoValor->setTextFormat(Qt::PlainText);
    QFont negrita = saldoValor->font();
    negrita.setBold(true);
    saldoTitulo->setFont(negrita);
    saldoValor->setFont(negrita);

    auto *exportar = new QPushButton(QStringLiteral("Exportar Planilla"), this);
    auto *imprimir = new QPushButton(QStringLiteral("Imprimir Planilla"), this);
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    for (QPushButton *boton : {exportar, imprimir, cerrar}) {
        boton->setAutoDefault(false);
        boton->setMinimumWidth(130);
    }
    // Every button is wired with *m_avisador, which is why the Avisador has to be settled at the
    // top of the constructor.
    ConectarAccion(exportar, &QPushButton::clicked, this, *m_avisador, &TFDetalleSaldo::exportar);
    ConectarAccion(imprimir, &QPushButton::clicked, this, *m_avisador, &TFDetalleSaldo::imprimir);
    ConectarAccion(cerrar, &QPushButton::clicked, this, *m_avisador, &QDialog::accept);

    auto *pie = new QHBoxLayout;
    pie->addWidget(saldoTitulo);
    pie->addWidget(saldoValor);
    pie->addStretch();
    pie->addWidget(exportar);
    pie->addWidget(imprimir);
    pie->addWidget(cerrar);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(12, 12, 12, 12);
    principal->addWidget(explicacion);
    principal->addWidget(m_tabla, 1);
    principal->addLayout(pie);
    // The width follows the columns plus margins; the height always starts at 480.
    resize(ancho + 48, 480);
}

TFDetalleSaldo::~TFDetalleSaldo() = default;

QString TFDetalleSaldo::textoSaldo() const
{
    return m_saldo.texto(true, m_simbolo);
}

bool TFDetalleSaldo::exportarPlanilla(const QString &archivo)
{
    // Hands the file and the dialog's Avisador to the planilla and returns the planilla's own
    // result.
    return m_planilla.exportar(archivo, *m_avisador);
}

std::unique_ptr<InformeBandas> TFDetalleSaldo::informe() const
{
    return m_planilla.informe(m_db);
}

void TFDetalleSaldo::exportar()
{
    ExportarPlanillaConDialogo(m_planilla, this, *m_avisador);
}

void TFDetalleSaldo::imprimir()
{
    // The report lives in this unique_ptr for the whole preview, so it outlives
    // TFVistaPrevia::mostrar and is freed when imprimir returns.
    const std::unique_ptr<InformeBandas> documento = informe();
    TFVistaPrevia::mostrar(*documento, this);
}

}  // namespace tenvora
