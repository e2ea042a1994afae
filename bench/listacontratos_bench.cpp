// The contract list on the synthetic office (5,000 contracts, five years of
// settlements): searches, payment states, header order, and the main window's
// start-up to its first paint, with the database integrity check apart.
//   bench_listacontratos [--oficina-sintetica <carpeta>]   reuses <carpeta>/tenvora.db (copied)

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "oficinasintetica.h"
#include "proporcion.h"
#include "shell/listacontratos.h"
#include "shell/ui/tfprincipal.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace tenvora;


FiltroContratos porEstado(EstadoPagoFiltro estado)
{
    FiltroContratos f;
    f.estado = estado;
    f.periodo = QStringLiteral("202505");
    return f;
}

// "Iniciar Busqueda" with the filters as the tab opens: every contract, person and property read again.
void BM_BusquedaPredeterminada(benchmark::State &state)
{
    BaseDatos &db = bench::OficinaCopiada::la().db();
    for (auto _ : state) {
        ListaContratos lista;
        lista.cargar(db);
        benchmark::DoNotOptimize(lista.buscar(db, {}));
    }
}
BENCHMARK(BM_BusquedaPredeterminada)->Unit(benchmark::kMillisecond);

// The same with a payment state for a month: the month's settlements read
// once more. "veces" is its processor time over the default search's, both
// made in each iteration.
void BM_BusquedaEstadoPago(benchmark::State &state)
{
    BaseDatos &db = bench::OficinaCopiada::la().db();
    const FiltroContratos f = porEstado(static_cast<EstadoPagoFiltro>(state.range(0)));
    const auto buscar = [&db](const FiltroContratos &filtro) {
        ListaContratos lista;
        lista.cargar(db);
        benchmark::DoNotOptimize(lista.buscar(db, filtro));
    };
    bench::Proporcion proporcion(state);
    for (auto _ : state) {
        proporcion.trabajo([&] { buscar(f); });
        proporcion.referencia([&] { buscar({}); });
    }
    proporcion.informar("predeterminada");
}
BENCHMARK(BM_BusquedaEstadoPago)
    ->Arg(static_cast<int>(EstadoPagoFiltro::Cobrados))
    ->Arg(static_cast<int>(EstadoPagoFiltro::Morosos))
    ->Unit(benchmark::kMillisecond);

// A choice in a list of the filter bar: the rows already read are filtered again.
void BM_FiltroEnMemoria(benchmark::State &state)
{
    BaseDatos &db = bench::OficinaCopiada::la().db();
    ListaContratos lista;
    lista.cargar(db);
    FiltroContratos f;
    f.texto = QStringLiteral("gonz");
    f.condicion = CondicionContratos::Todos;
    for (auto _ : state)
        benchmark::DoNotOptimize(lista.filtrar(f, {}));
}
BENCHMARK(BM_FiltroEnMemoria)->Unit(benchmark::kMillisecond);

// A header click on every contract: by tenant (text), by rent (number), by start (date).
void BM_OrdenEncabezado(benchmark::State &state)
{
    BaseDatos &db = bench::OficinaCopiada::la().db();
    ListaContratos lista;
    lista.cargar(db);
    FiltroContratos f;
    f.condicion = CondicionContratos::Todos;
    const std::vector<int> todas = lista.buscar(db, f);
    state.counters["filas"] = static_cast<double>(todas.size());
    for (auto _ : state) {
        std::vector<int> filas = todas;
        lista.ordenar(filas, static_cast<int>(state.range(0)), Qt::DescendingOrder);
        benchmark::DoNotOptimize(filas);
    }
}
BENCHMARK(BM_OrdenEncabezado)
    ->Arg(ListaContratos::Inquilino)
    ->Arg(ListaContratos::Alquiler)
    ->Arg(ListaContratos::FechaComienzo)
    ->Unit(benchmark::kMillisecond);

// Opening the office to the main window's first paint (its deferred checks come after).
void BM_InicioVentanaPrincipal(benchmark::State &state)
{
    bench::OficinaCopiada &oficina = bench::OficinaCopiada::la();
    for (auto _ : state) {
        TDModule1 modulo;
        QString error;
        if (!modulo.abrirArchivo(oficina.archivo(), &error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        TFPrincipal::Opciones opciones;
        opciones.ejecutarDialogo = [](QDialog &) { return int(QDialog::Rejected); };
        opciones.sesion.tipoSistemaArchivos = QStringLiteral("ext4");
        opciones.sesion.aleatorio0a19 = [] { return 19; };
        TFPrincipal ventana(modulo, oficina.carpeta(), opciones);
        ventana.show();
        ventana.repaint();
        state.PauseTiming();
        ventana.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InicioVentanaPrincipal)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChequeoIntegridad(benchmark::State &state)
{
    TDModule1 modulo;
    QString error;
    if (!modulo.abrirArchivo(bench::OficinaCopiada::la().archivo(), &error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(modulo.chequeoIntegridadOK());
}
BENCHMARK(BM_ChequeoIntegridad)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplicacion(argc, argv);
    bench::TomarArgumentoOficinaSintetica(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
