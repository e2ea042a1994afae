/*
 * Checks MontoIndexado, which multiplies a whole Monto by a double coefficient and rounds to the
 * nearest unit, sending exact halves to the even unit. It also checks that results that don't fit
 * are rejected with ErrorConversion.
 */
#include "indexation/montoindexado.h"

#include "core/errorconversion.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

TEST(MontoIndexado, AlEnteroMasCercanoConLasMitadesAlPar)
{
    struct Caso {
        qint64 base;
        double coeficiente;
        qint64 esperado;
    };
    // 100001 × 1.5 = 150001.5 becomes 150002, the even neighbour. 5 × 0.5 = 2.5 becomes 2, and 7 ×
    // 0.5 = 3.5 becomes 4. 333333.999999 rounds up to 333334, and a zero base or zero coefficient
    // gives 0.
    const Caso casos[] = {
        {100000, 2.325, 232500},
        {150000, 1.340096, 201014},             // 201014.4
        {200000, 1.04 * 1.03 * 1.025, 219596},  // the IPC product as a double
        {100001, 1.5, 150002},                  // 150001.5: halves go to the even unit
        {100003, 1.5, 150004},                  // 150004.5
        {5, 0.5, 2},                            // 2.5
        {7, 0.5, 4},                            // 3.5
        {333333, 1.000003, 333334},             // 333333.999999
        {1, 0.4, 0},
        {100000, 0, 0},
        {0, 3.7, 0},
        {999999999999, 1, 999999999999},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(MontoIndexado(Monto::desdeEntero(c.base), c.coeficiente), Monto::desdeEntero(c.esperado));
    }
}

TEST(MontoIndexado, UnResultadoFueraDeLimiteSeRechaza)
{
    try {
        // 999999999999 × 1.5 is past the accepted limit, so this must throw with the too-large
        // text rather than return.
        MontoIndexado(Monto::desdeEntero(999999999999), 1.5);
        FAIL() << "no se rechazó";
    } catch (const ErrorConversion &e) {
        EXPECT_EQ(e.mensaje(), kTextoImporteDemasiadoGrande);
    }
    // A huge coefficient and a NaN coefficient fail the same way instead of giving a value.
    EXPECT_THROW(MontoIndexado(Monto::desdeEntero(1), 1e300), ErrorConversion);
    EXPECT_THROW(MontoIndexado(Monto::desdeEntero(1), std::nan("")), ErrorConversion);
}

}  // namespace
}  // namespace tenvora
