// Settlement computations on a synthetic office of 5,000 contracts and five
// years of monthly settlements: one contract's balance, the twelve-month
// report projection (each beside its yardstick, "veces": one grouped SQL scan
// of the same months, or the contract's rows read alone), the widest projection a report may ask for (fifty years,
// with the peak memory it takes), the contract screen's grid.
//
//   bench_liquidaciones --oficina-sintetica <carpeta>   writes the office's
//   tenvora.db into <carpeta> for other benchmarks and exits.
#include "oficinasintetica.h"
#include "proporcion.h"

#include "core/basedatos.h"
#include "core/impuestos.h"
#include "core/reloj.h"
#include "records/cargacontratos.h"
#include "settlements/grillaliquidaciones.h"
#include "settlements/proyeccionliquidaciones.h"
#include "settlements/saldocontrato.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using namespace tenvora;

const QString kDesde = QStringLiteral("202407");
const QString kHasta = QStringLiteral("202506");
// Twenty-five years on each side of the office's today (20250615).
const QString kDesde50Anios = QStringLiteral("200007");
const QString kHasta50Anios = QStringLiteral("205006");

// The process's peak resident memory from its construction on, above what
// was resident then, in MB (Linux: writing 5 to clear_refs restarts the peak).
// Memory freed by earlier benchmarks is reused unseen: a benchmark's own
// figure comes from running it alone (--benchmark_filter).
class PicoMemoria {
public:
    PicoMemoria() : m_inicial(leer("VmRSS:")) { std::ofstream("/proc/self/clear_refs") << "5"; }
    double megabytesSobreInicial() const { return static_cast<double>(leer("VmHWM:") - m_inicial) / 1024; }

private:
    static long leer(const std::string &campo)  // kB
    {
        std::ifstream estado("/proc/self/status");
        std::string nombre;
        long valor = 0;
        while (estado >> nombre) {
            if (nombre == campo && estado >> valor)
                return valor;
            estado.ignore(1 << 16, '\n');
        }
        return 0;
    }
    long m_inicial;
};

class Oficina {
public:
    static Oficina &la()
    {
        static Oficina oficina;
        return oficina;
    }
    BaseDatos &db() { return m_db; }
    const bench::ResumenOficinaSintetica &resumen() const { return m_resumen; }
    qint64 contratoAlAzar() { return 1 + static_cast<qint64>(m_siguiente++ * 7919 % m_resumen.contratos); }

private:
    Oficina()
    {
        QElapsedTimer reloj;
        reloj.start();
        m_resumen = bench::CrearOficinaSintetica(m_carpeta.path());
        std::fprintf(stderr, "Oficina sintética: %d contratos, %d liquidaciones, %d items, %d servicios, %d tasas (%lld ms)\n",
                     m_resumen.contratos, m_resumen.liquidaciones, m_resumen.items, m_resumen.servicios, m_resumen.tasas,
                     static_cast<long long>(reloj.elapsed()));
        m_db.abrirSQLite(QDir(m_carpeta.path()).filePath(QStringLiteral("tenvora.db")), {});
        Reloj::fijarHoy(bench::OpcionesOficinaSintetica().hoy);
    }

    QTemporaryDir m_carpeta;
    BaseDatos m_db;
    bench::ResumenOficinaSintetica m_resumen;
    quint64 m_siguiente = 0;
};

// What the contract screen does for its balance label: read the contract,
// its rows and services, project and add up.
void BM_SaldoContrato(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    bench::Proporcion proporcion(estado);
    int disponibles = 0;
    for (auto _ : estado) {
        const qint64 id = oficina.contratoAlAzar();
        proporcion.trabajo([&] {
            const TContrato contrato = *obtenerContrato(oficina.db(), id);
            const SaldoContrato saldo = CalcularSaldoContrato(oficina.db(), contrato, Reloj::hoy());
            disponibles += saldo.disponible ? 1 : 0;
            benchmark::DoNotOptimize(saldo.saldo);
        });
        proporcion.referencia([&] { bench::LeerFilasContrato(oficina.db(), id); });
    }
    estado.counters["disponibles"] = disponibles;
    proporcion.informar("filas");
}

