/*
 * Checks the issuer-data dialog against an issuer stored in a fresh office database. The dialog is
 * filled from the issuer. Cancel leaves the issuer unchanged, and Accept copies the edited fields
 * back trimmed. Saving the issuer rewrites its row without touching the stored credentials.
 */
#include "invoicing/ui/tfnuevocuit.h"

#include "core/basedatos.h"
#include "support/impresionqt.h"
#include "support/oficinaprueba.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

TEST(TFNuevoCUIT, AceptarCopiaLosCamposYElEmisorSeGuardaPorCUIT)
{
    prueba::OficinaPrueba oficina{prueba::OficinaPrueba::Base::Actual};
    // The row's clave is 'PEM', which is checked after saving to show the credentials column
    // survives.
    oficina.db().insertar("INSERT INTO emisor_comprobante_fe (cuit, razon_social, condicion_iva, tipo_comprobante, clave) "
                          "VALUES ('20123456786', 'Vieja SRL', 'Responsable Inscripto', 'Recibo', 'PEM')");
    TEmisorComprobanteE emisor = TEmisorComprobanteE::cargarLista(oficina.db()).first();
    TFNuevoCUIT dialogo(emisor);
    EXPECT_EQ(dialogo.windowTitle(), "Datos de CUIT");
    EXPECT_EQ(dialogo.lista("tipoComprobante1")->currentText(), "Recibo");
    dialogo.campo("razonSocial")->setText("Nueva \"Inmobiliaria\" O'Hara SRL");
    dialogo.lista("condicionIVA")->setCurrentIndex(0);  // the empty choice
    dialogo.lista("tipoComprobante2")->setCurrentText("Factura");
    // The surrounding spaces show that Accept trims the point of sale to "2".
    dialogo.campo("puntoDeVenta2")->setText(" 2 ");

    QPushButton *cancelar = nullptr;
    QPushButton *aceptar = nullptr;
    // Any button whose caption is not "Aceptar" is kept as cancelar, so with more than two buttons
    // the last other one found wins.
    for (QPushButton *b : dialogo.findChildren<QPushButton *>())
        (b->text() == "Aceptar" ? aceptar : cancelar) = b;
    ASSERT_TRUE(aceptar && cancelar);
    // Cancel must leave the issuer untouched; only Accept copies the fields.
    cancelar->click();
    EXPECT_EQ(emisor.razonSocial, "Vieja SRL");
    aceptar->click();
    EXPECT_EQ(emisor.razonSocial, "Nueva \"Inmobiliaria\" O'Hara SRL");
    EXPECT_EQ(emisor.condicionIVA, "");
    EXPECT_EQ(emisor.tipoComprobante2, "Factura");
    EXPECT_EQ(emisor.puntoDeVenta2, "2");

    // Saves the edited issuer and reloads it, to show the new name and point of sale reached the
    // database.
    emisor.guardar(oficina.db());
    const TEmisorComprobanteE guardado = TEmisorComprobanteE::cargarLista(oficina.db()).first();
    EXPECT_EQ(guardado.razonSocial, emisor.razonSocial);
    EXPECT_EQ(guardado.puntoDeVenta2, "2");
    EXPECT_EQ(oficina.db().valor("SELECT clave FROM emisor_comprobante_fe").toString(), "PEM");  // credentials untouched
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty()) {
        dialogo.show();
        dialogo.grab().save(muestras + QStringLiteral("/datosdecuit.png"));
    }
}

}  // namespace
}  // namespace tenvora
