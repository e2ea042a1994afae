/*
 * Tests the month-level helpers of TLiquidacion over a plain list of rows, the rounding of a row's
 * total due, its fees by fee type and invoice code, and the text built from extras and discounts.
 * Rows of one month are told apart by id: the lowest id carries the month's amounts and payments
 * are added across all rows. Amounts are Monto values read from decimal text, and sums are rounded
 * to cents once at the end.
 */
#include "settlements/liquidacion.h"

#include "support/impresionqt.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Dereferences the parsed value, so only valid amount literals may be passed.
Monto m(const char *texto)
{
    return *Monto::desdeTexto(QString::fromLatin1(texto));
}

// Every row belongs to contract 7 and falls due on day 10 of its month.
TLiquidacion fila(qint64 id, const QString &mes, const char *alquiler, const char *pagado, const char *punitorios = "0",
                  const char *adicionales = "0", const char *descuentos = "0")
{
    TLiquidacion l;
    l.id = id;
    l.idcontrato = 7;
    l.mes_pago = mes;
    l.monto_alquiler = m(alquiler);
    l.monto_pagado = m(pagado);
    l.punitorios = m(punitorios);
    l.adicionales_inquilino = m(adicionales);
    l.descuentos_inquilino = m(descuentos);
    l.fecha_vencimiento_liquidacion = mes + QStringLiteral("10");
    return l;
}

TEST(TLiquidacionMesTest, ElPrimerRenglonDelMesLlevaLosMontosYLosPagosSeSuman)
{
    // Worked month: 100000 rent, 2500 interest, 3500 extras, paid 60000 then
    // 46000 in a secondary row; the list is not in id order.
    ListaLiquidaciones lista = {
        fila(12, "202404", "100000", "46000", "2500", "3500"),
        fila(9, "202404", "100000", "60000", "2500", "3500"),
        fila(5, "202403", "1000", "600"),
        fila(6, "202403", "999", "400.004"),
    };
    lista[1].fecha_vencimiento_liquidacion = QStringLiteral("20240410");
    lista[0].fecha_vencimiento_liquidacion = QStringLiteral("otro");
    // The first row in id order carries the amounts, even when it comes later.
    lista[0].monto_alquiler = m("1");

    // An absent month gives 0 rows, id -1, a null row, a zero total and an empty due date.
    EXPECT_EQ(TLiquidacion::GetCantidadLiquidacionesMes(lista, "202404"), 2);
    EXPECT_EQ(TLiquidacion::GetCantidadLiquidacionesMes(lista, "202405"), 0);
    EXPECT_EQ(TLiquidacion::GetIDPrimeraLiquidacionMes(lista, "202404"), 9);
    EXPECT_EQ(TLiquidacion::GetIDPrimeraLiquidacionMes(lista, "202405"), -1);
    // GetLiquidacion and the due date follow list order, while GetIDPrimeraLiquidacionMes follows
    // id order.
    EXPECT_EQ(TLiquidacion::GetLiquidacion(lista, "202404")->id, 12);  // list order
    EXPECT_EQ(TLiquidacion::GetLiquidacion(lista, "202405"), nullptr);
    // Amounts come from id 9 even though id 12 comes first with rent 1: 100000 + 2500 + 3500 =
    // 106000, and 60000 + 46000 paid matches it.
    EXPECT_EQ(TLiquidacion::GetTotalAPagarMes(lista, "202404"), m("106000"));
    EXPECT_EQ(TLiquidacion::GetTotalAPagarMes(lista, "202405"), Monto());
    EXPECT_EQ(TLiquidacion::GetTotalPagadoMes(lista, "202404"), m("106000"));
    // Paid up to id 9 counts only that row; up to id 12 it counts both rows.
    EXPECT_EQ(TLiquidacion::GetTotalPagadoMesHastaLiquidacion(lista, lista[1]), m("60000"));
    EXPECT_EQ(TLiquidacion::GetTotalPagadoMesHastaLiquidacion(lista, lista[0]), m("106000"));
    EXPECT_EQ(TLiquidacion::GetFechaVencimientoLiquidacionMes(lista, "202404"), "otro");
    EXPECT_EQ(TLiquidacion::GetFechaVencimientoLiquidacionMes(lista, "202401"), "");

    // 600 and 400.004: the sum is rounded to cents once.
    EXPECT_EQ(TLiquidacion::GetTotalAPagarMes(lista, "202403"), m("1000"));
    EXPECT_EQ(TLiquidacion::GetTotalPagadoMes(lista, "202403"), m("1000"));
    EXPECT_EQ(TLiquidacion::GetTotalPagadoMesHastaLiquidacion(lista, lista[2]), m("600"));
    EXPECT_FALSE(TLiquidacion::HayLiquidacionEnCero(lista, "202403"));
    lista[3].monto_pagado = Monto();
    // Clearing one row's payment makes the month report a zero row.
    EXPECT_TRUE(TLiquidacion::HayLiquidacionEnCero(lista, "202403"));
}

