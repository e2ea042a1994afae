/*
 * Tests the model behind the extras and discounts entry form. The model takes a side, a kind, a
 * month, a currency text, a settlement id and a list, keeps only the items of its side and kind,
 * and shows them in editable rows with a subtotal. aceptar checks every row and, only when all
 * pass, rebuilds the items stamped with the model's settlement id, side and kind.
 */
#include "support/impresionqt.h"
#include "settlements/modeloadicionalesdescuentos.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Amounts run 100, 101, … and concepts "item 1", "item 2", …, all for settlement 9.
ListaAdicionalesDescuentos items(int cantidad, int para = 1, int tipo = 1)
{
    ListaAdicionalesDescuentos lista;
    for (int i = 0; i < cantidad; ++i) {
        TAdicionalDescuento a;
        a.idliquidacion = 9;
        a.monto = 100 + i;
        a.concepto = QStringLiteral("item %1").arg(i + 1);
        a.para = para;
        a.tipo = tipo;
        lista.push_back(a);
    }
    return lista;
}

TEST(ModeloAdicionalesDescuentosTest, FilasMostrarMasYSubtotal)
{
    struct Caso {
        int cantidad;
        int filas;
        bool ampliado;
    };
    // At least 8 rows are shown; it starts expanded from 4 items on, and 10 items give 10 rows.
    for (const Caso &c : std::vector<Caso>{{0, 8, false}, {3, 8, false}, {4, 8, true}, {8, 8, true}, {10, 10, true}}) {
        const ModeloAdicionalesDescuentos m(1, 1, "202404", "$", 9, items(c.cantidad));
        EXPECT_EQ(m.cantidadFilas(), c.filas) << c.cantidad;
        EXPECT_EQ(m.ampliado(), c.ampliado) << c.cantidad;
    }
    // Only the items of its side and kind are loaded.
    ListaAdicionalesDescuentos mezcla = items(2);
    const ListaAdicionalesDescuentos otros = items(5, 2, 1);
    // The five owner-side items go first, yet the tenant-extras model still shows 100 in row 0.
    mezcla.insert(mezcla.begin(), otros.begin(), otros.end());
    ModeloAdicionalesDescuentos m(1, 1, "202404", "U$D", 9, mezcla);
    EXPECT_EQ(m.titulo(), "Carga de Adicionales");
    EXPECT_EQ(ModeloAdicionalesDescuentos::etiquetaFila(0), "Item #1:");
    EXPECT_EQ(m.fila(0).monto, "100");
    EXPECT_EQ(m.fila(1).concepto, "item 2");
    EXPECT_EQ(m.fila(2).monto, "");
    EXPECT_FALSE(m.ampliado());
    m.mostrarMas();
    EXPECT_TRUE(m.ampliado());
    // 100 + 101 = 201; "-0.5" brings it to 200.5, and clearing row 0 leaves 100.5.
    EXPECT_EQ(m.subtotal(), "U$D 201");
    EXPECT_FALSE(m.setMonto(2, "1.2.3"));
    EXPECT_TRUE(m.setMonto(2, "-0.5"));
    EXPECT_TRUE(m.setMonto(3, "-"));  // still being typed: counts as 0
    EXPECT_EQ(m.subtotal(), "U$D 200.5");
    m.limpiar(0);
    EXPECT_EQ(m.subtotal(), "U$D 100.5");
}

TEST(ModeloAdicionalesDescuentosTest, AceptarTomaLasFilasConMontoOConcepto)
{
    ModeloAdicionalesDescuentos m(2, 2, "202404", "$", 77, items(1, 2, 2));
    m.setConcepto(1, "sin monto");
    m.setMonto(2, "12.3456");
    m.setConcepto(3, "   ");
    m.setMonto(4, "-");
    QString error;
    EXPECT_FALSE(m.aceptar(&error));
    // Rows are numbered from 1 in the message, and a failed accept leaves the items empty.
    EXPECT_EQ(error, "El monto del Item #5 (\"-\") no es un importe válido.");
    EXPECT_TRUE(m.items().empty());
    m.limpiar(4);
    ASSERT_TRUE(m.aceptar(&error));
    const ListaAdicionalesDescuentos &lista = m.items();
    // The loaded item, the concept-only row and the amount-only row are kept; the whitespace-only
    // concept row is dropped.
    ASSERT_EQ(lista.size(), 3u);
    for (const TAdicionalDescuento &a : lista) {
        EXPECT_EQ(a.idliquidacion, 77);
        EXPECT_EQ(a.para, 2);
        EXPECT_EQ(a.tipo, 2);
    }
    EXPECT_DOUBLE_EQ(lista[0].monto, 100);
    EXPECT_EQ(lista[1].concepto, "sin monto");
    EXPECT_DOUBLE_EQ(lista[1].monto, 0);
    EXPECT_DOUBLE_EQ(lista[2].monto, 12.3456);
    EXPECT_EQ(lista[2].concepto, "");
}

}  // namespace
}  // namespace tenvora
