/*
 * Tests the contracts tab end to end on a real office database. The fixture seeds three contracts
 * with a fixed "today". The tab receives hooks that replace modal dialogs, opening a contract and
 * choosing an export file. Each hook records what happened, and responder scripts how every dialog
 * is answered. The tests drive the filters, sorting, printing, highlighting, the saved column
 * layout and the column selector through the widgets the tab exposes.
 */
#include "shell/ui/pestanacontratos.h"

#include "documents/ui/tfvistaprevia.h"
#include "support/referencias.h"

#include "core/dmodule1.h"
#include "core/reloj.h"
#include "shell/oficinacontratos.h"
#include "shell/sesionprincipal.h"
#include "shell/ui/modelolistacontratos.h"
#include "shell/ui/tfseleccionarcolumnas.h"
#include "support/avisadorgrabador.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableView>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// The fixture contracts: "9" has a January 2024 payment made in full. "10" has another tenant and
// no payment. "2" has expired.
class PestanaContratosTest : public ::testing::Test {
protected:
    PestanaContratosTest()
    {
        // Today is fixed at 2024-01-20. This puts contract "2", which expired on 20231231, outside
        // the active list, and makes 202401 the current month.
        Reloj::fijarHoy(QDate(2024, 1, 20));
        QString error;
        EXPECT_TRUE(modulo.abrirArchivo(oficina.archivoBase(), &error)) << error.toStdString();
        // The same terms object is reused for all three contracts. Fields are reset to 0 wherever
        // a fresh property or tenant is wanted.
        prueba::ContratoPrueba d = prueba::ContratoDeLista();
        d.codigo = QStringLiteral("9");
        d.inmueble = oficina.inmueble({.calle = "Av. Norte", .numero = "100"});
        nueve = oficina.contratoDeLista(d);
        // The rent of 1000 is paid in full for 202401, which makes contract "9" count as collected
        // for January.
        oficina.cobro(nueve, QStringLiteral("202401"), 1000, 1000);
        d.codigo = QStringLiteral("10");
        // 0 makes contratoDeLista create a new property, so "10" does not share "9"'s address.
        d.inmueble = 0;
        d.inquilino = oficina.persona({.tipo = 2, .apellido = "Zeta", .nombre = "Bruno"});
        diez = oficina.contratoDeLista(d);
        // Contract "2" goes back to the default tenant and gets an expiry date before today.
        d.codigo = QStringLiteral("2");
        d.inquilino = 0;
        d.vencimiento = QStringLiteral("20231231");
        oficina.contratoDeLista(d);
    }
    ~PestanaContratosTest() override { Reloj::fijarHoy(QDate()); }

    std::unique_ptr<PestanaContratos> crear()
    {
        PestanaContratos::Opciones o;
        o.archivoDisposicion = oficina.ruta(QStringLiteral("contratos.cfg"));
        // Opening a contract only records its id, so double-clicks can be checked.
        o.abrirContrato = [this](qint64 id) { abiertos.push_back(id); };
        // Every modal dialog goes through here. Without a responder, it is rejected without being
        // shown.
        o.ejecutar = [this](QDialog &d) { return responder ? responder(d) : int(QDialog::Rejected); };
        // Counts requests, so a test can prove no file was asked for.
        o.elegirArchivoExportacion = [this] {
            ++pedidosArchivo;
            return oficina.ruta(QStringLiteral("exportado.csv"));
        };
        return std::make_unique<PestanaContratos>(sesion, avisador, std::move(o));
    }

    // Reads the folder column of each row in display order.
    static QStringList carpetas(PestanaContratos &p)
    {
        QStringList r;
        for (int i = 0; i < p.modelo().rowCount(); ++i)
            r << p.modelo().index(i, ListaContratos::Carpeta).data().toString();
        return r;
    }

