/*
 * Checks how TContrato turns its start, end and rescission dates into numbered monthly periods,
 * how it looks up instalments, months and validity from those periods, and how it prices rent and
 * fees by instalment. Contracts come from the local helper, which fills the date fields and then
 * calls construirPeriodos, and every lookup below reads the periods that call leaves in
 * c.periodos. The clock test fixes today through Reloj and clears it at the end. The fee tests
 * drive CalcularHonorarios directly and also through GetMontoHonorarios.
 */
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/reloj.h"
#include "records/contrato.h"
#include "records/honorarios.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Builds a contract with a fixed id and due day 10 and calls construirPeriodos last, because the
// period lookups only see what that call derived from the dates already set; montos is moved in,
// so callers hand it over by value.
TContrato contrato(const QString &comienzo, const QString &vencimiento, const QString &resicion = {},
                   std::vector<TMontoAlquiler> montos = {})
{
    TContrato c;
    c.id = 7;
    c.fecha_comienzo = comienzo;
    c.fecha_vencimiento = vencimiento;
    c.fecha_resicion = resicion;
    c.dia_vencimiento_pago = QStringLiteral("10");
    c.montos_alquiler = std::move(montos);
    c.construirPeriodos();
    return c;
}

// Makes a rent range for instalments desde to hasta; the fifth field is the amount before
// discount, so rango(13, 24, 1200, 300) gives 1500 as the original rent and 300 as the discount.
TMontoAlquiler rango(qint32 desde, qint32 hasta, qint32 precio, qint32 descuento = 0)
{
    return {desde, hasta, precio, descuento, precio + descuento};
}

// One expected period, with its fields in TPeriodo's order so it can be compared through brace
// initialisation.
struct PeriodoEsperado {
    int cuota;
    const char *periodo;
    const char *inicio;
    const char *fin;
    bool vigente;
};

// A table row: dates as yyyyMMdd text, an empty rescission for none, and the total number of
// periods expected.
struct CasoPeriodos {
    const char *nombre;
    const char *comienzo;
    const char *vencimiento;
    const char *resicion;
    int cantidad;
    std::vector<PeriodoEsperado> esperados;  // checked by instalment
};

TEST(ContratoPeriodos, DiasDeComienzoCorteFinalYRescision)
{
    // The rows show the rules: each period starts on the start day in its month, moved back to the
    // month's last day when the month is shorter (31 becomes 28/02 in 2023 and 29/02 in 2024, then
    // 31/03 again), ends the day before the next starts, and the last ends on the due date.
    // Periods starting after the rescission still count but are not vigente, while one starting on
    // the rescission day is.
    const std::vector<CasoPeriodos> casos = {
        {"comienzo el 31, rescindido",
         "20230131",
         "20240130",
         "20230915",
         12,
         {{1, "202301", "20230131", "20230227", true},
          {2, "202302", "20230228", "20230330", true},
          {3, "202303", "20230331", "20230429", true},
          {4, "202304", "20230430", "20230530", true},
          {8, "202308", "20230831", "20230929", true},
          {9, "202309", "20230930", "20231030", false},
          {12, "202312", "20231231", "20240130", false}}},
        {"comienzo el 15",
         "20240315",
         "20250314",
         "",
         12,
         {{1, "202403", "20240315", "20240414", true}, {12, "202502", "20250215", "20250314", true}}},
        {"comienzo el 31, febrero bisiesto",
         "20240131",
         "20250130",
         "",
         12,
         {{1, "202401", "20240131", "20240228", true}, {2, "202402", "20240229", "20240330", true}}},
        {"comienzo el 29, febrero sin 29",
         "20230129",
         "20240128",
         "",
         12,
         {{1, "202301", "20230129", "20230227", true},
          {2, "202302", "20230228", "20230328", true},
          {3, "202303", "20230329", "20230428", true},
          {12, "202312", "20231229", "20240128", true}}},
        {"comienzo el 30",
         "20230130",
         "20230731",
         "",
         7,
         {{1, "202301", "20230130", "20230227", true},
          {2, "202302", "20230228", "20230329", true},
          {7, "202307", "20230730", "20230731", true}}},
        // The last month ends before its start day: no period for it.
        {"mes final cortado",
         "20240110",
         "20240405",
         "",
         3,
         {{3, "202403", "20240310", "20240405", true}}},
        {"rescision el dia que empieza el periodo",
         "20240101",
         "20241231",
         "20240301",
         12,
         {{3, "202403", "20240301", "20240331", true}, {4, "202404", "20240401", "20240430", false}}},
        {"un solo dia", "20240510", "20240510", "", 1, {{1, "202405", "20240510", "20240510", true}}},
        {"vencimiento antes del comienzo", "20240510", "20240401", "", 0, {}},
    };
    for (const CasoPeriodos &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const TContrato c = contrato(caso.comienzo, caso.vencimiento, caso.resicion);
        ASSERT_EQ(c.GetTotalPeriodos(), caso.cantidad);
        // Instalments are numbered from 1 in order, and each period starts the day after the
        // previous one ends, so no day is lost or counted twice.
        for (size_t i = 0; i < c.periodos.size(); ++i) {
            EXPECT_EQ(c.periodos[i].cuota, static_cast<int>(i) + 1);
            if (i > 0) {  // consecutive periods touch
                EXPECT_EQ(FechaAValor(c.periodos[i - 1].fechaFin).addDays(1), FechaAValor(c.periodos[i].fechaInicio));
            }
        }
        // The case whose due date is before its start has no periods, so front and back cannot be
        // read there.
        if (!c.periodos.empty()) {
            EXPECT_EQ(c.periodos.front().fechaInicio, caso.comienzo);
            EXPECT_EQ(c.periodos.back().fechaFin, caso.vencimiento);
        }
        for (const PeriodoEsperado &e : caso.esperados) {
            // GetTPeriodoFromCuota gives a pointer into the contract's periods, null when the
            // instalment has none; the ASSERT stops the case before a null is dereferenced.
            const TPeriodo *p = c.GetTPeriodoFromCuota(e.cuota);
            ASSERT_NE(p, nullptr) << e.cuota;
            EXPECT_EQ(*p, (TPeriodo{e.cuota, e.periodo, e.inicio, e.fin, e.vigente})) << e.cuota;
        }
    }
}

