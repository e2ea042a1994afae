/*
 * Shows a contract's settlements tab: a bar with the balance, its detail button and display
 * options above a read-only table fed by ModeloGrillaLiquidaciones. CompletarLiquidaciones loads
 * the contract into m_datos; from there ActualizarSaldoVisible computes the balance, llenarGrilla
 * rebuilds the rows and aplicarAnchos sets column widths, and the option widgets call back into
 * the last two. Double clicks and the context menu edit nothing here: they turn the selected row
 * into signals carrying the settlement id for the owner to handle. Handlers are wired through
 * ConectarAccion with the Avisador, which also gets load errors; the tab makes its own
 * AvisadorVentanas when none is given.
 */
#include "settlements/ui/tfsolapaliquidaciones.h"

#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/errorconversion.h"
#include "core/impuestos.h"
#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "records/cargacontratos.h"
#include "records/inmueble.h"
#include "records/inmuebles.h"
#include "settlements/totalesserviciosfijos.h"
#include "settlements/ui/delegadogrillaliquidaciones.h"
#include "settlements/ui/modelogrillaliquidaciones.h"
#include "settlements/ui/tfdetallesaldo.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace tenvora {

namespace {

using G = GrillaLiquidaciones;
using Fila = FilaGrillaLiquidaciones;

}  // namespace

