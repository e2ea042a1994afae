/*
 * Tests the date, time and period helpers that move between compact yyyymmdd or yyyymm text,
 * dd/mm/yyyy display text and QDate values. Table-driven cases pair each input with its exact
 * expected text and print the case name or input when they fail. Invalid display dates and periods
 * throw ErrorConversion, while most reshaping functions return text of the wrong length unchanged.
 * Helpers that read the current date or time are run with Reloj fixed to a known day, and the
 * fixture clears those fixed values after each test.
 */
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/reloj.h"

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

// Text conversions that pass a text of the wrong length through unchanged.
struct CasoTexto {
    const char *nombre;
    // Every case calls a plain one-argument pointer, so a function that needs a separator or takes
    // an optional parameter is reached through the wrappers below.
    QString (*funcion)(const QString &);
    QString entrada;
    QString esperado;
};

// Adapters that fit the pointer type: the abbreviated-month form always gets a hyphen, and the
// other two are called with the text alone.
QString fechaMesAbreviadoGuion(const QString &t) { return FechaMesAbreviado(t, QStringLiteral("-")); }
QString fecha2DigitosAnio(const QString &t) { return Fecha2DigitosAnio(t); }
QString ultimoDiaDelMes(const QString &t) { return UltimoDiaDelMes(t); }

TEST(Fechas, TextFormsConvertAndPassWrongLengthsThrough)
{
    // With month 13 the month keeps its number but the separator still becomes a hyphen. NombreMes
    // needs two digits, so "3" is rejected. NumeroMes ignores case and surrounding spaces and
    // gives empty text for a name it doesn't know.
    const std::vector<CasoTexto> casos = {
        {"DDMMAAAA", FechaDDMMAAAA, "20240315", "15/03/2024"},
        {"DDMMAAAA vacia", FechaDDMMAAAA, "", ""},
        {"DDMMAAAA 7", FechaDDMMAAAA, "2024031", "2024031"},
        {"2 digitos", fecha2DigitosAnio, "15/03/2024", "15/03/24"},
        {"abreviado", fechaMesAbreviadoGuion, "15/03/2024", "15-Mar-2024"},
        {"abreviado dic", fechaMesAbreviadoGuion, "01/12/2023", "01-Dic-2023"},
        {"abreviado mes 13", fechaMesAbreviadoGuion, "01/13/2023", "01-13-2023"},
        {"abreviado corto", fechaMesAbreviadoGuion, "1/3/2024", "1/3/2024"},
        {"HHMMSS", HoraHHMMSS, "14:25:01", "142501"},
        {"HHMMSS corto", HoraHHMMSS, "14:25", "14:25"},
        {"hora con formato", HoraConFormato, "142501", "14:25:01"},
        {"hora con formato largo", HoraConFormato, "1425011", "1425011"},
        {"dia", DiaDeFecha, "20240315", "15"},
        {"mes", MesDeFecha, "20240315", "03"},
        {"anio", AnioDeFecha, "20240315", "2024"},
        {"periodo", PeriodoDeFecha, "20240315", "202403"},
        {"mes de periodo", MesDePeriodo, "202403", "03"},
        {"anio de periodo", AnioDePeriodo, "202403", "2024"},
        {"ultimo dia bisiesto", ultimoDiaDelMes, "20240210", "20240229"},
        {"ultimo dia abril", ultimoDiaDelMes, "20230401", "20230430"},
        {"nombre mes", NombreMes, "03", "Marzo"},
        {"nombre mes 13", NombreMes, "13", "Mes_Erroneo"},
        {"nombre mes sin cero", NombreMes, "3", "Mes_Erroneo"},
        {"numero mes", NumeroMes, "  SEPTIEMBRE ", "09"},
        {"numero mes desconocido", NumeroMes, "Brumario", ""},
    };
    for (const CasoTexto &c : casos)
        EXPECT_EQ(c.funcion(c.entrada), c.esperado) << c.nombre;
}

// Only a real calendar day written as two-digit day, two-digit month and four-digit year joined by
// slashes is valid. Every rejected text also makes FechaAAAAMMDD throw rather than return part of
// a result.
TEST(Fechas, DisplayDatesAreReadStrictly)
{
    EXPECT_EQ(FechaAAAAMMDD("15/03/2024"), "20240315");
    EXPECT_EQ(FechaAAAAMMDDSeparada("05/01/2024", "-"), "2024-01-05");
    EXPECT_EQ(FechaAValor("20240229"), QDate(2024, 2, 29));

    struct Caso { QString texto; bool valida; };
    const std::vector<Caso> casos = {
        {"29/02/2024", true}, {"29/02/2023", false}, {"31/04/2024", false}, {"1/03/2024", false},
        {"01-03-2024", false}, {"2024/03/01", false}, {"01/03/24", false}, {"", false}, {" 1/03/2024", false},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(EsFechaValida(c.texto), c.valida) << c.texto.toStdString();
        if (!c.valida) {
            EXPECT_THROW(FechaAAAAMMDD(c.texto), ErrorConversion) << c.texto.toStdString();
        }
    }
    EXPECT_THROW(FechaAValor(""), ErrorConversion);
    EXPECT_THROW(FechaAValor("20230229"), ErrorConversion);
}