    prueba::OficinaContratos oficina;
    TDModule1 modulo;
    prueba::AvisadorGrabador avisador;
    // Built from modulo before the constructor body opens the file. These tests never call iniciar
    // on it.
    SesionPrincipal sesion{modulo, oficina.carpeta(), avisador};
    qint64 nueve = 0;
    qint64 diez = 0;
    std::vector<qint64> abiertos;
    int pedidosArchivo = 0;
    std::function<int(QDialog &)> responder;
};

TEST_F(PestanaContratosTest, FiltrosYRegistros)
{
    auto p = crear();
    // "9" and "10" are active. "2" is left out because it expired before the fixed today.
    EXPECT_EQ(carpetas(*p), (QStringList{"9", "10"}));
    EXPECT_EQ(p->etiquetaRegistros()->text(), QStringLiteral("Listado de Contratos - Registros: 2"));
    EXPECT_EQ(p->listaCondicion()->currentText(), QStringLiteral("Activos"));
    EXPECT_TRUE(p->listaMes()->isHidden());

    // With every condition, "2" appears too, ahead of "9" and "10", which is not their text order.
    p->listaCondicion()->setCurrentText(QStringLiteral("Todos"));
    EXPECT_EQ(carpetas(*p), (QStringList{"2", "9", "10"}));

    // Choosing a payment state shows the month and year lists and locks the condition list.
    p->listaEstado()->setCurrentText(QStringLiteral("Cobrados"));
    EXPECT_FALSE(p->listaMes()->isHidden());
    EXPECT_FALSE(p->listaCondicion()->isEnabled());
    // Month index 0 with year 2024 selects the 202401 settlement, which only "9" paid.
    p->listaMes()->setCurrentIndex(0);
    p->listaAnio()->setCurrentText(QStringLiteral("2024"));
    EXPECT_EQ(carpetas(*p), (QStringList{"9"}));
    // "10" has no settlement for that month, so it is the one in arrears.
    p->listaEstado()->setCurrentText(QStringLiteral("Morosos"));
    EXPECT_EQ(carpetas(*p), (QStringList{"10"}));

    p->listaEstado()->setCurrentText(QStringLiteral("Todos"));
    p->cajaTexto()->setText(QStringLiteral("zeta"));
    // Search runs on Return and ignores case: "zeta" finds the tenant Zeta.
    Q_EMIT p->cajaTexto()->returnPressed();
    EXPECT_EQ(carpetas(*p), (QStringList{"10"}));
    p->cajaTexto()->setText(QStringLiteral("nadie"));
    p->iniciarBusqueda();
    EXPECT_EQ(p->etiquetaRegistros()->text(), QStringLiteral("Listado de Contratos - Registros: 0"));
    // With no results, the table is hidden rather than shown empty.
    EXPECT_TRUE(p->tabla()->isHidden());
    // Exporting an empty list fails before any file is requested.
    EXPECT_FALSE(p->exportarDatos());  // an empty list asks for no file
    EXPECT_EQ(pedidosArchivo, 0);
}

TEST_F(PestanaContratosTest, OrdenPorEncabezadoYNuevaBusqueda)
{
    auto p = crear();
    QHeaderView *h = p->tabla()->horizontalHeader();
    // The first click on a column sorts ascending, and a second click on the same column sorts
    // descending.
    Q_EMIT h->sectionClicked(ListaContratos::Inquilino);
    EXPECT_EQ(carpetas(*p), (QStringList{"9", "10"}));  // Inquilina, Ana before Zeta, Bruno
    Q_EMIT h->sectionClicked(ListaContratos::Inquilino);
    EXPECT_EQ(carpetas(*p), (QStringList{"10", "9"}));
    EXPECT_EQ(h->sortIndicatorOrder(), Qt::DescendingOrder);
    // A click on another column sorts that column ascending.
    Q_EMIT h->sectionClicked(ListaContratos::Carpeta);
    EXPECT_EQ(carpetas(*p), (QStringList{"9", "10"}));
    Q_EMIT h->sectionClicked(ListaContratos::Carpeta);
    // A new search drops the header sort, restoring the default order and hiding the indicator.
    p->iniciarBusqueda();
    EXPECT_EQ(carpetas(*p), (QStringList{"9", "10"}));
    EXPECT_FALSE(h->isSortIndicatorShown());
}

