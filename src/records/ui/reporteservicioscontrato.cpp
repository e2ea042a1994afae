#include "records/ui/reporteservicioscontrato.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "documents/encabezadooficina.h"
#include "documents/listadotabular.h"
#include "documents/ui/tfseleccionrangoperiodo.h"
#include "documents/ui/tfvistaprevia.h"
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
    : m_listado(std::make_unique<ListadoTabular>(columnasServicios(servicios)))
{
    for (const ListadoServiciosContrato::Mes &mes : servicios.meses()) {
        QStringList celdas{MesAbreviadoAnio(mes.periodo)};
        for (int n = 1; n <= ListadoServiciosContrato::kTasasImpresas; ++n) {
            const ListadoServiciosContrato::Celda c = servicios.celda(mes, n);
            celdas << (c.presentado.isEmpty() ? QString()
                                              : QStringList{c.presentado, c.monto, c.vencimiento}.join(QLatin1Char('\n')));
        }
        m_listado->agregarFila(celdas);
    }
    encabezado.titulo = servicios.titulo();
    encabezado.subtitulo = servicios.direccion();
    m_informe = m_listado->informe(std::move(encabezado));
}

ReporteServiciosContrato::~ReporteServiciosContrato() = default;

bool ReporteServiciosContrato::mostrar(TDModule1 &modulo, qint64 idcontrato, const TImpuestos &impuestos,
                                       Avisador &avisador, QWidget *padre, const EjecutarDialogo &ejecutar)
{
    TFSeleccionRangoPeriodo rango(padre);
    if (ejecutarDialogo(ejecutar, rango) != QDialog::Accepted)
        return false;
    try {
        modulo.NuevaAccionHistorial(rango.modelo().textoHistorial(), idcontrato);
        ListadoServiciosContrato servicios(idcontrato, rango.fechainicio(), rango.fechafin());
        servicios.cargar(modulo.db(), impuestos);
        if (servicios.vacio()) {
            avisador.informar(ListadoServiciosContrato::kSinDatos);
            return false;
        }
        const ReporteServiciosContrato reporte(servicios, EncabezadoDeLaOficina(modulo.db(), servicios.titulo()));
        TFVistaPrevia vista(reporte.documento(), padre, &avisador);
        vista.setWindowState(vista.windowState() | Qt::WindowMaximized);
        ejecutarDialogo(ejecutar, vista);
        return vista.impreso();
    } catch (const ErrorSql &e) {
        avisador.error(e.mensaje());
        return false;
    }
}

}  // namespace tenvora
