/*
 * Drives the WhatsApp number, e-mail sending and reminder commands of the command line against
 * test SMTP and mailer servers. Each run is dated 2024-04-05 unless a test gives another day.
 * configurar saves the mail settings to the office ini before the run reads them.
 */
#include "cli/corrida.h"

#include "core/archivoini.h"
#include "messaging/oficinacorreo.h"
#include "messaging/registroemails.h"
#include "support/red/servidorescorreo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::Corrida;
using prueba::ServidorMailerPrueba;
using prueba::ServidorSmtpPrueba;

class EmailCliTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Reloj::fijarHoy({});
        QDir::setCurrent(QDir::tempPath());
    }
    Corrida correr(const QStringList &argumentos, const char *hoy = "20240405")
    {
        return prueba::correr(QStringList{"--hoy", QString::fromLatin1(hoy)} + argumentos);
    }
    // A failed save stops the test before any command runs.
    void configurar(const AjustesEmail &ajustes) { ASSERT_TRUE(ajustes.guardar(ArchivoIni(oficina.ruta("tenvora.ini")))); }

    prueba::OficinaCorreo oficina;
};

TEST_F(EmailCliTest, WhatsappNormalizaORechazaConElMensajeDelFormato)
{
    // A local mobile number gains the country and area prefix "549"; a 4-digit number is rejected
    // with exit 1.
    const Corrida bien = correr({"whatsapp", "15-1234-5678"});
    ASSERT_EQ(bien.estado, 0) << bien.errores.toStdString();
    EXPECT_EQ(bien.objeto().value("numero").toString(), QStringLiteral("5491112345678"));
    const Corrida corto = correr({"whatsapp", "4567"});
    EXPECT_EQ(corto.estado, 1);
    EXPECT_TRUE(corto.errores.contains(QStringLiteral("No se pudo interpretar el formato del teléfono ingresado.")));
}

TEST_F(EmailCliTest, EnviarPorSmtpConAdjuntoRegistraYUnFalloNoRegistraNada)
{
    // The SMTP server uses STARTTLS and is trusted through its own CA.
    ServidorSmtpPrueba servidor(ServidorSmtpPrueba::Modo::StartTls);
    const qint64 contrato = oficina.contratoDe(QStringLiteral("Gómez"), QStringLiteral("ana@prueba.com"), QStringLiteral("1"));
    configurar(oficina.smtp(servidor.url(), ServidorSmtpPrueba::kUsuario, ServidorSmtpPrueba::kClave, servidor.ca()));
    const QString adjunto = oficina.ruta(QStringLiteral("recibo.pdf"));
    QFile f(adjunto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 recibo");
    f.close();

    const Corrida enviado = correr({"email", "enviar", "--para", "ana@prueba.com", "--asunto", "Recibo", "--cuerpo", "Adjunto",
                                    "--contrato", QString::number(contrato), "--adjunto", adjunto});
    ASSERT_EQ(enviado.estado, 0) << enviado.errores.toStdString();
    EXPECT_TRUE(enviado.objeto().value("enviado").toBool());
    ASSERT_EQ(servidor.recibidos().size(), 1u);
    // The attachment goes out under its file name.
    EXPECT_TRUE(servidor.recibidos()[0].mensaje.contains("filename=\"recibo.pdf\""));
    EXPECT_EQ(EmailsEnviados(oficina.db(), contrato).size(), 1u);

    // The test server refuses this recipient. The exit is 1, the error names the address, and the
    // record count stays at 1.
    const Corrida rechazado = correr({"email", "enviar", "--para", "rechazar@prueba.com", "--asunto", "Recibo", "--cuerpo", "X",
                                      "--contrato", QString::number(contrato)});
    EXPECT_EQ(rechazado.estado, 1);
    EXPECT_TRUE(rechazado.errores.contains(QStringLiteral("rechazar@prueba.com"))) << rechazado.errores.toStdString();
    EXPECT_EQ(EmailsEnviados(oficina.db(), contrato).size(), 1u);
}

TEST_F(EmailCliTest, ElMailerNoLlevaAdjuntos)
{
    ServidorMailerPrueba servidor;
    configurar(oficina.mailer(servidor.direccion(), servidor.ca()));
    // The mailer can't carry attachments, so the send fails with 1 before any request reaches the
    // server.
    const Corrida c = correr({"email", "enviar", "--para", "ana@prueba.com", "--asunto", "A", "--cuerpo", "B", "--adjunto", "x.pdf"});
    EXPECT_EQ(c.estado, 1);
    EXPECT_TRUE(servidor.pedidos().empty());
}

TEST_F(EmailCliTest, RecordatoriosListaYEnviaALosDeEmailValido)
{
    ServidorMailerPrueba servidor;
    configurar(oficina.mailer(servidor.direccion(), servidor.ca()));
    oficina.contratoDe(QStringLiteral("Gómez"), QStringLiteral("ana@prueba.com"), QStringLiteral("1"));
    oficina.contratoDe(QStringLiteral("Paz"), QStringLiteral("sin-email"), QStringLiteral("2"));

    const Corrida lista = correr({"recordatorios"});
    ASSERT_EQ(lista.estado, 0) << lista.errores.toStdString();
    const QJsonArray proximos = lista.objeto().value("proximos").toArray();
    // Both contracts are due on 10/04/2024, five days after the fixed day. The one with an invalid
    // address is listed but marked invalid.
    ASSERT_EQ(proximos.size(), 2);
    const QJsonObject primero = proximos[0].toObject();
    EXPECT_EQ(primero.value("inquilino").toString(), QStringLiteral("Gómez, Ana"));
    EXPECT_EQ(primero.value("vencimiento").toString(), QStringLiteral("10/04/2024"));
    EXPECT_EQ(primero.value("mes").toString(), QStringLiteral("Abril 24"));
    EXPECT_TRUE(primero.value("emailValido").toBool());
    EXPECT_FALSE(proximos[1].toObject().value("emailValido").toBool());
    EXPECT_TRUE(lista.objeto().value("vencidos").toArray().isEmpty());

    const Corrida envio = correr({"recordatorios", "--enviar", "todos"});
    ASSERT_EQ(envio.estado, 0) << envio.errores.toStdString();
    // Only the valid address is sent to and the other is counted as skipped. Afterwards the list
    // shows one upcoming reminder, so the one already sent drops out.
    EXPECT_EQ(envio.objeto(), (QJsonObject{{"enviados", 1}, {"omitidos", 1}}));
    ASSERT_EQ(servidor.pedidos().size(), 1u);
    EXPECT_EQ(correr({"recordatorios"}).objeto().value("proximos").toArray().size(), 1);
}

}  // namespace
}  // namespace tenvora
