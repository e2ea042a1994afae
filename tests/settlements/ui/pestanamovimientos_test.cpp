/*
 * Tests of the cash movements tab over the reports test office, whose clock reads 15/04/2024.
 * crear builds the tab with an export chooser that always returns caja.csv in the office folder,
 * so every export lands in a known file; totales reads the five total labels in order and boton
 * finds a push button by object name. Tests drive a listing through showing the tab, the period
 * preset, the search button, Return in the date and person boxes or a direct call, then check the
 * record label, totals, cell colours, column visibility and exported text.
 */
#include "settlements/ui/pestanamovimientos.h"

#include "settlements/oficinainformes.h"
#include "support/referencias.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// The " Movimientos  " tab over the office of the reports (today 15/04/2024).
class PestanaMovimientosTest : public ::testing::Test {
protected:
    std::unique_ptr<PestanaMovimientos> crear()
    {
        PestanaMovimientos::Opciones o;
        // The chooser is only reached when there is something to export; an empty list makes
        // exportarDatos return false first.
        o.elegirArchivoExportacion = [this] { return oficina.ruta(QStringLiteral("caja.csv")); };
        return std::make_unique<PestanaMovimientos>(oficina.db(), oficina.avisos, std::move(o));
    }

    static QStringList totales(const PestanaMovimientos &p)
    {
        QStringList textos;
        for (const QLabel *total : p.totales())
            textos << total->text();
        return textos;
    }

    static QPushButton *boton(PestanaMovimientos &p, const char *nombre)
    {
        // Returns null when no button has that object name, so the name must match the one the tab
        // sets.
        return p.findChild<QPushButton *>(QString::fromLatin1(nombre));
    }

    prueba::OficinaInformes oficina;
};

