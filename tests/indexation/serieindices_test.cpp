/*
 * Tests how SerieIndices reads stored index rows and computes coefficients between two dates.
 * CargarSerie builds the series from one of three tables filled through OficinaIndices, and
 * ValoresGuardados lists the raw rows. Lookups match exact dates only. A missing value inside a
 * range yields 0, and the detail and missing-value texts are built for the screens.
 */
#include "indexation/serieindices.h"

#include "core/errorconversion.h"
#include "indexation/oficinaindices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tenvora {
namespace {

using prueba::OficinaIndices;

class SerieIndicesTest : public ::testing::Test {
protected:
    OficinaIndices oficina;
};

// Each series rounds its values differently when loaded, while the stored rows keep full
// precision.
TEST_F(SerieIndicesTest, LosValoresSeLeenRedondeadosComoLosUsaCadaSerie)
{
    oficina.valores(TipoIndice::ICL, {{"20240301", 4.1234}, {"20240302", 7.0}});
    oficina.valores(TipoIndice::CasaPropia, {{"20240301", 1.023456}});
    oficina.valores(TipoIndice::IPC, {{"20240301", 3.45678}});
    const auto icl = CargarSerie(oficina.db(), TipoIndice::ICL);
    const auto cp = CargarSerie(oficina.db(), TipoIndice::CasaPropia);
    const auto ipc = CargarSerie(oficina.db(), TipoIndice::IPC);

    // ICL is kept to two decimals (4.1234 becomes 4.12), and Casa Propia and IPC to four (1.023456
    // becomes 1.0235, 3.45678 becomes 3.4568).
    EXPECT_DOUBLE_EQ(icl->getValor("20240301"), 4.12);
    EXPECT_DOUBLE_EQ(cp->getValor("20240301"), 1.0235);
    EXPECT_DOUBLE_EQ(ipc->getValor("20240301"), 3.4568);
    // Only the exact date counts.
    EXPECT_EQ(icl->getValor("20240303"), 0);
    // A date inside a month that has a value on its first day still gives 0.
    EXPECT_EQ(cp->getValor("20240315"), 0);
    EXPECT_EQ(icl->getUltimaFecha(), "20240302");
    // A fresh load from the database gives the same last date.
    EXPECT_EQ(CargarSerie(oficina.db(), TipoIndice::CasaPropia)->getUltimaFecha(), "20240301");

    // What the consultation lists is the stored value itself.
    const std::vector<TIndice> guardados = ValoresGuardados(oficina.db(), TipoIndice::ICL, "20240301", "20240301");
    ASSERT_EQ(guardados.size(), 1u);
    // The listing returns the unrounded stored value, 4.1234, not the series' 4.12.
    EXPECT_DOUBLE_EQ(guardados[0].valor, 4.1234);
    // Empty bounds mean no limit, so both ICL rows come back; a start after every row gives none.
    EXPECT_EQ(ValoresGuardados(oficina.db(), TipoIndice::ICL, {}, {}).size(), 2u);
    EXPECT_TRUE(ValoresGuardados(oficina.db(), TipoIndice::ICL, "20240303", {}).empty());
}

// The coefficient of each series between two dates, with the values of the
// worked examples and the gaps that must give 0.
TEST_F(SerieIndicesTest, CoeficienteDeCadaSerie)
{
    oficina.valores(TipoIndice::ICL, {{"20230301", 4.00}, {"20240229", 9.30}, {"20240301", 9.40}});
    oficina.valores(TipoIndice::CasaPropia, {{"20230501", 1.05}, {"20230601", 1.05}, {"20230701", 1.05},
                                             {"20230801", 1.05}, {"20230901", 1.05}, {"20231001", 1.05},
                                             {"20231201", 1.05}});
    oficina.valores(TipoIndice::IPC, {{"20240301", 4.0}, {"20240401", 3.0}, {"20240501", 2.5}, {"20240701", 0.0}});
    const auto icl = CargarSerie(oficina.db(), TipoIndice::ICL);
    const auto cp = CargarSerie(oficina.db(), TipoIndice::CasaPropia);
    const auto ipc = CargarSerie(oficina.db(), TipoIndice::IPC);

    struct Caso {
        const SerieIndices *serie;
        const char *origen;
        const char *fin;
        double coeficiente;
    };
    // ICL divides the end value by the origin value and needs both exact dates. Monthly series
    // multiply every month from origin to end, so a missing month gives 0. An origin after the end
    // gives 1, and a stored 0 % counts as a present month.
    const Caso casos[] = {
        {icl.get(), "20230301", "20240229", 2.325},
        {icl.get(), "20230302", "20240229", 0},  // no origin value
        {icl.get(), "20230301", "20240228", 0},  // no end value
        {cp.get(), "20230501", "20231001", 1.340096},
        {cp.get(), "20230515", "20231020", 1.340096},  // whole months: the days do not matter
        {cp.get(), "20230901", "20231201", 0},        // November is missing
        {cp.get(), "20231101", "20231001", 1},        // no months
        {ipc.get(), "20240301", "20240501", 1.04 * 1.03 * 1.025},
        {ipc.get(), "20240301", "20240601", 0},  // June is missing: no longer a 0 % month
        {ipc.get(), "20240701", "20240701", 1},  // a stored 0 % is a real month
        {ipc.get(), "20240601", "20240501", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.origen) + " - " + c.fin);
        EXPECT_DOUBLE_EQ(c.serie->getIndiceCalculado(QString::fromLatin1(c.origen), QString::fromLatin1(c.fin)),
                         c.coeficiente);
    }
    // A date that isn't a full yyyyMMdd string throws instead of yielding 0.
    EXPECT_THROW(cp->getIndiceCalculado("20230501", "2023"), ErrorConversion);
}

