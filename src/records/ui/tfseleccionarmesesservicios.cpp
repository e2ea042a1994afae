#include "records/ui/tfseleccionarmesesservicios.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tenvora {

TFSeleccionarMesesServicios::TFSeleccionarMesesServicios(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("TFSeleccionarMesesServicios"));
    setWindowTitle(QStringLiteral("Seleccionar Meses Servicios"));
    m_opciones = new QButtonGroup(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    for (const OpcionPresetMeses &o : OpcionesPresetMeses()) {
        auto *opcion = new QRadioButton(o.texto, this);
        // The object name carries the same number as the group id, so a preset's button can be
        // found by name.
        opcion->setObjectName(QStringLiteral("preset%1").arg(static_cast<int>(o.preset)));
        m_opciones->addButton(opcion, static_cast<int>(o.preset));
        layout->addWidget(opcion);
    }
    // Checked before the dialog is shown, so preset() has a value even when the user changes
    // nothing.
    elegir(PresetMeses::Todos);
    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("aceptar"));
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addSpacing(8);
    layout->addWidget(botones);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

PresetMeses TFSeleccionarMesesServicios::preset() const
{
    // QButtonGroup gives -1 when no button is checked, and the cast keeps that value.
    return static_cast<PresetMeses>(m_opciones->checkedId());
}

void TFSeleccionarMesesServicios::elegir(PresetMeses preset)
{
    // A preset with no button leaves the current choice as it was. Otherwise the exclusive group
    // unchecks the previous button.
    if (QAbstractButton *b = m_opciones->button(static_cast<int>(preset)))
        b->setChecked(true);
}

}  // namespace tenvora
