/*
 * Runs the CLI's settlement commands mes, saldo and proyeccion against one contract whose April
 * 2024 instalment is paid in two parts. SetUp creates the contract, a service charge on cuota 4,
 * the two payments, and two extra items on the first payment: an ABL item and a copy of it with
 * para and tipo set to 2. The tests then read those rows back as JSON. Commands that depend on
 * today pass --hoy, and TearDown resets the clock afterwards. Malformed arguments exit with 2, and
 * a missing contract or an out-of-range request with 1.
 */
#include "cli/corrida.h"

#include "core/reloj.h"
#include "settlements/cargaliquidaciones.h"
#include "support/datos/datosprueba.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::Corrida;
using prueba::correr;

class LiquidacionesCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        idcontrato = oficina.contrato();
        oficina.servicio(idcontrato, 1, 4, 3500, QStringLiteral("cuota 4"), true);
        // Both payments cover 202404, cuota 4. Only the first id is kept, because the extra items
        // are attached to it.
        primera = oficina.pago(idcontrato, "202404", 4, "100000", "60000", "3500", "2500");
        oficina.pago(idcontrato, "202404", 4, "100000", "45999.995", "3500", "2500");
        TAdicionalDescuento abl;
        abl.monto = 3500;
        abl.concepto = QStringLiteral("[ABL] cuota 4");
        // The second item copies the first and changes only para and tipo, both to 2, so the two
        // items differ in nothing else.
        TAdicionalDescuento propietario = abl;
        propietario.para = 2;
        propietario.tipo = 2;
        darAltaListaAdicionalesDescuentos(oficina.db(), primera, {abl, propietario});
    }
    void TearDown() override
    {
        // Clears any date fixed on the shared clock, so a --hoy from one test cannot carry into
        // the next.
        Reloj::fijarHoy({});
        QDir::setCurrent(QDir::tempPath());
    }

    prueba::OficinaDatos oficina;
    qint64 idcontrato = 0;
    qint64 primera = 0;
};

TEST_F(LiquidacionesCliTest, MesConSusFilasEItems)
{
    const Corrida c = correr({"mes", QString::number(idcontrato), "202404"});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    const QJsonObject mes = c.json().object();
    // The total to pay is 106000, against payments of 60000 and 45999.995 whose sum, 105999.995,
    // rounds to 106000.
    EXPECT_EQ(mes.value("totalAPagar").toDouble(), 106000.0);
    EXPECT_EQ(mes.value("totalPagado").toDouble(), 106000.0);  // 45999.995 is rounded once, in the sum
    const QJsonArray filas = mes.value("liquidaciones").toArray();
    ASSERT_EQ(filas.size(), 2);
    const QJsonObject uno = filas[0].toObject();
    EXPECT_EQ(uno.value("id").toInteger(), primera);
    EXPECT_EQ(uno.value("monto_alquiler").toDouble(), 100000.0);
    EXPECT_EQ(uno.value("punitorios").toDouble(), 2500.0);
    EXPECT_EQ(uno.value("monto_admin").toDouble(), 5.0);
    EXPECT_EQ(uno.value("monto_punitorios").toDouble(), 0.5);
    EXPECT_EQ(uno.value("mes_pago").toString(), "202404");
    EXPECT_EQ(uno.value("fecha_vencimiento_liquidacion").toString(), "20240410");
    EXPECT_TRUE(uno.value("porc_admin").isNull());
    // Each row carries all 42 fields, including null ones such as porc_admin.
    EXPECT_EQ(uno.keys().size(), 42);
    EXPECT_EQ(filas[1].toObject().value("monto_pagado").toDouble(), 46000.0);
    const QJsonArray items = mes.value("items").toArray();
    ASSERT_EQ(items.size(), 2);
    // The item id is read back from the output itself because its value is not known in advance.
    // fechahora comes back as an empty string.
    EXPECT_EQ(items[1].toObject(), (QJsonObject{{"id", items[1].toObject().value("id")},
                                                {"idliquidacion", primera},
                                                {"monto", 3500},
                                                {"concepto", "[ABL] cuota 4"},
                                                {"para", 2},
                                                {"tipo", 2},
                                                {"fechahora", ""}}));

    // A month with no rows gives zero totals and empty lists, not an error.
    const QJsonObject vacio = correr({"mes", QString::number(idcontrato), "202405"}).json().object();
    EXPECT_EQ(vacio.value("totalAPagar").toDouble(), 0.0);
    EXPECT_TRUE(vacio.value("liquidaciones").toArray().isEmpty());
    EXPECT_TRUE(vacio.value("items").toArray().isEmpty());
}

