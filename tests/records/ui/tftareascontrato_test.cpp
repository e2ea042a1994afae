/*
 * Tests the contract task window, the task editor, the attachment list and the expiring-contracts
 * dialog against a test office database. The fixture builds each window with a fixed date, a
 * recording notifier and an `ejecutar` hook. That hook logs each dialog's title and answers
 * through `responder` instead of running the dialog modally, so nested dialogs are driven
 * in-process. Tests act through the windows' accessors: select a row, build the menu, trigger an
 * action. They then check both the table model and what reached the database. Screenshots are
 * taken at known states with `prueba::capturar`.
 */
#include "records/ui/tftareascontrato.h"

#include "core/dmodule1.h"
#include "records/ui/capturas.h"
#include "records/ui/listaadjuntos.h"
#include "records/ui/tfcontratosproximosavencer.h"
#include "records/ui/tfnuevatarea.h"
#include "support/avisadorgrabador.h"
#include "support/datos/datosprueba.h"
#include "support/impresionqt.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Shared set-up for every test: one owner, one tenant, one property and one contract between them,
// with `casa` and `idcontrato` keeping the ids the tests refer to.
class VentanasTareasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // A fatal failure here skips the test body, since every window reads through `modulo` on
        // the office database.
        ASSERT_TRUE(modulo.abrirArchivo(oficina.archivoBase(), &error)) << error.toStdString();
        const qint64 duena = oficina.persona({.tipo = 1, .apellido = "Fernández", .nombre = "Marta"});
        const qint64 inquilino = oficina.persona({.tipo = 2, .apellido = "Giménez", .nombre = "Lucas"});
        casa = oficina.inmueble({.propietario = duena, .calle = "Gurruchaga", .numero = "1534"});
        idcontrato = oficina.contrato({.inmueble = casa, .inquilino = inquilino});
    }

    // Builds the window for contract `id`; the global-list test passes 0.
    std::unique_ptr<TFTareasContrato> ventana(qint64 id)
    {
        TFTareasContrato::Opciones o;
        o.avisador = &avisos;
        // A fixed "today" makes the editor's default date predictable: the new-task test expects
        // "15/03/2024".
        o.hoy = QDate(2024, 3, 15);
        // Stands in for modal execution: each dialog's title is recorded, and with no `responder`
        // set the dialog counts as rejected at once.
        o.ejecutar = [this](QDialog &d) {
            dialogos << d.windowTitle();
            return responder ? responder(d) : int(QDialog::Rejected);
        };
        return std::make_unique<TFTareasContrato>(modulo, id, nullptr, std::move(o));
    }
    // Returns both reminder columns of one task joined by '|', e.g. "1|0" when only `recordar` is
    // 1.
    QString codigos(qint64 idtarea)
    {
        return oficina.db()
            .valor("SELECT recordar || '|' || recordar_global FROM tareas_contrato WHERE id = :id", {{":id", idtarea}})
            .toString();
    }

    prueba::OficinaDatos oficina;
    TDModule1 modulo;
    prueba::AvisadorGrabador avisos;
    QStringList dialogos;
    // Answers the next dialog run through `ejecutar`; reset it to empty to make dialogs reject.
    std::function<int(QDialog &)> responder;
    qint64 casa = 0;
    qint64 idcontrato = 0;
};

