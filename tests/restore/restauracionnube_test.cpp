/*
 * Tests `RestauracionNube`, which takes a code, downloads that backup from an FTPS server as
 * `tenvora-download` files, replaces the local database and ini, empties the server folder and
 * launches the updater. The fixture gives an office with its own database and ini, and a test
 * server holding a changed copy under `backups-auto-descarga/ABC-1`. `restaurar` wires callbacks
 * that record log lines, log clears, progress and launched programs, with a fixed clock. The tests
 * check the full log of a success, rejection of blank or malformed codes before any server
 * contact, connection, listing and content failures, a cut download, and a missing updater.
 */
#include "restore/restauracionnube.h"

#include "core/basedatos.h"
#include "support/impresionqt.h"
#include "support/oficinaprueba.h"
#include "support/red/servidoresprueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tenvora;
using namespace tenvora::prueba;

namespace {

const QDateTime kMomento(QDate(2026, 3, 10), QTime(14, 5, 9));
const QString kCarpetaCodigo = "backups-auto-descarga/ABC-1";

QByteArray leer(const QString &archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a person's name, which tells the restored copy ("Restaurada") from the local one.
QString nombreEn(const QString &archivo)
{
    BaseDatos db;
    db.abrirSQLite(archivo, {});
    return db.valor("SELECT nombre FROM personas").toString();
}

// An office with its database and settings, and a server that holds the
// backup to restore under code ABC-1.
class RestauracionNubeTest : public ::testing::Test {
protected:
    // Also run again per case by the failure test; each run adds another 'Local' row and reads
    // `baseLocal` afresh, so `localIntacto` compares against the current bytes.
    void SetUp() override
    {
        oficina.db().ejecutar("INSERT INTO personas (nombre) VALUES ('Local')");
        QFile ini(oficina.ruta("tenvora.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Misc]\nNombreEmpresa=Local\n");
        ini.close();
        // Read after the insert, so `baseLocal` is the exact local state the failure tests expect
        // back.
        baseLocal = leer(oficina.archivoBase());

        const QString respaldo = otra.filePath("respaldo.db");
        QFile::copy(oficina.archivoBase(), respaldo);
        {
            BaseDatos db;
            db.abrirSQLite(respaldo, {});
            db.ejecutar("UPDATE personas SET nombre = 'Restaurada'");
        }
        baseServidor = leer(respaldo);
        servidor.crearArchivo(kCarpetaCodigo + "/tenvora.db", baseServidor);
        servidor.crearArchivo(kCarpetaCodigo + "/tenvora.ini", "[Misc]\nNombreEmpresa=Restaurada\n");
    }

    RestauracionNube::Resultado restaurar(const QString &codigo, ClienteFtps::Ajustes ajustes = {})
    {
        // Empty settings mean the test server with its own user, key and CA.
        if (ajustes.servidor.isEmpty())
            ajustes = {servidor.direccion(), ServidorFtpsPrueba::kUsuario, ServidorFtpsPrueba::kClave, servidor.ca(), 5};
        RestauracionNube::Opciones opciones{oficina.carpeta(), actualizador,
                                            [this](const QString &p, const QStringList &a, const QString &c) {
                                                iniciados << (QStringList{p} + a + QStringList{c});
                                                return true;
                                            },
                                            nullptr, [] { return kMomento; }};
        // Log text is split into lines; a clear empties the record and is counted; progress goes
        // first to `alProgresar`, then is stored as the last pair seen.
        RestauracionNube::Salida salida{[this](const QString &l) { registro << l.split('\n'); },
                                        [this] { registro.clear(); ++limpiezas; },
                                        [this](qint64 v, qint64 m) {
                                            if (alProgresar)
                                                alProgresar(v, m);
                                            progreso = {v, m};
                                        }};
        return RestauracionNube(ajustes, opciones, salida).restaurar(codigo);
    }

    // Local bytes unchanged, no other file in the office folder, and nothing launched.
    void localIntacto()
    {
        EXPECT_EQ(leer(oficina.archivoBase()), baseLocal);
        EXPECT_EQ(leer(oficina.ruta("tenvora.ini")), "[Misc]\nNombreEmpresa=Local\n");
        EXPECT_EQ(QDir(oficina.carpeta()).entryList(QDir::Files, QDir::Name), (QStringList{"tenvora.db", "tenvora.ini"}));
        EXPECT_TRUE(iniciados.isEmpty());
    }

    OficinaPrueba oficina{OficinaPrueba::Base::TablasIniciales};
    QTemporaryDir otra;
    ServidorFtpsPrueba servidor;
    QString actualizador = "/bin/true";
    QByteArray baseLocal;
    QByteArray baseServidor;
    QStringList registro;
    QList<QStringList> iniciados;
    int limpiezas = 0;
    std::pair<qint64, qint64> progreso;
    std::function<void(qint64, qint64)> alProgresar;
};

TEST_F(RestauracionNubeTest, DescargaReemplazaLimpiaElServidorYArrancaElActualizador)
{
    // Surrounding spaces are trimmed from the code.
    EXPECT_EQ(restaurar("  ABC-1 "), RestauracionNube::Resultado::Completa);
    const QString tamano = QString::number(baseServidor.size());
    // "Tamaño: 32" is the server ini: "[Misc]\n" is 7 bytes and "NombreEmpresa=Restaurada\n" is
    // 25.
    EXPECT_EQ(registro, (QStringList{"Iniciando descarga de backup...", "Espere por favor.", RestauracionNube::kSeparador,
                                     "Inicio descarga: tenvora-download.db", "Tamaño: " + tamano,
                                     "Descarga completa: tenvora-download.db", "Inicio descarga: tenvora-download.ini",
                                     "Tamaño: 32", "Descarga completa: tenvora-download.ini", "Reemplazo terminado.",
                                     RestauracionNube::kSeparador, "Actualizando base de datos.", "Proceso COMPLETO.",
                                     RestauracionNube::kSeparador}));
    EXPECT_EQ(nombreEn(oficina.archivoBase()), "Restaurada");
    EXPECT_EQ(leer(oficina.ruta("tenvora.ini")), "[Misc]\nNombreEmpresa=Restaurada\n");
    // The replaced files are kept under names stamped from the fixed clock.
    EXPECT_EQ(leer(oficina.ruta("tenvora-bkp-20260310-140509.db.old")), baseLocal);
    EXPECT_EQ(leer(oficina.ruta("tenvora-bkp-20260310-140509.ini.old")), "[Misc]\nNombreEmpresa=Local\n");
    EXPECT_TRUE(servidor.archivosEn("backups-auto-descarga").isEmpty());
    // The updater gets "-silent" and the office folder with a trailing '/'.
    EXPECT_EQ(iniciados, (QList<QStringList>{{"/bin/true", "-silent", oficina.carpeta() + "/"}}));
    // The last progress reported is the ini download, 32 of 32.
    EXPECT_EQ(progreso, (std::pair<qint64, qint64>{32, 32}));
}

TEST_F(RestauracionNubeTest, UnCodigoEnBlancoNoHaceNadaYUnoQueNoEsNombreSeRechazaSinIrAlServidor)
{
    registro << "anterior";
    // A blank code returns `SinCodigo` without clearing or writing the log.
    EXPECT_EQ(restaurar("   "), RestauracionNube::Resultado::SinCodigo);
    EXPECT_EQ(registro, QStringList{"anterior"});
    EXPECT_EQ(limpiezas, 0);
    // Codes with a path step, a space or a line break are refused.
    for (const char *codigo : {"../ABC-1", "ABC-1/..", "ABC 1", "ABC-1\r\nDELE tenvora.db"}) {
        SCOPED_TRACE(codigo);
        // A server that cannot be reached: any command would log its error.
        EXPECT_EQ(restaurar(codigo, {"127.0.0.1:1", "u", "c", {}, 1}), RestauracionNube::Resultado::Fallida);
        // Exactly these two lines: the log was cleared and no connection error followed.
        EXPECT_EQ(registro, (QStringList{"Ocurrió un error (00):",
                                         "El código de descarga sólo puede tener letras, números, \"-\" y \"_\"."}));
    }
    localIntacto();
    EXPECT_EQ(servidor.archivosEn(kCarpetaCodigo), (QStringList{"tenvora.db", "tenvora.ini"}));
}

TEST_F(RestauracionNubeTest, LasFallasDeConexionYDeArchivosNoTocanNadaLocal)
{
    struct Caso {
        const char *nombre;
        const char *codigo;
        std::function<void()> preparar;
        std::function<ClienteFtps::Ajustes()> ajustes;
        // Lines from index 3 on; the first three are the start message, "Espere por favor." and
        // the separator. "*" matches any line.
        QStringList primeras;  // the log from the separator on
        QStringList enServidor;
    };
    const auto normales = [this] {
        return ClienteFtps::Ajustes{servidor.direccion(), ServidorFtpsPrueba::kUsuario, ServidorFtpsPrueba::kClave,
                                    servidor.ca(), 5};
    };
    const std::vector<Caso> casos = {
        {"código desconocido", "XYZ", [] {}, normales,
         {"Ocurrió un error (00):", "*", "Ocurrió un error (01):", "Error archivos disponibles"},
         {"tenvora.db", "tenvora.ini"}},
        {"tres archivos", "ABC-1", [this] { servidor.crearArchivo(kCarpetaCodigo + "/otro.txt", "x"); }, normales,
         {"Ocurrió un error (01):", "Error archivos disponibles"}, {"otro.txt", "tenvora-download.db", "tenvora-download.ini"}},
        {"clave equivocada", "ABC-1", [] {},
         [&] { auto a = normales(); a.clave = "otra"; return a; },
         {"Ocurrió un error (00):", "*", "Ocurrió un error (01):", "Error archivos disponibles"},
         {"tenvora.db", "tenvora.ini"}},
        {"certificado que no es de confianza", "ABC-1", [] {},
         [&] { auto a = normales(); a.archivoCA = CertificadosPrueba::comunes().otraCA(); return a; },
         {"Ocurrió un error (00):", "*", "Ocurrió un error (01):", "Error archivos disponibles"},
         {"tenvora.db", "tenvora.ini"}},
        {"la base descargada no es una base", "ABC-1",
         [this] { servidor.crearArchivo(kCarpetaCodigo + "/tenvora.db", QByteArray(5000, 'x')); }, normales,
         {"Inicio descarga: tenvora-download.db", "Tamaño: 5000", "Descarga completa: tenvora-download.db",
          "Inicio descarga: tenvora-download.ini", "Tamaño: 32", "Descarga completa: tenvora-download.ini",
          "Ocurrió un error en la descarga:", "*"},
         {"tenvora-download.db", "tenvora-download.ini"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Clears the server folder and reruns `SetUp`, so each case starts from the server's two
        // files and a fresh local state.
        QDir(servidor.raiz() + "/backups-auto-descarga").removeRecursively();
        SetUp();
        c.preparar();
        EXPECT_EQ(restaurar(c.codigo, c.ajustes()), RestauracionNube::Resultado::Fallida);
        // Guards `mid(3)` and the comparison below against a shorter log.
        ASSERT_GE(registro.size(), 3 + c.primeras.size());
        const QStringList resto = registro.mid(3);
        ASSERT_EQ(resto.size(), c.primeras.size()) << registro.join('|').toStdString();
        for (int i = 0; i < resto.size(); ++i)
            if (c.primeras.at(i) != "*")
                EXPECT_EQ(resto.at(i), c.primeras.at(i));
        localIntacto();
        EXPECT_EQ(servidor.archivosEn(kCarpetaCodigo), c.enServidor);
    }
}

TEST_F(RestauracionNubeTest, UnaDescargaCortadaNoReemplazaNada)
{
    // Large enough that the server is still sending when it is cut.
    QByteArray grande(24 * 1024 * 1024, '\0');
    // Gives the first byte of each 4096-byte block its block index.
    for (qsizetype i = 0; i < grande.size(); i += 4096)
        grande[i] = static_cast<char>(i / 4096);
    servidor.crearArchivo(kCarpetaCodigo + "/tenvora.db", grande);
    // The server serves the backup under its download name, so that file is the one cut.
    const QString enServidor = servidor.raiz() + "/" + kCarpetaCodigo + "/tenvora-download.db";
    alProgresar = [&](qint64 valor, qint64 maximo) {
        // Fires once: while the transfer is partway and the server file is still full size, it is
        // cut to the bytes already received.
        if (valor > 0 && valor < maximo && QFile(enServidor).size() == maximo)
            QFile::resize(enServidor, valor);
    };
    EXPECT_EQ(restaurar("ABC-1"), RestauracionNube::Resultado::Fallida);
    EXPECT_TRUE(registro.contains("Ocurrió un error en la descarga:")) << registro.join('|').toStdString();
    // The database download never completes, so no replacement happens.
    EXPECT_FALSE(registro.contains("Descarga completa: tenvora-download.db"));
    localIntacto();
}

TEST_F(RestauracionNubeTest, SinActualizadorLaRestauracionSeCompletaYLoDice)
{
    // The launch callback still reports success, so `CompletaSinActualizar` comes from the missing
    // updater file.
    actualizador = oficina.ruta("no-existe");
    EXPECT_EQ(restaurar("ABC-1"), RestauracionNube::Resultado::CompletaSinActualizar);
    // The last four log lines report the update that could not run, and still finish with "Proceso
    // COMPLETO.".
    EXPECT_EQ(registro.mid(registro.size() - 4),
              (QStringList{"Actualizando base de datos.", "No se puede ejecutar la actualización sobre la base de datos.",
                           "Proceso COMPLETO.", RestauracionNube::kSeparador}));
    EXPECT_EQ(nombreEn(oficina.archivoBase()), "Restaurada");
}

}  // namespace
