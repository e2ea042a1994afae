/*
 * Creates one group for each kind 1..TImpuestos::kCantidad, stored at index n-1, and lays the
 * visible ones two per row. mostrar renders one kind from the model. configurar runs
 * TFTasaContrato and writes the result back only on acceptance, then repaints that kind and emits
 * servicioModificado. The button handlers run through ConectarAccion with the panel's Avisador.
 */
#include "records/ui/panelservicioscontrato.h"

#include "core/avisador.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/accionguardada.h"
#include "core/ui/colorqt.h"
#include "records/estadotasa.h"
#include "records/ui/tftasacontrato.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

PanelServiciosContrato::PanelServiciosContrato(ServiciosContratoModelo &modelo, const ConfiguracionLocal &config,
                                               Avisador &avisador, QWidget *padre)
    : QWidget(padre), m_modelo(modelo), m_config(config), m_avisador(avisador)
{
    setObjectName(QStringLiteral("PanelServiciosContrato"));
    auto *grilla = new QGridLayout;
    grilla->setHorizontalSpacing(10);
    grilla->setVerticalSpacing(6);
    // posicion counts only visible groups, so hidden kinds leave no gaps; for example, the third
    // visible group (posicion 2) lands in row 1, column 0.
    int posicion = 0;
    for (int n = 1; n <= TImpuestos::kCantidad; ++n) {
        Grupo &g = m_grupos[static_cast<size_t>(n - 1)];
        QString titulo = m_modelo.nombre(n);
        // The '&' is doubled in the local copy so a name such as "A&B" shows literally instead of
        // marking a shortcut letter.
        g.grupo = new QGroupBox(titulo.replace(QLatin1Char('&'), QStringLiteral("&&")), this);
        g.grupo->setObjectName(QStringLiteral("servicio%1").arg(n));
        // A chip in the colour of the state new bills start in.
        g.color = new QLabel(g.grupo);
        g.color->setFixedSize(12, 12);
        g.color->setAutoFillBackground(true);
        g.meses = new QLabel(g.grupo);
        g.meses->setObjectName(QStringLiteral("meses%1").arg(n));
        g.meses->setTextFormat(Qt::PlainText);
        g.meses->setWordWrap(true);
        g.meses->setMinimumHeight(g.meses->fontMetrics().lineSpacing() * 2);
        g.meses->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *configurarBoton = new QPushButton(QStringLiteral("Configurar"), g.grupo);
        configurarBoton->setObjectName(QStringLiteral("configurar%1").arg(n));
        configurarBoton->setAutoDefault(false);
        // n is captured by value, so each button configures its own kind.
        ConectarAccion(configurarBoton, &QPushButton::clicked, this, m_avisador, [this, n] { configurar(n); });
        auto *fila = new QHBoxLayout(g.grupo);
        fila->setContentsMargins(8, 4, 8, 6);
        fila->addWidget(g.color, 0, Qt::AlignVCenter);
        fila->addWidget(g.meses, 1);
        fila->addWidget(configurarBoton, 0, Qt::AlignVCenter);

        if (m_modelo.visible(n)) {
            grilla->addWidget(g.grupo, posicion / 2, posicion % 2);
            ++posicion;
        } else {
            // Hidden groups are still built, so grupo(n), textoMeses(n) and mostrar(n) work for
            // every kind.
            g.grupo->hide();
        }
    }
    grilla->setColumnStretch(0, 1);
    grilla->setColumnStretch(1, 1);

    auto *ayuda = new QPushButton(QStringLiteral("Ayuda"), this);
    ayuda->setObjectName(QStringLiteral("ayuda"));
    ayuda->setAutoDefault(false);
    ConectarAccion(ayuda, &QPushButton::clicked, this, m_avisador,
            [this] { m_avisador.informar(ServiciosContratoModelo::textoAyuda(), QStringLiteral("Ayuda")); });
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(ayuda);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grilla);
    layout->addStretch(1);
    layout->addLayout(pie);
    refrescar();
}

void PanelServiciosContrato::refrescar()
{
    for (int n = 1; n <= TImpuestos::kCantidad; ++n)
        mostrar(n);
}

void PanelServiciosContrato::mostrar(int idtipotasa)
{
    // at() throws for an idtipotasa outside 1..kCantidad.
    const Grupo &g = m_grupos.at(static_cast<size_t>(idtipotasa - 1));
    const TTasaContrato &tasa = m_modelo.tasa(idtipotasa);
    g.meses->setText(tasa.textoMeses());
    // Untracked services show no chip.
    const auto colores = EstadoTasa::colores(m_config, tasa.estado);
    QPalette paleta = g.color->palette();
    // Without colours the chip takes the panel's window colour, with no frame and no tooltip, so
    // it blends in.
    paleta.setColor(QPalette::Window, colores ? colorQt(colores->fondo) : palette().color(QPalette::Window));
    g.color->setPalette(paleta);
    g.color->setFrameShape(colores ? QFrame::Box : QFrame::NoFrame);
    g.color->setToolTip(colores ? EstadoTasa::caption(tasa.estado) : QString());
}

bool PanelServiciosContrato::configurar(int idtipotasa)
{
    // The model is changed only through fijarTasa below, and only after "Aceptar".
    TasaContratoModelo modelo(m_modelo.tasa(idtipotasa), m_modelo.nombre(idtipotasa));
    TFTasaContrato editor(modelo, m_config, this);
    // The editor gets m_ejecutar so any dialogs it opens are run the same way.
    editor.fijarEjecutarDialogo(m_ejecutar);
    // Any result other than Accepted leaves the model untouched and returns false.
    if (ejecutarDialogo(m_ejecutar, editor) != QDialog::Accepted)
        return false;
    m_modelo.fijarTasa(idtipotasa, editor.tasa());
    mostrar(idtipotasa);
    Q_EMIT servicioModificado(idtipotasa);
    return true;
}

}  // namespace tenvora
