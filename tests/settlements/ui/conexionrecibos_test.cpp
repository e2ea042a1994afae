/*
 * Tests that the receipt entries of the settlements tab's pop-up menu drive the receipt dialogs,
 * the database and the PDF output. The fixture builds the tab over the receipts test office and
 * hands ConectarRecibos a runner that sends every modal dialog through ejecutar, which records
 * titles in order and accepts the pre-print dialogs. entrada selects a grid row and re-emits the
 * menu's aboutToShow so the entries are built for that row before one is looked up by its text.
 * Each test then checks the list of windows shown, the warnings recorded and the rows the action
 * changed.
 */
#include "settlements/ui/conexionrecibos.h"

#include "core/ui/avisadorventanas.h"
#include "documents/documentorecibot2.h"
#include "documents/menurecibo.h"
#include "documents/ui/tffacturavacia.h"
#include "documents/oficinarecibos.h"
#include "documents/ui/grupotasasrecibo.h"
#include "documents/ui/tfpreimpresionrecibo.h"
#include "documents/ui/tfpreimpresionreciboc.h"
#include "documents/ui/tfvistaprevia.h"
#include "settlements/ui/modelogrillaliquidaciones.h"
#include "settlements/ui/tfleyendadetalle.h"
#include "settlements/ui/tfsolapaliquidaciones.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

class ConexionRecibosTest : public ::testing::Test, public prueba::OficinaRecibos {
protected:
    // Must run before entrada: it makes the tab, connects the receipts and fills the grid for the
    // contract, in that order.
    void abrir(qint64 idcontrato)
    {
        solapa = std::make_unique<TFSolapaLiquidaciones>(db(), config, nullptr, &avisos);
        // The runner lambda captures this; solapa is a member, so the fixture outlives the tab
        // that keeps the runner.
        ConectarRecibos(*solapa, modulo, config, idcontrato, {&avisos, [this](QDialog &d) { return ejecutar(d); }, {}});
        solapa->CompletarLiquidaciones(idcontrato);
    }

    // The dialogs as the test wants them; the preview is looked at and closed.
    int ejecutar(QDialog &dialogo)
    {
        // Recorded before anything else, so ventanas lists every dialog in the order it opened,
        // whatever its result; the running count also numbers the saved pictures, the first being
        // recibos_1.png.
        ventanas << dialogo.windowTitle();
        // TENVORA_MUESTRAS=<folder> keeps a picture of each window to look at.
        if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
            dialogo.show();
            dialogo.grab().save(QStringLiteral("%1/recibos_%2.png").arg(muestras).arg(ventanas.size()));
        }
        // The hook runs before aceptar, so whatever the test changes in the dialog, such as
        // removing a fee or unchecking the duplicate, is what the accepted dialog acts on.
        if (auto *t1 = qobject_cast<TFPreImpresionRecibo *>(&dialogo)) {
            if (alAbrirT1)
                alAbrirT1(*t1);
            t1->aceptar();
        } else if (auto *t2 = qobject_cast<TFPreImpresionReciboC *>(&dialogo)) {
            t2->aceptar();
        } else if (auto *vista = qobject_cast<TFVistaPrevia *>(&dialogo)) {
            // The preview is not accepted here; keeping its current image lets a test check that a
            // page was drawn.
            pagina = vista->imagenActual();
        }
        // Accepted pre-print dialogs report the result aceptar set; any other dialog returns
        // whatever result it already held.
        return dialogo.result();
    }

    // Opens the pop-up on the row and returns the entry with that text.
    QAction *entrada(qint64 idliquidacion, const QString &texto)
    {
        solapa->seleccionarLiquidacion(static_cast<qint32>(idliquidacion));
        // Emitting aboutToShow by hand makes the menu rebuild its entries for the selected row
        // without being shown.
        Q_EMIT solapa->menuContextual()->aboutToShow();
        // findChildren searches recursively, so entries inside submenus are found too; the first
        // entry whose text matches wins.
        for (QAction *a : solapa->menuContextual()->findChildren<QAction *>()) {
            if (a->text() == texto)
                return a;
        }
        return nullptr;
    }

    std::unique_ptr<TFSolapaLiquidaciones> solapa;
    QStringList ventanas;
    // Empty unless a test sets it, in which case ejecutar skips the hook.
    std::function<void(TFPreImpresionRecibo &)> alAbrirT1;
    QImage pagina;
};

