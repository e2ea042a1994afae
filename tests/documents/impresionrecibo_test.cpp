/*
 * Tests receipt printing end to end against a test office database. The fixture prepares an
 * ImpresionRecibo for one settlement row and a requested party, and each case runs the accept step
 * and the preview-close step separately to see what each one writes. aceptar consumes a receipt
 * number (only tenant T1 receipts take one here), updates settlement dates and tasas states, and
 * builds the page. By the time finalizar returns, the payment date, the history entry and the PDF
 * copy are in place. Cases cover partial and total owner payments with commission, T2 receipts and
 * templates, notes, refusals for unsupported kinds or oversized amounts, and letterhead choice.
 */
#include "core/cifrador.h"
#include "core/errorconversion.h"
#include "documents/membretes.h"
#include "documents/impresionrecibo.h"
#include "documents/oficinarecibos.h"
#include "settlements/recibo.h"

#include <QFile>
#include <QPainter>
#include <QTextDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using Pedido = ImpresionRecibo::Pedido;

// Fixture that mixes gtest with the OficinaRecibos helpers (db, config, avisos, contratoRecibos,
// pago, factura, historial, pdfs, ruta), which the cases call unqualified.
class ImpresionReciboTest : public ::testing::Test, public prueba::OficinaRecibos {
protected:
    std::unique_ptr<ImpresionRecibo> preparar(qint64 idliquidacion, Pedido pedido)
    {
        // Resources are reloaded on every call, so changes a case makes to config, letterheads or
        // images take effect. They are kept in a member that lives as long as the fixture rather
        // than this call.
        recursosCargados = recursos();
        return ImpresionRecibo::preparar(modulo, avisos, recursosCargados, idliquidacion, pedido);
    }

    // Accepts the dialog as it opens and closes the preview.
    std::unique_ptr<ImpresionRecibo> imprimir(qint64 idliquidacion, Pedido pedido)
    {
        // A null result means preparar refused, either with a warning or a "no" answer. It is
        // returned unchanged so the case can assert on it.
        std::unique_ptr<ImpresionRecibo> r = preparar(idliquidacion, pedido);
        if (r) {
            r->aceptar();
            r->finalizar();
        }
        return r;
    }

    // Joins the first page's texts with '|', so an expectation such as "Honorarios:|$  6050.00"
    // checks that two texts are adjacent.
    QString textos(const ImpresionRecibo &r) { return r.documento().pagina(0).textos().join(QLatin1Char('|')); }

    ConfiguracionRecibos recursosCargados;
};

