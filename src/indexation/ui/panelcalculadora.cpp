/*
 * A calculator tab that takes a start date, an initial rent and an update frequency, plus the
 * same-day option on ICL or the lag on IPC, and fills a table of indexed rents. The constructor
 * builds the widgets and ends with limpiar so the table starts empty. calcular reads the series
 * afresh, passes the inputs and today's date to CalculadoraIndexacion::calcular, and keeps the
 * Resultado so verDetalle can show a row's detail later. An error goes to the Avisador and leaves
 * the previous result and table in place.
 */
#include "indexation/ui/panelcalculadora.h"

#include "core/entradas.h"
#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "core/ui/validadorentrada.h"
#include "indexation/serieindices.h"
#include "indexation/ui/tablaindices.h"
#include "records/ui/calendariofecha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

PanelCalculadora::PanelCalculadora(BaseDatos &db, TipoIndice tipo, Avisador &avisador, QWidget *padre)
    : QWidget(padre), m_db(db), m_tipo(tipo), m_avisador(avisador)
{
    m_inicio = new QLineEdit(this);
    m_inicio->setObjectName(QStringLiteral("inicio"));
    m_inicio->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    // Ten characters fit dd/mm/aaaa exactly.
    m_inicio->setMaxLength(10);
    auto *calendario = new QToolButton(this);
    calendario->setText(QStringLiteral("..."));
    calendario->setToolTip(QStringLiteral("Elegir la fecha en un calendario"));
    connect(calendario, &QToolButton::clicked, this, [this] { ElegirFechaEnCalendario(m_inicio); });
    auto *fecha = new QHBoxLayout;
    fecha->addWidget(m_inicio);
    fecha->addWidget(calendario);
    fecha->addStretch(1);

    m_monto = new QLineEdit(this);
    m_monto->setObjectName(QStringLiteral("monto"));
    // The validator limits the initial rent to digits.
    m_monto->setValidator(new ValidadorEntrada(ReglaEntrada::Digitos, m_monto));
    m_monto->setMaximumWidth(160);
    m_frecuencia = new QComboBox(this);
    m_frecuencia->setObjectName(QStringLiteral("frecuencia"));
    // Each entry stores its number of months as item data, which calcular reads; 12 is the
    // default.
    for (const int meses : {1, 2, 3, 4, 6, 12})
        m_frecuencia->addItem(meses == 1 ? QStringLiteral("1 mes") : QStringLiteral("%1 meses").arg(meses), meses);
    m_frecuencia->setCurrentIndex(m_frecuencia->findData(12));

    auto *datos = new QFormLayout;
    datos->addRow(QStringLiteral("Fecha inicio de contrato:"), fecha);
    datos->addRow(QStringLiteral("Monto inicial del contrato:"), m_monto);
    datos->addRow(QStringLiteral("Frecuencia actualización:"), m_frecuencia);
    m_frecuencia->setMaximumWidth(160);
    // Only the ICL tab creates m_mismoDia and gets the example start date and frequency. On the
    // other tabs the pointer stays null, which calcular checks.
    if (tipo == TipoIndice::ICL) {
        m_mismoDia = new QCheckBox(QStringLiteral(" Usar el mismo día de actualización  que fecha inicial"), this);
        datos->addRow(m_mismoDia);
        m_inicio->setText(CalculadoraIndexacion::kInicioEjemploICL);
        m_frecuencia->setCurrentIndex(m_frecuencia->findData(CalculadoraIndexacion::kFrecuenciaEjemploICL));
    }
    if (tipo == TipoIndice::IPC) {
        // The item data is how many months back the IPC is taken. Tabs without this box pass 1.
        m_mesesAtras = new QComboBox(this);
        m_mesesAtras->addItem(QStringLiteral("IPC 1 mes atrás"), 1);
        m_mesesAtras->addItem(QStringLiteral("IPC 2 meses atrás"), 2);
        datos->addRow(m_mesesAtras);
    }

    auto *calcularBoton = new QPushButton(QStringLiteral("Calcular Indexación"), this);
    auto *limpiarBoton = new QPushButton(QStringLiteral("Limpiar"), this);
    // Both buttons, and the double click below, are connected through ConectarAccion with the
    // tab's Avisador.
    ConectarAccion(calcularBoton, &QPushButton::clicked, this, m_avisador, &PanelCalculadora::calcular);
    ConectarAccion(limpiarBoton, &QPushButton::clicked, this, m_avisador, &PanelCalculadora::limpiar);
    auto *botones = new QHBoxLayout;
    botones->addWidget(calcularBoton);
    botones->addWidget(limpiarBoton);
    botones->addStretch(1);

    m_tabla = TablaIndices::crearVista(this);
    ConectarAccion(m_tabla, &QTableView::doubleClicked, this, m_avisador,
                   [this](const QModelIndex &indice) { verDetalle(indice.row()); });
    m_aviso = new QLabel(this);
    m_aviso->setTextFormat(Qt::PlainText);
    m_aviso->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_aviso->hide();

    auto *principal = new QVBoxLayout(this);
    principal->addLayout(datos);
    principal->addLayout(botones);
    principal->addWidget(m_tabla, 1);
    principal->addWidget(m_aviso);
    // Called last because it needs m_tabla and m_aviso to exist.
    limpiar();
}

void PanelCalculadora::completar(const QString &inicio, qint64 monto, int frecuencia)
{
    m_inicio->setText(inicio);
    m_monto->setText(QString::number(monto));
    // findData returns -1 for a frequency not in the list, and the current choice is then kept.
    const int posicion = m_frecuencia->findData(frecuencia);
    if (posicion >= 0)
        m_frecuencia->setCurrentIndex(posicion);
}

void PanelCalculadora::calcular()
{
    CalculadoraIndexacion::Datos datos;
    datos.inicio = m_inicio->text();
    datos.monto = m_monto->text();
    datos.frecuencia = m_frecuencia->currentData().toInt();
    // The null checks let the same code serve every tab, whichever optional boxes it has.
    datos.mismoDia = m_mismoDia && m_mismoDia->isChecked();
    datos.mesesAtras = m_mesesAtras ? m_mesesAtras->currentData().toInt() : 1;
    CalculadoraIndexacion::Resultado resultado =
        CalculadoraIndexacion::calcular(*CargarSerie(m_db, m_tipo), datos, Reloj::hoy());
    if (!resultado.error.isEmpty()) {
        m_avisador.error(resultado.error);
        return;
    }
    // Only a successful result replaces the stored one.
    m_resultado = std::move(resultado);
    // The cast assumes the view's model is the TablaIndices that crearVista set up.
    static_cast<TablaIndices *>(m_tabla->model())->fijar(CalculadoraIndexacion::tabla(m_resultado.filas));
    m_aviso->setText(m_resultado.aviso);
    m_aviso->setVisible(!m_resultado.aviso.isEmpty());
}

void PanelCalculadora::limpiar()
{
    // Clearing the result also empties what verDetalle can show.
    m_resultado = {};
    static_cast<TablaIndices *>(m_tabla->model())->fijar(CalculadoraIndexacion::tabla({}));
    m_aviso->hide();
}

void PanelCalculadora::verDetalle(int fila)
{
    // Row 0 and any index past the stored rows are ignored.
    if (fila > 0 && fila < static_cast<int>(m_resultado.filas.size()))
        m_avisador.informar(m_resultado.filas[static_cast<size_t>(fila)].detalle);
}

}  // namespace tenvora