TEST_F(ConexionRecibosTest, ReciboDelInquilinoDesdeLaGrilla)
{
    const qint64 c = contratoRecibos(1, 1);
    const qint64 fila = pago(c, "202404", 4, "100000", "100000");
    const qint64 abl = factura(fila, 1, 3500, 2);
    const qint64 agua = factura(fila, 2, 900, 2);
    abrir(c);
    // The dialog must list both fees; removing the second row leaves only the first fee to be
    // billed.
    alAbrirT1 = [](TFPreImpresionRecibo &d) {
        EXPECT_EQ(d.tasas()->lista()->count(), 2);
        d.tasas()->lista()->setCurrentRow(1);
        d.tasas()->quitarSeleccionada();
        d.duplicado()->setChecked(false);
        d.texto()->setPlainText(QStringLiteral("Texto corregido a mano"));
    };
    QAction *accion = entrada(fila, QStringLiteral("Alquiler - Provisorio - Cobro por Terceros"));
    ASSERT_TRUE(accion);
    accion->trigger();
    // The pre-print dialog opens first, then the preview.
    EXPECT_EQ(ventanas, QStringList({"Impresión Recibo", "Impresión Recibo Tenvora"}));
    EXPECT_FALSE(pagina.isNull());
    EXPECT_TRUE(avisos.avisos.empty()) << avisos.textos().join('\n').toStdString();
    EXPECT_EQ(dato(fila, "fecha_pago_inquilino"), "20240415");
    // Only the fee left in the list changes state; the removed one keeps the state 2 it was
    // created with.
    EXPECT_EQ(db().valor("SELECT estado FROM tasas WHERE id = :id", {{":id", abl}}).toInt(), 3);
    EXPECT_EQ(db().valor("SELECT estado FROM tasas WHERE id = :id", {{":id", agua}}).toInt(), 2);  // taken out
    // The grid was filled again: the row carries the tenant's receipt mark.
    const int filaGrilla = solapa->modelo()->filaDeLiquidacion(static_cast<qint32>(fila));
    EXPECT_TRUE(solapa->modelo()->index(filaGrilla, GrillaLiquidaciones::kMes).data(ModeloGrillaLiquidaciones::RolReciboInquilino).toBool());
    // Exactly one PDF results from the accepted receipt.
    ASSERT_EQ(pdfs().size(), 1);
}

TEST_F(ConexionRecibosTest, LeyendaYFacturaVacia)
{
    TFLeyendaDetalle leyenda(config);
    EXPECT_EQ(leyenda.windowTitle(), " Leyenda ");
    QStringList textos;
    for (const QLabel *l : leyenda.findChildren<QLabel *>())
        textos << l->text();
    // The label text is compared after normalizarSaltos, since the legend's labels hold the line
    // breaks in that normalised form.
    EXPECT_TRUE(textos.contains(AvisadorVentanas::normalizarSaltos(TFLeyendaDetalle::kBarras)));
    EXPECT_TRUE(textos.contains(TFLeyendaDetalle::kCuotaEnRojo));

    TFFacturaVacia factura(config, nullptr, [this](QDialog &d) { return ejecutar(d); });
    EXPECT_FALSE(factura.palabraFecha()->isChecked());
    factura.palabraFecha()->setChecked(true);
    factura.imprimir();
    EXPECT_EQ(ventanas, QStringList{"Factura Vacia"});
    EXPECT_FALSE(pagina.isNull());
    // Printing leaves the stored switch off; the checkbox's value is written only by cerrar, as
    // the next check shows.
    EXPECT_FALSE(config.interruptor(Interruptor::VacioImprimirPalabraFecha));
    factura.cerrar();
    EXPECT_EQ(config.texto({"ReciboVacio", "ImprimirPalabraFecha"}), "1");
    // With the arguments true, false the page opens with "FECHA:" and carries no "TOTAL:"; with
    // false, true it carries "TOTAL:".
    const auto vacia = DocumentoFacturaVacia(config.posicionesReciboC(false), true, false);
    EXPECT_EQ(vacia->pagina(0).textos().first(), "FECHA:");
    EXPECT_FALSE(vacia->pagina(0).textos().contains("TOTAL:"));
    EXPECT_TRUE(DocumentoFacturaVacia(config.posicionesReciboC(false), false, true)->pagina(0).textos().contains("TOTAL:"));
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        leyenda.show();
        leyenda.grab().save(muestras + QStringLiteral("/leyenda.png"));
        factura.show();
        factura.grab().save(muestras + QStringLiteral("/facturavacia.png"));
    }
}

TEST_F(ConexionRecibosTest, HonorariosT2YFacturacionDirecta)
{
    const qint64 c = contratoRecibos(3, 6);
    const qint64 fila = pago(c, "202404", 4, "100000", "100000");
    // An issuer row with a CUIT must exist for direct billing to reach the credentials check.
    db().insertar("INSERT INTO emisor_comprobante_fe (id, cuit) VALUES (1, '27203334445')");
    abrir(c);
    QAction *electronico = entrada(fila, QStringLiteral("Alquiler - Oficial (Recibo Electrónico) - Cobro por Terceros"));
    ASSERT_TRUE(electronico);
    // The electronic receipt entry exists for this contract but stays disabled.
    EXPECT_FALSE(electronico->isEnabled());
    QAction *directa = entrada(fila, EntradasImprimirRecibo::kFacturacionDirecta);
    ASSERT_TRUE(directa);
    EXPECT_TRUE(directa->isVisible());
    directa->trigger();  // an electronic voucher: the issuer's credentials are checked first
    // No credential path is installed for the issuer, so the only outcome is this warning and no
    // dialog opens.
    EXPECT_EQ(avisos.textos(), QStringList{QStringLiteral("Ruta para el CUIT 27203334445 no instalada")});

    QAction *honorarios = entrada(fila, QStringLiteral("Honorarios - Oficial (Recibo Preimpreso) - Facturación Directa"));
    ASSERT_TRUE(honorarios);
    honorarios->trigger();
    EXPECT_EQ(ventanas, QStringList({"Impresion Recibo T2", "Impresión Recibo Tenvora"}));
    EXPECT_EQ(dato(fila, "fecha_pago_propietario"), "20240415");
    // The history line is the window title with the period, then the contract id and the row id,
    // separated by bars.
    EXPECT_EQ(historial().last(), QStringLiteral("Impresion Recibo T2 202404|%1|%2").arg(c).arg(fila));
}

}  // namespace
}  // namespace tenvora
