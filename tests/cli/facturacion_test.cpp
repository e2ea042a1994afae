/*
 * Drives the command-line program end to end against a fake AFIP server, with each test issuing
 * several commands in a fixed order against one prepared office database. The fixture points the
 * program at the fake server through process environment variables. The first test chains
 * invoicing, QR, remote lookup, a second invoice, a credit note, listings, the VAT book export and
 * diagnostics, each step reading ids or counts left by the ones before. The second test checks
 * that a server rejection and a local currency check both end with exit status 1, and that an
 * unknown operation is a usage error.
 */
#include "cli/corrida.h"

#include "support/afip/oficinafacturacion.h"
#include "support/afip/servidorafipprueba.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::correr;

// tenvora-cli against the fake AFIP services, reached through the
// TENVORA_AFIP_* variables as an office would configure them.
class FacturacionCliTest : public ::testing::Test {
protected:
    // Runs after servidor and oficina are constructed, because members are built before the
    // constructor body, so the fake server's URLs already exist when they are published to the
    // environment.
    FacturacionCliTest()
    {
        const char *variables[][2] = {{"TENVORA_AFIP_ENTORNO", "homologacion"},
                                      {"TENVORA_AFIP_QR", "https://qr.test/fe/qr/"}};
        for (const auto &[nombre, valor] : variables)
            qputenv(nombre, valor);
        qputenv("TENVORA_AFIP_WSAA", servidor.urlWSAA().toUtf8());
        qputenv("TENVORA_AFIP_WSFE", servidor.urlWSFEv1().toUtf8());
        qputenv("TENVORA_AFIP_PADRON", servidor.urlPadron().toUtf8());
        qputenv("TENVORA_AFIP_CA", prueba::CertificadosPrueba::comunes().ca().toUtf8());
    }
    ~FacturacionCliTest() override
    {
        // The environment is process-wide, so every name set in the constructor must be removed
        // here or it would reach tests that run later in the same process.
        for (const char *v : {"TENVORA_AFIP_ENTORNO", "TENVORA_AFIP_QR", "TENVORA_AFIP_WSAA", "TENVORA_AFIP_WSFE",
                              "TENVORA_AFIP_PADRON", "TENVORA_AFIP_CA"})
            qunsetenv(v);
        // The destructor body runs before the members are destroyed, so the working directory
        // moves to the system temp directory while servidor and oficina still exist.
        QDir::setCurrent(QDir::tempPath());
    }

    // Declared before oficina, so it is built first and destroyed last.
    prueba::ServidorAFIPPrueba servidor;
    prueba::OficinaFacturacion oficina;
};