TEST(ContratoPeriodos, InicioYFinDeUnPeriodoSueltoYDias)
{
    const TContrato c = contrato("20230131", "20240130");
    struct Caso {
        const char *periodo;
        const char *inicio;
        const char *fin;
    };
    // Each period text yields the start and end of that month's period as yyyyMMdd, the same days
    // the built periods hold.
    const std::vector<Caso> casos = {
        {"202304", "20230430", "20230530"},
        {"202302", "20230228", "20230330"},
        {"202402", "20240229", "20240130"},  // after the end: the end is fecha_vencimiento
    };
    for (const Caso &caso : casos) {
        EXPECT_EQ(c.getFechaInicioPeriodo(caso.periodo), caso.inicio) << caso.periodo;
        EXPECT_EQ(c.getFechaFinPeriodo(caso.periodo), caso.fin) << caso.periodo;
    }
    EXPECT_EQ(c.periodos.front().getCantidadDias(), 28);  // 31/01 to 27/02
    EXPECT_EQ(c.periodos.front().getMes(), 1);
    // From 15/03/2024 to 14/04/2024 is 17 days of March plus 14 of April, both ends counted.
    EXPECT_EQ(contrato("20240315", "20250314").periodos.front().getCantidadDias(), 31);
}

TEST(ContratoPeriodos, FechasIlegiblesDetienenLaAccion)
{
    // An empty date, a day that does not exist (31 February) and a date with dashes instead of
    // yyyyMMdd all throw ErrorConversion rather than yielding no periods.
    for (const auto &[comienzo, vencimiento] : std::vector<std::pair<const char *, const char *>>{
             {"", "20240101"}, {"20240101", ""}, {"20240231", "20250101"}, {"2024-01-01", "20250101"}}) {
        TContrato c;
        c.fecha_comienzo = comienzo;
        c.fecha_vencimiento = vencimiento;
        EXPECT_THROW(c.construirPeriodos(), ErrorConversion) << comienzo << " " << vencimiento;
    }
    TContrato sinDia = contrato("20240315", "20250314");
    sinDia.dia_vencimiento_pago.clear();
    // The due date of a period needs both the due day and the contract start; with either one
    // empty the call throws.
    EXPECT_THROW(FechaVencimientoPeriodoContrato(QStringLiteral("202404"), sinDia), ErrorConversion);
    sinDia.dia_vencimiento_pago = QStringLiteral("10");
    // With due day 10 and a start on the 15th, period 202404 falls due on 10/05/2024, in the
    // following month.
    EXPECT_EQ(FechaVencimientoPeriodoContrato(QStringLiteral("202404"), sinDia), "20240510");
    sinDia.fecha_comienzo.clear();
    EXPECT_THROW(FechaVencimientoPeriodoContrato(QStringLiteral("202404"), sinDia), ErrorConversion);
}

