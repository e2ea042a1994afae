/*
 * Tests of the contract detail window over the detail test office, with the balance and time line
 * switches on. ventana builds the window with today fixed at 15/10/2024 and with hooks in place of
 * dialogs, URL opening and program starting: ejecutar forwards to responder or rejects when none
 * is set, while abrirUrl and iniciarPrograma record their argument and report success. Tests
 * therefore read the tabs, grid, menus and buttons, the texts the avisador recorded, the URLs and
 * programs that would have opened, and the database rows the window changes.
 */
#include "settlements/ui/tfdetallecontrato.h"

#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "indexation/ui/panelcalculadora.h"
#include "indexation/ui/tfindices.h"
#include "settlements/oficinadetalle.h"
#include "settlements/ui/modelogrillaliquidaciones.h"
#include "settlements/ui/panellineatemporal.h"
#include "records/ui/capturas.h"
#include "records/ui/listaadjuntos.h"
#include "settlements/ui/tfsolapaliquidaciones.h"
#include "support/avisadorgrabador.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QDir>
#include <QFile>
#include "messaging/ui/tfenvioemail.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Builds dates from eight-digit strings, as in d("20241015").
constexpr auto d = prueba::fecha;

class TFDetalleContratoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the window is built so the balance label and the time line appear.
        config.fijarInterruptor(Interruptor::MostrarSaldos, true);
        config.fijarInterruptor(Interruptor::MostrarLineaTemporal, true);
        QString error;
        // A base file that cannot be opened stops the test here, printing the error.
        ASSERT_TRUE(modulo.abrirArchivo(oficina.archivoBase(), &error)) << error.toStdString();
    }

    std::unique_ptr<TFDetalleContrato> ventana()
    {
        TFDetalleContrato::Opciones opciones;
        opciones.avisador = &avisador;
        opciones.hoy = d("20241015");
        opciones.carpetaOficina = oficina.carpeta();
        // With no responder every dialog counts as rejected.
        opciones.ejecutar = [this](QDialog &dialogo) { return responder ? responder(dialogo) : int(QDialog::Rejected); };
        opciones.abrirUrl = [this](const QUrl &url) {
            abiertas << url;
            return true;
        };
        opciones.iniciarPrograma = [this](const QString &programa) {
            iniciados << programa;
            return true;
        };
        return std::make_unique<TFDetalleContrato>(modulo, config, oficina.idcontrato, nullptr, std::move(opciones));
    }

    prueba::OficinaDetalle oficina;
    // Declared after oficina, so members are built in that order and the office's folder exists
    // when its ini path is taken.
    ConfiguracionLocal config{oficina.ruta(QStringLiteral("tenvora.ini"))};
    TDModule1 modulo;
    prueba::AvisadorGrabador avisador;
    std::function<int(QDialog &)> responder;
    QList<QUrl> abiertas;
    QStringList iniciados;
};

