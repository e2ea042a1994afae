// Opening the contract screen on the synthetic office (5,000 contracts, five
// years of monthly settlements): the screen's data read without a window
// (panels, grid rows and balance), and the window itself built offscreen.
//   bench_detallecontrato [--oficina-sintetica <carpeta>]   uses <carpeta>/tenvora.db,
//   generating it there first when missing (default /tmp/oficina-sintetica).
#include "oficinasintetica.h"
#include "proporcion.h"

#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "settlements/detallecontrato.h"
#include "settlements/grillaliquidaciones.h"
#include "settlements/ui/tfdetallecontrato.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace tenvora;

// Overridden in main from --oficina-sintetica before Oficina::la() first runs.
QString g_carpeta = QStringLiteral("/tmp/oficina-sintetica");

// Lazily built singleton that opens, or first generates, the synthetic office. The first benchmark
// to call la() pays that cost before its timed loop.
class Oficina {
public:
    static Oficina &la()
    {
        static Oficina oficina;
        return oficina;
    }
    TDModule1 &modulo() { return m_modulo; }
    const ConfiguracionLocal &config() const { return m_config; }
    // Walks contract ids in strides of 7919 modulo the contract count. With 5,000 contracts the
    // first calls give 1, 2920 and 839.
    qint64 contratoAlAzar() { return 1 + static_cast<qint64>(m_siguiente++ * 7919 % m_contratos); }

private:
    // m_ini is declared before m_config, so the temporary folder exists before its ini path is
    // passed to ConfiguracionLocal.
    Oficina() : m_config(m_ini.filePath(QStringLiteral("tenvora.ini")))
    {
        const QString base = QDir(g_carpeta).filePath(QStringLiteral("tenvora.db"));
        // An existing tenvora.db is reused as it is. Only a missing one is generated, and the
        // generation is timed and printed to stderr.
        if (!QFile::exists(base)) {
            QElapsedTimer reloj;
            reloj.start();
            QDir().mkpath(g_carpeta);
            const bench::ResumenOficinaSintetica r = bench::CrearOficinaSintetica(g_carpeta);
            std::fprintf(stderr, "Oficina sintética: %d contratos, %d liquidaciones (%lld ms)\n", r.contratos,
                         r.liquidaciones, static_cast<long long>(reloj.elapsed()));
        }
        QString error;
        // A failure to open is only printed, and the run goes on.
        if (!m_modulo.abrirArchivo(base, &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
        // The lower bound of 1 keeps contratoAlAzar's modulo from dividing by zero when the count
        // is 0 or the query gives nothing.
        m_contratos = std::max(1, m_modulo.db().valor(QStringLiteral("SELECT COUNT(*) FROM contratos")).toInt());
        // Both switches are turned on so the balance and timeline parts of the screen are loaded
        // too.
        m_config.fijarInterruptor(Interruptor::MostrarSaldos, true);
        m_config.fijarInterruptor(Interruptor::MostrarLineaTemporal, true);
        // Pins today to the synthetic office's date, so balances are computed against the
        // generated settlements.
        Reloj::fijarHoy(bench::OpcionesOficinaSintetica().hoy);
    }

    QTemporaryDir m_ini;
    TDModule1 m_modulo;
    ConfiguracionLocal m_config;
    int m_contratos = 1;
    int m_siguiente = 0;
};

// Everything the screen shows, with the grid's rows built.
void BM_DetalleContrato(benchmark::State &estado)
{
    Oficina &o = Oficina::la();
    bench::Proporcion proporcion(estado);
    for (auto _ : estado) {
        const qint64 id = o.contratoAlAzar();
        proporcion.trabajo([&] {
            // The work covers the detail load, the grid rows built from d->grilla, and the balance
            // text. LeerFilasContrato on the same id serves as the reference.
            std::optional<DetalleContrato> d = DetalleContrato::cargar(o.modulo().db(), id, o.config(), Reloj::hoy());
            benchmark::DoNotOptimize(GrillaLiquidaciones::construir(d->grilla));
            benchmark::DoNotOptimize(d->textoSaldo);
        });
        proporcion.referencia([&] { bench::LeerFilasContrato(o.modulo().db(), id); });
    }
    proporcion.informar("filas");
}
BENCHMARK(BM_DetalleContrato)->Unit(benchmark::kMillisecond);

// The window built and filled, as the list's double click opens it.
void BM_VentanaDetalleContrato(benchmark::State &estado)
{
    Oficina &o = Oficina::la();
    for (auto _ : estado) {
        // Each iteration builds and destroys a full window, which needs the QApplication created
        // in main.
        TFDetalleContrato ventana(o.modulo(), o.config(), o.contratoAlAzar());
        benchmark::DoNotOptimize(ventana.detalle());
    }
}
BENCHMARK(BM_VentanaDetalleContrato)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // The folder argument is read before QApplication and benchmark::Initialize receive argv.
    const QString carpeta = bench::TomarArgumentoOficinaSintetica(argc, argv);
    if (!carpeta.isEmpty())
        g_carpeta = carpeta;
    // Set before QApplication is constructed, so windows can be built without a display. An
    // explicit platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
