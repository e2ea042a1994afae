/*
 * Checks how contracts are read from and written to the database. obtenerContrato and
 * obtenerContratoPorCodigo load one contract with its rent ranges. ContratosEnMemoria loads every
 * contract at once and must build the same objects. GuardarMontosAlquiler rewrites a contract's
 * ranges and takes part in the caller's transaction. The CargaContratosTest fixture provides an
 * office database, with helpers to insert contracts, ranges and settled months.
 */
#include "core/errorconversion.h"
#include "records/cargacontratos.h"
#include "support/datos/datosprueba.h"
#include "support/oficinaprueba.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tenvora {
namespace {


class CargaContratosTest : public ::testing::Test {
protected:
    prueba::OficinaDatos oficina;
    BaseDatos &db = oficina.db();
};

TEST_F(CargaContratosTest, LeeCadaColumnaYLosRangosEnSuOrden)
{
    // Every column gets a distinct value so a swapped column would show up. notas holds a column
    // name to catch text mixed up with SQL. The second code is bound with quotes, a semicolon and
    // a comment marker that must read back unchanged.
    const qint64 id = db.insertar(
        "INSERT INTO contratos (codigo_interno, codigo_interno_2, idinmueble, idinquilino, idinquilino2, idgarante1, "
        "idgarante2, idgarante3, fecha_comienzo, fecha_vencimiento, fecha_resicion, dia_vencimiento_pago, "
        "monto_admin, monto_punitorios, tipo_monto_admin, tipo_monto_punitorios, tipo_factura_honorarios, "
        "factura_electronica, notas, tipo_recibo_inquilino, tipo_recibo_propietario, deposito_garantia, "
        "deposito_garantia_moneda, deposito_garantia_moneda_simbolo, moneda, moneda_simbolo, pago_asegurado, "
        "usa_icl, frecuencia_indexacion, resaltar) VALUES ('120', :codigo2, 4, 5, 6, 7, 8, 9, '20240315', "
        "'20260314', '', '5', 5.25, 0.1, 2, 1, 1, 1, 'fecha_comienzo', 3, 4, 50000, 'Dolares', 'U$D', 'Dolares', "
        "'U$D', 1, 1, 12, 3)",
        {{":codigo2", QStringLiteral("Lote \"B\"; ' --")}});
    // Ranges are written with instalments 13-24 first; the loaded list keeps that written order
    // rather than sorting by instalment.
    oficina.rango(id, 13, 24, 1200, 100);
    oficina.rango(id, 1, 12, 1000);

    const std::optional<TContrato> c = obtenerContrato(db, id);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->id, id);
    EXPECT_EQ(c->codigo_interno, "120");
    EXPECT_EQ(c->codigo_interno_2, "Lote \"B\"; ' --");
    EXPECT_EQ(std::vector<qint32>({c->idinmueble, c->idinquilino1, c->idinquilino2, c->idgarante1, c->idgarante2,
                                   c->idgarante3}),
              std::vector<qint32>({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(c->fecha_comienzo, "20240315");
    EXPECT_EQ(c->fecha_vencimiento, "20260314");
    EXPECT_EQ(c->fecha_resicion, "");
    EXPECT_EQ(c->dia_vencimiento_pago, "5");
    // Amounts are kept in ten-thousandths: 5.25 becomes 52500 and 0.1 becomes 1000.
    EXPECT_EQ(c->monto_admin.diezmilesimos(), 52500);
    EXPECT_EQ(c->monto_punitorios.diezmilesimos(), 1000);
    EXPECT_EQ(CodigoGuardado(c->tipo_monto_admin), 2);
    EXPECT_EQ(CodigoGuardado(c->tipo_monto_punitorios), 1);
    EXPECT_EQ(CodigoGuardado(c->tipo_factura_honorarios), 1);
    EXPECT_EQ(c->factura_electronica, 1);
    EXPECT_EQ(c->notas, "fecha_comienzo");
    EXPECT_EQ(CodigoGuardado(c->tipo_recibo_inquilino), 3);
    EXPECT_EQ(CodigoGuardado(c->tipo_recibo_propietario), 4);
    EXPECT_EQ(c->deposito_garantia, 50000);
    EXPECT_EQ(c->deposito_garantia_moneda, "Dolares");
    EXPECT_EQ(c->deposito_garantia_moneda_simbolo, "U$D");
    EXPECT_EQ(c->moneda, "Dolares");
    EXPECT_EQ(c->moneda_simbolo, "U$D");
    EXPECT_TRUE(c->pago_asegurado);
    EXPECT_EQ(c->usa_icl, TipoIndice::ICL);
    EXPECT_EQ(c->frecuencia_indexacion, 12);
    EXPECT_EQ(c->resaltar, 3);
    ASSERT_EQ(c->montos_alquiler.size(), 2u);
    // The fifth value is the sum of the third and fourth: 1200 + 100 = 1300, and 1000 + 0 = 1000.
    EXPECT_EQ(c->montos_alquiler[0], (TMontoAlquiler{13, 24, 1200, 100, 1300}));
    EXPECT_EQ(c->montos_alquiler[1], (TMontoAlquiler{1, 12, 1000, 0, 1000}));
    // The period count comes from the dates: 20240315 to 20260314 is 24 months. The second case
    // gets 12 with no ranges at all.
    EXPECT_EQ(c->GetTotalPeriodos(), 24);

    const std::optional<TContrato> porCodigo = obtenerContratoPorCodigo(db, QStringLiteral("120"));
    ASSERT_TRUE(porCodigo);
    EXPECT_EQ(*porCodigo, *c);
}

TEST_F(CargaContratosTest, SinRangosSinContratoYValoresNulos)
{
    const qint64 id = oficina.contrato({.comienzo = "20240101", .vencimiento = "20241231"}, 0);
    // NULL text columns must read back as empty strings. A stored 2 in pago_asegurado reads as
    // false, so only the shown value 1 means true.
    db.ejecutar("UPDATE contratos SET fecha_resicion = NULL, notas = NULL, pago_asegurado = 2 WHERE id = :id", {{":id", id}});
    const std::optional<TContrato> c = obtenerContrato(db, id);
    ASSERT_TRUE(c);
    // No ranges means an empty schedule, not a range of zeros covering instalment 0.
    EXPECT_TRUE(c->montos_alquiler.empty());
    // With no ranges, the frequency is 0.
    EXPECT_EQ(c->GetFrecuenciaDeMontosAlquiler(), 0);
    EXPECT_EQ(c->fecha_resicion, "");
    EXPECT_EQ(c->notas, "");
    EXPECT_FALSE(c->pago_asegurado);
    EXPECT_EQ(c->GetTotalPeriodos(), 12);
    // With no settled months the first period is empty. Afterwards it is the earliest of this
    // contract's months ("202402"), ignoring another contract's earlier "202312".
    EXPECT_EQ(c->GetPrimerPeriodoCargado(db), "");
    for (const char *mes : {"202403", "202402", "202405"})
        oficina.mesLiquidado(id, mes, 0);
    oficina.mesLiquidado(id + 1, "202312", 0); // another contract's
    EXPECT_EQ(c->GetPrimerPeriodoCargado(db), "202402");

    EXPECT_FALSE(obtenerContrato(db, id + 1));
    EXPECT_FALSE(obtenerContrato(db, 0));
    EXPECT_FALSE(obtenerContratoPorCodigo(db, QStringLiteral("999")));
    // A code equal to a column name finds nothing, so the code is compared as a value.
    EXPECT_FALSE(obtenerContratoPorCodigo(db, QStringLiteral("codigo_interno")));
}

TEST_F(CargaContratosTest, EnMemoriaArmaElMismoObjetoQueLaCargaDeUno)
{
    const qint64 a =
        oficina.contrato({.codigo = "1", .comienzo = "20230131", .vencimiento = "20240130", .resicion = "20230915"}, 0);
    const qint64 b = oficina.contrato({.codigo = "2", .comienzo = "20240315", .vencimiento = "20250314"}, 0);
    const qint64 malo = oficina.contrato({.codigo = "3", .comienzo = "", .vencimiento = "20250314"}, 0);
    const qint64 c = oficina.contrato({.codigo = "4", .comienzo = "20240101", .vencimiento = "20241231"}, 0);
    // Ranges written out of contract order, and one of a contract that no longer exists.
    oficina.rango(b, 1, 6, 900);
    oficina.rango(a, 1, 12, 1000);
    oficina.rango(999, 1, 12, 5);
    oficina.rango(b, 7, 12, 1100, 50);
    oficina.rango(malo, 1, 12, 700);

    ContratosEnMemoria memoria;
    memoria.cargar(db);
    EXPECT_EQ(memoria.cantidad(), 4);
    // ids come out in insertion order and include the contract with no start date, because cargar
    // itself does not fail on it.
    EXPECT_EQ(memoria.ids(), (std::vector<qint64>{a, b, malo, c}));
    for (const qint64 id : {a, b, c}) {
        const std::optional<TContrato> enMemoria = memoria.ObtenerContratoMem(id);
        ASSERT_TRUE(enMemoria) << id;
        // Each contract loaded into memory must equal the one loaded alone, ranges included.
        EXPECT_EQ(*enMemoria, *obtenerContrato(db, id)) << id;
    }
    EXPECT_EQ(memoria.ObtenerContratoMem(b)->montos_alquiler.size(), 2u);
    EXPECT_TRUE(memoria.ObtenerContratoMem(c)->montos_alquiler.empty());
    EXPECT_FALSE(memoria.ObtenerContratoMem(999));
    // A contract without a start date fails only when it is asked for.
    EXPECT_THROW(memoria.ObtenerContratoMem(malo), ErrorConversion);
    EXPECT_THROW(obtenerContrato(db, malo), ErrorConversion);
}

TEST_F(CargaContratosTest, GuardarRangosReescribeYUnFalloConservaLosAnteriores)
{
    const qint64 id = oficina.contrato({.comienzo = "20240101", .vencimiento = "20251231"}, 0);
    const qint64 otro = oficina.contrato({.codigo = "2", .comienzo = "20240101", .vencimiento = "20251231"}, 0);
    oficina.rango(id, 1, 24, 800);
    oficina.rango(otro, 1, 24, 500);

    const std::vector<TMontoAlquiler> nuevos = {{1, 12, 1000, 0, 1000}, {13, 24, 1100, 100, 1200}};
    GuardarMontosAlquiler(db, id, nuevos);
    EXPECT_EQ(obtenerContrato(db, id)->montos_alquiler, nuevos);
    // Saving replaces only this contract's ranges; the other contract keeps its single 1-24 range.
    EXPECT_EQ(obtenerContrato(db, otro)->montos_alquiler, (std::vector<TMontoAlquiler>{{1, 24, 500, 0, 500}}));

    // The editor's save fails after the ranges were rewritten: its one transaction keeps the old schedule.
    EXPECT_THROW(
        {
            Transaccion guardado(db);
            GuardarMontosAlquiler(db, id, {{1, 24, 1, 0, 1}});
            throw std::runtime_error("falla posterior");
        },
        std::runtime_error);
    EXPECT_EQ(obtenerContrato(db, id)->montos_alquiler, nuevos);

    // Saving an empty list removes all of the contract's ranges.
    GuardarMontosAlquiler(db, id, {});
    EXPECT_TRUE(obtenerContrato(db, id)->montos_alquiler.empty());
}

}  // namespace
}  // namespace tenvora
