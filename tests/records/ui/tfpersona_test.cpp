/*
 * Exercises the person editing window and the VAT condition dialog against a test database set up
 * by the fixture. The options inject the notice recorder and a VAT picker that records the name
 * and current condition it was given and returns condicionElegida, where an empty value acts as a
 * cancel. The tests save a new tenant with custom fields, edit a guarantor while leaving its
 * stored notes as they are, refuse an invalid CUIT without saving, and print a card straight from
 * the boxes without saving. A separate test checks the VAT dialog's initial and chosen condition.
 */
#include "records/ui/tfpersona.h"

#include "core/basedatos.h"
#include "records/personas.h"
#include "records/personasprueba.h"
#include "records/ui/cajanotas.h"
#include "records/ui/tfcondicioniva.h"
#include "support/avisadorgrabador.h"
#include "records/ui/capturas.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;

namespace {

class TFPersonaTest : public prueba::OficinaPersonas {
protected:
    TFPersona::Opciones opciones()
    {
        TFPersona::Opciones o;
        o.avisador = &avisador;
        // Records the arguments so the tests can check which name and current condition the picker
        // was shown.
        o.elegirCondicionIVA = [this](const QString &nombre, const QString &actual) {
            nombrePreguntado = nombre;
            condicionAnterior = actual;
            return condicionElegida;
        };
        return o;
    }

    void escribir(TFPersona &ventana, const QString &columna, const QString &texto)
    {
        QLineEdit *caja = ventana.caja(columna);
        // An ASSERT inside a void helper only returns from the helper, so the column name is
        // streamed to show which box was missing.
        ASSERT_NE(caja, nullptr) << columna.toStdString();
        caja->setText(texto);
    }

    AvisadorGrabador avisador;
    QString condicionElegida = QStringLiteral("Responsable Monotributo");
    QString nombrePreguntado;
    QString condicionAnterior;
};

TEST_F(TFPersonaTest, NewTenantFilledAndSaved)
{
    // Five custom fields are defined, but the tenant window shows only four boxes (indexes 0 to
    // 3), so one of them is not offered for this person type.
    campo(0, QStringLiteral("Apodo"));
    campo(2, QStringLiteral("Mascotas"));
    campo(2, QStringLiteral("Vehículo"));
    campo(2, QStringLiteral("Seguro de caución"));
    campo(1, QStringLiteral("Solo propietarios"));
    TFPersona ventana(modulo, EditorPersona::Modo::Alta, TPersona::Inquilino, 0, nullptr, opciones());
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Alta Inquilino"));
    EXPECT_FALSE(ventana.grupoCampos()->isHidden());
    ASSERT_NE(ventana.cajaCampo(3), nullptr);
    EXPECT_EQ(ventana.cajaCampo(4), nullptr);

    const std::pair<const char *, const char *> datos[] = {
        {"nombre", "María José"},     {"apellido", "González"},    {"dni", "27.111.111"},
        {"apodo", "27-27111111-3"},   {"email", "mj@example.com"}, {"telefono_1", "11 5555-0001"},
        {"telefono_2", "11 5555-0002"}, {"telefono_3", "0221 400-0003"}, {"direccion", "Av. Santa Fe 3200 4° B"},
        {"cp", "1425"},               {"ciudad", "CABA"},          {"provincia", "Buenos Aires"},
        {"pais", "Argentina"},        {"banco", "Provincia"},      {"cta_bancaria", "CBU 0140"},
        {"contacto1", "Pedro"},       {"contacto1_telefono", "1"}, {"contacto2", "Lía"},
        {"contacto2_telefono", "2"},  {"contacto3", "Noé"},        {"contacto3_telefono", "3"},
        {"fecha_cumpleanos", "07/09/1990"},
    };
    for (const auto &[columna, texto] : datos)
        escribir(ventana, QLatin1String(columna), QString::fromUtf8(texto));
    ventana.notas()->setPlainText(QStringLiteral("Paga puntual\nPrefiere WhatsApp"));
    ventana.cajaCampo(0)->setText(QStringLiteral("Majo"));
    ventana.cajaCampo(2)->setText(QStringLiteral("\"sí\""));

    ventana.findChild<QToolButton *>(QStringLiteral("elegirCondicionIVA"))->click();
    EXPECT_EQ(nombrePreguntado, QStringLiteral("María José González"));
    EXPECT_EQ(ventana.caja(QStringLiteral("condicion_iva"))->text(), QStringLiteral("Responsable Monotributo"));
    EXPECT_TRUE(ventana.caja(QStringLiteral("condicion_iva"))->isReadOnly());
    prueba::capturar(ventana, QStringLiteral("persona_alta_inquilino"));

    ventana.findChild<QPushButton *>(QStringLiteral("aceptar"))->click();
    EXPECT_TRUE(avisador.avisos.empty()) << avisador.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ventana.result(), QDialog::Accepted);

