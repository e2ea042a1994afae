/*
 * Builds the period range dialog over a RangoPeriodo model that holds the two month/year ends.
 * User changes to the combos flow into the model through leer(). The arrow and "+" buttons change
 * the model directly, and refrescar() then pushes the model back into the combos. m_refrescando
 * keeps those programmatic index changes from feeding back into leer(). With selectores, a filter
 * panel and an order panel are added. Their choices collect in m_filtros, and parametros() merges
 * them with the accepted range and the chosen order.
 */
#include "documents/ui/tfseleccionrangoperiodo.h"

#include "core/fechas.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

TFSeleccionRangoPeriodo::TFSeleccionRangoPeriodo(QWidget *padre, std::optional<SelectoresFiltroReporte> selectores)
    : QDialog(padre), m_selectores(std::move(selectores))
{
    setObjectName(QStringLiteral("TFSeleccionRangoPeriodo"));
    setWindowTitle(QStringLiteral("Selección Rango Período"));

    auto *grilla = new QGridLayout;
    grilla->setHorizontalSpacing(6);
    grilla->setVerticalSpacing(10);
    // Row 0 is the start and row 1 the end. The flag picks the object-name suffix and which end of
    // the model the arrow buttons move.
    m_desde = crearLado(grilla, 0, QStringLiteral("Período Desde:"), true);
    m_hasta = crearLado(grilla, 1, QStringLiteral("Período Hasta:"), false);

    // "+" spans both grid rows in column 5. It disables itself after its first click, so the year
    // lists can be widened only once per dialog.
    auto *mas = new QToolButton(this);
    mas->setObjectName(QStringLiteral("masAnios"));
    mas->setText(QStringLiteral("+"));
    mas->setToolTip(QStringLiteral("Agrega más años a la lista"));
    grilla->addWidget(mas, 0, 5, 2, 1, Qt::AlignVCenter);
    connect(mas, &QToolButton::clicked, this, [this, mas] {
        m_modelo.ampliarAnios();
        refrescar();
        mas->setEnabled(false);
    });

    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("aceptar"));
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelar"));
    // fechainicio() and fechafin() check result(), so the range is reported only after this
    // accept.
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(grilla);
    // The panels exist only with selectores. Without them, m_inmuebles, m_propietario and m_orden
    // stay null, which fijarInmuebles, fijarPropietario and parametros test for.
    if (m_selectores) {
        layout->addWidget(crearPanelFiltros());
        layout->addWidget(crearPanelOrden());
    }
    layout->addSpacing(8);
    layout->addWidget(botones);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Until this first refrescar the year combos are empty. It fills them from the model and
    // selects both ends.
    refrescar();
}

TFSeleccionRangoPeriodo::Lado TFSeleccionRangoPeriodo::crearLado(QGridLayout *grilla, int fila, const QString &titulo,
                                                               bool desde)
{
    Lado lado;
    const QString sufijo = desde ? QStringLiteral("Desde") : QStringLiteral("Hasta");
    lado.mes = new QComboBox(this);
    lado.mes->setObjectName(QStringLiteral("mes") + sufijo);
    // Month item index i stands for month i+1: leer adds 1 to the index and mostrarLado subtracts
    // 1.
    lado.mes->addItems(ListaMesesCombo().textos);
    lado.mes->setMinimumContentsLength(10);
    lado.anio = new QComboBox(this);
    lado.anio->setObjectName(QStringLiteral("anio") + sufijo);
    lado.anio->setMinimumContentsLength(4);
    auto *atrasar = new QToolButton(this);
    atrasar->setObjectName(QStringLiteral("atrasar") + sufijo);
    atrasar->setArrowType(Qt::LeftArrow);
    atrasar->setToolTip(QStringLiteral("Atrasar un mes"));
    auto *avanzar = new QToolButton(this);
    avanzar->setObjectName(QStringLiteral("avanzar") + sufijo);
    avanzar->setArrowType(Qt::RightArrow);
    avanzar->setToolTip(QStringLiteral("Avanzar un mes"));

    auto *etiqueta = new QLabel(titulo, this);
    etiqueta->setBuddy(lado.mes);
    grilla->addWidget(etiqueta, fila, 0);
    grilla->addWidget(lado.mes, fila, 1);
    grilla->addWidget(lado.anio, fila, 2);
    grilla->addWidget(atrasar, fila, 3);
    grilla->addWidget(avanzar, fila, 4);

    // A change in either combo re-reads both ends of the range, not just this side.
    connect(lado.mes, &QComboBox::currentIndexChanged, this, &TFSeleccionRangoPeriodo::leer);
    connect(lado.anio, &QComboBox::currentIndexChanged, this, &TFSeleccionRangoPeriodo::leer);
    // desde is captured by value, so each side's arrows move only their own end by -1 or +1 month.
    // refrescar then shows whatever the model produced, year included.
    auto mover = [this, desde](int meses) {
        if (desde)
            m_modelo.moverDesde(meses);
        else
            m_modelo.moverHasta(meses);
        refrescar();
    };
    connect(atrasar, &QToolButton::clicked, this, [mover] { mover(-1); });
    connect(avanzar, &QToolButton::clicked, this, [mover] { mover(1); });
    return lado;
}

