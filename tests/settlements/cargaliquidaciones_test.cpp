/*
 * Tests the settlement loading and writing functions against an OficinaDatos database. It covers
 * reading a settlement by id or by contract and month, listing a contract's settlements and
 * summing what was paid in a month up to a given row. It also covers writing adjustment items in
 * one transaction, filtering them by para and tipo, and building a new month's default items from
 * the contract's services. The last test checks the startup repair, which deletes half-written
 * rows. Each test writes rows through the fixture or raw SQL and checks what the functions read
 * back.
 */
#include "settlements/cargaliquidaciones.h"

#include "core/dmodule1.h"
#include "core/impuestos.h"
#include "records/tasacontrato.h"
#include "support/impresionqt.h"
#include "support/datos/datosprueba.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::monto;

class CargaLiquidacionesTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each test starts from its own office database.
    prueba::OficinaDatos oficina;
};

TEST_F(CargaLiquidacionesTest, UnRenglonSeLeeEnteroYExactoConSusTextosTalCual)
{
    // Round trip of every field with awkward values: four decimals, a quote and CRLF in notes, a
    // note equal to a column name; the row read back must equal what was written.
    const qint64 c = oficina.contrato();
    TLiquidacion l;
    l.idcontrato = c;
    l.mes_pago = QStringLiteral("202404");
    l.cuota = 4;
    l.monto_alquiler = monto("100000");
    l.monto_pagado = monto("60000.1234");
    l.punitorios = monto("2500.5");
    l.adicionales_inquilino = monto("3500");
    l.descuentos_inquilino = monto("0.01");
    l.adicionales_propietario = monto("7");
    l.descuentos_propietario = monto("3500");
    l.monto_admin = monto("5");
    l.monto_punitorios = monto("0.5");
    l.tipo_monto_admin = TipoMontoAdmin::PorcentajeAlquilerYPunitorios;
    l.tipo_monto_punitorios = TipoMontoPunitorios::MontoFijoDiario;
    l.honorarios = monto("6201.25");
    l.tipo_factura_honorarios = TipoFactura::A;
    l.fecha_liquidacion = QStringLiteral("20240415");
    l.fecha_liquidacion_propietario = QStringLiteral("20240420");
    l.fecha_alta = QStringLiteral("20240415");
    l.fecha_modificacion = QStringLiteral("20240416");
    l.notasInquilino = QStringLiteral("dijo \"pago\"\r\n* Adic. Inq.: $3500.- [ABL]");
    l.notasPropietario = QStringLiteral("notas");  // a value equal to a column name stays a text
    l.notasInternas = QStringLiteral("interna");
    l.notasInquilinoManual = QStringLiteral("dijo \"pago\"");
    l.notasInquilinoAuto = QStringLiteral("* Adic. Inq.: $3500.- [ABL]");
    l.notasPropietarioManual = QStringLiteral("m");
    l.notasPropietarioAuto = QStringLiteral("a");
    l.pago_asegurado = true;
    l.fecha_vencimiento_liquidacion = QStringLiteral("20240410");
    const qint64 id = oficina.liquidacion(l);

    // The writer stamps the creation time, so the test only checks that it is set, then clears
    // both timestamps and fills the new id before comparing the whole struct.
    TLiquidacion leida = ObtenerLiquidacion(oficina.db(), id).value();
    EXPECT_FALSE(leida.fechahora_creacion.isEmpty());
    leida.fechahora_creacion.clear();
    leida.fechahora_modificacion.clear();
    l.id = id;
    EXPECT_EQ(leida, l);

    // An unknown id gives an empty optional, not an exception.
    EXPECT_FALSE(ObtenerLiquidacion(oficina.db(), 4711));
}

