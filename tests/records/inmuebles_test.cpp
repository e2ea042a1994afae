/*
 * Checks the property storage functions against a database fixture. GuardarInmueble inserts or
 * updates a property together with its administration and its list of further owners, writing the
 * new ids back into the structs it receives. A failure at any step undoes the whole save. Further
 * tests cover deletion blocked by a contract, the derived address texts, the escaping of the map
 * URL and the picker list.
 */
#include "records/inmuebles.h"
#include "records/personas.h"

#include "core/basedatos.h"
#include "personasprueba.h"
#include "support/avisadorgrabador.h"

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;

namespace {

class InmueblesTest : public prueba::OficinaPropietarios {
protected:
    // Every property field is filled so a round trip can check each column.
    static TInmueble nuevo(qint64 propietario)
    {
        TInmueble i;
        i.idpropietario1 = propietario;
        i.calle = QStringLiteral("calle");  // a column's name is just a text
        i.numero = 5120;
        i.piso = QStringLiteral("8");
        // The quotes must survive storage and appear in the log line.
        i.depto = QStringLiteral("\"C\"");
        i.localidad = QStringLiteral("Capital Federal");
        i.cp = QStringLiteral("1414");
        i.tipoinmueble = QStringLiteral("Departamento");
        i.idclaseinmueble = TInmueble::CasaVivienda;
        i.observaciones = QStringLiteral("Con cochera");
        return i;
    }

    // Every administration field is filled, with quotes in the administrator's name.
    static TAdministracion administracionCompleta()
    {
        TAdministracion a;
        a.administrador = QStringLiteral("Consorcios \"Norte\"");
        a.direccion = QStringLiteral("Cabildo 10");
        a.administrador_telefono_1 = QStringLiteral("1");
        a.administrador_telefono_2 = QStringLiteral("2");
        a.administrador_telefono_3 = QStringLiteral("3");
        a.email = QStringLiteral("adm@example.com");
        a.cp = QStringLiteral("1428");
        a.cta_bancaria = QStringLiteral("CBU 1");
        a.encargado = QStringLiteral("Pedro");
        a.encargado_telefono_1 = QStringLiteral("4");
        a.encargado_telefono_2 = QStringLiteral("5");
        a.encargado_telefono_3 = QStringLiteral("6");
        return a;
    }
};

TEST_F(InmueblesTest, NewPropertyWithAdministrationAndFurtherOwners)
{
    TInmueble i = nuevo(ana);
    i.idpropietario2 = luis;
    TAdministracion a = administracionCompleta();
    // The ids written back into i and a show that the property row points at the new
    // administration row.
    GuardarInmueble(modulo, i, a, {eva, juan});
    ASSERT_GT(i.id, 0);
    ASSERT_GT(a.id, 0);
    EXPECT_EQ(i.idadministracion, a.id);

    const TInmueble leido = ObtenerInmueble(db(), i.id).value();
    EXPECT_EQ(leido.idpropietario1, ana);
    EXPECT_EQ(leido.idpropietario2, luis);
    EXPECT_EQ(leido.idadministracion, a.id);
    EXPECT_EQ(leido.calle, QStringLiteral("calle"));
    EXPECT_EQ(leido.numero, 5120);
    EXPECT_EQ(leido.piso, QStringLiteral("8"));
    EXPECT_EQ(leido.depto, QStringLiteral("\"C\""));
    EXPECT_EQ(leido.localidad, QStringLiteral("Capital Federal"));
    EXPECT_EQ(leido.cp, QStringLiteral("1414"));
    EXPECT_EQ(leido.tipoinmueble, QStringLiteral("Departamento"));
    EXPECT_EQ(leido.idclaseinmueble, TInmueble::CasaVivienda);
    EXPECT_EQ(leido.observaciones, QStringLiteral("Con cochera"));

    const TAdministracion la = ObtenerAdministracion(db(), a.id).value();
    EXPECT_EQ(la.administrador, QStringLiteral("Consorcios \"Norte\""));
    EXPECT_EQ(la.direccion, QStringLiteral("Cabildo 10"));
    EXPECT_EQ(la.administrador_telefono_3, QStringLiteral("3"));
    EXPECT_EQ(la.email, QStringLiteral("adm@example.com"));
    EXPECT_EQ(la.cp, QStringLiteral("1428"));
    EXPECT_EQ(la.cta_bancaria, QStringLiteral("CBU 1"));
    EXPECT_EQ(la.encargado, QStringLiteral("Pedro"));
    EXPECT_EQ(la.encargado_telefono_3, QStringLiteral("6"));

    EXPECT_EQ(ObtenerPropietariosInmueble(db(), i.id), (QList<qint64>{eva, juan}));
    // The log line holds the id, street, number, floor and unit.
    EXPECT_EQ(acciones(), QStringList{QStringLiteral("Alta Inmueble. ID=%1 , calle 5120 8 \"C\"").arg(i.id)});
}

TEST_F(InmueblesTest, EditRewritesFurtherOwnersWholeAndUpdatesTheAdministration)
{
    TInmueble i = nuevo(ana);
    TAdministracion a = administracionCompleta();
    GuardarInmueble(modulo, i, a, {eva, juan});
    const qint64 idadministracion = a.id;

    i.calle = QStringLiteral("Thames");
    a.encargado = QStringLiteral("Rosa");
    // Saving again with i.id set updates the rows. The further-owner list is replaced whole, and
    // the administration row is updated in place, so each table still holds one row.
    GuardarInmueble(modulo, i, a, {juan});
    EXPECT_EQ(ObtenerPropietariosInmueble(db(), i.id), QList<qint64>{juan});
    EXPECT_EQ(a.id, idadministracion);
    EXPECT_EQ(ObtenerAdministracion(db(), idadministracion).value().encargado, QStringLiteral("Rosa"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM administraciones")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM inmuebles")), 1);
    EXPECT_EQ(acciones().last(), QStringLiteral("Modificacion Inmueble. ID=%1 , Thames 5120 8 \"C\"").arg(i.id));
}