void TFSeleccionRangoPeriodo::leer()
{
    // While refrescar rewrites the combos, each setCurrentIndex fires currentIndexChanged. Without
    // this guard, leer would read a half-updated pair (start already changed, end still old) and
    // write it back into the model.
    if (m_refrescando)
        return;
    // The year is parsed from the combo text. An empty year combo gives an empty text, which toInt
    // turns into 0.
    m_modelo.fijarDesde(m_desde.mes->currentIndex() + 1, m_desde.anio->currentText().toInt());
    m_modelo.fijarHasta(m_hasta.mes->currentIndex() + 1, m_hasta.anio->currentText().toInt());
}

void TFSeleccionRangoPeriodo::mostrarLado(const Lado &lado, const RangoPeriodo::Lado &valor)
{
    // The year items are rebuilt only when the model's list differs in count or first entry, as
    // after "+". A list with the same size and first year is treated as unchanged.
    if (lado.anio->count() != m_modelo.anios().size()
        || lado.anio->itemText(0) != m_modelo.anios().value(0)) {
        lado.anio->clear();
        lado.anio->addItems(m_modelo.anios());
    }
    lado.mes->setCurrentIndex(valor.mes - 1);
    // indexOf gives -1 for a year missing from the list, and setCurrentIndex(-1) leaves the year
    // combo with no selection.
    lado.anio->setCurrentIndex(static_cast<int>(m_modelo.anios().indexOf(QString::number(valor.anio))));
}

void TFSeleccionRangoPeriodo::refrescar()
{
    // The flag stays set across both mostrarLado calls, so none of their index changes reach leer.
    m_refrescando = true;
    mostrarLado(m_desde, m_modelo.desde());
    mostrarLado(m_hasta, m_modelo.hasta());
    m_refrescando = false;
}

namespace {

// A read-only box that shows a choice, with the button that makes it and
// one that clears it.
QLineEdit *filaEleccion(QGridLayout *grilla, int fila, const QString &titulo, const QString &nombre, QWidget *padre,
                        QToolButton **elegir, QToolButton **quitar)
{
    auto *caja = new QLineEdit(padre);
    caja->setObjectName(nombre);
    caja->setReadOnly(true);
    caja->setMinimumWidth(260);
    *elegir = new QToolButton(padre);
    (*elegir)->setObjectName(QStringLiteral("elegir_") + nombre);
    (*elegir)->setText(QStringLiteral("..."));
    *quitar = new QToolButton(padre);
    (*quitar)->setObjectName(QStringLiteral("quitar_") + nombre);
    (*quitar)->setText(QStringLiteral("X"));
    (*quitar)->setToolTip(QStringLiteral("Quitar filtro"));
    // Label, read-only box, "..." and "X" fill columns 0 to 3 of the given row.
    grilla->addWidget(new QLabel(titulo, padre), fila, 0);
    grilla->addWidget(caja, fila, 1);
    grilla->addWidget(*elegir, fila, 2);
    grilla->addWidget(*quitar, fila, 3);
    return caja;
}

}  // namespace

