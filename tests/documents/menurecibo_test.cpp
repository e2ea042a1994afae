/*
 * Checks EntradasImprimirRecibo::para, which picks the labels and visibility of the
 * receipt-printing menu entries. It works from the contract's tenant and owner receipt types, the
 * month's settlement rows and whether the owner issues receipts. Each case builds a contract and
 * April rows against 100000 to pay, then compares every entry field. A separate test checks
 * EsEmisorComprobantes, which matches a CUIT against emisor_comprobante_fe by its digits.
 */
#include "documents/menurecibo.h"
#include "documents/oficinarecibos.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

struct CasoMenu {
    const char *nombre;
    int tipoInquilino;
    int tipoPropietario;
    // Each string becomes the amount paid on its own settlement row for 202404.
    std::vector<const char *> pagos;  // rows of April, against 100000 to pay
    bool emisor;
    const char *inquilino;
    bool inquilinoHabilitado;
    bool directa;
    const char *propietario;  // empty when hidden
    bool parcialTotal;
    const char *honorarios;   // empty when hidden
};

class MenuReciboTest : public ::testing::TestWithParam<CasoMenu> {};

TEST_P(MenuReciboTest, EntradasSegunTiposYMes)
{
    const CasoMenu &c = GetParam();
    TContrato contrato;
    // Raw ints are cast straight to the enums, so the cases can use values such as 0 and 7.
    contrato.tipo_recibo_inquilino = static_cast<TipoReciboInquilino>(c.tipoInquilino);
    contrato.tipo_recibo_propietario = static_cast<TipoReciboPropietario>(c.tipoPropietario);
    ListaLiquidaciones lista;
    for (const char *pago : c.pagos) {
        TLiquidacion l;
        // Ids 1, 2, … in insertion order.
        l.id = static_cast<qint32>(lista.size()) + 1;
        l.mes_pago = QStringLiteral("202404");
        l.monto_alquiler = prueba::monto("100000");
        l.monto_pagado = prueba::monto(pago);
        lista.push_back(l);
    }
    const EntradasImprimirRecibo e = EntradasImprimirRecibo::para(contrato, lista, QStringLiteral("202404"), c.emisor);
    EXPECT_EQ(e.inquilino, QString::fromUtf8(c.inquilino));
    EXPECT_EQ(e.inquilinoHabilitado, c.inquilinoHabilitado);
    EXPECT_EQ(e.facturacionDirectaVisible, c.directa);
    // An empty expected string means the owner entry must be hidden.
    EXPECT_EQ(e.propietarioVisible, *c.propietario != '\0');
    if (e.propietarioVisible) {
        EXPECT_EQ(e.propietario, QString::fromUtf8(c.propietario));
    }
    EXPECT_EQ(e.parcialTotalVisible, c.parcialTotal);
    EXPECT_EQ(e.honorariosVisible, *c.honorarios != '\0');
    // Checked even when hidden, so a hidden fees entry must also have empty text.
    EXPECT_EQ(e.honorarios, QString::fromUtf8(c.honorarios));
}

const char *const kT1 = "Alquiler - Provisorio - Cobro por Terceros";
const char *const kT2 = "Alquiler - Oficial (Recibo Preimpreso) - Cobro por Terceros";
const char *const kT3 = "Alquiler - Oficial (Recibo Electrónico) - Cobro por Terceros";
const char *const kMenos = "Alquiler menos Honorarios - Provisorio";
const char *const kSolo = "Alquiler sólo - Provisorio";

// The case name becomes the test name, so a failure names its case.
INSTANTIATE_TEST_SUITE_P(
    Casos, MenuReciboTest,
    ::testing::Values(
        CasoMenu{"Tipo0LeidoComo1", 0, 0, {"100000"}, false, kT1, true, false, kMenos, false, ""},
        CasoMenu{"T2YHonorariosT1", 2, 2, {"100000"}, false, kT2, true, false, kSolo, false, "Honorarios - Provisorio "},
        CasoMenu{"HonorariosT2", 1, 3, {"100000"}, false, kT1, true, false, kSolo, false,
                 "Honorarios - Oficial (Recibo Preimpreso) - Facturación Directa"},
        CasoMenu{"HonorariosT3", 1, 7, {"100000"}, false, kT1, true, false, kMenos, false,
                 "Honorarios - Oficial (Recibo Electrónico) - Facturación Directa"},
        CasoMenu{"T3SinEmisor", 3, 1, {"100000"}, false, kT3, true, false, kMenos, false, ""},
        CasoMenu{"T3PropietarioEmisor", 3, 1, {"100000"}, true, kT3, false, true, kMenos, false, ""},
        // Paid in two rows that settle the month: "Parcial" and "Total" in place of the first entry.
        CasoMenu{"DosPagosSaldado", 1, 5, {"60000", "40000"}, false, kT1, true, false, "", true,
                 "Honorarios - Provisorio "},
        CasoMenu{"DosPagosSinSaldar", 1, 1, {"60000", "30000"}, false, kT1, true, false, kMenos, false, ""}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(MenuRecibo, EmisorPorLosDigitosDelCuit)
{
    prueba::OficinaRecibos oficina;
    // The stored CUIT has dashes; both the digit-only and the dashed form must match it, while
    // another CUIT and the empty string must not.
    oficina.db().insertar("INSERT INTO emisor_comprobante_fe (id, cuit) VALUES (1, '27-20333444-5')");
    EXPECT_TRUE(EsEmisorComprobantes(oficina.db(), QStringLiteral("27203334445")));
    EXPECT_TRUE(EsEmisorComprobantes(oficina.db(), QStringLiteral("27-20333444-5")));
    EXPECT_FALSE(EsEmisorComprobantes(oficina.db(), QStringLiteral("20301112229")));
    EXPECT_FALSE(EsEmisorComprobantes(oficina.db(), QString()));
}

}  // namespace
}  // namespace tenvora
