/*
 * Parameterized tests of EstadoPagoContrato, which classifies one contract's January 2024 as
 * Cobrado, Deudor or Moroso on a given day. Each case creates a contract with its start date and
 * due day and records its January payment rows. It also adds a payment from another contract and
 * one for February, neither of which may count. The month's figures are loaded with
 * CargarCifrasMes, and the contract's entry, or nullptr when it has no rows, is passed with the
 * case's "today".
 */
#include "shell/estadopagocontrato.h"

#include "core/reloj.h"
#include "records/cargacontratos.h"
#include "shell/oficinacontratos.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// One payment row. Per the cases, the first row's alquiler plus punitorios plus adicionales minus
// descuentos is what is due, e.g. 1000 + 50 + 30 - 80 = 1000. Every row's pagado counts toward
// what was paid.
struct Fila {
    double alquiler;
    double pagado;
    double punitorios = 0;
    double adicionales = 0;
    double descuentos = 0;
};

// Dates are yyyymmdd text. diaVencimiento is text so that unreadable, empty and three-digit days
// can be cases; all of these leave the contract Deudor and never Moroso.
struct CasoEstado {
    const char *nombre;
    QString comienzo;
    QString diaVencimiento;
    std::vector<Fila> filas;
    QString hoy;
    EstadoPago esperado;
};

// The period under test, as yyyymm.
const QString kEnero = QStringLiteral("202401");

class EstadoPagoTest : public ::testing::TestWithParam<CasoEstado> {};

TEST_P(EstadoPagoTest, EstadoDelMes)
{
    const CasoEstado &caso = GetParam();
    prueba::OficinaContratos oficina;
    prueba::ContratoPrueba d = prueba::ContratoDeLista();
    d.comienzo = caso.comienzo;
    d.diaVencimiento = caso.diaVencimiento;
    const qint64 id = oficina.contratoDeLista(d);
    const qint64 otro = oficina.contratoDeLista();
    oficina.cobro(otro, kEnero, 1, 5000);  // another contract's payment counts for nobody else
    for (const Fila &f : caso.filas)
        oficina.cobro(id, kEnero, f.alquiler, f.pagado, f.punitorios, f.adicionales, f.descuentos);
    oficina.cobro(id, QStringLiteral("202402"), 1, 99999);  // nor a payment of another month

    const CifrasMes cifras = CargarCifrasMes(oficina.db(), kEnero);
    // Figures are keyed by contract id; a contract without rows in the month gets nullptr.
    const auto it = cifras.find(id);
    const std::optional<TContrato> contrato = obtenerContrato(oficina.db(), id);
    ASSERT_TRUE(contrato);
    EXPECT_EQ(EstadoPagoContrato(*contrato, it == cifras.end() ? nullptr : &it->second, kEnero, caso.hoy),
              caso.esperado);
}

const QString k01 = QStringLiteral("20240101");

// Cases rely on rounding paid amounts to the cent: 999.996 counts as 1000 and is Cobrado, while
// 999.99 is one cent short and Moroso. With rows {1000, 600} and {400, 300}, 900 of 1000 is paid,
// which is Moroso. The lambda names each test after nombre, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Casos, EstadoPagoTest,
    ::testing::Values(
        CasoEstado{"SinLiquidacionAntesDelVencimiento", k01, "10", {}, "20240110", EstadoPago::Deudor},
        CasoEstado{"SinLiquidacionVencida", k01, "10", {}, "20240111", EstadoPago::Moroso},
        CasoEstado{"PagoExacto", k01, "10", {{1000, 1000}}, "20240301", EstadoPago::Cobrado},
        CasoEstado{"PagoQueRedondeaAlCentavo", k01, "10", {{1000, 999.996}}, "20240301", EstadoPago::Cobrado},
        CasoEstado{"UnCentavoMenos", k01, "10", {{1000, 999.99}}, "20240301", EstadoPago::Moroso},
        CasoEstado{"ConceptosDeLaPrimeraFila", k01, "10", {{1000, 100, 50, 30, 80}}, "20240105", EstadoPago::Deudor},
        CasoEstado{"PrimeraFilaCompletaConConceptos", k01, "10", {{1000, 1000, 50, 30, 80}}, "20240301",
                   EstadoPago::Cobrado},
        // The month's second row is a further payment: its own amounts are not what is due.
        CasoEstado{"VariasFilasSumanLoPagado", k01, "10", {{1000, 600}, {5000, 400}}, "20240301", EstadoPago::Cobrado},
        CasoEstado{"VariasFilasSinCompletar", k01, "10", {{1000, 600}, {400, 300}}, "20240301", EstadoPago::Moroso},
        CasoEstado{"PunitoriosSinPagar", k01, "10", {{1000, 1000, 100}}, "20240301", EstadoPago::Moroso},
        // Due the 5th (a Friday): late only from the day after.
        CasoEstado{"DiaDelVencimiento", k01, "5", {}, "20240105", EstadoPago::Deudor},
        CasoEstado{"DiaSiguienteAlVencimiento", k01, "5", {}, "20240106", EstadoPago::Moroso},
        // Due on a Saturday: moves to Monday the 12th.
        CasoEstado{"VencimientoEnSabado", k01, "6", {}, "20240108", EstadoPago::Deudor},
        // Starting on the 15th with due day 10, January's period is due in February (the 12th, a Monday).
        CasoEstado{"ComienzoPosteriorAlDia", "20240115", "10", {}, "20240120", EstadoPago::Deudor},
        CasoEstado{"ComienzoPosteriorAlDiaVencido", "20240115", "10", {}, "20240213", EstadoPago::Moroso},
        CasoEstado{"DiaIlegible", k01, "x", {}, "20241231", EstadoPago::Deudor},
        CasoEstado{"DiaVacio", k01, "", {}, "20241231", EstadoPago::Deudor},
        CasoEstado{"DiaDeTresCifras", k01, "100", {}, "20241231", EstadoPago::Deudor}),
    [](const ::testing::TestParamInfo<CasoEstado> &info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace tenvora
