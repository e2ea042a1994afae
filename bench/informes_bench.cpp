// Reports and the cash book on the synthetic office (5,000 contracts, five
// years of settlements). Targets: "Adeudados" over twelve months to its
// first page under 3 s, its projection no more than five times one grouped
// scan of the same months ("veces"); the cash book under 1 s for a month and
// under 3 s for a year; a PDF of 1,500 report pages under 30 s.
//
//   bench_informes [--oficina-sintetica <carpeta con tenvora.db>]
// reuses an office bench_liquidaciones wrote there instead of generating one.
#include "oficinasintetica.h"
#include "proporcion.h"

#include "core/basedatos.h"
#include "core/reloj.h"
#include "documents/exportadorpdf.h"
#include "documents/reportealquileres.h"
#include "settlements/librocaja.h"
#include "settlements/proyeccionliquidaciones.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>

#include <cstdio>
#include <ctime>

namespace {

using namespace tenvora;

const QString kDesde = QStringLiteral("202407");
const QString kHasta = QStringLiteral("202506");


ParametrosReporte doceMeses()
{
    ParametrosReporte p;
    p.fechainicio = kDesde;
    p.fechafin = kHasta;
    return p;
}

// What "Adeudados" does before the preview shows: project, query, lay out
// the pages and draw the first.
void BM_AdeudadosPrimeraPagina12Meses(benchmark::State &estado)
{
    bench::OficinaCopiada &oficina = bench::OficinaCopiada::la();
    bench::Proporcion proporcion(estado);
    int filas = 0;
    int paginas = 0;
    for (auto _ : estado) {
        proporcion.trabajo([&] {
            const ReporteAlquileres r =
                ReporteAlquileres::generar(oficina.db(), TipoReporteAlquileres::Adeudados, doceMeses());
            const std::unique_ptr<InformeBandas> informe = r.informe(EncabezadoInforme{});
            benchmark::DoNotOptimize(informe->pagina(0).textos().size());
            filas = static_cast<int>(r.filas().size());
            paginas = informe->cantidadPaginas();
        });
        proporcion.referencia([&oficina] { bench::ConsultaAgrupadaMeses(oficina.db(), kDesde, kHasta); });
    }
    estado.counters["filas"] = filas;
    estado.counters["paginas"] = paginas;
    proporcion.informar("consulta");
}

// The projection of the twelve months against one grouped scan of them:
// "veces" is how many scans the projection costs (the copy of the range's
// rows and the projected months together, as the reports make them).
void BM_ProyeccionContraConsultaAgrupada(benchmark::State &estado)
{
    bench::OficinaCopiada &oficina = bench::OficinaCopiada::la();
    bench::Proporcion proporcion(estado);
    double copiaMs = 0;
    double memoriaMs = 0;
    for (auto _ : estado) {
        proporcion.trabajo([&oficina, &copiaMs] {
            const double inicio = bench::MsProcesador();
            CrearLiquidacionesTemporal(oficina.db(), kDesde, kHasta, kTablaLiquidacionesTemporal,
                                       CopiaLiquidaciones::MesesDelRango);
            copiaMs += bench::MsProcesador() - inicio;
            GenerarLiquidacionesTemporal(oficina.db(), kDesde, kHasta);
        });
        BorrarLiquidacionesTemporal(oficina.db());
        const double inicio = bench::MsProcesador();
        benchmark::DoNotOptimize(ProyectarLiquidacionesReporte(oficina.db(), kDesde, kHasta).size());
        memoriaMs += bench::MsProcesador() - inicio;
        proporcion.referencia([&oficina] { bench::ConsultaAgrupadaMeses(oficina.db(), kDesde, kHasta); });
    }
    const auto n = static_cast<double>(estado.iterations());
    estado.counters["copia_ms"] = copiaMs / n;
    estado.counters["en_memoria_ms"] = memoriaMs / n;
    proporcion.informar("consulta");
}

FiltroCaja caja(const char *desde, const char *hasta)
{
    FiltroCaja f;
    f.desde = QString::fromLatin1(desde);
    f.hasta = QString::fromLatin1(hasta);
    f.moneda = TMoneda::conocidas().at(0);
    return f;
}

void BM_LibroCaja(benchmark::State &estado, const FiltroCaja &filtro)
{
    bench::OficinaCopiada &oficina = bench::OficinaCopiada::la();
    size_t lineas = 0;
    for (auto _ : estado) {
        const LibroCaja libro = LibroCaja::listar(oficina.db(), filtro);
        benchmark::DoNotOptimize(libro.totales().honorarios);
        lineas = libro.lineas().size();
    }
    estado.counters["lineas"] = static_cast<double>(lineas);
}

// A report's first pages written as PDF, as "Exportar PDF" writes them.
class PrimerasPaginas : public Documento {
public:
    PrimerasPaginas(const Documento &documento, int paginas) : m_documento(documento), m_paginas(paginas) {}
    int cantidadPaginas() const override { return std::min(m_paginas, m_documento.cantidadPaginas()); }
    Pagina pagina(int indice) const override { return m_documento.pagina(indice); }
    QSizeF tamanioPaginaMm() const override { return m_documento.tamanioPaginaMm(); }

private:
    const Documento &m_documento;
    int m_paginas;
};

void BM_PdfReporte1500Paginas(benchmark::State &estado)
{
    bench::OficinaCopiada &oficina = bench::OficinaCopiada::la();
    ParametrosReporte p;
    p.fechainicio = QStringLiteral("202101");
    p.fechafin = kHasta;
    const ReporteAlquileres r = ReporteAlquileres::generar(oficina.db(), TipoReporteAlquileres::Cobrados, p);
    const std::unique_ptr<InformeBandas> informe = r.informe(EncabezadoInforme{});
    const PrimerasPaginas documento(*informe, 1500);
    qint64 bytes = 0;
    for (auto _ : estado) {
        QBuffer destino;
        destino.open(QIODevice::WriteOnly);
        QString error;
        if (!ExportadorPdf::escribir(documento, &destino, &error))
            estado.SkipWithError(error.toStdString().c_str());
        bytes = destino.size();
    }
    estado.counters["paginas"] = documento.cantidadPaginas();
    estado.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

BENCHMARK(BM_AdeudadosPrimeraPagina12Meses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ProyeccionContraConsultaAgrupada)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_LibroCaja, UnMes, caja("20250501", "20250531"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LibroCaja, UnAnio, caja("20240601", "20250531"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PdfReporte1500Paginas)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacion(argc, argv);
    bench::TomarArgumentoOficinaSintetica(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
