// The person and property tabs on a large office: the synthetic office's
// 5,000 contracts with tenants added up to 20,000.
//   bench_personas [--oficina-sintetica <carpeta>]   reuses <carpeta>/tenvora.db (copied)

#include "core/basedatos.h"
#include "oficinasintetica.h"
#include "proporcion.h"
#include "shell/listaregistros.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace tenvora;
using Tipo = ListaRegistros::Tipo;
using Condicion = ListaRegistros::Condicion;

// Target total of tenants (idtipopersona = 2), not a number to add: the setup below inserts only
// the difference from what the office already has, so an office that already holds 20,000 or more
// gets no rows.
constexpr int kInquilinos = 20000;

// The synthetic office with kInquilinos tenants.
bench::OficinaCopiada &oficinaConInquilinos()
{
    // The lambda runs once per program, on the first call. Each benchmark calls this before its
    // timed loop, so the inserts and ANALYZE are never measured.
    static bench::OficinaCopiada &oficina = []() -> bench::OficinaCopiada & {
        bench::OficinaCopiada &o = bench::OficinaCopiada::la();
        BaseDatos &db = o.db();
        // The loop starts from this count, so a synthetic office with, say, 5,000 tenants gets
        // rows 5,000 to 19,999 added.
        const int actuales = db.valor(QStringLiteral("SELECT COUNT(*) FROM personas WHERE idtipopersona = 2")).toInt();
        {
            // All the inserts run inside one Transaccion, whose scope closes before ANALYZE.
            Transaccion t(db);
            QSqlQuery q(db.conexion());
            q.prepare(QStringLiteral("INSERT INTO personas (idtipopersona, nombre, apellido, dni, telefono_1, email, notas) "
                                     "VALUES (2, ?, ?, ?, ?, ?, ?)"));
            // Eight names and twelve surnames cycle together over 96 rows. For i = 10 the row is
            // "Lucía", "Rodríguez 10". The number appended to the surname makes every added
            // surname distinct. Only (i / 8) % 12 == 0 gives "González", which is one row in
            // twelve, and those rows are what the "gonz" search finds.
            static const char *const nombres[] = {"María", "José", "Lucía", "Juan", "Sofía", "Pedro", "Valentina", "Diego"};
            static const char *const apellidos[] = {"González", "Rodríguez", "Gómez", "Fernández", "López", "Díaz",
                                                    "Martínez", "Pérez", "García", "Sánchez", "Romero", "Sosa"};
            for (int i = actuales; i < kInquilinos; ++i) {
                q.addBindValue(QString::fromUtf8(nombres[i % 8]));
                q.addBindValue(QString::fromUtf8(apellidos[(i / 8) % 12]) + QLatin1Char(' ') + QString::number(i));
                // The numbers stay distinct per row: i = 19,999 gives 30739963.
                q.addBindValue(QString::number(30000000 + i * 37));
                // For i = 19,999 the phone is 351-5019999, so "351-50" matches every tenant added
                // here.
                q.addBindValue(QStringLiteral("351-%1").arg(5000000 + i));
                q.addBindValue(QStringLiteral("inquilino%1@correo.com.ar").arg(i));
                // The notes hold a CRLF line break.
                q.addBindValue(QStringLiteral("Paga en efectivo\r\nllamar antes"));
                // The prepared statement is reused: each exec consumes the six positional values
                // bound just above.
                q.exec();
            }
        }
        // Refreshes SQLite's statistics after the bulk insert, so the planner sees the larger
        // personas table.
        db.ejecutar(QStringLiteral("ANALYZE"));
        return o;
    }();
    return oficina;
}

// Today as the office's rows are dated.
QString hoy()
{
    // With the default options this is "20250615".
    return bench::OpcionesOficinaSintetica().hoy.toString(QStringLiteral("yyyyMMdd"));
}

// "Iniciar Busqueda" on the tenants' tab: every row and the activity read
// again, then filtered.
void BM_BusquedaInquilinos(benchmark::State &state)
{
    bench::OficinaCopiada &o = oficinaConInquilinos();
    bench::Proporcion proporcion(state);
    for (auto _ : state) {
        // Timed work: all tenants and their activity loaded, then the "gonz" text filtered among
        // active tenants.
        proporcion.trabajo([&o] {
            ListaRegistros l(Tipo::Inquilinos);
            l.cargar(o.db(), hoy());
            l.filtrar(QStringLiteral("gonz"), Condicion::Activos);
            benchmark::DoNotOptimize(l.cantidad());
        });
        // The yardstick is the same tenants read by SQLite alone, with the timer paused. The
        // counters "sqlite_ms" and "veces" compare the two.
        proporcion.referencia(
            [&o] { bench::LeerConsulta(o.db(), QStringLiteral("SELECT * FROM personas WHERE idtipopersona = 2")); });
    }
    proporcion.informar("sqlite");
}
BENCHMARK(BM_BusquedaInquilinos)->Unit(benchmark::kMillisecond);

// Typing in the filter box: in memory only.
void BM_FiltroInquilinos(benchmark::State &state)
{
    bench::OficinaCopiada &o = oficinaConInquilinos();
    // Loaded once before the loop, so only the in-memory filtering is timed.
    ListaRegistros l(Tipo::Inquilinos);
    l.cargar(o.db(), hoy());
    int i = 0;
    for (auto _ : state) {
        // The first iteration uses "rodr", the next "351-50", and so on alternately.
        l.filtrar(i++ % 2 ? QStringLiteral("351-50") : QStringLiteral("rodr"), Condicion::Todos);
        benchmark::DoNotOptimize(l.cantidad());
    }
}
BENCHMARK(BM_FiltroInquilinos)->Unit(benchmark::kMillisecond);

// A header click on the surname column.
void BM_OrdenApellidoInquilinos(benchmark::State &state)
{
    bench::OficinaCopiada &o = oficinaConInquilinos();
    ListaRegistros l(Tipo::Inquilinos);
    l.cargar(o.db(), hoy());
    l.filtrar({}, Condicion::Todos);
    for (auto _ : state) {
        l.clicEncabezado(2);
        benchmark::DoNotOptimize(l.cantidad());
    }
}
BENCHMARK(BM_OrdenApellidoInquilinos)->Unit(benchmark::kMillisecond);

// The properties tab, fully reloaded and filtered with no text in each iteration. No yardstick is
// measured here.
void BM_BusquedaInmuebles(benchmark::State &state)
{
    bench::OficinaCopiada &o = oficinaConInquilinos();
    for (auto _ : state) {
        ListaRegistros l(Tipo::Inmuebles);
        l.cargar(o.db(), hoy());
        l.filtrar({}, Condicion::Todos);
        benchmark::DoNotOptimize(l.cantidad());
    }
}
BENCHMARK(BM_BusquedaInmuebles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    // The option is removed before benchmark::Initialize sees it. The return value is not used
    // here, since OficinaCopiada picks up the office it names.
    bench::TomarArgumentoOficinaSintetica(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