// "Imprimir Listado Contratos" lists the contracts shown in the order shown;
// with none shown it says so without asking the database.
TEST_F(PestanaContratosTest, ImprimirListadoEnElOrdenDeLaLista)
{
    // The listing joins each contract's property and its owner.
    oficina.db().ejecutar(QStringLiteral("UPDATE contratos SET idinmueble = (SELECT idinmueble FROM contratos"
                                         " WHERE id = :nueve) WHERE id = :diez"),
                          {{QStringLiteral(":nueve"), nueve}, {QStringLiteral(":diez"), diez}});
    // Every property gets the same new owner, so each listed row has an owner to join.
    oficina.db().ejecutar(QStringLiteral("UPDATE inmuebles SET idpropietario = :p"),
                          {{QStringLiteral(":p"), oficina.persona({.tipo = 1, .apellido = "Dueña", .nombre = "Ana"})}});
    auto p = crear();
    QAction *imprimir = nullptr;
    for (QAction *a : p->menuContextual()->actions())
        if (a->text() == QStringLiteral("Imprimir Listado Contratos"))
            imprimir = a;
    ASSERT_NE(imprimir, nullptr);
    // Two clicks sort by tenant descending, which puts "10" (Zeta) before "9".
    Q_EMIT p->tabla()->horizontalHeader()->sectionClicked(ListaContratos::Inquilino);
    Q_EMIT p->tabla()->horizontalHeader()->sectionClicked(ListaContratos::Inquilino);
    ASSERT_EQ(p->contratosMostrados(), (std::vector<qint64>{diez, nueve}));
    const QString archivo = oficina.ruta(QStringLiteral("listado.csv"));
    // The preview dialog is not shown. Instead, it is exported to CSV to read its rows.
    responder = [&archivo](QDialog &d) {
        EXPECT_TRUE(dynamic_cast<TFVistaPrevia &>(d).exportarCsv(archivo));
        return int(QDialog::Accepted);
    };
    imprimir->trigger();
    EXPECT_TRUE(avisador.textos().isEmpty()) << avisador.textos().join('\n').toStdString();
    const QStringList lineas = prueba::LeerTextoExportado(archivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A header line plus one line per contract shown.
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("10;"))) << lineas[1].toStdString();
    EXPECT_TRUE(lineas[2].startsWith(QStringLiteral("9;"))) << lineas[2].toStdString();

    p->cajaTexto()->setText(QStringLiteral("nadie"));
    p->iniciarBusqueda();
    // Any dialog now fails the test, because an empty list must stop before the preview.
    responder = [](QDialog &) {
        ADD_FAILURE() << "sin contratos no hay vista previa";
        return int(QDialog::Rejected);
    };
    imprimir->trigger();
    EXPECT_EQ(avisador.textos(), QStringList{"No hay información para mostrar"});
}

TEST_F(PestanaContratosTest, ColoresResaltadoYApertura)
{
    auto p = crear();
    ModeloListaContratos &m = p->modelo();
    // Rows alternate white and light grey.
    EXPECT_EQ(m.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(m.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xDD, 0xDD, 0xDD));

    // Without a selected row, highlighting changes nothing, neither colour nor database.
    p->resaltar(2);  // nothing selected: nothing happens
    p->tabla()->selectRow(1);
    p->resaltar(2);
    // The colour comes from the model's colour for that highlight number, and the number is stored
    // in contratos.resaltar of the selected contract.
    EXPECT_EQ(m.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), m.colorResaltado(2));
    EXPECT_EQ(oficina.db().valor(QStringLiteral("SELECT resaltar FROM contratos WHERE id = :id"),
                                 {{QStringLiteral(":id"), diez}}).toInt(),
              2);

    // A double-click on any cell opens the contract of that row.
    Q_EMIT p->tabla()->doubleClicked(m.index(0, 3));
    EXPECT_EQ(abiertos, std::vector<qint64>{nueve});
}