TEST_F(TFDetalleContratoTest, SolapasGrillaYSaldo)
{
    auto v = ventana();
    // A fixed size and a shown window make the later isVisible checks meaningful.
    v->resize(1280, 800);
    v->show();

    QStringList solapas;
    for (int i = 0; i < v->pestanas()->count(); ++i)
        solapas << v->pestanas()->tabText(i);
    EXPECT_EQ(solapas, (QStringList{" Detalle / Seguimiento ", "Inquilinos", "Propietarios", "Garantes",
                                    " Inmueble / Administración ", "Contrato", " Recibos Emitidos "}));
    EXPECT_EQ(v->windowTitle(), v->detalle()->titulo());
    EXPECT_TRUE(v->windowTitle().startsWith("Contrato: A-12 / Arch 3 - Av. Mitre 1234"));

    // The grid's rows: four months, April in two rows, with their separators.
    TFSolapaLiquidaciones *solapa = v->solapaLiquidaciones();
    int filasDatos = 0;
    // Separator rows are skipped; the five data rows are four months with April split in two.
    for (const FilaGrillaLiquidaciones &f : solapa->modelo()->filas())
        filasDatos += f.tipo != FilaGrillaLiquidaciones::Tipo::Separador;
    EXPECT_EQ(filasDatos, 5);
    // The balance text is computed again from the same base, contract, config and date, then
    // looked for among the visible labels.
    const std::optional<DetalleContrato> modelo =
        DetalleContrato::cargar(modulo.db(), oficina.idcontrato, config, d("20241015"));
    ASSERT_TRUE(modelo);
    bool saldoVisible = false;
    for (QLabel *l : solapa->findChildren<QLabel *>())
        saldoVisible |= l->isVisible() && l->text() == modelo->textoSaldo;
    EXPECT_TRUE(saldoVisible) << modelo->textoSaldo.toStdString();

    // People: one tenant, one owner, only "Garante 2".
    const auto sub = [&](int solapaIndice) {
        // The people tab is either a QTabWidget itself or holds one; findChild returns the first
        // one below the page.
        auto *t = qobject_cast<QTabWidget *>(v->pestanas()->widget(solapaIndice));
        if (!t)
            t = v->pestanas()->widget(solapaIndice)->findChild<QTabWidget *>();
        QStringList textos;
        for (int i = 0; i < t->count(); ++i)
            textos << t->tabText(i);
        return textos;
    };
    EXPECT_EQ(sub(1), QStringList{"Inquilino 1"});
    EXPECT_EQ(sub(2), QStringList{"Propietario 1"});
    EXPECT_EQ(sub(3), QStringList{"Garante 2"});

    // The tenant's custom value sits in the label of its field.
    bool perro = false;
    for (QLabel *l : v->pestanas()->widget(1)->findChildren<QLabel *>())
        perro |= l->property("idcampo").toLongLong() == oficina.mascota && l->text() == "Perro";
    EXPECT_TRUE(perro);

    // The button is found by its full text, so this checks that the count reads 2.
    EXPECT_EQ(v->boton("Tareas / Notas (2)") != nullptr, true);
    EXPECT_TRUE(v->lineaTemporal()->isVisible());
    EXPECT_EQ(v->lineaTemporal()->linea().marcadores.size(), 5u);
    EXPECT_FALSE(v->imagenVencimiento()->isVisible());  // ends in December 2025
}

TEST_F(TFDetalleContratoTest, ExportadoMenuYEntradasDeshabilitadas)
{
    auto v = ventana();
    const auto exportado = [&] {
        return oficina.db()
            .valor(QStringLiteral("SELECT exportado FROM contratos WHERE id = :id"), {{QStringLiteral(":id"), oficina.idcontrato}})
            .toInt();
    };
    // The office data starts with the contract marked exported; only showing the window clears the
    // flag, not building it.
    EXPECT_EQ(exportado(), 1);
    v->show();
    EXPECT_EQ(exportado(), 0);

    for (const char *activa : {"Editar Contrato", "Imprimir Contrato", "Imprimir Servicios", "Imprimir Liquidacion",
                               "Linea Temporal"}) {
        ASSERT_NE(v->accion(QString::fromUtf8(activa)), nullptr) << activa;
        EXPECT_TRUE(v->accion(QString::fromUtf8(activa))->isEnabled()) << activa;
    }
    for (const char *menu : {"Envío de Mail", "Envío Whatsapp"}) {
        QAction *a = v->accion(QString::fromUtf8(menu));
        ASSERT_NE(a, nullptr) << menu;
        ASSERT_NE(a->menu(), nullptr);
        for (QAction *hija : a->menu()->actions())
            EXPECT_TRUE(hija->isEnabled()) << hija->text().toStdString();
    }
    ASSERT_NE(v->boton("Ver Comprobantes Electrónicos"), nullptr);
    EXPECT_TRUE(v->boton("Ver Comprobantes Electrónicos")->isEnabled());
    // Disabled here because the office's ICL setting is off; the calculator test switches it on.
    for (const char *boton : {"Cálculo Indexación"}) {
        ASSERT_NE(v->boton(QString::fromUtf8(boton)), nullptr) << boton;
        EXPECT_FALSE(v->boton(QString::fromUtf8(boton))->isEnabled()) << boton;
    }

    v->accion("Imprimir Liquidacion")->trigger();
    // With no responder the printing question is recorded by the avisador.
    EXPECT_TRUE(avisador.textos().last().startsWith("¿Como imprimir liquidaciones"));
    // Unchecking the action hides the time line.
    v->accion("Linea Temporal")->setChecked(false);
    EXPECT_FALSE(v->lineaTemporal()->isVisible());
}

