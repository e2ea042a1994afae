/*
 * Prints a contract's services month by month. cargar loads them for the range and returns nothing
 * when there is no month. Otherwise the constructor builds a listing with a period column, one
 * column per tax name and one row per month. It then hands the listing to ReporteListado with the
 * services' title and the address as subtitle.
 */
#include "documents/reporteservicioscontrato.h"

#include "documents/encabezadooficina.h"
#include "documents/listadotabular.h"
#include "records/listadoservicioscontrato.h"
#include "records/tasa.h"

namespace tenvora {

namespace {

std::vector<ColumnaInforme> columnasServicios(const ListadoServiciosContrato &servicios)
{
    std::vector<ColumnaInforme> columnas{{QStringLiteral("Periodo"), 18, Qt::AlignLeft}};
    for (const QString &nombre : servicios.nombresTasas())
        columnas.push_back({nombre, 22, Qt::AlignHCenter});
    return columnas;
}

}  // namespace

ReporteServiciosContrato::ReporteServiciosContrato(const ListadoServiciosContrato &servicios,
                                                   EncabezadoInforme encabezado)
{
    auto listado = std::make_unique<ListadoTabular>(columnasServicios(servicios));
    for (const ListadoServiciosContrato::Mes &mes : servicios.meses()) {
        // Each row starts with its period as abbreviated month and year, then has one cell per
        // kind from 1 to kTasasImpresas.
        QStringList celdas{MesAbreviadoAnio(mes.periodo)};
        for (int n = 1; n <= ListadoServiciosContrato::kTasasImpresas; ++n) {
            const ListadoServiciosContrato::Celda c = servicios.celda(mes, n);
            // A kind whose bill was not presented leaves its cell blank; otherwise the cell stacks
            // presented, amount and due date on three lines.
            celdas << (c.presentado.isEmpty() ? QString()
                                              : QStringList{c.presentado, c.monto, c.vencimiento}.join(QLatin1Char('\n')));
        }
        listado->agregarFila(celdas);
    }
    encabezado.titulo = servicios.titulo();
    encabezado.subtitulo = servicios.direccion();
    armarInforme(std::move(listado), std::move(encabezado));
}

std::unique_ptr<ReporteServiciosContrato> ReporteServiciosContrato::cargar(BaseDatos &db, qint64 idcontrato,
                                                                           const TImpuestos &impuestos,
                                                                           const QString &desde, const QString &hasta)
{
    ListadoServiciosContrato servicios(idcontrato, desde, hasta);
    servicios.cargar(db, impuestos);
    if (servicios.vacio())
        return nullptr;
    return std::make_unique<ReporteServiciosContrato>(servicios, EncabezadoDeLaOficina(db, servicios.titulo()));
}

}  // namespace tenvora