TEST_F(CargaLiquidacionesTest, ElMesSeLeePorSuPrimerRenglonYLaListaVaEnOrdenDeId)
{
    const qint64 c = oficina.contrato();
    const qint64 otro = oficina.contrato();
    // May is inserted first so id order and month order differ; the other contract's April row
    // must be ignored by every query below.
    const qint64 mayo = oficina.pago(c, "202405", 5, "1000", "1000");
    const qint64 primera = oficina.pago(c, "202404", 4, "1000", "600");
    oficina.pago(otro, "202404", 4, "9", "9");
    const qint64 segunda = oficina.pago(c, "202404", 4, "1000", "400");

    // By contract and month the lowest id wins: the first April row, not the later one.
    EXPECT_EQ(ObtenerLiquidacion(oficina.db(), c, "202404").value().id, primera);
    EXPECT_FALSE(ObtenerLiquidacion(oficina.db(), c, "202406"));

    // The list follows id order, so May comes first although its month is later.
    const ListaLiquidaciones lista = ObtenerLiquidacionesContrato(oficina.db(), c);
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].id, mayo);
    EXPECT_EQ(lista[2].id, segunda);

    // Totals run up to and including the given row: 600 for the first April row, 600 + 400 = 1000
    // for the second; a row from another month gives nullopt.
    EXPECT_EQ(GetTotalPagadoMesHastaLiquidacion(oficina.db(), c, primera, "202404"), monto("600"));
    EXPECT_EQ(GetTotalPagadoMesHastaLiquidacion(oficina.db(), c, segunda, "202404"), monto("1000"));
    EXPECT_EQ(GetTotalPagadoMesHastaLiquidacion(oficina.db(), c, mayo, "202404"), std::nullopt);
}

TEST_F(CargaLiquidacionesTest, ItemsSeGrabanEnUnaTransaccionYSeFiltranPorParaYTipo)
{
    TAdicionalDescuento a;
    a.monto = 3500;
    a.concepto = QStringLiteral("[ABL] \"cuota\" 4");
    // Item a is para 1, tipo 1; b gets para 2, tipo 2 below, so the filters can tell them apart.
    a.para = 1;
    a.tipo = 1;
    TAdicionalDescuento b = a;
    b.para = 2;
    b.tipo = 2;
    b.idliquidacion = 99;  // the list form writes under the given id
    // With an explicit id both items are written under 12, whatever b carries; an empty list
    // writes nothing and does not fail.
    darAltaListaAdicionalesDescuentos(oficina.db(), 12, {a, b});
    darAltaListaAdicionalesDescuentos(oficina.db(), 12, {});

    const ListaAdicionalesDescuentos todos = ObtenerAdicionalesDescuentos(oficina.db(), 12);
    ASSERT_EQ(todos.size(), 2u);
    EXPECT_EQ(todos[0].concepto, a.concepto);
    EXPECT_EQ(todos[1].idliquidacion, 12);
    // Filtering on para and tipo: (2, 2) matches b only, and (1, 2) matches neither.
    EXPECT_EQ(ObtenerAdicionalesDescuentos(oficina.db(), 12, 2, 2).size(), 1u);
    EXPECT_EQ(ObtenerAdicionalesDescuentos(oficina.db(), 12, 1, 2).size(), 0u);
    // Settlement id 0 has no items.
    EXPECT_TRUE(ObtenerAdicionalesDescuentos(oficina.db(), 0).empty());
    EXPECT_EQ(ObtenerAdicionalDescuento(oficina.db(), todos[1].id)->para, 2);
    EXPECT_FALSE(ObtenerAdicionalDescuento(oficina.db(), 4711).has_value());

    // Each keeping its own settlement; a failure writes none of them.
    b.idliquidacion = 13;
    // The overload without an id writes each item under its own idliquidacion.
    darAltaListaAdicionalesDescuentos(oficina.db(), ListaAdicionalesDescuentos{b});
    EXPECT_EQ(ObtenerAdicionalesDescuentos(oficina.db(), 13).size(), 1u);
    // The trigger aborts only the insert of concept 'rompe', which comes after a valid item in the
    // same call.
    oficina.db().ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON adicionalesdescuentos"
                                         " WHEN NEW.concepto = 'rompe' BEGIN SELECT RAISE(ABORT, 'no'); END"));
    TAdicionalDescuento roto = a;
    roto.concepto = QStringLiteral("rompe");
    // ErrorSql reaches the caller, and the rollback also drops item a, so settlement 14 is left
    // with nothing.
    EXPECT_THROW(darAltaListaAdicionalesDescuentos(oficina.db(), 14, {a, roto}), ErrorSql);
    EXPECT_TRUE(ObtenerAdicionalesDescuentos(oficina.db(), 14).empty());
}