// The contract's e-mail templates open the composer filled in for the tenant;
// WhatsApp opens the owner's chat and says why it cannot for a short number.
TEST_F(TFDetalleContratoTest, EmailYWhatsAppDelContrato)
{
    // A sender address is set before the window builds its mail menus.
    config.fijarTexto(claveini::EmailsDeEmail, QStringLiteral("oficina@prueba.com.ar"));
    oficina.db().ejecutar(QStringLiteral("INSERT INTO emails (asunto, texto, ambito, para) VALUES "
                                         "('Aviso', 'Hola %locatario% (%LOCATARIO%)', 'contrato', 'inquilino'), "
                                         "('Rendición', 'x', 'contrato', 'Propietario')"));
    auto v = ventana();
    QMenu *mail = v->accion(QStringLiteral("Envío de Mail"))->menu();
    QMenu *inquilino = mail->actions().at(0)->menu();
    ASSERT_NE(inquilino, nullptr);
    // The tenant submenu is filled on aboutToShow: only the template for the tenant is listed,
    // plus "Otro...".
    Q_EMIT inquilino->aboutToShow();
    QStringList entradas;
    for (QAction *a : inquilino->actions())
        entradas << a->text();
    EXPECT_EQ(entradas, (QStringList{"Aviso", "Otro..."}));
    QStringList compuesto;
    responder = [&](QDialog &dialogo) {
        if (auto *composer = qobject_cast<TFEnvioEmail *>(&dialogo))
            compuesto << composer->para()->text() << composer->asunto()->text() << composer->cuerpo()->toPlainText();
        return int(QDialog::Rejected);
    };
    inquilino->actions().at(0)->trigger();
    // Both spellings of the placeholder are replaced by the same tenant name.
    EXPECT_EQ(compuesto, (QStringList{"luis@correo.com", "Aviso", "Hola Pérez, Luis (Pérez, Luis)"}));

    QMenu *whatsapp = v->accion(QStringLiteral("Envío Whatsapp"))->menu();
    whatsapp->actions().at(1)->trigger();  // the owner's phone 1
    ASSERT_EQ(abiertas.size(), 1);
    // The owner's first phone goes into the WhatsApp link as it stands.
    EXPECT_EQ(abiertas[0].toString(), QStringLiteral("https://api.whatsapp.com/send?phone=44441111"));
    whatsapp->actions().at(0)->trigger();  // the tenant has no phone
    // No URL opens for the tenant, so the list still holds one, and a warning explains why.
    EXPECT_EQ(abiertas.size(), 1);
    EXPECT_TRUE(avisador.textos().last().startsWith(QStringLiteral("No se pudo interpretar el formato del teléfono")));
}

