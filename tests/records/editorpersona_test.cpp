/*
 * Exercises the person editor on a fixture that creates people and custom fields and counts rows.
 * The main table walks aceptar's checks in their order: a name or surname, then the question about
 * whether the document appears inside the CUIT, then the CUIT's check digit and length, then the
 * birth date and finally the repeated-document question. Each refusal stops the chain. Other tests
 * cover how dates and bank names are stored, window captions, one box per custom field of the
 * person's kind, and keeping the input after a database error.
 */
#include "records/editorpersona.h"

#include "core/basedatos.h"
#include "records/personas.h"
#include "personasprueba.h"
#include "support/avisadorgrabador.h"

#include <gtest/gtest.h>

#include <deque>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;

namespace {

class EditorPersonaTest : public prueba::OficinaPersonas {};

// Built from the editor's own wording so the expectation follows any change to the text.
const QString kCorrelacion = EditorPersona::preguntaCorrelacion(QStringLiteral("20123456786"));
const QString kRevise = QStringLiteral("El CUIT ingresado no es válido. Revise y corrija el número ingresado");
const QString kLargo = QStringLiteral("El CUIT ingresado no es válido. Deben tener 11 dígitos.");

TEST_F(EditorPersonaTest, AcceptChainInOrder)
{
    // An existing person with document 30111222 for the repeated-document cases.
    persona({.tipo = 2, .apellido = "Inquilino", .nombre = "Otro", .dni = "30111222"});
    struct Caso {
        const char *descripcion;
        const char *nombre;
        const char *apellido;
        const char *dni;
        const char *cuit;
        const char *fecha;
        // The answers are handed to the recorder and consumed one per question.
        std::deque<bool> respuestas;
        bool guardada;
        QStringList avisos;
    };
    // Either a name or a surname suffices; blanks count as empty. In "document inside the CUIT",
    // dots and dashes are ignored, so 12.345.678 matches the middle digits of 20-12345678-6, and
    // 29/02/1980 is a real leap day. A document missing from the CUIT asks a question whose answer
    // decides the save. A wrong check digit or ten digits is refused with no question. In "both
    // faults", a yes to the question still meets the check-digit refusal.
    const std::vector<Caso> casos = {
        {"surname only", "", "Sosa", "", "", "", {}, true, {}},
        {"name only", "Rita", " ", "", "", "", {}, true, {}},
        {"neither", " ", "", "12345678", "20123456786", "", {}, false, {EditorPersona::kSinNombre}},
        {"document inside the CUIT", "Juan", "Pérez", "12.345.678", "20-12345678-6", "29/02/1980", {}, true, {}},
        {"no correlation, answered no", "Juan", "Pérez", "12345679", "20123456786", "", {false}, false, {kCorrelacion}},
        {"no correlation, answered yes", "Juan", "Pérez", "12345679", "20123456786", "", {true}, true, {kCorrelacion}},
        {"wrong check digit", "Juan", "Pérez", "", "20123456787", "", {}, false, {kRevise}},
        {"ten digits", "Juan", "Pérez", "", "20-1234567-8", "", {}, false, {kLargo}},
        // The correlation question comes before the check digit.
        {"both faults", "Juan", "Pérez", "999", "20123456787", "", {true}, false,
         {EditorPersona::preguntaCorrelacion(QStringLiteral("20123456787")), kRevise}},
        {"unreadable birth date", "Juan", "Pérez", "", "", "31/02/1980", {}, false, {EditorPersona::kFechaInvalida}},
        {"repeated document, answered no", "Ana", "Paz", "30111222", "", "", {false}, false,
         {EditorPersona::kDocumentoRepetido}},
        {"repeated document, answered yes", "Ana", "Paz", "30111222", "", "", {true}, true,
         {EditorPersona::kDocumentoRepetido}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descripcion);
        // Saved cases leave their rows behind, so each case compares against the count just before
        // it.
        const qint64 antes = contar(QStringLiteral("SELECT COUNT(*) FROM personas"));
        EditorPersona editor(modulo, EditorPersona::Modo::Alta, TPersona::Inquilino);
        editor.persona().nombre = QString::fromUtf8(c.nombre);
        editor.persona().apellido = QString::fromUtf8(c.apellido);
        editor.persona().dni = QString::fromUtf8(c.dni);
        editor.persona().cuit = QString::fromUtf8(c.cuit);
        // Empty text means no birth date.
        editor.fijarFechaNacimiento(QString::fromUtf8(c.fecha));
        AvisadorGrabador avisador;
        avisador.respuestas = c.respuestas;
        EXPECT_EQ(editor.aceptar(avisador), c.guardada);
        EXPECT_EQ(editor.guardado(), c.guardada);
        EXPECT_EQ(avisador.textos(), c.avisos);
        // A success adds exactly one row and a refusal none.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM personas")), antes + (c.guardada ? 1 : 0));
        if (c.guardada) {
            // The document is stored as typed, dots included.
            EXPECT_EQ(ObtenerPersona(db(), editor.idpersona()).value().dni, QString::fromUtf8(c.dni));
        }
    }
}

TEST_F(EditorPersonaTest, BirthDateIsStoredAsAStoredDate)
{
    EditorPersona editor(modulo, EditorPersona::Modo::Alta, TPersona::Propietario);
    editor.persona().apellido = QStringLiteral("Sosa");
    editor.fijarFechaNacimiento(QStringLiteral("05/11/1975"));
    AvisadorGrabador avisador;
    ASSERT_TRUE(editor.aceptar(avisador));
    // "05/11/1975" is stored as "19751105" and shown again as day/month/year when reopened.
    EXPECT_EQ(ObtenerPersona(db(), editor.idpersona()).value().fecha_cumpleanos, QStringLiteral("19751105"));

    EditorPersona otra(modulo, EditorPersona::Modo::Modificacion, TPersona::Propietario, editor.idpersona());
    EXPECT_EQ(otra.fechaNacimiento(), QStringLiteral("05/11/1975"));
    otra.fijarFechaNacimiento(QString());
    ASSERT_TRUE(otra.aceptar(avisador));
    // Clearing the date stores empty text.
    EXPECT_EQ(ObtenerPersona(db(), editor.idpersona()).value().fecha_cumpleanos, QString());
}

TEST_F(EditorPersonaTest, BankNamedLikeAnAddressFieldGetsATrailingBlank)
{
    // A bank typed as exactly "Ciudad" or "Provincia", in any case, gets a trailing blank. Longer
    // names, names that already end in a blank and empty text are stored unchanged.
    const std::vector<std::pair<QString, QString>> casos = {
        {QStringLiteral("Ciudad"), QStringLiteral("Ciudad ")},
        {QStringLiteral("PROVINCIA"), QStringLiteral("PROVINCIA ")},
        {QStringLiteral("Banco Ciudad"), QStringLiteral("Banco Ciudad")},
        {QStringLiteral("ciudad "), QStringLiteral("ciudad ")},
        {QString(), QString()},
    };
    for (const auto &[tipeado, guardado] : casos) {
        EditorPersona editor(modulo, EditorPersona::Modo::Alta, TPersona::Propietario);
        editor.persona().apellido = QStringLiteral("Sosa");
        editor.persona().banco = tipeado;
        AvisadorGrabador avisador;
        ASSERT_TRUE(editor.aceptar(avisador));
        EXPECT_EQ(ObtenerPersona(db(), editor.idpersona()).value().banco, guardado) << tipeado.toStdString();
    }
}

TEST_F(EditorPersonaTest, CaptionsByModeAndKind)
{
    // The caption joins the mode word with the kind name: 1 Propietario, 2 Inquilino, 3 Garante.
    EXPECT_EQ(EditorPersona(modulo, EditorPersona::Modo::Alta, 1).titulo(), QStringLiteral("Alta Propietario"));
    EXPECT_EQ(EditorPersona(modulo, EditorPersona::Modo::Alta, 2).titulo(), QStringLiteral("Alta Inquilino"));
    EXPECT_EQ(EditorPersona(modulo, EditorPersona::Modo::Modificacion, 3, 0).titulo(),
              QStringLiteral("Modificación Garante"));
}

TEST_F(EditorPersonaTest, OneBoxPerCustomFieldOfTheKindAndEverySaveRewritesThem)
{
    // A field of kind 0 applies to every kind, so a guarantor sees it together with the guarantor
    // field but not the tenant one.
    const qint64 todos = campo(0, QStringLiteral("Apodo"));
    const qint64 garantes = campo(3, QStringLiteral("Recibo de sueldo"));
    campo(2, QStringLiteral("Mascotas"));

    EditorPersona alta(modulo, EditorPersona::Modo::Alta, TPersona::Garante);
    ASSERT_EQ(alta.campos().size(), 2u);
    EXPECT_EQ(alta.campos()[0].id, todos);
    EXPECT_EQ(alta.campos()[1].id, garantes);
    alta.persona().apellido = QStringLiteral("Sosa");
    alta.fijarValorCampo(1, QStringLiteral("Sí"));  // the first box stays empty
    AvisadorGrabador avisador;
    ASSERT_TRUE(alta.aceptar(avisador));
    const qint64 id = alta.idpersona();
    // The creation log line holds the surname alone when no name was given.
    EXPECT_EQ(acciones().last(), QStringLiteral("Alta Persona. ID=%1 , Sosa").arg(id));

    EditorPersona modificacion(modulo, EditorPersona::Modo::Modificacion, TPersona::Garante, id);
    EXPECT_EQ(modificacion.valorCampo(0), QString());
    EXPECT_EQ(modificacion.valorCampo(1), QStringLiteral("Sí"));
    modificacion.fijarValorCampo(0, QStringLiteral("Tito"));
    modificacion.persona().nombre = QStringLiteral("Rita");
    ASSERT_TRUE(modificacion.aceptar(avisador));
    // Saving twice still leaves exactly one data row per box, so each save rewrites the values
    // instead of adding to them.
    ASSERT_TRUE(modificacion.aceptar(avisador));
    EXPECT_TRUE(avisador.avisos.empty());  // an edit asks nothing about its own document
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM campos_personalizados_data WHERE idpersona = :id"),
                     {{QStringLiteral(":id"), id}}),
              2);
    const TPersona leida = ObtenerPersona(db(), id).value();
    ASSERT_EQ(leida.camposPersonalizados.size(), 2u);
    EXPECT_EQ(leida.camposPersonalizados[0].valor, QStringLiteral("Tito"));
    EXPECT_EQ(leida.camposPersonalizados[1].valor, QStringLiteral("Sí"));
    // With a name set, the log line reads name then surname.
    EXPECT_EQ(acciones().last(), QStringLiteral("Modificacion Persona. ID=%1 , Rita Sosa").arg(id));
}

