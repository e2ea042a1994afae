// "Generar Liquidaciones" on the synthetic office (5,000 contracts, five
// years of monthly settlements up to June 2025): July 2025, the first month
// nobody has settled, for every contract running in it, each contract in its
// own transaction with its row, items, bills and renumbered instalments.
// Target: under 10 s for the whole month.
// Each run works on a copy kept in memory (/dev/shm, where the machine has
// it), as the tests' offices are: with one commit per contract, a disk whose
// flush takes 20 ms adds 20 ms per contract, which is the disk's figure, not
// the program's.
//   bench_generacion [--oficina-sintetica <carpeta>]   copies <carpeta>/tenvora.db
//   for each run (default /tmp/oficina-sintetica, generated there when missing).
#include "oficinasintetica.h"

#include "core/dmodule1.h"
#include "settlements/generacionliquidaciones.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace tenvora;

QString g_carpeta = QStringLiteral("/tmp/oficina-sintetica");

void asegurarOficina()
{
    if (QFile::exists(QDir(g_carpeta).filePath(QStringLiteral("tenvora.db"))))
        return;
    QElapsedTimer reloj;
    reloj.start();
    QDir().mkpath(g_carpeta);
    const bench::ResumenOficinaSintetica r = bench::CrearOficinaSintetica(g_carpeta);
    std::fprintf(stderr, "Oficina sintética: %d contratos, %d liquidaciones (%lld ms)\n", r.contratos, r.liquidaciones,
                 static_cast<long long>(reloj.elapsed()));
}

void BM_GenerarLiquidacionesMes(benchmark::State &estado)
{
    asegurarOficina();
    int generados = 0;
    int procesados = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        QTemporaryDir carpeta(QFileInfo(QStringLiteral("/dev/shm")).isDir()
                                  ? QStringLiteral("/dev/shm/bench_generacion-XXXXXX")
                                  : QDir::temp().filePath(QStringLiteral("bench_generacion-XXXXXX")));
        bench::PrepararOficinaSintetica(g_carpeta, carpeta.path());
        TDModule1 modulo;
        QString error;
        if (!modulo.abrirArchivo(QDir(carpeta.path()).filePath(QStringLiteral("tenvora.db")), &error)) {
            estado.SkipWithError(qPrintable(error));
            return;
        }
        estado.ResumeTiming();
        GeneracionLiquidaciones generacion(modulo, QStringLiteral("202507"), bench::OpcionesOficinaSintetica().hoy);
        generacion.ejecutar();
        generados = generacion.generados();
        procesados = generacion.procesados();
    }
    estado.counters["procesados"] = procesados;
    estado.counters["generados"] = generados;
}
BENCHMARK(BM_GenerarLiquidacionesMes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv)
{
    const QString carpeta = bench::TomarArgumentoOficinaSintetica(argc, argv);
    if (!carpeta.isEmpty())
        g_carpeta = carpeta;
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
