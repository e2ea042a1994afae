// Publishing the synthetic office (5,000 contracts, about 320,000 settlements
// and 250,000 tax bills) to the portal's database on a local MariaDB (the
// tests' server, TLS verified, general log off). Targets: every contract
// marked, under 60 s (BM_PublicarTodo); nothing marked, under 2 s
// (BM_NadaMarcado).
//
//   bench_sincronizacion [--oficina-sintetica <carpeta con tenvora.db>]
#include "oficinasintetica.h"

#include "core/dmodule1.h"
#include "support/red/servidoresprueba.h"
#include "online/sincronizacion.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

using namespace tenvora;

class Portal {
public:
    // Built on the first call and shared by both benchmarks: a copy of the office, a test MariaDB
    // server with the portal's schema, and a module opened on that copy.
    static Portal &el()
    {
        static Portal portal;
        return portal;
    }

    // Points the run at the test server over TLS with its common CA. Client code OFI-1 matches the
    // row the constructor inserts, and progress messages are dropped.
    Sincronizacion::Resultado sincronizar()
    {
        AjustesPortal a;
        a.servidor = QStringLiteral("127.0.0.1");
        a.puerto = QString::number(m_servidor.puerto());
        a.usuario = prueba::ServidorMariaDBPrueba::kUsuario;
        a.clave = prueba::ServidorMariaDBPrueba::kClave;
        a.base = prueba::ServidorMariaDBPrueba::kBase;
        a.archivoCA = prueba::CertificadosPrueba::comunes().ca();
        a.codigoCliente = QStringLiteral("OFI-1");
        Sincronizacion::Parametros p{a, true, 1, QStringLiteral("1.0.0.0"),
                                     CredencialesAFIP(m_oficina.carpeta() + QStringLiteral("/internal"))};
        return Sincronizacion(m_modulo, p, [](const QString &) {}).EjecutarSincronizacion();
    }

    // Sets exportado on every contract: BM_PublicarTodo writes 0 so that all are published, and
    // BM_NadaMarcado writes 1 so that none are.
    void marcar(int exportado)
    {
        m_oficina.db().ejecutar(QStringLiteral("UPDATE contratos SET exportado = :e"), {{QStringLiteral(":e"), exportado}});
    }

private:
    // TENVORA_HOME is set before the module opens the copy. The clientes row gives the portal an
    // account for OFI-1, and the general log is switched off before anything is timed.
    Portal() : m_oficina(bench::OficinaCopiada::la()), m_servidor(QStringLiteral(TENVORA_ESQUEMA_PORTAL))
    {
        qputenv("TENVORA_HOME", m_oficina.carpeta().toUtf8());
        QString error;
        if (!m_modulo.abrirArchivo(m_oficina.archivo(), &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
        m_servidor.sql(QStringLiteral("INSERT INTO clientes (id, codigo) VALUES (1, 'OFI-1'); SET GLOBAL general_log = 0"));
    }

    bench::OficinaCopiada &m_oficina;
    prueba::ServidorMariaDBPrueba m_servidor;
    TDModule1 m_modulo;
};

void BM_PublicarTodo(benchmark::State &estado)
{
    Portal &portal = Portal::el();
    Sincronizacion::Resultado r;
    for (auto _ : estado) {
        // The reset of the marks is excluded from timing, so only the synchronization is measured.
        estado.PauseTiming();
        portal.marcar(0);
        estado.ResumeTiming();
        r = portal.sincronizar();
    }
    // These counters come from the last iteration's result.
    estado.counters["contratos"] = r.contratos;
    estado.counters["liquidaciones"] = r.liquidaciones;
    estado.counters["tasas"] = r.tasas;
}

void BM_NadaMarcado(benchmark::State &estado)
{
    Portal &portal = Portal::el();
    portal.marcar(1);
    for (auto _ : estado)
        portal.sincronizar();
}

// Few fixed iterations in real time, since the work is mostly database round trips that this
// thread's CPU time would not show.
BENCHMARK(BM_PublicarTodo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_NadaMarcado)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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
