/*
 * Shows and edits a SeleccionEstadoTasa held by reference: radio buttons whose group ids are the
 * state values, the comprobante checkbox under Presentado, and a colour panel. User clicks write
 * into the selection, update the widgets and emit estadoCambiado with the selection's resulting
 * state. refrescar goes the other way and pushes the selection into the widgets.
 */
#include "records/ui/grupoestadotasa.h"

#include "core/ui/colorqt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// These are the buttons from top to bottom; each value doubles as the button's id, so
// m_botones->button(estado) finds it.
constexpr int kBotones[] = {EstadoTasa::Deshabilitado, EstadoTasa::DebePresentar, EstadoTasa::Presentado,
                            EstadoTasa::Entregado};

}  // namespace

GrupoEstadoTasa::GrupoEstadoTasa(const QString &titulo, SeleccionEstadoTasa &seleccion, const ConfiguracionLocal &config,
                                 QWidget *padre)
    : QGroupBox(titulo, padre), m_seleccion(seleccion), m_config(config)
{
    setObjectName(QStringLiteral("grupoEstado"));
    m_botones = new QButtonGroup(this);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    for (int estado : kBotones) {
        auto *boton = new QRadioButton(EstadoTasa::boton(estado), this);
        boton->setObjectName(QStringLiteral("estado%1").arg(estado));
        m_botones->addButton(boton, estado);
        layout->addWidget(boton);
        // Presentado is in kBotones, so m_comprobante always exists before the connect below uses
        // it.
        if (estado == EstadoTasa::Presentado) {
            m_comprobante = new QCheckBox(EstadoTasa::textoComprobanteEmitido(), this);
            m_comprobante->setObjectName(QStringLiteral("comprobanteEmitido"));
            auto *sangria = new QHBoxLayout;
            sangria->setContentsMargins(22, 0, 0, 0);
            sangria->addWidget(m_comprobante);
            layout->addLayout(sangria);
        }
    }
    m_panel = new QLabel(this);
    m_panel->setObjectName(QStringLiteral("panelColor"));
    m_panel->setTextFormat(Qt::PlainText);
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setFixedHeight(28);
    m_panel->setAutoFillBackground(true);
    m_panel->setFrameShape(QFrame::StyledPanel);
    layout->addStretch(1);
    layout->addSpacing(4);
    layout->addWidget(m_panel);

    // idClicked comes only from user clicks, not from setChecked in refrescar, so refrescar does
    // not re-enter this handler.
    connect(m_botones, &QButtonGroup::idClicked, this, [this](int estado) {
        m_seleccion.fijarBoton(estado);
        // A full refrescar follows, not just a repaint, because a new button can change the
        // checkbox's value and whether it is enabled.
        refrescar();
        Q_EMIT estadoCambiado(m_seleccion.estado());
    });
    connect(m_comprobante, &QCheckBox::toggled, this, [this](bool marcado) {
        m_seleccion.fijarComprobanteEmitido(marcado);
        pintarPanel();
        Q_EMIT estadoCambiado(m_seleccion.estado());
    });
    refrescar();
}

QRadioButton *GrupoEstadoTasa::boton(int estado) const
{
    return qobject_cast<QRadioButton *>(m_botones->button(estado));
}

void GrupoEstadoTasa::refrescar()
{
    // An id outside the group leaves the check marks as they were.
    if (QAbstractButton *b = m_botones->button(m_seleccion.boton()))
        b->setChecked(true);
    // Blocking toggled keeps the model-driven setChecked from running the handler, which would
    // write back into the selection and emit estadoCambiado.
    const QSignalBlocker bloqueo(m_comprobante);
    m_comprobante->setChecked(m_seleccion.comprobanteEmitido());
    m_comprobante->setEnabled(m_seleccion.comprobanteHabilitado());
    pintarPanel();
}

void GrupoEstadoTasa::pintarPanel()
{
    const int estado = m_seleccion.estado();
    QPalette paleta = palette();
    if (const auto colores = EstadoTasa::colores(m_config, estado)) {
        paleta.setColor(QPalette::Window, colorQt(colores->fondo));
        paleta.setColor(QPalette::WindowText, colorQt(colores->letra));
    } else {
        // A state without colours shows in the button colour, with placeholder-coloured text.
        paleta.setColor(QPalette::Window, palette().color(QPalette::Button));
        paleta.setColor(QPalette::WindowText, palette().color(QPalette::PlaceholderText));
    }
    m_panel->setPalette(paleta);
    m_panel->setText(EstadoTasa::caption(estado));
}

}  // namespace tenvora
