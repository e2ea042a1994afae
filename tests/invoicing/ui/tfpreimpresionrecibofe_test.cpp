/*
 * Checks the pre-print dialog for a dollar invoice built in memory. The dialog shows the voucher's
 * labels, with the total in both currencies, and draws the receipt text as an image. Its date and
 * rate changes are validated and show up in the labels. The final options reflect the checkbox,
 * the rate and the date.
 */
#include "invoicing/ui/tfpreimpresionrecibofe.h"

#include "core/fechas.h"
#include "support/avisadorgrabador.h"
#include "support/impresionqt.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Builds a type-6 voucher, shown as FACTURA B, for a client with document type 96, shown as DNI.
// It is issued today in DOL at a rate of 1000 for an amount of 500.
FacturaPreparada facturaEnDolares()
{
    FacturaPreparada f;
    TComprobanteE &c = f.comprobante;
    c.tipo = 6;
    c.puntoDeVenta = 2;
    c.fechaEmision = c.fechaVencimiento = FechaHoy();
    c.clienteTipoDocumento = 96;
    c.clienteNroDocumento = QStringLiteral("12345678");
    c.clienteNombre = QStringLiteral("Eva Ruiz");
    c.clienteCondicionFrenteAlIVA = QStringLiteral("Consumidor Final");
    c.moneda = QStringLiteral("DOL");
    c.monedaCotizacion = 1000;
    c.llenarImportesFacturaAB(true, Monto::desdeEntero(500));
    f.datosAdicionalesLinea1 = QStringLiteral("RG 4004 - Alquiler de Inmuebles con destino casa-habitación");
    // The text carries formatting marks that separarLineasFormato splits into the receipt lines.
    f.lineas = separarLineasFormato(QStringLiteral("%negrita%Alquiler de marzo\n%linea-horizontal%"));
    f.conceptos = {{QStringLiteral("Alquiler"), QStringLiteral("U$D 500.00")}};
    return f;
}

// Collects every label's text split at line breaks, so a line inside a multi-line label can be
// matched on its own.
QStringList textos(const QWidget &w)
{
    QStringList t;
    for (const QLabel *l : w.findChildren<QLabel *>())
        t << l->text().split(QLatin1Char('\n'));
    return t;
}

TEST(TFPreImpresionReciboFE, MuestraElComprobanteYCambiaFechaYCotizacion)
{
    FacturaPreparada f = facturaEnDolares();
    prueba::AvisadorGrabador avisos;
    TFPreImpresionReciboFE dialogo(f, avisos);
    EXPECT_EQ(dialogo.windowTitle(), "Pre Impresión Recibo FE");
    const QStringList t = textos(dialogo);
    EXPECT_TRUE(t.contains("FACTURA B"));
    EXPECT_TRUE(t.contains("DNI: 12345678"));
    // The peso figure is amount times rate: 500 × 1000 = 500000.00.
    EXPECT_TRUE(t.contains("Importe Total:  U$D 500.00   ($ 500000.00)")) << t.join('|').toStdString();
    // The only checkbox starts checked.
    EXPECT_TRUE(dialogo.findChild<QCheckBox *>()->isChecked());
    // The receipt text is drawn as the voucher prints it.
    const QLabel *texto = dialogo.findChild<QLabel *>(QStringLiteral("textoRecibo"));
    ASSERT_NE(texto, nullptr);
    // A height over 20 pixels shows the receipt lines were actually drawn into the label's pixmap.
    EXPECT_GT(texto->pixmap().height(), 20);

    // Eleven days ahead is outside the allowed window of ten days either side of today, so it is
    // refused with a notice.
    EXPECT_FALSE(dialogo.cambiarFecha(QDate::currentDate().addDays(11)));
    EXPECT_EQ(avisos.textos().last(), "La fecha sólo puede ser 10 días anterior o posterior al día de hoy.");
    // Exactly ten days back is accepted, and it is written to the voucher's due date in yyyyMMdd
    // form.
    ASSERT_TRUE(dialogo.cambiarFecha(QDate::currentDate().addDays(-10)));
    EXPECT_EQ(f.comprobante.fechaVencimiento, QDate::currentDate().addDays(-10).toString("yyyyMMdd"));

    // A non-numeric rate is refused with a notice.
    EXPECT_FALSE(dialogo.cambiarCotizacion("mil"));
    EXPECT_EQ(avisos.textos().last(), "No ingreso un valor válido como cotización");
    ASSERT_TRUE(dialogo.cambiarCotizacion("1100.5"));
    // The new rate updates the label: 500 × 1100.5 = 550250.00.
    EXPECT_TRUE(textos(dialogo).contains("Importe Total:  U$D 500.00   ($ 550250.00)"));

    // Unchecking the box turns off actualizarFechaPago in the options.
    dialogo.findChild<QCheckBox *>()->setChecked(false);
    const OpcionesEmision o = dialogo.opciones();
    EXPECT_FALSE(o.actualizarFechaPago);
    EXPECT_EQ(o.cotizacion.value_or(0), 1100.5);
    EXPECT_EQ(o.fechaEmision, QDate::currentDate().addDays(-10).toString("yyyyMMdd"));
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        dialogo.show();
        dialogo.grab().save(muestras + QStringLiteral("/preimpresionfe.png"));
    }
}

}  // namespace
}  // namespace tenvora