TEST(Fechas, TwoDigitYearReportsABadInput)
{
    // A good input leaves the message empty. A bad one is returned unchanged, and the message
    // names the function and the input.
    QString mensaje;
    EXPECT_EQ(Fecha2DigitosAnio("15/03/2024", &mensaje), "15/03/24");
    EXPECT_TRUE(mensaje.isEmpty());
    EXPECT_EQ(Fecha2DigitosAnio("2024", &mensaje), "2024");
    EXPECT_EQ(mensaje, "Fecha2DigitosAnio, recibe parametro invalido. 2024");
}

TEST(Fechas, PeriodArithmetic)
{
    // Adding months carries into the year in both directions. For 202405 and -17: seventeen months
    // is one year and five months, and May 2023 less five months is December 2022, so the result
    // is 202212.
    struct Caso { QString periodo; int n; QString esperado; };
    const std::vector<Caso> casos = {
        {"202411", 3, "202502"}, {"202401", -1, "202312"}, {"202412", 1, "202501"},
        {"202405", 0, "202405"}, {"202405", -17, "202212"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(SumarMesesPeriodo(c.periodo, c.n), c.esperado) << c.periodo.toStdString() << " " << c.n;
    EXPECT_THROW(SumarMesesPeriodo("202413", 1), ErrorConversion);
    EXPECT_THROW(SumarMesesPeriodo("", 1), ErrorConversion);

    // MesesEntre counts whole calendar months, first date minus second, and ignores the day. 1
    // April against 31 March gives 1. 15 January 2025 against 31 December 2023 gives (2025 − 2023)
    // × 12 + (1 − 12) = 13.
    EXPECT_EQ(MesesEntre("01/04/2024", "31/03/2024"), 1);
    EXPECT_EQ(MesesEntre("31/03/2024", "01/04/2024"), -1);
    EXPECT_EQ(MesesEntre("20250115", "20231231"), 13);
    EXPECT_THROW(MesesEntre("", "20231231"), ErrorConversion);
}

TEST(Fechas, DueDateOfAPeriod)
{
    // A due day before the start day moves the due date to the next month. The day is cut to the
    // month's length, but in February a due day of 30 or 31 gives the 28th even in a leap year. A
    // weekend date moves forward to Monday.
    struct Caso { QString periodo; QString diaInicio; QString diaVencimiento; QString esperado; };
    const std::vector<Caso> casos = {
        {"202404", "15", "10", "20240510"},  // started after the due day: next month, a Friday
        {"202405", "01", "5", "20240506"},   // Sunday 5th moves to Monday
        {"202402", "01", "31", "20240228"},  // February keeps 28 in a leap year
        {"202402", "01", "30", "20240228"},
        {"202402", "01", "29", "20240229"},  // only 29 itself stays in a leap year
        {"202302", "01", "29", "20230228"},
        {"202406", "01", "31", "20240701"},  // 30/06 is a Sunday
        {"202301", "31", "30", "20230228"},  // start 31 > 30: February 2023, a Tuesday
        {"202408", "10", "10", "20240812"},  // same day counts as own month; Saturday +2
        {"202412", "20", "10", "20250110"},  // next month across the year
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FechaVencimientoPeriodo(c.periodo, c.diaInicio, c.diaVencimiento), c.esperado)
            << c.periodo.toStdString() << " " << c.diaInicio.toStdString() << " " << c.diaVencimiento.toStdString();

    EXPECT_EQ(FechaVencimientoPeriodoContrato("202404", "20240315", "10"), "20240510");
    // An empty, zero, 32 or non-numeric due day throws, and so does a period that has no month
    // digits.
    for (const QString &malo : {QString(), QStringLiteral("0"), QStringLiteral("32"), QStringLiteral("x")})
        EXPECT_THROW(FechaVencimientoPeriodo("202404", "01", malo), ErrorConversion) << malo.toStdString();
    EXPECT_THROW(FechaVencimientoPeriodo("2024", "01", "10"), ErrorConversion);
}

// TearDown clears both fixed values so that a fixed day can't reach later tests.
class FechasConReloj : public ::testing::Test {
protected:
    void TearDown() override
    {
        Reloj::fijarHoy({});
        Reloj::fijarHoraFija({});
    }
};

TEST_F(FechasConReloj, TodayAndNowComeFromTheClock)
{
    Reloj::fijarHoy(QDate(2024, 3, 5));
    Reloj::fijarHoraFija(QTime(9, 7, 3));
    EXPECT_EQ(FechaHoy(), "20240305");
    EXPECT_EQ(HoraAhora(), "090703");
    EXPECT_EQ(FechaHoraAhora(), "20240305090703");

    // The selected month is a zero-based index, so March is 2.
    const ListaCombo meses = ListaMesesCombo();
    ASSERT_EQ(meses.textos.size(), 12);
    EXPECT_EQ(meses.textos.front(), "Enero");
    EXPECT_EQ(meses.seleccionado, 2);

    // The year list runs ten years either side of the fixed year and selects that year.
    const ListaCombo anios = ListaAniosCombo();
    ASSERT_EQ(anios.textos.size(), 21);
    EXPECT_EQ(anios.textos.front(), "2014");
    EXPECT_EQ(anios.textos.back(), "2034");
    EXPECT_EQ(anios.textos.at(anios.seleccionado), "2024");
}

}  // namespace
