/*
 * Runs the person-record functions against an office database opened through TDModule1, the way
 * the editors use it. A save writes the person, rewrites its whole set of custom field values and
 * appends one history line. If any statement fails, the table rows and the history stay as they
 * were, and a read-back must return every column unchanged. Further tests cover exact document
 * lookup, which custom field definitions each person kind sees, sorting and searching a kind's
 * list, and the references that stop EliminarPersona from deleting a person after the user
 * confirms.
 */
#include "records/personas.h"

#include "core/basedatos.h"
#include "personasprueba.h"
#include "support/avisadorgrabador.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;

namespace {

// Adds to the shared office fixture a fully filled person, a helper to set its custom values and a
// raw read of the stored values.
class PersonasTest : public prueba::OficinaPersonas {
protected:
    static TPersona completa()
    {
        // Every column gets a distinct text, several with quotes, a CRLF line break, accented
        // letters, SQL-like text or a 29 February date. That way the read-back test catches any
        // column that is swapped, trimmed or altered.
        TPersona p;
        p.idtipopersona = TPersona::Inquilino;
        p.nombre = QStringLiteral("Juan \"el Tano\"");
        p.apellido = QStringLiteral("apellido");  // a column's name is just a text
        p.dni = QStringLiteral("12345678");
        p.cuit = QStringLiteral("20-12345678-6");
        p.condicion_iva = QStringLiteral("Consumidor Final");
        p.email = QStringLiteral("juan@example.com");
        p.fecha_cumpleanos = QStringLiteral("19800229");
        p.telefono_1 = QStringLiteral("11 4444-5555");
        p.telefono_2 = QStringLiteral("\"");
        p.telefono_3 = QStringLiteral("'); DROP TABLE personas; --");
        p.direccion = QStringLiteral("Av. Corrientes 1234");
        p.cp = QStringLiteral("1043");
        p.ciudad = QStringLiteral("ciudad");
        p.provincia = QStringLiteral("Buenos Aires");
        p.pais = QStringLiteral("Argentina");
        p.banco = QStringLiteral("Banco Nación");
        p.cta_bancaria = QStringLiteral("CBU 0110");
        p.notas = QStringLiteral("línea 1\r\nlínea 2");
        p.contacto1 = QStringLiteral("Ana");
        p.contacto2 = QStringLiteral("Luis");
        p.contacto3 = QStringLiteral("Eva");
        p.contacto1_telefono = QStringLiteral("1");
        p.contacto2_telefono = QStringLiteral("2");
        p.contacto3_telefono = QStringLiteral("3");
        return p;
    }

    static void conValores(TPersona &p, std::initializer_list<std::pair<qint64, QString>> valores)
    {
        // The list is cleared first, so each call gives the whole set of values that the next save
        // must leave behind.
        p.camposPersonalizados.clear();
        for (const auto &[idcampo, valor] : valores) {
            TCampoPersonalizadoData d;
            d.idcampopersonalizado = idcampo;
            d.valor = valor;
            p.camposPersonalizados.push_back(d);
        }
    }

    QStringList valoresGuardados(qint64 idpersona)
    {
        QStringList valores;
        // Rows are ordered by id so the result shows the order they were written in, and each
        // entry reads as idcampopersonalizado=valor.
        const Filas filas = db().consultar(QStringLiteral("SELECT idcampopersonalizado, valor FROM "
                                                          "campos_personalizados_data WHERE idpersona = :id ORDER BY id"),
                                           {{QStringLiteral(":id"), idpersona}});
        for (int i = 0; i < filas.cantidad(); ++i)
            valores << filas.valor(i, QStringLiteral("idcampopersonalizado")).toString() + QLatin1Char('=') +
                           filas.valor(i, QStringLiteral("valor")).toString();
        return valores;
    }

