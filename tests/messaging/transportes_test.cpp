/*
 * Tests the two mail transports end to end against local test servers. TransporteMailer posts
 * URL-encoded forms over TLS to a mailer page, and TransporteSmtp delivers one MIME message per
 * recipient over implicit TLS or STARTTLS. Both return a ResultadoEnvio whose entregados holds the
 * indices of the confirmed recipients, so a partial failure still reports who got the mail.
 * Requests are checked the way the receiving side would decode them: formularioLeido mimics the
 * page's form parser, and leidoPorPython runs Python's email package on the raw SMTP message. The
 * last test covers AjustesEmail storage, where environment variables override the ini file.
 */
#include "core/archivoini.h"
#include "documents/windows1252.h"
#include "messaging/ajustesemail.h"
#include "messaging/transportemailer.h"
#include "messaging/transportesmtp.h"
#include "support/red/servidorescorreo.h"
#include "support/red/servidoresprueba.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::CertificadosPrueba;
using prueba::ServidorMailerPrueba;
using prueba::ServidorSmtpPrueba;

// The form as the page's parser reads it: pairs split at "&" and "=", "+" as
// a blank, %xx as its byte, the bytes as Windows-1252 text.
std::vector<std::pair<QString, QString>> formularioLeido(const QByteArray &cuerpo)
{
    std::vector<std::pair<QString, QString>> campos;
    for (const QByteArray &par : cuerpo.split('&')) {
        // Splitting at the first equals sign keeps any later ones inside the value.
        const qsizetype igual = par.indexOf('=');
        QByteArray valor = par.mid(igual + 1);
        // Plus signs become blanks before percent-decoding, so an encoded %2b survives as a
        // literal plus.
        valor.replace('+', ' ');
        QString texto;
        // Each decoded byte is mapped on its own through desdeWindows1252, the same single-byte
        // code page that TextoWindows1252 produces.
        for (const char c : QByteArray::fromPercentEncoding(valor))
            texto.append(desdeWindows1252(static_cast<unsigned char>(c)));
        campos.emplace_back(QString::fromLatin1(par.left(igual)), texto);
    }
    return campos;
}

// The subject and body carry quotes, ampersand, plus, percent, a euro sign, CRLF and accented
// letters, so any encoding slip shows in the decoded fields. The attachment list is empty.
MensajeEmail mensajeDePrueba(const QString &destinatarios)
{
    return {QStringLiteral("oficina@prueba.com.ar"), QStringLiteral("Inmobiliaria Núñez & Cía"), destinatarios,
            QStringLiteral("Aviso: \"pago\" & recibo + 10% €"), QStringLiteral("Línea 1\r\nLínea 2 ñ"), {}};
}

TEST(TransporteMailer, ElPedidoEstandarLlegaComoSeEscribio)
{
    ServidorMailerPrueba servidor;
    // The options are the server address, the CA that signed it and the account identifier. The
    // standard form below carries no account field.
    TransporteMailer mailer({servidor.direccion(), servidor.ca(), QStringLiteral("cuenta-42")});
    const ResultadoEnvio r = mailer.enviar(mensajeDePrueba(QStringLiteral("ana@prueba.com;juan@prueba.com")));
    ASSERT_TRUE(r.enviado) << r.error.toStdString();
    // Both addresses in the semicolon list count as delivered, identified by their positions in
    // that list.
    EXPECT_EQ(r.entregados, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.respuesta, QStringLiteral("Envio - OK"));
    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].ruta, QStringLiteral("/mailer_tenvora_2017.php"));
    const std::vector<std::pair<QString, QString>> esperado{
        {"asunto", "Aviso: \"pago\" & recibo + 10% €"},
        {"lista_emails", "ana@prueba.com;juan@prueba.com"},
        {"texto", "Línea 1\r\nLínea 2 ñ"},
        {"de", "oficina@prueba.com.ar"},
        {"nombre_de", "Inmobiliaria Núñez & Cía"},
    };
    // Comparing the decoded pairs checks field names, order and values in one step.
    EXPECT_EQ(formularioLeido(pedidos[0].cuerpo), esperado);
}

