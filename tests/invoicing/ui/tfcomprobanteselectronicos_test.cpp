/*
 * Drives the electronic-voucher windows against an office whose database already holds one
 * approved voucher, issued in the fixture through the scripted AFIP client. Every dialog a window
 * opens goes through the fixture's ejecutar, which records its title, captures what the tests
 * inspect and answers it. File dialogs are accepted with a numbered file in the office folder, and
 * every other dialog is rejected. Each AFIP access, whether from the fixture or a window, is built
 * over the same scripted client, so the windows see the voucher the fixture issued. Notices are
 * cleared after issuing, so each test's checks on the last notice see only its own.
 */
#include "invoicing/ui/tfcomprobanteselectronicos.h"

#include "core/dmodule1.h"
#include "core/oficina.h"
#include "documents/ui/tfvistaprevia.h"
#include "messaging/ui/tfenvioemail.h"
#include "invoicing/facturacionliquidacion.h"
#include "invoicing/impresionfacturaelectronica.h"
#include "invoicing/ui/facturarventana.h"
#include "invoicing/ui/paginafacturacionelectronica.h"
#include "invoicing/ui/tfnuevocuit.h"
#include "invoicing/ui/tfseleccionarcuitemisor.h"
#include "support/afip/clienteafipguionado.h"
#include "support/afip/oficinafacturacion.h"
#include "support/afip/servidorafipprueba.h"
#include "records/ui/tfdestinoinmueble.h"
#include "support/avisadorgrabador.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::AvisadorGrabador;
using prueba::ClienteAFIPGuionado;

// Each of the three overrides returns an empty optional, so any question the invoicing flow asks
// gets no answer.
class Ninguna : public PreguntasFacturacion {
public:
    std::optional<QString> elegirEmisor(const QList<TEmisorComprobanteE> &, const QString &) override { return {}; }
    std::optional<int> elegirClaseInmueble(const QString &) override { return {}; }
    std::optional<QString> elegirCondicionIVA(const QString &) override { return {}; }
};

// An office with one approved RG 4004 voucher (FACTURA B 0002-00000001)
// issued through the scripted AFIP; the windows reach the same AFIP.
class VentanasFacturacionTest : public ::testing::Test {
public:
    // Opens the office database, prepares the office's settlement as an intermediary operation and
    // issues it with default options, keeping the resulting voucher for the tests.
    VentanasFacturacionTest()
    {
        modulo.abrirArchivo(datos.archivoBase(), nullptr);
        const std::unique_ptr<AccesoAFIP> a = acceso();
        FacturacionLiquidacion f(modulo, a->sesion(), avisador, preguntas, kUrlQR);
        std::optional<FacturaPreparada> factura = f.preparar(datos.liquidacion, OperacionFE::Intermediario);
        // The prepared invoice is dereferenced without a check, so preparation must succeed with
        // the office data and the unanswered questions.
        comprobante = f.emitir(*factura, {}).comprobante;
        // Drops the notices raised while issuing, so tests that read the last notice only see what
        // their own steps produced.
        avisador.avisos.clear();
    }
    // Builds a new access object on each call, but always over the same scripted client and the
    // office's internal credentials folder, so state the client keeps is shared by every caller.
    std::unique_ptr<AccesoAFIP> acceso()
    {
        return std::make_unique<AccesoAFIP>(datos.db(), cliente, CredencialesAFIP(Oficina::ruta(QStringLiteral("internal"))),
                                            kUrlQR);
    }
    FabricaAccesoAFIP fabrica()
    {
        // The database argument is ignored; the access always comes from the fixture's own office.
        return [this](BaseDatos &) { return acceso(); };
    }
    // Records every window run; file dialogs get a file of the office folder.
    int ejecutar(QDialog &d)
    {
        titulos << d.windowTitle();
        if (auto *archivo = qobject_cast<QFileDialog *>(&d)) {
            // The file name carries the count of titles recorded so far. After the titles are
            // cleared, the first dialog gets salida1 and the second gets salida2, which is what
            // the export test reads back.
            archivo->selectFile(datos.ruta(QStringLiteral("salida%1").arg(titulos.size())));
            return QDialog::Accepted;
        }
        if (auto *envio = qobject_cast<TFEnvioEmail *>(&d))
            adjuntos = envio->modelo().adjuntos;
        if (auto *texto = d.findChild<QPlainTextEdit *>(QStringLiteral("xml")))
            xml = texto->toPlainText();
        const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS");
        // Only when TENVORA_MUESTRAS names a folder is the preview shown and its current page
        // saved as an image.
        if (auto *vista = qobject_cast<TFVistaPrevia *>(&d); vista && !muestras.isEmpty()) {
            vista->show();
            vista->imagenActual().save(muestras + QStringLiteral("/reportecomprobantes.png"));
        }
        // Any dialog other than a file dialog counts as cancelled, so previews and email windows
        // open and close without sending anything.
        return QDialog::Rejected;
    }
    std::unique_ptr<TFComprobantesElectronicos> ventana()
    {
        TFComprobantesElectronicos::Opciones o;
        o.avisador = &avisador;
        o.ejecutar = [this](QDialog &d) { return ejecutar(d); };
        o.accesoAFIP = fabrica();
        // Records each path the window asks to open, with a "carpeta:" prefix when it asks for the
        // containing folder.
        o.abrir = [this](const QString &ruta, bool enCarpeta) { abiertos << (enCarpeta ? "carpeta:" : "") + ruta; };
        // Email settings use the SMTP transport with a sender address and no other fields set.
        AjustesEmail smtp;
        smtp.transporte = AjustesEmail::Transporte::Smtp;
        smtp.deEmail = QStringLiteral("oficina@prueba.com");
        o.ajustesEmail = smtp;
        return std::make_unique<TFComprobantesElectronicos>(modulo, std::move(o));
    }
    void entrada(TFComprobantesElectronicos &v, const char *titulo)
    {
        // Runs the first row-menu action whose text equals the UTF-8 title exactly. Submenu
        // entries are not searched, and a title that matches nothing fails the test.
        for (QAction *a : v.menuFila()->actions())
            if (a->text() == QString::fromUtf8(titulo))
                return a->trigger();
        FAIL() << titulo;
    }

