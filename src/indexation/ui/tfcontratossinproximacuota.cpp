/*
 * Lists the contracts the start-up check passed in, in a read-only table with a single Cerrar
 * button that accepts. The list is fixed at construction and never reloaded.
 */
#include "indexation/ui/tfcontratossinproximacuota.h"

#include "indexation/contratossinproximacuota.h"
#include "indexation/ui/tablaindices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tenvora {

TFContratosSinProximaCuota::TFContratosSinProximaCuota(TablaLista contratos, QWidget *padre) : QDialog(padre)
{
    setWindowTitle(ContratosSinProximaCuota::kTitulo);
    QTableView *tabla = TablaIndices::crearVista(this);
    // The cast holds because crearVista always installs a TablaIndices as its model. No colour
    // function is given, so every row keeps the default colours.
    static_cast<TablaIndices *>(tabla->model())->fijar(std::move(contratos));
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cerrar);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(tabla, 1);
    principal->addLayout(botones);
    resize(760, 360);
}

}  // namespace tenvora
