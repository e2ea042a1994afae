/*
 * Tests a contract's balance: what each month owes minus what was paid, up to a given day. Months
 * with real settlement rows use their own totals. Months without rows are projected from the rent
 * schedule and fixed services, and months without a price are ignored. SaldoContrato carries the
 * total, per-month detail, a display text and a table. It also marks the balance as unavailable
 * when the contract's rows do not start in a month it is in force.
 */
#include "settlements/saldocontrato.h"

#include "records/cargacontratos.h"
#include "settlements/cargaliquidaciones.h"
#include "support/impresionqt.h"
#include "support/datos/datosprueba.h"
#include "settlements/totalesserviciosfijos.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::ContratoPrueba;
using prueba::monto;

constexpr auto d = prueba::fecha;

class SaldoContratoTest : public ::testing::Test {
protected:
    // Loads the stored contract and computes its balance as of the given day.
    SaldoContrato saldo(qint64 idcontrato, const char *hoy)
    {
        const TContrato contrato = *obtenerContrato(oficina.db(), idcontrato);
        return CalcularSaldoContrato(oficina.db(), contrato, d(hoy));
    }

    prueba::OficinaDatos oficina;
};

TEST_F(SaldoContratoTest, EjemploDelMesPagadoEnDosVeces)
{
    const qint64 c = oficina.contrato();
    oficina.servicio(c, 1, 4, 3500, QStringLiteral("cuota 4"), true);
    // April's total is 100000 rent + 3500 + 2500 = 106000; with 60000 paid, 46000 is still owed.
    oficina.pago(c, "202404", 4, "100000", "60000", "3500", "2500");

    SaldoContrato s = saldo(c, "20240420");
    ASSERT_TRUE(s.disponible);
    EXPECT_EQ(s.saldo, monto("46000"));
    EXPECT_EQ(s.texto(true, "$"), "$ 46000");
    ASSERT_EQ(s.detalle.size(), 1u);
    const DetalleSaldoMes &abril = s.detalle.front();
    EXPECT_EQ(abril.cuota, 4);
    EXPECT_EQ(abril.periodo, "202404");
    EXPECT_EQ(abril.fechaInicio, "20240401");
    EXPECT_EQ(abril.fechaFin, "20240430");
    EXPECT_EQ(abril.vencimiento, "20240410");
    EXPECT_EQ(abril.total, monto("106000"));
    EXPECT_EQ(abril.pagado, monto("60000"));
    EXPECT_EQ(abril.saldo, monto("46000"));
    const TablaLista tabla = s.tablaDetalle("$");
    ASSERT_EQ(tabla.columnas.size(), 8u);
    EXPECT_EQ(tabla.columnas[4].titulo, "Día Vencimiento");
    EXPECT_EQ(tabla.filas.front(), (QStringList{"4", "Abril 2024", "01/04/2024", "30/04/2024", "10/04/2024",
                                                "$ 106000.00", "$ 60000.00", "$ 46000.00"}));

    // A second payment of 46000 clears the month. A zero balance is labelled in the tenant's
    // favour, and with the flag off the text reads "Desactivado".
    oficina.pago(c, "202404", 4, "100000", "46000", "3500", "2500");
    s = saldo(c, "20240420");
    EXPECT_EQ(s.saldo, Monto());
    EXPECT_EQ(s.texto(true, "$"), "$ 0 (A favor del inquilino)");
    EXPECT_EQ(s.texto(false, "$"), "Desactivado");
}

TEST_F(SaldoContratoTest, LosMesesSinLiquidarCuentanConAlquilerYServiciosFijos)
{
    const qint64 c = oficina.contrato();
    oficina.servicio(c, 1, 2, 200, QStringLiteral("feb"), false);
    oficina.servicio(c, 2, 3, 500.25, QStringLiteral("mar"), true);
    oficina.pago(c, "202401", 1, "100000", "60000", "3500");

    const SaldoContrato s = saldo(c, "20240315");
    ASSERT_TRUE(s.disponible);
    // January owes the rest of its own total; February and March are
    // projected from the schedule and the fixed services, not from January.
    EXPECT_EQ(s.saldo, monto("43500") + monto("100200") + monto("100500.25"));
    ASSERT_EQ(s.detalle.size(), 3u);
    EXPECT_EQ(s.detalle[1].total, monto("100200"));
    EXPECT_EQ(s.detalle[1].pagado, Monto());
    EXPECT_EQ(s.detalle[1].vencimiento, "20240212");  // the 10th was a Saturday
    EXPECT_EQ(s.detalle[2].cuota, 3);
}

