/*
 * Drives the new-settlement dialog, the issued-receipts list and the settlements grid's pop-up
 * actions through their widgets, as a user would, against a test payments office. The fixture
 * opens each TFNuevaLiquidacion from a prepared model and sends every sub-dialog it launches to
 * the replaceable responder. A test therefore sets responder before the click that opens a
 * sub-dialog, and decides there what to do in it and how it closes. Text goes in through escribir,
 * so each box's validator filters it. Widgets are found by object name or by button text. Results
 * are checked on screen, in the dialog's model, and in the liquidaciones rows read back from the
 * database.
 */
#include "settlements/ui/tfnuevaliquidacion.h"

#include "records/ui/capturas.h"
#include "settlements/cargaliquidaciones.h"
#include "settlements/oficinapagos.h"
#include "core/configuracionlocal.h"
#include "settlements/ui/conexionpagos.h"
#include "settlements/ui/listarecibosemitidos.h"
#include "settlements/ui/tfsolapaliquidaciones.h"
#include "settlements/ui/tfadicionalesdescuentos.h"
#include "settlements/ui/tfrecuperarnota.h"
#include "core/ui/tfseleccionarfecha.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using Campo = ModeloNuevaLiquidacion::Campo;

// Types key by key, as the user does: the box's validator takes part.
void escribir(QLineEdit *caja, const QString &texto)
{
    // Clearing first makes the typed text replace the box's content instead of being inserted at
    // the cursor.
    caja->setFocus();
    caja->selectAll();
    caja->del();
    for (const QChar c : texto) {
        // Key code 0 with the character as the event text: the line edit inserts the text, so its
        // validator can refuse each character on its own, as the amount box does with letters and
        // a second point.
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(caja, &pulsada);
    }
}

template <typename T = QPushButton>
T *hijo(QWidget &ventana, const char *nombre)
{
    // Looks the widget up by object name among all descendants, of type T, which is QPushButton by
    // default.
    T *w = ventana.findChild<T *>(QString::fromLatin1(nombre));
    // A missing child records a failure that names it, and the null pointer is still returned to
    // the caller.
    EXPECT_NE(w, nullptr) << nombre;
    return w;
}

QPushButton *botonConTexto(QWidget &ventana, const QString &texto)
{
    // Returns the first push button whose text matches exactly; if none matches, a failure is
    // recorded and null is returned.
    for (QPushButton *b : ventana.findChildren<QPushButton *>()) {
        if (b->text() == texto)
            return b;
    }
    ADD_FAILURE() << texto.toStdString();
    return nullptr;
}

// Mixes in prueba::OficinaPagos, whose db, modelo, pagar, contar, columna and avisos the tests
// here use.
class TFNuevaLiquidacionTest : public ::testing::Test, public prueba::OficinaPagos {
protected:
    TFNuevaLiquidacion *abrir(ModeloNuevaLiquidacion m)
    {
        // Replaces any dialog opened before; the earlier one is destroyed when the unique_ptr is
        // reassigned.
        dialogo = std::make_unique<TFNuevaLiquidacion>(std::move(m));
        // The executor reads responder through this at call time, so reassigning responder later
        // changes how the next sub-dialog is answered.
        dialogo->fijarEjecutor([this](QDialog &d) { return responder(d); });
        dialogo->show();
        return dialogo.get();
    }

    // Sub-dialogs are answered by the test: it may act on them and decides how they close.
    std::function<int(QDialog &)> responder = [](QDialog &) { return int(QDialog::Rejected); };
    qint64 idcontrato = contratoEjemplo();
    std::unique_ptr<TFNuevaLiquidacion> dialogo;
};

