#include "core/errorconversion.h"
#include "support/datos/datosprueba.h"
#include "records/renumeracioncuotas.h"
#include "support/oficinaprueba.h"

#include <gtest/gtest.h>

#include <functional>

namespace tenvora {
namespace {


struct CasoCuota {
    const char *mesPago;
    QVariant cuotaGuardada;
    QVariant esperada;
};

// A contract that starts on 15/03/2024, whatever its settlements were numbered from.
const std::vector<CasoCuota> kCasos = {
    {"202403", 0, 1},
    {"202404", 1, 2},
    {"202402", 0, -1},  // the month before the start: no instalment 0
    {"202401", 5, -2},
    {"202503", 13, 13},  // already right
    {"202312", QVariant(), -3},  // never numbered
    {"", 7, 7},          // not a month: left as it is
    {"2024", 8, 8},
};

// In a working table the extra one goes by the stored number: projected rows
// (0) before the start become 0, never-numbered rows get none.
const std::vector<CasoCuota> kCasosTablaDeTrabajo = {
    {"202403", 0, 1},
    {"202404", 1, 2},
    {"202402", 0, 0},
    {"202401", 5, -1},
    {"202503", 13, 13},
    {"202312", QVariant(), -3},
    {"", 7, 7},
    {"2024", 8, 8},
};

class RenumeracionCuotasTest : public ::testing::Test {
protected:
    // Writes the cases' rows into the table, runs the renumbering and checks every row.
    void comprobar(const QString &tabla, const std::function<int()> &renumerar,
                   const std::vector<CasoCuota> &casos = kCasos)
    {
        const qint64 contrato = oficina.contrato({.comienzo = "20240315", .vencimiento = "20260314"}, 0);
        const qint64 otro = oficina.contrato({.codigo = "2", .comienzo = "20200101", .vencimiento = "20201231"}, 0);
        std::vector<qint64> filas;
        int cambios = 0;
        for (const CasoCuota &caso : casos) {
            filas.push_back(oficina.mesLiquidado(contrato, caso.mesPago, caso.cuotaGuardada, tabla));
            if (caso.cuotaGuardada != caso.esperada)
                ++cambios;
        }
        const qint64 ajena = oficina.mesLiquidado(otro, "202403", 0, tabla);
        idContrato = contrato;

        EXPECT_EQ(renumerar(), cambios);
        for (size_t i = 0; i < casos.size(); ++i) {
            const QVariant cuota = db.valor(QStringLiteral("SELECT cuota FROM %1 WHERE id = :id").arg(tabla), {{":id", filas[i]}});
            EXPECT_EQ(cuota.toInt(), casos[i].esperada.toInt()) << casos[i].mesPago;
        }
        EXPECT_EQ(db.valor(QStringLiteral("SELECT cuota FROM %1 WHERE id = :id").arg(tabla), {{":id", ajena}}).toInt(), 0);
    }

    prueba::OficinaDatos oficina;
    BaseDatos &db = oficina.db();
    qint64 idContrato = 0;
};

TEST_F(RenumeracionCuotasTest, LiquidacionesDesdeElComienzoActual)
{
    comprobar(QStringLiteral("liquidaciones"), [&] { return RecalcularCuotas(db, idContrato); });
    EXPECT_EQ(RecalcularCuotas(db, idContrato), 0);  // nothing left to change
}

TEST_F(RenumeracionCuotasTest, TablaDeTrabajoSumaSegunLaCuotaGuardada)
{
    db.ejecutar("CREATE TABLE liquidaciones_temporal (id INTEGER PRIMARY KEY, idcontrato INTEGER, cuota INTEGER, "
                "mes_pago VARCHAR)");
    comprobar(QStringLiteral("liquidaciones_temporal"), [&] { return RecalcularCuotasTemporal(db, idContrato); },
              kCasosTablaDeTrabajo);
    EXPECT_THROW(RecalcularCuotasTemporal(db, idContrato, QStringLiteral("liquidaciones; DROP TABLE contratos")), ErrorSql);
    EXPECT_TRUE(db.existeTabla("contratos"));
}

TEST_F(RenumeracionCuotasTest, ContratoSinComienzoNoCambiaNada)
{
    const qint64 contrato = oficina.contrato({.comienzo = "", .vencimiento = "20260314"}, 0);
    const qint64 fila = oficina.mesLiquidado(contrato, "202404", 9);
    EXPECT_THROW(RecalcularCuotas(db, contrato), ErrorConversion);
    EXPECT_EQ(db.valor("SELECT cuota FROM liquidaciones WHERE id = :id", {{":id", fila}}).toInt(), 9);
    // Without settlements there is nothing to renumber, and an unknown contract has none.
    EXPECT_EQ(RecalcularCuotas(db, oficina.contrato({.codigo = "2", .comienzo = "", .vencimiento = "20260314"}, 0)), 0);
    EXPECT_EQ(RecalcularCuotas(db, 12345), 0);
}

}  // namespace
}  // namespace tenvora