TEST_F(ImpresionReciboTest, ReciboT1DelInquilino)
{
    const qint64 c = contratoRecibos(1, 1);
    // Period 202404, installment 4, 100000 due and 100000 paid.
    const qint64 fila = pago(c, "202404", 4, "100000", "100000");
    db().ejecutar("UPDATE liquidaciones SET fecha_liquidacion = '' WHERE id = :id", {{":id", fila}});
    // Two tasas rows on this settlement that differ in their last argument. Only the one created
    // with 2 appears in the dialog and is moved to state 3 by aceptar; the one created with 1 is
    // untouched.
    const qint64 presentada = factura(fila, 1, 3500, 2);
    const qint64 debida = factura(fila, 2, 800, 1);

    std::unique_ptr<ImpresionRecibo> r = preparar(fila, Pedido::Inquilino);
    ASSERT_TRUE(r) << avisos.textos().join('\n').toStdString();
    EXPECT_TRUE(avisos.avisos.empty());  // the month is paid: nothing to ask
    EXPECT_EQ(r->familia(), FamiliaRecibo::T1);
    EXPECT_EQ(r->titulo(), "Impresión Recibo");
    EXPECT_EQ(r->parte(), "Inquilino");
    EXPECT_EQ(r->cuota(), "4/24");
    EXPECT_EQ(r->mesPeriodo(), "Abril 2024 (01/04/2024 - 30/04/2024)");
    const PreImpresionRecibo &d = r->dialogo();
    EXPECT_TRUE(d.original);
    EXPECT_TRUE(d.duplicado);
    EXPECT_TRUE(d.actualizarFechaPago);  // the tenant's settlement date was empty
    ASSERT_EQ(d.tasas.size(), 1u);
    EXPECT_EQ(d.tasas[0].id, presentada);
    EXPECT_EQ(d.texto.split('\n').value(0), "Recibí del Sr/a: ......... Peña, Íñigo");
    EXPECT_EQ(d.texto.split('\n').value(1),
              "la suma de pesos: ......... $ 100000 (CIEN MIL)");

    // aceptar uses receipt number 41 and advances the counter to 42. It also writes 20240415, the
    // date every case in this file expects, into the settlement date.
    r->aceptar();
    EXPECT_EQ(r->numero(), 41);
    EXPECT_EQ(db().valor("SELECT recibo_numero FROM configuracion").toInt(), 42);
    EXPECT_EQ(getNroReciboLiquidacionUltimo(db(), fila), 41);
    EXPECT_EQ(dato(fila, "fecha_liquidacion"), "20240415");
    EXPECT_EQ(db().valor("SELECT estado FROM tasas WHERE id = :id", {{":id", presentada}}).toInt(), 3);
    EXPECT_EQ(db().valor("SELECT estado FROM tasas WHERE id = :id", {{":id", debida}}).toInt(), 1);
    EXPECT_TRUE(dato(fila, "fecha_pago_inquilino").isEmpty());  // only once the preview closes

    // Tenant T1 prints both copies with an 8-digit zero-padded number and leaves out the
    // owner-only lines checked below.
    const QString impreso = textos(*r);
    for (const char *esperado : {"ORIGINAL", "DUPLICADO", "Para Locatario", "Nro: 00000041", "Fecha: 15/04/2024",
                                 "Cuota: 4/24", "Buenos Aires", "Total a pagar:", "$  100000.00", "$  0.00"})
        EXPECT_TRUE(impreso.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_FALSE(impreso.contains("Total Propietario:"));
    EXPECT_FALSE(impreso.contains("Honorarios:"));

    r->finalizar();
    EXPECT_EQ(dato(fila, "fecha_pago_inquilino"), "20240415");
    EXPECT_TRUE(dato(fila, "fecha_pago_propietario").isEmpty());
    // Two history entries, in order: the date update written by aceptar, then the print record.
    // The fields are '|'-separated, and the contract and row ids appear in different orders in
    // each.
    EXPECT_EQ(historial(), QStringList({QStringLiteral("Act. Fechas Liquidacion. ID=%1 , F-Inq: 15/04/2024|%2|%1")
                                            .arg(fila)
                                            .arg(c),
                                        QStringLiteral("Impresion Recibo T1 202404|%1|%2").arg(c).arg(fila)}));
    // The path is recibos/<year>/ followed by contract id, 1 (owner receipts below use 2), row id,
    // period, date, six digits and the lowercased address joined by underscores, ending in the
    // receipt family.
    const QRegularExpression nombre(QStringLiteral("^recibos/2024/%1_1_%2_202404_20240415_\\d{6}_av\\._córdoba_1234_3_b_"
                                                   "ReciboT1\\.pdf$")
                                        .arg(c)
                                        .arg(fila));
    EXPECT_TRUE(nombre.match(r->archivoPdf()).hasMatch()) << r->archivoPdf().toStdString();
    // Exactly this one file is present, so nothing else was written.
    EXPECT_EQ(pdfs(), QStringList{r->archivoPdf()});
    QFile pdf(ruta(r->archivoPdf()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // Printing again takes the next number.
    EXPECT_EQ(imprimir(fila, Pedido::Inquilino)->numero(), 42);
}

TEST_F(ImpresionReciboTest, MesSinPagarDelTodoPreguntaYNoEsNoImprime)
{
    const qint64 c = contratoRecibos(1, 1);
    const qint64 fila = pago(c, "202404", 4, "100000", "60000");
    // The queued "no" to the underpayment question makes preparar return null before any number,
    // date or history is written.
    avisos.respuestas = {false};
    EXPECT_FALSE(preparar(fila, Pedido::Inquilino));
    EXPECT_EQ(avisos.textos(), QStringList{ImpresionRecibo::kMontoMenor});
    EXPECT_EQ(db().valor("SELECT recibo_numero FROM configuracion").toInt(), 41);
    EXPECT_TRUE(historial().isEmpty());

    // Answering yes prints the 60000 actually paid, leaving 100000 − 60000 = 40000.
    avisos.respuestas = {true};
    std::unique_ptr<ImpresionRecibo> r = imprimir(fila, Pedido::Inquilino);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->monto(), prueba::monto("60000"));
    const QString impreso = textos(*r);
    EXPECT_TRUE(impreso.contains("$  40000.00"));  // remaining
}

TEST_F(ImpresionReciboTest, PropietarioParcialYTotalDeUnMesEnDosPagos)
{
    const qint64 c = contratoRecibos(1, 1);
    const qint64 primera = pago(c, "202404", 4, "100000", "60000");
    const qint64 segunda = pago(c, "202404", 4, "100000", "40000");
    // Both rows get 500 in additions and 3500 in deductions. They only enter a receipt that
    // completes or totals the month.
    db().ejecutar("UPDATE liquidaciones SET adicionales_propietario = 500, descuentos_propietario = 3500");

    // Kind 1 deducts the commission: 6050 (5 % of the rent with 21 % VAT).
    std::unique_ptr<ImpresionRecibo> parcial1 = imprimir(primera, Pedido::PropietarioParcial);
    ASSERT_TRUE(parcial1);
    EXPECT_EQ(parcial1->monto(), prueba::monto("60000"));
    EXPECT_EQ(parcial1->numero(), std::nullopt);
    EXPECT_EQ(dato(primera, "fecha_pago_propietario"), "20240415");
    EXPECT_TRUE(dato(segunda, "fecha_pago_propietario").isEmpty());
    EXPECT_FALSE(textos(*parcial1).contains("Honorarios:"));  // the month is not settled by this receipt

    // The second payment completes the month: X + P - H.
    std::unique_ptr<ImpresionRecibo> parcial2 = imprimir(segunda, Pedido::PropietarioParcial);
    ASSERT_TRUE(parcial2);
    EXPECT_EQ(parcial2->monto(), prueba::monto("30950"));
    EXPECT_TRUE(textos(*parcial2).contains("Honorarios:|$  6050.00"));
    EXPECT_TRUE(parcial2->dialogo().texto.contains("$ 30950 (TREINTA MIL NOVECIENTOS CINCUENTA)"));

    // A total after partials: TP + X - H, asked first because partials were issued... only while some row is unmarked.
    db().ejecutar("UPDATE liquidaciones SET fecha_pago_propietario = '' WHERE id = :id", {{":id", segunda}});
    avisos.avisos.clear();
    avisos.respuestas = {true};
    std::unique_ptr<ImpresionRecibo> total = imprimir(primera, Pedido::PropietarioTotal);
    ASSERT_TRUE(total);
    EXPECT_EQ(avisos.textos(), QStringList{ImpresionRecibo::kTotalTrasParcial});
    EXPECT_EQ(total->monto(), prueba::monto("90950"));
    EXPECT_EQ(dato(segunda, "fecha_pago_propietario"), "20240415");
    // The file name carries the row passed in, not the row that was marked.
    EXPECT_TRUE(total->archivoPdf().contains(QStringLiteral("_2_%1_").arg(primera)));

    // Kind 2 does not deduct it.
    db().ejecutar("UPDATE contratos SET tipo_recibo_propietario = 2");
    // 100000 + 500 − 3500 = 97000, with the 6050 commission left in.
    EXPECT_EQ(preparar(primera, Pedido::PropietarioTotal)->monto(), prueba::monto("97000"));
}

TEST_F(ImpresionReciboTest, ActualizarFechaDelPropietarioEnLasFilasDelMesSinFecha)
{
    const qint64 c = contratoRecibos(1, 1);
    const qint64 primera = pago(c, "202404", 4, "100000", "60000");
    const qint64 segunda = pago(c, "202404", 4, "100000", "40000");
    // Only the second row lacks an owner settlement date, so aceptar fills that row and leaves
    // 20240410 on the first. The single history entry names only the second row.
    db().ejecutar("UPDATE liquidaciones SET fecha_liquidacion_propietario = '20240410' WHERE id = :id", {{":id", primera}});
    std::unique_ptr<ImpresionRecibo> r = preparar(segunda, Pedido::PropietarioParcial);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->dialogo().actualizarFechaPago);
    r->aceptar();
    EXPECT_EQ(dato(primera, "fecha_liquidacion_propietario"), "20240410");
    EXPECT_EQ(dato(segunda, "fecha_liquidacion_propietario"), "20240415");
    EXPECT_EQ(historial(),
              QStringList{QStringLiteral("Fechas Liquidacion. ID=%1 , F-Prop: 15/04/2024|%2|%1").arg(segunda).arg(c)});
}

TEST_F(ImpresionReciboTest, PagoAseguradoNoPreguntaYEsTotal)
{
    prueba::ContratoPrueba t;
    // With pagoAsegurado, a payment of 0 raises no question and prints a full owner receipt:
    // 100000 − 6050 = 93950.
    t.pagoAsegurado = true;
    const qint64 c = contratoRecibos(1, 1, t);
    const qint64 fila = pago(c, "202404", 4, "100000", "0");
    std::unique_ptr<ImpresionRecibo> r = imprimir(fila, Pedido::PropietarioParcial);
    ASSERT_TRUE(r);
    EXPECT_TRUE(avisos.avisos.empty());
    EXPECT_EQ(r->monto(), prueba::monto("93950"));
}

TEST_F(ImpresionReciboTest, NotasGuardadasYSoloOriginal)
{
    // With this switch the dialog starts with the duplicate turned off, and only ORIGINAL is
    // printed.
    config.fijarInterruptor(Interruptor::T1ImprimirSoloOriginal, true);
    const qint64 c = contratoRecibos(1, 1);
    const qint64 fila = pago(c, "202404", 4, "100000", "100000");
    db().ejecutar("UPDATE liquidaciones SET notas_inquilino_auto = '* Adic. Inq.: $100.- luz' WHERE id = :id",
                  {{":id", fila}});
    std::unique_ptr<ImpresionRecibo> r = preparar(fila, Pedido::Inquilino);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->dialogo().duplicado);
    // The dialog is edited before aceptar. With guardarNotas the manual note is stored, and notas
    // becomes the manual note then the automatic one joined by CRLF. The printed page joins them
    // with a plain newline.
    r->dialogo().notasManual = QStringLiteral("Entregó llaves");
    r->dialogo().guardarNotas = true;
    r->aceptar();
    EXPECT_EQ(dato(fila, "notas_inquilino_manual"), "Entregó llaves");
    EXPECT_EQ(dato(fila, "notas"), "Entregó llaves\r\n* Adic. Inq.: $100.- luz");
    const QString impreso = textos(*r);
    EXPECT_TRUE(impreso.contains("ORIGINAL"));
    EXPECT_FALSE(impreso.contains("DUPLICADO"));
    EXPECT_TRUE(impreso.contains("Entregó llaves\n* Adic. Inq.: $100.- luz"));
}