TEST_F(InmueblesTest, PropertyWithoutAdministrationGetsOneWhenSaved)
{
    // An old property whose administration id is 0: updating "its" row would
    // drop what the user typed.
    const qint64 id = inmueble({.propietario = ana, .calle = "Lavalle", .numero = "100", .piso = "3", .depto = "B"});
    TInmueble i = ObtenerInmueble(db(), id).value();
    ASSERT_EQ(i.idadministracion, 0);
    TAdministracion a = administracionCompleta();
    GuardarInmueble(modulo, i, a, {});
    // Saving creates an administration row and links it to the property.
    ASSERT_GT(i.idadministracion, 0);
    EXPECT_EQ(ObtenerInmueble(db(), id).value().idadministracion, i.idadministracion);
    EXPECT_EQ(ObtenerAdministracion(db(), i.idadministracion).value().administrador, a.administrador);
}

TEST_F(InmueblesTest, FailureWhileRewritingFurtherOwnersLosesNothing)
{
    TInmueble i = nuevo(ana);
    TAdministracion a = administracionCompleta();
    GuardarInmueble(modulo, i, a, {eva});
    const QStringList historialAntes = acciones();
    // Only juan's insert into the further-owner table fails, so the error arises during the owner
    // rewrite.
    db().ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON personas_inmueble "
                                 "WHEN NEW.idpersona = %1 BEGIN SELECT RAISE(ABORT, 'falla'); END")
                      .arg(juan));

    TInmueble editado = i;
    editado.calle = QStringLiteral("Otra");
    TAdministracion otraAdministracion = a;
    otraAdministracion.administrador = QStringLiteral("Otro");
    EXPECT_THROW(GuardarInmueble(modulo, editado, otraAdministracion, {juan}), ErrorSql);
    // The owners, the street, the administration and the log are all unchanged, so the whole save
    // was undone.
    EXPECT_EQ(ObtenerPropietariosInmueble(db(), i.id), QList<qint64>{eva});
    EXPECT_EQ(ObtenerInmueble(db(), i.id).value().calle, QStringLiteral("calle"));
    EXPECT_EQ(ObtenerAdministracion(db(), a.id).value().administrador, a.administrador);
    EXPECT_EQ(acciones(), historialAntes);

    TInmueble nuevoFallido = nuevo(luis);
    TAdministracion nuevaAdministracion;
    // For a new property the failed save also leaves both ids at 0 and adds no rows.
    EXPECT_THROW(GuardarInmueble(modulo, nuevoFallido, nuevaAdministracion, {juan}), ErrorSql);
    EXPECT_EQ(nuevoFallido.id, 0);
    EXPECT_EQ(nuevoFallido.idadministracion, 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM inmuebles")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM administraciones")), 1);
}

