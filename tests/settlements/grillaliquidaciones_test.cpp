/*
 * Tests the settlements grid built from one contract's rows in a test office database. Each test
 * adds payments, notes or tax bills, rereads the contract, loads its grid data with
 * LeerDatosGrillaLiquidaciones and passes that data to G::construir, which returns rows holding
 * display cells, a kind, a state and a stripe. The same loaded data also answers month and id
 * lookups in memory. The last test checks column titles, widths and the mapping between tax kinds
 * and their column pairs.
 */
#include "settlements/grillaliquidaciones.h"

#include "records/cargacontratos.h"
#include "support/impresionqt.h"
#include "support/datos/datosprueba.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using Fila = FilaGrillaLiquidaciones;
using G = GrillaLiquidaciones;

class GrillaLiquidacionesTest : public ::testing::Test {
protected:
    // Creates the contract that every test adds rows to, and loads the tax names that titulos,
    // anchos and the tax columns are built from.
    void SetUp() override
    {
        idcontrato = oficina.contrato({}, 1000);
        impuestos = CompletarNombresImpuestos(oficina.db());
    }

    // Rereads the contract on each call so rows added after SetUp are included; 0 keeps every
    // month, and a count larger than the months held returns all rows, as filas(100) shows.
    std::vector<Fila> filas(int ultimosMeses = 0)
    {
        const TContrato contrato = *obtenerContrato(oficina.db(), idcontrato);
        return G::construir(LeerDatosGrillaLiquidaciones(oficina.db(), contrato, impuestos), ultimosMeses);
    }

    // Inserts one tax bill tied to a settlement row; the kind picks the column pair and the state
    // is reported in estadoTasa.
    void tasa(qint64 idliquidacion, int tipo, int estado, double monto, const QString &vence)
    {
        oficina.db().insertar(QStringLiteral("INSERT INTO tasas (idtipotasa, idliquidacion, monto, fecha_vencimiento,"
                                             " presentada, estado) VALUES (:t, :l, :m, :v, 0, :e)"),
                              {{QStringLiteral(":t"), tipo},
                               {QStringLiteral(":l"), idliquidacion},
                               {QStringLiteral(":m"), monto},
                               {QStringLiteral(":v"), vence},
                               {QStringLiteral(":e"), estado}});
    }

    prueba::OficinaDatos oficina;
    qint64 idcontrato = 0;
    TImpuestos impuestos;
};

TEST_F(GrillaLiquidacionesTest, PrimeraYSecundariaDelMesConSusColumnas)
{
    const qint64 primera = oficina.pago(idcontrato, "202404", 4, "1000", "600", "30.5", "12");
    const qint64 segunda = oficina.pago(idcontrato, "202404", 4, "1000", "442.5", "30.5", "12");
    tasa(primera, 3, 2, 1234.5, QStringLiteral("20240420"));
    tasa(primera, 3, 1, 99, QString());  // a second bill of the kind is not shown

    // Two rows of April with the same instalment: the first carries the month's amounts and the
    // second only its own payment.
    const std::vector<Fila> f = filas();
    ASSERT_EQ(f.size(), 2u);
    const QStringList &c = f[0].celdas;
    ASSERT_EQ(c.size(), G::kColumnas);
    EXPECT_EQ(f[0].tipo, Fila::Tipo::Primera);
    EXPECT_EQ(c[G::kMes], "   Abril 24\n   01/04 - 30/04");
    EXPECT_EQ(c[G::kCuota], "4");
    EXPECT_EQ(c[G::kAlquiler], "1000.00");
    EXPECT_EQ(c[G::kPunitorios], "12.00");
    EXPECT_EQ(c[G::kAdicionalesInquilino], "30.50");
    EXPECT_EQ(c[G::kDescuentosInquilino], "0.00");
    // Total is rent plus extras plus interest: 1000 + 30.50 + 12 = 1042.50, and 600 + 442.50 paid
    // covers it, so both rows end Saldado.
    EXPECT_EQ(c[G::kMontoTotal], "1042.50");
    EXPECT_EQ(c[G::kMontoPagado], "600.00");
    // 5 % of 1000 is 50, and invoice A adds 21 %: 50 x 1.21 = 60.50.
    EXPECT_EQ(c[G::kHonorarios], "$ 60.50");  // 5 % of the rent, invoice A
    EXPECT_EQ(c[G::kFecha], "15/04/2024");
    EXPECT_EQ(c[G::columnaTasa(3)], "1234.50");
    EXPECT_EQ(c[G::columnaFechaTasa(3)], "20/04/2024");
    // The test reads kind 3's state at index 2, the state of the first bill of that kind.
    EXPECT_EQ(f[0].estadoTasa[2], 2);
    EXPECT_EQ(c[G::columnaTasa(1)], "");
    EXPECT_EQ(c[G::kIdLiquidacion], QString::number(primera));

    // The secondary row shows only instalment, payment, date and id.
    EXPECT_EQ(f[1].tipo, Fila::Tipo::Secundaria);
    QStringList esperadas(G::kColumnas, QString());
    esperadas[G::kCuota] = "4";
    esperadas[G::kMontoPagado] = "442.50";
    esperadas[G::kFecha] = "15/04/2024";
    esperadas[G::kIdLiquidacion] = QString::number(segunda);
    EXPECT_EQ(f[1].celdas, esperadas);
    EXPECT_EQ(f[0].estado, Fila::Estado::Saldado);
    EXPECT_EQ(f[1].estado, Fila::Estado::Saldado);
    // Primary and secondary rows are both data rows, so they fall on different stripes.
    EXPECT_NE(f[0].franja, f[1].franja);
}