// Opens a new payment and checks the summary panel. Then it edits amounts in the boxes, loads a
// tenant discount through the items dialog, types notes, saves, and reads the saved row back.
TEST_F(TFNuevaLiquidacionTest, NuevoPagoSeVeSeEditaYSeGuarda)
{
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    TFNuevaLiquidacion &d = *abrir(std::move(m));
    EXPECT_EQ(d.windowTitle(), "Nueva Liquidación - Contrato: 1");
    EXPECT_EQ(d.solapas()->tabText(0), "     Alquiler     ");
    EXPECT_EQ(d.solapas()->tabText(1), " Notas - Inquilino / Propietario");
    EXPECT_EQ(d.solapas()->tabText(2), " Notas Internas ");
    EXPECT_EQ(d.findChild<QComboBox *>()->currentText(), "Abril");
    EXPECT_EQ(hijo<QLabel>(d, "panel0")->text(), "$ 100000");   // Monto Alquiler
    EXPECT_EQ(hijo<QLabel>(d, "panel5")->text(), "$ 3500");     // Inquilino / Adicionales
    EXPECT_TRUE(hijo<QLabel>(d, "alertaPunitorios")->isVisible());
    EXPECT_EQ(hijo<QLabel>(d, "alertaPunitorios")->toolTip(), " Verificar Punitorios ");
    EXPECT_FALSE(hijo<QWidget>(d, "panelSecundaria")->isVisible());
    EXPECT_FALSE(d.caja(Campo::MontoAlquiler)->isVisible());
    prueba::capturar(d, QStringLiteral("nuevaliquidacion_panel"));
    // Shows the dialog again after the capture, so the visibility checks that follow see it on
    // screen.
    d.show();

    // Emits the label's link signal as a click on the link would, which turns the summary labels
    // into editable boxes.
    hijo<QLabel>(d, "modificarMontos")->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(d.caja(Campo::MontoAlquiler)->isVisible());
    EXPECT_TRUE(d.caja(Campo::MontoAlquiler)->isEnabled());
    EXPECT_FALSE(d.caja(Campo::AdicionalesInquilino)->isEnabled());  // it has items
    // The items button shows how many items are loaded and lists them in its tooltip, each with
    // amount, concept and cuota.
    EXPECT_EQ(hijo(d, "items11")->text(), "(1)");
    EXPECT_EQ(hijo(d, "items11")->toolTip(), "$3500.- [ABL] cuota 4");
    // The button fills the punitorios box: 2500 for this contract's April.
    hijo(d, "calcularPunitorios")->click();
    EXPECT_EQ(d.caja(Campo::Punitorios)->text(), "2500");
    // Traced key by key: 6 in, a refused, 0 and the point in, 0 in, second point refused, 0 and 0
    // in, minus refused, last 0 in, giving 60.0000.
    escribir(d.caja(Campo::MontoPagado), "6a0.0.00-0");  // only what an amount takes gets in
    EXPECT_EQ(d.caja(Campo::MontoPagado)->text(), "60.0000");
    escribir(d.caja(Campo::MontoPagado), "60000");
    // The model follows the box as it is typed, with no save step in between.
    EXPECT_EQ(d.modelo().texto(Campo::MontoPagado), "60000");
    EXPECT_FALSE(hijo<QLabel>(d, "alertaPunitorios")->isVisibleTo(&d));

    // Tenant discounts through the items dialog.
    responder = [](QDialog &dialogo) {
        auto &items = dynamic_cast<TFAdicionalesDescuentos &>(dialogo);
        EXPECT_EQ(items.windowTitle(), "Carga de Descuentos");
        // The first row of the list takes an amount and a concept, and the subtotal follows as
        // they are typed.
        escribir(items.findChild<QLineEdit *>("monto1"), "250.5");
        escribir(items.findChild<QLineEdit *>("concepto1"), "pintura");
        EXPECT_EQ(items.findChild<QLabel *>("subtotal")->text(), "$ 250.5");
        // Only the first rows are shown until Mostrar más is clicked; after that, row 8 is visible
        // too.
        EXPECT_FALSE(items.findChild<QLineEdit *>("monto4")->isVisibleTo(&items));
        botonConTexto(items, "Mostrar más")->click();
        EXPECT_TRUE(items.findChild<QLineEdit *>("monto8")->isVisibleTo(&items));
        prueba::capturar(items, QStringLiteral("cargaadicionales"));
        // Returns whatever result aceptar left on the items dialog.
        items.aceptar();
        return items.result();
    };
    hijo(d, "items12")->click();
    // The accepted total goes into the discounts box, which is then locked because it has items,
    // as the additions box was.
    EXPECT_EQ(d.caja(Campo::DescuentosInquilino)->text(), "250.5");
    EXPECT_FALSE(d.caja(Campo::DescuentosInquilino)->isEnabled());
    EXPECT_EQ(hijo(d, "items12")->text(), "(1)");
    prueba::capturar(d, QStringLiteral("nuevaliquidacion_montos"));
    d.show();

    // Notes: typed with a long line, the warning follows the typing.
    d.solapas()->setCurrentIndex(1);
    QPlainTextEdit *notas = d.memo(Campo::NotasInquilino);
    // One line of 61 characters raises the long-line warning; the quotes check that such
    // characters pass through unchanged.
    notas->setPlainText(QStringLiteral("Pagó con \"cheque\"\n") + QString(61, QLatin1Char('x')));
    EXPECT_EQ(hijo<QLabel>(d, "advertencia12")->text(), "(Advertencia! lineas largas no se imprimen)");
    // The model stores the notes with CRLF line ends, though the editor shows LF.
    EXPECT_EQ(d.modelo().texto(Campo::NotasInquilino), "Pagó con \"cheque\"\r\n" + QString(61, QLatin1Char('x')));
    // The automatic note is built from the item lists: the ABL addition and the discount just
    // loaded, each with its amount and concept.
    EXPECT_EQ(d.memo(Campo::NotasInquilinoAuto)->toPlainText(),
              "* Adic. Inq.: $3500.- [ABL] cuota 4\n* Desc. Inq.: $250.5.- pintura");
    EXPECT_TRUE(d.memo(Campo::NotasInquilinoAuto)->isReadOnly());
    prueba::capturar(d, QStringLiteral("nuevaliquidacion_notas"));
    d.show();

    // Accepting saves; the saved row is read back by the id the model holds after the save.
    botonConTexto(d, "Aceptar")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const TLiquidacion guardada = ObtenerLiquidacion(db(), d.modelo().idliquidacion()).value();
    EXPECT_EQ(guardada.monto_pagado, prueba::monto("60000"));
    EXPECT_EQ(guardada.punitorios, prueba::monto("2500"));
    EXPECT_EQ(guardada.descuentos_inquilino, prueba::monto("250.5"));
    EXPECT_EQ(guardada.notasInquilinoManual, "Pagó con \"cheque\"\r\n" + QString(61, QLatin1Char('x')));
}

