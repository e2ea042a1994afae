/*
 * Runs the updater program as a child process against a throw-away office folder and checks its
 * exit code, its standard error text and whether the database ends up with the
 * configuracion_sistema table. Each run goes through preparar, then correr (iniciar plus esperar),
 * then actualizada. preparar closes the test's own connection before the program starts, and
 * actualizada reopens that connection only after the run has finished.
 */
#include "core/esquema.h"
#include "support/oficinaprueba.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace tenvora {
namespace {

using prueba::OficinaPrueba;

// Sets what stands at the database path before a run: whatever the office created, a folder, or
// 4096 bytes of 'x'.
enum class Archivo { Ninguno, TablasIniciales, Carpeta, Basura };

// estado stays -1 after a crash or a kill, and termino stays false when the run outlived the wait.
struct Corrida {
    int estado = -1;
    QString error;  // standard error
    bool termino = false;
};

// Starts the built program on the office folder of a test, as its callers do.
void iniciar(QProcess &proceso, const QString &carpeta, const QStringList &argumentos, const QProcessEnvironment &entorno)
{
    // Works on a copy, so the caller's environment is left unchanged between cases.
    QProcessEnvironment e = entorno;
    e.insert(QStringLiteral("TENVORA_HOME"), carpeta);
    proceso.setProcessEnvironment(e);
    // Fixes the working directory so it does not depend on where the test runner was launched.
    proceso.setWorkingDirectory(QDir::tempPath());
    proceso.start(QStringLiteral(TENVORA_DBUPDATER), argumentos);
}

Corrida esperar(QProcess &proceso)
{
    Corrida corrida;
    // A process that has already stopped counts as finished without waiting. Otherwise the wait is
    // at most 120000 ms, after which the process is killed.
    corrida.termino = proceso.state() == QProcess::NotRunning || proceso.waitForFinished(120000);
    if (!corrida.termino)
        proceso.kill();
    // Only a normal exit yields a code; a crash or a kill gives -1, which no case expects.
    corrida.estado = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
    corrida.error = QString::fromUtf8(proceso.readAllStandardError());
    return corrida;
}

Corrida correr(const QString &carpeta, const QStringList &argumentos, const QProcessEnvironment &entorno)
{
    QProcess proceso;
    iniciar(proceso, carpeta, argumentos, entorno);
    return esperar(proceso);
}

// Starts from the full system environment and only chooses the offscreen platform.
QProcessEnvironment entornoSinPantalla()
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return e;
}

void preparar(OficinaPrueba &oficina, Archivo archivo)
{
    // Closes the test's connection before the file is replaced, and before the program opens the
    // file.
    oficina.db().cerrar();
    if (archivo == Archivo::Carpeta) {
        // The file is removed first, so mkpath can create a folder under the same name.
        QFile::remove(oficina.archivoBase());
        ASSERT_TRUE(QDir().mkpath(oficina.archivoBase()));
    } else if (archivo == Archivo::Basura) {
        QFile f(oficina.archivoBase());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Leaves a file that exists and can be opened but holds no database.
        f.write(QByteArray(4096, 'x'));
    }
}

bool actualizada(OficinaPrueba &oficina)
{
    // Opens with an empty second argument and closes again, so the file is not held open between
    // runs.
    oficina.db().abrirSQLite(oficina.archivoBase(), {});
    const bool resultado = oficina.db().existeTabla(QStringLiteral("configuracion_sistema"));
    oficina.db().cerrar();
    return resultado;
}

