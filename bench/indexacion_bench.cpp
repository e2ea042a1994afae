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

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace tenvora;

QString g_origen;  // a synthetic office to copy; generated when empty

class Oficina {
public:
    static Oficina &la()
    {
        static Oficina oficina;
        return oficina;
    }
    BaseDatos &db() { return m_db; }

private:
    Oficina()
    {
        QElapsedTimer reloj;
        reloj.start();
        bench::PrepararOficinaSintetica(g_origen, m_carpeta.path());
        m_db.abrirSQLite(QDir(m_carpeta.path()).filePath(QStringLiteral("tenvora.db")), {});
        const QDate hoy = bench::OpcionesOficinaSintetica().hoy;
        Reloj::fijarHoy(hoy);
        {
            Transaccion t(m_db);
            m_db.ejecutar(QStringLiteral("UPDATE contratos SET usa_icl = id % 4, frecuencia_indexacion = 12"));
            m_db.ejecutar(QStringLiteral("DELETE FROM precios_alquiler WHERE cuota_desde > 1"));
            m_db.ejecutar(QStringLiteral("UPDATE precios_alquiler SET cuota_hasta = 12"));
            SentenciaPreparada icl(m_db, QStringLiteral("INSERT INTO indice_contratos_locacion (fecha, valor) VALUES (?, ?)"));
            for (QDate d = hoy.addYears(-5); d <= hoy; d = d.addDays(1))
                icl.ejecutar(QVariantList{d.toString(QStringLiteral("yyyyMMdd")), 1.0 + d.toJulianDay() % 1000 / 100.0});
            for (const TipoIndice tipo : {TipoIndice::CasaPropia, TipoIndice::IPC}) {
                SentenciaPreparada mensual(
                    m_db, QStringLiteral("INSERT INTO %1 (fecha, valor) VALUES (?, ?)").arg(Serie(tipo).tabla));
                for (QDate d(hoy.year() - 5, hoy.month(), 1); d <= hoy; d = d.addMonths(1))
                    mensual.ejecutar(QVariantList{d.toString(QStringLiteral("yyyyMMdd")), 1.02});
            }
        }
        std::fprintf(stderr, "Oficina: %d contratos (%lld ms)\n", m_db.valor(QStringLiteral("SELECT COUNT(*) FROM contratos")).toInt(),
                     static_cast<long long>(reloj.elapsed()));
    }

    QTemporaryDir m_carpeta;
    BaseDatos m_db;
};

// The list "Indexación - ..." of one series: the candidates read one by one with their ranges.
void BM_ContratosParaIndexar(benchmark::State &state)
{
    Oficina &o = Oficina::la();
    const auto tipo = static_cast<TipoIndice>(state.range(0));
    for (auto _ : state) {
        const ContratosParaIndexar lista = ContratosParaIndexar::buscar(o.db(), tipo);
        benchmark::DoNotOptimize(lista.total());
    }
}
BENCHMARK(BM_ContratosParaIndexar)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The start-up list of manual contracts without the next month's rent.
void BM_ContratosSinProximaCuota(benchmark::State &state)
{
    Oficina &o = Oficina::la();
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
    g_origen = bench::TomarArgumentoOficinaSintetica(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
