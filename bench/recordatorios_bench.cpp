// Payment reminders on the synthetic office (5,000 contracts, five years of
// settlements). Target: "Enviar Mail Masivo" ready under 2 s, its two lists
// no more than ten times one grouped scan of the three months they project
// ("veces": the projection of those months is most of it); the mailer's form
// of 1,000 reminders under 50 ms.
//
//   bench_recordatorios [--oficina-sintetica <carpeta con tenvora.db>]
#include "oficinasintetica.h"
#include "proporcion.h"

#include "core/fechas.h"
#include "core/reloj.h"
#include "messaging/recordatoriospago.h"
#include "messaging/transportemailer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using namespace tenvora;

void BM_ListasRecordatorios(benchmark::State &estado)
{
    bench::OficinaCopiada &oficina = bench::OficinaCopiada::la();
    bench::Proporcion proporcion(estado);
    const QDate hoy = Reloj::hoy();
    const QString mes = hoy.toString(QStringLiteral("yyyyMM"));
    size_t candidatos = 0;
    for (auto _ : estado) {
        proporcion.trabajo([&] {
            const RecordatoriosPago r = RecordatoriosPago::buscar(oficina.db(), hoy);
            candidatos = r.proximos.size() + r.vencidos.size();
        });
        proporcion.referencia([&] { bench::ConsultaAgrupadaMeses(oficina.db(), mes, SumarMesesPeriodo(mes, 2)); });
    }
    proporcion.informar("consulta_agrupada");
    estado.counters["candidatos"] = static_cast<double>(candidatos);
}

void BM_FormularioMasivo1000(benchmark::State &estado)
{
    EnvioMasivo envio{QStringLiteral("oficina@prueba.com.ar"), QStringLiteral("Inmobiliaria Núñez"),
                      QStringLiteral("Recordatorio de próximo pago de alquiler"),
                      QStringLiteral("Hola %locatario%,\r\n\r\nInmueble: %direccion%\r\nMonto: %montoalquiler%"), {}};
    for (int i = 0; i < 1000; ++i)
        envio.destinatarios.push_back({QStringLiteral("inquilino%1@prueba.com").arg(i), QStringLiteral("Pérez, Ana %1").arg(i),
                                       QStringLiteral("10/07/2025"), QStringLiteral("$ 350000"), QStringLiteral("Julio 25"),
                                       QStringLiteral("Corrientes %1 2 B").arg(i)});
    for (auto _ : estado)
        benchmark::DoNotOptimize(TransporteMailer::cuerpoMasivo(envio, QStringLiteral("cuenta")));
}

}  // namespace

BENCHMARK(BM_ListasRecordatorios)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FormularioMasivo1000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    bench::TomarArgumentoOficinaSintetica(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