TEST(TransporteMailer, ElPedidoMasivoLlevaLasListasEnOrden)
{
    ServidorMailerPrueba servidor;
    TransporteMailer mailer({servidor.direccion(), servidor.ca(), QStringLiteral("cuenta-42")});
    EnvioMasivo envio{QStringLiteral("oficina@prueba.com.ar"), QStringLiteral("Oficina"), QStringLiteral("Recordatorio"),
                      QStringLiteral("Hola %locatario%"), {}};
    envio.destinatarios.push_back({"ana@prueba.com", "Gómez, Ana", "10/04/2024", "$ 100000", "Abril 24", "Corrientes 100"});
    envio.destinatarios.push_back({"juan@prueba.com", "Paz, Juan", "12/04/2024", "$ 5.5", "Abril 24", "Lavalle 2"});
    const ResultadoEnvio r = mailer.enviarMasivo(envio);
    ASSERT_TRUE(r.enviado) << r.error.toStdString();
    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].ruta, QStringLiteral("/mailer-tenvora-2019-v2.php"));
    // The leading fields are also checked on the raw bytes, which pins their literal spelling and
    // order.
    EXPECT_TRUE(pedidos[0].cuerpo.startsWith("fromTenvora=1&doc=cuenta-42&asunto="));
    // Each lista_ field joins the recipients' values with semicolons in recipient order, so
    // position i in every list belongs to the same recipient.
    const std::vector<std::pair<QString, QString>> esperado{
        {"fromTenvora", "1"},
        {"doc", "cuenta-42"},
        {"asunto", "Recordatorio"},
        {"cuerpo", "Hola %locatario%"},
        {"de", "oficina@prueba.com.ar"},
        {"nombre_de", "Oficina"},
        {"lista_emails", "ana@prueba.com;juan@prueba.com"},
        {"lista_nombres", "Gómez, Ana;Paz, Juan"},
        {"lista_vencimientos", "10/04/2024;12/04/2024"},
        {"lista_periodos", "Abril 24;Abril 24"},
        {"lista_direcciones", "Corrientes 100;Lavalle 2"},
        {"lista_montos", "$ 100000;$ 5.5"},
    };
    EXPECT_EQ(formularioLeido(pedidos[0].cuerpo), esperado);
}

TEST(TransporteMailer, SinLaMarcaDeExitoOConUnServidorNoConfiableNoHayEnvio)
{
    ServidorMailerPrueba servidor;
    // A reply without the success marker. Its tags are stripped before it is kept as respuesta.
    servidor.responder("<html><body><b>Error</b>: lista vac&iacute;a</body></html>");
    TransporteMailer mailer({servidor.direccion(), servidor.ca(), {}});
    ResultadoEnvio r = mailer.enviar(mensajeDePrueba(QStringLiteral("ana@prueba.com")));
    EXPECT_FALSE(r.enviado);
    EXPECT_TRUE(r.entregados.empty());
    EXPECT_EQ(r.respuesta, QStringLiteral("Error: lista vac&iacute;a"));  // shown as text, never as markup

    // Same server, but this client trusts a CA that did not sign the server's certificate, so the
    // handshake fails.
    TransporteMailer desconfiado({servidor.direccion(), CertificadosPrueba::comunes().otraCA(), {}});
    r = desconfiado.enviar(mensajeDePrueba(QStringLiteral("ana@prueba.com")));
    EXPECT_FALSE(r.enviado);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(servidor.pedidos().size(), 1u);  // the untrusted server never got the form
}

TEST(TransporteMailer, LaMarcaDeExitoSeBuscaSinDistinguirMayusculas)
{
    // Case is ignored, but the blanks around the dash must match, so the second string fails.
    EXPECT_TRUE(TransporteMailer::respuestaExitosa("<p>ENVIO - Ok</p>"));
    EXPECT_FALSE(TransporteMailer::respuestaExitosa("<p>Envio -ok</p>"));
    EXPECT_FALSE(TransporteMailer::respuestaExitosa(""));
}

// The received message as Python's e-mail parser reads it.
QJsonObject leidoPorPython(const QByteArray &mensaje)
{
    // Prints one JSON object on stdout: subject, sender, recipient, plain body, attachments in
    // base64 and the parser's defect count.
    static const char *const kLector = R"PY(
import base64, email, email.policy, json, sys
m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)
adjuntos = [{'nombre': p.get_filename(), 'tipo': p.get_content_type(),
             'contenido': base64.b64encode(p.get_content()).decode()} for p in m.iter_attachments()]
cuerpo = m.get_body(('plain',)).get_content()
print(json.dumps({'asunto': str(m['subject']), 'de': str(m['from']), 'para': str(m['to']),
                  'cuerpo': cuerpo, 'adjuntos': adjuntos, 'defectos': len(m.defects)}))
)PY";
    QProcess python;
    // The script goes on the command line and the message goes through stdin.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kLector)});
    python.write(mensaje);
    python.closeWriteChannel();
    // Waits up to 20 seconds. If Python is missing or fails, the output is not JSON and an empty
    // object comes back, so the caller's checks fail instead of hanging.
    python.waitForFinished(20000);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Each parameterised test runs once per server mode, implicit TLS and STARTTLS.
