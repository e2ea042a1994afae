/*
 * Checks the QR and barcode data printed on a voucher. jsonQR builds a JSON payload in a fixed key
 * order, and getCadenaCodigoBarrasQR appends it base64-encoded as the p parameter of a base URL.
 * imagenQR renders that URL as a symbol, which the external zbarimg must decode back to the same
 * bytes. getCadenaCodigoBarras builds the numeric barcode string, or warns through the notifier
 * when the data can't be used.
 */
#include "invoicing/codigoqr.h"
#include "invoicing/comprobantee.h"
#include "support/avisadorgrabador.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

TComprobanteE comprobanteEnDolares()
{
    TComprobanteE c;
    c.fechaEmision = QStringLiteral("20261214");
    c.emisorCUIT = QStringLiteral("20123456786");
    c.puntoDeVenta = 2;
    c.tipo = 6;
    c.numero = 15;
    c.importeTotal = *Monto::desdeTexto(QStringLiteral("1000.50"));
    c.moneda = QStringLiteral("DOL");
    c.monedaCotizacion = 1050.25;
    c.clienteTipoDocumento = 96;
    c.clienteNroDocumento = QStringLiteral("12345678");
    c.cae = QStringLiteral("76123456789012");
    c.caeFechaVencimiento = QStringLiteral("20261224");
    return c;
}

// The date becomes 2026-12-14, CUIT, CAE and document go out as JSON numbers, and 1000.50 prints
// as 1000.5. A whole pesos amount prints as 1000 with ctz 1.
TEST(CodigoQR, JsonEnElOrdenPublicadoYDireccionConBase64)
{
    TComprobanteE c = comprobanteEnDolares();
    const QByteArray json = jsonQR(c);
    EXPECT_EQ(json, QByteArray("{\"ver\":1,\"fecha\":\"2026-12-14\",\"cuit\":20123456786,\"ptoVta\":2,\"tipoCmp\":6,"
                               "\"nroCmp\":15,\"importe\":1000.5,\"moneda\":\"DOL\",\"ctz\":1050.25,\"tipoDocRec\":96,"
                               "\"nroDocRec\":12345678,\"tipoCodAut\":\"E\",\"codAut\":76123456789012}"));
    EXPECT_EQ(getCadenaCodigoBarrasQR(c, QStringLiteral("https://qr.example/fe/qr/")),
              QStringLiteral("https://qr.example/fe/qr/?p=") + QString::fromLatin1(json.toBase64()));

    c.moneda = QStringLiteral("PES");
    c.monedaCotizacion = 1;
    c.importeTotal = Monto::desdeEntero(1000);
    EXPECT_TRUE(jsonQR(c).contains("\"importe\":1000,\"moneda\":\"PES\",\"ctz\":1,"));
}

TEST(CodigoQR, ElSimboloSeLeeConUnLectorDeQR)
{
    const TComprobanteE c = comprobanteEnDolares();
    const QString url = getCadenaCodigoBarrasQR(c, QStringLiteral("https://www.afip.gob.ar/fe/qr/"));
    const QImage imagen = imagenQR(url.toUtf8());
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.size(), QSize(150, 150));
    QTemporaryDir carpeta;
    const QString png = carpeta.filePath(QStringLiteral("qr.png"));
    // A larger rendering: zbar needs a few pixels per module.
    ASSERT_TRUE(imagenQR(url.toUtf8(), 600).save(png));
    // Needs zbarimg on the path. Binary mode with --raw makes its stdout exactly the decoded
    // bytes, with a 30-second limit.
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), png});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    ASSERT_EQ(zbar.exitCode(), 0) << zbar.readAllStandardError().toStdString();
    EXPECT_EQ(zbar.readAllStandardOutput(), url.toUtf8());
}

TEST(CodigoBarras, CadenaConDigitoVerificador)
{
    TComprobanteE c = comprobanteEnDolares();
    prueba::AvisadorGrabador avisador;
    const QString cadena = getCadenaCodigoBarras(c, avisador);
    // The string is CUIT, type as two digits, point of sale as four, CAE and due date, followed by
    // one check digit that is cut off before comparing.
    EXPECT_EQ(cadena.left(cadena.size() - 1), QStringLiteral("20123456786060002761234567890122026" "1224"));
    EXPECT_TRUE(avisador.textos().isEmpty());
    // A non-numeric CAE gives an empty string and exactly one warning text.
    c.cae = QStringLiteral("ABC");
    EXPECT_TRUE(getCadenaCodigoBarras(c, avisador).isEmpty());
    EXPECT_EQ(avisador.textos(), QStringList{kCadenaCodigoBarrasInvalida});
}

}  // namespace
