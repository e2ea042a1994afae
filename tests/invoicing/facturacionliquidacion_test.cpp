/*
 * Drives the settlement invoicing flow against a scripted AFIP client and the office data of
 * OficinaFacturacion. FacturacionLiquidacion::preparar builds a FacturaPreparada from a settlement
 * and an operation. emitir then asks for a CAE and writes PDFs, history lines, dates and bill
 * states, while prepararNotaCredito and regenerarPdf start from a stored voucher. Each test gets
 * its own fixture, so database, scripted answers, recorded warnings and the client's call log are
 * per test. preparar must run before emitir, and a parameterised suite checks that each failing
 * pre-check stops preparar before anything is written or sent.
 */
#include "core/dmodule1.h"
#include "core/oficina.h"
#include "invoicing/comprobantesfe.h"
#include "invoicing/facturacionliquidacion.h"
#include "invoicing/impresionfacturaelectronica.h"
#include "invoicing/sesionafip.h"
#include "support/afip/clienteafipguionado.h"
#include "support/afip/servidorafipprueba.h"
#include "support/avisadorgrabador.h"
#include "support/impresionqt.h"
#include "support/afip/oficinafacturacion.h"

#include "core/configuracionlocal.h"
#include "invoicing/solicitudcae.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

using namespace tenvora;
using namespace tenvora::prueba;

namespace {

// Scripted answers to the questions the invoicing flow asks; an empty optional stands for the user
// choosing nothing, and tests set only the fields they need.
class PreguntasGuionadas : public PreguntasFacturacion {
public:
    std::optional<QString> elegirEmisor(const QList<TEmisorComprobanteE> &, const QString &sugerido) override
    {
        // Kept so a test can see which issuer the flow proposed; the list of issuers is ignored
        // and the fixed answer is returned.
        emisorSugerido = sugerido;
        return emisor;
    }
    std::optional<int> elegirClaseInmueble(const QString &) override { return clase; }
    std::optional<QString> elegirCondicionIVA(const QString &) override { return condicion; }

    std::optional<QString> emisor;
    std::optional<int> clase;
    std::optional<QString> condicion;
    QString emisorSugerido;
};

// Members are built in declaration order, so datos exists before contrato and liquidacion copy its
// ids and before cliente and sesion are built.
class FacturacionLiquidacionTest : public ::testing::Test {
public:
    // The constructor body runs only after every member, sesion included, has been built.
    FacturacionLiquidacionTest() { modulo.abrirArchivo(datos.archivoBase(), nullptr); }

    // Each call returns a new FacturacionLiquidacion over the same fixture objects, so successive
    // calls share database, session, warnings and answers.
    FacturacionLiquidacion facturacion()
    {
        return FacturacionLiquidacion(modulo, sesion, avisador, preguntas, QStringLiteral("https://qr.test/fe/qr/"));
    }
    // The SQL text is read as Latin-1, so queries passed here keep to ASCII.
    qint64 contar(const char *sql) { return datos.contar(QString::fromLatin1(sql)); }