class TransporteSmtpTest : public ::testing::TestWithParam<ServidorSmtpPrueba::Modo> {};

TEST_P(TransporteSmtpTest, EntregaUnMensajeMimePorDestinatarioConSuAdjunto)
{
    ServidorSmtpPrueba servidor(GetParam());
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("Recibo Nº 15.pdf"));
    // A PDF header followed by every byte value several times over, so the attachment must survive
    // binary transfer encoding across many encoded lines.
    QByteArray bytes("%PDF-1.4\n");
    for (int i = 0; i < 3000; ++i)
        bytes.append(static_cast<char>(i % 256));
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    TransporteSmtp smtp({servidor.url(), ServidorSmtpPrueba::kUsuario, ServidorSmtpPrueba::kClave, servidor.ca()});
    MensajeEmail m = mensajeDePrueba(QStringLiteral("ana@prueba.com; juan@prueba.com"));
    // A long non-ASCII subject forces the header to be split into several encoded words, and
    // Python must rejoin them exactly.
    m.asunto = QStringLiteral("Recibo de alquiler – Año 2024 € ñandú, un asunto largo que ocupa más de una palabra codificada");
    m.adjuntos << pdf;
    const ResultadoEnvio r = smtp.enviar(m);
    ASSERT_TRUE(r.enviado) << r.error.toStdString();

    const auto recibidos = servidor.recibidos();
    // One message to two recipients arrives as two separate transactions, one per recipient.
    ASSERT_EQ(recibidos.size(), 2u);
    const QStringList destinatarios{QStringLiteral("ana@prueba.com"), QStringLiteral("juan@prueba.com")};
    for (size_t i = 0; i < recibidos.size(); ++i) {
        const ServidorSmtpPrueba::Recibido &recibido = recibidos[i];
        // In both modes the session must have run over TLS.
        EXPECT_TRUE(recibido.cifrado);
        EXPECT_EQ(recibido.remitente, QStringLiteral("oficina@prueba.com.ar"));
        EXPECT_EQ(recibido.destinatarios, QStringList{destinatarios[static_cast<qsizetype>(i)]});
        const QJsonObject leido = leidoPorPython(recibido.mensaje);
        EXPECT_EQ(leido.value("asunto").toString(), m.asunto);
        EXPECT_EQ(leido.value("de").toString(), QStringLiteral("Inmobiliaria Núñez & Cía <oficina@prueba.com.ar>"));
        EXPECT_EQ(leido.value("para").toString(), destinatarios[static_cast<qsizetype>(i)]);
        EXPECT_EQ(leido.value("cuerpo").toString(), QStringLiteral("Línea 1\r\nLínea 2 ñ"));
        // Zero defects means Python found the headers and MIME structure well formed.
        EXPECT_EQ(leido.value("defectos").toInt(), 0);
        const QJsonArray adjuntos = leido.value("adjuntos").toArray();
        ASSERT_EQ(adjuntos.size(), 1);
        EXPECT_EQ(adjuntos[0].toObject().value("nombre").toString(), QStringLiteral("Recibo Nº 15.pdf"));
        EXPECT_EQ(adjuntos[0].toObject().value("tipo").toString(), QStringLiteral("application/pdf"));
        // The attachment is compared byte for byte after the base64 round trip.
        EXPECT_EQ(QByteArray::fromBase64(adjuntos[0].toObject().value("contenido").toString().toLatin1()), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Modos, TransporteSmtpTest,
                         ::testing::Values(ServidorSmtpPrueba::Modo::TlsImplicito, ServidorSmtpPrueba::Modo::StartTls));

TEST(TransporteSmtp, ElMasivoLlenaLasVariablesDeCadaUnoYSeñalaLosRechazados)
{
    ServidorSmtpPrueba servidor(ServidorSmtpPrueba::Modo::StartTls);
    TransporteSmtp smtp({servidor.url(), ServidorSmtpPrueba::kUsuario, ServidorSmtpPrueba::kClave, servidor.ca()});
    EnvioMasivo envio{QStringLiteral("oficina@prueba.com.ar"), QStringLiteral("Oficina"), QStringLiteral("Recordatorio"),
                      QStringLiteral("Hola %locatario%, vence el %fechavencimiento%"), {}};
    envio.destinatarios.push_back({"ana@prueba.com", "Gómez, Ana", "10/04/2024", "$ 1", "Abril 24", "X"});
    envio.destinatarios.push_back({"rechazar@prueba.com", "Nadie", "11/04/2024", "$ 1", "Abril 24", "X"});
    envio.destinatarios.push_back({"juan@prueba.com", "Paz, Juan", "12/04/2024", "$ 1", "Abril 24", "X"});
    // The test server refuses the middle address. Sending goes on, so positions 0 and 2 are
    // delivered, enviado is false and the error names the refused address.
    const ResultadoEnvio r = smtp.enviarMasivo(envio);
    EXPECT_FALSE(r.enviado);
    EXPECT_EQ(r.entregados, (std::vector<int>{0, 2}));
    EXPECT_TRUE(r.error.contains(QStringLiteral("rechazar@prueba.com"))) << r.error.toStdString();
    const auto recibidos = servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 2u);
    // The second message received belongs to the third recipient, and its body carries that
    // recipient's own values.
    EXPECT_EQ(leidoPorPython(recibidos[1].mensaje).value("cuerpo").toString(),
              QStringLiteral("Hola Paz, Juan, vence el 12/04/2024"));
}

