/*
 * Checks CalculadoraIndexacion::calcular, which takes a stored index series, the input data and
 * today's date. The input holds a start date, an amount, a frequency in months and, in some cases,
 * a flag and a number. It returns either an error text or the rows of updated rent, with an
 * optional notice. The fixture's calcular helper loads the series for a type from the office
 * database, expects no error and copies out the notice on request. It reduces each row to its date
 * and its whole amount. Each test sets its own series values through oficina.valores, so it states
 * the exact data it computes from.
 */
#include "indexation/calculadoraindexacion.h"

#include "indexation/oficinaindices.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaIndices;
using Datos = CalculadoraIndexacion::Datos;

// Today for every calculation; a start date after it is rejected.
const QDate kHoy(2024, 6, 15);

class CalculadoraIndexacionTest : public ::testing::Test {
protected:
    // (fecha, monto) of each row.
    std::vector<std::pair<QString, qint64>> calcular(TipoIndice tipo, const Datos &datos, QString *aviso = nullptr)
    {
        const CalculadoraIndexacion::Resultado r =
            CalculadoraIndexacion::calcular(*CargarSerie(oficina.db(), tipo), datos, kHoy);
        EXPECT_EQ(r.error, "");
        if (aviso)
            *aviso = r.aviso;
        std::vector<std::pair<QString, qint64>> filas;
        // Integer division of diezmilesimos() by Monto::kEscala drops the fraction, so comparisons
        // are in whole currency units.
        for (const CalculadoraIndexacion::Fila &f : r.filas)
            filas.emplace_back(f.fecha, f.monto.diezmilesimos() / Monto::kEscala);
        return filas;
    }

    OficinaIndices oficina{kHoy};
};

TEST_F(CalculadoraIndexacionTest, LosDatosSeRevisanEnOrden)
{
    struct Caso {
        Datos datos;
        QString error;
    };
    // The amount is checked before the date, so "32/13/2023" with "12.5" reports the amount.
    // Decimals, negatives, an empty text and 1000000000000 are invalid amounts. Dates need a
    // two-digit day and month, must exist, and must not pass today. 5 is not an accepted
    // frequency, and 3 is not accepted as the last field. Today itself passes every check.
    const Caso casos[] = {
        {{"01/03/2023", "abc", 12}, CalculadoraIndexacion::kMontoInvalido},
        {{"32/13/2023", "12.5", 12}, CalculadoraIndexacion::kMontoInvalido},
        {{"01/03/2023", "-5", 12}, CalculadoraIndexacion::kMontoInvalido},
        {{"01/03/2023", "", 12}, CalculadoraIndexacion::kMontoInvalido},
        {{"01/03/2023", "1000000000000", 12}, CalculadoraIndexacion::kMontoInvalido},
        {{"1/3/2023", "100000", 12}, CalculadoraIndexacion::kFechaInvalida},
        {{"31/02/2023", "100000", 12}, CalculadoraIndexacion::kFechaInvalida},
        {{"16/06/2024", "100000", 12}, CalculadoraIndexacion::kFechaPosterior},
        {{"01/03/2023", "100000", 5}, CalculadoraIndexacion::kFrecuenciaInvalida},
        {{"01/03/2023", "100000", 12, false, 3}, CalculadoraIndexacion::kMesesAtrasInvalidos},
        {{"15/06/2024", "100000", 12}, ""},
    };
    const auto serie = CargarSerie(oficina.db(), TipoIndice::IPC);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.datos.inicio.toStdString() + " " + c.datos.monto.toStdString());
        const CalculadoraIndexacion::Resultado r = CalculadoraIndexacion::calcular(*serie, c.datos, kHoy);
        EXPECT_EQ(r.error, c.error);
        // Rows come back exactly when there is no error.
        EXPECT_EQ(r.filas.empty(), !c.error.isEmpty());
    }
}