    // Answers the confirmation questions in tests that set its respuestas or respuestaPorDefecto.
    AvisadorGrabador avisador;
};

TEST_F(PersonasTest, SavedPersonReadsBackExactlyWithCustomValuesAndAuditRow)
{
    // campo(kind, name) creates a custom field definition. As the listing test shows, kind 0 is
    // offered to every person kind.
    const qint64 fecha = campo(0, QStringLiteral("Fecha de alta"));
    const qint64 legajo = campo(2, QStringLiteral("Legajo"));
    TPersona p = completa();
    // The empty Legajo value must still be saved and read back as its own entry, so the person
    // ends up with two custom values.
    conValores(p, {{fecha, QStringLiteral("nombre")}, {legajo, QString()}});
    // On success GuardarPersona writes the new id back into p.
    GuardarPersona(modulo, p);
    ASSERT_GT(p.id, 0);

    const TPersona leida = ObtenerPersona(db(), p.id).value();
    const TPersona esperada = completa();
    EXPECT_EQ(leida.id, p.id);
    EXPECT_EQ(leida.idtipopersona, esperada.idtipopersona);
    EXPECT_EQ(leida.nombre, esperada.nombre);
    EXPECT_EQ(leida.apellido, esperada.apellido);
    EXPECT_EQ(leida.dni, esperada.dni);
    EXPECT_EQ(leida.cuit, esperada.cuit);
    EXPECT_EQ(leida.condicion_iva, esperada.condicion_iva);
    EXPECT_EQ(leida.email, esperada.email);
    EXPECT_EQ(leida.fecha_cumpleanos, esperada.fecha_cumpleanos);
    EXPECT_EQ(leida.telefono_1, esperada.telefono_1);
    EXPECT_EQ(leida.telefono_2, esperada.telefono_2);
    EXPECT_EQ(leida.telefono_3, esperada.telefono_3);
    EXPECT_EQ(leida.direccion, esperada.direccion);
    EXPECT_EQ(leida.cp, esperada.cp);
    EXPECT_EQ(leida.ciudad, esperada.ciudad);
    EXPECT_EQ(leida.provincia, esperada.provincia);
    EXPECT_EQ(leida.pais, esperada.pais);
    EXPECT_EQ(leida.banco, esperada.banco);
    EXPECT_EQ(leida.cta_bancaria, esperada.cta_bancaria);
    EXPECT_EQ(leida.notas, esperada.notas);
    EXPECT_EQ(leida.contacto1, esperada.contacto1);
    EXPECT_EQ(leida.contacto2, esperada.contacto2);
    EXPECT_EQ(leida.contacto3, esperada.contacto3);
    EXPECT_EQ(leida.contacto1_telefono, esperada.contacto1_telefono);
    EXPECT_EQ(leida.contacto2_telefono, esperada.contacto2_telefono);
    EXPECT_EQ(leida.contacto3_telefono, esperada.contacto3_telefono);
    ASSERT_EQ(leida.camposPersonalizados.size(), 2u);
    EXPECT_EQ(leida.camposPersonalizados[0].campo, QStringLiteral("Fecha de alta"));
    EXPECT_EQ(leida.camposPersonalizados[0].valor, QStringLiteral("nombre"));
    EXPECT_EQ(leida.camposPersonalizados[1].campo, QStringLiteral("Legajo"));
    EXPECT_EQ(leida.camposPersonalizados[1].valor, QString());
    // A new person logs one line, Alta Persona, with the id followed by the first name and then
    // the surname.
    EXPECT_EQ(acciones(), QStringList{QStringLiteral("Alta Persona. ID=%1 , Juan \"el Tano\" apellido").arg(p.id)});
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM personas")), 1);
}

// Saving twice with the same values must not duplicate rows, and dropping a field from the list
// removes its stored value. Each save therefore replaces the whole set.
TEST_F(PersonasTest, CustomValuesAreRewrittenWholeOnEverySave)
{
    const qint64 a = campo(0, QStringLiteral("A"));
    const qint64 b = campo(0, QStringLiteral("B"));
    TPersona p = completa();
    conValores(p, {{a, QStringLiteral("1")}, {b, QStringLiteral("2")}});
    GuardarPersona(modulo, p);
    GuardarPersona(modulo, p);  // twice: still one row per field
    EXPECT_EQ(valoresGuardados(p.id), (QStringList{QStringLiteral("%1=1").arg(a), QStringLiteral("%1=2").arg(b)}));

    conValores(p, {{a, QStringLiteral("otro")}});
    p.nombre = QStringLiteral("Juana");
    GuardarPersona(modulo, p);
    EXPECT_EQ(valoresGuardados(p.id), QStringList{QStringLiteral("%1=otro").arg(a)});
    EXPECT_EQ(ObtenerPersona(db(), p.id).value().nombre, QStringLiteral("Juana"));
    // Once p holds an id, a save logs Modificacion Persona instead of Alta Persona.
    EXPECT_EQ(acciones().last(), QStringLiteral("Modificacion Persona. ID=%1 , Juana apellido").arg(p.id));
}

// The trigger lets the save's earlier statements run and then makes the value insert fail. The
// checks show that the whole save is undone together: the old values, the old name and the history
// stay as they were.
TEST_F(PersonasTest, FailureWhileRewritingValuesLosesNothing)
{
    const qint64 a = campo(0, QStringLiteral("A"));
    TPersona p = completa();
    conValores(p, {{a, QStringLiteral("viejo")}});
    GuardarPersona(modulo, p);
    const QStringList historialAntes = acciones();
    // RAISE(ABORT) fails only an insert whose value is falla, and GuardarPersona reports that
    // failure as ErrorSql.
    db().ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON campos_personalizados_data "
                                 "WHEN NEW.valor = 'falla' BEGIN SELECT RAISE(ABORT, 'falla'); END"));

    // An edit: the delete of the old values already ran when the insert fails.
    TPersona editada = p;
    editada.nombre = QStringLiteral("Cambiado");
    conValores(editada, {{a, QStringLiteral("falla")}});
    EXPECT_THROW(GuardarPersona(modulo, editada), ErrorSql);
    EXPECT_EQ(valoresGuardados(p.id), QStringList{QStringLiteral("%1=viejo").arg(a)});
    EXPECT_EQ(ObtenerPersona(db(), p.id).value().nombre, p.nombre);
    EXPECT_EQ(acciones(), historialAntes);

    // A new person: no half-written row, and the object keeps no id.
    TPersona nueva = completa();
    conValores(nueva, {{a, QStringLiteral("falla")}});
    EXPECT_THROW(GuardarPersona(modulo, nueva), ErrorSql);
    // The id of the undone insert is not kept, so the object does not point at a row that was
    // never written.
    EXPECT_EQ(nueva.id, 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM personas")), 1);
    EXPECT_EQ(acciones(), historialAntes);
}

