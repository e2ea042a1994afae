#include "cli/tenvoracli.h"

#include "core/reloj.h"
#include "documents/impresionrecibo.h"
#include "documents/oficinarecibos.h"
#include "support/oficinaprueba.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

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
    c.estado = TenvoraCli().ejecutar(argumentos, out, err);
    out.flush();
    err.flush();
    return c;
}

TEST(RecibosCli, Letras)
{
    prueba::OficinaPrueba oficina{prueba::OficinaPrueba::Base::Ninguna};
    const Corrida c = correr({"letras", "1250.5"});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    EXPECT_EQ(c.json().value("letras").toString(), "MIL DOSCIENTOS CINCUENTA CON 50/100");
    EXPECT_EQ(correr({"letras", "12.999"}).json().value("letras").toString(), "TRECE");

    const Corrida grande = correr({"letras", "1000000000000"});
    EXPECT_EQ(grande.estado, 1);
    EXPECT_EQ(grande.errores.trimmed(), "El importe es demasiado grande.");
    EXPECT_EQ(correr({"letras", "doce"}).estado, 2);
    EXPECT_EQ(correr({"letras"}).estado, 2);
    QDir::setCurrent(QDir::tempPath());
}

class ReciboCliTest : public ::testing::Test, public prueba::OficinaRecibos {
protected:
    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }
};

TEST_F(ReciboCliTest, ReciboDelInquilinoComoLaGrilla)
{
    const qint64 c = contratoRecibos(1, 1);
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
    EXPECT_EQ(dato(fila, "fecha_pago_inquilino"), "20240415");
    EXPECT_EQ(historial().last(), QStringLiteral("Impresion Recibo T1 202404|%1|%2").arg(c).arg(fila));
}

TEST_F(ReciboCliTest, PreguntaSinSiRechazaYNoEscribe)
{
    const qint64 c = contratoRecibos(1, 1);
    const qint64 fila = pago(c, "202404", 4, "100000", "60000");
    const Corrida no = correr({"recibo", QString::number(fila), "--para", "inquilino"});
    EXPECT_EQ(no.estado, 1);
    EXPECT_EQ(no.errores.trimmed(), ImpresionRecibo::kMontoMenor.trimmed());
    EXPECT_TRUE(no.salida.isEmpty());
    EXPECT_TRUE(historial().isEmpty());
    EXPECT_TRUE(pdfs().isEmpty());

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
    EXPECT_EQ(total.json().value("monto").toDouble(), 93950);  // TP - H
    EXPECT_EQ(total.json().value("numero"), QJsonValue(QJsonValue::Null));
    EXPECT_TRUE(total.json().value("pdf").toString().contains(QStringLiteral("_2_%1_202404_").arg(primera)));

    const Corrida parcial = correr({"recibo", QString::number(primera), "--para", "propietario", "--modo", "parcial"});
    ASSERT_EQ(parcial.estado, 0) << parcial.errores.toStdString();
    EXPECT_EQ(parcial.json().value("monto").toDouble(), 60000);

    const Corrida honorarios = correr({"recibo", QString::number(primera), "--para", "honorarios"});
    ASSERT_EQ(honorarios.estado, 0) << honorarios.errores.toStdString();
    EXPECT_EQ(honorarios.json().value("monto").toDouble(), 6050);
    EXPECT_EQ(honorarios.json().value("letras").toString(), "SEIS MIL CINCUENTA");

    db().ejecutar("UPDATE contratos SET tipo_recibo_propietario = 1");
    const Corrida sin = correr({"recibo", QString::number(primera), "--para", "honorarios"});
    EXPECT_EQ(sin.estado, 1);
    EXPECT_EQ(sin.errores.trimmed(), ImpresionRecibo::kSinReciboHonorarios);
    EXPECT_EQ(correr({"recibo", QString::number(primera), "--para", "garante"}).estado, 2);
    EXPECT_EQ(correr({"recibo", "999", "--para", "inquilino"}).estado, 1);
}

}  // namespace
}  // namespace tenvora
