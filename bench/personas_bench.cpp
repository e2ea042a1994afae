// The person and property tabs on a large office: the synthetic office's
// 5,000 contracts with tenants added up to 20,000.
//   bench_personas [--oficina-sintetica <carpeta>]   reuses <carpeta>/tenvora.db (copied)

#include "core/basedatos.h"
#include "oficinasintetica.h"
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

constexpr int kInquilinos = 20000;
QString g_origen;  // a synthetic office to copy; generated when empty

class Oficina {
public:
    static Oficina &la()
    {
        static Oficina oficina;
        return oficina;
    }
    BaseDatos &db() { return m_db; }
    QString hoy() const { return bench::OpcionesOficinaSintetica().hoy.toString(QStringLiteral("yyyyMMdd")); }

private:
    Oficina()
    {
        QElapsedTimer reloj;
        reloj.start();
        const QString archivo = QDir(m_carpeta.path()).filePath(QStringLiteral("tenvora.db"));
        bench::PrepararOficinaSintetica(g_origen, m_carpeta.path());
        m_db.abrirSQLite(archivo, {});
        const int actuales = m_db.valor(QStringLiteral("SELECT COUNT(*) FROM personas WHERE idtipopersona = 2")).toInt();
        {
            Transaccion t(m_db);
            QSqlQuery q(m_db.conexion());
            q.prepare(QStringLiteral("INSERT INTO personas (idtipopersona, nombre, apellido, dni, telefono_1, email, notas) "
                                     "VALUES (2, ?, ?, ?, ?, ?, ?)"));
            static const char *const nombres[] = {"María", "José", "Lucía", "Juan", "Sofía", "Pedro", "Valentina", "Diego"};
            static const char *const apellidos[] = {"González", "Rodríguez", "Gómez", "Fernández", "López", "Díaz",
                                                    "Martínez", "Pérez", "García", "Sánchez", "Romero", "Sosa"};
            for (int i = actuales; i < kInquilinos; ++i) {
                q.addBindValue(QString::fromUtf8(nombres[i % 8]));
                q.addBindValue(QString::fromUtf8(apellidos[(i / 8) % 12]) + QLatin1Char(' ') + QString::number(i));
                q.addBindValue(QString::number(30000000 + i * 37));
                q.addBindValue(QStringLiteral("351-%1").arg(5000000 + i));
                q.addBindValue(QStringLiteral("inquilino%1@correo.com.ar").arg(i));
                q.addBindValue(QStringLiteral("Paga en efectivo\r\nllamar antes"));
                q.exec();
            }
        }
        m_db.ejecutar(QStringLiteral("ANALYZE"));
        std::fprintf(stderr, "Oficina: %d inquilinos (%lld ms)\n",
                     m_db.valor(QStringLiteral("SELECT COUNT(*) FROM personas WHERE idtipopersona = 2")).toInt(),
                     static_cast<long long>(reloj.elapsed()));
    }

    QTemporaryDir m_carpeta;
    BaseDatos m_db;
};

// "Iniciar Busqueda" on the tenants' tab: every row and the activity read
// again, then filtered.
void BM_BusquedaInquilinos(benchmark::State &state)
{
    Oficina &o = Oficina::la();
    for (auto _ : state) {
        ListaRegistros l(Tipo::Inquilinos);
        l.cargar(o.db(), o.hoy());
        l.filtrar(QStringLiteral("gonz"), Condicion::Activos);
        benchmark::DoNotOptimize(l.cantidad());
    }
}
BENCHMARK(BM_BusquedaInquilinos)->Unit(benchmark::kMillisecond);

// Typing in the filter box: in memory only.
void BM_FiltroInquilinos(benchmark::State &state)
{
    Oficina &o = Oficina::la();
    ListaRegistros l(Tipo::Inquilinos);
    l.cargar(o.db(), o.hoy());
    int i = 0;
    for (auto _ : state) {
        l.filtrar(i++ % 2 ? QStringLiteral("351-50") : QStringLiteral("rodr"), Condicion::Todos);
        benchmark::DoNotOptimize(l.cantidad());
    }
}
BENCHMARK(BM_FiltroInquilinos)->Unit(benchmark::kMillisecond);

// A header click on the surname column.
void BM_OrdenApellidoInquilinos(benchmark::State &state)
{
    Oficina &o = Oficina::la();
    ListaRegistros l(Tipo::Inquilinos);
    l.cargar(o.db(), o.hoy());
    l.filtrar({}, Condicion::Todos);
    for (auto _ : state) {
        l.clicEncabezado(2);
        benchmark::DoNotOptimize(l.cantidad());
    }
}
BENCHMARK(BM_OrdenApellidoInquilinos)->Unit(benchmark::kMillisecond);

void BM_BusquedaInmuebles(benchmark::State &state)
{
    Oficina &o = Oficina::la();
    for (auto _ : state) {
        ListaRegistros l(Tipo::Inmuebles);
        l.cargar(o.db(), o.hoy());
        l.filtrar({}, Condicion::Todos);
        benchmark::DoNotOptimize(l.cantidad());
    }
}
BENCHMARK(BM_BusquedaInmuebles)->Unit(benchmark::kMillisecond);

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