TEST_F(PersonasTest, MissingPersonLoadsNothing)
{
    // Zero, a negative id and an id with no row all give an empty optional.
    EXPECT_FALSE(ObtenerPersona(db(), 0));
    EXPECT_FALSE(ObtenerPersona(db(), -3));
    EXPECT_FALSE(ObtenerPersona(db(), 99));
}

// Only the whole document matches: neither a prefix of it nor a quoted OR condition finds
// anything.
TEST_F(PersonasTest, DocumentLookupIsExact)
{
    persona({.tipo = 1, .apellido = "Gómez", .nombre = "Ana", .dni = "12345678"});
    EXPECT_TRUE(ExistePersona(db(), QStringLiteral("12345678")));
    EXPECT_FALSE(ExistePersona(db(), QStringLiteral("1234567")));
    EXPECT_FALSE(ExistePersona(db(), QStringLiteral("\" OR 1=1 --")));
}

// The three definitions get ids 1 to 3, and the raw insert with no kind is expected to get id 4.
// General definitions (kind 0 or no kind) come first, ordered by id, followed by those of the
// requested kind. Passing -1 returns all of them, with kind 2 before kind 3.
TEST_F(PersonasTest, CustomFieldsOfAKindComeAfterThoseOfEveryone)
{
    const qint64 garante = campo(3, QStringLiteral("Recibo de sueldo"));
    const qint64 todos = campo(0, QStringLiteral("Apodo"));
    const qint64 inquilino = campo(2, QStringLiteral("Mascotas"));
    db().ejecutar(QStringLiteral("INSERT INTO campos_personalizados (idtipopersona, nombre_campo, nombre_variable) "
                                 "VALUES (NULL, 'Sin tipo', 'Sin_tipo')"));
    auto ids = [](const std::vector<TCampoPersonalizado> &campos) {
        QList<qint64> lista;
        for (const TCampoPersonalizado &c : campos)
            lista << c.id;
        return lista;
    };
    EXPECT_EQ(ids(ObtenerCamposPersonalizados(db(), 2)), (QList<qint64>{todos, 4, inquilino}));
    // Kind 1 has no definitions of its own, so it sees only the general ones.
    EXPECT_EQ(ids(ObtenerCamposPersonalizados(db(), 1)), (QList<qint64>{todos, 4}));
    EXPECT_EQ(ids(ObtenerCamposPersonalizados(db(), -1)), (QList<qint64>{todos, 4, inquilino, garante}));
}

