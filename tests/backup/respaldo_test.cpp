/*
 * Checks the office backup from outside: a local copy of the base and ini, the ZIP with
 * spreadsheets and recent receipts, the progress text, and the online upload over TLS with a
 * notice to the portal. The fixture fixes the clock to 2026-03-10 14:05:09, seeds two people and
 * opens the base before any backup runs. Each call to respaldo() builds a new Respaldo over the
 * same module, settings, folder and recorded notices, with optional hooks. RespaldoOnlineTest adds
 * test FTPS and HTTPS servers and writes their settings into the ini before each upload.
 */
#include "backup/respaldo.h"

#include "backup/zipprueba.h"
#include "core/archivoini.h"
#include "core/cifrador.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "support/impresionqt.h"
#include "support/avisadorgrabador.h"
#include "support/datos/datosprueba.h"
#include "support/red/servidoresprueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tenvora;
using namespace tenvora::prueba;

namespace {

// Every expected name comes from this date: "tenvora_20260310." for local copies and
// "OFI-7_20260310_140509.db.zip" online, so changing it breaks those literals.
const QDate kHoy(2026, 3, 10);

// Parent folders are created first. The flush pushes buffered bytes out before the time is set, so
// closing writes nothing that could move the modification time again. An ASSERT here only ends
// this helper, not the test.
void escribirArchivo(const QString &ruta, const QByteArray &contenido, const QDateTime &modificado = {})
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    f.flush();
    if (modificado.isValid())
        f.setFileTime(modificado, QFileDevice::FileModificationTime);
}

// Opens a copy as SQLite, expects a clean integrity check and returns the number of people: 2
// after SetUp, 3 once a row is added.
qint64 personasEn(const QString &archivo)
{
    BaseDatos db;
    db.abrirSQLite(archivo, {});
    EXPECT_EQ(db.valor("PRAGMA integrity_check").toString(), "ok");
    return db.valor("SELECT COUNT(*) FROM personas").toLongLong();
}

class RespaldoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both clock values stay fixed until TearDown clears them; the time 14:05:09 becomes the
        // "_140509" part of the online file name.
        Reloj::fijarHoy(kHoy);
        Reloj::fijarHoraFija(QTime(14, 5, 9));
        config.fijarTexto(claveini::NombreEmpresa, "Oficina de prueba");
        // These two rows are why every copy is expected to hold 2 people.
        oficina.fila("personas", {{"nombre", "Ana"}});
        oficina.fila("personas", {{"nombre", "Luis"}});
        QString error;
        // The module must have the base open before any backup runs.
        ASSERT_TRUE(modulo.abrirArchivo(oficina.archivoBase(), &error)) << error.toStdString();
    }
    void TearDown() override
    {
        Reloj::fijarHoy({});
        Reloj::fijarHoraFija({});
    }

    // A new Respaldo on each call, so hooks set for one call don't carry into the next.
    Respaldo respaldo(Respaldo::Ganchos ganchos = {}) { return Respaldo(modulo, config, oficina.carpeta(), avisador, ganchos); }
    QString nombreDelDia(const char *extension) const { return QStringLiteral("tenvora_20260310.") + extension; }

    OficinaDatos oficina;
    TDModule1 modulo;
    // Declared after oficina, so the office folder already exists when the ini path is built from
    // it.
    ConfiguracionLocal config{oficina.ruta("tenvora.ini")};
    AvisadorGrabador avisador;
    QTemporaryDir destino;
};

