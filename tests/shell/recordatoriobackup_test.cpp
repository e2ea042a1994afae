/*
 * Tests the backup reminder that runs at startup. vencido decides whether an interval has passed.
 * The text builders format the reminder messages. revisar reads and updates the intervals and
 * last-alert dates in ConfiguracionLocal, shows warnings through the avisador, and calls optional
 * hooks for automatic backups and the online portal. Local and online checks are independent: each
 * has its own interval and last-alert key.
 */
#include "shell/recordatoriobackup.h"

#include "core/configuracionlocal.h"
#include "core/reloj.h"
#include "support/avisadorgrabador.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;

namespace {

// The local reminder ends in a lone "\r", with no "\n".
const QString kRecordatorioLocal = QStringLiteral(
    "--- Recordatorio de Backup Local ---\r\nRecuerde hacer el resguardo de sus datos para proteger la información\r");

// Local checks are strict, so the days elapsed must exceed the interval. Online checks are
// inclusive, so reaching the interval is enough. An interval of 0 disables both.
TEST(RecordatorioBackup, IntervaloVencido)
{
    struct Caso {
        QDate hoy;
        int dias;
        const char *ultima;
        bool inclusive;
        bool vencido;
    };
    // For example, 2024-03-01 to 2024-03-09 is 8 days, more than 7, so the local reminder is due.
    // 2024-03-08 is exactly 7 days, so only the inclusive online check is due. An empty last date
    // always counts as due.
    const Caso casos[] = {
        {QDate(2024, 3, 9), 7, "20240301", false, true},   // 8 days later
        {QDate(2024, 3, 8), 7, "20240301", false, false},  // exactly 7: local waits one more day
        {QDate(2024, 3, 8), 7, "20240301", true, true},    // online: on or after
        {QDate(2024, 3, 7), 7, "20240301", true, false},
        {QDate(2024, 3, 9), 0, "20200101", false, false},  // "0": never
        {QDate(2024, 3, 9), 0, "20200101", true, false},
        {QDate(2024, 1, 2), 1, "20231231", false, true},   // across the year
        {QDate(2024, 3, 9), 7, "", false, true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RecordatorioBackup::vencido(c.hoy, c.dias, QString::fromLatin1(c.ultima), c.inclusive), c.vencido)
            << c.hoy.toString(Qt::ISODate).toStdString() << " " << c.dias << " " << c.ultima << " " << c.inclusive;
}

// Dates are stored as yyyyMMdd and shown as dd/MM/yyyy.
TEST(RecordatorioBackup, TextosDeLosRecordatorios)
{
    EXPECT_EQ(RecordatorioBackup::textoRecordatorioLocal({}), kRecordatorioLocal);
    // With a last backup date, "\r\r" and a dated line are appended to the base text.
    EXPECT_EQ(RecordatorioBackup::textoRecordatorioLocal(QStringLiteral("20240105")),
              kRecordatorioLocal + QStringLiteral("\r\rSu último backup local es de la fecha: 05/01/2024"));
    // The online text has its own heading and three "\r\n" before the date line.
    EXPECT_EQ(RecordatorioBackup::textoRecordatorioOnline(QStringLiteral("20231130")),
              QStringLiteral("--- Recordatorio de Backup Online ---\r\nRecuerde hacer el resguardo de sus datos para "
                             "proteger la información\r\n\r\n\r\nSu último backup online es de la fecha: 30/11/2023"));
}

// Each check uses a fresh ini file in a temporary folder. State that must survive from one revisar
// call to the next lives only in config and avisador.
class RecordatorioBackupTest : public ::testing::Test {
protected:
    RecordatorioBackupTest() : config(dir.filePath(QStringLiteral("tenvora.ini"))) {}
    // Resets the shared clock so later tests see the real date again.
    ~RecordatorioBackupTest() override { Reloj::fijarHoy(QDate()); }

    RecordatorioBackup::Resultado revisar(const QDate &hoy, const RecordatorioBackup::Ganchos &ganchos = {},
                                          bool forzado = false)
    {
        // Pins the shared clock to the same day passed to revisar, so any code reading Reloj
        // agrees with the argument.
        Reloj::fijarHoy(hoy);
        // A new RecordatorioBackup is built per call, so nothing carries over inside the object
        // itself.
        RecordatorioBackup r(config, avisador);
        return r.revisar(hoy, forzado, ganchos);
    }

    QTemporaryDir dir;
    ConfiguracionLocal config;
    AvisadorGrabador avisador;
};

TEST_F(RecordatorioBackupTest, LaPrimeraRevisionEscribeLosValoresPorDefectoYNoRecuerda)
{
    // With no stored values, the first check writes intervals of "7" and stamps both last alerts
    // with today. It gives no reminder that day.
    const auto r = revisar(QDate(2024, 3, 1));
    EXPECT_FALSE(r.recordatorioLocal);
    EXPECT_TRUE(avisador.avisos.empty());
    EXPECT_EQ(config.texto(claveini::AlertaBackup), "7");
    EXPECT_EQ(config.texto(claveini::AlertaBackupOnline), "7");
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackup), "20240301");
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackupOnline), "20240301");

    // 2024-03-08 is exactly seven days after 2024-03-01, which is not enough for the strict local
    // check.
    revisar(QDate(2024, 3, 8));
    EXPECT_TRUE(avisador.avisos.empty());
    // 2024-03-09 is eight days after the first check. It shows one Advertencia and moves the last
    // alert to that day.
    const auto octavoDia = revisar(QDate(2024, 3, 9));
    EXPECT_TRUE(octavoDia.recordatorioLocal);
    ASSERT_EQ(avisador.avisos.size(), 1u);
    EXPECT_EQ(avisador.avisos.at(0).tipo, AvisadorGrabador::Tipo::Advertencia);
    EXPECT_EQ(avisador.avisos.at(0).texto, kRecordatorioLocal);
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackup), "20240309");
}