TEST_F(SaldoContratoTest, CasosDeMesesPagadosSobrepagadosImpagosYSinPrecio)
{
    struct Caso {
        const char *nombre;
        std::vector<std::pair<const char *, const char *>> pagos;  // month, paid (rent 1000)
        const char *hoy;
        int cuotasConPrecio;
        const char *saldo;
        size_t lineas;
    };
    // Rent is 1000 throughout. With only 2 priced cuotas and today in April, January is paid,
    // February owes 1000, and March and April are ignored. A finished contract counts all 24
    // periods, so 23 × 1000 is owed.
    const std::vector<Caso> casos = {
        {"pagado justo", {{"202401", "1000"}}, "20240120", 24, "0", 1},
        {"pagado de más", {{"202401", "1200"}}, "20240120", 24, "-200", 1},
        {"renglón impago no se proyecta otra vez", {{"202401", "0"}}, "20240120", 24, "1000", 1},
        {"dos pagos", {{"202401", "600"}, {"202401", "400"}}, "20240220", 24, "1000", 2},
        {"meses sin precio no cuentan", {{"202401", "1000"}}, "20240420", 2, "1000", 2},
        {"antes del comienzo no se debe nada", {{"202401", "500"}}, "20231215", 24, "0", 0},
        {"terminado: cuentan todos los períodos", {{"202401", "1000"}}, "20270101", 24, "23000", 24},
    };
    for (const Caso &caso : casos) {
        prueba::OficinaDatos local;
        // Each case gets its own office, so contracts and rows from earlier cases do not add up.
        const qint64 c = local.contrato({}, 1000, caso.cuotasConPrecio);
        for (const auto &[mes, pagado] : caso.pagos)
            local.pago(c, QString::fromLatin1(mes), 1, "1000", pagado);
        const TContrato contrato = *obtenerContrato(local.db(), c);
        const SaldoContrato s = CalcularSaldoContrato(local.db(), contrato, d(caso.hoy));
        EXPECT_TRUE(s.disponible) << caso.nombre;
        EXPECT_EQ(s.saldo, monto(caso.saldo)) << caso.nombre << ": " << s.saldo.texto().toStdString();
        EXPECT_EQ(s.detalle.size(), caso.lineas) << caso.nombre;
    }
}

TEST_F(SaldoContratoTest, UnMesConRenglonImpagoNoSeProyecta)
{
    const qint64 c = oficina.contrato({}, 1000);
    oficina.pago(c, "202401", 1, "1000", "0");
    oficina.pago(c, "202402", 2, "1000", "300");
    const TContrato contrato = *obtenerContrato(oficina.db(), c);
    const ListaLiquidaciones reales = ObtenerLiquidacionesContrato(oficina.db(), c);
    const ListaLiquidaciones proyectadas =
        ProyectarLiquidacionesContrato(contrato, reales, TotalesServiciosFijos(), d("20240301"));
    // All periods are projected regardless of the given day, except January, whose unpaid row
    // still settles it. February's partly paid row is projected again with nothing paid.
    ASSERT_EQ(proyectadas.size(), 23u);  // every period but January
    EXPECT_EQ(proyectadas[0].mes_pago, "202402");
    EXPECT_EQ(proyectadas[0].monto_pagado, Monto());
    // Projected ids continue above the real rows.
    EXPECT_GT(proyectadas[0].id, reales.back().id);
    EXPECT_EQ(proyectadas[0].cuota, 2);
    EXPECT_EQ(proyectadas[0].fecha_alta, "20240301");
    EXPECT_EQ(CodigoGuardado(proyectadas[0].tipo_factura_honorarios), 1);
    EXPECT_EQ(proyectadas[0].monto_admin, monto("5"));
}

TEST_F(SaldoContratoTest, LaRescisionCortaElSaldoYSinPrimerMesVigenteNoHaySaldo)
{
    ContratoPrueba rescindido;
    rescindido.resicion = QStringLiteral("20240315");
    const qint64 c = oficina.contrato(rescindido);
    oficina.pago(c, "202401", 1, "100000", "100000");
    SaldoContrato s = saldo(c, "20240601");
    ASSERT_TRUE(s.disponible);
    // January is paid; February and March owe 100000 each; April starts after the 15 March
    // rescission and is not counted.
    EXPECT_EQ(s.saldo, monto("200000"));  // February and March; April began after the rescission
    EXPECT_EQ(s.detalle.back().periodo, "202403");

    const qint64 sinFilas = oficina.contrato();
    // A contract with no rows has no balance.
    EXPECT_FALSE(saldo(sinFilas, "20240601").disponible);
    EXPECT_EQ(saldo(sinFilas, "20240601").texto(true, "$"), "No Disponible");

    const qint64 antes = oficina.contrato();
    // The earliest row falls before the start, so there is no balance.
    oficina.pago(antes, "202312", -1, "100000", "100000");
    oficina.pago(antes, "202401", 1, "100000", "100000");
    EXPECT_FALSE(saldo(antes, "20240601").disponible);

    const qint64 despues = oficina.contrato(rescindido);
    // The only row falls after the rescission, so there is no balance either.
    oficina.pago(despues, "202405", 5, "100000", "100000");
    EXPECT_FALSE(saldo(despues, "20240601").disponible);
}

}  // namespace
}  // namespace tenvora