TEST_F(RespaldoTest, CopiaLocalConsistenteConSusFechasYAvisos)
{
    struct Caso {
        const char *nombre;
        QString carpeta;
        std::optional<QString> elegida;
        bool hecho;
        QStringList avisos;
    };
    // The single file every case looks for; it is removed before each case, so its presence comes
    // from that case alone.
    const QString base = destino.filePath(nombreDelDia("db"));
    // With an empty folder the chooser hook is used. The chosen path ends in "/" yet the message
    // shows a single slash. A cancelled choice gives no copy and no message, and a missing folder
    // gives an error naming the full target path.
    const std::vector<Caso> casos = {
        {"carpeta del backup automático", destino.path(), std::nullopt, true, {}},
        {"carpeta elegida", {}, destino.path() + "/", true,
         {"Backup Completo \r\rSe copió la base de datos en \r" + base}},
        {"elección cancelada", {}, std::nullopt, false, {}},
        {"carpeta inexistente", destino.filePath("no-existe"), std::nullopt, false,
         {"Backup imposible de crear. Revise la ruta. \r\r" + destino.filePath("no-existe/" + nombreDelDia("db"))}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(base);
        // Old dates are set before each case, so any change to 20260310 comes from that run.
        config.fijarTexto(claveini::UltimoBackup, "20260101");
        config.fijarTexto(claveini::UltimaAlertaBackup, "20260101");
        avisador.avisos.clear();
        QList<bool> cerrar;
        const qint64 desde = oficina.ultimaLineaHistorial();
        const auto r = respaldo({.elegirCarpeta = [&] { return c.elegida; },
                                 .habilitarCerrar = [&](bool h) { cerrar << h; }})
                           .HacerBackup(c.carpeta);
        EXPECT_EQ(r.hecho, c.hecho);
        EXPECT_EQ(avisador.textos(), c.avisos);
        // Closing is disabled and then enabled again in every case, failures included.
        EXPECT_EQ(cerrar, (QList<bool>{false, true}));
        // Exactly one history line is written, whether the copy succeeds or not.
        EXPECT_EQ(oficina.acciones(desde), QStringList{"Iniciando Backup Local"});
        // Both dates move to today only on success.
        EXPECT_EQ(config.texto(claveini::UltimoBackup), c.hecho ? "20260310" : "20260101");
        EXPECT_EQ(config.texto(claveini::UltimaAlertaBackup), c.hecho ? "20260310" : "20260101");
        EXPECT_EQ(QFile::exists(base), c.hecho);
        if (c.hecho) {
            EXPECT_EQ(personasEn(base), 2);
            // The ini is copied next to the base under the same daily name and keeps the company
            // name.
            EXPECT_EQ(ArchivoIni(destino.filePath(nombreDelDia("ini"))).leerTexto("Misc", "NombreEmpresa"),
                      "Oficina de prueba");
        }
    }
}

// Two backups on the same day leave one pair of files, and the base holds the third person added
// in between.
TEST_F(RespaldoTest, UnSegundoBackupDelDiaReemplazaAlPrimero)
{
    ASSERT_TRUE(respaldo().HacerBackup(destino.path()).hecho);
    oficina.fila("personas", {{"nombre", "Eva"}});

    ASSERT_TRUE(respaldo().HacerBackup(destino.path()).hecho);
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{nombreDelDia("db"), nombreDelDia("ini")}));
    EXPECT_EQ(personasEn(destino.filePath(nombreDelDia("db"))), 3);
}

