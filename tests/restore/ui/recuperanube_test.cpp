/*
 * Tests restoring an office's database from an online backup in two ways. One way runs the restore
 * program as a child process, and that test is compiled only when TENVORA_RECUPERANUBE is defined;
 * the other drives the TFPrincipalRecupera window. The fixture writes a person "Local" into the
 * office database. It copies that file and renames the person to "Restaurada", then uploads the
 * copy and an ini file to a test FTPS server under the folder for code ABC-1. Each test checks
 * that bad input leaves the local file alone and that a good code replaces it with the backup.
 */
#include "restore/ui/tfprincipalrecupera.h"

#include "core/basedatos.h"
#include "core/esquema.h"
#include "support/impresionqt.h"
#include "support/oficinaprueba.h"
#include "support/red/servidoresprueba.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace tenvora;
using namespace tenvora::prueba;

namespace {

// Server folder where SetUp puts the backup; its last segment is the code "ABC-1" that the tests
// type.
const QString kCarpetaCodigo = "backups-auto-descarga/ABC-1";

// Opens the file with a new connection, so it reads what is on disk right now; the fixture keeps a
// single row in personas, so the name shows whether the local or the restored copy is in place.
QString nombreEn(const QString &archivo)
{
    BaseDatos db;
    db.abrirSQLite(archivo, {});
    return db.valor("SELECT nombre FROM personas").toString();
}

// A table the updater adds to a delivered database.
QString tablaDelActualizador()
{
    // Names of the initial tables, so the loop below can skip tables that a freshly delivered
    // database already has.
    QStringList iniciales;
    for (const TablaEsquema &t : Esquema::tablasIniciales())
        iniciales << t.nombre;
    // The first updater table not among the initial ones is the one whose appearance shows the
    // updater ran; the order comes from Esquema::tablasActualizador.
    for (const TablaEsquema &t : Esquema::tablasActualizador())
        if (!iniciales.contains(t.nombre))
            return t.nombre;
    // An empty name comes back when the updater adds no table of its own.
    return {};
}

// An office whose online backup (a delivered database with one person,
// "Restaurada") waits on the server under code ABC-1.
class RecuperaNubeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The local row is written before the copy, so the backup starts as an exact copy of the
        // office database and differs only by the rename below.
        oficina.db().ejecutar("INSERT INTO personas (nombre) VALUES ('Local')");
        // The copy lives in a separate temporary folder so editing it cannot touch the office's
        // own file.
        const QString respaldo = otra.filePath("respaldo.db");
        QFile::copy(oficina.archivoBase(), respaldo);
        {
            // The inner scope destroys this connection before the file is read back for upload.
            BaseDatos db;
            db.abrirSQLite(respaldo, {});
            db.ejecutar("UPDATE personas SET nombre = 'Restaurada'");
        }
        QFile f(respaldo);
        // A failed ASSERT here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Both the database and an ini naming the company "Restaurada" go under the code folder,
        // which the restore downloads as a set.
        servidor.crearArchivo(kCarpetaCodigo + "/tenvora.db", f.readAll());
        servidor.crearArchivo(kCarpetaCodigo + "/tenvora.ini", "[Misc]\nNombreEmpresa=Restaurada\n");
    }
    ClienteFtps::Ajustes ajustes() const
    {
        // Address, fixed user and password, and CA file of the test server, as the client needs
        // them for TLS.
        return {servidor.direccion(), ServidorFtpsPrueba::kUsuario, ServidorFtpsPrueba::kClave, servidor.ca(), 5};
    }

    // A database with only the initial tables, so the restored file lacks the updater's tables
    // until the updater runs.
    OficinaPrueba oficina{OficinaPrueba::Base::TablasIniciales};
    QTemporaryDir otra;
    ServidorFtpsPrueba servidor;
};

#ifdef TENVORA_RECUPERANUBE
struct Corrida {
    // Stays -1 when the program did not exit normally, for example after a crash or the 60-second
    // timeout.
    int estado = -1;
    QString salida;
};

