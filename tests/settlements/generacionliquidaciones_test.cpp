/*
 * Tests GeneracionLiquidaciones, which for one month adds an open settlement row to each contract
 * that owes that month and has none open. The OficinaPagos fixture builds ten contracts. Each one
 * differs by start, end, rescission, rent ranges, payments or services, which decides whether it
 * is counted and whether it gets a row. generar runs a generation as of 15 Apr 2024. The tests
 * check the counters, the log and history, the new rows and their items and bills, that a second
 * run adds nothing, and that a failing contract rolls back only its own work.
 */
#include "settlements/generacionliquidaciones.h"

#include "core/basedatos.h"
#include "settlements/cargaliquidaciones.h"
#include "settlements/oficinapagos.h"
#include "support/impresionqt.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::monto;

// The month is given as yyyymm text.
const QString kMes = QStringLiteral("202404");

// Contracts around April 2024 (today 15/04/2024), each with what decides
// whether the month gets its open row.
class GeneracionTest : public ::testing::Test, public prueba::OficinaPagos {
protected:
    // Contracts are created in this order; the counters and log below rely on it.
    GeneracionTest()
    {
        // Two April services: a flagged 3500 and an unflagged one with amount 0, plus a May one
        // that must not be used.
        conServicios = contrato({.pagoAsegurado = true});
        servicio(conServicios, 1, 4, 3500, QStringLiteral("cuota 4"), true);
        servicio(conServicios, 2, 4, 0, QStringLiteral("medidor"), false);
        servicio(conServicios, 1, 5, 3600, QStringLiteral("cuota 5"), true);
        contrato({.comienzo = "20240402"});
        contrato({.vencimiento = "20240415"});
        contrato({.resicion = "20240331"});
        rescindidoEnElMes = contrato({.resicion = "20240401"});
        parcial = contrato();
        // A first April row, 60000 paid of 100000, with its extras and penalties, plus one item,
        // one bill and automatic tenant notes.
        primeraParcial = pago(parcial, kMes, 4, "100000", "60000", "3500", "2500");
        TAdicionalDescuento abl;
        abl.monto = 3500;
        abl.concepto = QStringLiteral("[ABL] cuota 4");
        darAltaListaAdicionalesDescuentos(db(), primeraParcial, {abl});
        tasa(primeraParcial, 1, 1, 3500);
        db().ejecutar(QStringLiteral("UPDATE liquidaciones SET notas_inquilino_auto = '* Adic. Inq.: $3500.- [ABL] cuota 4'"
                                     " WHERE id = :id"),
                      {{QStringLiteral(":id"), primeraParcial}});
        abierta = contrato();
        pago(abierta, kMes, 4, "100000", "0");
        contrato({}, 0);  // no rent ranges
        pagado = contrato();
        pago(pagado, kMes, 4, "100000", "100000");
        // No default ranges; rent 100000 up to cuota 4 and 120000 from cuota 5, so April's row has
        // to announce the change.
        cambia = contrato({}, 0);
        rango(cambia, 1, 4, 100000);
        rango(cambia, 5, 24, 120000);
    }

    GeneracionLiquidaciones generar()
    {
        // Today is fixed so contract dates compare the same on every run; the object is returned
        // for its counters.
        GeneracionLiquidaciones g(modulo, kMes, QDate(2024, 4, 15));
        g.ejecutar();
        return g;
    }
    qint64 filasDelMes(qint64 idcontrato)
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM liquidaciones WHERE idcontrato = :c AND mes_pago = :m"),
                      {{QStringLiteral(":c"), idcontrato}, {QStringLiteral(":m"), kMes}});
    }
    qint64 nuevaDe(qint64 idcontrato)
    {
        // MAX(id) picks the newest row of the month, which is the generated one.
        return contar(QStringLiteral("SELECT MAX(id) FROM liquidaciones WHERE idcontrato = :c AND mes_pago = :m"),
                      {{QStringLiteral(":c"), idcontrato}, {QStringLiteral(":m"), kMes}});
    }

    qint64 conServicios = 0;
    qint64 rescindidoEnElMes = 0;
    qint64 parcial = 0;
    qint64 primeraParcial = 0;
    qint64 abierta = 0;
    qint64 pagado = 0;
    qint64 cambia = 0;
};

