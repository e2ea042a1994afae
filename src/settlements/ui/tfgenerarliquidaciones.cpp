/*
 * Runs the settlement generation for a chosen month and year from a dialog that keeps answering
 * while it works. iniciarProceso places a GeneracionLiquidaciones in m_generacion and queues tramo
 * on a zero-delay timer. Each tramo processes contracts for about kMsPorTramo milliseconds,
 * appends each new log line, and then either queues itself again or calls terminar. mostrarAvance
 * refreshes the bar and the counters before the run and after each slice. terminar empties
 * m_generacion, which is what enCurso tests, and only then do the controls come back and closing
 * the window works again.
 */
#include "settlements/ui/tfgenerarliquidaciones.h"

#include "core/reloj.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tenvora {

namespace {

// Contracts are done in slices this long before the window gets its events back.
constexpr int kMsPorTramo = 40;

}  // namespace

// m_avisadorPropio is declared before m_avisador, so the owned Avisador already exists when
// m_avisador falls back to it.
TFGenerarLiquidaciones::TFGenerarLiquidaciones(TDModule1 &modulo, QWidget *padre, Avisador *avisador)
    : QDialog(padre),
      m_modulo(modulo),
      m_avisadorPropio(avisador ? nullptr : std::make_unique<AvisadorVentanas>(this)),
      m_avisador(avisador ? avisador : m_avisadorPropio.get())
{
    setWindowTitle(GeneracionLiquidaciones::kTitulo);
    auto *encabezado = new QLabel(GeneracionLiquidaciones::kEncabezado, this);
    QFont negrita = encabezado->font();
    negrita.setBold(true);
    encabezado->setFont(negrita);
    auto *texto = new QLabel(GeneracionLiquidaciones::kTexto, this);
    texto->setWordWrap(true);

    m_meses = new QComboBox(this);
    const ListaCombo meses = ListaMesesCombo();
    m_meses->addItems(meses.textos);
    m_meses->setCurrentIndex(meses.seleccionado);
    m_anios = new QComboBox(this);
    llenarAnios(GeneracionLiquidaciones::kAniosLista);
    m_mas = new QPushButton(QStringLiteral("+"), this);
    m_mas->setToolTip(QStringLiteral("Agrega años a la lista"));
    m_mas->setFixedWidth(28);
    m_iniciar = new QPushButton(QStringLiteral("Iniciar Proceso"), this);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Periodo a liquidar:"), this));
    periodo->addWidget(m_meses);
    periodo->addWidget(m_anios);
    periodo->addWidget(m_mas);
    periodo->addStretch(1);
    periodo->addWidget(m_iniciar);

    m_log = new QPlainTextEdit(this);
    m_log->setReadOnly(true);
    m_progreso = new QProgressBar(this);
    // A range of 0 to 1 at value 0 shows an empty bar until a run sets the real range.
    m_progreso->setRange(0, 1);
    m_progreso->setValue(0);
    m_procesados = new QLabel(this);
    m_generados = new QLabel(this);
    m_cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    auto *contadores = new QFormLayout;
    contadores->addRow(QStringLiteral("Procesados:"), m_procesados);
    contadores->addRow(QStringLiteral("Generados:"), m_generados);
    auto *abajo = new QHBoxLayout;
    abajo->addLayout(contadores);
    abajo->addStretch(1);
    abajo->addWidget(m_cerrar, 0, Qt::AlignBottom);

    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(encabezado);
    disposicion->addWidget(texto);
    disposicion->addSpacing(6);
    disposicion->addLayout(periodo);
    disposicion->addWidget(m_log, 1);
    disposicion->addWidget(m_progreso);
    disposicion->addLayout(abajo);
    for (QPushButton *b : {m_mas, m_iniciar, m_cerrar})
        b->setAutoDefault(false);

    ConectarAccion(m_mas, &QPushButton::clicked, this, *m_avisador, &TFGenerarLiquidaciones::ampliarAnios);
    ConectarAccion(m_iniciar, &QPushButton::clicked, this, *m_avisador, &TFGenerarLiquidaciones::iniciarProceso);
    ConectarAccion(m_cerrar, &QPushButton::clicked, this, *m_avisador, &QDialog::reject);
    resize(560, 460);
}