TEST_F(GrillaLiquidacionesTest, EstadosSeparadoresCuotasNoPositivasYUltimosMeses)
{
    oficina.pago(idcontrato, "202312", -1, "1000", "1000");
    oficina.pago(idcontrato, "202401", 1, "1000", "1200");
    oficina.pago(idcontrato, "202402", 2, "1000", "400");
    oficina.pago(idcontrato, "202405", 5, "1000", "1000");

    // Rows come out as -1, separator, 1, 2, separator, 5: a separator goes before 1 because -1 to
    // 1 skips a number, and before 5 because 2 to 5 skips.
    const std::vector<Fila> f = filas();
    ASSERT_EQ(f.size(), 6u);
    EXPECT_TRUE(f[0].cuotaNoPositiva);
    // -1 to 1 and 2 to 5 jump: a separator before each.
    EXPECT_EQ(f[1].tipo, Fila::Tipo::Separador);
    EXPECT_EQ(f[1].celdas[G::kCuota], "--");
    // Paid 1200 against 1000 due gives PagadoDeMas, while 400 against 1000 leaves Debe.
    EXPECT_EQ(f[2].estado, Fila::Estado::PagadoDeMas);
    EXPECT_EQ(f[3].estado, Fila::Estado::Debe);
    EXPECT_EQ(f[4].tipo, Fila::Tipo::Separador);
    EXPECT_EQ(f[5].estado, Fila::Estado::Saldado);
    EXPECT_FALSE(f[5].cuotaNoPositiva);
    // Stripes alternate over data rows only.
    EXPECT_EQ(f[0].franja, 0);
    EXPECT_EQ(f[2].franja, 1);
    EXPECT_EQ(f[3].franja, 0);

    // The last two months are 202402 and 202405, and the separator between them stays, giving
    // three rows.
    const std::vector<Fila> ultimos = filas(2);
    ASSERT_EQ(ultimos.size(), 3u);
    EXPECT_EQ(ultimos[0].mes_pago, "202402");
    EXPECT_EQ(ultimos[2].mes_pago, "202405");
    EXPECT_EQ(filas(100).size(), 6u);
}

TEST_F(GrillaLiquidacionesTest, NotasYMarcasDeRecibosImpresos)
{
    TLiquidacion l;
    l.idcontrato = idcontrato;
    l.mes_pago = QStringLiteral("202401");
    l.cuota = 1;
    l.notasInquilino = QStringLiteral("\r\n");
    l.notasInternas = QStringLiteral("llamar\r\nal garante");
    // Only the owner payment date is set below, so only the owner receipt flag is expected true.
    const qint64 id = oficina.liquidacion(l);
    oficina.db().ejecutar(QStringLiteral("UPDATE liquidaciones SET fecha_pago_propietario = '20240120' WHERE id = :id"),
                          {{QStringLiteral(":id"), id}});
    const std::vector<Fila> f = filas();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_TRUE(f[0].tieneNotas);
    const QString marco(26, QLatin1Char('-'));
    // Tenant notes made of a bare line break add no section; internal notes have CRLF turned into
    // LF and are framed by 26 dashes.
    EXPECT_EQ(f[0].hintNotas, "Notas internas: \n" + marco + "\nllamar\nal garante\n" + marco);
    EXPECT_FALSE(f[0].reciboInquilinoImpreso);
    EXPECT_TRUE(f[0].reciboPropietarioImpreso);
}