    const TPersona p = ObtenerPersona(db(), ventana.editor().idpersona()).value();
    EXPECT_EQ(p.idtipopersona, TPersona::Inquilino);
    EXPECT_EQ(p.nombre, QStringLiteral("María José"));
    EXPECT_EQ(p.cuit, QStringLiteral("27-27111111-3"));
    EXPECT_EQ(p.condicion_iva, QStringLiteral("Responsable Monotributo"));
    // The date typed as dd/MM/yyyy is stored as yyyyMMdd: 07/09/1990 becomes 19900907.
    EXPECT_EQ(p.fecha_cumpleanos, QStringLiteral("19900907"));
    // The stored bank value carries a trailing space: "Provincia" is read back as "Provincia ".
    EXPECT_EQ(p.banco, QStringLiteral("Provincia "));
    EXPECT_EQ(p.contacto3_telefono, QStringLiteral("3"));
    // Line breaks typed into the notes are stored as CRLF.
    EXPECT_EQ(p.notas, QStringLiteral("Paga puntual\r\nPrefiere WhatsApp"));
    // All four tenant fields are saved, and index 1 is empty because nothing was typed into that
    // box.
    ASSERT_EQ(p.camposPersonalizados.size(), 4u);
    EXPECT_EQ(p.camposPersonalizados[0].valor, QStringLiteral("Majo"));
    EXPECT_EQ(p.camposPersonalizados[1].valor, QString());
    EXPECT_EQ(p.camposPersonalizados[2].valor, QStringLiteral("\"sí\""));
}

TEST_F(TFPersonaTest, EditShowsTheStoredPersonAndKeepsUntouchedNotes)
{
    TPersona p;
    p.idtipopersona = TPersona::Garante;
    p.nombre = QStringLiteral("Rita");
    p.apellido = QStringLiteral("Sosa");
    p.fecha_cumpleanos = QStringLiteral("19700102");
    // The notes mix a bare CR with a CRLF on purpose to test how line ends are handled.
    p.notas = QStringLiteral("uno\rdos\r\ntres");
    p.condicion_iva = QStringLiteral("Exento");
    GuardarPersona(modulo, p);

    TFPersona ventana(modulo, EditorPersona::Modo::Modificacion, TPersona::Garante, p.id, nullptr, opciones());
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Modificación Garante"));
    // The custom-field group is hidden here, where this test defines no custom fields.
    EXPECT_TRUE(ventana.grupoCampos()->isHidden());
    EXPECT_EQ(ventana.caja(QStringLiteral("apellido"))->text(), QStringLiteral("Sosa"));
    EXPECT_EQ(ventana.caja(QStringLiteral("fecha_cumpleanos"))->text(), QStringLiteral("02/01/1970"));
    // The window shows every line end as a plain newline.
    EXPECT_EQ(ventana.notas()->toPlainText(), QStringLiteral("uno\ndos\ntres"));
    prueba::capturar(ventana, QStringLiteral("persona_modificacion_garante"));

    condicionElegida.clear();  // the picker cancelled: the condition stays
    ventana.findChild<QToolButton *>(QStringLiteral("elegirCondicionIVA"))->click();
    EXPECT_EQ(condicionAnterior, QStringLiteral("Exento"));
    EXPECT_EQ(ventana.caja(QStringLiteral("condicion_iva"))->text(), QStringLiteral("Exento"));

    escribir(ventana, QStringLiteral("telefono_1"), QStringLiteral("4444"));
    ASSERT_TRUE(ventana.aceptar());
    const TPersona leida = ObtenerPersona(db(), p.id).value();
    EXPECT_EQ(leida.telefono_1, QStringLiteral("4444"));
    // The notes were not touched in the window, so their original mixed line ends are saved
    // unchanged.
    EXPECT_EQ(leida.notas, QStringLiteral("uno\rdos\r\ntres"));
    EXPECT_EQ(leida.condicion_iva, QStringLiteral("Exento"));
    EXPECT_EQ(acciones().last(), QStringLiteral("Modificacion Persona. ID=%1 , Rita Sosa").arg(p.id));
}

