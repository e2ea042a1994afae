/*
 * Tests the receipt commands: the amount in words, a single receipt for tenant, owner or
 * commission, the monthly batch of receipts, and the owner's pending list. This file defines its
 * own Corrida and correr, which call TenvoraCli::ejecutar directly with streams backed by strings
 * and pass no --hoy argument. ReciboCliTest inherits prueba::OficinaRecibos, which provides
 * contratoRecibos and pago to build payments. It also provides dato, pdfs, historial and
 * propietario to inspect the stored fields, written PDFs and history entries.
 */
#include "cli/tenvoracli.h"

#include "core/reloj.h"
#include "core/textos.h"
#include "documents/emisionrecibosmes.h"
#include "documents/impresionrecibo.h"
#include "documents/oficinarecibos.h"
#include "support/oficinaprueba.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Exit code plus captured output. json parses standard output, and text that is not a JSON object
// yields an empty object.
struct Corrida {
    int estado = 0;
    QString salida;
    QString errores;
    QJsonObject json() const { return QJsonDocument::fromJson(salida.toUtf8()).object(); }
};

Corrida correr(const QStringList &argumentos)
{
    Corrida c;
    QTextStream out(&c.salida);
    QTextStream err(&c.errores);
    // Exit codes seen in these tests: 0 for success, 1 for a refused request, 2 for bad usage.
    c.estado = TenvoraCli().ejecutar(argumentos, out, err);
    // Flushing moves anything still buffered in the text streams into the strings before they are
    // returned.
    out.flush();
    err.flush();
    return c;
}

TEST(RecibosCli, Letras)
{
    prueba::OficinaPrueba oficina{prueba::OficinaPrueba::Base::Ninguna};
    const Corrida c = correr({"letras", "1250.5"});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    // Cents are written as a fraction over 100.
    EXPECT_EQ(c.json().value("letras").toString(), "MIL DOSCIENTOS CINCUENTA CON 50/100");
    // 12.999 rounds to 13, and zero cents add no "CON ../100" part.
    EXPECT_EQ(correr({"letras", "12.999"}).json().value("letras").toString(), "TRECE");

    const Corrida grande = correr({"letras", "1000000000000"});
    // One trillion is refused as a value (exit 1), while a non-numeric or missing amount is a
    // usage error (exit 2).
    EXPECT_EQ(grande.estado, 1);
    EXPECT_EQ(grande.errores.trimmed(), "El importe es demasiado grande.");
    EXPECT_EQ(correr({"letras", "doce"}).estado, 2);
    EXPECT_EQ(correr({"letras"}).estado, 2);
    // No fixture runs here, so the working directory is restored by hand.
    QDir::setCurrent(QDir::tempPath());
}

class ReciboCliTest : public ::testing::Test, public prueba::OficinaRecibos {
protected:
    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }
};

TEST_F(ReciboCliTest, ReciboDelInquilinoComoLaGrilla)
{
    const qint64 c = contratoRecibos(1, 1);
    // The paid amount equals the expected 100000, so no confirmation is asked; compare the 60000
    // payment in the next test.
    const qint64 fila = pago(c, "202404", 4, "100000", "100000");
    const Corrida r = correr({"recibo", QString::number(fila), "--para", "inquilino"});
    ASSERT_EQ(r.estado, 0) << r.errores.toStdString();
    const QJsonObject j = r.json();
    EXPECT_EQ(j.value("familia").toString(), "T1");
    EXPECT_EQ(j.value("numero").toInt(), 41);
    EXPECT_EQ(j.value("monto").toDouble(), 100000);
    EXPECT_EQ(j.value("letras").toString(), "CIEN MIL");
    EXPECT_TRUE(j.value("texto").toString().startsWith("Recibí del Sr/a: ......... Peña, Íñigo\n"));
    EXPECT_EQ(pdfs(), QStringList{j.value("pdf").toString()});
    // Printing the tenant receipt also writes the tenant payment date to the row.
    EXPECT_EQ(dato(fila, "fecha_pago_inquilino"), "20240415");
    EXPECT_EQ(historial().last(), QStringLiteral("Impresion Recibo T1 202404|%1|%2").arg(c).arg(fila));
}