TEST(TLiquidacionMesTest, TotalAPagarRedondeaACentavosAlejandoseDelCero)
{
    struct Caso {
        const char *alquiler, *punitorios, *adicionales, *descuentos, *total;
    };
    // 1000.005 rounds up to 1000.01, 0.0049 drops, a -0.005 discount becomes -0.01, and 1000.1 +
    // 0.2 + 0.3 - 0.6 is exactly 1000.
    const std::vector<Caso> casos = {
        {"1000", "0.005", "0", "0", "1000.01"},
        {"1000", "0.0049", "0", "0", "1000"},
        {"0", "0", "0", "0.005", "-0.01"},
        {"100000", "2500", "3500", "0", "106000"},
        {"1000.1", "0.2", "0.3", "0.6", "1000"},
    };
    for (const Caso &c : casos) {
        TLiquidacion l = fila(1, "202401", c.alquiler, "0", c.punitorios, c.adicionales, c.descuentos);
        EXPECT_EQ(l.TotalAPagar(), m(c.total)) << c.alquiler << " " << c.punitorios << " " << c.descuentos;
    }
}

TEST(TLiquidacionMesTest, HonorariosDelRenglonConSusTiposYFacturas)
{
    struct Caso {
        int tipo;
        int factura;
        const char *alquiler, *punitorios, *tasa, *honorarios;
    };
    // Type 0 applies the rate to rent, type 2 to rent plus interest, type 1 is a fixed amount and
    // type 7 gives 0; invoice codes 1 and 2 add 21 %, codes 0 and 3 do not, as 10 % of 1050 = 105
    // becoming 127.05 or staying 105 shows.
    const std::vector<Caso> casos = {
        {0, 1, "100000", "2500", "5", "6050"},     // 5 % + 21 % shown apart
        {2, 1, "100000", "2500", "5", "6201.25"},  // on rent plus interest
        {2, 2, "1000", "50", "10", "127.05"},
        {2, 3, "1000", "50", "10", "105"},
        {1, 1, "1000", "50", "300", "363"},
        {0, 0, "1000", "0", "5", "50"},
        {1, 0, "1000", "0", "300", "300"},
        {7, 1, "1000", "0", "5", "0"},
        {0, 2, "1234.56", "0", "3.3", "49.30"},  // 40.74048 x 1.21 = 49.2959...
    };
    for (const Caso &c : casos) {
        TLiquidacion l = fila(1, "202401", c.alquiler, "0", c.punitorios);
        l.tipo_monto_admin = static_cast<TipoMontoAdmin>(c.tipo);
        l.tipo_factura_honorarios = static_cast<TipoFactura>(c.factura);
        l.monto_admin = m(c.tasa);
        EXPECT_EQ(l.CalcularHonorarios(), m(c.honorarios)) << c.tipo << "/" << c.factura << " " << c.alquiler;
    }
}

// para 1 is the tenant side and 2 the owner side, tipo 1 an extra and 2 a discount, as the texts
// below show.
TAdicionalDescuento item(double monto, const QString &concepto, int para, int tipo)
{
    TAdicionalDescuento a;
    a.monto = monto;
    a.concepto = concepto;
    a.para = para;
    a.tipo = tipo;
    return a;
}