TEST_F(ImpresionReciboTest, ReciboT2DelInquilino)
{
    // A tenant kind of 2 yields a T2 receipt. It fills separate dialog fields instead of one text
    // block and takes no receipt number.
    const qint64 c = contratoRecibos(2, 1);
    const qint64 fila = pago(c, "202404", 4, "100000", "100000");
    std::unique_ptr<ImpresionRecibo> r = preparar(fila, Pedido::Inquilino);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->familia(), FamiliaRecibo::T2);
    EXPECT_EQ(r->titulo(), "Impresion Recibo T2");
    const PreImpresionRecibo &d = r->dialogo();
    EXPECT_EQ(d.senor, "Peña Íñigo");
    EXPECT_EQ(d.direccion, "Paraguay 800 (Rosario)");
    EXPECT_EQ(d.iva, "Responsable Inscripto");
    EXPECT_EQ(d.cuit, "20301112229");
    EXPECT_EQ(d.total, "$  100000.00");
    EXPECT_EQ(d.fecha, "FECHA: 15/04/2024");
    EXPECT_TRUE(d.detalle.startsWith("Plazo del contrato: ............... 01/01/2024 a 31/12/2025"));
    r->aceptar();
    r->finalizar();
    EXPECT_EQ(r->numero(), std::nullopt);
    EXPECT_EQ(db().valor("SELECT recibo_numero FROM configuracion").toInt(), 41);
    const QString impreso = textos(*r);
    for (const char *esperado : {"FECHA: 15/04/2024", "Señor (es):", "Peña Íñigo", "I.V.A.:", "Responsable Inscripto",
                                 "Conceptos|Montos|Alquiler|$ 100000.00", "TOTAL:", "$  100000.00"})
        EXPECT_TRUE(impreso.contains(QString::fromUtf8(esperado))) << esperado;
    // The pre-made text's rule and concept table are drawn on the form, not printed as typed.
    EXPECT_FALSE(impreso.contains("%linea-horizontal%"));
    EXPECT_FALSE(impreso.contains("%tabla-conceptos%"));
    // The history record and the payment date are checked after finalizar, and the PDF is named
    // for the T2 family.
    EXPECT_EQ(historial().last(), QStringLiteral("Impresion Recibo T2 202404|%1|%2").arg(c).arg(fila));
    EXPECT_EQ(dato(fila, "fecha_pago_inquilino"), "20240415");
    EXPECT_TRUE(r->archivoPdf().endsWith("_ReciboT2.pdf"));
    EXPECT_EQ(pdfs().size(), 1);
}