TEST(ContratoBusquedas, CuotasPeriodosYValidez)
{
    const TContrato c = contrato("20230131", "20240130", "20230915");
    // GetCuota looks at year and month only: January 2023 is instalment 1 whatever the day, the
    // month before the start gives 0 and November 2022 gives -1.
    EXPECT_EQ(c.GetCuota("20230101"), 1);
    EXPECT_EQ(c.GetCuota("20230131"), 1);
    EXPECT_EQ(c.GetCuota("20221231"), 0);
    EXPECT_EQ(c.GetCuota("20221101"), -1);
    EXPECT_EQ(c.GetCuota("20230227"), 2);  // days are ignored

    EXPECT_EQ(c.GetCuotaFromFecha("20230227"), 1);  // still in the first period
    EXPECT_EQ(c.GetCuotaFromFecha("20230228"), 2);
    // GetCuotaFromFecha and GetPeriodoFromFecha go by the days of the built periods, so the day
    // before the start and the day after the due date give -1 and "-1".
    EXPECT_EQ(c.GetCuotaFromFecha("20230130"), -1);
    EXPECT_EQ(c.GetCuotaFromFecha("20240131"), -1);
    EXPECT_EQ(c.GetPeriodoFromFecha("20230330"), "202302");
    EXPECT_EQ(c.GetPeriodoFromFecha("20240131"), "-1");
    EXPECT_EQ(c.GetCuotaFromPeriodo("202305"), 5);
    EXPECT_EQ(c.GetCuotaFromPeriodo("202401"), -1);  // dropped: starts after the end
    // Instalment 13 does not exist and 0 is below the first, so these give "-1" and null.
    EXPECT_EQ(c.GetPeriodoFromCuota(12), "202312");
    EXPECT_EQ(c.GetPeriodoFromCuota(13), "-1");
    EXPECT_EQ(c.GetTPeriodoFromCuota(0), nullptr);

    // esPeriodoValido grades a month: 2 for a period still in force, 1 for one after the
    // rescission, 0 for a month without a period; 202308 starts on 31/08, before the rescission of
    // 15/09.
    EXPECT_EQ(c.esPeriodoValido("202308"), 2);
    EXPECT_EQ(c.esPeriodoValido("202310"), 1);  // after the rescission
    EXPECT_EQ(c.esPeriodoValido("202212"), 0);  // outside the contract
    EXPECT_EQ(c.esPeriodoValido("202401"), 0);
}

// Worked out from the dates alone, a month's validity is what the built
// periods say, around the start, the rescission and an end that cuts a month off.
TEST(ContratoBusquedas, ValidezSinPeriodosComoConPeriodos)
{
    // The three contracts are rescinded mid-term, started on 29/02/2024, and rescinded on their
    // first day with a due date of 15/12/2023.
    for (const TContrato &c : {contrato("20230131", "20240130", "20230915"), contrato("20240229", "20250228"),
                               contrato("20230101", "20231215", "20230101")}) {
        // Walks every month from November 2022 to April 2025, a span that starts before and ends
        // after each of the three contracts.
        for (QDate mes(2022, 11, 1); mes <= QDate(2025, 4, 1); mes = mes.addMonths(1)) {
            const QString periodo = mes.toString(QStringLiteral("yyyyMM"));
            EXPECT_EQ(c.validezPeriodo(periodo), c.esPeriodoValido(periodo)) << c.fecha_comienzo.toStdString() << " "
                                                                            << periodo.toStdString();
        }
    }
    // A start date one digit short cannot be read; validezPeriodo reads the dates itself and
    // answers 0 for it rather than throwing.
    TContrato ilegible;
    ilegible.fecha_comienzo = QStringLiteral("2023013");
    ilegible.fecha_vencimiento = QStringLiteral("20240130");
    EXPECT_EQ(ilegible.validezPeriodo("202305"), 0);
}