TEST_F(ReciboCliTest, PreguntaSinSiRechazaYNoEscribe)
{
    const qint64 c = contratoRecibos(1, 1);
    const qint64 fila = pago(c, "202404", 4, "100000", "60000");
    // Without --si, the question about a payment below the amount due counts as a no: exit 1, and
    // nothing is printed, logged or saved as a PDF.
    const Corrida no = correr({"recibo", QString::number(fila), "--para", "inquilino"});
    EXPECT_EQ(no.estado, 1);
    // The expected text goes through NormalizarSaltos because the constant's line breaks may
    // differ from what reaches standard error.
    EXPECT_EQ(no.errores.trimmed(), NormalizarSaltos(ImpresionRecibo::kMontoMenor));
    EXPECT_TRUE(no.salida.isEmpty());
    EXPECT_TRUE(historial().isEmpty());
    EXPECT_TRUE(pdfs().isEmpty());

    // --si accepts the lower amount, and --actualizar-fecha makes the date update the first
    // history entry.
    const Corrida si = correr({"recibo", QString::number(fila), "--para", "inquilino", "--si", "--actualizar-fecha"});
    ASSERT_EQ(si.estado, 0) << si.errores.toStdString();
    EXPECT_EQ(si.json().value("monto").toDouble(), 60000);
    EXPECT_TRUE(historial().first().startsWith(QStringLiteral("Act. Fechas Liquidacion. ID=%1 , F-Inq: 15/04/2024").arg(fila)));
}

TEST_F(ReciboCliTest, PropietarioParcialOTotalYHonorarios)
{
    const qint64 c = contratoRecibos(2, 5);
    const qint64 primera = pago(c, "202404", 4, "100000", "60000");
    pago(c, "202404", 4, "100000", "40000");
    const Corrida total = correr({"recibo", QString::number(primera), "--para", "propietario"});
    ASSERT_EQ(total.estado, 0) << total.errores.toStdString();
    // 93950 = 100000 paid in two parts minus the 6050 commission.
    EXPECT_EQ(total.json().value("monto").toDouble(), 93950);  // TP - H
    // Owner receipts carry no number; the JSON holds null.
    EXPECT_EQ(total.json().value("numero"), QJsonValue(QJsonValue::Null));
    EXPECT_TRUE(total.json().value("pdf").toString().contains(QStringLiteral("_2_%1_202404_").arg(primera)));

    const Corrida parcial = correr({"recibo", QString::number(primera), "--para", "propietario", "--modo", "parcial"});
    ASSERT_EQ(parcial.estado, 0) << parcial.errores.toStdString();
    // In parcial mode, only this row's own 60000 is receipted.
    EXPECT_EQ(parcial.json().value("monto").toDouble(), 60000);

    const Corrida honorarios = correr({"recibo", QString::number(primera), "--para", "honorarios"});
    ASSERT_EQ(honorarios.estado, 0) << honorarios.errores.toStdString();
    EXPECT_EQ(honorarios.json().value("monto").toDouble(), 6050);
    EXPECT_EQ(honorarios.json().value("letras").toString(), "SEIS MIL CINCUENTA");

    // With tipo_recibo_propietario set to 1, a commission receipt is refused with
    // kSinReciboHonorarios.
    db().ejecutar("UPDATE contratos SET tipo_recibo_propietario = 1");
    const Corrida sin = correr({"recibo", QString::number(primera), "--para", "honorarios"});
    EXPECT_EQ(sin.estado, 1);
    EXPECT_EQ(sin.errores.trimmed(), ImpresionRecibo::kSinReciboHonorarios);
    EXPECT_EQ(correr({"recibo", QString::number(primera), "--para", "garante"}).estado, 2);
    EXPECT_EQ(correr({"recibo", "999", "--para", "inquilino"}).estado, 1);
}