TEST_F(TFPersonaTest, RefusedInputLeavesTheWindowOpen)
{
    TFPersona ventana(modulo, EditorPersona::Modo::Alta, TPersona::Propietario, 0, nullptr, opciones());
    escribir(ventana, QStringLiteral("apellido"), QStringLiteral("Sosa"));
    // "20-1234567-8" has only 10 digits, so saving is refused with the eleven-digit notice.
    escribir(ventana, QStringLiteral("apodo"), QStringLiteral("20-1234567-8"));
    EXPECT_FALSE(ventana.aceptar());
    EXPECT_NE(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(avisador.textos(), QStringList{QStringLiteral("El CUIT ingresado no es válido. Deben tener 11 dígitos.")});
    EXPECT_EQ(ventana.caja(QStringLiteral("apodo"))->text(), QStringLiteral("20-1234567-8"));
    // The refusal leaves the table empty, and the CUIT box keeps what was typed.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM personas")), 0);
}

TEST_F(TFPersonaTest, CardPrintsTheFieldsAsTheyStand)
{
    TFPersona::Opciones o = opciones();
    TPersona impresa;
    // The print callback receives a person built from the current boxes, with the date already
    // converted to yyyyMMdd, and the person is not saved.
    o.imprimirFicha = [&impresa](const TPersona &p) { impresa = p; };
    TFPersona ventana(modulo, EditorPersona::Modo::Alta, TPersona::Propietario, 0, nullptr, o);
    escribir(ventana, QStringLiteral("nombre"), QStringLiteral("Ana"));
    escribir(ventana, QStringLiteral("fecha_cumpleanos"), QStringLiteral("01/02/1960"));
    QPushButton *imprimir = ventana.findChild<QPushButton *>(QStringLiteral("imprimirFormulario"));
    ASSERT_TRUE(imprimir->isEnabled());
    imprimir->click();
    EXPECT_EQ(impresa.nombre, QStringLiteral("Ana"));
    EXPECT_EQ(impresa.fecha_cumpleanos, QStringLiteral("19600201"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM personas")), 0);
}

TEST(TFCondicionIVA, OffersTheFourConditions)
{
    TFCondicionIVA ventana(QStringLiteral("Ana Gómez"), QStringLiteral("Exento"));
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Condición frente al IVA"));
    // The condition given to the constructor is preselected; an empty one leaves nothing selected.
    EXPECT_EQ(ventana.condicion(), QStringLiteral("Exento"));
    ventana.fijarCondicion(QStringLiteral("Responsable Inscripto"));
    EXPECT_EQ(ventana.condicion(), QStringLiteral("Responsable Inscripto"));
    prueba::capturar(ventana, QStringLiteral("condicion_iva"));
    TFCondicionIVA vacia(QStringLiteral("Ana Gómez"), QString());
    EXPECT_EQ(vacia.condicion(), QString());
}

}  // namespace