TEST(ContratoBusquedas, EstaActivoSegunHoy)
{
    struct Caso {
        const char *comienzo;
        const char *vencimiento;
        const char *resicion;
        bool activo;
        bool noTerminado;
    };
    // With today fixed at 15/06/2024, the first and the last day of a contract both count as
    // active, a rescission dated today still counts, and a contract that ended or was rescinded
    // yesterday is neither active nor unfinished.
    const std::vector<Caso> casos = {
        {"20230101", "20241231", "", true, true},
        {"20240615", "20241231", "", true, true},    // first day
        {"20230101", "20240615", "", true, true},    // last day
        {"20230101", "20240614", "", false, false},  // ended yesterday
        {"20230101", "20241231", "20240615", true, true},
        {"20230101", "20241231", "20240614", false, false},
        {"20230101", "20241231", "  ", true, true},  // blank rescission counts as none
        {"20240701", "20250630", "", false, true},   // not begun yet, not ended either
    };
    // estaActivo and noTerminado are checked against this fixed day, so the cases do not depend on
    // when the test runs.
    Reloj::fijarHoy(QDate(2024, 6, 15));
    for (const Caso &caso : casos) {
        TContrato c;
        c.fecha_comienzo = caso.comienzo;
        c.fecha_vencimiento = caso.vencimiento;
        c.fecha_resicion = caso.resicion;
        EXPECT_EQ(c.estaActivo(), caso.activo) << caso.comienzo << " " << caso.vencimiento << " " << caso.resicion;
        EXPECT_EQ(c.noTerminado(), caso.noTerminado) << caso.comienzo << " " << caso.vencimiento << " " << caso.resicion;
    }
    // Clears the fixed day so later tests do not inherit it.
    Reloj::fijarHoy({});
}