// Checks each of the four items buttons against the single dialog it opens, including that
// dialog's side and kind, then checks that both arrow buttons copy notes.
TEST_F(TFNuevaLiquidacionTest, CadaBotonAbreLoSuyo)
{
    // The items buttons open the list of their own side (1 tenant, 2 owner) and kind (1 additions, 2 discounts).
    struct Items {
        const char *boton;
        int para;
        int tipo;
        const char *titulo;
    };
    const Items items[] = {{"items11", 1, 1, "Carga de Adicionales"},
                           {"items12", 1, 2, "Carga de Descuentos"},
                           {"items21", 2, 1, "Carga de Adicionales"},
                           {"items22", 2, 2, "Carga de Descuentos"}};
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    TFNuevaLiquidacion &d = *abrir(std::move(m));
    for (const Items &i : items) {
        // Fresh lists on each pass, so each check sees only the dialogs opened by this button's
        // click.
        std::vector<std::pair<int, int>> abiertos;
        QStringList titulos;
        responder = [&](QDialog &dialogo) {
            titulos << dialogo.windowTitle();
            // qobject_cast yields null for any other dialog, so only items dialogs add to
            // abiertos, while titulos records every dialog.
            if (auto *lista = qobject_cast<TFAdicionalesDescuentos *>(&dialogo))
                abiertos.emplace_back(lista->modelo().para(), lista->modelo().tipo());
            return int(QDialog::Rejected);
        };
        hijo(d, i.boton)->click();
        EXPECT_EQ(titulos, QStringList{QString::fromUtf8(i.titulo)}) << i.boton;
        EXPECT_EQ(abiertos, (std::vector<std::pair<int, int>>{{i.para, i.tipo}})) << i.boton;
    }

    // The arrows copy the notes the way they point, once the user agrees.
    avisos.respuestaPorDefecto = true;
    struct Copia {
        const char *boton;
        Campo desde;
        Campo hacia;
    };
    const Copia copias[] = {{"copiarAPropietario", Campo::NotasInquilino, Campo::NotasPropietario},
                            {"copiarAInquilino", Campo::NotasPropietario, Campo::NotasInquilino}};
    for (const Copia &c : copias) {
        d.memo(c.desde)->setPlainText(QStringLiteral("nota de ") + QLatin1String(c.boton));
        // The target is emptied first, so the check sees only copied text; it requires only that
        // the target start with the source.
        d.memo(c.hacia)->setPlainText(QString());
        hijo(d, c.boton)->click();
        EXPECT_TRUE(d.memo(c.hacia)->toPlainText().startsWith(QStringLiteral("nota de ") + QLatin1String(c.boton)))
            << c.boton << ": " << d.memo(c.hacia)->toPlainText().toStdString();
    }
}