    OficinaFacturacion datos;
    TDModule1 modulo;
    const qint64 contrato = datos.contrato;
    const qint64 liquidacion = datos.liquidacion;
    // The scripted client's clock is the real current time.
    ClienteAFIPGuionado cliente{[] { return QDateTime::currentDateTime(); }};
    SesionAFIP sesion{modulo.db(), cliente, CredencialesAFIP(Oficina::ruta(QStringLiteral("internal")))};
    AvisadorGrabador avisador;
    PreguntasGuionadas preguntas;
};

// One stop in the pre-check chain: nombre names the generated test, preparar alters the data so
// the check trips, and mensaje is the warning expected last.
struct Corte {
    const char *nombre;
    OperacionFE operacion;
    std::function<void(FacturacionLiquidacionTest &)> preparar;
    const char *mensaje;
};

class CadenaDeChequeos : public FacturacionLiquidacionTest, public ::testing::WithParamInterface<Corte> {};

// The history mark is taken after the damage, so only writes made by preparar itself could move
// it; a failed check must also leave no voucher row and no AFIP call.
TEST_P(CadenaDeChequeos, SeDetieneConSuMensajeSinEscribirNada)
{
    GetParam().preparar(*this);
    const qint64 historial = datos.ultimaLineaHistorial();
    EXPECT_FALSE(facturacion().preparar(liquidacion, GetParam().operacion).has_value());
    ASSERT_FALSE(avisador.avisos.empty());
    EXPECT_EQ(avisador.avisos.back().texto, QString::fromUtf8(GetParam().mensaje));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM comprobante_fe"), 0);
    EXPECT_EQ(datos.ultimaLineaHistorial(), historial);
    EXPECT_TRUE(cliente.llamadas.isEmpty());
}

// Each case alters one thing in the default data; cases that need a choice rely on
// PreguntasGuionadas returning empty, as with a second issuer, a property class of 0 or a tenant
// condition of 'Otra'. The last lambda turns nombre into the test name.
INSTANTIATE_TEST_SUITE_P(
    EnOrden, CadenaDeChequeos,
    ::testing::Values(
        Corte{"MonedaNoAdmitida", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE contratos SET moneda = 'euros'")); },
              "Sólo se pueden emitir facturas electrónicas en Pesos Argentinos o Dólares Estadounidenses."},
        Corte{"SinEmisor", OperacionFE::Honorarios,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("DELETE FROM emisor_comprobante_fe")); },
              "No hay emisor de comprobantes asignado"},
        Corte{"VariosEmisoresNingunoElegido", OperacionFE::Honorarios,
              [](auto &t) { insertarEmisorPrueba(t.datos.db()); }, "No hay emisor de comprobantes asignado"},
        Corte{"PuntoDeVentaIntermediarioEnCero", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE emisor_comprobante_fe SET punto_de_venta_2 = '0'")); },
              "No configurado el punto de venta para \"Cobro a través de intermediario\""},
        Corte{"InmuebleComercial", OperacionFE::Directo,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE inmuebles SET idclaseinmueble = 2")); },
              "Este inmueble está configurado como de categoría \"Comercial\".\r\n\r\nLas facturas por alquiler de "
              "Inmuebles Comerciales deben considerar desglose de impuestos.\r\n\r\nEl programa no emite factura "
              "electrónica para estos casos específicos.\r\n\r\nDeberá emitir la factura por otro medio, por ejemplo "
              "desde la página de AFIP."},
        Corte{"InmuebleSinCategoriaNiEleccion", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE inmuebles SET idclaseinmueble = 0")); },
              "No seleccionó ninguna acción. No puede continuar sin indicar la categoría del inmueble."},
        Corte{"CondicionDelInquilinoSinEleccion", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE personas SET condicion_iva = 'Otra' WHERE idtipopersona = 2")); },
              "No seleccionó ninguna acción. No puede continuar sin indicar la condición frente al IVA."},
        Corte{"ConsumidorFinalSinDNI", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE personas SET dni = '' WHERE idtipopersona = 2")); },
              "No está indicado el DNI del inquilino."},
        Corte{"InscriptoConCUITErroneo", OperacionFE::Directo,
              [](auto &t) {
                  // The tenant's CUIT is read from the apodo column, the same column the owner
                  // cases blank or alter.
                  t.datos.db().ejecutar(QStringLiteral("UPDATE personas SET condicion_iva = 'Responsable Inscripto', "
                                                       "apodo = '20-11111111-3' WHERE idtipopersona = 2"));
              },
              "Hay un error en el CUIT del inquilino: 20-11111111-3"},
        Corte{"SegundoPropietarioSinCUIT", OperacionFE::Intermediario,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE personas SET apodo = '' WHERE apellido = 'Gómez'")); },
              "No está indicado el CUIT del segundo propietario."},
        Corte{"PropietarioConCUITErroneoParaHonorarios", OperacionFE::Honorarios,
              [](auto &t) { t.datos.db().ejecutar(QStringLiteral("UPDATE personas SET apodo = '27-22222222-4' WHERE apellido = 'Pérez'")); },
              "Hay un error en el CUIT del propietario: 27-22222222-4"}),
    [](const ::testing::TestParamInfo<Corte> &i) { return std::string(i.param.nombre); });

