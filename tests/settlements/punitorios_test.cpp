/*
 * Tests the late-payment interest helpers: counting chargeable days, computing the amount by kind
 * of rate, and building the hint text. Day counting is checked both on a single period and through
 * a contract's periods together with the office option.
 */
#include "settlements/punitorios.h"

#include "core/opcionessistema.h"
#include "records/contrato.h"
#include "records/periodo.h"
#include "support/impresionqt.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Parses a decimal text into a Monto for the case tables.
Monto m(const char *texto)
{
    return *Monto::desdeTexto(QString::fromLatin1(texto));
}

// Parses yyyyMMdd text into a QDate.
QDate d(const char *aaaammdd)
{
    return QDate::fromString(QString::fromLatin1(aaaammdd), QStringLiteral("yyyyMMdd"));
}

TEST(PunitoriosTest, DiasDesdeElVencimientoCorridoDelFinDeSemanaODesdeElInicio)
{
    // April 2024 as cuota 4, covering the 1st to the 30th.
    const TPeriodo abril{4, QStringLiteral("202404"), QStringLiteral("20240401"), QStringLiteral("20240430"), true};
    struct Caso {
        const char *nombre;
        const TPeriodo *periodo;
        bool desdeInicio;
        const char *vencimiento;
        const char *hoy;
        int dias;
    };
    // Days count from the due date, which moves to Monday when it falls on a weekend. A
    // Saturday-13th due date paid on Tuesday the 16th gives 1. Counting from the start, Monday the
    // 15th gives 15 - 1 = 14, but only once the due date has passed. A missing period or due date
    // gives 0.
    const std::vector<Caso> casos = {
        {"vence miércoles, paga el lunes siguiente", &abril, false, "20240410", "20240415", 5},
        {"hoy es el vencimiento", &abril, false, "20240410", "20240410", 0},
        {"antes del vencimiento", &abril, false, "20240410", "20240402", 0},
        {"vence sábado, paga el lunes", &abril, false, "20240413", "20240415", 0},
        {"vence sábado, paga el martes", &abril, false, "20240413", "20240416", 1},
        {"vence domingo, paga el lunes", &abril, false, "20240414", "20240415", 0},
        {"vence domingo, paga el miércoles", &abril, false, "20240414", "20240417", 2},
        {"desde el inicio del período", &abril, true, "20240410", "20240415", 14},
        {"desde el inicio pero aún no vencido", &abril, true, "20240410", "20240409", 0},
        {"sin período", nullptr, false, "20240410", "20240415", 0},
        {"sin vencimiento", &abril, false, "", "20240415", 0},
        {"cruzando el año", &abril, false, "20241231", "20250102", 2},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CantidadDiasDePunitorios(c.periodo, c.desdeInicio, QString::fromLatin1(c.vencimiento), d(c.hoy)), c.dias)
            << c.nombre;
}

TEST(PunitoriosTest, DiasDeUnMesDelContratoConLaOpcionDeLaOficina)
{
    TContrato contrato;
    contrato.fecha_comienzo = QStringLiteral("20240101");
    contrato.fecha_vencimiento = QStringLiteral("20241231");
    contrato.dia_vencimiento_pago = QStringLiteral("10");
    // Periods are built from the start, the end and due day 10, so April is due on the 10th and
    // August on Monday the 12th.
    contrato.construirPeriodos();
    TOpcionesSistema opciones;
    EXPECT_EQ(CantidadDiasDePunitorios(contrato, "202404", opciones, d("20240415")), 5);
    EXPECT_EQ(CantidadDiasDePunitorios(contrato, "202408", opciones, d("20240812")), 0);  // the 10th was a Saturday
    // A month outside the contract has no period and gives 0.
    EXPECT_EQ(CantidadDiasDePunitorios(contrato, "202501", opciones, d("20250415")), 0);  // no such period
    // This option switches counting to start at the beginning of the period.
    opciones.punitoriosDesdeInicio = 1;
    EXPECT_EQ(CantidadDiasDePunitorios(contrato, "202404", opciones, d("20240415")), 14);
    EXPECT_EQ(CantidadDiasDePunitorios(contrato, "202404", opciones, d("20240409")), 0);
}

TEST(PunitoriosTest, MontoPorTipoRedondeadoACentavos)
{
    struct Caso {
        const char *alquiler;
        int dias;
        const char *tasa;
        int tipo;
        const char *monto;
    };
    // Kind 0 is a daily percentage of the rent: 100000 × 0.5% × 5 = 2500 and 1234.57 × 0.33% × 3 =
    // 12.2222, which rounds to 12.22. Kind 1 is a fixed amount per day: 150 × 4 = 600. Any other
    // kind gives 0.
    const std::vector<Caso> casos = {
        {"100000", 5, "0.5", 0, "2500"},  // the worked example
        {"1000", 4, "150", 1, "600"},
        {"1000", 0, "150", 1, "0"},
        {"1000", 0, "0.5", 0, "0"},
        {"1234.57", 3, "0.33", 0, "12.22"},  // 12.2222...
        {"1000", 1, "0.0005", 0, "0.01"},    // 0.005, half away from zero
        {"1000", 3, "0.5", 7, "0"},          // unknown kind
        {"-1000", 1, "0.0005", 0, "-0.01"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CalcularMontoPunitorios(m(c.alquiler), c.dias, m(c.tasa), static_cast<TipoMontoPunitorios>(c.tipo)), m(c.monto))
            << c.alquiler << " x " << c.tasa << " x " << c.dias;
}

TEST(PunitoriosTest, AyudaConLasFechasYLosDias)
{
    // Dates are shown as dd/MM/yyyy, each line ends in CRLF, and the day count comes last.
    EXPECT_EQ(TextoHintPunitorios(d("20240415"), "20240401", "20240410", 5),
              " - Hoy :  15/04/2024  \r\n - Inicio Periodo :  01/04/2024  \r\n"
              " - Fecha Vencimiento :  10/04/2024  \r\n - Días Punitorios :  5  ");
}

}  // namespace
}  // namespace tenvora
