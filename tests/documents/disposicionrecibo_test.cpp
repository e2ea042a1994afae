#include "documents/disposicionrecibo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tenvora {
namespace {

// An element's rectangle back in report units, rounded.
QRect unidades(const QRectF &mm)
{
    auto u = [](double v) { return static_cast<int>(std::lround(v / kMmPorUnidadReporte)); };
    return {u(mm.x()), u(mm.y()), u(mm.width()), u(mm.height())};
}

struct Colocado {
    QString texto;  // "-" for a rule
    QRect rect;
    double puntos = 0;
    bool negrita = false;
    bool italica = false;
};

std::vector<Colocado> colocados(const Pagina &pagina)
{
    std::vector<Colocado> lista;
    for (const ElementoPagina &e : pagina.elementos()) {
        if (const auto *et = std::get_if<Etiqueta>(&e))
            lista.push_back({et->texto, unidades(et->rectMm), et->fuente.puntos, et->fuente.negrita, et->fuente.italica});
        else if (const auto *r = std::get_if<Recuadro>(&e))
            lista.push_back({QStringLiteral("-"), unidades(r->rectMm)});
    }
    return lista;
}

TEST(DisposicionRecibo, LineasUnaDebajoDeLaOtra)
{
    using T = TTextoReciboFormato::Tipo;
    const ListaTextoReciboFormato lineas{
        {QStringLiteral("Primera"), T::Texto, 0, true, false},
        {QString(), T::LineaHorizontal, 0, false, false},
        {QStringLiteral("Grande"), T::Texto, 14, false, true},
        {QString(), T::TablaConceptos, 0, false, false},
        {QStringLiteral("Después"), T::Texto, 0, false, false},
    };
    const std::vector<TClaveValorS> tabla{{QStringLiteral("Alquiler"), QStringLiteral("$ 100.00")},
                                          {QStringLiteral("Total"), QStringLiteral("$ 100.00")}};
    Pagina pagina;
    armarTextoReciboT2(pagina, lineas, 500, 36, 50, tabla, 10);
    const std::vector<Colocado> c = colocados(pagina);
    const int alto10 = LienzoReporte::altoEtiqueta(10);
    const int alto14 = LienzoReporte::altoEtiqueta(14);
    const int alto9 = LienzoReporte::altoEtiqueta(9);
    EXPECT_EQ(alto10, 16);
    EXPECT_EQ(alto9, 14);

    ASSERT_EQ(c.size(), 13u);
    // The first text line at top + 6, at the base size, bold.
    EXPECT_EQ(c[0].texto, "Primera");
    EXPECT_EQ(c[0].rect, QRect(51, 56, 500, alto10));
    EXPECT_EQ(c[0].puntos, 10);
    EXPECT_TRUE(c[0].negrita);
    // The rule 6 below the line, then 10 below the rule.
    const int yRegla = 56 + alto10 + 6;
    EXPECT_EQ(c[1].rect, QRect(51, yRegla, 500, 1));
    const int yGrande = yRegla + 11;
    EXPECT_EQ(c[2].rect, QRect(51, yGrande, 500, alto14));
    EXPECT_TRUE(c[2].italica);
    // The concept table right under it.
    const int yTabla = yGrande + alto14;
    EXPECT_EQ(c[3].texto, "Conceptos");
    EXPECT_EQ(c[3].rect, QRect(51, yTabla, 80, alto10));
    EXPECT_EQ(c[4].texto, "Montos");
    EXPECT_EQ(c[4].rect, QRect(51 + 400, yTabla, 80, alto10));
    const int yPrimeraRegla = yTabla + alto10 + 6;
    EXPECT_EQ(c[5].rect, QRect(51, yPrimeraRegla, 500, 1));
    const int yAlquiler = yPrimeraRegla + 1 + 2;
    EXPECT_EQ(c[6].texto, "Alquiler");
    EXPECT_EQ(c[6].rect, QRect(51, yAlquiler, 160, alto9));
    EXPECT_EQ(c[7].rect, QRect(451, yAlquiler, 80, alto9));
    // A subtotal rule under the amounts before "Total".
    const int yRayaTotal = yAlquiler + alto9 + 4;
    EXPECT_EQ(c[8].rect, QRect(51 + 360, yRayaTotal, 140, 1));
    const int yTotal = yRayaTotal + 1 + 2;
    EXPECT_EQ(c[9].texto, "Total");
    EXPECT_EQ(c[9].rect.y(), yTotal);
    EXPECT_EQ(c[11].rect, QRect(51, yTotal + alto9 + 6, 500, 1));
    // The table's height: header + 6, rule + 6, subtotal rule + 4, rows + 1 each, closing rule, 16.
    const int altoTabla = alto10 + 6 + 1 + 6 + 4 + 1 + 2 * (alto9 + 1) + 1 + 16;
    EXPECT_EQ(c[12].texto, "Después");
    EXPECT_EQ(c[12].rect.y(), yTabla + altoTabla);
}

// A line wider than the form goes on below instead of losing its end (the
// amount in words is the part that would be lost); a line that fits stays one
// label high.
TEST(DisposicionRecibo, LineaLargaSigueDebajo)
{
    using T = TTextoReciboFormato::Tipo;
    const QString larga = QStringLiteral("la suma de pesos: ......... $ 104750.5 (CIENTO CUATRO MIL SETECIENTOS "
                                         "CINCUENTA CON 50/100)");
    const ListaTextoReciboFormato lineas{{larga, T::Texto, 0, false, false},
                                         {QStringLiteral("Después"), T::Texto, 0, false, false}};
    Pagina pagina;
    armarTextoReciboT2(pagina, lineas, 400, 0, 0, {}, 10);
    const std::vector<Colocado> c = colocados(pagina);
    ASSERT_EQ(c.size(), 2u);
    const int alto10 = LienzoReporte::altoEtiqueta(10);
    EXPECT_EQ(c[0].texto, larga);
    EXPECT_EQ(c[0].rect.width(), 400);
    EXPECT_EQ(c[0].rect.height(), 2 * alto10);
    EXPECT_TRUE(std::get<Etiqueta>(pagina.elementos()[0]).ajustarLineas);
    EXPECT_EQ(c[1].rect, QRect(15, 6 + 2 * alto10, 400, alto10));
    EXPECT_FALSE(std::get<Etiqueta>(pagina.elementos()[1]).ajustarLineas);
}

}  // namespace
}  // namespace tenvora