TEST_F(FacturacionCliTest, FacturaConsultaAnulaYExporta)
{
    // oficina.liquidacion is the settlement that every facturar run in this file bills.
    const QString id = QString::number(oficina.liquidacion);
    const prueba::Corrida factura = correr({"facturar", id, "--operacion", "intermediario", "--actualizar-fecha"});
    ASSERT_EQ(factura.estado, 0) << factura.errores.toStdString();
    const QJsonObject f = factura.objeto();
    EXPECT_EQ(f["resultado"].toString(), "A");
    EXPECT_EQ(f["tipo"].toInt(), 6);
    EXPECT_EQ(f["letra"].toString(), "B");
    EXPECT_EQ(f["puntoVenta"].toInt(), 2);
    EXPECT_EQ(f["numero"].toInt(), 1);
    EXPECT_EQ(f["importeExento"].toDouble(), 100000.0);
    EXPECT_EQ(f["cae"].toString().size(), 14);
    // Exactly three PDF paths are expected, and each one must exist on disk after the run.
    ASSERT_EQ(f["pdf"].toArray().size(), 3);
    for (const QJsonValue &pdf : f["pdf"].toArray())
        EXPECT_TRUE(QFileInfo::exists(pdf.toString())) << pdf.toString().toStdString();
    // The stored voucher id feeds the qr and nota-credito runs below.
    const QString idComprobante = QString::number(f["idcomprobante"].toInteger());

    const QJsonObject qr = correr({"qr", idComprobante}).objeto();
    EXPECT_TRUE(qr["json"].toString().contains("\"ptoVta\":2,\"tipoCmp\":6,\"nroCmp\":1,\"importe\":100000,"));
    // The URL is the TENVORA_AFIP_QR prefix set in the fixture, then "?p=", then the Base64 of the
    // UTF-8 JSON text, so the expected value is rebuilt from the returned json field.
    EXPECT_EQ(qr["url"].toString(), "https://qr.test/fe/qr/?p=" + QString::fromLatin1(qr["json"].toString().toUtf8().toBase64()));

    // The last three arguments match the type, point of sale and number returned by the first
    // invoice, so the CAE read back from the fake server must equal the one issued.
    const prueba::Corrida enAFIP = correr({"comprobante-afip", "20123456786", "6", "2", "1"});
    ASSERT_EQ(enAFIP.estado, 0) << enAFIP.errores.toStdString();
    EXPECT_EQ(enAFIP.objeto()["cae"].toString(), f["cae"].toString());

    const prueba::Corrida honorarios = correr({"facturar", id, "--operacion", "honorarios"});
    ASSERT_EQ(honorarios.estado, 0) << honorarios.errores.toStdString();
    EXPECT_EQ(honorarios.objeto()["tipo"].toInt(), 4);  // RECIBO A to the "Responsable Inscripto" owner

    const prueba::Corrida nota = correr({"nota-credito", idComprobante});
    ASSERT_EQ(nota.estado, 0) << nota.errores.toStdString();
    EXPECT_EQ(nota.objeto()["tipo"].toInt(), 8);
    // Exit status 1, with the first credit note already stored, shows that the repeat is refused
    // rather than issued.
    EXPECT_EQ(correr({"nota-credito", idComprobante}).estado, 1);  // a second one needs --si

    // Three vouchers exist by now: the first invoice, the honorarios one and the credit note. Only
    // one has type 4, and none is dated before 2020.
    EXPECT_EQ(correr({"comprobantes"}).lista().size(), 3);
    EXPECT_EQ(correr({"comprobantes", "--tipo", "4"}).lista().size(), 1);
    EXPECT_EQ(correr({"comprobantes", "--hasta", "01/01/2020"}).lista().size(), 0);

    QTemporaryDir carpeta;
    const prueba::Corrida libro = correr({"libro-iva", "--desde", "01/01/2020", "--hasta", "31/12/2099", "--carpeta", carpeta.path()});
    ASSERT_EQ(libro.estado, 0) << libro.errores.toStdString();
    EXPECT_EQ(libro.objeto()["registros"].toInt(), 1);  // the RG 4004 voucher and its credit note stay out
    // The two exported files are checked by size alone, so any change in their record count or
    // field widths shows up here.
    EXPECT_EQ(QFileInfo(libro.objeto()["ventas"].toString()).size(), 268);
    EXPECT_EQ(QFileInfo(libro.objeto()["alicuotas"].toString()).size(), 64);

    const prueba::Corrida diagnostico = correr({"afip", "diagnostico", "20123456786"});
    ASSERT_EQ(diagnostico.estado, 0) << diagnostico.errores.toStdString();
    EXPECT_EQ(diagnostico.objeto()["appServer"].toString(), "OK");
    EXPECT_EQ(diagnostico.objeto()["puntosVenta"].toArray().size(), 2);
    EXPECT_FALSE(diagnostico.salida.contains("token"));

    // Every command reused the first ticket.
    EXPECT_EQ(servidor.llamadas("loginCms"), 1);
}

TEST_F(FacturacionCliTest, RechazoYChequeoFallidoSalenConUno)
{
    // The control message makes the fake server answer with a rejection carrying error 10015 and
    // its text, which must then reach the CLI's error output.
    servidor.control({{QStringLiteral("rechazar"),
                       QJsonObject{{QStringLiteral("errores"), QJsonArray{QJsonArray{10015, QStringLiteral("DocNro invalido")}}}}}});
    const prueba::Corrida rechazo = correr({"facturar", QString::number(oficina.liquidacion), "--operacion", "directo", "--actualizar-fecha"});
    EXPECT_EQ(rechazo.estado, 1);
    EXPECT_TRUE(rechazo.errores.contains("No se pudo completar la operación.")) << rechazo.errores.toStdString();
    EXPECT_TRUE(rechazo.errores.contains("10015: DocNro invalido"));
    // The rejected attempt is still stored with result R, while the settlement date stays
    // unchanged despite --actualizar-fecha.
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM comprobante_fe WHERE cae_resultado = 'R'"), 1);
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM liquidaciones WHERE fecha_liquidacion = strftime('%Y%m%d','now','localtime')"), 0);

    // Switching the contract to euros makes facturar refuse with status 1, and its error output
    // holds only the currency message.
    oficina.db().ejecutar("UPDATE contratos SET moneda = 'euros'");
    const prueba::Corrida moneda = correr({"facturar", QString::number(oficina.liquidacion), "--operacion", "directo"});
    EXPECT_EQ(moneda.estado, 1);
    EXPECT_EQ(moneda.errores.trimmed(),
              "Sólo se pueden emitir facturas electrónicas en Pesos Argentinos o Dólares Estadounidenses.");
    // An unknown --operacion value is a usage error with exit status 2, unlike the refusals above.
    EXPECT_EQ(correr({"facturar", "1", "--operacion", "otra"}).estado, 2);
}

}  // namespace
}  // namespace tenvora