TEST(TLiquidacionItemsTest, NotasAutomaticasYLineasDeAyuda)
{
    const ListaAdicionalesDescuentos soloAdicionales = {item(100, "luz", 1, 1), item(250.5, "gas\r\nagosto", 1, 1)};
    // Items of one kind are joined with " / ", amounts use the short text with ".-" after the
    // currency, and line breaks in a concept become spaces.
    EXPECT_EQ(TLiquidacion::GetTextoAdicionalesDescuentoDeLista(soloAdicionales, 1, "$"),
              "* Adic. Inq.: $100.- luz / $250.5.- gas agosto");
    EXPECT_EQ(TLiquidacion::GetTextoAdicionalesDescuentoDeLista(soloAdicionales, 2, "$"), "");

    const ListaAdicionalesDescuentos mezcla = {
        item(3500, "[ABL] cuota 4", 1, 1), item(3500, "[ABL] cuota 4", 2, 2), item(10, "bonif.", 1, 2),
        item(0.1, "redondeo\nmes", 2, 1),  item(20, "otra\rbonif.", 1, 2),
    };
    EXPECT_EQ(TLiquidacion::GetTextoAdicionalesDescuentoDeLista(mezcla, 1, "$"),
              "* Adic. Inq.: $3500.- [ABL] cuota 4\r\n* Desc. Inq.: $10.- bonif. / $20.- otra bonif.");
    EXPECT_EQ(TLiquidacion::GetTextoAdicionalesDescuentoDeLista(mezcla, 2, "U$D"),
              "* Adic. Prop.: U$D0.1.- redondeo mes\r\n* Desc. Prop.: U$D3500.- [ABL] cuota 4");
    // Discounts only: no leading line break.
    const ListaAdicionalesDescuentos soloDescuento = {item(10, "bonif.", 1, 2)};
    EXPECT_EQ(TLiquidacion::GetTextoAdicionalesDescuentoDeLista(soloDescuento, 1, "$"), "* Desc. Inq.: $10.- bonif.");

    // The hint puts each item on its own line and keeps the concept's line breaks as typed.
    EXPECT_EQ(TLiquidacion::GetTextoHintAdicionalesDescuentoDeLista(mezcla, 1, "$", 2),
              "$10.- bonif.\r\n$20.- otra\rbonif.");
    EXPECT_EQ(TLiquidacion::GetCantidadAdicionalesDescuentoDeLista(mezcla, 1, 2), 2);
    EXPECT_EQ(TLiquidacion::GetCantidadAdicionalesDescuentoDeLista(mezcla, 2, 1), 1);
    // 0.1 + 0.2 would not be 0.3 in binary; the sum is exact.
    const ListaAdicionalesDescuentos decimales = {item(0.1, "a", 1, 1), item(0.2, "b", 1, 1), item(-0.05, "c", 1, 1)};
    // 0.1 + 0.2 - 0.05 gives exactly 0.25; the other side has no items and sums to zero.
    EXPECT_EQ(TLiquidacion::GetMontoTotalAdicionalesDescuentoDeLista(decimales, 1, 1), m("0.25"));
    EXPECT_EQ(TLiquidacion::GetMontoTotalAdicionalesDescuentoDeLista(decimales, 2, 1), Monto());
}

TEST(TLiquidacionItemsTest, TextoMontoCortoSinCerosDeMas)
{
    // Trailing zeros are dropped, yet four decimals are kept when present.
    EXPECT_EQ(m("46000").textoCorto(), "46000");
    EXPECT_EQ(m("2500.50").textoCorto(), "2500.5");
    EXPECT_EQ(m("-0.0001").textoCorto(), "-0.0001");
    EXPECT_EQ(Monto().textoCorto(), "0");
    EXPECT_EQ(TextoMontoCorto(-0.0), "0");
    // Negative zero prints as 0, and a large value prints in full digits with no exponent.
    EXPECT_EQ(TextoMontoCorto(1e20), "100000000000000000000");
    EXPECT_EQ(TextoMontoCorto(250.5), "250.5");
}

}  // namespace
}  // namespace tenvora