// Saving a new definition fills in its id and its variable name. The variable is built from the
// name, trimmed, with inner spaces turned into underscores and quotes kept. An edit rebuilds the
// variable from the new name.
TEST_F(PersonasTest, CustomFieldDefinitionKeepsItsKindWhenEdited)
{
    TCampoPersonalizado c;
    c.nombre = QStringLiteral("  Fecha de ingreso \"A\" ");
    c.idtipopersona = 2;
    GuardarCampoPersonalizado(db(), c);
    ASSERT_GT(c.id, 0);
    EXPECT_EQ(c.variable, QStringLiteral("Fecha_de_ingreso_\"A\""));

    c.nombre = QStringLiteral("Ingreso");
    c.idtipopersona = 3;  // not written by an edit
    GuardarCampoPersonalizado(db(), c);
    const std::vector<TCampoPersonalizado> campos = ObtenerCamposPersonalizados(db(), -1);
    ASSERT_EQ(campos.size(), 1u);
    EXPECT_EQ(campos[0].nombre, QStringLiteral("Ingreso"));
    EXPECT_EQ(campos[0].variable, QStringLiteral("Ingreso"));
    EXPECT_EQ(campos[0].idtipopersona, 2);
}

// ListarPersonas(kind) sorts by surname ignoring accents and case, and kind 0 lists every person.
// PersonaCoincide needs every word of the search to appear in the person's fields, ignoring
// accents and case, and compares a CUIT by its digits alone.
TEST_F(PersonasTest, ListAndSearchOfAKind)
{
    persona({.tipo = 1, .apellido = "Pérez", .nombre = "José", .dni = "20111222", .cuit = "20-20111222-3"});
    persona({.tipo = 1, .apellido = "álvarez", .nombre = "Ana"});
    persona({.tipo = 2, .apellido = "Pereyra", .nombre = "Zoe"});
    const std::vector<TPersona> propietarios = ListarPersonas(db(), 1);
    ASSERT_EQ(propietarios.size(), 2u);
    EXPECT_EQ(propietarios[0].apellido, QStringLiteral("álvarez"));  // accents and case do not move a name
    EXPECT_EQ(propietarios[1].apellido, QStringLiteral("Pérez"));
    EXPECT_EQ(ListarPersonas(db(), 0).size(), 3u);

    const TPersona &jose = propietarios[1];
    EXPECT_TRUE(PersonaCoincide(jose, QStringLiteral("perez jose")));
    EXPECT_TRUE(PersonaCoincide(jose, QStringLiteral("JOSÉ")));
    EXPECT_TRUE(PersonaCoincide(jose, QStringLiteral("20201112223")));  // CUIT digits without dashes
    // A blank search matches anyone.
    EXPECT_TRUE(PersonaCoincide(jose, QStringLiteral("  ")));
    // Both words must match, and Ana appears in none of José's fields.
    EXPECT_FALSE(PersonaCoincide(jose, QStringLiteral("perez ana")));
}

