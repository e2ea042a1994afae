/*
 * Runs the "Indices / Coeficientes" dialog: a consultation tab plus one PanelCalculadora tab per
 * series. A series button calls elegirSerie, which sets m_serie, shows its description and empties
 * the table. buscar needs that series and queries ConsultaIndices between the two date fields.
 * m_botones and m_calculadoras are indexed by posicion. calcularContrato jumps to the contract's
 * calculator, fills it and computes. Messages go to the given Avisador, or to one the dialog owns.
 */
#include "indexation/ui/tfindices.h"

#include "core/fechas.h"
#include "core/opcionessistema.h"
#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "indexation/consultaindices.h"
#include "indexation/serieindices.h"
#include "indexation/ui/panelcalculadora.h"
#include "indexation/ui/tablaindices.h"
#include "records/contrato.h"
#include "records/ui/calendariofecha.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Gives a series its slot in the three-element arrays: stored code 1 goes to slot 0, and code 3 to
// slot 2. Slots exist only for codes 1 to 3.
size_t posicion(TipoIndice tipo)
{
    return static_cast<size_t>(CodigoGuardado(tipo) - 1);
}

// Puts a date field and a calendar button in a row with no margins. The field is limited to the
// ten characters of dd/mm/aaaa. The connection's context is the field, so the link ends when the
// field is destroyed.
QWidget *cajaFecha(QLineEdit *caja, QWidget *padre)
{
    auto *contenedor = new QWidget(padre);
    auto *fila = new QHBoxLayout(contenedor);
    fila->setContentsMargins(0, 0, 0, 0);
    caja->setMaxLength(10);
    caja->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    auto *calendario = new QToolButton(contenedor);
    calendario->setText(QStringLiteral("..."));
    calendario->setToolTip(QStringLiteral("Elegir la fecha en un calendario"));
    QObject::connect(calendario, &QToolButton::clicked, caja, [caja] { ElegirFechaEnCalendario(caja); });
    fila->addWidget(caja);
    fila->addWidget(calendario);
    fila->addStretch(1);
    return contenedor;
}

}  // namespace

