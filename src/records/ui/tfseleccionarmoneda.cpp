/*
 * Lets the user pick a currency from TMoneda::conocidas() in a combo box with one row per entry,
 * in the same order, so a row index is an index into that list. The constructor preselects the row
 * of the given currency, and moneda() maps the current row back. elegir() runs the dialog and
 * returns a currency only when it is accepted.
 */
#include "records/ui/tfseleccionarmoneda.h"

#include "records/ui/botonesdialogo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tenvora {

TFSeleccionarMoneda::TFSeleccionarMoneda(const TMoneda &actual, QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("TFSeleccionarMoneda"));
    setWindowTitle(QStringLiteral("Seleccionar Moneda"));
    m_lista = new QComboBox(this);
    m_lista->setObjectName(QStringLiteral("moneda"));
    for (const TMoneda &m : TMoneda::conocidas())
        m_lista->addItem(m.nombre + QStringLiteral("  (") + m.simbolo + QLatin1Char(')'));
    // A negative index from TMoneda::indice falls back to row 0.
    m_lista->setCurrentIndex(std::max(0, TMoneda::indice(actual.nombre)));

    auto *fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Seleccione moneda:"), this));
    fila->addWidget(m_lista, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fila);
    layout->addSpacing(8);
    layout->addLayout(BotonesAceptarCancelar(this, [this] { accept(); }));
    setMinimumWidth(320);
}

TMoneda TFSeleccionarMoneda::moneda() const
{
    // currentIndex is -1 on an empty combo, and max turns that into row 0.
    return TMoneda::conocidas().at(std::max(0, m_lista->currentIndex()));
}

std::optional<TMoneda> TFSeleccionarMoneda::elegir(QWidget *padre, const TMoneda &actual, const EjecutarDialogo &ejecutar)
{
    TFSeleccionarMoneda dialogo(actual, padre);
    if (ejecutarDialogo(ejecutar, dialogo) != QDialog::Accepted)
        return std::nullopt;
    return dialogo.moneda();
}

}  // namespace tenvora
