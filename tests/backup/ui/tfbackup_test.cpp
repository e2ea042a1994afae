/*
 * Runs the backup window as a user would: the labels show the last dates, the local button copies
 * into the folder the chooser returns, and the online button uploads to a test FTPS server while
 * TimerBackup updates the progress label. The client code comes from the TENVORA_DOC environment
 * variable here, not from the ini.
 */
#include "backup/ui/tfbackup.h"

#include "core/archivoini.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "support/avisadorgrabador.h"
#include "support/impresionqt.h"
#include "support/oficinaprueba.h"
#include "support/red/servidoresprueba.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tenvora;
using namespace tenvora::prueba;

namespace {

class TFBackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reloj::fijarHoy(QDate(2026, 3, 10));
        // "20260301" is shown as "01/03/2026". "2026" is not 8 characters long, so the online
        // label stays empty.
        config.fijarTexto(claveini::UltimoBackup, "20260301");
        config.fijarTexto(claveini::UltimoBackupOnline, "2026");
        QString error;
        ASSERT_TRUE(modulo.abrirArchivo(oficina.archivoBase(), &error));
    }
    void TearDown() override { Reloj::fijarHoy({}); }

    OficinaPrueba oficina{OficinaPrueba::Base::Actual};
    ConfiguracionLocal config{oficina.ruta("tenvora.ini")};
    TDModule1 modulo;
    AvisadorGrabador avisador;
    QTemporaryDir destino;
};

TEST_F(TFBackupTest, MuestraLasFechasHaceElBackupLocalYSubeConProgreso)
{
    ServidorFtpsPrueba servidor;
    servidor.crearCarpeta("backups");
    const ArchivoIni &ini = config.ini();
    ini.escribirTexto("ServiciosOnline", "BackupServidor", servidor.direccion());
    ini.escribirTexto("ServiciosOnline", "BackupUsuario", ServidorFtpsPrueba::kUsuario);
    ini.escribirTexto("ServiciosOnline", "BackupClave", ServidorFtpsPrueba::kClave);
    ini.escribirTexto("ServiciosOnline", "BackupCA", servidor.ca());
    qputenv("TENVORA_DOC", "OFI-1");

    TFBackup ventana(modulo, config, oficina.carpeta(), avisador, nullptr,
                     [this] { return std::optional<QString>(destino.path()); });
    ventana.show();
    EXPECT_EQ(ventana.windowTitle(), "Backup - Resguardo de datos");
    EXPECT_EQ(ventana.labelUltimoLocal->text(), "01/03/2026");
    EXPECT_TRUE(ventana.labelUltimoOnline->text().isEmpty());  // not 8 characters
    EXPECT_FALSE(ventana.barraProgreso->isVisible());

    ventana.botonLocal->click();
    EXPECT_TRUE(QFile::exists(destino.filePath("tenvora_20260310.db")));
    EXPECT_EQ(avisador.textos(),
              QStringList{"Backup Completo \r\rSe copió la base de datos en \r" + destino.filePath("tenvora_20260310.db")});
    EXPECT_EQ(ventana.labelUltimoLocal->text(), "01/03/2026");  // not refreshed after a local backup
    EXPECT_TRUE(ventana.botonCerrar->isEnabled());

    // A tick during the upload shows the share sent so far (read right after
    // the window's own handler, so no later pass of the event loop is needed).
    QStringList progresos;
    QObject::connect(ventana.TimerBackup, &QTimer::timeout, &ventana,
                     [&] { progresos << ventana.LabelProgreso->text(); }, Qt::DirectConnection);
    // A 1 ms interval makes ticks fire during the upload, so some progress text is recorded.
    ventana.TimerBackup->setInterval(1);
    ventana.botonOnline->click();
    // The variable is removed only after the upload has used it.
    qunsetenv("TENVORA_DOC");
    EXPECT_EQ(ventana.LabelEstadoBackupOnline->text(), "Backup Online / Completo");
    EXPECT_EQ(ventana.labelUltimoOnline->text(), "10/03/2026");
    EXPECT_TRUE(ventana.LabelProgreso->text().isEmpty());
    EXPECT_FALSE(ventana.TimerBackup->isActive());
    EXPECT_EQ(servidor.archivosEn("backups").size(), 1);
    EXPECT_FALSE(progresos.filter("Progreso: ").isEmpty()) << progresos.join('|').toStdString();
    // With TENVORA_CAPTURA set, a screenshot is saved at a fixed 42% so the image does not depend
    // on timing.
    if (const QString captura = qEnvironmentVariable("TENVORA_CAPTURA"); !captura.isEmpty()) {
        ventana.LabelProgreso->setText("Progreso: 42%");
        ventana.barraProgreso->setValue(42);
        ventana.grab().save(captura + "-backup.png");
    }
}

}  // namespace