// An interval of "0" also blocks the automatic backup, even with AutoBackup on and a working hook.
// The old last-alert date is left untouched.
TEST_F(RecordatorioBackupTest, ConAlertaBackupCeroNuncaSeRecuerda)
{
    config.fijarTexto(claveini::AlertaBackup, QStringLiteral("0"));
    config.fijarTexto(claveini::UltimaAlertaBackup, QStringLiteral("20200101"));
    config.fijarInterruptor(Interruptor::AutoBackup, true);
    bool backupHecho = false;
    const auto r = revisar(QDate(2024, 3, 9), {.backupLocal = [&] { return backupHecho = true; }});
    EXPECT_FALSE(r.recordatorioLocal);
    EXPECT_FALSE(r.backupLocal);
    EXPECT_FALSE(backupHecho);
    EXPECT_TRUE(avisador.avisos.empty());
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackup), "20200101");
}

// The reminder shows the date of the last backup (UltimoBackup), not the date of the last alert.
TEST_F(RecordatorioBackupTest, ElRecordatorioMuestraLaFechaDelUltimoBackup)
{
    config.fijarTexto(claveini::UltimaAlertaBackup, QStringLiteral("20240101"));
    config.fijarTexto(claveini::UltimoBackup, QStringLiteral("20231220"));
    revisar(QDate(2024, 3, 9));
    ASSERT_EQ(avisador.avisos.size(), 1u);
    EXPECT_TRUE(avisador.avisos.at(0).texto.endsWith(QStringLiteral("Su último backup local es de la fecha: 20/12/2023")));
}

TEST_F(RecordatorioBackupTest, ElBackupAutomaticoReemplazaAlRecordatorioSoloSiEstaDisponible)
{
    config.fijarTexto(claveini::UltimaAlertaBackup, QStringLiteral("20240101"));
    config.fijarInterruptor(Interruptor::AutoBackup, true);
    // With AutoBackup on but no backupLocal hook, the ordinary reminder is shown instead.
    const auto sinBackup = revisar(QDate(2024, 3, 9));
    EXPECT_TRUE(sinBackup.recordatorioLocal);
    EXPECT_EQ(avisador.avisos.size(), 1u);

    // Puts the last alert back, since the previous call moved it to 20240309.
    config.fijarTexto(claveini::UltimaAlertaBackup, QStringLiteral("20240101"));
    QStringList leyendas;
    int backups = 0;
    const auto conBackup = revisar(QDate(2024, 3, 9), {.backupLocal = [&] { ++backups; return true; },
                                                       .leyenda = [&](const QString &t) { leyendas << t; }});
    EXPECT_TRUE(conBackup.backupLocal);
    EXPECT_FALSE(conBackup.recordatorioLocal);
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(avisador.avisos.size(), 1u);
    // The leyenda hook receives the progress text before the backup and an empty string after it.
    // The warning count stays at 1, from the earlier call.
    EXPECT_EQ(leyendas, (QStringList{QStringLiteral("Realizando Backup Local..."), QString()}));
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackup), "20240309");
}

// The local interval is set to "0" so only the online check can act. From 03-01 to 03-08 is 7
// days, which is due under the inclusive rule.
TEST_F(RecordatorioBackupTest, LaParteOnlineNecesitaQueElPortalResponda)
{
    config.fijarTexto(claveini::AlertaBackup, QStringLiteral("0"));
    config.fijarTexto(claveini::UltimaAlertaBackupOnline, QStringLiteral("20240301"));
    // Without a portalResponde hook, the online check does nothing and leaves the date alone.
    const auto sinPortal = revisar(QDate(2024, 3, 8));
    EXPECT_FALSE(sinPortal.recordatorioOnline);
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackupOnline), "20240301");

    const auto portalCaido = revisar(QDate(2024, 3, 8), {.portalResponde = [] { return false; }});
    EXPECT_FALSE(portalCaido.recordatorioOnline);

    // A responding portal shows the online reminder and moves its last-alert date to today.
    const auto recordatorio = revisar(QDate(2024, 3, 8), {.portalResponde = [] { return true; }});
    EXPECT_TRUE(recordatorio.recordatorioOnline);
    ASSERT_EQ(avisador.avisos.size(), 1u);
    EXPECT_TRUE(avisador.avisos.at(0).texto.startsWith(QStringLiteral("--- Recordatorio de Backup Online ---")));
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackupOnline), "20240308");

    // Forced by the office's switch: the backup runs even without AutoBackupOnline.
    config.fijarTexto(claveini::UltimaAlertaBackupOnline, QStringLiteral("20240301"));
    // forzado makes the online backup run even though AutoBackupOnline is not set. The hook
    // returns false to simulate a failed backup.
    const auto forzado = revisar(QDate(2024, 3, 8),
                                 {.portalResponde = [] { return true; }, .backupOnline = [] { return false; }}, true);
    EXPECT_TRUE(forzado.backupOnline);
    EXPECT_FALSE(forzado.backupOnlineCorrecto);
    // The failed forced backup only changes the result flags; it adds no warning.
    EXPECT_EQ(avisador.avisos.size(), 1u);
}

}  // namespace