TEST(TransporteSmtp, SinCredencialesOCertificadoValidosNoEntregaNada)
{
    ServidorSmtpPrueba servidor(ServidorSmtpPrueba::Modo::TlsImplicito);
    const MensajeEmail m = mensajeDePrueba(QStringLiteral("ana@prueba.com"));
    const struct {
        const char *caso;
        TransporteSmtp::Opciones opciones;
    } casos[] = {
        {"clave equivocada", {servidor.url(), ServidorSmtpPrueba::kUsuario, QStringLiteral("otra"), servidor.ca()}},
        {"CA que no firmó al servidor",
         {servidor.url(), ServidorSmtpPrueba::kUsuario, ServidorSmtpPrueba::kClave, CertificadosPrueba::comunes().otraCA()}},
        {"esquema que no es SMTP", {QStringLiteral("http://127.0.0.1:1"), {}, {}, {}}},
    };
    // A fresh transport per case, all against the same server. Each case must fail with an error,
    // and the server must end up with no message at all.
    for (const auto &c : casos) {
        TransporteSmtp smtp(c.opciones);
        const ResultadoEnvio r = smtp.enviar(m);
        EXPECT_FALSE(r.enviado) << c.caso;
        EXPECT_TRUE(r.entregados.empty()) << c.caso;
        EXPECT_FALSE(r.error.isEmpty()) << c.caso;
        EXPECT_FALSE(r.error.contains(QStringLiteral("a tiempo"))) << r.error.toStdString();
    }
    EXPECT_TRUE(servidor.recibidos().empty());
}

TEST(AjustesEmail, ElEntornoGanaYLaClaveSeGuardaCifrada)
{
    QTemporaryDir carpeta;
    const ArchivoIni ini(carpeta.filePath(QStringLiteral("tenvora.ini")));
    AjustesEmail a;
    a.transporte = AjustesEmail::Transporte::Smtp;
    a.smtpUrl = QStringLiteral("smtps://correo.oficina.com.ar:465");
    a.smtpUsuario = QStringLiteral("oficina");
    a.smtpClave = QStringLiteral("secreta");
    a.deEmail = QStringLiteral("oficina@prueba.com.ar");
    // guardar writes the password into the Email section in a form other than plain text, and leer
    // restores it.
    ASSERT_TRUE(a.guardar(ini));
    EXPECT_NE(ini.leerTexto(QStringLiteral("Email"), QStringLiteral("SmtpClave")), QStringLiteral("secreta"));
    AjustesEmail leido = AjustesEmail::leer(ini);
    EXPECT_EQ(leido.transporte, AjustesEmail::Transporte::Smtp);
    EXPECT_EQ(leido.smtpClave, QStringLiteral("secreta"));
    EXPECT_EQ(leido.deEmail, QStringLiteral("oficina@prueba.com.ar"));

    // leer gives these variables precedence over the ini. They are removed right after, so later
    // tests see only the file.
    qputenv("TENVORA_SMTP_URL", "smtp://otro:587");
    qputenv("TENVORA_EMAIL_TRANSPORTE", "paloma");
    leido = AjustesEmail::leer(ini);
    qunsetenv("TENVORA_SMTP_URL");
    qunsetenv("TENVORA_EMAIL_TRANSPORTE");
    EXPECT_EQ(leido.smtpUrl, QStringLiteral("smtp://otro:587"));
    QString motivo;
    // An unknown transport name makes crearTransporte return null and put that name in motivo.
    EXPECT_EQ(leido.crearTransporte(&motivo), nullptr);
    EXPECT_TRUE(motivo.contains(QStringLiteral("paloma")));
}

}  // namespace
}  // namespace tenvora