// Entering the empty tab lists today; a preset sets both days and lists.
TEST_F(PestanaMovimientosTest, HoyAlEntrarYPeriodos)
{
    auto p = crear();
    // The table stays hidden until the first listing, which showing the tab starts for today.
    EXPECT_TRUE(p->tabla()->isHidden());
    p->show();
    EXPECT_EQ(p->cajaDesde()->text(), QStringLiteral("15/04/2024"));
    EXPECT_EQ(p->etiquetaRegistros()->text(), QStringLiteral("Listado de Caja - Registros: 1"));
    EXPECT_FALSE(p->tabla()->isHidden());

    p->listaPeriodo()->setCurrentIndex(static_cast<int>(PeriodoCaja::MesActual));
    // setCurrentIndex alone does not emit activated, so the test emits it to run the preset, which
    // fills both dates and lists.
    Q_EMIT p->listaPeriodo()->activated(static_cast<int>(PeriodoCaja::MesActual));
    EXPECT_EQ(p->cajaDesde()->text(), QStringLiteral("01/04/2024"));
    EXPECT_EQ(p->cajaHasta()->text(), QStringLiteral("30/04/2024"));
    EXPECT_EQ(p->etiquetaRegistros()->text(), QStringLiteral("Listado de Caja - Registros: 5"));
    // The last total equals the sum of the two before it: 5121.00 + 1050.00 = 6171.00.
    EXPECT_EQ(totales(*p), QStringList({"117000.00", "97329.00", "5121.00", "1050.00", "6171.00"}));

    // The cells take the colour of their total's box.
    const QAbstractItemModel *m = p->tabla()->model();
    EXPECT_EQ(m->index(0, LibroCaja::CobradoInquilino).data(Qt::BackgroundRole).value<QColor>(),
              PestanaMovimientos::kColorCobrado);
    EXPECT_EQ(m->index(0, LibroCaja::Honorarios).data(Qt::BackgroundRole).value<QColor>(),
              PestanaMovimientos::kColorHonorarios);
    // A column with no total box of its own keeps a white background.
    EXPECT_EQ(m->index(0, LibroCaja::Inmueble).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
}

// A day that is not a date is reported and the list stays; a currency
// without contracts empties and hides it.
TEST_F(PestanaMovimientosTest, FechaInvalidaYMonedaSinContratos)
{
    auto p = crear();
    p->cajaDesde()->setText(QStringLiteral("01/04/2024"));
    p->cajaHasta()->setText(QStringLiteral("30/04/2024"));
    boton(*p, "iniciarBusqueda")->click();
    ASSERT_EQ(p->modelo().registros(), 5);

    // April has no 31st, so the date is rejected with its text quoted and the earlier 5 records
    // and label stay as they were.
    p->cajaDesde()->setText(QStringLiteral("31/04/2024"));
    Q_EMIT p->cajaDesde()->returnPressed();
    EXPECT_EQ(oficina.avisos.textos(), QStringList{"\"31/04/2024\" no es una fecha válida."});
    EXPECT_EQ(p->modelo().registros(), 5);
    EXPECT_EQ(p->etiquetaRegistros()->text(), QStringLiteral("Listado de Caja - Registros: 5"));

    p->cajaDesde()->setText(QStringLiteral("01/04/2024"));
    p->listaMonedas()->setCurrentText(QStringLiteral("Euros"));
    // Return in the person box also relists, now with the new currency; with no contracts in Euros
    // every total is zero and the table hides.
    Q_EMIT p->cajaPersonas()->returnPressed();
    EXPECT_TRUE(p->tabla()->isHidden());
    EXPECT_EQ(p->etiquetaRegistros()->text(), QStringLiteral("Listado de Caja - Registros: 0"));
    EXPECT_EQ(totales(*p), QStringList({"0.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(p->exportarDatos());  // an empty list asks for no file
}

// "Ampliar Montos" shows the detail amounts 80 wide; the export writes the
// columns shown.
TEST_F(PestanaMovimientosTest, AmpliarMontosYExportar)
{
    auto p = crear();
    p->cajaDesde()->setText(QStringLiteral("01/04/2024"));
    p->cajaHasta()->setText(QStringLiteral("30/04/2024"));
    // Called directly, without showing the tab.
    p->listarMovimientos();
    // By default the detail amount columns such as Alquiler are hidden, and the export writes only
    // the columns shown.
    EXPECT_TRUE(p->tabla()->isColumnHidden(LibroCaja::Alquiler));
    EXPECT_FALSE(p->tabla()->isColumnHidden(LibroCaja::Honorarios));
    ASSERT_TRUE(p->exportarDatos());
    EXPECT_TRUE(prueba::LeerTextoExportado(oficina.ruta(QStringLiteral("caja.csv")))
                    .startsWith(QStringLiteral("Carpeta;Código Int.;Cuota;Periodo;Cobrado al Inquilino;")));

    // Ticking the box shows the three detail columns at width 80, and the second export is
    // compared with the caja_abril.csv reference.
    p->cajaAmpliarMontos()->setChecked(true);
    for (const int c : {LibroCaja::Alquiler, LibroCaja::DescPropietario, LibroCaja::Iva}) {
        EXPECT_FALSE(p->tabla()->isColumnHidden(c));
        EXPECT_EQ(p->tabla()->columnWidth(c), 80);
    }
    ASSERT_TRUE(p->exportarDatos());
    EXPECT_TRUE(prueba::CoincideConReferencia(prueba::LeerTextoExportado(oficina.ruta(QStringLiteral("caja.csv"))),
                                              QStringLiteral("caja_abril.csv")));
}

// "más filtros" opens the panel; the user filter shows only with users.
TEST_F(PestanaMovimientosTest, MasFiltrosYUsuarios)
{
    {
        // This first tab is destroyed at the end of the block, before the user row exists.
        auto p = crear();
        p->show();
        p->alternarFiltros();
        EXPECT_TRUE(p->cajaInmueble()->isVisible());
        // With no users in the data the user filter stays hidden even with the panel open.
        EXPECT_FALSE(p->listaUsuarios()->isVisible());
        p->alternarFiltros();
        EXPECT_FALSE(p->cajaInmueble()->isVisible());
    }
    // The explicit qualification calls the fila of the DatosPrueba base to add a row to the users
    // table.
    oficina.DatosPrueba::fila(QStringLiteral("usuarios"), {{QStringLiteral("usuario"), QStringLiteral("ana")},
                                                          {QStringLiteral("clave"), QStringLiteral("x")},
                                                          {QStringLiteral("ultimo_acceso"), QStringLiteral("x")}});
    auto p = crear();
    p->show();
    p->alternarFiltros();
    EXPECT_TRUE(p->listaUsuarios()->isVisible());
    // The new user follows one other entry at index 0.
    EXPECT_EQ(p->listaUsuarios()->count(), 2);
    EXPECT_EQ(p->listaUsuarios()->itemText(1), QStringLiteral("ana"));
}

}  // namespace
}  // namespace tenvora
