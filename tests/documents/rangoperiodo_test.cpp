/*
 * Tests RangoPeriodo, a from/to pair of "yyyymm" months together with a list of selectable years
 * around the current year. The fixture pins today to 15/03/2024 and resets it to an empty date
 * afterwards, so the expected periods do not depend on the real clock.
 */
#include "core/reloj.h"
#include "documents/rangoperiodo.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

class RangoPeriodoTest : public ::testing::Test {
protected:
    RangoPeriodoTest() { Reloj::fijarHoy(QDate(2024, 3, 15)); }
    ~RangoPeriodoTest() override { Reloj::fijarHoy(QDate()); }
};

TEST_F(RangoPeriodoTest, ArrancaEnElAnioActual)
{
    // With today fixed, the default range runs from January to the current month of the same year,
    // and the year list covers five years on either side.
    const RangoPeriodo rango;
    EXPECT_EQ(rango.fechainicio(), QStringLiteral("202401"));
    EXPECT_EQ(rango.fechafin(), QStringLiteral("202403"));
    EXPECT_EQ(rango.anios().size(), 11);
    EXPECT_EQ(rango.anios().first(), QStringLiteral("2019"));
    EXPECT_EQ(rango.anios().last(), QStringLiteral("2029"));
    EXPECT_EQ(rango.textoHistorial(), QStringLiteral("Generación reporte: 202401 a 202403"));
}

TEST_F(RangoPeriodoTest, MoverUnMesCruzaElAnio)
{
    struct Caso {
        int mes, anio, meses;
        const char *periodo;
    };
    // For example, 03/2024 moved back 15 months gives 202212. Moving 12/2029 forward gives 203001,
    // a year past the end of the default list.
    const std::vector<Caso> casos = {
        {1, 2024, -1, "202312"}, {12, 2024, 1, "202501"}, {6, 2024, 1, "202407"},
        {3, 2024, -15, "202212"}, {12, 2029, 1, "203001"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.periodo);
        RangoPeriodo rango;
        rango.fijarHasta(c.mes, c.anio);
        rango.moverHasta(c.meses);
        EXPECT_EQ(rango.fechafin(), QString::fromLatin1(c.periodo));
        EXPECT_TRUE(rango.anios().contains(QString::number(rango.hasta().anio)));  // a year past the list joins it
        rango.fijarDesde(c.mes, c.anio);
        rango.moverDesde(c.meses);
        EXPECT_EQ(rango.fechainicio(), QString::fromLatin1(c.periodo));
    }
}

TEST_F(RangoPeriodoTest, MasAniosAmpliaLasListas)
{
    RangoPeriodo rango;
    // After widening, the list covers 25 years on either side of 2024, 51 entries in all.
    rango.ampliarAnios();
    EXPECT_EQ(rango.anios().size(), 51);
    EXPECT_EQ(rango.anios().first(), QStringLiteral("1999"));
    EXPECT_EQ(rango.anios().last(), QStringLiteral("2049"));
    // Months 0 and 13 are outside 1–12, and the expected periods show them clamped to January and
    // December.
    rango.fijarDesde(0, 2024);
    rango.fijarHasta(13, 2024);
    EXPECT_EQ(rango.fechainicio(), QStringLiteral("202401"));
    EXPECT_EQ(rango.fechafin(), QStringLiteral("202412"));
}

}  // namespace
}  // namespace tenvora