TEST_F(GeneracionTest, UnaFilaAbiertaPorContratoQueDebeElMes)
{
    const qint64 liquidacionesAntes = contar(QStringLiteral("SELECT COUNT(*) FROM liquidaciones"));
    const GeneracionLiquidaciones g = generar();
    // Running in April: all but the three that start late, end early or were rescinded before it.
    EXPECT_EQ(g.procesados(), 7);
    EXPECT_EQ(g.total(), 7);
    EXPECT_EQ(g.generados(), 4);
    const auto linea = [](qint64 id) { return GeneracionLiquidaciones::LineaLog(id, kMes); };
    // Log lines follow contract creation order, only for contracts that got a row; the no-range,
    // open and paid ones are counted but skipped.
    EXPECT_EQ(g.log(), (QStringList{linea(conServicios), linea(rescindidoEnElMes), linea(parcial), linea(cambia)}));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM liquidaciones")), liquidacionesAntes + 4);
    // A single history entry is written for the whole run.
    EXPECT_EQ(historial(), QStringList{"Generando liquidaciones automáticas para periodo 202404|0|0"});

    // The month's first row: rent, terms, invoice type, fee and insured payment
    // from the contract, April's services as items and bills, renumbered.
    const TLiquidacion n = ObtenerLiquidacion(db(), nuevaDe(conServicios)).value();
    EXPECT_EQ(n.cuota, 4);
    EXPECT_EQ(n.monto_alquiler, monto("100000"));
    EXPECT_EQ(n.monto_pagado, Monto());
    EXPECT_EQ(n.punitorios, Monto());
    EXPECT_EQ(n.adicionales_inquilino, monto("3500"));
    EXPECT_EQ(n.descuentos_inquilino, Monto());
    EXPECT_EQ(n.adicionales_propietario, Monto());
    EXPECT_EQ(n.descuentos_propietario, monto("3500"));
    EXPECT_EQ(n.monto_admin, monto("5"));
    EXPECT_EQ(n.monto_punitorios, monto("0.5"));
    EXPECT_EQ(n.tipo_factura_honorarios, TipoFactura::A);
    EXPECT_EQ(n.honorarios, monto("6050"));  // 5 % of 100000 with 21 % VAT
    EXPECT_TRUE(n.pago_asegurado);
    EXPECT_EQ(n.fecha_alta, "20240415");
    EXPECT_EQ(n.fecha_modificacion, "20240415");
    EXPECT_EQ(n.fecha_liquidacion, "");
    EXPECT_EQ(n.fecha_vencimiento_liquidacion, "20240410");
    // Notes are manual and automatic parts joined with CRLF, so both empty gives just "\r\n".
    EXPECT_EQ(n.notasInquilino, "\r\n");
    EXPECT_EQ(n.notasPropietario, "\r\n");
    EXPECT_EQ(n.notasInquilinoManual, "");
    EXPECT_EQ(n.idcuentapago_inquilino, 0);
    const ListaAdicionalesDescuentos items = ObtenerAdicionalesDescuentos(db(), n.id);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].concepto, "[ABL] cuota 4");
    // para * 10 + tipo: 11 is the tenant addition, 22 the owner discount, both from the flagged
    // service.
    EXPECT_EQ(items[0].para * 10 + items[0].tipo, 11);
    EXPECT_EQ(items[1].para * 10 + items[1].tipo, 22);
    // Both April services become bills, the zero-amount one included.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM tasas WHERE idliquidacion = :l"), {{QStringLiteral(":l"), n.id}}), 2);

    // A partly paid month gets a further open row with the month's figures;
    // its items and bills are not repeated and its first row stays as it was.
    EXPECT_EQ(filasDelMes(parcial), 2);
    const TLiquidacion segunda = ObtenerLiquidacion(db(), nuevaDe(parcial)).value();
    EXPECT_EQ(segunda.monto_pagado, Monto());
    EXPECT_EQ(segunda.punitorios, monto("2500"));
    EXPECT_EQ(segunda.adicionales_inquilino, monto("3500"));
    EXPECT_EQ(segunda.monto_alquiler, monto("100000"));
    EXPECT_EQ(segunda.cuota, 4);
    // The automatic note is carried over after an empty manual part.
    EXPECT_EQ(segunda.notasInquilino, "\r\n* Adic. Inq.: $3500.- [ABL] cuota 4");
    const TLiquidacion primera = ObtenerLiquidacion(db(), primeraParcial).value();
    EXPECT_EQ(primera.monto_pagado, monto("60000"));
    EXPECT_EQ(primera.notasInquilinoAuto, "* Adic. Inq.: $3500.- [ABL] cuota 4");
    // Items and bills stay one each, the ones on the first row; the new row does not repeat them.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM adicionalesdescuentos a JOIN liquidaciones l"
                                    " ON l.id = a.idliquidacion WHERE l.idcontrato = :c"),
                     {{QStringLiteral(":c"), parcial}}),
              1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM tasas t JOIN liquidaciones l ON l.id = t.idliquidacion"
                                    " WHERE l.idcontrato = :c"),
                      {{QStringLiteral(":c"), parcial}}),
              1);

    // An open row, a fully paid month: nothing new.
    EXPECT_EQ(filasDelMes(abierta), 1);
    EXPECT_EQ(filasDelMes(pagado), 1);

    // Next month's rent is told to the tenant.
    const TLiquidacion conNota = ObtenerLiquidacion(db(), nuevaDe(cambia)).value();
    // The next cuota's rent differs, so a manual note is added, and the full notes are it plus
    // CRLF.
    EXPECT_EQ(conNota.notasInquilinoManual, "A partir del próximo mes, el monto de alquiler será de $120000");
    EXPECT_EQ(conNota.notasInquilino, "A partir del próximo mes, el monto de alquiler será de $120000\r\n");

    // A second run finds every month with its open row.
    const GeneracionLiquidaciones otra = generar();
    // Generation is repeatable: the same seven contracts are counted and none get a row.
    EXPECT_EQ(otra.procesados(), 7);
    EXPECT_EQ(otra.generados(), 0);
    EXPECT_TRUE(otra.log().isEmpty());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM liquidaciones")), liquidacionesAntes + 4);
}

