#include "records/ui/tfdestinoinmueble.h"

#include "records/inmueble.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tenvora {

TFDestinoInmueble::TFDestinoInmueble(const QString &direccion, QWidget *padre) : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Destino del Inmueble"));
    setObjectName(QStringLiteral("TFDestinoInmueble"));

    auto *etiqueta = new QLabel(direccion, this);
    etiqueta->setObjectName(QStringLiteral("direccion"));
    etiqueta->setTextFormat(Qt::PlainText);
    QFont negrita = etiqueta->font();
    negrita.setBold(true);
    etiqueta->setFont(negrita);

    auto *grupo = new QGroupBox(QStringLiteral(" Destino "), this);
    m_casa = new QRadioButton(TInmueble::nombreClase(TInmueble::CasaVivienda), grupo);
    m_comercial = new QRadioButton(TInmueble::nombreClase(TInmueble::Comercial), grupo);
    auto *opciones = new QVBoxLayout(grupo);
    opciones->addWidget(m_casa);
    opciones->addWidget(m_comercial);

    auto *botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("aceptar"));
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, [this] {
        if (!destino().isEmpty())
            accept();
    });
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(etiqueta);
    layout->addWidget(grupo);
    layout->addWidget(botones);
    setMinimumWidth(320);
}

QString TFDestinoInmueble::destino() const
{
    if (m_casa->isChecked())
        return QStringLiteral("1");
    if (m_comercial->isChecked())
        return QStringLiteral("2");
    return {};
}

void TFDestinoInmueble::fijarDestino(int idclaseinmueble)
{
    m_casa->setChecked(idclaseinmueble == TInmueble::CasaVivienda);
    m_comercial->setChecked(idclaseinmueble == TInmueble::Comercial);
}

QString TFDestinoInmueble::elegir(QWidget *padre, const QString &direccion)
{
    TFDestinoInmueble ventana(direccion, padre);
    return ventana.exec() == QDialog::Accepted ? ventana.destino() : QString();
}

}  // namespace tenvora