// Both "x.xls" files, from different folders, enter under the same flat name. Templates are left
// out in either letter case and ".txt" is left out, so without receipts the count is 4: base, ini
// and two spreadsheets.
TEST_F(RespaldoTest, ElZipLlevaBaseIniPlanillasConNombresRepetidosYHasta500RecibosRecientes)
{
    const QString planillas = oficina.ruta("planillas");
    escribirArchivo(planillas + "/x.xls", "uno");
    escribirArchivo(planillas + "/sub/x.xls", "dos");
    escribirArchivo(planillas + "/sub/template.xls", "plantilla");
    escribirArchivo(planillas + "/otra/TEMPLATE.XLS", "plantilla");
    escribirArchivo(planillas + "/notas.txt", "no");
    const QString recibos = oficina.ruta("recibos");
    // Today minus 30 days at 01:01:01 opens the window when there was no online backup.
    const QDateTime inicio(kHoy.addDays(-30), QTime(1, 1, 1));
    // With the window starting 2026-02-08 01:01:01, a file exactly at the start is left out and
    // one a second later is kept, so the bound is strict. The 2025 file falls 40 days before it.
    escribirArchivo(recibos + "/2026/a-en-el-inicio.pdf", "a", inicio);
    escribirArchivo(recibos + "/2026/b-despues.pdf", "b", inicio.addSecs(1));
    escribirArchivo(recibos + "/2025/viejo.pdf", "v", inicio.addDays(-40));
    // 600 receipts inside the window, more than kMaximoRecibos, so the cap and not the window
    // decides how many go in.
    for (int i = 0; i < 600; ++i)
        escribirArchivo(recibos + QStringLiteral("/lote/r%1.pdf").arg(i, 3, 10, QLatin1Char('0')), "r", inicio.addDays(1));

    const QString zip = oficina.ruta("prueba.zip");
    EXPECT_EQ(respaldo().AgregarArchivosAlZIP(zip, false), 4);
    ZipLeido leido = LeerZip(zip);
    EXPECT_EQ(leido.nombres, (QStringList{"tenvora.db", "tenvora.ini", "x.xls", "x.xls"}));
    EXPECT_TRUE(leido.integro);
    EXPECT_TRUE(leido.todoDeflate);
    ASSERT_TRUE(ExtraerDeZip(zip, "tenvora.db", destino.filePath("extraida.db")));
    EXPECT_EQ(personasEn(destino.filePath("extraida.db")), 2);
    // Temporary files made while zipping are removed.
    EXPECT_TRUE(QDir(oficina.ruta("internal/temp")).isEmpty());

    EXPECT_EQ(respaldo().AgregarArchivosAlZIP(zip, true), 4 + Respaldo::kMaximoRecibos);
    leido = LeerZip(zip);
    EXPECT_TRUE(leido.integro);
    EXPECT_TRUE(leido.nombres.contains("b-despues.pdf"));
    EXPECT_FALSE(leido.nombres.contains("a-en-el-inicio.pdf"));
    EXPECT_FALSE(leido.nombres.contains("viejo.pdf"));
    // Only kMaximoRecibos PDFs go in, and "b-despues.pdf" is among them.
    EXPECT_EQ(leido.nombres.filter(".pdf").size(), Respaldo::kMaximoRecibos);

    // The last online backup moves the window.
    EXPECT_EQ(Respaldo::inicioVentanaRecibos("20260301", kHoy), QDateTime(QDate(2026, 3, 1), QTime(1, 1, 1)));
    EXPECT_EQ(Respaldo::recibosRecientes(recibos, QDateTime(QDate(2026, 3, 1), QTime(1, 1, 1))), QStringList{});
}

// A missing receipts folder matters only when receipts are asked for. Then the count is 0, one
// error is shown, and no ZIP or temporary file is left behind.
TEST_F(RespaldoTest, SinCarpetaDeRecibosSoloFallaSiSeIncluyen)
{
    const QString zip = oficina.ruta("prueba.zip");
    EXPECT_EQ(respaldo().AgregarArchivosAlZIP(zip, false), 2);
    EXPECT_TRUE(avisador.avisos.empty());
    EXPECT_EQ(respaldo().AgregarArchivosAlZIP(zip, true), 0);
    ASSERT_EQ(avisador.textos().size(), 1);
    EXPECT_TRUE(avisador.textos().first().startsWith("Se produjo un error: No existe la carpeta de recibos"));
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_TRUE(QDir(oficina.ruta("internal/temp")).isEmpty());
}

// An empty text when either counter is 0. Otherwise the percentage rounds half up: 1/3 gives 33,
// 1/200 (0.5) gives 1, 199/200 (99.5) gives 100 and 5/8 (62.5) gives 63.
TEST(RespaldoProgreso, PorcentajeSoloConAmbosContadores)
{
    struct Caso {
        qint64 enviados, total;
        const char *texto;
    } casos[] = {{0, 100, ""}, {10, 0, ""}, {0, 0, ""}, {1, 3, "Progreso: 33%"}, {1, 200, "Progreso: 1%"},
                 {199, 200, "Progreso: 100%"}, {5, 8, "Progreso: 63%"}, {100, 100, "Progreso: 100%"}};
    for (const Caso &c : casos)
        EXPECT_EQ(Respaldo::textoProgreso(c.enviados, c.total), QString::fromUtf8(c.texto)) << c.enviados << "/" << c.total;
}