TEST_F(EditorPersonaTest, EditingKeepsTheDocumentQuestionForNewPeopleOnly)
{
    const qint64 id = persona({.tipo = 1, .apellido = "Paz", .nombre = "Ana", .dni = "30111222"});
    // A second person with the same document, which would trigger the question for a new person.
    persona({.tipo = 1, .apellido = "Persona", .nombre = "Otra", .dni = "30111222"});
    EditorPersona editor(modulo, EditorPersona::Modo::Modificacion, TPersona::Propietario, id);
    EXPECT_EQ(editor.persona().nombre, QStringLiteral("Ana"));
    AvisadorGrabador avisador;
    EXPECT_TRUE(editor.aceptar(avisador));
    EXPECT_TRUE(avisador.avisos.empty());
}

TEST_F(EditorPersonaTest, DatabaseErrorKeepsTheEditorOpenWithItsInput)
{
    // The trigger aborts every insert into personas with the text 'sin lugar'.
    db().ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON personas BEGIN SELECT RAISE(ABORT, 'sin lugar'); END"));
    EditorPersona editor(modulo, EditorPersona::Modo::Alta, TPersona::Inquilino);
    editor.persona().apellido = QStringLiteral("Sosa");
    AvisadorGrabador avisador;
    EXPECT_FALSE(editor.aceptar(avisador));
    EXPECT_FALSE(editor.guardado());
    EXPECT_EQ(editor.idpersona(), 0);
    // After the failure the typed data stays in the editor and no id is assigned.
    EXPECT_EQ(editor.persona().apellido, QStringLiteral("Sosa"));
    ASSERT_EQ(avisador.avisos.size(), 1u);
    EXPECT_EQ(avisador.avisos[0].tipo, AvisadorGrabador::Tipo::Error);
    EXPECT_TRUE(avisador.avisos[0].texto.contains(QStringLiteral("sin lugar")));
}

}  // namespace
