/*
 * Shows the receipt positions from the local configuration as read-only numbers and prints an
 * empty form at those positions through the preview. imprimir rereads the positions and builds the
 * document with the two checkbox choices each time. cerrar stores only the "Fecha" word choice
 * before accepting, and closing the window any other way stores nothing.
 */
#include "documents/ui/tffacturavacia.h"

#include "core/configuracionlocal.h"
#include "documents/documentorecibot2.h"
#include "documents/ui/tfvistaprevia.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tenvora {

namespace {

// Builds one read-only line per name/value pair, in the given order; the numbers are for display
// and are never edited here.
QGroupBox *grupoPosiciones(const QString &titulo, const std::vector<std::pair<QString, int>> &campos, QWidget *padre)
{
    auto *grupo = new QGroupBox(titulo, padre);
    auto *formulario = new QFormLayout(grupo);
    for (const auto &[nombre, valor] : campos) {
        auto *campo = new QLineEdit(QString::number(valor), grupo);
        campo->setReadOnly(true);
        formulario->addRow(nombre, campo);
    }
    return grupo;
}

}  // namespace

TFFacturaVacia::TFFacturaVacia(const ConfiguracionLocal &config, QWidget *padre, std::function<int(QDialog &)> ejecutar)
    : QDialog(padre), m_config(config), m_ejecutar(std::move(ejecutar))
{
    setWindowTitle(QStringLiteral("Factura Vacia"));
    // Positions are read here only for display; imprimir reads them again instead of using this
    // copy.
    const PosicionesRecibo p = config.posicionesReciboC(false);
    auto *encabezado = grupoPosiciones(QStringLiteral("Posicion del Encabezado"),
                                       {{QStringLiteral("Arriba:"), p.arriba},
                                        {QStringLiteral("Abajo:"), p.abajo},
                                        {QStringLiteral("Izquierda:"), p.izquierda},
                                        {QStringLiteral("Derecha:"), p.derecha}},
                                       this);
    auto *fecha = grupoPosiciones(QStringLiteral("Fecha"),
                                  {{QStringLiteral("Arriba:"), p.fechaArriba}, {QStringLiteral("Izquierda:"), p.fechaIzquierda}},
                                  this);
    m_palabraFecha = new QCheckBox(QStringLiteral("Imprimir la palabra \"Fecha\" en el encabezado"), this);
    // The word choice starts from its saved switch, while the footer always starts checked and is
    // never saved.
    m_palabraFecha->setChecked(config.interruptor(Interruptor::VacioImprimirPalabraFecha));
    m_pie = new QCheckBox(QStringLiteral("Imprimir Pie de factura"), this);
    m_pie->setChecked(true);

    auto *imprimir = new QPushButton(QStringLiteral("Imprimir Factura Vacia"), this);
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    // Stops the print button from becoming the default when it gets focus, so Enter does not start
    // a print through it.
    imprimir->setAutoDefault(false);
    connect(imprimir, &QPushButton::clicked, this, &TFFacturaVacia::imprimir);
    connect(cerrar, &QPushButton::clicked, this, &TFFacturaVacia::cerrar);

    auto *grupos = new QHBoxLayout;
    grupos->addWidget(encabezado);
    grupos->addWidget(fecha, 0, Qt::AlignTop);
    auto *botones = new QHBoxLayout;
    botones->addWidget(imprimir);
    botones->addStretch();
    botones->addWidget(cerrar);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(grupos);
    principal->addWidget(m_palabraFecha);
    principal->addWidget(m_pie);
    principal->addLayout(botones);
}

void TFFacturaVacia::imprimir()
{
    const auto documento =
        DocumentoFacturaVacia(m_config.posicionesReciboC(false), m_palabraFecha->isChecked(), m_pie->isChecked());
    // The preview runs through m_ejecutar when one was given.
    TFVistaPrevia::mostrar(*documento, this, m_ejecutar);
}

void TFFacturaVacia::cerrar()
{
    // The switch is written before accept(), so the choice is there the next time the dialog
    // opens.
    m_config.fijarInterruptor(Interruptor::VacioImprimirPalabraFecha, m_palabraFecha->isChecked());
    accept();
}

}  // namespace tenvora
