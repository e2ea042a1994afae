#include "records/ui/reportedeudorestasa.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "documents/encabezadooficina.h"
#include "documents/listadotabular.h"
#include "documents/ui/tfseleccionrangoperiodo.h"
#include "documents/ui/tfvistaprevia.h"

namespace tenvora {

namespace {

// The debtors' listing: the amount column carries each contract's own
// currency, so with several currencies the total gives one line per currency.
class ListadoDeudores : public ListadoTabular {
public:
    ListadoDeudores(std::vector<ColumnaInforme> columnas, const DeudoresTasa &deudores)
        : ListadoTabular(std::move(columnas), simboloUnico(deudores))
    {
        const auto totales = deudores.totalesPorMoneda();
        if (totales.size() > 1) {
            QStringList lineas;
            for (const auto &[simbolo, total] : totales)
                lineas << TextoImporteMoneda(simbolo, total);
            m_totalPorMoneda = lineas.join(QLatin1Char('\n'));
        }
    }

    QStringList resumen() const override
    {
        QStringList celdas = ListadoTabular::resumen();
        if (!m_totalPorMoneda.isEmpty() && DeudoresTasa::kColumnaMonto < celdas.size())
            celdas[DeudoresTasa::kColumnaMonto] = m_totalPorMoneda;
        return celdas;
    }

private:
    static QString simboloUnico(const DeudoresTasa &deudores)
    {
        const auto totales = deudores.totalesPorMoneda();
        return totales.size() == 1 ? totales.begin()->first : QString();
    }

    QString m_totalPorMoneda;
};

std::vector<ColumnaInforme> columnasDeudores()
{
    const QStringList titulos = DeudoresTasa::titulosColumnas();
    const double anchos[] = {18, 42, 32, 38, 22, 20, 18};
    std::vector<ColumnaInforme> columnas;
    for (int i = 0; i < titulos.size(); ++i) {
        ColumnaInforme c{titulos.at(i), anchos[i]};
        if (i == DeudoresTasa::kColumnaMonto) {
            c.alineacion = Qt::AlignRight;
            c.sumar = true;
        }
        if (i >= 5)
            c.alineacion = Qt::AlignHCenter;
        columnas.push_back(c);
    }
    return columnas;
}

}  // namespace

ReporteDeudoresTasa::ReporteDeudoresTasa(const DeudoresTasa &deudores, EncabezadoInforme encabezado)
    : m_listado(std::make_unique<ListadoDeudores>(columnasDeudores(), deudores))
{
    for (const FilaDeudorTasa &f : deudores.filas())
        m_listado->agregarFila(DeudoresTasa::celdas(f), {f.monto});
    m_listado->setTituloTotales(QStringLiteral("Total:"));
    encabezado.titulo = deudores.titulo();
    m_informe = m_listado->informe(std::move(encabezado));
}

ReporteDeudoresTasa::~ReporteDeudoresTasa() = default;

bool ReporteDeudoresTasa::mostrar(TDModule1 &modulo, int idtipotasa, const QString &nombreTasa, Avisador &avisador,
                                  QWidget *padre, const EjecutarDialogo &ejecutar)
{
    TFSeleccionRangoPeriodo rango(padre);
    if (ejecutarDialogo(ejecutar, rango) != QDialog::Accepted)
        return false;
    try {
        modulo.NuevaAccionHistorial(rango.modelo().textoHistorial());
        DeudoresTasa deudores(idtipotasa, nombreTasa, rango.fechainicio(), rango.fechafin());
        deudores.cargar(modulo.db());
        const ReporteDeudoresTasa reporte(deudores, EncabezadoDeLaOficina(modulo.db(), deudores.titulo()));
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