TFSolapaLiquidaciones::TFSolapaLiquidaciones(BaseDatos &db, const ConfiguracionLocal &configuracion, QWidget *padre,
                                             Avisador *avisador)
    : QWidget(padre), m_db(db), m_configuracion(configuracion), m_avisador(avisador)
{
    // The owned notifier lives in m_avisadorPropio, so m_avisador stays valid for as long as the
    // tab does.
    if (!m_avisador) {
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
        m_avisador = m_avisadorPropio.get();
    }

    auto *saldoTitulo = new QLabel(QStringLiteral("Saldo:"), this);
    m_saldoTexto = new QLabel(this);
    m_saldoTexto->setTextFormat(Qt::PlainText);
    QFont negrita = m_saldoTexto->font();
    negrita.setBold(true);
    saldoTitulo->setFont(negrita);
    m_saldoTexto->setFont(negrita);
    m_verSaldo = new QPushButton(QStringLiteral("Ver"), this);
    m_verSaldo->setAutoDefault(false);
    ConectarAccion(m_verSaldo, &QPushButton::clicked, this, *m_avisador, &TFSolapaLiquidaciones::mostrarDetalleSaldo);

    m_mostrarFechas = new QCheckBox(QStringLiteral("Mostrar Fechas"), this);
    m_ampliarMontos = new QCheckBox(QStringLiteral("Ampliar Montos"), this);
    // The boxes start from the local configuration; toggling them only reapplies the widths and
    // stores nothing.
    m_mostrarFechas->setChecked(m_configuracion.interruptor(Interruptor::MostrarFechas));
    m_ampliarMontos->setChecked(m_configuracion.interruptor(Interruptor::AmpliarMontos));
    ConectarAccion(m_mostrarFechas, &QCheckBox::toggled, this, *m_avisador, &TFSolapaLiquidaciones::aplicarAnchos);
    ConectarAccion(m_ampliarMontos, &QCheckBox::toggled, this, *m_avisador, &TFSolapaLiquidaciones::aplicarAnchos);

    auto *ultimosTitulo = new QLabel(QStringLiteral("Ver últimos meses:"), this);
    m_ultimosMeses = new QSpinBox(this);
    m_ultimosMeses->setRange(0, 99);
    m_ultimosMeses->setSpecialValueText(QStringLiteral("Todos"));
    m_ultimosMeses->setValue(std::clamp(m_configuracion.mostrarUltimosMeses(), 0, 99));
    m_ultimosMeses->setMinimumWidth(70);
    ConectarAccion(m_ultimosMeses, &QSpinBox::valueChanged, this, *m_avisador, &TFSolapaLiquidaciones::llenarGrilla);

    auto *barra = new QHBoxLayout;
    barra->addWidget(saldoTitulo);
    barra->addWidget(m_saldoTexto);
    barra->addSpacing(8);
    barra->addWidget(m_verSaldo);
    barra->addStretch();
    barra->addWidget(m_mostrarFechas);
    barra->addSpacing(12);
    barra->addWidget(m_ampliarMontos);
    barra->addSpacing(12);
    barra->addWidget(ultimosTitulo);
    barra->addWidget(m_ultimosMeses);

    m_modelo = new ModeloGrillaLiquidaciones(m_configuracion, this);
    m_delegado = new DelegadoGrillaLiquidaciones(this);
    m_grilla = new QTableView(this);
    m_grilla->setModel(m_modelo);
    m_grilla->setItemDelegate(m_delegado);
    m_grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grilla->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grilla->setWordWrap(false);
    m_grilla->setGridStyle(Qt::SolidLine);
    m_grilla->verticalHeader()->hide();
    m_grilla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum section size goes down to the separator height so separator rows can be set that
    // short in llenarGrilla.
    m_grilla->verticalHeader()->setMinimumSectionSize(G::kAltoSeparador);
    m_grilla->verticalHeader()->setDefaultSectionSize(G::kAltoFila + 8);
    m_grilla->horizontalHeader()->setHighlightSections(false);
    // Two text lines plus 10 pixels, so the column titles have room for two lines.
    m_grilla->horizontalHeader()->setMinimumHeight(2 * m_grilla->fontMetrics().height() + 10);
    m_grilla->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ConectarAccion(m_grilla, &QTableView::doubleClicked, this, *m_avisador, &TFSolapaLiquidaciones::dobleClic);
    ConectarAccion(m_grilla, &QWidget::customContextMenuRequested, this, *m_avisador,
        &TFSolapaLiquidaciones::abrirMenu);

    m_menu = new QMenu(this);
    m_accionSecundaria = m_menu->addAction(QStringLiteral("Agregar Liquidación Secundaria"));
    m_accionEditar = m_menu->addAction(QStringLiteral("Editar"));
    m_accionEliminar = m_menu->addAction(QStringLiteral("Eliminar"));
    ConectarAccion(m_accionSecundaria, &QAction::triggered, this, *m_avisador, [this] {
        // Each menu action works on the selected row; an id of 0 means none, and then no signal is
        // sent.
        if (const qint64 id = idLiquidacionSeleccionada())
            Q_EMIT agregarLiquidacionSecundaria(id);
    });
    ConectarAccion(m_accionEditar, &QAction::triggered, this, *m_avisador, [this] {
        if (const qint64 id = idLiquidacionSeleccionada())
            Q_EMIT editarLiquidacion(id);
    });
    ConectarAccion(m_accionEliminar, &QAction::triggered, this, *m_avisador, [this] {
        if (const qint64 id = idLiquidacionSeleccionada())
            Q_EMIT eliminarLiquidacion(id);
    });

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(6, 6, 6, 6);
    principal->addLayout(barra);
    principal->addWidget(m_grilla, 1);
    setMinimumSize(720, 300);
    // No contract is loaded yet, so the contract id is 0, the balance stays empty and "Ver" starts
    // disabled.
    ActualizarSaldoVisible();
}

TFSolapaLiquidaciones::~TFSolapaLiquidaciones() = default;

QDate TFSolapaLiquidaciones::hoy() const
{
    // A valid m_hoy replaces the clock, which makes the balance date fixed when it is set.
    return m_hoy.isValid() ? m_hoy : Reloj::hoy();
}