// The online backup end to end: vsftpd with explicit TLS and the portal's
// HTTPS server, both on 127.0.0.1.
class RespaldoOnlineTest : public RespaldoTest {
protected:
    void SetUp() override
    {
        RespaldoTest::SetUp();
        configurarServicios();
    }
    // The portal address gets a trailing "/", and the client code is stored encrypted with the
    // office cipher. "OFI-7" is both the file name prefix and the portal's c= value. Old online
    // dates make any update visible.
    void configurarServicios()
    {
        servidor.crearCarpeta("backups");
        const ArchivoIni &ini = config.ini();
        ini.escribirTexto("ServiciosOnline", "BackupServidor", servidor.direccion());
        ini.escribirTexto("ServiciosOnline", "BackupUsuario", ServidorFtpsPrueba::kUsuario);
        ini.escribirTexto("ServiciosOnline", "BackupClave", ServidorFtpsPrueba::kClave);
        ini.escribirTexto("ServiciosOnline", "BackupCA", servidor.ca());
        ini.escribirTexto("ServiciosOnline", "PortalWeb", portal.direccion() + "/");
        ini.escribirTexto("ServiciosOnline", "PortalCA", servidor.ca());
        ini.escribirTexto("Misc", "DOC", Cifrador::deLaOficina(ini).cifrar("OFI-7"));
        config.fijarTexto(claveini::UltimoBackupOnline, "20260101");
        config.fijarTexto(claveini::UltimaAlertaBackupOnline, "20260101");
    }

    // Clears earlier states and notices and marks the history position. It keeps every state and
    // only the last progress text.
    Respaldo::ResultadoOnline subir()
    {
        estados.clear();
        avisador.avisos.clear();
        desde = oficina.ultimaLineaHistorial();
        return respaldo({.estadoOnline = [this](const QString &e) { estados << e; },
                         .progreso = [this](qint64 e, qint64 t) { progreso = Respaldo::textoProgreso(e, t); }})
            .HacerBackupOnline();
    }
    // No ZIP may remain in the office folder nor anything in the temporary folder, on success or
    // failure.
    void sinRestosLocales()
    {
        EXPECT_TRUE(QDir(oficina.carpeta()).entryList({"*.zip"}, QDir::Files).isEmpty());
        EXPECT_TRUE(QDir(oficina.ruta("internal/temp")).isEmpty());
    }

    ServidorFtpsPrueba servidor;
    ServidorHttpsPrueba portal;
    QStringList estados;
    QString progreso;
    qint64 desde = 0;
};

TEST_F(RespaldoOnlineTest, SubeElZipPorTlsAvisaAlPortalYAnotaLasFechas)
{
    const auto r = subir();
    ASSERT_TRUE(r.subido) << avisador.textos().join('|').toStdString();
    // The name is the client code, the day and the fixed time: OFI-7, 20260310 and 140509.
    EXPECT_EQ(r.archivo, "OFI-7_20260310_140509.db.zip");
    EXPECT_EQ(r.entradas, 2);
    EXPECT_EQ(servidor.archivosEn("backups"), QStringList{r.archivo});
    const ZipLeido subido = LeerZip(servidor.raiz() + "/backups/" + r.archivo);
    EXPECT_EQ(subido.nombres, (QStringList{"tenvora.db", "tenvora.ini"}));
    EXPECT_TRUE(subido.integro);
    // The portal gets one request naming the uploaded file (a=) and the client code (c=).
    EXPECT_EQ(portal.pedidos(), QStringList{"/admin/proceso-exec.php?a=OFI-7_20260310_140509.db.zip&c=OFI-7"});
    EXPECT_EQ(estados, (QStringList{Respaldo::kEstadoIniciando, Respaldo::kEstadoRealizando, Respaldo::kCompleto}));
    EXPECT_EQ(progreso, "Progreso: 100%");
    EXPECT_TRUE(avisador.avisos.empty());
    EXPECT_EQ(config.texto(claveini::UltimoBackupOnline), "20260310");
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackupOnline), "20260310");
    EXPECT_EQ(oficina.acciones(desde), (QStringList{"Iniciando Backup Online", "Backup Online / Completo"}));
    sinRestosLocales();

    // A second backup the same day, a second later, is a second file.
    Reloj::fijarHoraFija(QTime(14, 5, 10));
    ASSERT_TRUE(subir().subido);
    EXPECT_EQ(servidor.archivosEn("backups").size(), 2);
}

