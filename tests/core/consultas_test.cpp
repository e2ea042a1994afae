/*
 * Checks the queries that look up and total the settlements of a contract for a yyyyMM month, and
 * the receipt kind read per contract. The fixture adds the extra-charge, discount and receipt-kind
 * columns, then inserts two contracts and three settlements, all for contract 1. Totals come back
 * as an optional Monto, with no value when the month has no rows.
 */
#include "core/basedatos.h"
#include "core/consultas.h"
#include "support/oficinaprueba.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tenvora;

namespace {

// One contract with two settlements in March (amounts whose binary doubles
// do not add up exactly) and one in April.
class ConsultasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BaseDatos &db = oficina.db();
        db.ejecutar("ALTER TABLE liquidaciones ADD COLUMN adicionales NUMERIC(7,2) DEFAULT 0");
        db.ejecutar("ALTER TABLE liquidaciones ADD COLUMN descuentos NUMERIC(7,2) DEFAULT 0");
        db.ejecutar("ALTER TABLE contratos ADD COLUMN tipo_recibo_inquilino INTEGER NOT NULL DEFAULT 0");
        db.ejecutar("ALTER TABLE contratos ADD COLUMN tipo_recibo_propietario INTEGER NOT NULL DEFAULT 0");
        db.ejecutar("INSERT INTO contratos (id, tipo_recibo_inquilino, tipo_recibo_propietario) VALUES (1, 2, 0)");
        db.ejecutar("INSERT INTO contratos (id, tipo_recibo_inquilino, tipo_recibo_propietario) VALUES (2, 0, 3)");
        const char *alta = "INSERT INTO liquidaciones (id, idcontrato, mes_pago, monto_alquiler, punitorios, "
                           "monto_pagado, adicionales, descuentos) VALUES (:id, 1, :mes, :alquiler, :punitorios, "
                           ":pagado, :adicionales, :descuentos)";
        struct Fila { int id; const char *mes; double alquiler, punitorios, pagado, adicionales, descuentos; };
        // Rows 7 and 9 fall in March and row 12 in April; contract 2 gets none.
        for (const Fila &f : std::vector<Fila>{{7, "202403", 1000.10, 0.2, 600.1, 15.005, 0.7},
                                               {9, "202403", 0, 0, 400.2, 0, 0},
                                               {12, "202404", 1100, 0, 0, 0, 0}})
            db.ejecutar(alta, {{":id", f.id}, {":mes", f.mes}, {":alquiler", f.alquiler}, {":punitorios", f.punitorios},
                               {":pagado", f.pagado}, {":adicionales", f.adicionales}, {":descuentos", f.descuentos}});
    }

    prueba::OficinaPrueba oficina;
};

TEST_F(ConsultasTest, LookupsOfAMonth)
{
    BaseDatos &db = oficina.db();
    // MaxId reads the largest id, giving 0 for an empty table. It throws for a table name that is
    // empty or carries extra SQL.
    EXPECT_EQ(MaxId(db, "liquidaciones"), 12);
    EXPECT_EQ(MaxId(db, "tasas"), 0);
    EXPECT_THROW(MaxId(db, "liquidaciones; DROP TABLE contratos"), std::invalid_argument);
    EXPECT_THROW(MaxId(db, ""), std::invalid_argument);

    EXPECT_EQ(MesPagoDeLiquidacion(db, 9), "202403");
    // An unknown settlement id gives an empty month.
    EXPECT_EQ(MesPagoDeLiquidacion(db, 99), "");

    EXPECT_EQ(CantidadLiquidacionesMes(db, 1, "202403"), 2);
    EXPECT_EQ(CantidadLiquidacionesMes(db, 1, "202405"), 0);
    // The first settlement of a month is the lowest id, and -1 means the contract has none that
    // month.
    EXPECT_EQ(IdPrimeraLiquidacionMes(db, 1, "202403"), 7);
    EXPECT_EQ(IdPrimeraLiquidacionMes(db, 2, "202403"), -1);
}

TEST_F(ConsultasTest, MonthTotalsAreExactAndRoundedToCents)
{
    BaseDatos &db = oficina.db();
    // 600.1 + 400.2 totals exactly 1000.30 even though their doubles do not add up exactly.
    EXPECT_EQ(TotalPagadoMes(db, 1, "202403"), Monto::desdeTexto("1000.30"));
    // A month with rows but nothing paid gives zero, while a month with no rows gives no value.
    EXPECT_EQ(TotalPagadoMes(db, 1, "202404"), Monto());
    EXPECT_FALSE(TotalPagadoMes(db, 1, "202405").has_value());
    // 1000.10 + 0.20 + 15.005 - 0.70, the extra charge's half cent going up.
    EXPECT_EQ(TotalAPagarMes(db, 1, "202403"), Monto::desdeTexto("1014.61"));
    EXPECT_EQ(TotalAPagarMes(db, 1, "202404"), Monto::desdeEntero(1100));
    // Contract 2 has no settlements, so there is no total.
    EXPECT_FALSE(TotalAPagarMes(db, 2, "202403").has_value());
}

// para 1 reads the owner column and para 2 the tenant column. A stored 0, any other para and an
// unknown contract all give 1. For example, contract 1 (tenant 2, owner 0) gives 2 for para 2 and
// 1 for para 1.
TEST_F(ConsultasTest, ReceiptTypeOfAContract)
{
    BaseDatos &db = oficina.db();
    struct Caso { qint64 contrato; int para; int esperado; };
    const std::vector<Caso> casos = {
        {1, 2, 2}, {1, 1, 1}, {2, 1, 3}, {2, 2, 1}, {1, 3, 1}, {99, 2, 1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TipoReciboContrato(db, c.contrato, c.para), c.esperado) << c.contrato << " " << c.para;
}

}  // namespace