// Passes the office folder and all server settings through environment variables, so the program
// reads no config of its own; only stdout is captured.
Corrida correr(const QStringList &argumentos, const ClienteFtps::Ajustes &a, const QString &carpeta)
{
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("TENVORA_HOME", carpeta);
    entorno.insert("TENVORA_BACKUP_SERVIDOR", a.servidor);
    entorno.insert("TENVORA_BACKUP_USUARIO", a.usuario);
    entorno.insert("TENVORA_BACKUP_CLAVE", a.clave);
    entorno.insert("TENVORA_BACKUP_CA", a.archivoCA);
    p.setProcessEnvironment(entorno);
    p.start(TENVORA_RECUPERANUBE, argumentos);
    p.waitForFinished(60000);
    // exitCode is meaningless after a crash, so -1 stands in for it and the test can tell a crash
    // from a real code 2 or 1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
}

TEST_F(RecuperaNubeTest, SinVentanaRestauraYElActualizadorTrabajaSobreLaBaseRestaurada)
{
    // "--codigo" with no value is a usage error (2); an unknown code is a runtime error (1) with
    // the "(01)" message, and neither may alter the local file.
    const Corrida malUso = correr({"--codigo"}, ajustes(), oficina.carpeta());
    EXPECT_EQ(malUso.estado, 2);
    const Corrida desconocido = correr({"--codigo", "XYZ"}, ajustes(), oficina.carpeta());
    EXPECT_EQ(desconocido.estado, 1);
    EXPECT_TRUE(desconocido.salida.contains("Ocurrió un error (01):\nError archivos disponibles\n"));
    EXPECT_EQ(nombreEn(oficina.archivoBase()), "Local");

    // A known code must exit 0 and end its log with the update and completion lines followed by
    // the separator.
    const Corrida buena = correr({"--codigo", "ABC-1"}, ajustes(), oficina.carpeta());
    EXPECT_EQ(buena.estado, 0) << buena.salida.toStdString();
    EXPECT_TRUE(buena.salida.endsWith("Actualizando base de datos.\nProceso COMPLETO.\n------------------------\n"))
        << buena.salida.toStdString();
    EXPECT_EQ(nombreEn(oficina.archivoBase()), "Restaurada");
    // The updater runs on its own; it brings the restored file to the current tables.
    const QString tabla = tablaDelActualizador();
    // The updater runs apart from the restore, so the test polls: up to 250 tries 40 ms apart (10
    // s), reopening the file each time until the table shows up.
    bool actualizada = false;
    for (int i = 0; i < 250 && !actualizada; ++i) {
        QThread::msleep(40);
        BaseDatos db;
        db.abrirSQLite(oficina.archivoBase(), {});
        actualizada = db.existeTabla(tabla);
    }
    EXPECT_TRUE(actualizada) << tabla.toStdString();
}
#endif

TEST_F(RecuperaNubeTest, LaVentanaRestauraConEnterYMuestraElRegistro)
{
    TFPrincipalRecupera ventana(ajustes(), {oficina.carpeta(), "/bin/true",
                                            [](const QString &, const QStringList &, const QString &) { return true; }});
    ventana.show();
    EXPECT_EQ(ventana.windowTitle(), "Restaurar Backup Online - Tenvora");
    // A code of only spaces counts as empty: Enter logs nothing.
    ventana.EditCodigo->setText("   ");
    Q_EMIT ventana.EditCodigo->returnPressed();
    EXPECT_TRUE(ventana.Memo1->toPlainText().isEmpty());

    ventana.EditCodigo->setText("ABC-1");
    Q_EMIT ventana.EditCodigo->returnPressed();
    // The log's first line opens the download; the line before the last says the process is
    // complete.
    const QStringList lineas = ventana.Memo1->toPlainText().split('\n');
    EXPECT_EQ(lineas.first(), "Iniciando descarga de backup...");
    EXPECT_EQ(lineas.at(lineas.size() - 2), "Proceso COMPLETO.");
    // After success the progress bar sits at its maximum and the start button is enabled again for
    // another run.
    EXPECT_EQ(ventana.progreso->value(), ventana.progreso->maximum());
    EXPECT_TRUE(ventana.botonIniciar->isEnabled());
    EXPECT_EQ(nombreEn(oficina.archivoBase()), "Restaurada");
    // When TENVORA_CAPTURA is set, a screenshot is saved with that prefix.
    if (const QString captura = qEnvironmentVariable("TENVORA_CAPTURA"); !captura.isEmpty())
        ventana.grab().save(captura + "-recuperanube.png");
}

}  // namespace
