#include "core/reloj.h"
#include "documents/ui/tfseleccionrangoperiodo.h"

#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

TEST(TFSeleccionRangoPeriodo, ListasBotonesYResultado)
{
    Reloj::fijarHoy(QDate(2024, 1, 10));
    TFSeleccionRangoPeriodo ventana;
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Selección Rango Período"));
    auto *mesDesde = ventana.findChild<QComboBox *>(QStringLiteral("mesDesde"));
    auto *anioDesde = ventana.findChild<QComboBox *>(QStringLiteral("anioDesde"));
    auto *anioHasta = ventana.findChild<QComboBox *>(QStringLiteral("anioHasta"));
    ASSERT_TRUE(mesDesde && anioDesde && anioHasta);
    EXPECT_EQ(mesDesde->count(), 12);
    EXPECT_EQ(mesDesde->currentText(), QStringLiteral("Enero"));
    EXPECT_EQ(anioDesde->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(anioDesde->count(), 11);

    ventana.findChild<QToolButton *>(QStringLiteral("atrasarDesde"))->click();
    EXPECT_EQ(mesDesde->currentText(), QStringLiteral("Diciembre"));
    EXPECT_EQ(anioDesde->currentText(), QStringLiteral("2023"));
    ventana.findChild<QToolButton *>(QStringLiteral("avanzarHasta"))->click();
    mesDesde->setCurrentIndex(5);  // Junio 2023, chosen in the list
    auto *mas = ventana.findChild<QToolButton *>(QStringLiteral("masAnios"));
    EXPECT_EQ(mas->toolTip(), QStringLiteral("Agrega más años a la lista"));
    mas->click();
    EXPECT_EQ(anioHasta->count(), 51);
    EXPECT_EQ(anioDesde->currentText(), QStringLiteral("2023"));

    EXPECT_TRUE(ventana.fechainicio().isEmpty());  // not accepted yet
    ventana.accept();
    EXPECT_EQ(ventana.fechainicio(), QStringLiteral("202306"));
    EXPECT_EQ(ventana.fechafin(), QStringLiteral("202402"));
    Reloj::fijarHoy(QDate());
}

}  // namespace
}  // namespace tenvora