TEST_F(ImpresionReciboTest, ReciboT2Formato2ConMarcaInvalidaNoEscribeNada)
{
    // Tenant format 2 uses the stored T2 template. %fuente-x% is a marker the conversion rejects,
    // so aceptar throws ErrorConversion.
    config.fijarEntero(claveini::CFormatoInquilino, 2);
    GuardarPlantilla(config, PlantillaRecibo::T2Inquilino, QStringLiteral("%fuente-x%Hola\n%tabla-conceptos%"));
    const qint64 c = contratoRecibos(2, 1);
    const qint64 fila = pago(c, "202404", 4, "100000", "100000");
    std::unique_ptr<ImpresionRecibo> r = preparar(fila, Pedido::Inquilino);
    ASSERT_TRUE(r);
    EXPECT_THROW(r->aceptar(), ErrorConversion);
    EXPECT_TRUE(dato(fila, "fecha_liquidacion").startsWith("202404"));
    // The thrown conversion leaves history empty, so no print was recorded.
    EXPECT_TRUE(historial().isEmpty());

    // After the text is replaced with a marker it accepts, the same object can be accepted again,
    // and the concept table follows "Hola".
    r->dialogo().detalle = QStringLiteral("%negrita%Hola\n%tabla-conceptos%");
    r->aceptar();
    const QString impreso = textos(*r);
    EXPECT_TRUE(impreso.contains("Hola|Conceptos|Montos|Alquiler|$ 100000.00"));
}