// With default data the Intermediario operation prepares a FACTURA B for the tenant; approval
// yields number 1, three PDFs, two history lines and today's tenant payment date.
TEST_F(FacturacionLiquidacionTest, IntermediarioAprobadoConSusTresPdfYFechas)
{
    FacturacionLiquidacion f = facturacion();
    std::optional<FacturaPreparada> factura = f.preparar(liquidacion, OperacionFE::Intermediario);
    ASSERT_TRUE(factura.has_value()) << avisador.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(factura->titulo(), QStringLiteral("FACTURA B"));
    // Document type 96 and the exempt amount of 100000 come from the fixture's tenant and
    // settlement.
    EXPECT_EQ(factura->comprobante.clienteTipoDocumento, 96);
    EXPECT_EQ(factura->comprobante.importeExento, Monto::desdeEntero(100000));
    EXPECT_EQ(factura->comprobante.opcionales.size(), 5);
    EXPECT_EQ(factura->comprobante.periodoDesde, QStringLiteral("20240301"));
    // Both owners are listed with their CUIT, each entry followed by a comma and a space, the last
    // one included.
    EXPECT_EQ(factura->datosAdicionalesLinea2,
              QStringLiteral("Locadores: CUIT 27222222228 - Ana Pérez, CUIT 20333333334 - Luis Gómez, "));

    const ResultadoFacturacion r = f.emitir(*factura, {});
    ASSERT_TRUE(r.aprobado) << r.mensaje.toStdString();
    EXPECT_EQ(r.comprobante.numero, 1);
    // Three files: the first is named after the property address and the second is the duplicate.
    ASSERT_EQ(r.pdfs.size(), 3);
    for (const QString &pdf : r.pdfs)
        EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    // To look at the printout: TENVORA_COPIA_PDF=/some/file.pdf keeps a copy of the original.
    if (const QString copia = qEnvironmentVariable("TENVORA_COPIA_PDF"); !copia.isEmpty())
        QFile::copy(r.pdfs[0], copia);
    EXPECT_TRUE(r.pdfs[0].endsWith(QStringLiteral("_av._córdoba_1234_ReciboWS.pdf"))) << r.pdfs[0].toStdString();
    EXPECT_TRUE(r.pdfs[1].endsWith(QStringLiteral("_DUPLICADO_ReciboWS.pdf")));
    const auto guardado = ComprobantesFE(datos.db()).comprobantePorId(r.comprobante.id);
    EXPECT_FALSE(guardado->archivo.isEmpty());
    // rutaPdfSegura resolves the stored file name to the canonical path of the first PDF.
    EXPECT_EQ(rutaPdfSegura(guardado->archivo), QFileInfo(r.pdfs[0]).canonicalFilePath());
    // A stored path never opens anything outside the vouchers' folder or that is not a PDF.
    EXPECT_EQ(rutaPdfSegura(QStringLiteral("C:\\Tenvora\\comprobantes-electronicos\\") + guardado->archivo),
              QFileInfo(r.pdfs[0]).canonicalFilePath());
    // A relative path climbing out of the folder and the database file itself both give an empty
    // result.
    EXPECT_TRUE(rutaPdfSegura(QStringLiteral("../tenvora.db")).isEmpty());
    EXPECT_TRUE(rutaPdfSegura(datos.archivoBase()).isEmpty());
    // Every history line ends in |contract|settlement; the last two are the date update carrying
    // today's date as yyyyMMdd, then the print line with point 0002 and number 00000001.
    const QString fila = QStringLiteral("|%1|%2").arg(contrato).arg(liquidacion);
    EXPECT_EQ(datos.historial().mid(datos.historial().size() - 2),
              (QStringList{QStringLiteral("Act. Fechas Liquidacion. ID=%1 , F-Inq: ").arg(liquidacion) +
                               QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + fila,
                           QStringLiteral("Impresion Alquiler WS FACTURA B 0002-00000001") + fila}));
    // Exactly one settlement has its tenant payment date set to today in local time.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM liquidaciones WHERE fecha_pago_inquilino = strftime('%Y%m%d','now','localtime')"), 1);
}

// Honorarios invoices the owner; a scripted rejection must still store the voucher as 'R' while
// leaving the owner's settlement dates empty and writing no PDF.
TEST_F(FacturacionLiquidacionTest, RechazoNoTocaLasFechasDeLaLiquidacion)
{
    FacturacionLiquidacion f = facturacion();
    std::optional<FacturaPreparada> factura = f.preparar(liquidacion, OperacionFE::Honorarios);
    ASSERT_TRUE(factura.has_value()) << avisador.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(factura->titulo(), QStringLiteral("RECIBO A"));  // direct invoicing to an RI owner from a "Recibo" point
    // Only the next CAE request is answered with result R and one error, code 10016.
    cliente.proximoRechazo = RespuestaCAE{QStringLiteral("R"), {}, {}, {{10016, QStringLiteral("Numero invalido")}}, {}, {}};
    const ResultadoFacturacion r = f.emitir(*factura, {});
    EXPECT_FALSE(r.aprobado);
    // The message joins a fixed heading, a blank line and 'code: text' for the error.
    EXPECT_EQ(r.mensaje, QStringLiteral("No se pudo completar la operación.\r\n\r\n10016: Numero invalido"));
    EXPECT_TRUE(r.pdfs.isEmpty());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM liquidaciones WHERE fecha_liquidacion_propietario <> '' OR fecha_pago_propietario <> ''"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM comprobante_fe WHERE cae_resultado = 'R'"), 1);
}