TEST_F(VentanasTareasTest, ListaAmarillaYMenuSegunLaFila)
{
    // This task, dated later and given a fourth argument of 1, appears as row 0 and is the one
    // drawn yellow.
    const qint64 conAviso = oficina.tarea(idcontrato, "20240310", "Con aviso\r\nsegunda", 1);
    const qint64 sinAviso = oficina.tarea(idcontrato, "20240301", "Sin aviso");
    auto v = ventana(idcontrato);
    EXPECT_EQ(v->windowTitle(), "Tareas / Notas");
    QStandardItemModel *filas = v->filas();
    ASSERT_EQ(filas->rowCount(), 2);
    EXPECT_EQ(filas->headerData(1, Qt::Horizontal).toString(), "Concepto");
    EXPECT_EQ(v->lista()->columnWidth(1), 400);
    // A CRLF inside the stored concept is shown as " -- " in the list.
    EXPECT_EQ(filas->index(0, 1).data().toString(), "Con aviso -- segunda");
    EXPECT_EQ(filas->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 6));
    EXPECT_FALSE(filas->index(1, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(v->botonNueva()->isEnabled());
    EXPECT_TRUE(v->botonLimpiar()->isEnabled());
    prueba::capturar(*v, QStringLiteral("tftareascontrato"));

    // Each entry of the pop-up menu on its row: offered only where it applies, and what it writes.
    struct Entrada {
        const char *texto;
        const char *opuesta;  // the entry disabled on that row
        int fila;
        qint64 tarea;
        QString codigos;
    };
    // Each entry flips its row's reminder: clearing it writes "0|0", setting it writes "1|0" (the
    // global flag stays 0).
    const std::vector<Entrada> entradas = {
        {"No volver a recordar esta tarea", "Recordar esta tarea", 0, conAviso, "0|0"},
        {"Recordar esta tarea", "No volver a recordar esta tarea", 1, sinAviso, "1|0"},
    };
    for (const Entrada &e : entradas) {
        v->seleccionar(e.fila);
        v->menu();
        EXPECT_TRUE(v->accion(e.texto)->isEnabled()) << e.texto;
        EXPECT_FALSE(v->accion(e.opuesta)->isEnabled()) << e.texto;
        v->accion(e.texto)->trigger();
        EXPECT_EQ(codigos(e.tarea), e.codigos) << e.texto;
    }
    // The list is read again after each action, so the yellow moves with the stored flag: row 0
    // loses it and row 1 gains it.
    EXPECT_FALSE(filas->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(filas->index(1, 0).data(Qt::BackgroundRole).isValid());

    // "Editar Tarea" opens the editor on the row; the list is read again after it.
    responder = [&](QDialog &d) {
        auto &editor = dynamic_cast<TFNuevaTarea &>(d);
        EXPECT_EQ(editor.cajaConcepto()->toPlainText(), "Sin aviso");
        editor.cajaConcepto()->setPlainText("Editada\nen dos líneas");
        editor.aceptar();
        return int(QDialog::Accepted);
    };
    v->accion("Editar Tarea")->trigger();
    EXPECT_EQ(dialogos, QStringList{"Modificar Tarea / Nota"});
    EXPECT_EQ(oficina.db().valor("SELECT concepto FROM tareas_contrato WHERE id = :id", {{":id", sinAviso}}).toString(),
              "Editada\r\nen dos líneas");
    EXPECT_EQ(filas->index(1, 1).data().toString(), "Editada -- en dos líneas");
    // With no responder the editor opened by the double click is rejected, so only the recorded
    // title count grows.
    responder = {};
    Q_EMIT v->lista()->doubleClicked(filas->index(1, 0));  // a double click does the same
    EXPECT_EQ(dialogos.size(), 2);

    // Makes the notifier answer yes, which confirms the delete.
    avisos.respuestaPorDefecto = true;
    v->seleccionar(0);
    v->accion("Eliminar Tarea")->trigger();
    EXPECT_EQ(filas->rowCount(), 1);
    // With no row selected, building the menu disables the row-bound entries.
    v->lista()->clearSelection();
    v->menu();
    EXPECT_FALSE(v->accion("Editar Tarea")->isEnabled());
}

// A new task with a reminder from a given date, marked global, goes through the editor and shows
// in the list.
TEST_F(VentanasTareasTest, NuevaTareaDesdeElEditor)
{
    auto v = ventana(idcontrato);
    responder = [&](QDialog &d) {
        auto &editor = dynamic_cast<TFNuevaTarea &>(d);
        EXPECT_EQ(editor.cajaFecha()->text(), "15/03/2024");
        // The "Siempre" option and the global box stay disabled until the reminder box is ticked.
        EXPECT_FALSE(editor.opcionSiempre()->isEnabled());
        EXPECT_FALSE(editor.cajaGlobal()->isEnabled());
        // A click on the picture ticks the reminder box: "Siempre" is chosen.
        QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(editor.imagenRecordar(), &clic);
        EXPECT_TRUE(editor.cajaRecordar()->isChecked());
        EXPECT_TRUE(editor.opcionSiempre()->isChecked());
        EXPECT_TRUE(editor.cajaGlobal()->isEnabled());
        editor.opcionDesde()->click();
        editor.cajaFechaRecordatorio()->setText("1/4/2024");
        editor.cajaConcepto()->setPlainText("Renovación");
        prueba::capturar(editor, QStringLiteral("tfnuevatarea"));
        // "1/4/2024" is rejected with `kFechaRecordatorioInvalida` and the editor stays open; the
        // two-digit form below is accepted.
        editor.aceptar();  // a bad date keeps the editor open
        EXPECT_EQ(avisos.textos().last(), ModeloNuevaTarea::kFechaRecordatorioInvalida);
        editor.cajaFechaRecordatorio()->setText("01/04/2024");
        editor.cajaGlobal()->setChecked(true);
        editor.aceptar();
        // Returning the editor's own result lets the window see whether `aceptar` closed it
        // accepted.
        return editor.result();
    };
    v->botonNueva()->click();
    EXPECT_EQ(dialogos, QStringList{"Nueva Tarea / Nota"});
    ASSERT_EQ(v->filas()->rowCount(), 1);
    // Column 2 shows the reminder date, with " (global)" added when the global box was ticked.
    EXPECT_EQ(v->filas()->index(0, 2).data().toString(), "01/04/2024 (global)");
}

// `ventana(0)` opens the list not bound to one contract: the new and clear buttons are disabled,
// and five columns add the property and its owner's name. The task given a fifth argument of 1 is
// the one it lists.
TEST_F(VentanasTareasTest, ListaGlobalSinBotonesDeContrato)
{
    oficina.tarea(idcontrato, "20240301", "Global", 1, 1);
    auto v = ventana(0);
    EXPECT_FALSE(v->botonNueva()->isEnabled());
    EXPECT_FALSE(v->botonLimpiar()->isEnabled());
    ASSERT_EQ(v->filas()->columnCount(), 5);
    EXPECT_EQ(v->filas()->headerData(2, Qt::Horizontal).toString(), "Inmueble");
    EXPECT_EQ(v->filas()->index(0, 3).data().toString(), "Marta Fernández");
    prueba::capturar(*v, QStringLiteral("tftareascontrato_globales"));
}

TEST_F(VentanasTareasTest, AdjuntosConSuSolapaYSuMenu)
{
    // The file to attach, written with the four bytes "acta" so its size shows as "4 Bytes".
    QTemporaryDir usuario;
    const QString origen = QDir(usuario.path()).filePath("acta.pdf");
    {
        QFile f(origen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("acta");
    }
    // Registered in the database but with no file under the attachment folder, so it is drawn grey
    // and opening it warns.
    oficina.adjunto(idcontrato, "viejo-101010.doc", QString::number(idcontrato) + "\\viejo-101010.doc", 10, "Documento Word");
    QList<QUrl> abiertas;
    ListaAdjuntos::Opciones o;
    o.avisador = &avisos;
    o.carpetaAdjuntos = oficina.ruta("adjuntos");
    o.abrirUrl = [&](const QUrl &url) {
        abiertas << url;
        return true;
    };
    QString elegido;
    // An empty `elegido` stands for a cancelled file choice.
    o.elegirArchivo = [&] { return elegido; };
    ListaAdjuntos lista(oficina.db(), idcontrato, nullptr, std::move(o));
    QStringList titulos;
    QObject::connect(&lista, &ListaAdjuntos::cambiada, [&](const QString &t) { titulos << t; });
    lista.cargar();
    ASSERT_EQ(lista.filas()->rowCount(), 1);
    EXPECT_EQ(lista.filas()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    lista.seleccionar(0);
    lista.abrirArchivo();
    // The warning shows the stored backslash path under the attachment folder with '/' separators.
    EXPECT_EQ(avisos.textos().last(), ListaAdjuntos::kSinArchivo + oficina.ruta("adjuntos") + "/" +
                                          QString::number(idcontrato) + "/viejo-101010.doc");

    // A cancelled choice adds no row and emits no new title, so `titulos` holds only the titles
    // from `cargar` and from the real add.
    lista.agregarArchivo();  // cancelled: nothing
    elegido = origen;
    lista.agregarArchivo();
    ASSERT_EQ(lista.filas()->rowCount(), 2);
    EXPECT_EQ(titulos, (QStringList{" Archivos / Adjuntos (1) ", " Archivos / Adjuntos (2) "}));
    EXPECT_EQ(lista.filas()->index(1, 1).data().toString(), "Documento PDF");
    // The size comes from the four bytes written to `acta.pdf`.
    EXPECT_EQ(lista.filas()->index(1, 2).data().toString(), "4 Bytes");
    EXPECT_EQ(lista.filas()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    prueba::capturar(lista, QStringLiteral("listaadjuntos"));
    lista.seleccionar(1);
    Q_EMIT lista.tabla()->doubleClicked(lista.filas()->index(1, 0));
    // A double click opens the attachment's full path through `abrirUrl`, and that path exists:
    // the file was copied under the attachment folder.
    EXPECT_EQ(abiertas, QList<QUrl>{QUrl::fromLocalFile(lista.adjuntos()[1].rutaCompleta)});
    EXPECT_TRUE(QFile::exists(lista.adjuntos()[1].rutaCompleta));

    avisos.respuestaPorDefecto = true;
    lista.menu();
    EXPECT_TRUE(lista.accion("Borrar Archivo")->isEnabled());
    // Row 1 is still selected, so the first delete removes the new attachment and the second,
    // after selecting row 0, removes the old one.
    lista.accion("Borrar Archivo")->trigger();
    lista.seleccionar(0);
    lista.accion("Borrar Archivo")->trigger();
    EXPECT_EQ(lista.filas()->rowCount(), 0);
    EXPECT_EQ(titulos.last(), " Archivos / Adjuntos (0) ");
    lista.menu();
    EXPECT_FALSE(lista.accion("Ver / Abrir  Archivo")->isEnabled());
}

// For one contract found as expiring, the dialog's "no volver a recordar" box decides whether its
// end-of-contract alarm stays active. The unticked pass runs first, so it checks an alarm that is
// still on.
TEST_F(VentanasTareasTest, ContratosProximosAVencerNoVolverARecordar)
{
    const std::vector<ContratoProximoAVencer> contratos =
        AlarmasFinContrato::ContratosProximosAVencer(oficina.db(), QDate(2025, 12, 1), 40);
    ASSERT_EQ(contratos.size(), 1u);
    for (const bool marcada : {false, true}) {
        TFContratosProximosAVencer v(oficina.db(), contratos, nullptr, avisos);
        EXPECT_EQ(v.windowTitle(), "Contratos próximos a vencer");
        EXPECT_EQ(v.lista()->topLevelItemCount(), 1);
        // Column 5 is hidden in the list.
        EXPECT_TRUE(v.lista()->isColumnHidden(5));
        v.cajaNoVolver()->setChecked(marcada);
        v.aceptar();
        EXPECT_EQ(AlarmasFinContrato::alarmaActiva(oficina.db(), idcontrato), !marcada);
    }
}

}  // namespace
}  // namespace tenvora
