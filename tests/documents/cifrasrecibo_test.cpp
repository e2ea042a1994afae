/*
 * Checks CifrasMesRecibo, the per-month figures built from a month's settlement rows and one
 * chosen row. Also checks the mappings from receipt kind codes to families and to whether the
 * commission is deducted. mes builds rows of one month whose amounts differ only in what each row
 * paid, so tests vary just the payments and the chosen row. The parameterised suite traces
 * montoPropietario and restaPropietario through total and partial receipts.
 */
#include "documents/cifrasrecibo.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Assumes the text parses; only literal amounts are passed.
Monto m(const char *texto)
{
    return *Monto::desdeTexto(QString::fromLatin1(texto));
}

// A month of 100000 rent, 5 % commission (5000), owner extras 300 and
// deductions 800 (X = -500), paid in the rows given.
ListaLiquidaciones mes(const std::vector<const char *> &pagos)
{
    ListaLiquidaciones lista;
    qint32 id = 10;
    for (const char *pago : pagos) {
        TLiquidacion l;
        // Ids start at 10 and rise, so list order is also id order.
        l.id = id++;
        l.mes_pago = QStringLiteral("202404");
        l.monto_alquiler = m("100000");
        // monto_admin acts as a percentage here: 5 of the 100000 rent gives H = 5000 in the
        // checks.
        l.monto_admin = m("5");
        l.adicionales_propietario = m("300");
        l.descuentos_propietario = m("800");
        l.monto_pagado = m(pago);
        lista.push_back(l);
    }
    return lista;
}

TEST(CifrasMesRecibo, FigurasDelMes)
{
    const ListaLiquidaciones lista = mes({"60000", "40000"});
    const CifrasMesRecibo primera = CifrasMesRecibo::de(lista, lista[0]);
    EXPECT_EQ(primera.TP, m("100000"));
    EXPECT_EQ(primera.PM, m("100000"));
    EXPECT_EQ(primera.PA, Monto());
    // For the first row nothing was paid before it (PA 0), so what remains is 100000 - 0 - 60000 =
    // 40000. For the second row PA is 60000, and after its 40000, R is 0. X is 300 - 800 = -500.
    EXPECT_EQ(primera.P, m("60000"));
    EXPECT_EQ(primera.R, m("40000"));
    EXPECT_EQ(primera.H, m("5000"));
    EXPECT_EQ(primera.X, m("-500"));
    const CifrasMesRecibo segunda = CifrasMesRecibo::de(lista, lista[1]);
    EXPECT_EQ(segunda.PA, m("60000"));
    EXPECT_EQ(segunda.R, Monto());
    EXPECT_TRUE(segunda.mesPagado());
    // A month with only 60000 of 100000 paid is not paid.
    EXPECT_FALSE(CifrasMesRecibo::de(mes({"60000"}), mes({"60000"})[0]).mesPagado());
}

struct CasoMontoPropietario {
    const char *nombre;
    std::vector<const char *> pagos;
    int fila;
    int tipoRecibo;
    bool parcial;
    const char *monto;
    const char *resta;
};

class MontoPropietarioTest : public ::testing::TestWithParam<CasoMontoPropietario> {};

TEST_P(MontoPropietarioTest, MontoYResta)
{
    const CasoMontoPropietario &c = GetParam();
    const ListaLiquidaciones lista = mes(c.pagos);
    const CifrasMesRecibo cifras = CifrasMesRecibo::de(lista, lista[static_cast<size_t>(c.fila)]);
    EXPECT_EQ(cifras.montoPropietario(DescuentaHonorarios(static_cast<TipoReciboPropietario>(c.tipoRecibo)), c.parcial), m(c.monto));
    EXPECT_EQ(cifras.restaPropietario(c.parcial), m(c.resta));
}

// Worked cases. TotalTipo1 gives 100000 - 500 - 5000 = 94500, while kind 2 keeps H and gives
// 99500. The total resta is R + X: -500 when fully paid, 70000 - 500 = 69500 with 30000 paid.
// ParcialCompletaTipo1 gives -500 + 40000 - 5000 = 34500, and kind 3 gives 39500. ParcialPrimera
// pays the 60000 as is and leaves 40000 - 500 = 39500.
INSTANTIATE_TEST_SUITE_P(
    Casos, MontoPropietarioTest,
    ::testing::Values(
        // Total: TP + X, less H for kinds 1, 5, 6, 7.
        CasoMontoPropietario{"TotalTipo1", {"100000"}, 0, 1, false, "94500", "-500"},
        CasoMontoPropietario{"TotalTipo2", {"100000"}, 0, 2, false, "99500", "-500"},
        CasoMontoPropietario{"TotalTipo6", {"100000"}, 0, 6, false, "94500", "-500"},
        CasoMontoPropietario{"TotalSinPagarDelTodo", {"30000"}, 0, 1, false, "94500", "69500"},
        // Partial: this payment, or X + P less H when it completes the month.
        CasoMontoPropietario{"ParcialPrimera", {"60000", "40000"}, 0, 1, true, "60000", "39500"},
        CasoMontoPropietario{"ParcialCompletaTipo1", {"60000", "40000"}, 1, 1, true, "34500", "0"},
        CasoMontoPropietario{"ParcialCompletaTipo5", {"60000", "40000"}, 1, 5, true, "34500", "0"},
        CasoMontoPropietario{"ParcialCompletaTipo3", {"60000", "40000"}, 1, 3, true, "39500", "0"},
        CasoMontoPropietario{"ParcialUnaFilaCompleta", {"100000"}, 0, 7, true, "94500", "0"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(CifrasMesRecibo, TiposDeRecibo)
{
    // Codes as an old file may hold them: 0 and unknown ones print as T1.
    const auto inquilino = [](int codigo) { return FamiliaReciboInquilino(static_cast<TipoReciboInquilino>(codigo)); };
    EXPECT_EQ(inquilino(0), FamiliaRecibo::T1);
    EXPECT_EQ(inquilino(2), FamiliaRecibo::T2);
    EXPECT_EQ(inquilino(3), FamiliaRecibo::T3);
    EXPECT_EQ(inquilino(9), FamiliaRecibo::T1);
    // Owner kinds 0, 1 and the unknown 9 have no commission family; 2 to 7 cycle through T1, T2,
    // T3.
    const std::vector<std::pair<int, std::optional<FamiliaRecibo>>> honorarios{
        {0, std::nullopt},           {1, std::nullopt},           {2, FamiliaRecibo::T1}, {3, FamiliaRecibo::T2},
        {4, FamiliaRecibo::T3},      {5, FamiliaRecibo::T1},      {6, FamiliaRecibo::T2}, {7, FamiliaRecibo::T3},
        {9, std::nullopt}};
    for (const auto &[tipo, familia] : honorarios)
        EXPECT_EQ(FamiliaHonorarios(static_cast<TipoReciboPropietario>(tipo)), familia) << tipo;
    // Of codes 0 to 8, only 2, 3 and 4 keep the commission.
    for (int tipo = 0; tipo <= 8; ++tipo)
        EXPECT_EQ(DescuentaHonorarios(static_cast<TipoReciboPropietario>(tipo)), tipo <= 1 || (tipo >= 5 && tipo <= 7) || tipo == 8) << tipo;
}

}  // namespace
}  // namespace tenvora