TEST_F(ImpresionReciboTest, ReciboDeHonorariosSegunElTipoDelPropietario)
{
    // Owner kind 2 issues the fee receipt as T1 for the 6050 commission. The amount is spelled out
    // in words and the receipt is addressed to the owner.
    const qint64 c = contratoRecibos(1, 2);
    const qint64 fila = pago(c, "202404", 4, "100000", "100000");
    std::unique_ptr<ImpresionRecibo> t1 = imprimir(fila, Pedido::Honorarios);
    ASSERT_TRUE(t1);
    EXPECT_EQ(t1->familia(), FamiliaRecibo::T1);
    EXPECT_EQ(t1->monto(), prueba::monto("6050"));
    EXPECT_TRUE(t1->dialogo().texto.contains("$ 6050 (SEIS MIL CINCUENTA)"));
    EXPECT_TRUE(t1->dialogo().texto.startsWith("Recibí del Sr/a: ......... Fernández, María"));

    EXPECT_EQ(t1->numero(), std::nullopt);
    EXPECT_EQ(dato(fila, "fecha_pago_propietario"), "20240415");
    EXPECT_EQ(historial().last(), QStringLiteral("Impresion Recibo T1 202404|%1|%2").arg(c).arg(fila));
    EXPECT_TRUE(t1->archivoPdf().contains(QStringLiteral("_2_%1_202404_").arg(fila)));
    EXPECT_TRUE(t1->archivoPdf().endsWith("_ReciboT1.pdf"));

    // Kind 6 switches the fee receipt to T2. The owner date is cleared first, so the check that
    // follows shows the T2 print wrote it again.
    db().ejecutar("UPDATE contratos SET tipo_recibo_propietario = 6");
    db().ejecutar("UPDATE liquidaciones SET fecha_pago_propietario = ''");
    std::unique_ptr<ImpresionRecibo> t2 = imprimir(fila, Pedido::Honorarios);
    ASSERT_TRUE(t2);
    EXPECT_EQ(t2->familia(), FamiliaRecibo::T2);
    EXPECT_EQ(t2->dialogo().senor, "Fernández María");
    EXPECT_EQ(t2->dialogo().total, "$  6050.00");
    EXPECT_EQ(dato(fila, "fecha_pago_propietario"), "20240415");
    EXPECT_EQ(historial().last(), QStringLiteral("Impresion Recibo T2 202404|%1|%2").arg(c).arg(fila));
    EXPECT_TRUE(t2->archivoPdf().contains(QStringLiteral("_2_%1_202404_").arg(fila)));
    EXPECT_TRUE(t2->archivoPdf().endsWith("_ReciboT2.pdf"));
    // Both fee receipts keep their PDF copies.
    EXPECT_EQ(pdfs().size(), 2);
    EXPECT_EQ(db().valor("SELECT recibo_numero FROM configuracion").toInt(), 41);  // owners' receipts take no number

    // preparar refuses kinds 1, 4 and 7: kind 1 with kSinReciboHonorarios, kinds 4 and 7 with
    // kSinComprobantesElectronicos. Warnings are cleared before each pass so each pass sees
    // exactly one.
    for (int tipo : {1, 4, 7}) {
        avisos.avisos.clear();
        db().ejecutar("UPDATE contratos SET tipo_recibo_propietario = :t", {{":t", tipo}});
        EXPECT_FALSE(preparar(fila, Pedido::Honorarios));
        EXPECT_EQ(avisos.textos(), QStringList{tipo == 1 ? ImpresionRecibo::kSinReciboHonorarios
                                                         : ImpresionRecibo::kSinComprobantesElectronicos});
    }
    // Tenant kind 3 is refused in the same way.
    db().ejecutar("UPDATE contratos SET tipo_recibo_inquilino = 3");
    avisos.avisos.clear();
    EXPECT_FALSE(preparar(fila, Pedido::Inquilino));
    EXPECT_EQ(avisos.textos(), QStringList{ImpresionRecibo::kSinComprobantesElectronicos});
}

