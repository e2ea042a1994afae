/*
 * Tests the CLI commands for users, the single password, the action history and the configuration.
 * prueba::correr runs a command with optional text fed as standard input and returns a Corrida
 * holding the status, the errors and the output read as a JSON object or list. The fixture's
 * OficinaDatos supplies an office database plus helpers to count rows, add rows and list logged
 * actions. Each test can therefore check both what was printed and what was stored. Steps within a
 * test build on each other: later logins rely on the users and passwords created earlier in the
 * same test.
 */
#include "cli/tenvoracli.h"
#include "cli/corrida.h"

#include "core/claveacceso.h"
#include "core/reloj.h"
#include "support/datos/datosprueba.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::Corrida;
using prueba::correr;

class UsuariosCliTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Reloj::fijarHoy({});
        QDir::setCurrent(QDir::tempPath());
    }
    prueba::OficinaDatos oficina;
};

TEST_F(UsuariosCliTest, UsuariosYLogin)
{
    // No users and no password: nothing to ask.
    Corrida sinLogin = correr({"login"});
    ASSERT_EQ(sinLogin.estado, 0) << sinLogin.errores.toStdString();
    // With no users, login succeeds as an empty user with id 0.
    EXPECT_EQ(sinLogin.objeto(), (QJsonObject{{"usuario", ""}, {"idusuario", 0}}));

    // The password is read as one line from standard input, not taken from the arguments.
    const Corrida ana = correr({"usuario-nuevo", "ana"}, "Clave1\n");
    ASSERT_EQ(ana.estado, 0) << ana.errores.toStdString();
    // A double quote in the name checks that the name is stored and logged as plain text.
    const Corrida juan = correr({"usuario-nuevo", "ju\"an"}, "Clave1\n");
    ASSERT_EQ(juan.estado, 0) << juan.errores.toStdString();
    const qint64 idJuan = juan.objeto().value("idusuario").toInteger();
    // A repeated user name is refused with status 1.
    EXPECT_EQ(correr({"usuario-nuevo", "ana"}, "Otra\n").estado, 1);
    // Passwords containing blanks are refused before any user is created.
    const Corrida invalida = correr({"usuario-nuevo", "beto"}, "con blancos\n");
    EXPECT_EQ(invalida.estado, 1);
    EXPECT_TRUE(invalida.errores.startsWith("La clave sólo puede tener letras"));
    // No stored clave may contain the typed password, so passwords are never kept as plain text.
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM usuarios WHERE clave LIKE '%Clave1%'"), 0);

    EXPECT_EQ(correr({"login"}).estado, 2);  // users exist: --usuario is needed
    const Corrida valido = correr({"login", "--usuario", "ju\"an"}, "Clave1\n");
    ASSERT_EQ(valido.estado, 0) << valido.errores.toStdString();
    EXPECT_EQ(valido.objeto(), (QJsonObject{{"usuario", "ju\"an"}, {"idusuario", idJuan}}));
    // A wrong password gets a generic message that does not reveal whether the user or the
    // password was wrong.
    const Corrida erroneo = correr({"login", "--usuario", "ana"}, "Clave2\n");
    EXPECT_EQ(erroneo.estado, 1);
    EXPECT_EQ(erroneo.errores, "Error. Los datos no son válidos.\n");

    // After a user is removed, that user's login fails, and removing the same user again is
    // refused with status 1.
    ASSERT_EQ(correr({"usuario-baja", "ana"}).estado, 0);
    EXPECT_EQ(correr({"login", "--usuario", "ana"}, "Clave1\n").estado, 1);
    EXPECT_EQ(correr({"usuario-baja", "ana"}).estado, 1);

    const QStringList acciones = oficina.acciones();
    // The log entries that follow the first two must appear in this order. The usage error and the
    // second, refused baja add nothing to the log, since the list ends with the failed login.
    EXPECT_EQ(acciones.mid(2), (QStringList{"Ingreso valido usuario", "Error ingreso usuario", "Baja usuario: ana",
                                            "Error ingreso usuario"}));
    // The history row records the session user's exact name, quote included, together with the id
    // returned at creation.
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM historial_acciones WHERE usuario_sesion = 'ju\"an' "
                             "AND idusuario_sesion = :id",
                             {{":id", idJuan}}),
              1);
}

