#include "records/ui/planillainmueble.h"

#include "core/avisador.h"
#include "core/configuracionlocal.h"
#include "core/exportacioncsv.h"
#include "documents/encabezadooficina.h"
#include "documents/listadotabular.h"

#include <QFileDialog>

namespace tenvora {

bool ExportarPlanilla(const TablaLista &lista, const QString &archivo, Avisador &avisador)
{
    if (ExportarListaCSV(lista, archivo))
        return true;
    avisador.error(QStringLiteral("No se pudo escribir el archivo:\r") + archivo);
    return false;
}

void ExportarPlanillaConDialogo(const TablaLista &lista, QWidget *padre, Avisador &avisador)
{
    QFileDialog dialogo(padre, QStringLiteral("Exportacion de datos"), QString(), QStringLiteral("CSV Excel (*.csv)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("csv"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    ExportarPlanilla(lista, dialogo.selectedFiles().first(), avisador);
}

std::unique_ptr<InformeBandas> InformePlanillaInmueble(BaseDatos &db, const ListadoTabular &listado,
                                                       const QString &titulo, const QString &direccion)
{
    EncabezadoInforme encabezado = EncabezadoDeLaOficina(db, titulo, QStringLiteral("Dirección del Inmueble: ") + direccion);
    const ConfiguracionLocal ini;
    encabezado.margenIzquierdoMm = ini.margenIzquierdo(10);
    encabezado.margenArribaMm = ini.margenArriba(10);
    return listado.informe(std::move(encabezado));
}

}  // namespace tenvora