// With the office's ICL switch on, the contract's calculator opens filled in and computed.
TEST_F(TFDetalleContratoTest, CalculoIndexacionAbreLaCalculadoraDelContrato)
{
    // Turned on in the database before the window is built, which enables the button.
    oficina.db().ejecutar(QStringLiteral("UPDATE configuracion_sistema SET valor = '1' WHERE campo = 'usa_icl_automatico'"));
    auto v = ventana();
    QPushButton *calculo = v->boton(QStringLiteral("Cálculo Indexación"));
    ASSERT_NE(calculo, nullptr);
    ASSERT_TRUE(calculo->isEnabled());
    QStringList vistos;
    responder = [&](QDialog &dialogo) {
        auto *indices = qobject_cast<TFIndices *>(&dialogo);
        EXPECT_NE(indices, nullptr);
        PanelCalculadora *icl = indices->calculadora(TipoIndice::ICL);
        // The ICL calculator's tab is the one brought forward.
        EXPECT_EQ(indices->pestanas()->currentWidget(), icl);
        vistos << icl->inicio()->text() << icl->monto()->text() << icl->frecuencia()->currentText();
        EXPECT_FALSE(icl->resultado().filas.empty());
        return int(QDialog::Accepted);
    };
    calculo->click();
    // Start date, amount and frequency come filled in from the contract.
    EXPECT_EQ(vistos, (QStringList{"01/01/2024", "100000", "6 meses"}));
}

TEST_F(TFDetalleContratoTest, NotasPlanillaYMapa)
{
    auto v = ventana();
    responder = [](QDialog &dialogo) {
        // The dialog title carries the contract number.
        EXPECT_EQ(dialogo.windowTitle(), "Modificación de Notas - Contrato #1");
        dialogo.findChild<QPlainTextEdit *>()->setPlainText("Nueva \"nota\"\nlínea 2");
        return int(QDialog::Accepted);
    };
    v->editarNotas();
    // The edited line break is stored as \r\n; the quotes are kept.
    EXPECT_EQ(oficina.db()
                  .valor(QStringLiteral("SELECT notas FROM contratos WHERE id = :id"), {{QStringLiteral(":id"), oficina.idcontrato}})
                  .toString(),
              "Nueva \"nota\"\r\nlínea 2");

    // Without template the workbook cannot be made: the path is told.
    v->abrirPlanilla();
    EXPECT_TRUE(avisador.textos().last().contains("Archivo: "));
    // No URL opens when the workbook cannot be made.
    EXPECT_TRUE(abiertas.isEmpty());

    v->verMapa();
    ASSERT_EQ(abiertas.size(), 1);
    // The map URL holds the property's street.
    EXPECT_TRUE(abiertas[0].toString().contains("Mitre")) << abiertas[0].toString().toStdString();
}