// A missing contract or an ErrorConversion reports the error and empties m_datos, so the balance
// and grid below are still rebuilt and show nothing. Widths are applied on request or on the first
// load; scrolling to the last settlement happens only on the first load and only if the
// IrUltimaLiquidacion switch is on.
void TFSolapaLiquidaciones::CompletarLiquidaciones(qint64 idcontrato, bool ajustarWidths)
{
    m_idcontrato = idcontrato;
    try {
        const std::optional<TContrato> contrato = obtenerContrato(m_db, idcontrato);
        if (!contrato) {
            m_datos = {};
            m_avisador->error(QStringLiteral("No existe el contrato %1.").arg(idcontrato));
        } else {
            m_datos = LeerDatosGrillaLiquidaciones(m_db, *contrato, CompletarNombresImpuestos(m_db));
        }
    } catch (const ErrorConversion &e) {
        m_datos = {};
        m_avisador->error(e.mensaje());
    }
    ActualizarSaldoVisible();
    llenarGrilla();
    if (ajustarWidths || m_primeraCarga)
        aplicarAnchos();
    if (m_primeraCarga && m_configuracion.interruptor(Interruptor::IrUltimaLiquidacion))
        m_grilla->scrollToBottom();
    // Cleared after the first call so later reloads keep the user's widths and scroll position.
    m_primeraCarga = false;
}

void TFSolapaLiquidaciones::llenarGrilla()
{
    // The same row stays selected and the same line stays on top.
    const qint64 seleccionada = idLiquidacionSeleccionada();
    const int arriba = m_grilla->verticalScrollBar()->value();

    // Painting is held off while every row is replaced and resized, and turned back on at the end.
    m_grilla->setUpdatesEnabled(false);
    m_modelo->fijarFilas(G::construir(m_datos, m_ultimosMeses->value()), m_datos.impuestos);
    const std::vector<Fila> &filas = m_modelo->filas();
    // Row heights are set again on every fill because the model's rows were replaced; separators
    // get kAltoSeparador, the rest kAltoFila + 8.
    for (int f = 0; f < static_cast<int>(filas.size()); ++f) {
        const bool separador = filas[static_cast<size_t>(f)].tipo == Fila::Tipo::Separador;
        m_grilla->setRowHeight(f, separador ? G::kAltoSeparador : G::kAltoFila + 8);
    }
    m_grilla->setColumnHidden(G::kIdLiquidacion, true);
    // Reselecting by id clears the selection when that settlement is no longer in the grid.
    if (seleccionada)
        seleccionarLiquidacion(seleccionada);
    // The scroll value is restored after reselecting, so the same line stays on top even if
    // selecting moved the view.
    m_grilla->verticalScrollBar()->setValue(arriba);
    m_grilla->setUpdatesEnabled(true);
}

void TFSolapaLiquidaciones::aplicarAnchos()
{
    // The widths depend on the taxes and on the two check boxes; a width of 0 hides the column and
    // any other width shows it at that size.
    const std::vector<int> anchos =
        G::anchos(m_datos.impuestos, {m_mostrarFechas->isChecked(), m_ampliarMontos->isChecked()});
    for (int c = 0; c < G::kColumnas; ++c) {
        const int ancho = anchos[static_cast<size_t>(c)];
        m_grilla->setColumnHidden(c, ancho == 0);
        if (ancho > 0)
            m_grilla->setColumnWidth(c, ancho);
    }
}

void TFSolapaLiquidaciones::ActualizarSaldoVisible()
{
    const bool mostrar = m_configuracion.interruptor(Interruptor::MostrarSaldos);
    m_saldo = {};
    // The balance is computed only with the MostrarSaldos switch on and a loaded contract, whose
    // id is not 0.
    if (mostrar && m_datos.contrato.id != 0) {
        try {
            m_saldo = CalcularSaldoContrato(m_datos.contrato, m_datos.lista(),
                                            ObtenerTotalesServiciosFijos(m_db, m_datos.contrato.id), hoy());
        } catch (const ErrorConversion &) {
            m_saldo = {};  // a contract whose due dates cannot be made has no balance
        }
    }
    m_saldoTexto->setText(textoSaldo());
    // "Ver" works only when the balance is shown and CalcularSaldoContrato marked it available.
    m_verSaldo->setEnabled(mostrar && m_saldo.disponible);
}