TEST_F(GeneracionTest, UnaFallaDejaIntactoSuContratoYLosAnterioresConLoSuyo)
{
    // The last contracts: one whose bills cannot be written, one after it.
    const qint64 fallido = contrato();
    // An unflagged April service, so generating this contract must write a bill.
    servicio(fallido, 1, 4, 1200, QStringLiteral("abril"), false);
    const qint64 despues = contrato();
    // The trigger aborts bill inserts only for this contract's rows, found through the
    // settlement's contract.
    db().ejecutar(QStringLiteral("CREATE TRIGGER sin_tasas BEFORE INSERT ON tasas"
                                 " WHEN (SELECT idcontrato FROM liquidaciones WHERE id = NEW.idliquidacion) = %1"
                                 " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")
                      .arg(fallido));
    const qint64 items = contar(QStringLiteral("SELECT COUNT(*) FROM adicionalesdescuentos"));

    GeneracionLiquidaciones g(modulo, kMes, QDate(2024, 4, 15));
    // The total counts every contract before running: the fixture's ten less the three out of
    // range, plus the two new ones.
    EXPECT_EQ(g.total(), 9);
    EXPECT_THROW(g.ejecutar(), ErrorSql);
    // The seven earlier contracts are done, four with rows, when this contract's bill fails; the
    // one after it is never reached.
    EXPECT_EQ(g.procesados(), 7);
    EXPECT_EQ(g.generados(), 4);
    // Its row and items went back with the failure; the contracts before it keep theirs.
    EXPECT_EQ(filasDelMes(fallido), 0);
    EXPECT_EQ(filasDelMes(despues), 0);
    EXPECT_EQ(filasDelMes(conServicios), 1);
    EXPECT_EQ(filasDelMes(parcial), 2);
    // Only conServicios's two items remain new; the failed contract's items went back with its
    // row.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM adicionalesdescuentos")), items + 2);
    // A failed run writes no history entry.
    EXPECT_TRUE(historial().isEmpty());
}

}  // namespace
}  // namespace tenvora