// The first tab saves its layout and is destroyed at the end of the block. The second tab must
// restore the layout from contratos.cfg.
TEST_F(PestanaContratosTest, DisposicionGuardadaYRestaurada)
{
    {
        auto p = crear();
        QHeaderView *h = p->tabla()->horizontalHeader();
        h->moveSection(h->visualIndex(ListaContratos::Inquilino), 0);
        h->resizeSection(ListaContratos::Notas, 222);
        h->hideSection(ListaContratos::CodigoInterno);
        p->guardarDisposicion();
    }
    auto p = crear();
    const std::vector<ColumnaLista> columnas = p->columnas();
    // Moving Inquilino to the front shifts IdContrato, the former first column, to second place.
    EXPECT_EQ(columnas[0].id, ListaContratos::Inquilino);
    EXPECT_EQ(columnas[1].id, ListaContratos::IdContrato);
    for (const ColumnaLista &c : columnas) {
        if (c.id == ListaContratos::Notas) {
            EXPECT_EQ(c.ancho, 222);
        }
        if (c.id == ListaContratos::CodigoInterno) {
            // A hidden column is saved and restored as width 0.
            EXPECT_EQ(c.ancho, 0);
        }
    }

    // The export follows the restored visual order, not the model's column order. The address is
    // expected as "Av, Norte 100".
    ASSERT_TRUE(p->exportarDatos());
    QFile f(oficina.ruta(QStringLiteral("exportado.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("Inquilino;IdContrato;Carpeta;Inmueble;"))) << lineas[0].toStdString();
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("Inquilina, Ana;%1;9;Av, Norte 100;").arg(nueve)))
        << lineas[1].toStdString();
}

TEST_F(PestanaContratosTest, SelectorDeColumnas)
{
    auto p = crear();
    QStringList titulos;
    // The selector is answered by script. It first records its item titles, then unchecks
    // Inmueble.
    responder = [&titulos](QDialog &d) {
        auto &selector = dynamic_cast<TFSeleccionarColumnas &>(d);
        for (int i = 0; i < selector.lista()->count(); ++i)
            titulos << selector.lista()->item(i)->text();
        selector.lista()->item(ListaContratos::Inmueble)->setCheckState(Qt::Unchecked);
        return int(QDialog::Accepted);
    };
    p->seleccionarColumnas();
    // The selector lists every column title in ListaContratos order.
    EXPECT_EQ(titulos, ListaContratos::titulos());
    std::vector<ColumnaLista> columnas = p->columnas();
    // The unchecked column comes back with width 0, and its header section is hidden.
    EXPECT_EQ(columnas[0].id, ListaContratos::Inmueble);
    EXPECT_EQ(columnas[0].ancho, 0);
    EXPECT_TRUE(p->tabla()->horizontalHeader()->isSectionHidden(ListaContratos::Inmueble));

    // Checked again: shown with width 100, and the layout was saved at once.
    responder = [](QDialog &d) {
        // Inmueble now heads the column list, so item 0 of the new selector is Inmueble.
        dynamic_cast<TFSeleccionarColumnas &>(d).lista()->item(0)->setCheckState(Qt::Checked);
        return int(QDialog::Accepted);
    };
    p->seleccionarColumnas();
    // A fresh tab reads the saved file, proving that the selector saved the layout without an
    // explicit guardarDisposicion.
    auto otra = crear();
    columnas = otra->columnas();
    EXPECT_EQ(columnas[0].id, ListaContratos::Inmueble);
    // A column checked again comes back at width 100.
    EXPECT_EQ(columnas[0].ancho, 100);
}

}  // namespace
}  // namespace tenvora
