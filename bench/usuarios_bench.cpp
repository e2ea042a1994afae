// Login, the audit history and the settings dialog: the login with a hashed
// password, the history's first 400 lines and a filtered search over an
// audit table of 1,000,000 lines, and opening "Configuración".
//   bench_usuarios

#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/esquema.h"
#include "shell/historialacciones.h"
#include "shell/ingreso.h"
#include "shell/rutasoficina.h"
#include "shell/ui/tfconfiguracion.h"
#include "updater/actualizadorbasedatos.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

using namespace tenvora;

// This is the number of lines written into historial_acciones, once, before any benchmark times
// anything.
constexpr int kLineasHistorial = 1000000;

// A new office with one user and a million audit lines, made once.
class OficinaHistorial {
public:
    // Built on the first call; every benchmark calls it before its loop, so the million inserts
    // stay out of the timings.
    static OficinaHistorial &la()
    {
        static OficinaHistorial oficina;
        return oficina;
    }
    TDModule1 modulo;
    QTemporaryDir carpeta;
    QString ini() const { return QDir(carpeta.path()).filePath(QStringLiteral("tenvora.ini")); }

private:
    OficinaHistorial()
    {
        const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("tenvora.db"));
        {
            // The file is written through its own BaseDatos in an inner block that ends before the
            // module opens the same file. It waits up to 30 s on a lock and creates the file if it
            // is missing.
            BaseDatos db;
            db.abrirSQLite(archivo, {.esperaBloqueoMs = 30000, .crearSiFalta = true});
            Esquema::crearTablasIniciales(db);
            ActualizadorBaseDatos(db, ini()).ejecutar();
            Transaccion transaccion(db);
            // Prepared once and run a million times inside one transaction.
            SentenciaPreparada linea(db, QStringLiteral("INSERT INTO historial_acciones (sn, pc, usuario_sesion, "
                                                        "idusuario_sesion, fecha, hora, accion, idcontrato, idliquidacion) "
                                                        "VALUES (?, ?, '', 0, ?, ?, ?, ?, 0)"));
            // Line i gets month 1+i%12 and day 1+i%28, so i=13 gives 20250214. Every 5,000th line,
            // 200 in all, is "Borrar Contrato". Every 7th line gets contract i%3000 and the rest
            // get 0, so contract 2999 appears on 48 lines, from i=5999 and then every 21,000.
            for (int i = 0; i < kLineasHistorial; ++i)
                linea.ejecutar({QStringLiteral("PC-1"), QStringLiteral("equipo | ana"),
                                QStringLiteral("2025%1%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                                QStringLiteral("101500"),
                                i % 5000 == 0 ? QStringLiteral("Borrar Contrato. ID=%1").arg(i)
                                              : QStringLiteral("Modificacion Liquidacion. ID=%1").arg(i),
                                i % 7 == 0 ? i % 3000 : 0});
        }
        QString error;
        if (!modulo.abrirArchivo(archivo, &error))
            throw std::runtime_error(error.toStdString());
        // This is the same user and password that BM_LoginConHash uses, added through Ingreso once
        // the module is open.
        Ingreso(modulo).agregarUsuario(QStringLiteral("ana"), QStringLiteral("Clave123"));
    }
};

// Each iteration is a whole login, password hashing included.
void BM_LoginConHash(benchmark::State &state)
{
    OficinaHistorial &o = OficinaHistorial::la();
    Ingreso ingreso(o.modulo);
    for (auto _ : state)
        benchmark::DoNotOptimize(ingreso.ingresarUsuario(QStringLiteral("ana"), QStringLiteral("Clave123")));
}
BENCHMARK(BM_LoginConHash)->Unit(benchmark::kMillisecond);

void BM_HistorialPrimeras400(benchmark::State &state)
{
    BaseDatos &db = OficinaHistorial::la().modulo.db();
    for (auto _ : state)
        benchmark::DoNotOptimize(HistorialAcciones::listar(db, {}, {}, HistorialAcciones::kLimitePorDefecto));
}
BENCHMARK(BM_HistorialPrimeras400)->Unit(benchmark::kMillisecond);

// Filters that match few lines read the whole table.
void BM_HistorialFiltrado(benchmark::State &state)
{
    BaseDatos &db = OficinaHistorial::la().modulo.db();
    // Arg 0 passes the text "borrar" and Arg 1 passes contract "2999"; as traced where the table
    // is filled, few lines carry either.
    const bool porContrato = state.range(0) == 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(HistorialAcciones::listar(db, porContrato ? QString() : QStringLiteral("borrar"),
                                                           porContrato ? QStringLiteral("2999") : QString(),
                                                           HistorialAcciones::kLimitePorDefecto));
}
BENCHMARK(BM_HistorialFiltrado)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AbrirConfiguracion(benchmark::State &state)
{
    OficinaHistorial &o = OficinaHistorial::la();
    const ConfiguracionLocal config(o.ini());
    const RutasOficina rutas(o.carpeta.path());
    for (auto _ : state) {
        // Each iteration builds and destroys the whole window; reading its page count keeps the
        // construction from being optimized away.
        TFConfiguracion ventana(o.modulo, config, rutas);
        benchmark::DoNotOptimize(ventana.paginas()->count());
    }
}
BENCHMARK(BM_AbrirConfiguracion)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is created, so widgets can be built without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
