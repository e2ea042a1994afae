/*
 * Tests for the record-list tab, run against a seeded office database. The fixture inserts four
 * people (ids 1–3 with idtipopersona 1, id 4 with 2), one property owned by person 1 and one
 * contract that makes person 4 its tenant. pestana() builds and shows a tab whose callbacks write
 * into fixture fields: dialogs go to `dialogo`, the export path comes from `archivo`, reloads add
 * to `cambios`, and opened URLs go to `abiertas`. Each test sets those fields before it acts, then
 * checks the shown ids, the labels, which menu actions are enabled, and the database or files on
 * disk.
 */
#include "shell/ui/pestanaregistros.h"

#include "core/archivoini.h"
#include "messaging/modeloenvioemail.h"
#include "core/configuracionlocal.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "records/ui/tfpersona.h"
#include "shell/oficinashell.h"
#include "shell/ui/tfprincipal.h"
#include "shell/ui/tfseleccionarcolumnas.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;
using tenvora::prueba::OficinaShell;
using Tipo = ListaRegistros::Tipo;

namespace {

class PestanaRegistrosTest : public ::testing::Test {
protected:
    PestanaRegistrosTest()
    {
        // Ids 1–3 share idtipopersona 1 and make up the Propietarios list (3 rows). Id 4 is alone
        // under type 2 and is the only Inquilinos row.
        o.db().ejecutar(QStringLiteral(
            "INSERT INTO personas (id, idtipopersona, nombre, apellido, dni, telefono_1) VALUES "
            "(1, 1, 'Ana', 'Zapata', '20111', '4111'), (2, 1, 'Beto', 'Alvarez', '20222', '4222'), "
            "(3, 1, 'Carla', 'Moreno', '20333', '4333'), (4, 2, 'Dora', 'Rios', '30111', '5111')"));
        // Person 1 owns this property, which is why id 1 is the only row under "Activos" and why
        // deleting id 1 is refused later on.
        o.db().ejecutar(QStringLiteral("INSERT INTO inmuebles (id, idpropietario, calle, numero) VALUES (1, 1, 'Belgrano', '100')"));
        // The contract points at property 1 with person 4 as tenant, and its end date is far in
        // the future. The Inmuebles test relies on this row to block deleting the property.
        o.db().ejecutar(QStringLiteral("INSERT INTO contratos (id, idinmueble, idinquilino, fecha_comienzo, "
                                       "fecha_vencimiento) VALUES (1, 1, 4, '20200101', '29991231')"));
    }

    // Every test that uses this helper gets the same callbacks. Only the fixture fields decide
    // what those callbacks do.
    std::unique_ptr<PestanaRegistros> pestana(Tipo tipo)
    {
        PestanaRegistros::Opciones opciones;
        opciones.avisador = &o.avisador;
        // When a test has not set `dialogo`, every dialog the tab opens is answered as Rejected,
        // so nothing waits for a click.
        opciones.ejecutar = [this](QDialog &d) { return dialogo ? dialogo(d) : int(QDialog::Rejected); };
        // Export reads the path each time it is called, so a test can set `archivo` just before it
        // triggers the export.
        opciones.pedirArchivo = [this] { return archivo; };
        // Counts each time the tab reports that records changed. The edit test expects exactly one
        // call.
        opciones.registrosCambiados = [this] { ++cambios; };
        // URLs are recorded instead of opened, and success is reported, so the WhatsApp action can
        // be checked without a browser.
        opciones.abrirUrl = [this](const QUrl &url) {
            abiertas << url.toString();
            return true;
        };
        auto p = std::make_unique<PestanaRegistros>(o.modulo, tipo, o.carpeta(), std::move(opciones));
        p->resize(1000, 500);
        // The tab is shown without a real window. Showing it is what triggers the first load, as
        // cargada() confirms.
        p->setAttribute(Qt::WA_DontShowOnScreen);
        p->show();
        return p;
    }

    // Reads column 0 of each row in view order, so the result reflects the current filter and
    // sort.
    static std::vector<qint64> ids(PestanaRegistros &p)
    {
        std::vector<qint64> r;
        for (int i = 0; i < p.vista()->model()->rowCount(); ++i)
            r.push_back(p.vista()->model()->index(i, 0).data().toLongLong());
        return r;
    }