// Each case makes a fresh person of the given kind, links it one way, and expects
// BloqueoBorrarPersona to return the message the user would see, or an empty text when nothing
// blocks. EliminarPersona must agree with it. It first asks kPreguntaEliminarPersona, answered yes
// here. It then either deletes the person and logs Borrar with the kind's name, or shows the block
// message as a second notice and logs nothing.
TEST_F(PersonasTest, DeletionIsBlockedByEveryReference)
{
    // A property block is reported as this text, a line break, and the address as street, number,
    // floor and flat.
    const QString enInmuebles = QStringLiteral("No se puede borrar, existen inmuebles que tienen esta persona asignada.");
    struct Caso {
        const char *descripcion;
        int tipo;
        // Receives the new person's id and creates the reference under test.
        std::function<void(qint64)> referir;
        QString mensaje;  // empty: the person is deleted
    };
    const std::vector<Caso> casos = {
        {"tenant of a contract", 2, [&](qint64 id) { contratoCon(QStringLiteral("idinquilino"), id); },
         kPersonaEnContratos},
        {"second tenant", 2, [&](qint64 id) { contratoCon(QStringLiteral("idinquilino2"), id); }, kPersonaEnContratos},
        {"guarantor 1", 3, [&](qint64 id) { contratoCon(QStringLiteral("idgarante1"), id); }, kPersonaEnContratos},
        {"guarantor 2", 3, [&](qint64 id) { contratoCon(QStringLiteral("idgarante2"), id); }, kPersonaEnContratos},
        {"guarantor 3", 3, [&](qint64 id) { contratoCon(QStringLiteral("idgarante3"), id); }, kPersonaEnContratos},
        {"first owner", 1,
         [&](qint64 id) {
             inmueble({.propietario = id, .calle = "Thames", .numero = "890", .piso = "3", .depto = "B"});
         },
         enInmuebles + QStringLiteral("\rThames 890 3 B")},
        {"second owner", 1,
         [&](qint64 id) {
             inmueble({.propietario = persona({.tipo = 1, .apellido = "Y", .nombre = "X"}),
                       .calle = "Lavalle",
                       .numero = "12",
                       .piso = "3",
                       .depto = "B",
                       .propietario2 = id});
         },
         enInmuebles + QStringLiteral("\rLavalle 12 3 B")},
        {"further owner", 1,
         [&](qint64 id) {
             // The property belongs to another owner, and the person is linked to it only through
             // a personas_inmueble row.
             const qint64 i = inmueble({.propietario = persona({.tipo = 1, .apellido = "Y", .nombre = "X"}),
                                        .calle = "Paraná",
                                        .numero = "5",
                                        .piso = "3",
                                        .depto = "B"});
             db().insertar(QStringLiteral("INSERT INTO personas_inmueble (idpersona, idinmueble) VALUES (:p, :i)"),
                           {{QStringLiteral(":p"), id}, {QStringLiteral(":i"), i}});
         },
         enInmuebles + QStringLiteral("\rParaná 5 3 B")},
        // A tenant or guarantor named as owner gets the other line break.
        {"tenant as owner", 2,
         [&](qint64 id) { inmueble({.propietario = id, .calle = "Soler", .numero = "7", .piso = "3", .depto = "B"}); },
         enInmuebles + QStringLiteral("\r\nSoler 7 3 B")},
        {"contract before property", 1,
         [&](qint64 id) {
             // Both a property and a contract refer to the person, and the contract message is the
             // one expected.
             inmueble({.propietario = id, .calle = "Soler", .numero = "7", .piso = "3", .depto = "B"});
             contratoCon(QStringLiteral("idgarante2"), id);
         },
         kPersonaEnContratos},
        // Further-owner rows of a deleted property stay behind; they refer to nothing.
        {"further owner of a deleted property", 1,
         [&](qint64 id) {
             // No property with id 999 is created, so this link row points at nothing.
             db().insertar(QStringLiteral("INSERT INTO personas_inmueble (idpersona, idinmueble) VALUES (:p, 999)"),
                           {{QStringLiteral(":p"), id}});
         },
         QString()},
        {"unreferenced owner", 1, [](qint64) {}, QString()},
        {"unreferenced guarantor", 3, [](qint64) {}, QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descripcion);
        const qint64 id = persona({.tipo = c.tipo, .apellido = "Sosa", .nombre = "Rita"});
        c.referir(id);
        EXPECT_EQ(BloqueoBorrarPersona(db(), id), c.mensaje);

        // A new recorder for each case keeps the notice indices starting at 0, and its single yes
        // answers the confirmation.
        AvisadorGrabador grabador;
        grabador.respuestas = {true};
        // Counted before deleting, so the test can check for exactly one new history line on
        // success and none when blocked.
        const int filasHistorial = static_cast<int>(acciones().size());
        const bool borrada = EliminarPersona(modulo, grabador, id);
        EXPECT_EQ(borrada, c.mensaje.isEmpty());
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM personas WHERE id = :id"), {{QStringLiteral(":id"), id}}),
                  borrada ? 0 : 1);
        // The confirmation is asked even when the person is blocked, and it is always the first
        // notice.
        ASSERT_GE(grabador.avisos.size(), 1u);
        EXPECT_EQ(grabador.avisos[0].texto, kPreguntaEliminarPersona);
        if (borrada) {
            ASSERT_EQ(acciones().size(), filasHistorial + 1);
            EXPECT_EQ(acciones().last(),
                      QStringLiteral("Borrar %1. ID=%2 , Rita Sosa").arg(TPersona::nombreTipo(c.tipo)).arg(id));
        } else {
            ASSERT_EQ(grabador.avisos.size(), 2u);
            EXPECT_EQ(grabador.avisos[1].texto, c.mensaje);
            EXPECT_EQ(acciones().size(), filasHistorial);
        }
    }
}

