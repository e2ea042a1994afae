// Payments on the synthetic office (5,000 contracts, five years of monthly
// settlements): "Aceptar" of the payment dialog, a new month's first row and
// a further payment of a month, from the boxes read to the renumbered
// instalments; and handing out a receipt number.
#include "oficinasintetica.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "settlements/cargaliquidaciones.h"
#include "settlements/modelonuevaliquidacion.h"
#include "settlements/recibo.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace tenvora;
using Campo = ModeloNuevaLiquidacion::Campo;

// Answers nothing and shows nothing: a month without a price only warns.
class AvisadorMudo : public Avisador {
public:
    void informar(const QString &, const QString &) override {}
    void advertir(const QString &, const QString &) override {}
    void error(const QString &texto, const QString &) override { ultimoError = texto; }
    bool preguntar(const QString &, const QString &) override { return true; }
    QString ultimoError;
};

class Oficina {
public:
    static Oficina &la()
    {
        static Oficina oficina;
        return oficina;
    }
    TDModule1 &modulo() { return m_modulo; }
    qint64 contratoAlAzar() { return 1 + static_cast<qint64>(m_siguiente++ * 7919 % m_resumen.contratos); }

private:
    Oficina()
    {
        QElapsedTimer reloj;
        reloj.start();
        m_resumen = bench::CrearOficinaSintetica(m_carpeta.path());
        std::fprintf(stderr, "Oficina sintética: %d contratos, %d liquidaciones (%lld ms)\n", m_resumen.contratos,
                     m_resumen.liquidaciones, static_cast<long long>(reloj.elapsed()));
        QString error;
        if (!m_modulo.abrirArchivo(QDir(m_carpeta.path()).filePath(QStringLiteral("tenvora.db")), &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
        Reloj::fijarHoy(bench::OpcionesOficinaSintetica().hoy);
    }

    QTemporaryDir m_carpeta;
    TDModule1 m_modulo;
    bench::ResumenOficinaSintetica m_resumen;
    quint64 m_siguiente = 0;
};

// The dialog opened on a month as "Nuevo Pago" does, with the amount still owed typed in.
ModeloNuevaLiquidacion dialogo(Oficina &oficina, AvisadorMudo &avisos, const QString &mes)
{
    ModeloNuevaLiquidacion m = *ModeloNuevaLiquidacion::paraContrato(oficina.modulo(), avisos, oficina.contratoAlAzar(), false);
    m.abrirNuevoPago();
    m.fijarPeriodo(mes);
    m.completarMontoPagado();
    return m;
}

void guardar(benchmark::State &estado, const QString &mes)
{
    Oficina &oficina = Oficina::la();
    AvisadorMudo avisos;
    int fallidos = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        ModeloNuevaLiquidacion m = dialogo(oficina, avisos, mes);
        estado.ResumeTiming();
        if (!m.guardar())
            ++fallidos;
    }
    estado.counters["fallidos"] = fallidos;
    if (fallidos > 0)
        estado.SkipWithError(qPrintable(avisos.ultimoError));
}

// "Aceptar" on a month that has no row yet: the row, its items, its bills,
// the audit lines and the contract's instalments renumbered.
void BM_GuardarPagoMesNuevo(benchmark::State &estado)
{
    guardar(estado, QStringLiteral("202507"));
}

// "Aceptar" on a month that has rows: a "Liquidación Secundaria" that copies
// the month's amounts to every row of it.
void BM_GuardarPagoSecundario(benchmark::State &estado)
{
    guardar(estado, QStringLiteral("202506"));
}

// The whole gesture: opening the dialog on a contract (its rows, schedule,
// services and items read) and "Aceptar".
void BM_AbrirYGuardarPago(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    AvisadorMudo avisos;
    for (auto _ : estado) {
        ModeloNuevaLiquidacion m = dialogo(oficina, avisos, QStringLiteral("202506"));
        benchmark::DoNotOptimize(m.guardar());
    }
}

void BM_EmitirNroRecibo(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    const TLiquidacion fila = ObtenerLiquidacion(oficina.modulo().db(), 1).value();
    for (auto _ : estado)
        benchmark::DoNotOptimize(EmitirNroReciboInquilino(oficina.modulo().db(), fila));
}

BENCHMARK(BM_GuardarPagoMesNuevo)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_GuardarPagoSecundario)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_AbrirYGuardarPago)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_EmitirNroRecibo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