TEST(ProgramaActualizador, EstadosDeSalidaYMensajes)
{
    struct Caso {
        QStringList argumentos;
        Archivo archivo;
        int estado;
        QString enError;
    };
    const QString sinArchivo =
        QStringLiteral("ERROR: No se ha encontrado el archivo tenvora.db.\nNo hay archivo para actualizar.");
    // Exit code 2 means there was no file, 3 means the file could not be used, and 0 means
    // success. The uppercase "-Silent" case only requires the start message.
    const std::vector<Caso> casos = {
        {{}, Archivo::Ninguno, 2, sinArchivo},
        {{QStringLiteral("-silent")}, Archivo::Ninguno, 2, sinArchivo},
        {{QStringLiteral("-silent")}, Archivo::TablasIniciales, 0, QStringLiteral("Actualización finalizada.")},
        {{}, Archivo::TablasIniciales, 0, QStringLiteral("Actualización realizada con éxito!")},
        {{QStringLiteral("-Silent")}, Archivo::TablasIniciales, 0, QStringLiteral("Comenzando el proceso de actualización...")},
        {{}, Archivo::Carpeta, 3, QStringLiteral("ERROR: Archivo tenvora.db encontrado, error en la conexión.")},
        {{QStringLiteral("-silent")}, Archivo::Basura, 3,
         QStringLiteral("ERROR: El archivo tenvora.db no es una base de datos de Tenvora o está dañado.")},
    };
    for (const Caso &c : casos) {
        // For "-silent" with Basura the trace reads "-silent / 3", because Basura is the fourth
        // enumerator.
        SCOPED_TRACE(c.argumentos.join(QLatin1Char(' ')).toStdString() + " / " + std::to_string(int(c.archivo)));
        OficinaPrueba oficina(c.archivo == Archivo::Ninguno ? OficinaPrueba::Base::Ninguna
                                                            : OficinaPrueba::Base::TablasIniciales);
        preparar(oficina, c.archivo);
        const Corrida corrida = correr(oficina.carpeta(), c.argumentos, entornoSinPantalla());
        ASSERT_TRUE(corrida.termino);
        EXPECT_EQ(corrida.estado, c.estado);
        EXPECT_TRUE(corrida.error.contains(c.enError)) << corrida.error.toStdString();
        // A run that finds no file must not create one.
        if (c.archivo == Archivo::Ninguno) {
            EXPECT_FALSE(QFileInfo::exists(oficina.archivoBase()));
        }
        if (c.archivo == Archivo::TablasIniciales) {
            EXPECT_TRUE(actualizada(oficina));
        }
    }
}

// Another program is writing when the update starts: its lock is waited for
// (the busy time-out), not taken for a failure, and the update then runs.
TEST(ProgramaActualizador, EsperaQueOtroProgramaTermineDeEscribir)
{
    OficinaPrueba oficina(OficinaPrueba::Base::Actual);
    BaseDatos &otro = oficina.db();
    QProcess proceso;
    {
        // The write lock is held for the lifetime of escritura, which ends at the closing brace.
        Transaccion escritura(otro, Transaccion::Tipo::Inmediata);
        otro.ejecutar(QStringLiteral("DELETE FROM configuracion_sistema WHERE campo = 'usa_indexacion'"));
        iniciar(proceso, oficina.carpeta(), {QStringLiteral("-silent")}, entornoSinPantalla());
        // Once the run has begun, it waits on the lock instead of failing.
        proceso.setReadChannel(QProcess::StandardError);
        QString inicio;
        // Collects standard error until the start message appears or 30 s pass with no output.
        while (!inicio.contains(QStringLiteral("Comenzando el proceso de actualización...")) && proceso.waitForReadyRead(30000))
            inicio += QString::fromUtf8(proceso.readAllStandardError());
        // Still running one second later means the program is waiting on the lock rather than
        // failing.
        EXPECT_FALSE(proceso.waitForFinished(1000)) << proceso.readAllStandardError().toStdString();
    }
    const Corrida corrida = esperar(proceso);
    ASSERT_TRUE(corrida.termino);
    EXPECT_EQ(corrida.estado, 0) << corrida.error.toStdString();
    // The switch the other program removed is back: the update ran after its write.
    EXPECT_TRUE(otro.valor(QStringLiteral("SELECT 1 FROM configuracion_sistema WHERE campo = 'usa_indexacion'")).isValid());
}

// No display at all, or a display the platform cannot use: the program ends
// on its own, without waiting on a message box.
TEST(ProgramaActualizador, SinPantallaTerminaSolo)
{
    QProcessEnvironment sinNada = QProcessEnvironment::systemEnvironment();
    // With these three variables removed, neither a platform nor a display is named.
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        sinNada.remove(QString::fromLatin1(variable));
    QProcessEnvironment plataformaSinPantalla = sinNada;
    // DISPLAY is set here, while the platform itself comes from the -platform offscreen arguments.
    plataformaSinPantalla.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));

    struct Caso {
        QProcessEnvironment entorno;
        QStringList argumentos;
    };
    const std::vector<Caso> casos = {
        {sinNada, {QStringLiteral("-silent")}},
        {sinNada, {}},
        {plataformaSinPantalla, {QStringLiteral("-platform"), QStringLiteral("offscreen")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.argumentos.join(QLatin1Char(' ')).toStdString());
        OficinaPrueba oficina;
        // Only closes the connection; the file keeps whatever the default office created.
        preparar(oficina, Archivo::TablasIniciales);
        const Corrida corrida = correr(oficina.carpeta(), c.argumentos, c.entorno);
        ASSERT_TRUE(corrida.termino);
        EXPECT_EQ(corrida.estado, 0) << corrida.error.toStdString();
        EXPECT_TRUE(actualizada(oficina));
    }
}

}  // namespace
}  // namespace tenvora