TEST_F(ImpresionReciboTest, ImporteDemasiadoGrandeSeAvisaYNoImprime)
{
    const qint64 c = contratoRecibos(1, 1);
    // A paid amount of 1000000000000 is rejected in preparar with kTextoImporteDemasiadoGrande
    // before any receipt number is taken.
    const qint64 fila = pago(c, "202404", 4, "100000", "1000000000000");
    EXPECT_FALSE(preparar(fila, Pedido::Inquilino));
    EXPECT_EQ(avisos.textos(), QStringList{kTextoImporteDemasiadoGrande});
    EXPECT_EQ(db().valor("SELECT recibo_numero FROM configuracion").toInt(), 41);
}

TEST_F(ImpresionReciboTest, CopiaPdfQueNoSePuedeEscribirSeAvisa)
{
    const qint64 c = contratoRecibos(1, 1);
    const qint64 fila = pago(c, "202404", 4, "100000", "100000");
    QFile estorbo(ruta("recibos"));  // a file where the folder should go
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    // The failed PDF copy is reported as a single warning and leaves archivoPdf empty, but it does
    // not stop the print.
    std::unique_ptr<ImpresionRecibo> r = imprimir(fila, Pedido::Inquilino);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->archivoPdf().isEmpty());
    ASSERT_EQ(avisos.avisos.size(), 1u);
    EXPECT_TRUE(avisos.avisos[0].texto.startsWith("No se pudo guardar la copia PDF del recibo."));
    // The receipt itself was printed and recorded.
    EXPECT_EQ(dato(fila, "fecha_pago_inquilino"), "20240415");
    EXPECT_EQ(historial().last(), QStringLiteral("Impresion Recibo T1 202404|%1|%2").arg(c).arg(fila));
}

// The letterhead of a copy and whether a box surrounds it.
std::pair<QString, bool> membreteImpreso(const Pagina &pagina)
{
    // Takes the first BloqueTexto on the page. It is boxed when the element just before it is a
    // Recuadro whose rectangle contains the block's. A page with no text block gives an empty
    // string and false.
    const auto &e = pagina.elementos();
    for (size_t i = 0; i < e.size(); ++i) {
        if (const auto *b = std::get_if<BloqueTexto>(&e[i])) {
            const auto *anterior = i > 0 ? std::get_if<Recuadro>(&e[i - 1]) : nullptr;
            return {b->documento->toPlainText(), anterior && anterior->rectMm.contains(b->rectMm)};
        }
    }
    return {};
}