QWidget *TFSeleccionRangoPeriodo::crearPanelFiltros()
{
    auto *panel = new QGroupBox(QStringLiteral("Filtros"), this);
    panel->setObjectName(QStringLiteral("panelFiltros"));
    auto *grilla = new QGridLayout(panel);
    QToolButton *elegirInmuebles = nullptr;
    QToolButton *quitarInmuebles = nullptr;
    QToolButton *elegirPropietario = nullptr;
    QToolButton *quitarPropietario = nullptr;
    m_inmuebles = filaEleccion(grilla, 0, QStringLiteral("Filtrar por Inmueble:"), QStringLiteral("filtroInmuebles"),
                               panel, &elegirInmuebles, &quitarInmuebles);
    m_propietario = filaEleccion(grilla, 1, QStringLiteral("Filtrar por Propietario:"),
                                 QStringLiteral("filtroPropietario"), panel, &elegirPropietario, &quitarPropietario);

    m_facturas = new QListWidget(panel);
    m_facturas->setObjectName(QStringLiteral("tiposFactura"));
    // One checkable, unchecked row per TextosTipoFactura entry. Row i is read back as TipoFactura
    // value i in leerTiposFactura.
    for (const QString &texto : TextosTipoFactura()) {
        auto *item = new QListWidgetItem(texto, m_facturas);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The height fits four rows plus the frame on both sides and 2 pixels. For example, 20-pixel
    // rows and a 1-pixel frame give 84 pixels, and longer lists scroll.
    m_facturas->setFixedHeight(m_facturas->sizeHintForRow(0) * 4 + 2 * m_facturas->frameWidth() + 2);
    m_seleccionFacturas = new QLabel(panel);
    m_seleccionFacturas->setObjectName(QStringLiteral("seleccionFacturas"));
    grilla->addWidget(new QLabel(QStringLiteral("Filtrar por Tipo Factura Honorarios"), panel), 2, 0, 1, 4);
    grilla->addWidget(m_facturas, 3, 0, 1, 2);
    grilla->addWidget(m_seleccionFacturas, 3, 2, 1, 2, Qt::AlignTop);
    // Run once here so the label reads "No hay selección" before any box is ticked.
    leerTiposFactura();

    connect(elegirInmuebles, &QToolButton::clicked, this, [this] {
        // A missing picker is skipped. A cancelled pick returns an empty optional and leaves the
        // current filter as it was.
        if (m_selectores->elegirInmuebles)
            if (const auto eleccion = m_selectores->elegirInmuebles(this))
                fijarInmuebles(*eleccion);
    });
    // Clearing passes an empty Eleccion: no ids and empty text, so both the filter and the box are
    // emptied.
    connect(quitarInmuebles, &QToolButton::clicked, this, [this] { fijarInmuebles({}); });
    connect(elegirPropietario, &QToolButton::clicked, this, [this] {
        if (m_selectores->elegirPropietario)
            if (const auto eleccion = m_selectores->elegirPropietario(this))
                fijarPropietario(*eleccion);
    });
    connect(quitarPropietario, &QToolButton::clicked, this, [this] { fijarPropietario({}); });
    // Each tick or untick rebuilds the selected types and their label from every row.
    connect(m_facturas, &QListWidget::itemChanged, this, &TFSeleccionRangoPeriodo::leerTiposFactura);
    return panel;
}

QWidget *TFSeleccionRangoPeriodo::crearPanelOrden()
{
    auto *panel = new QGroupBox(QStringLiteral("Orden:"), this);
    panel->setObjectName(QStringLiteral("panelOrden"));
    auto *fila = new QHBoxLayout(panel);
    m_orden = new QComboBox(panel);
    m_orden->setObjectName(QStringLiteral("ordenCampo"));
    m_orden->addItems(TextosOrdenReporte());
    m_orden->setMinimumContentsLength(18);
    m_direccion = new QComboBox(panel);
    m_direccion->setObjectName(QStringLiteral("ordenDireccion"));
    m_direccion->addItems({QStringLiteral("Ascendente"), QStringLiteral("Descendente")});
    fila->addWidget(m_orden);
    fila->addWidget(m_direccion);
    fila->addStretch(1);
    return panel;
}

void TFSeleccionRangoPeriodo::leerTiposFactura()
{
    // The list is rebuilt from scratch, so it holds each checked type once, in row order.
    m_filtros.indicesFacturasSeleccionadas.clear();
    QStringList elegidos;
    for (int i = 0; i < m_facturas->count(); ++i) {
        if (m_facturas->item(i)->checkState() == Qt::Checked) {
            m_filtros.indicesFacturasSeleccionadas << static_cast<TipoFactura>(i);
            elegidos << m_facturas->item(i)->text();
        }
    }
    m_seleccionFacturas->setText(elegidos.isEmpty() ? QStringLiteral("No hay selección")
                                                    : elegidos.join(QStringLiteral(", ")));
}

void TFSeleccionRangoPeriodo::fijarInmuebles(const SelectoresFiltroReporte::Eleccion &eleccion)
{
    m_filtros.lista_idinmuebles = eleccion.ids;
    if (m_inmuebles)
        m_inmuebles->setText(eleccion.texto);
}

void TFSeleccionRangoPeriodo::fijarPropietario(const SelectoresFiltroReporte::Eleccion &eleccion)
{
    // Only the first id is kept. An empty list gives value(0), which is 0.
    m_filtros.idpropietario = eleccion.ids.value(0);
    if (m_propietario)
        m_propietario->setText(eleccion.texto);
}

ParametrosReporte TFSeleccionRangoPeriodo::parametros() const
{
    // Starts from m_filtros, so the chosen filters carry over. The range fields are overwritten
    // and stay empty unless the dialog was accepted.
    ParametrosReporte p = m_filtros;
    p.fechainicio = fechainicio();
    p.fechafin = fechafin();
    if (m_orden) {
        // The order index is cast straight to OrdenReporte, so the items from TextosOrdenReporte
        // line up with that enum's values. Direction index 1 is "Descendente". Without the order
        // panel, both fields keep m_filtros' values.
        p.ordenCampo = static_cast<OrdenReporte>(m_orden->currentIndex());
        p.descendente = m_direccion->currentIndex() == 1;
    }
    return p;
}

}  // namespace tenvora
