/*
 * Builds the information dialog from InformacionIndexacion::opciones(). Each option gets a row
 * with its title and a "+ Info" button that sends its index to mostrarExplicacion. That method
 * fills the read-only text area with the option's explanation. The caller reads the "no volver a
 * mostrar" checkbox through noVolverAMostrar after Aceptar, which is the default button.
 */
#include "indexation/ui/tfindexacionprecios.h"

#include "core/ui/avisadorventanas.h"
#include "indexation/informacionindexacion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

TFIndexacionPrecios::TFIndexacionPrecios(QWidget *padre) : QDialog(padre)
{
    setWindowTitle(InformacionIndexacion::kTitulo);
    auto *opciones = new QGridLayout;
    const std::vector<InformacionIndexacion::Opcion> &lista = InformacionIndexacion::opciones();
    for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
        auto *titulo = new QLabel(lista[static_cast<size_t>(i)].titulo, this);
        titulo->setTextFormat(Qt::PlainText);
        auto *info = new QPushButton(QStringLiteral("+ Info"), this);
        // With auto-default off, Enter goes to Aceptar, the default button, not to whichever Info
        // button has focus.
        info->setAutoDefault(false);
        // The row index is captured by value, so each button shows its own option's explanation.
        connect(info, &QPushButton::clicked, this, [this, i] { mostrarExplicacion(i); });
        opciones->addWidget(titulo, i, 0);
        opciones->addWidget(info, i, 1);
    }
    m_explicacion = new QPlainTextEdit(this);
    m_explicacion->setReadOnly(true);
    m_noVolver = new QCheckBox(InformacionIndexacion::kNoVolverAMostrar, this);
    auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto *pie = new QHBoxLayout;
    pie->addWidget(m_noVolver);
    pie->addStretch(1);
    pie->addWidget(aceptar);

    auto *principal = new QVBoxLayout(this);
    principal->addLayout(opciones);
    principal->addWidget(m_explicacion, 1);
    principal->addLayout(pie);
    resize(560, 420);
}

void TFIndexacionPrecios::mostrarExplicacion(int opcion)
{
    // at() throws std::out_of_range for an index outside the options list. The explanation's line
    // breaks are normalised before display.
    m_explicacion->setPlainText(
        AvisadorVentanas::normalizarSaltos(InformacionIndexacion::opciones().at(static_cast<size_t>(opcion)).explicacion));
}

}  // namespace tenvora
