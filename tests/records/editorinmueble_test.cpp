/*
 * Exercises the property editor against a database fixture that supplies the people ana, luis, eva
 * and juan. Each test builds an EditorInmueble in Alta or Modificacion mode, fills it through its
 * setters and calls aceptar, which validates and then saves. The test then checks the stored rows,
 * the action log returned by acciones() and the messages the AvisadorGrabador collected. The
 * recorder also replays scripted yes/no answers in order, which lets the tests drive the removal
 * confirmations.
 */
#include "records/editorinmueble.h"

#include "core/basedatos.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "personasprueba.h"
#include "support/avisadorgrabador.h"

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;

namespace {

class EditorInmuebleTest : public prueba::OficinaPropietarios {
protected:
    // Shared by every step of a test, so textos() accumulates the messages of successive calls in
    // order.
    AvisadorGrabador avisador;
};

TEST_F(EditorInmuebleTest, OwnerAndStreetAreRequired)
{
    EditorInmueble editor(modulo, EditorInmueble::Modo::Alta);
    editor.inmueble().calle = QStringLiteral("Thames");
    // A street without a first owner is refused with kSinPropietario.
    EXPECT_FALSE(editor.aceptar(avisador));
    editor.fijarPropietario1(ana);
    // A street of blanks counts as missing, so this second attempt fails with kSinCalle even
    // though an owner is now set.
    editor.inmueble().calle = QStringLiteral("  ");
    EXPECT_FALSE(editor.aceptar(avisador));
    EXPECT_EQ(avisador.textos(), (QStringList{EditorInmueble::kSinPropietario, EditorInmueble::kSinCalle}));
    // Neither refusal writes anything, not even an administration row.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM inmuebles")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM administraciones")), 0);
}

TEST_F(EditorInmuebleTest, NewPropertyNumberWithLettersIsSavedAsZero)
{
    EditorInmueble editor(modulo, EditorInmueble::Modo::Alta);
    editor.fijarPropietario1(ana);
    editor.inmueble().calle = QStringLiteral("Thames");
    // "12 bis" is not a plain integer, so the stored number becomes 0, and the log line below
    // shows that 0.
    editor.fijarNumero(QStringLiteral("12 bis"));
    editor.administracion().administrador = QStringLiteral("Adm");
    ASSERT_TRUE(editor.aceptar(avisador));
    const TInmueble leido = ObtenerInmueble(db(), editor.idinmueble()).value();
    EXPECT_EQ(leido.numero, 0);
    EXPECT_EQ(ObtenerAdministracion(db(), leido.idadministracion).value().administrador, QStringLiteral("Adm"));
    EXPECT_EQ(acciones(), QStringList{QStringLiteral("Alta Inmueble. ID=%1 , Thames 0").arg(editor.idinmueble())});

    EditorInmueble modificacion(modulo, EditorInmueble::Modo::Modificacion, editor.idinmueble());
    // A stored 0 reads back as empty text, not as "0".
    EXPECT_EQ(modificacion.numero(), QString());
    modificacion.fijarNumero(QStringLiteral("890"));
    ASSERT_TRUE(modificacion.aceptar(avisador));
    // Reopening by id in Modificacion mode updates the same row.
    EXPECT_EQ(ObtenerInmueble(db(), editor.idinmueble()).value().numero, 890);
}

TEST_F(EditorInmuebleTest, FurtherOwnersComeAfterBothOwnerBoxes)
{
    EditorInmueble editor(modulo, EditorInmueble::Modo::Alta);
    editor.fijarPropietario1(ana);
    // Further owners are refused until both owner boxes are filled, and the list text shows
    // kSinAdicionales meanwhile.
    EXPECT_FALSE(editor.puedeAgregarAdicional(avisador));
    EXPECT_EQ(avisador.textos(), QStringList{EditorInmueble::kPrimeroPropietarios});
    EXPECT_EQ(editor.textoPropietariosActuales(), EditorInmueble::kSinAdicionales);

    editor.fijarPropietario2(luis);
    EXPECT_TRUE(editor.puedeAgregarAdicional(avisador));
    EXPECT_TRUE(editor.agregarAdicional(eva));
    EXPECT_TRUE(editor.agregarAdicional(juan));
    EXPECT_FALSE(editor.agregarAdicional(eva));   // already listed
    EXPECT_FALSE(editor.agregarAdicional(ana));   // already the first owner
    EXPECT_FALSE(editor.agregarAdicional(luis));  // already the second owner
    // Accepted further owners keep the order in which they were added.
    EXPECT_EQ(editor.propietariosAdicionales(), (QList<qint64>{eva, juan}));
    // Each further owner is listed with name and CUIT on CRLF-separated lines; a person without
    // CUIT gets an empty value.
    EXPECT_EQ(editor.textoPropietariosActuales(),
              QStringLiteral("Propietarios Adicionales: \r\n---------------------------\r\n"
                             "Nombre: Eva Ruiz\r\nCUIT: 20123456786\r\n\r\n"
                             "Nombre: Juan Sosa\r\nCUIT: \r\n\r\n"));
    // The owner name reads "Surname, Name"; id 0 gives empty text.
    EXPECT_EQ(editor.nombrePropietario(ana), QStringLiteral("Gómez, Ana"));
    EXPECT_EQ(editor.nombrePropietario(0), QString());

    avisador.avisos.clear();
    // The first confirmation is answered no and the second yes. Index 5 is out of range, so it
    // asks nothing, which is why only two messages are recorded.
    avisador.respuestas = {false, true};
    EXPECT_FALSE(editor.borrarAdicional(0, avisador));
    EXPECT_TRUE(editor.borrarAdicional(0, avisador));
    EXPECT_FALSE(editor.borrarAdicional(5, avisador));
    ASSERT_EQ(avisador.avisos.size(), 2u);
    // The confirmation quotes the person being removed, here eva at index 0.
    EXPECT_TRUE(avisador.avisos[0].texto.startsWith(QStringLiteral("Propietario: Eva Ruiz\r\nCUIT: 20123456786")));
    EXPECT_EQ(editor.propietariosAdicionales(), QList<qint64>{juan});

    editor.inmueble().calle = QStringLiteral("Thames");
    ASSERT_TRUE(editor.aceptar(avisador));
    // Only the further owners left in the list are saved.
    EXPECT_EQ(ObtenerPropietariosInmueble(db(), editor.idinmueble()), QList<qint64>{juan});

    // Removing the second owner leaves the further ones as they are.
    EditorInmueble modificacion(modulo, EditorInmueble::Modo::Modificacion, editor.idinmueble());
    EXPECT_EQ(modificacion.propietariosAdicionales(), QList<qint64>{juan});
    modificacion.quitarPropietario2();
    ASSERT_TRUE(modificacion.aceptar(avisador));
    // The second owner id is stored as 0 after quitarPropietario2.
    EXPECT_EQ(ObtenerInmueble(db(), editor.idinmueble()).value().idpropietario2, 0);
    EXPECT_EQ(ObtenerPropietariosInmueble(db(), editor.idinmueble()), QList<qint64>{juan});
}

TEST_F(EditorInmuebleTest, ImportCopiesOnlyTheTickedGroupsAndSavesNothing)
{
    TInmueble otro;
    otro.idpropietario1 = luis;
    otro.calle = QStringLiteral("Av. Córdoba");
    otro.numero = 5120;
    otro.piso = QStringLiteral("8");
    otro.depto = QStringLiteral("C");
    otro.localidad = QStringLiteral("Capital Federal");
    otro.cp = QStringLiteral("1414");
    otro.tipoinmueble = QStringLiteral("Departamento");
    otro.idclaseinmueble = 2;
    otro.observaciones = QStringLiteral("Notas");
    TAdministracion a;
    a.administrador = QStringLiteral("Adm");
    a.email = QStringLiteral("adm@example.com");
    a.cta_bancaria = QStringLiteral("CBU");
    a.encargado = QStringLiteral("Pedro");
    a.encargado_telefono_2 = QStringLiteral("555");
    // The source property is saved once, and the log is snapshotted so the loop can show that
    // importing writes nothing.
    GuardarInmueble(modulo, otro, a, {});
    const QStringList historialAntes = acciones();

    struct Caso {
        bool inmueble, administracion, encargado;
    };
    // One case per group, then all three; each case uses a fresh editor so earlier imports cannot
    // leak in.
    for (const Caso c : {Caso{true, false, false}, Caso{false, true, false}, Caso{false, false, true},
                         Caso{true, true, true}}) {
        EditorInmueble editor(modulo, EditorInmueble::Modo::Alta);
        editor.importarDe(otro.id, c.inmueble, c.administracion, c.encargado);
        EXPECT_EQ(editor.inmueble().calle, c.inmueble ? otro.calle : QString());
        // The number comes back as editor text, here "5120".
        EXPECT_EQ(editor.numero(), c.inmueble ? QStringLiteral("5120") : QString());
        EXPECT_EQ(editor.inmueble().depto, c.inmueble ? otro.depto : QString());
        EXPECT_EQ(editor.inmueble().idclaseinmueble, c.inmueble ? 2 : 0);
        EXPECT_EQ(editor.inmueble().observaciones, c.inmueble ? otro.observaciones : QString());
        EXPECT_EQ(editor.administracion().administrador, c.administracion ? a.administrador : QString());
        EXPECT_EQ(editor.administracion().cta_bancaria, c.administracion ? a.cta_bancaria : QString());
        EXPECT_EQ(editor.administracion().encargado, c.encargado ? a.encargado : QString());
        EXPECT_EQ(editor.administracion().encargado_telefono_2, c.encargado ? a.encargado_telefono_2 : QString());
        EXPECT_EQ(editor.inmueble().idpropietario1, 0);  // owners are never copied
        // Only field values are copied; the administration id stays 0 in every case.
        EXPECT_EQ(editor.administracion().id, 0);
    }
    // Still only the source property; importing created no row.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM inmuebles")), 1);
    EXPECT_EQ(acciones(), historialAntes);
}

TEST_F(EditorInmuebleTest, DatabaseErrorKeepsTheEditorOpen)
{
    // The trigger aborts every insert into inmuebles with the text 'lleno'.
    db().ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON inmuebles BEGIN SELECT RAISE(ABORT, 'lleno'); END"));
    EditorInmueble editor(modulo, EditorInmueble::Modo::Alta);
    editor.fijarPropietario1(ana);
    editor.inmueble().calle = QStringLiteral("Thames");
    EXPECT_FALSE(editor.aceptar(avisador));
    // On failure the editor keeps no ids, and no administration row survives.
    EXPECT_EQ(editor.idinmueble(), 0);
    EXPECT_EQ(editor.inmueble().idadministracion, 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM administraciones")), 0);
    ASSERT_EQ(avisador.avisos.size(), 1u);
    // The single error message carries the database's own text.
    EXPECT_TRUE(avisador.avisos[0].texto.contains(QStringLiteral("lleno")));
}

}  // namespace
