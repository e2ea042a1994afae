/*
 * Dialog that shows the source property's address and three check boxes for the groups of data to
 * copy: property, administration and caretaker, all ticked at the start. elegir runs it modally
 * and returns nothing both on cancel and on an accept with nothing ticked, so callers only ever
 * receive a choice with at least one group.
 */
#include "records/ui/tfimportarinmueble.h"

#include "records/ui/botonesdialogo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tenvora {

TFImportarInmueble::TFImportarInmueble(const QString &direccion, QWidget *padre) : QDialog(padre)
{
    setWindowTitle(QStringLiteral("Importar de otro Inmueble"));
    setObjectName(QStringLiteral("TFImportarInmueble"));

    auto *desde = new QLabel(QStringLiteral("Copiar desde: ") + direccion, this);
    // Plain text format makes an address containing characters such as '<' display as written
    // rather than as markup.
    desde->setTextFormat(Qt::PlainText);
    desde->setWordWrap(true);

    auto *grupo = new QGroupBox(QStringLiteral(" Datos a importar "), this);
    m_inmueble = new QCheckBox(QStringLiteral("Datos del Inmueble"), grupo);
    m_administracion = new QCheckBox(QStringLiteral("Datos de la Administración"), grupo);
    m_encargado = new QCheckBox(QStringLiteral("Datos del Encargado"), grupo);
    auto *casillas = new QVBoxLayout(grupo);
    for (QCheckBox *c : {m_inmueble, m_administracion, m_encargado}) {
        // Every box starts ticked, which matches the defaults of Grupos.
        c->setChecked(true);
        casillas->addWidget(c);
    }

    // Aceptar closes the dialog unconditionally; the case with nothing ticked is handled later in
    // elegir.
    QHBoxLayout *botones = BotonesAceptarCancelar(this, [this] { accept(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(desde);
    layout->addWidget(grupo);
    layout->addLayout(botones);
    setMinimumWidth(340);
}

TFImportarInmueble::Grupos TFImportarInmueble::grupos() const
{
    return {m_inmueble->isChecked(), m_administracion->isChecked(), m_encargado->isChecked()};
}

QCheckBox *TFImportarInmueble::casilla(int indice) const
{
    // The index order follows the fields of Grupos; any other index gives null.
    switch (indice) {
    case 0:
        return m_inmueble;
    case 1:
        return m_administracion;
    case 2:
        return m_encargado;
    default:
        return nullptr;
    }
}

std::optional<TFImportarInmueble::Grupos> TFImportarInmueble::elegir(QWidget *padre, const QString &direccion)
{
    TFImportarInmueble ventana(direccion, padre);
    if (ventana.exec() != QDialog::Accepted)
        return std::nullopt;
    const Grupos g = ventana.grupos();
    // Accepting with all three boxes unticked is treated the same as a cancel.
    if (!g.datosInmueble && !g.datosAdministracion && !g.datosEncargado)
        return std::nullopt;
    return g;
}

}  // namespace tenvora