TEST_F(UsuariosCliTest, ClaveUnica)
{
    // A confirmation that differs from the new password is refused with both lines of the message.
    const Corrida distintas = correr({"clave-unica"}, "abc\nabd\n");
    EXPECT_EQ(distintas.estado, 1);
    EXPECT_EQ(distintas.errores, "Error al intentar cambiar la clave.\nAmbas claves no coinciden.\n");
    // Two empty lines are also refused.
    EXPECT_EQ(correr({"clave-unica"}, "\n\n").estado, 1);
    const Corrida cambio = correr({"clave-unica"}, "Nueva9\nNueva9\n");
    ASSERT_EQ(cambio.estado, 0) << cambio.errores.toStdString();
    // After a successful change, the stored p1 is in hash form.
    EXPECT_TRUE(ClaveAcceso::esHash(oficina.db().valor("SELECT p1 FROM configuracion").toString()));

    // With a single password there is no user, so --usuario is a usage error.
    EXPECT_EQ(correr({"login", "--usuario", "x"}, "Nueva9\n").estado, 2);
    EXPECT_EQ(correr({"login"}, "Nueva8\n").estado, 1);
    EXPECT_EQ(correr({"login"}, "Nueva9\n").estado, 0);

    // --blanquear clears the stored password to an empty value.
    ASSERT_EQ(correr({"clave-unica", "--blanquear"}).estado, 0);
    EXPECT_EQ(oficina.db().valor("SELECT p1 FROM configuracion").toString(), QString());
    // The refused change attempts log nothing; the one error entry comes from the wrong-password
    // login.
    EXPECT_EQ(oficina.acciones(), (QStringList{"Cambio clave unica", "Error clave unica", "Ingreso valido clave unica",
                                               "Blanqueo clave unica"}));
}

TEST_F(UsuariosCliTest, Historial)
{
    // Five rows share the same date and time and differ only in their action text and contract id,
    // which runs from 10 to 50.
    for (int i = 1; i <= 5; ++i)
        oficina.fila("historial_acciones", {{"sn", "PC"}, {"fecha", "20250602"}, {"hora", "101500"},
                                            {"accion", QStringLiteral("Paso \"%1\"").arg(i)}, {"idcontrato", i * 10}});
    const Corrida todo = correr({"historial", "--limite", "2"});
    ASSERT_EQ(todo.estado, 0) << todo.errores.toStdString();
    ASSERT_EQ(todo.lista().size(), 2);
    // --limite 2 returns two entries, and the first is the last row inserted. The date is printed
    // as dd/MM/yyyy and the time as HH:mm:ss, and the referenced contract is reported as Contrato
    // Borrado.
    EXPECT_EQ(todo.lista()[0].toObject(), (QJsonObject{{"fecha", "02/06/2025"}, {"hora", "10:15:00"},
                                                      {"accion", "Paso \"5\""}, {"contrato", "Contrato Borrado"},
                                                      {"pc", "PC"}}));
    // The two filters together leave only the third row.
    const Corrida filtrado = correr({"historial", "--accion", "\"3\"", "--contrato", "3"});
    ASSERT_EQ(filtrado.estado, 0);
    ASSERT_EQ(filtrado.lista().size(), 1);
    EXPECT_EQ(filtrado.lista()[0].toObject().value("accion"), "Paso \"3\"");
    // An empty --limite removes the limit, so all five rows come back.
    EXPECT_EQ(correr({"historial", "--limite", ""}).lista().size(), 5);
}

TEST_F(UsuariosCliTest, Configuracion)
{
    // Changing the database directly shows up under Misc/NombreEmpresa, so that key is read from
    // the configuracion table.
    oficina.db().ejecutar("UPDATE configuracion SET nombre_empresa = 'Sur'");
    const Corrida todo = correr({"configuracion"});
    ASSERT_EQ(todo.estado, 0) << todo.errores.toStdString();
    EXPECT_EQ(todo.objeto().value("Misc/NombreEmpresa"), "Sur");
    EXPECT_EQ(todo.objeto().value("configuracion/impuesto3"), "Luz");
    EXPECT_EQ(todo.objeto().value("Recibo-C/Arriba"), "50");
    EXPECT_TRUE(todo.objeto().contains("ServiciosOnline/BackupServidor"));
    EXPECT_FALSE(todo.objeto().contains("ServiciosOnline/BackupClave"));  // secrets are left out

    // A key with a value sets that one setting and prints just that pair; the next full listing
    // shows the new value.
    const Corrida una = correr({"configuracion", "Recibo-C/Arriba", "65"});
    ASSERT_EQ(una.estado, 0) << una.errores.toStdString();
    EXPECT_EQ(una.objeto(), (QJsonObject{{"Recibo-C/Arriba", "65"}}));
    EXPECT_EQ(correr({"configuracion"}).objeto().value("Recibo-C/Arriba"), "65");

    // A decimal with a comma is refused with a message naming the key's last part and quoting the
    // value.
    const Corrida mala = correr({"configuracion", "Recibo-C/Arriba", "6,5"});
    EXPECT_EQ(mala.estado, 1);
    EXPECT_EQ(mala.errores, "El valor de \"Arriba\" debe ser un número entero no negativo: \"6,5\".\n");
    // An unknown key fails with status 1, while a key with no value is a usage error with status
    // 2.
    EXPECT_EQ(correr({"configuracion", "Misc/NoExiste", "1"}).estado, 1);
    EXPECT_EQ(correr({"configuracion", "Recibo-C/Arriba"}).estado, 2);
    // Only the one successful change is logged; the refused attempts leave no entry.
    EXPECT_EQ(oficina.acciones(), QStringList{"Cambios en Configuración"});
}

}  // namespace
}  // namespace tenvora