// Covers the date picker and the today button, recovering a previous month's note, a save refused
// for an invalid date, and a change of month.
TEST_F(TFNuevaLiquidacionTest, FechaNotasAnterioresYUnGuardadoQueNoConvierte)
{
    // A March payment of 1 carrying a manual note gives the note list its one entry.
    const qint64 marzo = pagar(idcontrato, "202403", "1");
    db().ejecutar("UPDATE liquidaciones SET notas_inquilino_manual = 'nota de marzo' WHERE id = :id", {{":id", marzo}});
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    TFNuevaLiquidacion &d = *abrir(std::move(m));
    EXPECT_EQ(hijo<QLabel>(d, "panel0")->text(), "$ 100000");

    // The picker starts on the box's date and writes back however it closes.
    responder = [](QDialog &dialogo) {
        auto &picker = dynamic_cast<TFSeleccionarFecha &>(dialogo);
        EXPECT_EQ(picker.windowTitle(), "Seleccionar Fecha");
        EXPECT_EQ(picker.fecha(), QDate(2024, 4, 15));
        picker.calendario()->setSelectedDate(QDate(2024, 4, 3));
        prueba::capturar(picker, QStringLiteral("seleccionarfecha"));
        return int(QDialog::Rejected);
    };
    hijo(d, "seleccionar10")->click();
    EXPECT_EQ(d.caja(Campo::FechaInquilino)->text(), "03/04/2024");
    // The owner's today button fills 15/04/2024, the same date the picker opened on.
    hijo(d, "hoy11")->click();
    EXPECT_EQ(d.caja(Campo::FechaPropietario)->text(), "15/04/2024");

    responder = [](QDialog &dialogo) {
        auto &notas = dynamic_cast<TFRecuperarNota &>(dialogo);
        EXPECT_EQ(notas.windowTitle(), "Recuperar Nota Anterior");
        // The earlier payment is listed by cuota and month; choosing it loads its note into the
        // tenant notes.
        EXPECT_EQ(notas.lista()->count(), 1);
        EXPECT_EQ(notas.lista()->item(0)->text(), "Cuota 3 - Marzo 24");
        notas.lista()->setCurrentRow(0);
        prueba::capturar(notas, QStringLiteral("recuperarnota"));
        botonConTexto(notas, "Usar Nota Seleccionada")->click();
        return notas.result();
    };
    hijo(d, "notasAnteriores0")->click();
    EXPECT_EQ(d.memo(Campo::NotasInquilino)->toPlainText(), "nota de marzo");

    // A box that does not convert: the message, and the dialog stays open as typed.
    escribir(d.caja(Campo::FechaPropietario), "32/04/2024");
    botonConTexto(d, "Aceptar")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(avisos.textos().last(), "Fecha del Pago al Propietario: \"32/04/2024\" no es una fecha válida.");
    EXPECT_EQ(d.caja(Campo::FechaPropietario)->text(), "32/04/2024");
    // Still only the March row written at the start of the test.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM liquidaciones"), 1);

    // Changing the month clears the notes typed so far.
    QComboBox *mes = d.findChildren<QComboBox *>().first();
    mes->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it itself; index 4 gives 202405.
    mes->activated(4);
    EXPECT_EQ(d.modelo().mesPago(), "202405");
    EXPECT_EQ(d.memo(Campo::NotasInquilino)->toPlainText(), "");
    // The ABL item is for cuota 4, and May shows no tenant additions, so panel5 reads $ 0.
    EXPECT_EQ(hijo<QLabel>(d, "panel5")->text(), "$ 0");
}