TEST_F(CargaLiquidacionesTest, LosServiciosDelMesSonLosItemsDeUnMesNuevo)
{
    const qint64 c = oficina.contrato();
    // Of the four services, three belong to cuota 4: a flagged one with text, an unflagged one
    // without text, and one with amount 0; the fourth is for cuota 5.
    oficina.servicio(c, 1, 4, 3500, QStringLiteral(" cuota 4 \"abril\""), true);
    oficina.servicio(c, 3, 4, 1200.5, QString(), false);
    oficina.servicio(c, 2, 4, 0, QStringLiteral("sin monto"), true);
    oficina.servicio(c, 1, 5, 99, QStringLiteral("mayo"), true);
    const TImpuestos impuestos = CompletarNombresImpuestos(oficina.db());

    // For cuota 4 the flagged service yields two items (1/1 and 2/2) and the unflagged one yields
    // one; the zero amount and cuota 5 yield none.
    const ListaAdicionalesDescuentos items = AdicionalesDescuentosPorDefecto(oficina.db(), c, 4, impuestos);
    ASSERT_EQ(items.size(), 3u);
    // The concept is "[tax name]", a space and the service text as stored, so the text's own
    // leading space leaves two spaces.
    const QString abl = QStringLiteral("[") + impuestos.impuesto(1) + QStringLiteral("]  cuota 4 \"abril\"");
    EXPECT_EQ(items[0].concepto, abl);
    EXPECT_EQ(items[0].para, 1);
    EXPECT_EQ(items[0].tipo, 1);
    EXPECT_EQ(items[1].concepto, abl);
    EXPECT_EQ(items[1].para, 2);
    EXPECT_EQ(items[1].tipo, 2);
    // A service without text leaves the bare bracketed name; new-month items carry idliquidacion 0
    // until written.
    EXPECT_EQ(items[2].concepto, QStringLiteral("[") + impuestos.impuesto(3) + QStringLiteral("]"));
    EXPECT_EQ(items[2].idliquidacion, 0);
    // Tenant additions total 3500 + 1200.5 = 4700.5; owner discounts hold only the 3500 mirror.
    EXPECT_EQ(TLiquidacion::GetMontoTotalAdicionalesDescuentoDeLista(items, 1, 1), monto("4700.5"));
    EXPECT_EQ(TLiquidacion::GetMontoTotalAdicionalesDescuentoDeLista(items, 2, 2), monto("3500"));

    // Built from cuota 5's rates with id 8: the single flagged service gives two items, both under
    // id 8.
    const ListaAdicionalesDescuentos conId =
        obtenerListaAdicionalesDescuentos(8, ObtenerTasasContrato(oficina.db(), c, 5, true), impuestos);
    ASSERT_EQ(conId.size(), 2u);
    EXPECT_EQ(conId[1].idliquidacion, 8);
}

TEST_F(CargaLiquidacionesTest, LaReparacionDeInicioBorraSoloRenglonesAMedioEscribir)
{
    const qint64 c = oficina.contrato();
    const qint64 buena = oficina.pago(c, "202401", 1, "1000", "0");
    // Raw inserts leave most columns at their defaults, mimicking rows whose writing stopped
    // midway.
    oficina.db().ejecutar(QStringLiteral("INSERT INTO liquidaciones (idcontrato, mes_pago) VALUES (:c, '202402')"),
                          {{QStringLiteral(":c"), c}});
    oficina.db().ejecutar(
        QStringLiteral("INSERT INTO liquidaciones (idcontrato, mes_pago, cuota) VALUES (:c, '202403', 3)"),
        {{QStringLiteral(":c"), c}});
    TDModule1 modulo;
    QString error;
    // TDModule1 opens the same file on its own connection, as at program start.
    ASSERT_TRUE(modulo.abrirArchivo(oficina.archivoBase(), &error)) << error.toStdString();
    modulo.repararLiquidaciones();
    // Of three rows, two remain, and the fixture's complete row is one of them.
    EXPECT_EQ(oficina.contar(QStringLiteral("SELECT COUNT(*) FROM liquidaciones")), 2);
    EXPECT_EQ(ObtenerLiquidacion(oficina.db(), buena).value().id, buena);
}

}  // namespace
}  // namespace tenvora