    // ClearAndSelect with Rows drops any earlier selection and selects the whole row. That matches
    // what the menu and idSeleccionado() read.
    static void elegirFila(PestanaRegistros &p, int fila)
    {
        p.vista()->selectionModel()->setCurrentIndex(p.vista()->model()->index(fila, 0),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    OficinaShell o;
    // Handler for dialogs the tab runs. It returns the dialog result the tab will see.
    std::function<int(QDialog &)> dialogo;
    QString archivo;
    // Incremented by the registrosCambiados callback.
    int cambios = 0;
    // URLs passed to abrirUrl, as strings, in call order.
    QStringList abiertas;
};

TEST_F(PestanaRegistrosTest, SeCargaAlMostrarseYFiltraEnMemoria)
{
    auto p = pestana(Tipo::Propietarios);
    ASSERT_TRUE(p->cargada());
    EXPECT_EQ(p->registros()->text(), "Listado de Propietarios - Registros: 3");
    EXPECT_EQ(ids(*p), (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(p->condicion()->currentText(), "Todos");

    // The filter runs in memory on the loaded rows. "alv" matches only Alvarez (id 2), even though
    // it differs in case.
    p->filtro()->setText(QStringLiteral("alv"));
    EXPECT_EQ(ids(*p), (std::vector<qint64>{2}));
    p->filtro()->clear();
    // Of ids 1–3, only person 1 has a row in inmuebles, and only id 1 stays under "Activos".
    p->condicion()->setCurrentText(QStringLiteral("Activos"));
    EXPECT_EQ(ids(*p), (std::vector<qint64>{1}));

    // No rows: the grid is hidden and the count says 0.
    p->filtro()->setText(QStringLiteral("nadie"));
    EXPECT_EQ(p->registros()->text(), "Listado de Propietarios - Registros: 0");
    EXPECT_FALSE(p->vista()->isVisible());
    p->exportar();  // nothing to export: no file asked for
    p->filtro()->clear();
    EXPECT_TRUE(p->vista()->isVisible());

    // A header click sorts, the same one again reverses; the mark follows.
    p->condicion()->setCurrentText(QStringLiteral("Todos"));
    // Column 2 holds the surname. Ascending gives Alvarez(2), Moreno(3), Zapata(1); a second click
    // on the same column reverses this to 1, 3, 2.
    p->clicEncabezado(2);
    EXPECT_EQ(ids(*p), (std::vector<qint64>{2, 3, 1}));
    p->clicEncabezado(2);
    EXPECT_EQ(ids(*p), (std::vector<qint64>{1, 3, 2}));
    EXPECT_EQ(p->vista()->horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_EQ(p->vista()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

// Builds the tab by hand instead of through pestana(), because this action needs a
// ConfiguracionLocal in the options.
TEST_F(PestanaRegistrosTest, ImprimirRecibosDelPropietarioElegido)
{
    ConfiguracionLocal configuracion(o.ruta(QStringLiteral("tenvora.ini")));
    PestanaRegistros::Opciones opciones;
    opciones.avisador = &o.avisador;
    QStringList titulos;
    opciones.ejecutar = [&titulos](QDialog &d) {
        titulos << d.windowTitle();
        return int(QDialog::Rejected);
    };
    opciones.configuracion = &configuracion;
    PestanaRegistros p(o.modulo, Tipo::Propietarios, o.carpeta(), std::move(opciones));
    p.setAttribute(Qt::WA_DontShowOnScreen);
    p.show();
    // The menu refreshes which actions are enabled when it is about to show. Emitting the signal
    // by hand runs that refresh without opening the menu.
    Q_EMIT p.menu()->aboutToShow();
    EXPECT_FALSE(p.accion(QStringLiteral("Imprimir Recibos"))->isEnabled());  // nothing chosen
    elegirFila(p, 0);
    Q_EMIT p.menu()->aboutToShow();
    ASSERT_TRUE(p.accion(QStringLiteral("Imprimir Recibos"))->isEnabled());
    p.accion(QStringLiteral("Imprimir Recibos"))->trigger();
    // The action opens the liquidation chooser, and the handler rejects it after recording its
    // title, so no printing follows.
    EXPECT_EQ(titulos, QStringList{"Seleccionar Liquidaciones"});
}

// "Contactar" follows the chosen person's e-mail and phones.
TEST_F(PestanaRegistrosTest, ContactarPorEmailYWhatsApp)
{
    // Gives person 2 an e-mail and a first phone. The second phone stays empty, which is why the
    // "Teléfono 2" action must stay disabled.
    o.db().ejecutar(QStringLiteral("UPDATE personas SET email = 'beto@x.com', telefono_1 = '15-1234-5678' WHERE id = 2"));
    auto p = pestana(Tipo::Propietarios);
    const std::vector<qint64> filas = ids(*p);
    // Finds the view row of id 2 instead of assuming its position.
    elegirFila(*p, static_cast<int>(std::find(filas.begin(), filas.end(), 2) - filas.begin()));
    Q_EMIT p->menu()->aboutToShow();
    EXPECT_TRUE(p->accion(QStringLiteral("Envío Email"))->isEnabled());
    EXPECT_TRUE(p->accion(QStringLiteral("Envío WhatsApp - Teléfono 1"))->isEnabled());
    EXPECT_FALSE(p->accion(QStringLiteral("Envío WhatsApp - Teléfono 2"))->isEnabled());
    p->accion(QStringLiteral("Envío WhatsApp - Teléfono 1"))->trigger();
    // The URL reaches abrirUrl and is only recorded. The expected number is the one the action
    // builds from "15-1234-5678".
    EXPECT_EQ(abiertas, QStringList{"https://api.whatsapp.com/send?phone=5491112345678"});
    p->accion(QStringLiteral("Envío Email"))->trigger();  // no sender configured: says how
    EXPECT_EQ(o.avisador.textos().last(), ModeloEnvioEmail::kSinRemitente);
}

TEST_F(PestanaRegistrosTest, MenuEditarBorrarYExportar)
{
    auto p = pestana(Tipo::Propietarios);
    QMenu *menu = p->menu();
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(p->accion(QStringLiteral("Editar Datos Propietario"))->isEnabled());  // nothing chosen
    for (const char *pendiente : {"Envío Email", "Envío WhatsApp - Teléfono 1"}) {
        ASSERT_NE(p->accion(QString::fromUtf8(pendiente)), nullptr) << pendiente;
        EXPECT_FALSE(p->accion(QString::fromUtf8(pendiente))->isEnabled()) << pendiente;
    }
    // This action is not created at all for the Propietarios list, as opposed to being present but
    // disabled.
    EXPECT_EQ(p->accion(QStringLiteral("Ver Contratos Asignados")), nullptr);

    // Editing the chosen row through the person editor reloads the list and keeps the row chosen.
    elegirFila(*p, 1);
    QStringList titulos;
    // Only the person editor is answered. It gets a new surname and is accepted through its own
    // aceptar(), which writes to the database. Any other dialog is rejected.
    dialogo = [&titulos](QDialog &d) {
        titulos << d.windowTitle();
        auto *persona = qobject_cast<TFPersona *>(&d);
        if (!persona)
            return int(QDialog::Rejected);
        persona->caja(QStringLiteral("apellido"))->setText(QStringLiteral("Alvarado"));
        return persona->aceptar() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    // A double-click on a cell opens the editor for that row.
    Q_EMIT p->vista()->doubleClicked(p->vista()->model()->index(1, 2));
    ASSERT_EQ(titulos.size(), 1);
    // After the reload, row 1 shows the new surname and id 2 is still selected. The callback ran
    // once.
    EXPECT_EQ(p->vista()->model()->index(1, 2).data().toString(), "Alvarado");
    EXPECT_EQ(p->idSeleccionado(), 2);
    EXPECT_EQ(cambios, 1);

    // Export of the shown rows.
    archivo = o.ruta(QStringLiteral("propietarios.csv"));
    // Only the filtered row, id 2, is exported.
    p->filtro()->setText(QStringLiteral("Alvarado"));
    p->accion(QStringLiteral("Exportar Datos"))->trigger();
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The export has a header line, then each value in double quotes, with ';' between fields and
    // CRLF line ends. The header's ó is the single Latin-1 byte 0xF3.
    EXPECT_TRUE(f.readAll().startsWith("id;Nombre;Apellido;DNI;CUIT;Telefono 1;Telefono 2;EMail;Direccion;Banco;"
                                       "Cuenta Banco;Condici\xF3n IVA;Notas\r\n\"2\";\"Beto\";\"Alvarado\";\"20222\";"));
    p->filtro()->clear();

    // Deleting asks first; an owner of a property cannot go.
    elegirFila(*p, 0);
    o.avisador.respuestas = {true};
    p->borrar();
    EXPECT_EQ(ids(*p), (std::vector<qint64>{1, 2, 3}));
    // Row 2 is id 3, who owns nothing. After the confirmation, the person is removed from both the
    // list and the database.
    elegirFila(*p, 2);
    o.avisador.respuestas = {true};
    Q_EMIT menu->aboutToShow();
    p->accion(QStringLiteral("Borrar Propietario"))->trigger();
    EXPECT_EQ(ids(*p), (std::vector<qint64>{1, 2}));
    EXPECT_FALSE(ObtenerPersona(o.db(), 3));
}

// Inquilinos lists only id 4. The handler records the chooser's title and its 13 column names,
// unchecks DNI and Notas, and accepts.
TEST_F(PestanaRegistrosTest, SelectorDeColumnasYDisenoGuardado)
{
    auto p = pestana(Tipo::Inquilinos);
    EXPECT_EQ(ids(*p), (std::vector<qint64>{4}));
    QString titulo;
    QStringList columnas;
    dialogo = [&](QDialog &d) {
        auto *chooser = qobject_cast<TFSeleccionarColumnas *>(&d);
        if (!chooser)
            return int(QDialog::Rejected);
        titulo = chooser->windowTitle() + " / " + chooser->findChild<QLabel *>(QStringLiteral("titulo"))->text();
        for (int i = 0; i < chooser->lista()->count(); ++i) {
            QListWidgetItem *item = chooser->lista()->item(i);
            columnas << item->text();
            if (item->text() == "DNI" || item->text() == "Notas")
                item->setCheckState(Qt::Unchecked);
        }
        return int(QDialog::Accepted);
    };
    p->accion(QStringLiteral("Seleccionar Columnas"))->trigger();
    EXPECT_EQ(titulo, "Seleccionar Columnas / Listado de Inquilinos");
    EXPECT_EQ(columnas.first(), "id");
    EXPECT_EQ(columnas.size(), 13);

    // Unchecked columns go to the front, hidden.
    QHeaderView *h = p->vista()->horizontalHeader();
    // Visual positions 0 and 1 now hold logical columns 12 (Notas) and 3 (DNI), and both are
    // hidden.
    EXPECT_EQ(h->logicalIndex(0), 12);  // Notas, moved last
    EXPECT_EQ(h->logicalIndex(1), 3);   // DNI
    EXPECT_TRUE(h->isSectionHidden(3));
    EXPECT_TRUE(h->isSectionHidden(12));
    // resizeSection takes a logical index, so this widens column 1 itself, not the hidden DNI at
    // visual position 1.
    h->resizeSection(1, 260);
    p.reset();  // closing stores the layout

    // The layout is stored in columnas.ini in the office folder, keyed by the grid's object name,
    // and its first entry names notas.
    const ArchivoIni ini(o.ruta(QStringLiteral("columnas.ini")));
    EXPECT_EQ(ini.leerTexto(QStringLiteral("DBGInquilinos.Columna=0"), QStringLiteral("id")), "notas");
    // A new Inquilinos tab reads the stored layout back: the same order, the same hidden columns
    // and the same width.
    auto otra = pestana(Tipo::Inquilinos);
    QHeaderView *h2 = otra->vista()->horizontalHeader();
    EXPECT_EQ(h2->logicalIndex(0), 12);
    EXPECT_TRUE(h2->isSectionHidden(3));
    EXPECT_EQ(h2->sectionSize(1), 260);
    // Another grid keeps its own layout.
    auto garantes = pestana(Tipo::Garantes);
    EXPECT_FALSE(garantes->vista()->horizontalHeader()->isSectionHidden(3));
}

TEST_F(PestanaRegistrosTest, InmueblesConSusEntradas)
{
    auto p = pestana(Tipo::Inmuebles);
    EXPECT_EQ(p->registros()->text(), "Listado de Inmuebles - Registros: 1");
    // Column 8 shows the surname of the property's owner, which is person 1, Zapata.
    EXPECT_EQ(p->vista()->model()->index(0, 8).data().toString(), "Zapata");
    ASSERT_NE(p->accion(QStringLiteral("Ver Inmueble en el Mapa")), nullptr);
    EXPECT_EQ(p->accion(QStringLiteral("Contactar")), nullptr);
    elegirFila(*p, 0);
    o.avisador.respuestas = {true};
    // The contract row blocks the delete even after a yes answer, and the kInmuebleEnContratos
    // message is shown.
    p->borrar();  // a contract refers to it
    EXPECT_EQ(ids(*p), (std::vector<qint64>{1}));
    EXPECT_TRUE(o.avisador.textos().contains(kInmuebleEnContratos));
}

// A database error in the middle of a menu action is shown and the program
// goes on: the tab still works and the row is still there.
TEST_F(PestanaRegistrosTest, UnErrorDeLaBaseEnUnaAccionSeMuestraYElProgramaSigue)
{
    // Removing the contract lets the delete reach the database. There the trigger aborts every
    // DELETE on inmuebles with the message "disco lleno".
    o.db().ejecutar(QStringLiteral("DELETE FROM contratos"));
    o.db().ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE DELETE ON inmuebles "
                                   "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    auto p = pestana(Tipo::Inmuebles);
    elegirFila(*p, 0);
    o.avisador.respuestas = {true};
    // The tab's context menu is the QMenu child that findChild returns. Its aboutToShow refreshes
    // which actions are enabled.
    Q_EMIT p->findChild<QMenu *>()->aboutToShow();
    p->accion(QStringLiteral("Borrar Inmueble"))->trigger();
    ASSERT_FALSE(o.avisador.avisos.empty());
    EXPECT_EQ(o.avisador.avisos.back().tipo, AvisadorGrabador::Tipo::Error);
    EXPECT_TRUE(o.avisador.avisos.back().texto.startsWith("Error en la base de datos: disco lleno"))
        << o.avisador.avisos.back().texto.toStdString();
    // The failed delete leaves the row in the table. buscar() then reloads the list and still
    // finds id 1.
    EXPECT_EQ(o.db().valor(QStringLiteral("SELECT COUNT(*) FROM inmuebles")).toInt(), 1);
    p->buscar();
    EXPECT_EQ(ids(*p), (std::vector<qint64>{1}));
}

// The main window's four tabs are these grids, each loaded when first entered.
TEST_F(PestanaRegistrosTest, InstaladasEnLaVentanaPrincipal)
{
    TFPrincipal::Opciones opciones;
    opciones.avisador = &o.avisador;
    opciones.ejecutarDialogo = [](QDialog &d) {
        auto *persona = qobject_cast<TFPersona *>(&d);
        if (!persona)
            return int(QDialog::Rejected);
        persona->caja(QStringLiteral("apellido"))->setText(QStringLiteral("Nuevo"));
        return persona->aceptar() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    opciones.sesion.tipoSistemaArchivos = QStringLiteral("ext4");
    TFPrincipal ventana(o.modulo, o.carpeta(), opciones);
    const std::pair<int, const char *> pestanas[] = {
        {1, "DBGPropietarios"}, {2, "DBGInquilinos"}, {3, "DBGGarantes"}, {4, "DBGInmuebles"}};
    // Tabs 1–4 must each be a PestanaRegistros with the expected object name and tab title, and
    // none is loaded before it is entered.
    for (const auto &[indice, nombre] : pestanas) {
        auto *p = qobject_cast<PestanaRegistros *>(ventana.pestanas()->widget(indice));
        ASSERT_NE(p, nullptr) << nombre;
        EXPECT_EQ(p->objectName(), nombre);
        EXPECT_EQ(ventana.pestanas()->tabText(indice), TFPrincipal::titulosPestanas().at(indice));
        EXPECT_FALSE(p->cargada());
    }
    ventana.setAttribute(Qt::WA_DontShowOnScreen);
    ventana.show();
    // Entering tab 2 loads it, so the count of its single tenant is already shown.
    ventana.pestanas()->setCurrentIndex(2);
    auto *inquilinos = qobject_cast<PestanaRegistros *>(ventana.pestanas()->widget(2));
    EXPECT_TRUE(inquilinos->cargada());
    EXPECT_EQ(inquilinos->registros()->text(), "Listado de Inquilinos - Registros: 1");

    // A tenant added from the main menu shows up in the tab already loaded.
    QAction *nuevo = nullptr;
    // Walks every menu of the menu bar to find the "Nuevo Inquilino" action.
    for (QAction *menu : ventana.menuBar()->actions())
        if (menu->menu())
            for (QAction *a : menu->menu()->actions())
                if (a->text() == "Nuevo Inquilino")
                    nuevo = a;
    ASSERT_NE(nuevo, nullptr);
    nuevo->trigger();
    // The new person is added through the main menu, and the already-loaded tab shows two records.
    EXPECT_EQ(inquilinos->registros()->text(), "Listado de Inquilinos - Registros: 2");
}

}  // namespace