// Opens the second April payment for editing. The dialog shows the secondary panel, locks month
// navigation, and marks the internal notes tab because that row has notes.
TEST_F(TFNuevaLiquidacionTest, EdicionDeUnaSecundaria)
{
    pagar(idcontrato, "202404", "60000");
    // A second payment for the same month is the row the secondary panel appears for.
    const qint64 segunda = pagar(idcontrato, "202404", "46000");
    db().ejecutar("UPDATE liquidaciones SET notas_internas = 'ver' WHERE id = :id", {{":id", segunda}});
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    ASSERT_TRUE(m.abrirEdicion(segunda));
    TFNuevaLiquidacion &d = *abrir(std::move(m));
    EXPECT_EQ(d.windowTitle(), "Contrato: 1");
    EXPECT_TRUE(hijo<QWidget>(d, "panelSecundaria")->isVisible());
    EXPECT_FALSE(d.findChildren<QComboBox *>().first()->isEnabled());
    EXPECT_FALSE(botonConTexto(d, "Avanzar un mes")->isEnabled());
    EXPECT_EQ(d.solapas()->tabText(2), " Notas Internas  * ");
    EXPECT_EQ(d.caja(Campo::MontoPagado)->text(), "46000");
    prueba::capturar(d, QStringLiteral("nuevaliquidacion_secundaria"));
    d.show();
    botonConTexto(d, "Cancelar")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.modelo().modoCierre(), 0);
}