TFGenerarLiquidaciones::~TFGenerarLiquidaciones() = default;

void TFGenerarLiquidaciones::llenarAnios(int aniosAlrededor)
{
    const ListaCombo anios = ListaAniosCombo(aniosAlrededor);
    m_anios->clear();
    m_anios->addItems(anios.textos);
    m_anios->setCurrentIndex(anios.seleccionado);
}

void TFGenerarLiquidaciones::ampliarAnios()
{
    llenarAnios(GeneracionLiquidaciones::kAniosListaAmpliada);
}

QString TFGenerarLiquidaciones::periodo() const
{
    // The year text followed by the month number padded to two digits. For example, the third
    // month, index 2, appends "03" to the year.
    return m_anios->currentText() + QStringLiteral("%1").arg(m_meses->currentIndex() + 1, 2, 10, QLatin1Char('0'));
}

void TFGenerarLiquidaciones::iniciarProceso()
{
    // The public method can be called directly, so a second start during a run is ignored here and
    // not only by the disabled button.
    if (enCurso())
        return;
    m_log->clear();
    m_generacion.emplace(m_modulo, periodo(), Reloj::hoy());
    // Cerrar is disabled too, along with the period controls, for the length of the run.
    for (QWidget *w : std::initializer_list<QWidget *>{m_meses, m_anios, m_mas, m_iniciar, m_cerrar})
        w->setEnabled(false);
    // std::max keeps the range at least 0 to 1 when the period has no contracts. A range of 0 to 0
    // would turn QProgressBar into a busy indicator.
    m_progreso->setRange(0, std::max(1, m_generacion->total()));
    mostrarAvance();
    // The zero-delay timer hands control back to the event loop first, so the disabled controls
    // and the counters paint before any contract is processed.
    QTimer::singleShot(0, this, &TFGenerarLiquidaciones::tramo);
}

void TFGenerarLiquidaciones::tramo()
{
    // seguir is false when the guarded work fails. The run then stops where it is, after the error
    // has been shown.
    const bool seguir = EjecutarGuardado(*m_avisador, [this] {
        QElapsedTimer reloj;
        reloj.start();
        // Time is checked only before each contract, so a slice can run past 40 ms by the length
        // of one contract. A log line is appended only when procesarSiguiente returns true.
        while (!m_generacion->terminada() && reloj.elapsed() < kMsPorTramo) {
            if (m_generacion->procesarSiguiente())
                m_log->appendPlainText(m_generacion->log().back());
        }
        // finalizar runs only in the slice where the generation becomes finished.
        if (m_generacion->terminada())
            m_generacion->finalizar();
    });
    mostrarAvance();
    // The run goes on only when the slice succeeded and contracts remain; an error or the end of
    // the work both lead to terminar.
    if (seguir && !m_generacion->terminada())
        QTimer::singleShot(0, this, &TFGenerarLiquidaciones::tramo);
    else
        terminar();
}

void TFGenerarLiquidaciones::mostrarAvance()
{
    // For example, 12 contracts processed out of 40 shows "12 / 40", with the bar at 12 of 40.
    m_progreso->setValue(m_generacion->procesados());
    m_procesados->setText(QStringLiteral("%1 / %2").arg(m_generacion->procesados()).arg(m_generacion->total()));
    m_generados->setText(QString::number(m_generacion->generados()));
}

void TFGenerarLiquidaciones::terminar()
{
    // Resetting the optional makes enCurso false, which lets closeEvent and reject close the
    // window again.
    m_generacion.reset();
    for (QWidget *w : std::initializer_list<QWidget *>{m_meses, m_anios, m_mas, m_iniciar, m_cerrar})
        w->setEnabled(true);
}

void TFGenerarLiquidaciones::closeEvent(QCloseEvent *evento)
{
    // A close request during a run is ignored, so the window stays open.
    if (enCurso())
        evento->ignore();
    else
        QDialog::closeEvent(evento);
}

void TFGenerarLiquidaciones::reject()
{
    // Escape and the Cerrar button both arrive here, and neither does anything while a run is
    // going.
    if (!enCurso())
        QDialog::reject();
}

}  // namespace tenvora