TEST_F(PersonasTest, DeletionAnsweredNoKeepsThePerson)
{
    const qint64 id = persona({.tipo = 2, .apellido = "Sosa", .nombre = "Rita"});
    // Answering no returns false before anything is deleted or logged.
    avisador.respuestas = {false};
    EXPECT_FALSE(EliminarPersona(modulo, avisador, id));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM personas")), 1);
    EXPECT_TRUE(acciones().isEmpty());
}

// While the guarantor's contract exists, the deletion is refused. Once that contract row is gone
// it succeeds, and the person's custom field values are deleted along with it.
TEST_F(PersonasTest, GuarantorCanBeDeletedOnceItsContractIsGone)
{
    const qint64 id = persona({.tipo = 3, .apellido = "Sosa", .nombre = "Rita"});
    const qint64 idcampo = campo(0, QStringLiteral("A"));
    db().insertar(QStringLiteral("INSERT INTO campos_personalizados_data (idcampopersonalizado, idpersona, valor) "
                                 "VALUES (:c, :p, 'x')"),
                  {{QStringLiteral(":c"), idcampo}, {QStringLiteral(":p"), id}});
    const qint64 contrato = contratoCon(QStringLiteral("idgarante1"), id);
    // Every question is answered yes, so only the contract decides the outcome.
    avisador.respuestaPorDefecto = true;
    EXPECT_FALSE(EliminarPersona(modulo, avisador, id));
    db().ejecutar(QStringLiteral("DELETE FROM contratos WHERE id = :id"), {{QStringLiteral(":id"), contrato}});
    EXPECT_TRUE(EliminarPersona(modulo, avisador, id));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM campos_personalizados_data")), 0);
}

}  // namespace