// Lists PDFs from a temporary folder whose file names carry contract, side, settlement, period,
// and emission date and time. Checks counts, sorting, opening, copying and deleting.
TEST_F(TFNuevaLiquidacionTest, RecibosEmitidos)
{
    QTemporaryDir carpeta;
    const qint64 fila = pagar(idcontrato, "202404", "1");
    // Receipt number 41 is linked to this settlement and period 202404, and the list shows it
    // padded to eight digits.
    db().insertar("INSERT INTO recibos (recibo_numero, idcontrato, idliquidacion, periodo) VALUES (41, :c, :l, '202404')",
                  {{":c", idcontrato}, {":l", fila}});
    const QString c = QString::number(idcontrato);
    const QString l = QString::number(fila);
    // The two names with _1_ count as tenant receipts and the one with _2_ as an owner receipt, as
    // the option labels show.
    const QStringList archivos = {
        "2024/" + c + "_1_" + l + "_202404_20240415_101112_Calle 123_ReciboT1.pdf",
        "2024/" + c + "_1_" + l + "_202403_20240320_080000_Calle 123_ReciboT2.pdf",
        "2024/" + c + "_2_" + l + "_202404_20240420_170000_Calle 123_ReciboT1.pdf",
    };
    for (const QString &a : archivos) {
        QDir().mkpath(QFileInfo(carpeta.filePath(a)).path());
        QFile f(carpeta.filePath(a));
        // An empty file is enough for it to be listed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ListaRecibosEmitidos lista(db(), idcontrato, carpeta.path(), nullptr, &avisos);
    QStringList abiertos;
    // Replaces the URL opener so nothing is launched; each opened local path is recorded and
    // reported as opened.
    lista.fijarAbrirUrl([&abiertos](const QUrl &url) {
        abiertos << url.toLocalFile();
        return true;
    });
    lista.resize(760, 300);
    lista.show();
    EXPECT_EQ(lista.opcion(1)->text(), "Recibos al Inquilino (2)");
    EXPECT_EQ(lista.opcion(2)->text(), "Recibos al Propietario (1)");
    QAbstractItemModel *filas = lista.tabla()->model();
    // The tenant side is shown first, with its two files.
    ASSERT_EQ(filas->rowCount(), 2);
    // Before any sort, row 0 is the March file, emitted 20240320 080000.
    EXPECT_EQ(filas->index(0, ListaRecibosEmitidos::FechaEmision).data().toString(), "20/03/2024 08:00:00");
    EXPECT_EQ(filas->index(1, ListaRecibosEmitidos::NroRecibo).data().toString(), "00000041");
    EXPECT_EQ(filas->headerData(1, Qt::Horizontal).toString(), "Periodo");
    // A click on a column sorts by it, a second click reverses.
    lista.tabla()->sortByColumn(ListaRecibosEmitidos::FechaEmision, Qt::DescendingOrder);
    EXPECT_EQ(filas->index(0, ListaRecibosEmitidos::Periodo).data().toString(), "Abril 2024");
    prueba::capturar(lista, QStringLiteral("recibosemitidos"));
    lista.show();

    // abrirPdf opens the selected file and verEnCarpeta opens its folder, so two paths are
    // recorded in that order.
    lista.tabla()->selectRow(0);
    lista.abrirPdf();
    lista.verEnCarpeta();
    ASSERT_EQ(abiertos.size(), 2);
    EXPECT_TRUE(abiertos[0].endsWith("_ReciboT1.pdf"));
    EXPECT_EQ(abiertos[1], carpeta.filePath("2024"));
    // The clipboard receives the selected file as a URL.
    lista.copiarAlPortapapeles();
    EXPECT_EQ(QApplication::clipboard()->mimeData()->urls().value(0).toLocalFile(), abiertos[0]);

    // One queued yes answers the delete confirmation. The file is removed, and the tenant count
    // and row count drop to one.
    avisos.respuestas = {true};
    lista.borrarRecibo();
    EXPECT_FALSE(QFile::exists(abiertos[0]));
    EXPECT_EQ(lista.opcion(1)->text(), "Recibos al Inquilino (1)");
    EXPECT_EQ(filas->rowCount(), 1);
    // The owner side lists its one file, whose settlement and period match receipt 41.
    lista.opcion(2)->setChecked(true);
    EXPECT_EQ(filas->rowCount(), 1);
    EXPECT_EQ(filas->index(0, ListaRecibosEmitidos::NroRecibo).data().toString(), "00000041");
}

// The grid's pop-up entries open the real modal windows; the test answers them
// from inside their event loop.
TEST_F(TFNuevaLiquidacionTest, ElMenuDeLaGrillaAbreElDialogoYRefrescaLaGrilla)
{
    // A first April payment of 60000, to which a secondary is then added.
    const qint64 primera = pagar(idcontrato, "202404", "60000");
    const ConfiguracionLocal configuracion(ruta(QStringLiteral("tenvora.ini")));
    TFSolapaLiquidaciones solapa(modulo.db(), configuracion, nullptr, &avisos);
    solapa.CompletarLiquidaciones(idcontrato);
    ConectarPagos(solapa, modulo, idcontrato);
    // The zero-delay timer fires once the modal's own event loop is running, so the answer finds
    // the dialog as the active modal widget.
    const auto responderModal = [](std::function<void(QWidget *)> responder) {
        QTimer::singleShot(0, [responder]() { responder(QApplication::activeModalWidget()); });
    };
    const auto filas = [this]() { return contar("SELECT COUNT(*) FROM liquidaciones"); };

    responderModal([](QWidget *w) {
        auto *d = qobject_cast<TFNuevaLiquidacion *>(w);
        // An ASSERT here leaves only the lambda; the failure is still recorded.
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->modelo().panelSecundariaVisible());
        EXPECT_EQ(d->modelo().mesPago(), "202404");
        // Fills the paid amount with what the month still owes; the saved value is checked after
        // the dialog closes.
        d->modelo().completarMontoPagado();
        d->aceptar();
    });
    // Emitting the signal opens the modal, and the emit returns only after the queued answer has
    // closed it, so the counts can be checked right after.
    Q_EMIT solapa.agregarLiquidacionSecundaria(primera);
    ASSERT_EQ(filas(), 2);
    const qint64 segunda = contar("SELECT MAX(id) FROM liquidaciones");
    EXPECT_DOUBLE_EQ(columna(segunda, "monto_pagado").toDouble(), 43500);  // 103500 less the 60000 paid
    // The grid was reloaded and shows both April rows.
    EXPECT_EQ(solapa.datos().filas.size(), 2u);

    responderModal([](QWidget *w) {
        auto *caja = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->text(), "No puede borrar esta liquidación, sin antes eliminar las adicionales del mismo mes");
        // The first row cannot be deleted while its month's secondary exists, so the count stays
        // at two.
        caja->button(QMessageBox::Ok)->click();
    });
    Q_EMIT solapa.eliminarLiquidacion(primera);
    EXPECT_EQ(filas(), 2);

    responderModal([](QWidget *w) {
        auto *caja = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->text(), "¿Desea eliminar la liquidación correspondiente a Abril 2024?");
        // Deleting the secondary asks for confirmation; Yes removes it, and the grid drops to one
        // row.
        caja->button(QMessageBox::Yes)->click();
    });
    Q_EMIT solapa.eliminarLiquidacion(segunda);
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(solapa.datos().filas.size(), 1u);
}

}  // namespace
}  // namespace tenvora
