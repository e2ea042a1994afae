// The contract list's load: every contract with its rent schedule read in two
// queries, then each contract built with its periods, for an office of 5,000
// contracts with three rent ranges each.
#include "proporcion.h"

#include "core/basedatos.h"
#include "core/esquema.h"
#include "records/cargacontratos.h"
#include "updater/actualizadorbasedatos.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace tenvora;

// Together with kRangosPorContrato this gives 15,000 rent ranges in the generated office.
constexpr int kContratos = 5000;
constexpr int kRangosPorContrato = 3;

void ejecutarPreparada(QSqlQuery &query)
{
    if (!query.exec())
        throw std::runtime_error("no se pudo generar la base de prueba");
}

// Three-year contracts starting on every day of the month (29 to 31 included),
// each with a yearly rent.
class OficinaGenerada {
public:
    // Builds the whole office once: the initial tables, the updater run to bring them to the
    // current schema, then every contract and its ranges. All of this runs under one Transaccion
    // that confirmar commits at the end.
    OficinaGenerada()
    {
        // Waits up to 30 s for a lock and creates the file inside the temporary folder when it
        // does not exist yet.
        db.abrirSQLite(m_carpeta.filePath(QStringLiteral("tenvora.db")), {.esperaBloqueoMs = 30000, .crearSiFalta = true});
        Esquema::crearTablasIniciales(db);
        ActualizadorBaseDatos(db, m_carpeta.filePath(QStringLiteral("tenvora.ini"))).ejecutar();
        Transaccion transaccion(db);
        QSqlQuery contrato(db.conexion());
        // The one :id value fills both id and codigo_interno. Every contract has the same due day
        // '10' and administration amount 5.
        contrato.prepare(QStringLiteral("INSERT INTO contratos (id, codigo_interno, fecha_comienzo, fecha_vencimiento, "
                                        "dia_vencimiento_pago, monto_admin) VALUES (:id, :id, :comienzo, :fin, '10', 5)"));
        QSqlQuery rango(db.conexion());
        rango.prepare(QStringLiteral("INSERT INTO precios_alquiler (idcontrato, cuota_desde, cuota_hasta, monto_alquiler, "
                                     "monto_inicial) VALUES (:id, :desde, :hasta, :monto, :monto)"));
        for (int c = 1; c <= kContratos; ++c) {
            // Example: c = 61 gives 61 % 3 = 1 and 61 % 12 = 1, so February 2023.
            const QDate mes(2022 + c % 3, 1 + c % 12, 1);
            // The day is clamped to the month's length. For c = 61, 1 + 61 % 31 = 31 becomes 28,
            // so the start is 20230228.
            const QDate comienzo(mes.year(), mes.month(), std::min(1 + c % 31, mes.daysInMonth()));
            contrato.bindValue(QStringLiteral(":id"), c);
            contrato.bindValue(QStringLiteral(":comienzo"), comienzo.toString(QStringLiteral("yyyyMMdd")));
            // The end is three years less a day after the start. For the example above that is
            // 20260227.
            contrato.bindValue(QStringLiteral(":fin"), comienzo.addYears(3).addDays(-1).toString(QStringLiteral("yyyyMMdd")));
            ejecutarPreparada(contrato);
            for (int r = 0; r < kRangosPorContrato; ++r) {
                rango.bindValue(QStringLiteral(":id"), c);
                // Range r covers instalments 12r+1 to 12r+12: 1-12, 13-24 and 25-36. The three
                // ranges together span the 36 months.
                rango.bindValue(QStringLiteral(":desde"), 12 * r + 1);
                rango.bindValue(QStringLiteral(":hasta"), 12 * r + 12);
                // A single :monto binding fills both monto_alquiler and monto_inicial. Adding c
                // makes every contract's amount distinct.
                rango.bindValue(QStringLiteral(":monto"), 100000 + 20000 * r + c);
                ejecutarPreparada(rango);
            }
        }
        transaccion.confirmar();
    }

    BaseDatos db;

private:
    QTemporaryDir m_carpeta;
};

// A function-local static, so the office is generated on the first call. Each benchmark makes that
// call before its timed loop, and both benchmarks share the same database.
OficinaGenerada &oficina()
{
    static OficinaGenerada generada;
    return generada;
}

void BM_CargarContratosEnMemoria(benchmark::State &estado)
{
    BaseDatos &db = oficina().db;
    // Each iteration times the full load as work and bench::LeerContratosYRangos as the reference.
    // informar reports the two under the label "sqlite".
    bench::Proporcion proporcion(estado);
    for (auto _ : estado) {
        proporcion.trabajo([&db] {
            ContratosEnMemoria memoria;
            memoria.cargar(db);
            // Keeps the loaded result in use so the load is not optimised away.
            benchmark::DoNotOptimize(memoria.cantidad());
        });
        proporcion.referencia([&db] { bench::LeerContratosYRangos(db); });
    }
    estado.counters["contratos"] = kContratos;
    proporcion.informar("sqlite");
}

// What a pass over the whole list costs once it is loaded: each contract with its periods and this month's rent.
void BM_PeriodosDeTodosLosContratos(benchmark::State &estado)
{
    // Loaded once outside the loop, so only the per-contract lookups and rent computations are
    // timed.
    ContratosEnMemoria memoria;
    memoria.cargar(oficina().db);
    const std::vector<qint64> ids = memoria.ids();
    for (auto _ : estado) {
        qint64 suma = 0;
        for (const qint64 id : ids) {
            const std::optional<TContrato> contrato = memoria.ObtenerContratoMem(id);
            // Every id comes from memoria.ids(), and every contract is asked for its instalment
            // and rent in period "202406".
            suma += contrato->GetMontoAlquiler(contrato->GetCuotaFromPeriodo(QStringLiteral("202406")));
        }
        benchmark::DoNotOptimize(suma);
    }
    estado.counters["contratos"] = kContratos;
}

BENCHMARK(BM_CargarContratosEnMemoria)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PeriodosDeTodosLosContratos)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
