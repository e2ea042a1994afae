/*
 * Runs the backup commands of the command line against a test office and FTPS server. "--hoy"
 * fixes the day. Success exits 0 with a JSON object. Failure exits 1 with the same message as the
 * window, but with "\n" where the window uses "\r". An unknown kind of backup exits 2.
 */
#include "cli/corrida.h"

#include "core/configuracionlocal.h"
#include "core/reloj.h"
#include "support/datos/datosprueba.h"
#include "support/impresionqt.h"
#include "support/red/servidoresprueba.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::correr;
using prueba::Corrida;

class BackupCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        config.fijarTexto(claveini::NombreEmpresa, "Oficina");
        config.fijarTexto(claveini::UltimoBackupOnline, "20260101");
        servidor.crearCarpeta("backups");
        config.ini().escribirTexto("ServiciosOnline", "BackupServidor", servidor.direccion());
        config.ini().escribirTexto("ServiciosOnline", "BackupUsuario", prueba::ServidorFtpsPrueba::kUsuario);
        config.ini().escribirTexto("ServiciosOnline", "BackupClave", prueba::ServidorFtpsPrueba::kClave);
        config.ini().escribirTexto("ServiciosOnline", "BackupCA", servidor.ca());
        // The client code comes from the environment, giving the "OFI-9" prefix of the uploaded
        // name.
        qputenv("TENVORA_DOC", "OFI-9");
    }
    void TearDown() override
    {
        qunsetenv("TENVORA_DOC");
        Reloj::fijarHoy({});
        // Later tests start from the temporary folder, wherever this run left the working
        // directory.
        QDir::setCurrent(QDir::tempPath());
    }

    prueba::OficinaDatos oficina;
    ConfiguracionLocal config{oficina.ruta("tenvora.ini")};
    prueba::ServidorFtpsPrueba servidor;
    QTemporaryDir destino;
};

TEST_F(BackupCliTest, BackupLocalEscribeLasCopiasORechazaConElMensaje)
{
    const Corrida bien = correr({"--hoy", "20260310", "backup", "local", "--carpeta", destino.path()});
    ASSERT_EQ(bien.estado, 0) << bien.errores.toStdString();
    EXPECT_EQ(bien.objeto().value("base").toString(), destino.filePath("tenvora_20260310.db"));
    EXPECT_EQ(bien.objeto().value("ini").toString(), destino.filePath("tenvora_20260310.ini"));
    EXPECT_TRUE(QFile::exists(destino.filePath("tenvora_20260310.db")));

    const QString falta = destino.filePath("no-existe");
    const Corrida mal = correr({"--hoy", "20260310", "backup", "local", "--carpeta", falta});
    EXPECT_EQ(mal.estado, 1);
    EXPECT_EQ(mal.errores, "Backup imposible de crear. Revise la ruta. \n\n" + falta + "/tenvora_20260310.db\n");
    // With no folder given and none in the settings, the run fails with 1.
    EXPECT_EQ(correr({"backup", "local"}).estado, 1);  // no folder given nor configured
    // An unknown backup kind is a usage error: 2, not 1.
    EXPECT_EQ(correr({"backup", "remoto"}).estado, 2);
}

TEST_F(BackupCliTest, BackupOnlineSubeOFallaSinTocarLasFechas)
{
    const Corrida bien = correr({"--hoy", "20260310", "backup", "online"});
    ASSERT_EQ(bien.estado, 0) << bien.errores.toStdString();
    const QString archivo = bien.objeto().value("archivo").toString();
    // The time isn't fixed here, so only the code and day prefix is checked.
    EXPECT_TRUE(archivo.startsWith("OFI-9_20260310_")) << archivo.toStdString();
    EXPECT_EQ(bien.objeto().value("entradas").toInt(), 2);
    EXPECT_EQ(servidor.archivosEn("backups"), QStringList{archivo});
    EXPECT_EQ(config.texto(claveini::UltimoBackupOnline), "20260310");

    config.fijarTexto(claveini::UltimoBackupOnline, "20260101");
    config.ini().escribirTexto("ServiciosOnline", "BackupClave", "otra");
    // The receipts folder exists so that "--con-recibos" doesn't fail early; the wrong key is then
    // the cause of the failure.
    QDir().mkpath(oficina.ruta("recibos"));
    const Corrida mal = correr({"--hoy", "20260311", "backup", "online", "--con-recibos"});
    EXPECT_EQ(mal.estado, 1);
    EXPECT_TRUE(mal.errores.startsWith("Ocurrió un error al hacer el backup online.\n")) << mal.errores.toStdString();
    EXPECT_EQ(config.texto(claveini::UltimoBackupOnline), "20260101");
}

}  // namespace
}  // namespace tenvora