TEST_F(InmueblesTest, DeletionBlockedByAContractElseLeavesAdministrationAndOwners)
{
    TInmueble i = nuevo(ana);
    TAdministracion a = administracionCompleta();
    GuardarInmueble(modulo, i, a, {eva});
    // A contract naming the property as its tenant's property blocks deletion.
    const qint64 contrato =
        contratoCon(QStringLiteral("idinquilino"), persona({.tipo = 2, .apellido = "U", .nombre = "T"}), i.id);

    AvisadorGrabador avisador;
    avisador.respuestaPorDefecto = true;
    EXPECT_EQ(BloqueoBorrarInmueble(db(), i.id), kInmuebleEnContratos);
    EXPECT_FALSE(EliminarInmueble(modulo, avisador, i.id));
    // The confirmation is asked first, and the block is reported after a yes.
    EXPECT_EQ(avisador.textos(), (QStringList{kPreguntaEliminarInmueble, kInmuebleEnContratos}));

    db().ejecutar(QStringLiteral("DELETE FROM contratos WHERE id = :id"), {{QStringLiteral(":id"), contrato}});
    avisador.avisos.clear();
    // With the contract gone, a no keeps the property.
    avisador.respuestas = {false};
    EXPECT_FALSE(EliminarInmueble(modulo, avisador, i.id));
    EXPECT_TRUE(ObtenerInmueble(db(), i.id));

    // No scripted answers are left, so the default yes applies.
    EXPECT_TRUE(EliminarInmueble(modulo, avisador, i.id));
    EXPECT_FALSE(ObtenerInmueble(db(), i.id));
    EXPECT_EQ(acciones().last(), QStringLiteral("Borrar Inmueble. ID=%1 , calle 5120 8 \"C\"").arg(i.id));
    // Deletion leaves the administration row and the further-owner row in place.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM administraciones")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM personas_inmueble")), 1);
    // The leftover further-owner row does not keep its person from being deleted.
    EXPECT_EQ(BloqueoBorrarPersona(db(), eva), QString());
}

TEST_F(InmueblesTest, DerivedTexts)
{
    TInmueble i;
    i.calle = QStringLiteral("Maipú");
    i.numero = 1450;
    EXPECT_EQ(i.getDireccionCalleNumero(), QStringLiteral("Maipú 1450"));
    EXPECT_EQ(i.getDireccionCompleta(), QStringLiteral("Maipú 1450"));
    i.piso = QStringLiteral("PB");
    i.depto = QStringLiteral("A");
    // Floor and unit are appended only when set.
    EXPECT_EQ(i.getDireccionCompleta(), QStringLiteral("Maipú 1450 PB A"));
    EXPECT_EQ(TInmueble::nombreClase(0), QStringLiteral("Sin Asignar"));
    EXPECT_EQ(TInmueble::nombreClase(1), QStringLiteral("Casa/Vivienda"));
    EXPECT_EQ(TInmueble::nombreClase(2), QStringLiteral("Comercial"));
    EXPECT_EQ(TInmueble::numeroDeTexto(QStringLiteral("12 bis")), 0);
    // Surrounding blanks are trimmed; any other non-digit text gives 0.
    EXPECT_EQ(TInmueble::numeroDeTexto(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(TInmueble::numeroDeTexto(QString()), 0);
}

TEST_F(InmueblesTest, MapAddressIsEscaped)
{
    TInmueble i;
    // A property with no address gives an empty URL.
    EXPECT_TRUE(UrlMapaInmueble(i, QStringLiteral("Buenos Aires"), QStringLiteral("Argentina")).isEmpty());
    i.calle = QStringLiteral("Av. Roca & Güemes #2 + 1");
    i.numero = 12;
    i.localidad = QStringLiteral("caba");
    const QUrl url = UrlMapaInmueble(i, QStringLiteral("bsas"), QStringLiteral("arg"));
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.host(), QStringLiteral("www.google.com"));
    const QByteArray codificada = url.toEncoded();
    // The street, number, locality, province and country are joined by commas and percent-encoded.
    // "caba", "bsas" and "arg" come out as Capital Federal, Buenos Aires and Argentina.
    EXPECT_TRUE(codificada.endsWith("query=Av.%20Roca%20%26%20G%C3%BCemes%20%232%20%2B%201%2C12%2CCapital%20Federal"
                                    "%2CBuenos%20Aires%2CArgentina"))
        << codificada.constData();
    i.numero = 0;  // a number typed with letters is left out
    EXPECT_TRUE(UrlMapaInmueble(i, {}, {}).toEncoded().contains("%201%2CCapital"));
}

TEST_F(InmueblesTest, PickerListShowsTheFirstOwner)
{
    inmueble({.propietario = ana, .calle = "Thames", .numero = "890", .piso = "3", .depto = "B"});
    inmueble({.calle = "Avellaneda", .numero = "12", .piso = "3", .depto = "B"});
    const std::vector<FilaInmueble> filas = ListarInmuebles(db());
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].inmueble.calle, QStringLiteral("Avellaneda"));
    EXPECT_EQ(filas[0].propietario, QString());
    EXPECT_EQ(filas[1].propietario, QStringLiteral("Gómez, Ana"));
    // Every word must match the street or the owner, ignoring case and accents, so "gomez" matches
    // "Gómez".
    EXPECT_TRUE(InmuebleCoincide(filas[1], QStringLiteral("thames gomez")));
    EXPECT_FALSE(InmuebleCoincide(filas[0], QStringLiteral("thames")));
}

}  // namespace