// Every ICL update is measured from the start; an update whose ICL is not
// published adds no row, and the dates still move on to today.
TEST_F(CalculadoraIndexacionTest, ICLHastaHoy)
{
    oficina.valores(TipoIndice::ICL, {{"20230301", 4.00}, {"20240229", 9.30}, {"20240301", 9.40}});
    using Filas = std::vector<std::pair<QString, qint64>>;
    // The 01/03/2024 row is 100000 × 9.30 / 4.00 = 232500, the ICL of the day before the update
    // over that of the start; with the flag set it is 100000 × 9.40 / 4.00 = 235000, the ICL of
    // the update day.
    EXPECT_EQ(calcular(TipoIndice::ICL, {"01/03/2023", "100000", 12}),
              (Filas{{"20230301", 100000}, {"20240301", 232500}}));
    EXPECT_EQ(calcular(TipoIndice::ICL, {"01/03/2023", "100000", 12, true}),
              (Filas{{"20230301", 100000}, {"20240301", 235000}}));
    // Monthly steps over fifteen months without a single value: one row, and it ends.
    EXPECT_EQ(calcular(TipoIndice::ICL, {"02/03/2023", "100000", 1}), (Filas{{"20230302", 100000}}));

    const CalculadoraIndexacion::Resultado r =
        CalculadoraIndexacion::calcular(*CargarSerie(oficina.db(), TipoIndice::ICL), {"01/03/2023", "100000", 12}, kHoy);
    // tabla numbers the periods and shows each rise over the start amount, 232500 / 100000 − 1 =
    // 132.5 %.
    const TablaLista tabla = CalculadoraIndexacion::tabla(r.filas);
    EXPECT_EQ(tabla.filas, (std::vector<QStringList>{{"Periodo 1", "01/03/2023", "0 %", "$ 100000"},
                                                     {"Periodo 2", "01/03/2024", "132.5 %", "$ 232500"}}));
    // The first row has no detail text; later rows describe the span of index values used.
    EXPECT_EQ(r.filas[0].detalle, "");
    EXPECT_TRUE(r.filas[1].detalle.startsWith("Índices considerados entre fechas \r\nDesde: 01/03/2023"));
}

TEST_F(CalculadoraIndexacionTest, CasaPropiaMientrasLaSerieLlegaYSeDetieneEnUnHueco)
{
    // No value for 01/07/2023 at first, so the six-month step from April cannot be completed.
    oficina.valores(TipoIndice::CasaPropia, {{"20230501", 1.05}, {"20230601", 1.05}, {"20230801", 1.05},
                                             {"20230901", 1.05}, {"20231001", 1.05}, {"20231101", 1.02}});
    using Filas = std::vector<std::pair<QString, qint64>>;
    QString aviso;
    // Only the start row comes back, with a notice naming the missing month.
    EXPECT_EQ(calcular(TipoIndice::CasaPropia, {"01/04/2023", "150000", 6}, &aviso), (Filas{{"20230401", 150000}}));
    EXPECT_EQ(aviso, "El cálculo se detiene: falta el valor del índice Casa Propia del 01/07/2023.");

    oficina.valores(TipoIndice::CasaPropia, {{"20230701", 1.05}});
    // With July filled, 150000 × 1.05^6 = 201014.4 rounds to 201014 for October. The monthly case
    // below chains 105000, 110250, 115762 and 121550, then 1.02 gives 123981, where unrounded
    // steps would give 123982.
    EXPECT_EQ(calcular(TipoIndice::CasaPropia, {"01/04/2023", "150000", 6}, &aviso),
              (Filas{{"20230401", 150000}, {"20231001", 201014}}));
    EXPECT_EQ(aviso, "");
    // Each step is rounded before the next one multiplies it: 115762.5 goes to 115762.
    EXPECT_EQ(calcular(TipoIndice::CasaPropia, {"01/06/2023", "100000", 1}).back(),
              (std::pair<QString, qint64>{"20231101", 123981}));
}

TEST_F(CalculadoraIndexacionTest, IPCUnoODosMesesAtras)
{
    // The values are monthly percentages, as the amounts show. January to March give 100000 × 1.05
    // × 1.04 × 1.04 = 113568. With the last field 2, December to February give 1.03 × 1.05 × 1.04,
    // which is 112476. March to May then give 112476 × 1.04 × 1.03 × 1.025 ≈ 123496.
    oficina.valores(TipoIndice::IPC, {{"20231201", 3.0}, {"20240101", 5.0}, {"20240201", 4.0}, {"20240301", 4.0},
                                      {"20240401", 3.0}, {"20240501", 2.5}});
    using Filas = std::vector<std::pair<QString, qint64>>;
    // January to March for April; July would need June.
    EXPECT_EQ(calcular(TipoIndice::IPC, {"01/01/2024", "100000", 3}), (Filas{{"20240101", 100000}, {"20240401", 113568}}));
    // December to February for April, March to May for July; October is too far ahead of today.
    EXPECT_EQ(calcular(TipoIndice::IPC, {"01/01/2024", "100000", 3, false, 2}),
              (Filas{{"20240101", 100000}, {"20240401", 112476}, {"20240701", 123496}}));
}

TEST_F(CalculadoraIndexacionTest, IPCMuestraSoloLasSubas)
{
    // Every month is 0 %, so there is no rise and only the start row is returned.
    oficina.serieConstante(TipoIndice::IPC, QDate(2024, 1, 1), QDate(2024, 5, 1), 0.0);
    EXPECT_EQ(calcular(TipoIndice::IPC, {"01/01/2024", "100000", 1}),
              (std::vector<std::pair<QString, qint64>>{{"20240101", 100000}}));
}

}  // namespace
}  // namespace tenvora