// m_avisadorPropio is declared before m_avisador, so it is built first and m_avisador can point to
// it. When an outside Avisador is given, nothing is owned.
TFIndices::TFIndices(BaseDatos &db, const TOpcionesSistema &opciones, QWidget *padre, Avisador *avisador)
    : QDialog(padre), m_db(db), m_avisadorPropio(avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(avisador ? avisador : m_avisadorPropio.get())
{
    setWindowTitle(QStringLiteral("Indices / Coeficientes"));
    m_pestanas = new QTabWidget(this);
    // crearConsulta and the panels dereference m_avisador, which the initialiser list has already
    // set by this point.
    m_pestanas->addTab(crearConsulta(opciones), QStringLiteral(" Consultar Indices / Coeficientes "));
    const std::pair<TipoIndice, const char *> calculadoras[] = {{TipoIndice::ICL, " Cálculo ICL "},
                                                                {TipoIndice::CasaPropia, " Cálculo Casa Propia "},
                                                                {TipoIndice::IPC, " Cálculo IPC  "}};
    // Tabs follow this order: ICL, Casa Propia, IPC. Each panel is also stored in its posicion
    // slot, so calculadora() finds it whatever the tab order.
    for (const auto &[tipo, titulo] : calculadoras) {
        m_calculadoras[posicion(tipo)] = new PanelCalculadora(m_db, tipo, *m_avisador, m_pestanas);
        m_pestanas->addTab(m_calculadoras[posicion(tipo)], QString::fromUtf8(titulo));
    }
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(m_pestanas);
    resize(720, 560);
}

// Defined here, where avisadorventanas.h makes Avisador a complete type, so unique_ptr<Avisador>
// can delete it.
TFIndices::~TFIndices() = default;

QWidget *TFIndices::crearConsulta(const TOpcionesSistema &opciones)
{
    auto *pagina = new QWidget(this);
    auto *botones = new QHBoxLayout;
    for (const TipoIndice tipo : kSeriesIndices) {
        auto *boton = new QPushButton(Serie(tipo).nombre, pagina);
        boton->setCheckable(true);
        // Auto-exclusive checkable buttons that share the page as parent behave as one radio
        // group.
        boton->setAutoExclusive(true);
        // Only the value 1 enables a button: ICL checks usa_icl_automatico, the other series check
        // usa_indexacion.
        boton->setEnabled(tipo == TipoIndice::ICL ? opciones.usa_icl_automatico == 1 : opciones.usa_indexacion == 1);
        ConectarAccion(boton, &QPushButton::clicked, this, *m_avisador, [this, tipo] { elegirSerie(tipo); });
        m_botones[posicion(tipo)] = boton;
        botones->addWidget(boton);
    }
    botones->addStretch(1);

    m_descripcion = new QLabel(pagina);
    m_descripcion->setTextFormat(Qt::PlainText);
    m_descripcion->setWordWrap(true);
    m_descripcion->setFrameShape(QFrame::StyledPanel);
    m_descripcion->setMinimumHeight(60);
    // Stays hidden until a series is chosen.
    m_descripcion->hide();

    const QDate hoy = Reloj::hoy();
    // The default range runs from 365 days before Reloj::hoy to 30 days after it.
    m_desde = new QLineEdit(hoy.addDays(-365).toString(QStringLiteral("dd/MM/yyyy")), pagina);
    m_hasta = new QLineEdit(hoy.addDays(30).toString(QStringLiteral("dd/MM/yyyy")), pagina);
    auto *fechas = new QFormLayout;
    fechas->addRow(QStringLiteral("Fecha desde:"), cajaFecha(m_desde, pagina));
    fechas->addRow(QStringLiteral("Fecha hasta:"), cajaFecha(m_hasta, pagina));
    auto *buscarBoton = new QPushButton(QStringLiteral("Buscar"), pagina);
    ConectarAccion(buscarBoton, &QPushButton::clicked, this, *m_avisador, &TFIndices::buscar);
    auto *filaBuscar = new QHBoxLayout;
    filaBuscar->addWidget(buscarBoton);
    filaBuscar->addStretch(1);
    fechas->addRow(filaBuscar);

    m_valores = TablaIndices::crearVista(pagina);
    auto *l = new QVBoxLayout(pagina);
    l->addLayout(botones);
    l->addWidget(m_descripcion);
    l->addLayout(fechas);
    l->addWidget(m_valores, 1);
    return pagina;
}

QPushButton *TFIndices::botonSerie(TipoIndice tipo) const
{
    return m_botones.at(posicion(tipo));
}

PanelCalculadora *TFIndices::calculadora(TipoIndice tipo) const
{
    return m_calculadoras.at(posicion(tipo));
}

void TFIndices::elegirSerie(TipoIndice tipo)
{
    m_serie = tipo;
    // Checking here as well keeps the button in step when elegirSerie is called directly rather
    // than by a click.
    botonSerie(tipo)->setChecked(true);
    m_descripcion->setText(ConsultaIndices::descripcion(tipo));
    m_descripcion->show();
    // Clears the previous series' rows, so values never show under another series' description.
    static_cast<TablaIndices *>(m_valores->model())->fijar({});
}

void TFIndices::buscar()
{
    if (!m_serie) {
        m_avisador->advertir(QStringLiteral("Elija el índice a consultar."));
        return;
    }
    TablaLista tabla = ConsultaIndices::buscar(m_db, *m_serie, m_desde->text(), m_hasta->text());
    // Emptiness is read before the move, because tabla is moved into the model.
    const bool vacia = tabla.filas.empty();
    static_cast<TablaIndices *>(m_valores->model())->fijar(std::move(tabla));
    if (vacia)
        m_avisador->informar(ConsultaIndices::kSinValores);
}

void TFIndices::calcularContrato(const TContrato &contrato)
{
    // A contract whose usa_icl is not an index series is ignored, and the current tab stays.
    if (!EsSerieIndices(contrato.usa_icl))
        return;
    PanelCalculadora *panel = calculadora(contrato.usa_icl);
    m_pestanas->setCurrentWidget(panel);
    // Fills in the start date as dd/mm/aaaa, the rent of period 1 and the contract's frequency,
    // then computes at once.
    panel->completar(FechaDDMMAAAA(contrato.fecha_comienzo), contrato.GetMontoAlquiler(1), contrato.frecuencia_indexacion);
    panel->calcular();
}

}  // namespace tenvora