TEST_F(ReciboCliTest, EmitirRecibosDelMes)
{
    const qint64 uno = contratoRecibos(1, 1);
    const qint64 dos = contratoRecibos(1, 1);
    const qint64 f1 = pago(uno, "202404", 4, "100000", "0");
    const qint64 f2 = pago(dos, "202404", 4, "100000", "0");
    // Both payments have 0 paid, and --descendente puts the later row first; that row gets the
    // first number, 41.
    const Corrida r = correr({"emitir-recibos", "202404", "--para", "inquilinos", "--descendente", "--saltear", "0",
                              "--cantidad", "5", "--fecha", "01/05/2024"});
    ASSERT_EQ(r.estado, 0) << r.errores.toStdString();
    const QJsonArray recibos = r.json().value("recibos").toArray();
    ASSERT_EQ(recibos.size(), 2);
    EXPECT_EQ(recibos[0].toObject().value("idliquidacion").toInteger(), f2);
    EXPECT_EQ(recibos[0].toObject().value("idcontrato").toInteger(), dos);
    EXPECT_EQ(recibos[0].toObject().value("numero").toInt(), 41);
    EXPECT_EQ(recibos[1].toObject().value("idliquidacion").toInteger(), f1);
    EXPECT_EQ(recibos[1].toObject().value("monto").toDouble(), 100000);
    EXPECT_EQ(pdfs().size(), 2);

    const Corrida propietarios = correr({"emitir-recibos", "202404", "--para", "propietarios", "--cantidad", "1"});
    ASSERT_EQ(propietarios.estado, 0) << propietarios.errores.toStdString();
    const QJsonObject uno_ = propietarios.json().value("recibos").toArray().at(0).toObject();
    EXPECT_EQ(uno_.value("numero"), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(uno_.value("monto").toDouble(), 93950);
    EXPECT_FALSE(uno_.value("pdf").toString().isEmpty());

    // "0" is a valid --saltear value, and "2;DELETE" is refused with exit 1.
    const Corrida mal = correr({"emitir-recibos", "202404", "--para", "inquilinos", "--saltear", "2;DELETE"});
    EXPECT_EQ(mal.estado, 1);
    EXPECT_EQ(mal.errores.trimmed(), EmisionRecibosMes::kSaltearInvalido);
    // Usage errors: a period not written as aaaamm, --tipo combined with owners, and an unknown
    // --orden.
    EXPECT_EQ(correr({"emitir-recibos", "2024-04", "--para", "inquilinos"}).estado, 2);
    EXPECT_EQ(correr({"emitir-recibos", "202404", "--para", "propietarios", "--tipo", "T2"}).estado, 2);
    EXPECT_EQ(correr({"emitir-recibos", "202404", "--para", "inquilinos", "--orden", "otro"}).estado, 2);
}

TEST_F(ReciboCliTest, PendientesDelPropietario)
{
    const qint64 c = contratoRecibos(1, 2);
    const qint64 a = pago(c, "202404", 4, "100000", "60000");
    const qint64 b = pago(c, "202404", 4, "100000", "40000");
    const Corrida lista = correr({"pendientes-propietario", QString::number(propietario)});
    ASSERT_EQ(lista.estado, 0) << lista.errores.toStdString();
    // Without --procesar, only the pending lines are listed and no recibos key is produced.
    const QJsonArray lineas = lista.json().value("lineas").toArray();
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[0].toObject().value("idliquidacion").toInteger(), a);
    EXPECT_EQ(lineas[0].toObject().value("periodo").toString(), "Abril 2024");
    EXPECT_EQ(lineas[0].toObject().value("tipoRecibo").toString(), "2 Recibos (Alquiler y Honorarios T1)");
    EXPECT_FALSE(lista.json().contains("recibos"));

    const Corrida procesada = correr({"pendientes-propietario", QString::number(propietario), "--procesar"});
    ASSERT_EQ(procesada.estado, 0) << procesada.errores.toStdString();
    const QJsonArray recibos = procesada.json().value("recibos").toArray();
    ASSERT_EQ(recibos.size(), 3);  // two rent receipts, one commission receipt with the last payment
    EXPECT_EQ(recibos[2].toObject().value("idliquidacion").toInteger(), b);
    EXPECT_EQ(recibos[2].toObject().value("monto").toDouble(), 6050);
    // Processing stamps the owner payment date on the last row, and afterwards no pending lines
    // remain.
    EXPECT_EQ(dato(b, "fecha_liquidacion_propietario"), "20240415");
    EXPECT_TRUE(correr({"pendientes-propietario", QString::number(propietario)}).json().value("lineas").toArray().isEmpty());
}

}  // namespace
}  // namespace tenvora