// The debt reports' working table: every row of the contracts that overlap
// twelve months copied, and one row per unsettled month projected.
void BM_ProyeccionReporte12Meses(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    bench::Proporcion proporcion(estado);
    int proyectadas = 0;
    for (auto _ : estado) {
        proporcion.trabajo([&] {
            CrearLiquidacionesTemporal(oficina.db(), kDesde, kHasta);
            proyectadas = GenerarLiquidacionesTemporal(oficina.db(), kDesde, kHasta);
        });
        BorrarLiquidacionesTemporal(oficina.db());
        proporcion.referencia([&] { bench::ConsultaAgrupadaMeses(oficina.db(), kDesde, kHasta); });
    }
    estado.counters["proyectadas"] = proyectadas;
    proporcion.informar("consulta");
}

// The widest range a report offers: memory follows the rows projected, not
// the months asked.
void BM_ProyeccionReporte50Anios(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    int proyectadas = 0;
    const PicoMemoria pico;
    for (auto _ : estado) {
        CrearLiquidacionesTemporal(oficina.db(), kDesde50Anios, kHasta50Anios);
        proyectadas = GenerarLiquidacionesTemporal(oficina.db(), kDesde50Anios, kHasta50Anios);
        BorrarLiquidacionesTemporal(oficina.db());
    }
    estado.counters["proyectadas"] = proyectadas;
    estado.counters["pico_MB"] = pico.megabytesSobreInicial();
}

// The copy of the real rows alone.
void BM_CopiaTablaTrabajo12Meses(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    int copiadas = 0;
    for (auto _ : estado) {
        copiadas = CrearLiquidacionesTemporal(oficina.db(), kDesde, kHasta);
        BorrarLiquidacionesTemporal(oficina.db());
    }
    estado.counters["copiadas"] = copiadas;
}

// The projected rows alone, without writing the working table.
void BM_ProyeccionEnMemoria12Meses(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    bench::Proporcion proporcion(estado);
    for (auto _ : estado) {
        proporcion.trabajo(
            [&] { benchmark::DoNotOptimize(ProyectarLiquidacionesReporte(oficina.db(), kDesde, kHasta).size()); });
        proporcion.referencia([&] { bench::ConsultaAgrupadaMeses(oficina.db(), kDesde, kHasta); });
    }
    proporcion.informar("consulta");
}

void BM_ProyeccionEnMemoria50Anios(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    size_t proyectadas = 0;
    const PicoMemoria pico;
    for (auto _ : estado)
        proyectadas = ProyectarLiquidacionesReporte(oficina.db(), kDesde50Anios, kHasta50Anios).size();
    estado.counters["proyectadas"] = static_cast<double>(proyectadas);
    estado.counters["pico_MB"] = pico.megabytesSobreInicial();
}

// The contract screen's grid: rows and bills read, lines built.
void BM_GrillaContrato(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    bench::Proporcion proporcion(estado);
    const TImpuestos impuestos = CompletarNombresImpuestos(oficina.db());
    for (auto _ : estado) {
        const qint64 id = oficina.contratoAlAzar();
        proporcion.trabajo([&] {
            const TContrato contrato = *obtenerContrato(oficina.db(), id);
            benchmark::DoNotOptimize(
                GrillaLiquidaciones::construir(LeerDatosGrillaLiquidaciones(oficina.db(), contrato, impuestos)).size());
        });
        proporcion.referencia([&] { bench::LeerFilasContrato(oficina.db(), id); });
    }
    proporcion.informar("filas");
}

BENCHMARK(BM_SaldoContrato)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GrillaContrato)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopiaTablaTrabajo12Meses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ProyeccionEnMemoria12Meses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ProyeccionEnMemoria50Anios)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ProyeccionReporte12Meses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ProyeccionReporte50Anios)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--oficina-sintetica") == 0) {
            const QString carpeta = QString::fromLocal8Bit(argv[i + 1]);
            const bench::ResumenOficinaSintetica r = bench::CrearOficinaSintetica(carpeta);
            std::printf("%s: %d contratos, %d liquidaciones, %d items, %d servicios, %d tasas\n",
                        qPrintable(QDir(carpeta).filePath(QStringLiteral("tenvora.db"))), r.contratos, r.liquidaciones,
                        r.items, r.servicios, r.tasas);
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