TEST_F(ImpresionReciboTest, MembreteGeneralOEspecialConRecuadro)
{
    const Membretes membretes(db(), Cifrador::deLaOficina(config.ini()));
    // Only the bold first line differs between the two letterheads, so the checks compare the
    // first line of the plain text.
    auto rtf = [](const char *texto) {
        return QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\b\\f0\\fs30 %1\\b0\\par"
                              "\\pard\\qc\\fs18 Av. Rivadavia 1234 - CABA - Tel. 4555-1234\\par}")
            .arg(QString::fromUtf8(texto));
    };
    membretes.GuardarMembrete(Membretes::kGeneral, rtf("Inmobiliaria Sur"));
    membretes.GuardarMembrete(Membretes::kPropietario, rtf("Inmobiliaria Sur - Propietarios"));
    QImage logo(340, 150, QImage::Format_RGB32);
    logo.fill(QColor(0x1f, 0x5f, 0x8b));
    QPainter(&logo).fillRect(40, 30, 260, 90, Qt::white);
    // The logo and the signature are saved before any receipt is prepared, because preparar
    // reloads the office resources on each call.
    ASSERT_TRUE(logo.save(ruta("logo_membrete.bmp")));
    QImage firma(170, 60, QImage::Format_RGB32);
    firma.fill(Qt::white);
    {
        QPainter p(&firma);
        p.setPen(QPen(Qt::darkBlue, 3));
        p.drawLine(10, 45, 60, 10);
        p.drawLine(60, 10, 120, 50);
        p.drawLine(120, 50, 160, 15);
    }
    ASSERT_TRUE(firma.save(ruta("firma_digital_recibo.bmp")));

    const qint64 c = contratoRecibos(1, 1);
    const qint64 fila = pago(c, "202404", 4, "100000", "104750.5", "3500", "1250.5");
    factura(fila, 1, 3500, 2);
    db().ejecutar("UPDATE liquidaciones SET notas_inquilino_manual = 'Abona en efectivo.',"
                  " notas_inquilino_auto = '* Adic. Inq.: $3500.- [ABL] cuota 4' WHERE id = :id",
                  {{":id", fila}});
    std::unique_ptr<ImpresionRecibo> inquilino = imprimir(fila, Pedido::Inquilino);
    ASSERT_TRUE(inquilino);
    EXPECT_EQ(membreteImpreso(inquilino->documento().pagina(0)).first.section('\n', 0, 0), "Inmobiliaria Sur");

    // With both switches on, the owner receipt uses the owner letterhead inside a box. The tenant
    // receipt printed earlier kept the general letterhead without a box.
    config.fijarInterruptor(Interruptor::UsarMembretePropietario, true);
    config.fijarInterruptor(Interruptor::UsarMembretePropietarioRecuadro, true);
    std::unique_ptr<ImpresionRecibo> propietario = imprimir(fila, Pedido::PropietarioTotal);
    ASSERT_TRUE(propietario);
    const auto [texto, conRecuadro] = membreteImpreso(propietario->documento().pagina(0));
    EXPECT_EQ(texto.section('\n', 0, 0), "Inmobiliaria Sur - Propietarios");
    EXPECT_TRUE(conRecuadro);
    EXPECT_FALSE(membreteImpreso(inquilino->documento().pagina(0)).second);

    // TENVORA_MUESTRAS=<folder> keeps both receipts to look at.
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        QFile::copy(ruta(inquilino->archivoPdf()), muestras + "/recibo_t1_inquilino.pdf");
        QFile::copy(ruta(propietario->archivoPdf()), muestras + "/recibo_t1_propietario.pdf");
        // These contract and config changes come after every check in the case.
        db().ejecutar("UPDATE contratos SET tipo_recibo_inquilino = 2");
        QFile::copy(ruta(imprimir(fila, Pedido::Inquilino)->archivoPdf()), muestras + "/recibo_t2_inquilino.pdf");
        config.fijarEntero(claveini::CFormatoInquilino, 2);
        QFile::copy(ruta(imprimir(fila, Pedido::Inquilino)->archivoPdf()), muestras + "/recibo_t2_formato2.pdf");
    }
}

}  // namespace
}  // namespace tenvora