// A credit note built from an approved FACTURA B is type 8, names the annulled voucher and is sent
// with one associated voucher, type 6 number 1.
TEST_F(FacturacionLiquidacionTest, NotaDeCreditoReferenciaAlComprobante)
{
    FacturacionLiquidacion f = facturacion();
    std::optional<FacturaPreparada> factura = f.preparar(liquidacion, OperacionFE::Intermediario);
    ASSERT_TRUE(factura.has_value());
    const ResultadoFacturacion original = f.emitir(*factura, {});
    ASSERT_TRUE(original.aprobado);

    std::optional<FacturaPreparada> nota = f.prepararNotaCredito(original.comprobante.id);
    ASSERT_TRUE(nota.has_value()) << avisador.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nota->comprobante.tipo, 8);
    EXPECT_EQ(nota->datosAdicionalesLinea1, QStringLiteral("Anula FACTURA B: 0002-00000001"));
    const ResultadoFacturacion r = f.emitir(*nota, {});
    ASSERT_TRUE(r.aprobado) << r.mensaje.toStdString();
    // Credit note files end in NCWS.pdf instead of ReciboWS.pdf.
    EXPECT_TRUE(r.pdfs[0].endsWith(QStringLiteral("NCWS.pdf")));
    ASSERT_EQ(cliente.pedidos.last().asociados.size(), 1);
    EXPECT_EQ(cliente.pedidos.last().asociados.first().numero, 1);
    EXPECT_EQ(cliente.pedidos.last().asociados.first().tipo, 6);

    // A second one asks first; "No" stops it.
    EXPECT_FALSE(f.prepararNotaCredito(original.comprobante.id).has_value());
    // The refusal leaves a last warning whose text opens with the Advertencia heading.
    EXPECT_TRUE(avisador.avisos.back().texto.startsWith(QStringLiteral("--- Advertencia ---")));
}

// Extracts a PDF's text with the external pdftotext tool, keeping layout and writing to standard
// output; it waits at most 30 seconds, and if the tool cannot run the result is empty and the text
// checks fail.
QString textoPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reuses contar to read one bill's estado as a number.
qint64 estadoTasa(OficinaFacturacion &datos, qint64 id)
{
    return datos.contar(QStringLiteral("SELECT estado FROM tasas WHERE id = :id"), {{QStringLiteral(":id"), id}});
}