QString TFSolapaLiquidaciones::textoSaldo() const
{
    return m_saldo.texto(m_configuracion.interruptor(Interruptor::MostrarSaldos), m_datos.contrato.moneda_simbolo);
}

void TFSolapaLiquidaciones::mostrarDetalleSaldo()
{
    if (!m_saldo.disponible)
        return;
    // A contract whose property is not found gets the address of a default TInmueble.
    const QString direccion =
        ObtenerInmueble(m_db, m_datos.contrato.idinmueble).value_or(TInmueble()).getDireccionCompleta();
    TFDetalleSaldo detalle(m_saldo, m_datos.contrato.moneda_simbolo, direccion, m_db, this, m_avisador);
    detalle.exec();
}

qint64 TFSolapaLiquidaciones::idLiquidacionSeleccionada() const
{
    const QModelIndexList filas = m_grilla->selectionModel()->selectedRows();
    if (filas.isEmpty())
        return 0;
    // With single selection there is at most one selected row; its hidden id comes through
    // RolIdLiquidacion, and 0 means nothing is selected.
    return filas.first().data(ModeloGrillaLiquidaciones::RolIdLiquidacion).toLongLong();
}

void TFSolapaLiquidaciones::seleccionarLiquidacion(qint64 idliquidacion)
{
    const int fila = m_modelo->filaDeLiquidacion(idliquidacion);
    // A negative row means the id is not in the grid.
    if (fila < 0) {
        m_grilla->clearSelection();
        return;
    }
    // Setting the current index on the kCuota column with the Rows flag selects the whole row and
    // replaces any earlier selection.
    m_grilla->selectionModel()->setCurrentIndex(m_modelo->index(fila, G::kCuota),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFSolapaLiquidaciones::dobleClic(const QModelIndex &indice)
{
    const qint64 id = indice.data(ModeloGrillaLiquidaciones::RolIdLiquidacion).toLongLong();
    // Rows whose id is 0 do nothing on a double click.
    if (id == 0)
        return;
    const int tipoTasa = indice.data(ModeloGrillaLiquidaciones::RolTipoTasa).toInt();
    // A positive tipoTasa marks a rate cell. The edit goes to the first settlement of the same
    // month, and the rate id is read from the same column of that first row. If no first
    // settlement is found, the clicked id is sent with a rate id of 0.
    if (tipoTasa > 0) {
        const QString mes = m_datos.GetMesLiquidacionMem(id);
        const std::optional<TLiquidacion> primera = m_datos.GetLiquidacionPrimeraDelMesMem(mes);
        qint64 idtasa = 0;
        if (primera) {
            const int fila = m_modelo->filaDeLiquidacion(primera->id);
            idtasa = m_modelo->index(fila, indice.column()).data(ModeloGrillaLiquidaciones::RolIdTasa).toLongLong();
        }
        Q_EMIT editarTasa(primera ? primera->id : id, tipoTasa, idtasa);
        return;
    }
    Q_EMIT editarLiquidacion(id);
}

void TFSolapaLiquidaciones::abrirMenu(const QPoint &posicion)
{
    const QModelIndex indice = m_grilla->indexAt(posicion);
    // A right click outside the rows or on a row with id 0 shows no menu.
    if (!indice.isValid() || indice.data(ModeloGrillaLiquidaciones::RolIdLiquidacion).toLongLong() == 0)
        return;
    // The row under the pointer is selected first, so the menu actions, which read the selection,
    // act on it.
    seleccionarLiquidacion(indice.data(ModeloGrillaLiquidaciones::RolIdLiquidacion).toLongLong());
    m_menu->popup(m_grilla->viewport()->mapToGlobal(posicion));
}

}  // namespace tenvora