TEST_F(TFDetalleContratoTest, CalculadoraYLineaTemporalTrasUnCambio)
{
    auto v = ventana();
    // The first desktop calculator on PATH is started, by its path, without a shell.
    const QByteArray path = qgetenv("PATH");
    const QString bin = oficina.ruta(QStringLiteral("bin"));
    // Empty files named like calculators, made executable for the owner, stand on a PATH that
    // holds only this folder.
    ASSERT_TRUE(QDir().mkpath(bin));
    for (const char *programa : {"galculator", "xcalc"}) {
        QFile f(QDir(bin).filePath(QString::fromLatin1(programa)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", bin.toLocal8Bit());
    v->abrirCalculadora();
    // A PATH with no calculator makes the second call fail and warn.
    qputenv("PATH", QByteArray("/nonexistent"));
    v->abrirCalculadora();
    // PATH is restored before any check, so later tests see the original.
    qputenv("PATH", path);
    // Only the first program found is started, by its full path.
    EXPECT_EQ(iniciados, QStringList{QDir(bin).filePath("galculator")});
    EXPECT_EQ(avisador.textos().last(), "No se pudo abrir la calculadora.");

    // A refill of the grid after a deletion moves the time line's markers.
    EXPECT_EQ(v->lineaTemporal()->linea().marcadores.size(), 5u);
    oficina.db().ejecutar(QStringLiteral("DELETE FROM liquidaciones WHERE mes_pago = '202404'"));
    // The markers move only when the grid is refilled: deleting April's two rows takes them from 5
    // to 3.
    v->solapaLiquidaciones()->CompletarLiquidaciones(oficina.idcontrato);
    EXPECT_EQ(v->lineaTemporal()->linea().marcadores.size(), 3u);
}

TEST_F(TFDetalleContratoTest, VencimientoYDobleClicEnGrupos)
{
    // Expiry on 01/11/2024 seen from 15/10/2024 leaves 17 days, inside the 40-day alarm, so the
    // icon shows.
    config.fijarEntero(claveini::AlarmaDiasVencimientoContrato, 40);
    oficina.db().ejecutar(QStringLiteral("UPDATE contratos SET fecha_vencimiento = '20241101'"));
    auto v = ventana();
    v->show();
    const auto dobleClic = [](QWidget *w) {
        // The event lands at (5, 5) inside the widget, with the matching global position.
        QMouseEvent evento(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &evento);
    };
    ASSERT_TRUE(v->imagenVencimiento()->isVisible());
    dobleClic(v->imagenVencimiento());
    EXPECT_EQ(avisador.textos().last(), "Este contrato vence el día 01/11/2024\nRestan 17 días.");

    // Starting from tab 5, a double click on the owner's group moves to tab 2 and one on the
    // tenant's group to tab 1.
    v->pestanas()->setCurrentIndex(5);
    for (QGroupBox *g : v->findChildren<QGroupBox *>()) {
        if (g->title() == " Datos del Propietario ") {
            dobleClic(g);
            EXPECT_EQ(v->pestanas()->currentIndex(), 2);
        } else if (g->title() == " Datos del Inquilino ") {
            dobleClic(g);
            EXPECT_EQ(v->pestanas()->currentIndex(), 1);
        }
    }
}

TEST_F(TFDetalleContratoTest, TareasAlAbrirConSuBotonYAdjuntosEnSuSolapa)
{
    // A reminder due today opens the task screen as the contract opens.
    oficina.tarea(oficina.idcontrato, "20241001", "Avisar al portero", 20241015);
    // This local list hides the fixture's URL list of the same name for the rest of the test.
    QStringList abiertas;
    responder = [&](QDialog &dialogo) {
        abiertas << dialogo.windowTitle();
        return int(QDialog::Accepted);
    };
    auto v = ventana();
    v->show();
    // Processing events lets any queued opening of the task screen run before the check.
    QApplication::processEvents();
    EXPECT_EQ(abiertas, QStringList{"Tareas / Notas"});

    // The button opens it too; the count follows what the screen left.
    responder = [&](QDialog &dialogo) {
        abiertas << dialogo.windowTitle();
        oficina.tarea(oficina.idcontrato, "20241002", "Otra");
        return int(QDialog::Accepted);
    };
    // The fixture's two tasks plus the one just added give 3.
    QPushButton *tareas = v->boton("Tareas / Notas (3)");
    ASSERT_NE(tareas, nullptr);
    EXPECT_TRUE(tareas->isEnabled());
    tareas->click();
    EXPECT_EQ(abiertas.last(), "Tareas / Notas");
    // The screen adds a task while open; the button's count is refreshed from the base after it
    // returns.
    EXPECT_EQ(tareas->text(), "Tareas / Notas (4)");

    oficina.adjunto(oficina.idcontrato, "plano-101010.pdf", QString::number(oficina.idcontrato) + "/plano-101010.pdf");
    // The attachment is added after the window was built, so its data is reloaded to count it.
    v->completarDatosContrato();
    // QTabWidget pages sit inside an inner stacked widget, so the tab widget is two parents up.
    auto *sub = v->adjuntos()->parentWidget()->parentWidget();
    auto *solapas = qobject_cast<QTabWidget *>(sub);
    ASSERT_NE(solapas, nullptr);
    EXPECT_EQ(solapas->tabText(solapas->indexOf(v->adjuntos())), " Archivos / Adjuntos (1) ");
    EXPECT_TRUE(solapas->isTabEnabled(solapas->indexOf(v->adjuntos())));
    v->pestanas()->setCurrentIndex(5);
    solapas->setCurrentWidget(v->adjuntos());
    prueba::capturar(*v, QStringLiteral("tfdetallecontrato_adjuntos"));
}

}  // namespace
}  // namespace tenvora