TEST_F(GrillaLiquidacionesTest, ConsultasEnMemoriaSobreTodasLasFilasAunqueSeMuestrenMenos)
{
    const qint64 enero = oficina.pago(idcontrato, "202401", 1, "1000", "600");
    const qint64 eneroB = oficina.pago(idcontrato, "202401", 1, "1000", "400");
    oficina.pago(idcontrato, "202402", 2, "1000", "1000");
    const TContrato contrato = *obtenerContrato(oficina.db(), idcontrato);
    const DatosGrillaLiquidaciones datos = LeerDatosGrillaLiquidaciones(oficina.db(), contrato, impuestos);
    // construir is limited to one month, yet every lookup below still sees January, both its rows
    // and February.
    EXPECT_EQ(G::construir(datos, 1).size(), 1u);
    EXPECT_TRUE(datos.ExisteMesLiquidacionMem("202401"));
    EXPECT_FALSE(datos.ExisteMesLiquidacionMem("202403"));
    EXPECT_EQ(datos.GetLiquidacionPrimeraDelMesMem("202401")->id, enero);
    EXPECT_EQ(datos.GetLiquidacionMem(eneroB)->monto_pagado, prueba::monto("400"));
    // Unknown ids give an empty optional and an empty month text.
    EXPECT_FALSE(datos.GetLiquidacionMem(4711).has_value());
    EXPECT_EQ(datos.GetMesLiquidacionMem(eneroB), "202401");
    EXPECT_EQ(datos.GetMesLiquidacionMem(4711), "");
    EXPECT_EQ(datos.GetMontoAlquilerMes("202401"), prueba::monto("1000"));
    EXPECT_EQ(datos.GetMontoAdminMes("202401"), prueba::monto("5"));
    EXPECT_EQ(datos.GetMontoPunitoriosMes("202401"), prueba::monto("0.5"));
    // A month with no rows gives empty optionals for its amounts and kinds.
    EXPECT_FALSE(datos.GetMontoAlquilerMes("202403"));
    EXPECT_FALSE(datos.GetTipoMontoAdminMes("202403"));
    EXPECT_EQ(datos.GetTipoMontoPunitoriosMes("202401"), TipoMontoPunitorios::PorcentajeDiario);
    EXPECT_EQ(datos.GetTipoFacturaHonorariosMes("202401"), TipoFactura::A);
}

TEST_F(GrillaLiquidacionesTest, TitulosYAnchos)
{
    const QStringList t = G::titulos(impuestos);
    ASSERT_EQ(t.size(), G::kColumnas);
    EXPECT_EQ(t[G::kAdicionalesInquilino], "Adicionales\nInquilino");
    EXPECT_EQ(t[G::columnaTasa(2)], impuestos.impuesto(2));
    EXPECT_EQ(t[G::columnaFechaTasa(10)], "Fecha");
    EXPECT_EQ(t[G::kIdLiquidacion], "IdLiquidacion");

    TImpuestos algunos = impuestos;
    // Index 1 of impuestos is treated as tax kind 2 here; hiding it gives zero width to both its
    // columns.
    algunos.impuestos[1].visible = false;
    const std::vector<int> todo = G::anchos(algunos, {true, true});
    EXPECT_EQ(todo[G::kAlquiler], 74);
    EXPECT_EQ(todo[G::columnaTasa(1)], 60);
    EXPECT_EQ(todo[G::columnaFechaTasa(1)], 72);
    EXPECT_EQ(todo[G::columnaTasa(2)], 0);
    EXPECT_EQ(todo[G::columnaFechaTasa(2)], 0);
    EXPECT_EQ(todo[G::kIdLiquidacion], 0);
    // With both flags false, rent, owner discounts and the tax date columns drop to zero width,
    // while the tax amount keeps 60 and the total stays visible.
    const std::vector<int> poco = G::anchos(algunos, {false, false});
    EXPECT_EQ(poco[G::kAlquiler], 0);
    EXPECT_EQ(poco[G::kDescuentosPropietario], 0);
    EXPECT_GT(poco[G::kMontoTotal], 0);
    EXPECT_EQ(poco[G::columnaFechaTasa(1)], 0);
    EXPECT_EQ(poco[G::columnaTasa(1)], 60);
    EXPECT_EQ(G::tipoTasaDeColumna(G::columnaFechaTasa(10)), 10);
    // A column that is not a tax column maps to kind 0.
    EXPECT_EQ(G::tipoTasaDeColumna(G::kFecha), 0);
}

}  // namespace
}  // namespace tenvora