    // The same QR base URL is given to the fixture's invoicing and to every access object.
    inline static const QString kUrlQR = QStringLiteral("https://qr.test/fe/qr/");
    prueba::OficinaFacturacion datos;
    TDModule1 modulo;
    // The scripted client's clock is the real current time.
    ClienteAFIPGuionado cliente{[] { return QDateTime::currentDateTime(); }};
    AvisadorGrabador avisador;
    Ninguna preguntas;
    TComprobanteE comprobante;
    QStringList titulos;
    QStringList abiertos;
    QStringList adjuntos;
    QString xml;
};

TEST_F(VentanasFacturacionTest, ListaFiltraPintaYCadaEntradaHaceLoSuyo)
{
    ASSERT_TRUE(comprobante.aprobado());
    auto v = ventana();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Comprobantes Electrónicos"));
    // The fixture's single voucher is the only record.
    EXPECT_EQ(v->total()->text(), QStringLiteral("Total Registros: 1"));
    QAbstractItemModel *m = v->tabla()->model();
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Tipo"));
    EXPECT_EQ(m->index(0, 3).data().toString(), QStringLiteral("FACTURA B"));
    // Row 0's background colour is checked on column 0.
    EXPECT_EQ(m->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(238, 238, 255));
    QStringList entradas;
    for (QAction *a : v->menuFila()->actions())
        entradas << a->text();
    EXPECT_EQ(entradas, (QStringList{"Abrir PDF", "Ver PDF (en explorador de archivos)", "Generar Nota de crédito",
                                     "Ver XML asociados", "Comprobante ONLINE", "Regenerar PDF", "Enviar por Email"}));

    // Filtering on another voucher type hides the only record.
    v->tipo()->setCurrentText(QStringLiteral("FACTURA C"));
    v->filtrar();
    EXPECT_EQ(v->total()->text(), QStringLiteral("Total Registros: 0"));
    // Index 0 resets the type filter, so only the "hasta" date, set before the voucher was issued,
    // removes the row.
    v->tipo()->setCurrentIndex(0);
    v->filtro(QStringLiteral("hasta"))->setText(QStringLiteral("01/01/2020"));
    v->filtrar();
    EXPECT_EQ(m->rowCount(), 0);
    // Clearing the date brings the row back; it is then selected because every menu entry acts on
    // the selected row.
    v->filtro(QStringLiteral("hasta"))->clear();
    v->filtrar();
    v->seleccionarFila(0);

    entrada(*v, "Abrir PDF");
    entrada(*v, "Ver PDF (en explorador de archivos)");
    // Both PDF entries open the path rutaPdfSegura gives for the stored file name, once as is and
    // once with the folder prefix.
    const QString pdf = rutaPdfSegura(comprobante.archivo);
    EXPECT_EQ(abiertos, (QStringList{pdf, "carpeta:" + pdf}));
    // Gives the tenant-type people (idtipopersona = 2) an email address, so the email submenu has
    // a recipient.
    datos.db().ejecutar(QStringLiteral("UPDATE personas SET email = 'inquilino@prueba.com' WHERE idtipopersona = 2"));
    v->menuFila()->findChild<QMenu *>()->actions().at(0)->trigger();  // "Enviar por Email" > "Para Inquilino"
    // On failure, prints every notice so the reason no window ran is visible.
    ASSERT_FALSE(titulos.isEmpty()) << avisador.textos().join(" | ").toStdString();
    EXPECT_EQ(titulos.last(), QStringLiteral("Emails - Correo Electrónico"));
    // The email window is opened with the voucher's PDF as its only attachment.
    EXPECT_EQ(adjuntos, QStringList{pdf});

    entrada(*v, "Ver XML asociados");
    EXPECT_EQ(titulos.last(), QStringLiteral("Respuesta XML"));
    // The text starts with a dashed separator and the REQUEST header, and it holds the
    // FECAESolicitar call made when issuing.
    EXPECT_TRUE(xml.startsWith(QStringLiteral("------------------------\nREQUEST:\n"))) << xml.left(80).toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("FECAESolicitar")));

    entrada(*v, "Comprobante ONLINE");
    // The online query's notice must carry the fixture voucher's CAE.
    EXPECT_TRUE(avisador.textos().last().contains(QStringLiteral("CAE: ") + comprobante.cae)) << avisador.textos().last().toStdString();

    entrada(*v, "Regenerar PDF");
    EXPECT_TRUE(avisador.textos().last().startsWith(QStringLiteral("PDF regenerado: ")));

    // The credit note becomes a second record and is listed first, at row 0.
    entrada(*v, "Generar Nota de crédito");
    EXPECT_EQ(avisador.textos().last(), QStringLiteral("Comprobante emitido con éxito."));
    EXPECT_EQ(v->total()->text(), QStringLiteral("Total Registros: 2"));
    EXPECT_EQ(m->index(0, 3).data().toString(), QStringLiteral("NOTA DE CRÉDITO B"));
    v->seleccionarFila(0);
    // With the credit note selected, a further credit note is refused with a notice.
    entrada(*v, "Generar Nota de crédito");
    EXPECT_EQ(avisador.textos().last(),
              QStringLiteral("No es posible emitir \"Nota de Crédito\" sobre este tipo de comprobante."));

    // A path in the database that leaves the vouchers' folder opens nothing.
    datos.db().ejecutar(QStringLiteral("UPDATE comprobante_fe SET archivo = '../tenvora.db'"));
    v->filtrar();
    v->seleccionarFila(0);
    abiertos.clear();
    entrada(*v, "Abrir PDF");
    // The path leaves the vouchers' folder, so nothing is opened and a not-found notice is raised
    // instead.
    EXPECT_TRUE(abiertos.isEmpty());
    EXPECT_EQ(avisador.textos().last(), QStringLiteral("No se encontró el PDF del comprobante."));
    // Screenshots are taken only when TENVORA_MUESTRAS is set.
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        v->show();
        v->grab().save(muestras + QStringLiteral("/comprobanteselectronicos.png"));
    }
}

