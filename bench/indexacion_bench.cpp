// The index checks on a large office: the synthetic office's 5,000 contracts
// turned into indexed ones (ICL, Casa Propia and IPC in turn, a quarter left
// manual), each with its first year's range only, and five years of series.
// Start-up runs the three ready lists and the missing-rent list once.
//   bench_indexacion [--oficina-sintetica <carpeta>]   reuses <carpeta>/tenvora.db (copied)

#include "core/basedatos.h"
#include "core/reloj.h"
#include "indexation/contratosindexables.h"
#include "indexation/contratossinproximacuota.h"
#include "indexation/serieindices.h"
#include "oficinasintetica.h"
#include "proporcion.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace tenvora;

// The synthetic office with every contract indexed by one of the three
// series (or none) each year, and five years of each series.
bench::OficinaCopiada &oficinaIndexada()
{
    static bench::OficinaCopiada &oficina = []() -> bench::OficinaCopiada & {
        bench::OficinaCopiada &o = bench::OficinaCopiada::la();
        BaseDatos &db = o.db();
        const QDate hoy = bench::OpcionesOficinaSintetica().hoy;
        Transaccion t(db);
        db.ejecutar(QStringLiteral("UPDATE contratos SET usa_icl = id % 4, frecuencia_indexacion = 12"));
        db.ejecutar(QStringLiteral("DELETE FROM precios_alquiler WHERE cuota_desde > 1"));
        db.ejecutar(QStringLiteral("UPDATE precios_alquiler SET cuota_hasta = 12"));
        SentenciaPreparada icl(db, QStringLiteral("INSERT INTO indice_contratos_locacion (fecha, valor) VALUES (?, ?)"));
        for (QDate d = hoy.addYears(-5); d <= hoy; d = d.addDays(1))
            icl.ejecutar(QVariantList{d.toString(QStringLiteral("yyyyMMdd")), 1.0 + d.toJulianDay() % 1000 / 100.0});
        for (const TipoIndice tipo : {TipoIndice::CasaPropia, TipoIndice::IPC}) {
            SentenciaPreparada mensual(db, QStringLiteral("INSERT INTO %1 (fecha, valor) VALUES (?, ?)").arg(Serie(tipo).tabla));
            for (QDate d(hoy.year() - 5, hoy.month(), 1); d <= hoy; d = d.addMonths(1))
                mensual.ejecutar(QVariantList{d.toString(QStringLiteral("yyyyMMdd")), 1.02});
        }
        t.confirmar();
        return o;
    }();
    return oficina;
}

// The list "Indexación - ..." of one series: the candidates read one by one with their ranges.
void BM_ContratosParaIndexar(benchmark::State &state)
{
    bench::OficinaCopiada &o = oficinaIndexada();
    const auto tipo = static_cast<TipoIndice>(state.range(0));
    bench::Proporcion proporcion(state);
    for (auto _ : state) {
        proporcion.trabajo([&] {
            const ContratosParaIndexar lista = ContratosParaIndexar::buscar(o.db(), tipo);
            benchmark::DoNotOptimize(lista.total());
        });
        proporcion.referencia([&o] { bench::LeerContratosYRangos(o.db()); });
    }
    proporcion.informar("sqlite");
}
BENCHMARK(BM_ContratosParaIndexar)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The start-up list of manual contracts without the next month's rent.
void BM_ContratosSinProximaCuota(benchmark::State &state)
{
    bench::OficinaCopiada &o = oficinaIndexada();
    for (auto _ : state) {
        const ContratosSinProximaCuota lista = ContratosSinProximaCuota::buscar(o.db());
        benchmark::DoNotOptimize(lista.ids().size());
    }
}
BENCHMARK(BM_ContratosSinProximaCuota)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    bench::TomarArgumentoOficinaSintetica(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