TEST_F(SerieIndicesTest, DetalleYFaltantesComoLosMuestranLasPantallas)
{
    oficina.valores(TipoIndice::ICL, {{"20230301", 4.00}, {"20240229", 9.30}});
    oficina.valores(TipoIndice::CasaPropia, {{"20230501", 1.05}, {"20230701", 1.0234}});
    const auto icl = CargarSerie(oficina.db(), TipoIndice::ICL);
    const auto cp = CargarSerie(oficina.db(), TipoIndice::CasaPropia);

    EXPECT_EQ(icl->textoDetalle("20230301", "20240229"),
              "Índices considerados entre fechas \r\nDesde: 01/03/2023 - Índice: 4\r\nHasta: 29/02/2024 - Índice: 9.3\r\n"
              "\r\nÍndices usados: \r\n(01/03/2023 : 4)\r\n(29/02/2024 : 9.3)");
    // The list walks every month, printing a missing month as 0 rather than skipping it.
    EXPECT_EQ(cp->getIndicesConFechaString("20230501", "20230701"),
              "(01/05/2023 : 1.05)\r\n(01/06/2023 : 0)\r\n(01/07/2023 : 1.0234)");

    // One missing value uses the singular text. Several use the plural with a comma-separated
    // list, here June, August and September, since July is stored.
    EXPECT_EQ(icl->textoFaltantes("20230301", "20240228"), "falta el valor del índice ICL del 28/02/2024");
    EXPECT_EQ(cp->textoFaltantes("20230501", "20230901"),
              "faltan los valores del índice Casa Propia de: 01/06/2023, 01/08/2023, 01/09/2023");
    // Nothing missing gives an empty string.
    EXPECT_EQ(cp->textoFaltantes("20230501", "20230501"), "");
}

// Values drop trailing zeros. Variations are rounded to two decimals, and a tiny negative prints
// as "0 %", not "-0 %".
TEST(TextosIndice, ValoresYVariacionesSinCerosDeMas)
{
    EXPECT_EQ(TextoValorIndice(4.0), "4");
    EXPECT_EQ(TextoValorIndice(1.0234), "1.0234");
    EXPECT_EQ(TextoValorIndice(-0.3), "-0.3");
    EXPECT_EQ(TextoVariacion(132.5), "132.5 %");
    EXPECT_EQ(TextoVariacion(34.009596), "34.01 %");
    EXPECT_EQ(TextoVariacion(-0.001), "0 %");
    EXPECT_EQ(SerieDeSigla("cp"), TipoIndice::CasaPropia);
    // An unknown abbreviation gives an empty optional.
    EXPECT_FALSE(SerieDeSigla("UVA"));
}

}  // namespace
}  // namespace tenvora
