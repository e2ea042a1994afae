// Backups of the synthetic office (5,000 contracts, about 95 MB). Targets: a
// local backup (a consistent copy of the database and the ini) under 5 s;
// the online upload's throughput within 20 % of curl uploading the same
// archive to the same server (vsftpd with explicit TLS on 127.0.0.1): compare
// the bytes_per_second of BM_SubidaClienteFtps and BM_SubidaCurl.
//
//   bench_respaldo [--oficina-sintetica <carpeta con tenvora.db>]
#include "oficinasintetica.h"

#include "backup/escritorzip.h"
#include "backup/respaldo.h"
#include "core/avisador.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "net/ftps.h"
#include "support/red/servidoresprueba.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace tenvora;

// main sets this from the command line before any benchmark runs; Oficina's constructor reads it.
QString g_origen;

// Drops information and warnings, prints errors to stderr and answers yes to every question, so a
// backup never waits for input.
class Silencioso : public Avisador {
public:
    void informar(const QString &, const QString &) override {}
    void advertir(const QString &, const QString &) override {}
    void error(const QString &texto, const QString &) override { std::fprintf(stderr, "%s\n", qPrintable(texto)); }
    bool preguntar(const QString &, const QString &) override { return true; }
};

class Oficina {
public:
    // Built on the first call and shared by every benchmark; each benchmark calls it before its
    // timed loop, so copying the office is never measured.
    static Oficina &la()
    {
        static Oficina oficina;
        return oficina;
    }
    TDModule1 &modulo() { return m_modulo; }
    QString carpeta() const { return m_carpeta.path(); }
    // Size of tenvora.db in decimal megabytes: 95,000,000 bytes gives 95.
    double megas() const { return static_cast<double>(QFileInfo(QDir(carpeta()).filePath("tenvora.db")).size()) / 1e6; }

    // The online archive of the office, built once.
    QString archivo()
    {
        // The archive is written only on the first call, into the office's own folder, and later
        // calls return the cached path.
        if (m_archivo.isEmpty()) {
            m_archivo = QDir(carpeta()).filePath(QStringLiteral("oficina.zip"));
            EscritorZip zip(m_archivo);
            zip.agregarArchivo(QDir(carpeta()).filePath(QStringLiteral("tenvora.db")), QStringLiteral("tenvora.db"));
            zip.cerrar();
        }
        return m_archivo;
    }

private:
    // Copies the office, opens the copied database in the module and sets the company name in the
    // copy's tenvora.ini, the file BM_BackupLocal reads as its ConfiguracionLocal.
    Oficina()
    {
        QElapsedTimer reloj;
        reloj.start();
        bench::PrepararOficinaSintetica(g_origen, m_carpeta.path());
        std::fprintf(stderr, "Oficina sintética lista (%lld ms)\n", static_cast<long long>(reloj.elapsed()));
        QString error;
        m_modulo.abrirArchivo(QDir(m_carpeta.path()).filePath(QStringLiteral("tenvora.db")), &error);
        ConfiguracionLocal(QDir(m_carpeta.path()).filePath(QStringLiteral("tenvora.ini")))
            .fijarTexto(claveini::NombreEmpresa, QStringLiteral("Oficina sintética"));
    }

    // Members are built in declaration order, so the folder exists before the constructor body
    // fills it. They are destroyed in reverse, so the module closes before the folder is removed.
    QTemporaryDir m_carpeta;
    TDModule1 m_modulo;
    QString m_archivo;
};

// Each iteration builds a fresh Respaldo and writes into the same destination folder. MB reports
// the database's size, not the backup's.
void BM_BackupLocal(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    const ConfiguracionLocal config(QDir(oficina.carpeta()).filePath(QStringLiteral("tenvora.ini")));
    QTemporaryDir destino;
    Silencioso avisador;
    for (auto _ : estado) {
        if (!Respaldo(oficina.modulo(), config, oficina.carpeta(), avisador, {}).HacerBackup(destino.path()).hecho)
            estado.SkipWithError("no se pudo hacer el backup");
    }
    estado.counters["MB"] = oficina.megas();
}

// Times only the compression of tenvora.db, in a single iteration. MB against MB_zip gives the
// ratio: 95 and 19 mean the archive is a fifth of the database.
void BM_ArmarZip(benchmark::State &estado)
{
    Oficina &oficina = Oficina::la();
    QTemporaryDir destino;
    for (auto _ : estado) {
        EscritorZip zip(destino.filePath(QStringLiteral("a.zip")));
        zip.agregarArchivo(QDir(oficina.carpeta()).filePath(QStringLiteral("tenvora.db")), QStringLiteral("tenvora.db"));
        zip.cerrar();
    }
    estado.counters["MB"] = oficina.megas();
    estado.counters["MB_zip"] = static_cast<double>(QFileInfo(destino.filePath(QStringLiteral("a.zip"))).size()) / 1e6;
}

// The server starts on the first call. The static bool's initializer runs crearCarpeta exactly
// once, with the comma operator yielding true, so /backups exists before either upload.
prueba::ServidorFtpsPrueba &servidor()
{
    static prueba::ServidorFtpsPrueba s;
    static const bool carpeta = (s.crearCarpeta(QStringLiteral("backups")), true);
    (void)carpeta;
    return s;
}

// Bytes processed are iterations times archive size, which the library turns into
// bytes_per_second: three uploads of 20,000,000 bytes count 60,000,000.
void contarSubida(benchmark::State &estado, qint64 bytes)
{
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * bytes);
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_SubidaClienteFtps(benchmark::State &estado)
{
    const QString archivo = Oficina::la().archivo();
    prueba::ServidorFtpsPrueba &s = servidor();
    for (auto _ : estado) {
        ClienteFtps ftp({s.direccion(), prueba::ServidorFtpsPrueba::kUsuario, prueba::ServidorFtpsPrueba::kClave, s.ca()});
        ftp.conectar();
        ftp.subir(archivo, QStringLiteral("/backups/propio.zip"));
    }
    contarSubida(estado, QFileInfo(archivo).size());
}

void BM_SubidaCurl(benchmark::State &estado)
{
    const QString archivo = Oficina::la().archivo();
    prueba::ServidorFtpsPrueba &s = servidor();
    for (auto _ : estado) {
        QProcess curl;
        // -sS hides progress but keeps errors, --ssl-reqd requires TLS, --cacert trusts the test
        // server's CA, and -T uploads the file.
        curl.start(QStringLiteral("curl"),
                   {QStringLiteral("-sS"), QStringLiteral("--ssl-reqd"), QStringLiteral("--cacert"), s.ca(),
                    QStringLiteral("-u"), prueba::ServidorFtpsPrueba::kUsuario + QLatin1Char(':') + prueba::ServidorFtpsPrueba::kClave,
                    QStringLiteral("-T"), archivo, QStringLiteral("ftp://%1/backups/curl.zip").arg(s.direccion())});
        curl.waitForFinished(600000);
        if (curl.exitCode() != 0)
            estado.SkipWithError(curl.readAllStandardError().constData());
    }
    contarSubida(estado, QFileInfo(archivo).size());
}

// Fixed iteration counts in real time: most of the work is disk or network waiting, or happens in
// another process, which this thread's CPU time would not show.
BENCHMARK(BM_BackupLocal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ArmarZip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SubidaClienteFtps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SubidaCurl)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