TEST_F(LiquidacionesCliTest, SaldoConDetalle)
{
    // --hoy 20240620 puts today in June, so the balance covers April through June.
    const Corrida c = correr({"--hoy", "20240620", "saldo", QString::number(idcontrato)});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    const QJsonObject s = c.json().object();
    EXPECT_TRUE(s.value("disponible").toBool());
    // April paid (45999.995 counts as 46000.00 once rounded); May and June owe their rent.
    EXPECT_EQ(s.value("saldo").toDouble(), 200000.0);
    // There is one detail row per month from April to June, and May's row shows its full 100000
    // still owed.
    const QJsonArray detalle = s.value("detalle").toArray();
    ASSERT_EQ(detalle.size(), 3);
    EXPECT_EQ(detalle[1].toObject(), (QJsonObject{{"cuota", 5},
                                                  {"periodo", "202405"},
                                                  {"fechaInicio", "20240501"},
                                                  {"fechaFin", "20240531"},
                                                  {"vencimiento", "20240510"},
                                                  {"total", 100000},
                                                  {"pagado", 0},
                                                  {"saldo", 100000}}));

    // A second contract with no settlement rows reports disponible false and a null balance rather
    // than 0.
    const qint64 sinFilas = oficina.contrato();
    const QJsonObject nada = correr({"saldo", QString::number(sinFilas)}).json().object();
    EXPECT_FALSE(nada.value("disponible").toBool());
    EXPECT_TRUE(nada.value("saldo").isNull());
}

TEST_F(LiquidacionesCliTest, ProyeccionRealesYProyectadas)
{
    // --hoy makes June the current month, and the range 202404 to 202406 includes both ends.
    const Corrida c = correr({"--hoy", "20240620", "proyeccion", "202404", "202406"});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    const QJsonArray filas = c.json().array();
    ASSERT_EQ(filas.size(), 4);  // April's two rows, then May and June projected
    const QJsonObject junio = filas[3].toObject();
    EXPECT_EQ(junio.value("mes_pago").toString(), "202406");
    EXPECT_EQ(junio.value("cuota").toInt(), 6);
    EXPECT_EQ(junio.value("monto_pagado").toDouble(), 0.0);
    EXPECT_EQ(junio.value("monto_alquiler").toDouble(), 100000.0);
    EXPECT_EQ(junio.value("honorarios").toDouble(), 6050.0);
    // Projected rows take today's date as their creation date and carry the same 42 fields as
    // stored rows.
    EXPECT_EQ(junio.value("fecha_alta").toString(), "20240620");
    EXPECT_EQ(junio.keys().size(), 42);
}

TEST_F(LiquidacionesCliTest, UsoIncorrectoYContratoInexistente)
{
    struct Caso {
        QStringList argumentos;
        int estado;
        const char *mensaje;
    };
    // The first five cases are malformed arguments and exit with 2; month 13 in 202413 fails the
    // same aaaamm check as a wrong shape would. The last three are well formed but refused, and
    // exit with 1.
    const std::vector<Caso> casos = {
        {{"mes", "x", "202404"}, 2, "El número de contrato debe ser un entero"},
        {{"mes", "1", "202413"}, 2, "El período debe tener el formato aaaamm"},
        {{"mes", "1"}, 2, "mes necesita"},
        {{"saldo"}, 2, "saldo necesita"},
        {{"proyeccion", "202406", "202404"}, 2, "El período desde no puede ser posterior"},
        // A hundred years: beyond what any report offers around today.
        {{"--hoy", "20240620", "proyeccion", "195001", "204912"}, 1,
         "Los períodos deben estar entre enero de 1999 y diciembre de 2049"},
        {{"saldo", "4711"}, 1, "No existe el contrato 4711."},
        {{"mes", "4711", "202404"}, 1, "No existe el contrato 4711."},
    };
    for (const Caso &caso : casos) {
        const Corrida c = correr(caso.argumentos);
        EXPECT_EQ(c.estado, caso.estado) << caso.argumentos.join(' ').toStdString();
        EXPECT_TRUE(c.errores.contains(QString::fromUtf8(caso.mensaje))) << c.errores.toStdString();
    }
}

}  // namespace
}  // namespace tenvora
