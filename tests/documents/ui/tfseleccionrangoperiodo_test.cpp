/*
 * Checks TFSeleccionRangoPeriodo, the period range window: its month and year lists, the step and
 * more-years buttons, and the values it returns after accept(). The second test adds
 * SelectoresFiltroReporte so the filter panel, invoice types and order appear and parametros()
 * carries them. Each test fixes today with Reloj::fijarHoy so the defaults are known, and clears
 * it at the end.
 */
#include "core/reloj.h"
#include "documents/ui/tfseleccionrangoperiodo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

TEST(TFSeleccionRangoPeriodo, ListasBotonesYResultado)
{
    // The default month and year come from this date.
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
    // The year list holds 11 entries around the fixed year.
    EXPECT_EQ(anioDesde->count(), 11);

    // Stepping back from January crosses into December of the year before.
    ventana.findChild<QToolButton *>(QStringLiteral("atrasarDesde"))->click();
    EXPECT_EQ(mesDesde->currentText(), QStringLiteral("Diciembre"));
    EXPECT_EQ(anioDesde->currentText(), QStringLiteral("2023"));
    // Moves the end one month forward, which is why the end reads 202402.
    ventana.findChild<QToolButton *>(QStringLiteral("avanzarHasta"))->click();
    mesDesde->setCurrentIndex(5);  // Junio 2023, chosen in the list
    auto *mas = ventana.findChild<QToolButton *>(QStringLiteral("masAnios"));
    EXPECT_EQ(mas->toolTip(), QStringLiteral("Agrega más años a la lista"));
    mas->click();
    // The button widens the end year list to 51 entries without changing the chosen start year.
    EXPECT_EQ(anioHasta->count(), 51);
    EXPECT_EQ(anioDesde->currentText(), QStringLiteral("2023"));

    EXPECT_TRUE(ventana.fechainicio().isEmpty());  // not accepted yet
    ventana.accept();
    // Values exist only after accept(), as year and month digits.
    EXPECT_EQ(ventana.fechainicio(), QStringLiteral("202306"));
    EXPECT_EQ(ventana.fechafin(), QStringLiteral("202402"));
    Reloj::fijarHoy(QDate());
}

// With the record pickers the window offers the filters and the order, and
// parametros() carries them; without them it shows the range alone.
TEST(TFSeleccionRangoPeriodo, FiltrosYOrden)
{
    Reloj::fijarHoy(QDate(2024, 1, 10));
    // Without pickers the window has no filter panel.
    EXPECT_EQ(TFSeleccionRangoPeriodo().findChild<QGroupBox *>(QStringLiteral("panelFiltros")), nullptr);

    using Eleccion = SelectoresFiltroReporte::Eleccion;
    SelectoresFiltroReporte selectores;
    // A picker answers with the chosen ids and the text shown in the field.
    selectores.elegirInmuebles = [](QWidget *) { return std::optional<Eleccion>({{3, 5}, QStringLiteral("Thames 890; Tucumán 12")}); };
    selectores.elegirPropietario = [](QWidget *) { return std::optional<Eleccion>(); };  // cancelled
    TFSeleccionRangoPeriodo ventana(nullptr, selectores);
    auto *facturas = ventana.findChild<QListWidget *>(QStringLiteral("tiposFactura"));
    auto *seleccion = ventana.findChild<QLabel *>(QStringLiteral("seleccionFacturas"));
    ASSERT_TRUE(facturas && seleccion);
    EXPECT_EQ(facturas->count(), 4);
    // The label follows the checked types as they change.
    EXPECT_EQ(seleccion->text(), QStringLiteral("No hay selección"));
    facturas->item(1)->setCheckState(Qt::Checked);
    facturas->item(3)->setCheckState(Qt::Checked);
    EXPECT_EQ(seleccion->text(), QStringLiteral("Factura A, Factura C"));

    ventana.findChild<QToolButton *>(QStringLiteral("elegir_filtroInmuebles"))->click();
    EXPECT_EQ(ventana.findChild<QLineEdit *>(QStringLiteral("filtroInmuebles"))->text(),
              QStringLiteral("Thames 890; Tucumán 12"));
    // The owner picker was cancelled, so the field stays empty and the id is 0.
    ventana.findChild<QToolButton *>(QStringLiteral("elegir_filtroPropietario"))->click();
    ventana.findChild<QComboBox *>(QStringLiteral("ordenCampo"))->setCurrentText(QStringLiteral("Nombre Inquilino"));
    ventana.findChild<QComboBox *>(QStringLiteral("ordenDireccion"))->setCurrentText(QStringLiteral("Descendente"));
    ventana.accept();
    ParametrosReporte p = ventana.parametros();
    EXPECT_EQ(p.fechainicio, QStringLiteral("202401"));
    EXPECT_EQ(p.lista_idinmuebles, (QList<qint64>{3, 5}));
    EXPECT_EQ(p.idpropietario, 0);
    // Checked rows 1 and 3 map to invoice types A and C.
    EXPECT_EQ(p.indicesFacturasSeleccionadas, (QList<TipoFactura>{TipoFactura::A, TipoFactura::C}));
    EXPECT_EQ(p.ordenCampo, OrdenReporte::NombreInquilino);
    EXPECT_TRUE(p.descendente);

    // Removing the property filter empties both the ids and the shown text.
    ventana.findChild<QToolButton *>(QStringLiteral("quitar_filtroInmuebles"))->click();
    EXPECT_TRUE(ventana.parametros().lista_idinmuebles.isEmpty());
    EXPECT_TRUE(ventana.findChild<QLineEdit *>(QStringLiteral("filtroInmuebles"))->text().isEmpty());
    Reloj::fijarHoy(QDate());
}

}  // namespace
}  // namespace tenvora