TEST(ContratoMontos, RangosHuecosYFrecuencia)
{
    // Two ranges of twelve instalments each, the second with a discount of 300 on 1500.
    const TContrato c = contrato("20240101", "20251231", {}, {rango(1, 12, 1000), rango(13, 24, 1200, 300)});
    EXPECT_EQ(c.GetMontoAlquiler(12), 1000);
    EXPECT_EQ(c.GetMontoAlquiler(13), 1200);
    // Instalments outside every range, and instalment 0, price at 0, as do the original and
    // discount amounts of instalment 30.
    EXPECT_EQ(c.GetMontoAlquiler(25), 0);
    EXPECT_EQ(c.GetMontoAlquiler(0), 0);
    EXPECT_EQ(c.GetMontoAlquilerOriginal(13), 1500);
    EXPECT_EQ(c.GetMontoAlquilerDescuento(13), 300);
    EXPECT_EQ(c.GetMontoAlquilerOriginal(30), 0);
    EXPECT_EQ(c.GetMontoAlquilerDescuento(30), 0);
    // Both ranges span twelve instalments, so that is the frequency.
    EXPECT_EQ(c.GetFrecuenciaDeMontosAlquiler(), 12);

    // siguienteCuotaCambiaMonto takes a period text, finds its instalment and compares that
    // instalment's rent with the next one's; from 12 to 13 the rent goes from 1000 to 1200.
    EXPECT_FALSE(c.siguienteCuotaCambiaMonto(c.GetPeriodoFromCuota(11)));
    EXPECT_TRUE(c.siguienteCuotaCambiaMonto(c.GetPeriodoFromCuota(12)));
    EXPECT_FALSE(c.siguienteCuotaCambiaMonto(c.GetPeriodoFromCuota(24)));  // there is no instalment 25

    struct Caso {
        const char *nombre;
        std::vector<TMontoAlquiler> montos;
        int frecuencia;
    };
    // The frequency is 0 with no ranges, -1 when range lengths differ, and otherwise the shared
    // length; a gap between ranges or a zero rent does not change it.
    const std::vector<Caso> casos = {
        {"vacio", {}, 0},
        {"distintos largos", {rango(1, 6, 100), rango(7, 18, 200)}, -1},
        {"uno solo", {rango(1, 24, 100)}, 24},
        {"con hueco y alquiler cero", {rango(1, 3, 500), rango(6, 8, 0)}, 3},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(contrato("20240101", "20251231", {}, caso.montos).GetFrecuenciaDeMontosAlquiler(), caso.frecuencia)
            << caso.nombre;

    // Instalments 4, 5 and 9 to 12 fall in no range; a missing range and a zero rent both price at
    // 0, so only the step from 500 into the gap counts as a change.
    const TContrato hueco = contrato("20240101", "20241231", {}, {rango(1, 3, 500), rango(6, 8, 0)});
    EXPECT_EQ(hueco.GetMontoAlquiler(4), 0);
    EXPECT_EQ(hueco.GetMontoAlquiler(7), 0);
    EXPECT_TRUE(hueco.siguienteCuotaCambiaMonto("202403"));   // 500 -> none
    EXPECT_FALSE(hueco.siguienteCuotaCambiaMonto("202404"));  // none -> none
    EXPECT_FALSE(hueco.siguienteCuotaCambiaMonto("202406"));  // 0 -> 0
    EXPECT_FALSE(hueco.siguienteCuotaCambiaMonto("202408"));  // 0 -> none
}

TEST(ContratoMontos, HonorariosPorTipoYFactura)
{
    struct Caso {
        int tipo;
        int factura;
        const char *alquiler;
        const char *punitorios;
        const char *tasa;
        const char *esperado;
    };
    // Columns are fee kind, invoice code, rent, late interest, rate and expected fee. Kind 0 is a
    // percentage of rent, 1 a fixed amount, 2 a percentage of rent plus late interest, and 3 gives
    // nothing. Invoice codes 1 and 2 add 21% (50 becomes 60.50) while 0 and 3 add none. Kind 2
    // with code 2: 1050 × 10% = 105, × 1.21 = 127.05.
    const std::vector<Caso> casos = {
        {0, 2, "1000", "0", "5", "60.50"},
        {0, 0, "1000", "0", "5", "50.00"},
        {0, 3, "1000", "0", "5", "50.00"},  // invoice C adds no VAT
        {0, 1, "1234", "0", "7.5", "111.99"},  // 92.55 x 1.21 = 111.9855
        {0, 0, "1001", "0", "0.5", "5.01"},  // 5.005: half away from zero
        {1, 1, "1000", "0", "300", "363.00"},
        {1, 0, "0", "0", "300", "300.00"},  // a fixed fee does not need a rent
        {2, 2, "1000", "50", "10", "127.05"},
        {2, 3, "1000", "50", "10", "105.00"},
        {3, 1, "1000", "0", "10", "0.00"},
        {0, 0, "1000", "0", "-2.5", "-25.00"},
    };
    for (const Caso &caso : casos) {
        const Monto honorarios =
            CalcularHonorarios(static_cast<TipoMontoAdmin>(caso.tipo), static_cast<TipoFactura>(caso.factura),
                               *Monto::desdeTexto(caso.alquiler),
                               *Monto::desdeTexto(caso.punitorios), *Monto::desdeTexto(caso.tasa));
        // Printing four decimals and expecting two trailing zeros checks that the fee is rounded
        // to cents, not only shown that way.
        EXPECT_EQ(honorarios.texto(4), QString::fromLatin1(caso.esperado) + QStringLiteral("00"))
            << caso.tipo << "/" << caso.factura << " " << caso.alquiler << " " << caso.tasa;
    }

    // The contract's fee of an instalment uses its rent and knows no late interest.
    TContrato c = contrato("20240101", "20241231", {}, {rango(1, 12, 1000)});
    // A rate of 5 with invoice B on a rent of 1000: 1000 × 5% = 50, × 1.21 = 60.50.
    c.monto_admin = Monto::desdeEntero(5);
    c.tipo_factura_honorarios = TipoFactura::B;
    EXPECT_EQ(c.GetMontoHonorarios(1).texto(), "60.50");
    // Instalment 13 is in no range, so a percentage fee comes to 0.
    EXPECT_EQ(c.GetMontoHonorarios(13).texto(), "0.00");
    c.tipo_monto_admin = TipoMontoAdmin::PorcentajeAlquilerYPunitorios;
    // The contract passes no late interest, so adding it to the base still leaves 60.50.
    EXPECT_EQ(c.GetMontoHonorarios(1).texto(), "60.50");
    c.tipo_monto_admin = TipoMontoAdmin::MontoFijo;
    c.monto_admin = Monto::desdeEntero(300);
    // A fixed fee does not need the missing rent: 300 × 1.21 = 363.
    EXPECT_EQ(c.GetMontoHonorarios(13).texto(), "363.00");
}

}  // namespace
}  // namespace tenvora