TEST_F(RespaldoOnlineTest, UnaSubidaFallidaAvisaNoCambiaLasFechasNiDejaElZip)
{
    struct Caso {
        const char *nombre;
        std::function<void()> preparar;
        const char *motivo;
    };
    const std::vector<Caso> casos = {
        {"certificado que no es de confianza",
         [this] { config.ini().escribirTexto("ServiciosOnline", "BackupCA", CertificadosPrueba::comunes().otraCA()); },
         "no es de confianza"},
        {"clave equivocada", [this] { config.ini().escribirTexto("ServiciosOnline", "BackupClave", "otra"); },
         "rechazó el usuario o la clave"},
        {"código de cliente que no es un nombre",
         [this] { config.ini().escribirTexto("Misc", "DOC", Cifrador::deLaOficina(config.ini()).cifrar("../x")); },
         "código de cliente"},
        {"sin carpeta backups en el servidor", [this] { QDir(servidor.raiz() + "/backups").removeRecursively(); },
         "no permitió el acceso"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The settings are rewritten before each case, undoing the change the previous case made.
        configurarServicios();
        c.preparar();
        const auto r = subir();
        EXPECT_FALSE(r.subido);
        ASSERT_EQ(avisador.avisos.size(), 1u);
        EXPECT_TRUE(avisador.textos().first().startsWith("Ocurrió un error al hacer el backup online.\r"));
        EXPECT_TRUE(avisador.textos().first().contains(QString::fromUtf8(c.motivo))) << avisador.textos().first().toStdString();
        // Whatever came before, the last two states are an error and then a failure.
        EXPECT_EQ(estados.mid(estados.size() - 2), (QStringList{Respaldo::kEstadoError, Respaldo::kFallido}));
        EXPECT_EQ(oficina.acciones(desde).last(), "Backup Online / Fallido");
        EXPECT_EQ(config.texto(claveini::UltimoBackupOnline), "20260101");
        EXPECT_EQ(config.texto(claveini::UltimaAlertaBackupOnline), "20260101");
        // The portal is never told about an upload that failed.
        EXPECT_TRUE(portal.pedidos().isEmpty());
        sinRestosLocales();
    }
}

// A portal that can't be verified doesn't undo the upload: it is still counted as done, the online
// date moves, and only a warning is shown.
TEST_F(RespaldoOnlineTest, UnPortalQueNoSeVerificaSoloSeAdvierte)
{
    config.ini().escribirTexto("ServiciosOnline", "PortalCA", CertificadosPrueba::comunes().otraCA());
    const auto r = subir();
    EXPECT_TRUE(r.subido);
    ASSERT_EQ(avisador.avisos.size(), 1u);
    EXPECT_EQ(avisador.avisos.front().tipo, AvisadorGrabador::Tipo::Advertencia);
    EXPECT_TRUE(avisador.textos().first().startsWith("El backup se subió, pero no se pudo avisar al portal web."));
    EXPECT_EQ(estados.last(), Respaldo::kCompleto);
    EXPECT_EQ(config.texto(claveini::UltimoBackupOnline), "20260310");
}

}  // namespace