TEST_F(VentanasFacturacionTest, BotonesExportanLasFilasVistas)
{
    auto v = ventana();
    // Finds the export button by its caption and clicks it.
    for (QPushButton *b : v->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("Generar Archivo CSV / Excel"))
            b->click();
    // Only the save dialog runs, so the CSV goes to salida1 with the ".csv" extension.
    EXPECT_EQ(titulos, QStringList{"Exportacion de datos"});
    QFile csv(datos.ruta(QStringLiteral("salida1.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString contenido = QString::fromUtf8(csv.readAll());
    // The CSV uses semicolons between columns and starts with the header row.
    EXPECT_TRUE(contenido.startsWith(QStringLiteral("Fecha;Punto Venta;Nro. Comprobante;Tipo;"))) << contenido.toStdString();
    EXPECT_TRUE(contenido.contains(QStringLiteral("FACTURA B")));

    titulos.clear();
    v->imprimirReporte();
    // The report opens a single preview window, which ejecutar then rejects.
    EXPECT_EQ(titulos.size(), 1);  // the preview

    titulos.clear();
    // Two save dialogs follow in order, so the voucher TXT goes to salida1 and the rates TXT to
    // salida2.
    v->generarArchivosIntercambio();
    EXPECT_EQ(titulos, (QStringList{"Guardar archivo COMPROBANTES VENTAS como TXT", "Guardar archivo ALICUOTAS como TXT"}));
    EXPECT_TRUE(QFile::exists(datos.ruta(QStringLiteral("salida1.txt"))));
    EXPECT_TRUE(QFile::exists(datos.ruta(QStringLiteral("salida2.txt"))));

    // No voucher number matches 99, so the report has no rows and raises a notice instead of a
    // preview.
    v->filtro(QStringLiteral("numero"))->setText(QStringLiteral("99"));
    v->filtrar();
    v->imprimirReporte();
    EXPECT_EQ(avisador.textos().last(), QStringLiteral("No hay información para mostrar"));
}

TEST_F(VentanasFacturacionTest, SeleccionarCUITEmisorMuestraSusDatos)
{
    // Adds an issuer and then gives the newest one its own CUIT and company name, so the list
    // holds two distinct CUITs.
    prueba::insertarEmisorPrueba(datos.db());
    datos.db().ejecutar(QStringLiteral("UPDATE emisor_comprobante_fe SET cuit = '30712345673', razon_social = 'Segunda SA' "
                                       "WHERE id = (SELECT MAX(id) FROM emisor_comprobante_fe)"));
    // The second argument preselects the matching CUIT in the list.
    TFSeleccionarCUITEmisor selector(TEmisorComprobanteE::cargarLista(datos.db()), QStringLiteral("30712345673"));
    EXPECT_EQ(selector.windowTitle(), QStringLiteral("Seleccionar CUIT Emisor"));
    EXPECT_EQ(selector.lista()->currentText(), QStringLiteral("30712345673"));
    // The first information line shows the company name of the selected issuer.
    EXPECT_EQ(selector.informacion().first(), QStringLiteral("Razón Social: Segunda SA"));
    // Index 0 holds the test certificates' CUIT, and switching to it changes both the chosen
    // issuer and the information lines.
    selector.lista()->setCurrentIndex(0);
    EXPECT_EQ(selector.emisor()->cuit, prueba::CertificadosPrueba::cuitEmisor());
    EXPECT_NE(selector.informacion().first(), QStringLiteral("Razón Social: Segunda SA"));
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        selector.show();
        selector.grab().save(muestras + QStringLiteral("/seleccionarcuitemisor.png"));
    }
}

// The grid's T3 entry through its windows: the issuer picker (the contract's
// last CUIT chosen), the property's class asked for and stored, the dialog.
TEST_F(VentanasFacturacionTest, FacturarDesdeLaGrillaConSusSelectores)
{
    // Adds an issuer; the run below expects the issuer picker as its first window.
    prueba::insertarEmisorPrueba(datos.db());
    // With the property class cleared, the flow has to ask for it and store the answer.
    datos.db().ejecutar(QStringLiteral("UPDATE inmuebles SET idclaseinmueble = 0"));
    avisador.respuestaPorDefecto = true;  // the settlement was invoiced already
    QString sugerido;
    // Accepts every window. It records the CUIT the picker proposes and, in the
    // property-destination dialog, sets destination 1.
    const auto responder = [&](QDialog &d) {
        titulos << d.windowTitle();
        if (auto *selector = qobject_cast<TFSeleccionarCUITEmisor *>(&d))
            sugerido = selector->lista()->currentText();
        if (auto *destino = qobject_cast<TFDestinoInmueble *>(&d))
            destino->fijarDestino(1);
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(FacturarLiquidacionVentana(modulo, datos.liquidacion, OperacionFE::Intermediario, nullptr, avisador,
                                           responder, fabrica()))
        << avisador.textos().join('|').toStdString();
    // Exactly three windows run: the picker first and the pre-print dialog last.
    ASSERT_EQ(titulos.size(), 3);
    EXPECT_EQ(titulos.first(), QStringLiteral("Seleccionar CUIT Emisor"));
    EXPECT_EQ(titulos.last(), QStringLiteral("Pre Impresión Recibo FE"));
    // The picker proposes the test certificates' CUIT.
    EXPECT_EQ(sugerido, prueba::CertificadosPrueba::cuitEmisor());
    EXPECT_EQ(datos.contar(QStringLiteral("SELECT idclaseinmueble FROM inmuebles")), 1);
    EXPECT_EQ(avisador.textos().last(), QStringLiteral("Comprobante emitido con éxito."));
}

TEST_F(VentanasFacturacionTest, PaginaDeFacturacionPruebaYEditaElEmisor)
{
    PaginaFacturacionElectronica::Opciones o;
    o.avisador = &avisador;
    QString nuevaRazon = QStringLiteral("Nueva Razón SRL");
    QString nuevoCuit;
    // Only the CUIT editor is accepted. It gets the current company name and, when nuevoCuit is
    // set, a new CUIT, and is then copied into the issuer. All other dialogs are rejected.
    o.ejecutar = [&](QDialog &d) {
        auto *editor = qobject_cast<TFNuevoCUIT *>(&d);
        if (!editor)
            return int(QDialog::Rejected);
        editor->campo(QStringLiteral("razonSocial"))->setText(nuevaRazon);
        if (!nuevoCuit.isEmpty())
            editor->campo(QStringLiteral("cuit"))->setText(nuevoCuit);
        editor->copiarAlEmisor();
        return int(QDialog::Accepted);
    };
    o.accesoAFIP = fabrica();
    PaginaFacturacionElectronica pagina(modulo, std::move(o));
    // The office starts with one issuer.
    ASSERT_EQ(pagina.listaCuits()->count(), 1);
    pagina.boton(QStringLiteral("Test Comunicación WebService - Facturación Electrónica"))->click();
    // The web-service check ends its log with the success line.
    EXPECT_EQ(pagina.log()->toPlainText().split('\n').last(), QStringLiteral("Comprobación OK !"));
    pagina.boton(QStringLiteral("Prueba WSFEv1"))->click();
    EXPECT_TRUE(pagina.log()->toPlainText().contains(QStringLiteral("Conexión OK")));

    // Answers yes to the confirmation asked before editing.
    avisador.respuestaPorDefecto = true;
    // The first edit changes only the company name, after the confirmation prompt.
    pagina.editarCuit();
    EXPECT_EQ(avisador.textos().last(), PaginaFacturacionElectronica::kConfirmarEdicion);
    // The second edit tries a new CUIT and is refused, so its company name "No se guarda" is not
    // kept, as the reload below shows.
    nuevoCuit = QStringLiteral("30712345673");
    nuevaRazon = QStringLiteral("No se guarda");
    pagina.editarCuit();
    EXPECT_TRUE(avisador.textos().last().startsWith(QStringLiteral("El CUIT de un emisor no se puede cambiar")));
    // Saving writes the first edit's company name; a second save right after returns false.
    ASSERT_TRUE(pagina.guardar());
    EXPECT_EQ(TEmisorComprobanteE::cargarLista(datos.db()).first().razonSocial, QStringLiteral("Nueva Razón SRL"));
    EXPECT_FALSE(pagina.guardar());
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        pagina.resize(900, 450);
        pagina.show();
        pagina.grab().save(muestras + QStringLiteral("/paginafacturacion.png"));
    }
}

}  // namespace
}  // namespace tenvora
