#include "documents/ui/tfseleccionrangoperiodo.h"

#include "core/fechas.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tenvora {

TFSeleccionRangoPeriodo::TFSeleccionRangoPeriodo(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("TFSeleccionRangoPeriodo"));
    setWindowTitle(QStringLiteral("Selección Rango Período"));

    auto *grilla = new QGridLayout;
    grilla->setHorizontalSpacing(6);
    grilla->setVerticalSpacing(10);
    m_desde = crearLado(grilla, 0, QStringLiteral("Período Desde:"), true);
    m_hasta = crearLado(grilla, 1, QStringLiteral("Período Hasta:"), false);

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
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(grilla);
    layout->addSpacing(8);
    layout->addWidget(botones);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    refrescar();
}

TFSeleccionRangoPeriodo::Lado TFSeleccionRangoPeriodo::crearLado(QGridLayout *grilla, int fila, const QString &titulo,
                                                               bool desde)
{
    Lado lado;
    const QString sufijo = desde ? QStringLiteral("Desde") : QStringLiteral("Hasta");
    lado.mes = new QComboBox(this);
    lado.mes->setObjectName(QStringLiteral("mes") + sufijo);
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

    connect(lado.mes, &QComboBox::currentIndexChanged, this, &TFSeleccionRangoPeriodo::leer);
    connect(lado.anio, &QComboBox::currentIndexChanged, this, &TFSeleccionRangoPeriodo::leer);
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
    if (m_refrescando)
        return;
    m_modelo.fijarDesde(m_desde.mes->currentIndex() + 1, m_desde.anio->currentText().toInt());
    m_modelo.fijarHasta(m_hasta.mes->currentIndex() + 1, m_hasta.anio->currentText().toInt());
}

void TFSeleccionRangoPeriodo::mostrarLado(const Lado &lado, const RangoPeriodo::Lado &valor)
{
    if (lado.anio->count() != m_modelo.anios().size()
        || lado.anio->itemText(0) != m_modelo.anios().value(0)) {
        lado.anio->clear();
        lado.anio->addItems(m_modelo.anios());
    }
    lado.mes->setCurrentIndex(valor.mes - 1);
    lado.anio->setCurrentIndex(static_cast<int>(m_modelo.anios().indexOf(QString::number(valor.anio))));
}

void TFSeleccionRangoPeriodo::refrescar()
{
    m_refrescando = true;
    mostrarLado(m_desde, m_modelo.desde());
    mostrarLado(m_hasta, m_modelo.hasta());
    m_refrescando = false;
}

}  // namespace tenvora