// The receipt text is the operation's T3 template; the bills it shows change
// state only once AFIP approves: the tenant's 2 -> 3, the owner's 2 and 3 -> 4.
TEST_F(FacturacionLiquidacionTest, TextoT3YEstadoDeTasasSoloTrasLaAprobacion)
{
    // The T3 templates are written to tenvora.ini; %negrita% makes the first line bold,
    // %locatario% becomes the tenant's name, and each of the other two markers yields a line of
    // its own, three lines in all.
    const ConfiguracionLocal ini(datos.ruta(QStringLiteral("tenvora.ini")));
    ini.fijarMultilinea(claveini::T3TextoInquilino,
                        QStringLiteral("%negrita%Recibí de %locatario%\n%linea-horizontal%\n%tabla-conceptos%"));
    ini.fijarMultilinea(claveini::T3TextoPropietarioHonorarios, QStringLiteral("Honorarios de %nombreinmobiliaria%"));
    // presentada starts in state 2, the one the tenant's receipt moves on approval.
    const qint64 presentada = datos.tasa(liquidacion, 1, 2, 1500);
    const qint64 emitida = datos.tasa(liquidacion, 2, 3, 800);

    FacturacionLiquidacion f = facturacion();
    std::optional<FacturaPreparada> factura = f.preparar(liquidacion, OperacionFE::Intermediario);
    ASSERT_TRUE(factura.has_value()) << avisador.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(factura->lineas.size(), 3u);
    EXPECT_EQ(factura->lineas[0].texto, QStringLiteral("Recibí de Ruiz, Eva"));
    EXPECT_TRUE(factura->lineas[0].fuenteNegrita);
    EXPECT_EQ(factura->lineas[2].tipo, TTextoReciboFormato::Tipo::TablaConceptos);
    EXPECT_FALSE(factura->conceptos.empty());
    // Only one of the two bills is carried on the tenant's receipt.
    ASSERT_EQ(factura->tasas.size(), 1u);

    cliente.proximoRechazo = RespuestaCAE{QStringLiteral("R"), {}, {}, {{10016, QStringLiteral("Numero invalido")}}, {}, {}};
    EXPECT_FALSE(f.emitir(*factura, {}).aprobado);
    // A rejected request leaves the bill in state 2.
    EXPECT_EQ(estadoTasa(datos, presentada), 2);

    avisador.respuestaPorDefecto = true;  // the rejected voucher of this settlement is there
    factura = f.preparar(liquidacion, OperacionFE::Intermediario);
    const ResultadoFacturacion r = f.emitir(*factura, {});
    ASSERT_TRUE(r.aprobado) << r.mensaje.toStdString();
    // Approval moves the tenant's bill from 2 to 3; emitida stands at 3 as well.
    EXPECT_EQ(estadoTasa(datos, presentada), 3);
    EXPECT_EQ(estadoTasa(datos, emitida), 3);
    // Reading the PDF back checks that the template text reached the printout, not only the
    // prepared lines.
    const QString texto = textoPdf(r.pdfs[0]);
    EXPECT_TRUE(texto.contains(QStringLiteral("Recibí de Ruiz, Eva"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Conceptos")));
    // The QR code the printout loaded: a 150 × 150 picture in internal/barcode.
    const QStringList qr = QDir(datos.ruta(QStringLiteral("internal/barcode"))).entryList({QStringLiteral("tempQRCode_*.bmp")});
    // Exactly one QR picture file is left in the folder after printing.
    ASSERT_EQ(qr.size(), 1);
    EXPECT_EQ(QImage(datos.ruta(QStringLiteral("internal/barcode/")) + qr.first()).size(), QSize(150, 150));

    factura = f.preparar(liquidacion, OperacionFE::Honorarios);
    ASSERT_TRUE(factura.has_value());
    // %nombreinmobiliaria% expands to nothing with this data, leaving only 'Honorarios de'.
    EXPECT_EQ(factura->lineas.at(0).texto, QStringLiteral("Honorarios de"));
    // The owner's receipt carries both bills, and its approval sets both to 4.
    EXPECT_EQ(factura->tasas.size(), 2u);
    ASSERT_TRUE(f.emitir(*factura, {}).aprobado);
    EXPECT_EQ(estadoTasa(datos, presentada), 4);
    EXPECT_EQ(estadoTasa(datos, emitida), 4);
}

// The first PDF is deleted after approval; regenerarPdf must rebuild all three from the stored
// voucher, which is then fetched back through consultarComprobanteAFIP.
TEST_F(FacturacionLiquidacionTest, RegenerarPdfYComprobanteOnline)
{
    FacturacionLiquidacion f = facturacion();
    std::optional<FacturaPreparada> factura = f.preparar(liquidacion, OperacionFE::Intermediario);
    ASSERT_TRUE(factura.has_value());
    const ResultadoFacturacion r = f.emitir(*factura, {});
    ASSERT_TRUE(r.aprobado);
    QFile::remove(r.pdfs[0]);

    const QStringList pdfs = f.regenerarPdf(r.comprobante.id);
    ASSERT_EQ(pdfs.size(), 3);
    // The stored file name follows the regenerated first PDF.
    EXPECT_EQ(rutaPdfSegura(ComprobantesFE(datos.db()).comprobantePorId(r.comprobante.id)->archivo),
              QFileInfo(pdfs[0]).canonicalFilePath());
    const QString texto = textoPdf(pdfs[0]);
    // The RG 4004 data come back from the stored optional data.
    EXPECT_TRUE(texto.contains(QStringLiteral("Locadores: CUIT 27222222228 - Ana"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("COMPROBANTE AUTORIZADO")));
    // An id with no voucher yields an empty list.
    EXPECT_TRUE(f.regenerarPdf(r.comprobante.id + 1).isEmpty());

    // Asks the scripted client for number 1 of the voucher's issuer, type and point of sale; CAE,
    // total and the tenant's document must match the approved voucher.
    const std::optional<TComprobanteE> enAFIP =
        consultarComprobanteAFIP(sesion, r.comprobante.emisorCUIT, r.comprobante.tipo, r.comprobante.puntoDeVenta, 1);
    ASSERT_TRUE(enAFIP.has_value());
    EXPECT_EQ(enAFIP->cae, r.comprobante.cae);
    EXPECT_EQ(enAFIP->importeTotal, r.comprobante.importeTotal);
    EXPECT_EQ(enAFIP->clienteNroDocumento, QStringLiteral("12345678"));
    EXPECT_TRUE(resumenComprobante(*enAFIP).contains(QStringLiteral("CAE: ") + r.comprobante.cae));
    // Number 2 of type 6 at point 2 was never issued, so nothing is found.
    EXPECT_FALSE(consultarComprobanteAFIP(sesion, r.comprobante.emisorCUIT, 6, 2, 2).has_value());
}

}  // namespace
