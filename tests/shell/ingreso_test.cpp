/*
 * Tests Ingreso, the login logic over the office database. tipoRequerido asks for no login, for
 * the single password in configuracion.p1, or for a per-user login whenever usuarios has any row.
 * Both login methods check a trimmed password, replace an older encrypted value with a hash on the
 * first success, set the module's session user and write audit rows. agregarUsuario,
 * darDeBajaUsuario and cambiarClaveUnica manage accounts and the single password. The clock is
 * fixed to 2 June 2025 so that retirement dates are predictable.
 */
#include "shell/ingreso.h"

#include "core/claveacceso.h"
#include "core/errorconversion.h"
#include "core/reloj.h"
#include "shell/oficinashell.h"
#include "support/datos/datosprueba.h"

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;
using tenvora::prueba::DatosEn;
using tenvora::prueba::OficinaShell;

namespace {

class IngresoTest : public ::testing::Test {
protected:
    IngresoTest() { Reloj::fijarHoy(QDate(2025, 6, 2)); }
    // Clears the fixed date so later tests use the real clock.
    ~IngresoTest() override { Reloj::fijarHoy(QDate()); }

    // Inserts a user row directly, so the password is stored exactly as given, whether a hash or
    // an older encrypted value.
    qint64 usuario(const QString &nombre, const QString &clave, const QString &baja = {})
    {
        return datos.fila(QStringLiteral("usuarios"), {{QStringLiteral("usuario"), nombre},
                                                       {QStringLiteral("clave"), clave},
                                                       {QStringLiteral("ultimo_acceso"), QString()},
                                                       {QStringLiteral("fecha_baja"), baja}});
    }
    QString claveDe(qint64 id)
    {
        return o.db().valor(QStringLiteral("SELECT clave FROM usuarios WHERE id = :id"), {{":id", id}}).toString();
    }
    QString p1() { return o.db().valor(QStringLiteral("SELECT p1 FROM configuracion")).toString(); }
    // Audit lines as "accion|usuario_sesion|idusuario_sesion".
    QStringList historial()
    {
        QStringList lineas;
        for (const QVariantList &f : o.db().consultar(QStringLiteral(
                 "SELECT accion, usuario_sesion, idusuario_sesion FROM historial_acciones ORDER BY id")).filas)
            lineas << f.value(0).toString() + "|" + f.value(1).toString() + "|" + f.value(2).toString();
        return lineas;
    }

    OficinaShell o;
    DatosEn datos{o.db()};
    // A fixed phrase, used both to build older-form passwords and by Ingreso to read them.
    Cifrador cifrador{QStringLiteral("frase de la oficina")};
    Ingreso ingreso{o.modulo, cifrador};
};

TEST_F(IngresoTest, QueIngresoCorresponde)
{
    EXPECT_EQ(ingreso.tipoRequerido(), Ingreso::Tipo::Ninguno);
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET p1 = :p"), {{":p", ClaveAcceso::generar("abc", 1000)}});
    EXPECT_EQ(ingreso.tipoRequerido(), Ingreso::Tipo::ClaveUnica);
    // Any user row, even a retired one, asks for the user login; p1 plays no part.
    usuario(QStringLiteral("ana"), ClaveAcceso::generar("abc", 1000), QStringLiteral("20240101"));
    EXPECT_EQ(ingreso.tipoRequerido(), Ingreso::Tipo::Usuario);
    EXPECT_TRUE(ingreso.nombresUsuarios().isEmpty());
    EXPECT_FALSE(ingreso.ingresarUsuario(QStringLiteral("ana"), QStringLiteral("abc")));
}

// Names that would break a pasted condition are plain values: "usuario"
// does not turn into the column and take the first row's password.
TEST_F(IngresoTest, UsuariosConNombresDificilesYClavesIguales)
{
    Ingreso alta(o.modulo, cifrador);
    const qint64 ana = alta.agregarUsuario(QStringLiteral("ana"), QStringLiteral("Igual123"));
    const qint64 usu = alta.agregarUsuario(QStringLiteral("usuario"), QStringLiteral("Otra456"));
    const qint64 juan = alta.agregarUsuario(QStringLiteral("ju\"an"), QStringLiteral("Igual123"));
    // Equal passwords give different stored values, and no stored value contains the clear text.
    EXPECT_NE(claveDe(ana), claveDe(juan));
    for (const qint64 id : {ana, usu, juan}) {
        EXPECT_TRUE(ClaveAcceso::esHash(claveDe(id)));
        EXPECT_FALSE(claveDe(id).contains(QStringLiteral("Igual123")) || claveDe(id).contains(QStringLiteral("Otra456")));
    }
    EXPECT_EQ(ingreso.nombresUsuarios(), (QStringList{"ana", "usuario", "ju\"an"}));

    struct Caso {
        QString nombre;
        QString clave;
        bool valido;
    };
    const Caso casos[] = {
        {QStringLiteral("usuario"), QStringLiteral("Igual123"), false},
        {QStringLiteral("ju\"an"), QStringLiteral("Otra456"), false},
        {QStringLiteral("nadie"), QStringLiteral("Igual123"), false},
        {QStringLiteral("ju\"an"), QStringLiteral("  Igual123 "), true},  // trimmed
        {QStringLiteral("usuario"), QStringLiteral("Otra456"), true},
    };
    for (const Caso &c : casos) {
        // A fresh module per case, opened on the same database file, so the session fields start
        // empty.
        TDModule1 modulo;
        QString error;
        ASSERT_TRUE(modulo.abrirArchivo(o.archivoBase(), &error));
        Ingreso intento(modulo, cifrador);
        EXPECT_EQ(intento.ingresarUsuario(c.nombre, c.clave), c.valido) << c.nombre.toStdString();
        EXPECT_EQ(modulo.UsuarioSistema, c.valido ? c.nombre : QString());
        // The session id stays 0 on failure and holds the matching user's row id on success.
        EXPECT_EQ(modulo.IDUsuarioSistema, !c.valido ? 0 : c.nombre == "usuario" ? usu : juan);
    }
    // Additions record an empty session user and id 0, each failed attempt writes "Error ingreso
    // usuario", and each success writes the user's name and id.
    EXPECT_EQ(historial(), (QStringList{"Alta usuario: ana||0", "Alta usuario: usuario||0", "Alta usuario: ju\"an||0",
                                        "Error ingreso usuario||0", "Error ingreso usuario||0",
                                        "Error ingreso usuario||0",
                                        QStringLiteral("Ingreso valido usuario|ju\"an|%1").arg(juan),
                                        QStringLiteral("Ingreso valido usuario|usuario|%1").arg(usu)}));
}

TEST_F(IngresoTest, FormaAntiguaSeReemplazaUnaVez)
{
    // An older-form password: the value encrypted with the office cipher.
    const qint64 id = usuario(QStringLiteral("ana"), cifrador.cifrar(QStringLiteral("Vieja1")));
    EXPECT_FALSE(ingreso.ingresarUsuario(QStringLiteral("ana"), QStringLiteral("Otra")));
    // A failed attempt leaves the older form untouched.
    EXPECT_FALSE(ClaveAcceso::esHash(claveDe(id)));  // a wrong password changes nothing
    EXPECT_TRUE(ingreso.ingresarUsuario(QStringLiteral("ana"), QStringLiteral("Vieja1")));
    const QString hash = claveDe(id);
    EXPECT_TRUE(ClaveAcceso::esHash(hash));
    EXPECT_TRUE(ingreso.ingresarUsuario(QStringLiteral("ana"), QStringLiteral("Vieja1")));
    EXPECT_EQ(claveDe(id), hash);  // replaced once

    // The single password is stored in the older encrypted form.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET p1 = :p"), {{":p", cifrador.cifrar("Unica2")}});
    EXPECT_FALSE(ingreso.ingresarClaveUnica(QStringLiteral("Unica3")));
    // The entered password is trimmed, and the first success replaces p1 with a hash.
    EXPECT_TRUE(ingreso.ingresarClaveUnica(QStringLiteral(" Unica2 ")));
    EXPECT_TRUE(ClaveAcceso::esHash(p1()));
    EXPECT_TRUE(ingreso.ingresarClaveUnica(QStringLiteral("Unica2")));
    // The session user still comes from ana's earlier user login.
    EXPECT_EQ(o.modulo.UsuarioSistema, QStringLiteral("ana"));  // the password login does not touch it
    // mid(3) skips the three rows from ana's user logins; the password rows carry the current
    // session, ana with id 1.
    EXPECT_EQ(historial().mid(3), (QStringList{"Error clave unica|ana|1", "Ingreso valido clave unica|ana|1",
                                               "Ingreso valido clave unica|ana|1"}));
}

TEST_F(IngresoTest, UsuariosRetirados)
{
    Ingreso alta(o.modulo, cifrador);
    alta.agregarUsuario(QStringLiteral("ana"), QStringLiteral("abc"));
    // A name equal after trimming, a password containing a space, and a blank name are all
    // rejected.
    EXPECT_THROW(alta.agregarUsuario(QStringLiteral(" ana "), QStringLiteral("xyz")), ErrorConversion);
    EXPECT_THROW(alta.agregarUsuario(QStringLiteral("beto"), QStringLiteral("con blanco")), ErrorConversion);
    EXPECT_THROW(alta.agregarUsuario(QStringLiteral("  "), QStringLiteral("abc")), ErrorConversion);
    alta.darDeBajaUsuario(QStringLiteral("ana"));
    // The retirement date is the fixed date set in the fixture.
    EXPECT_EQ(o.db().valor(QStringLiteral("SELECT fecha_baja FROM usuarios")).toString(), QStringLiteral("20250602"));
    // Retiring an already retired user throws.
    EXPECT_THROW(alta.darDeBajaUsuario(QStringLiteral("ana")), ErrorConversion);
    EXPECT_FALSE(ingreso.ingresarUsuario(QStringLiteral("ana"), QStringLiteral("abc")));
    // The name is free again once retired.
    alta.agregarUsuario(QStringLiteral("ana"), QStringLiteral("nueva"));
    EXPECT_TRUE(ingreso.ingresarUsuario(QStringLiteral("ana"), QStringLiteral("nueva")));
    // The re-added name gets a new row, id 2, and the login uses that row.
    EXPECT_EQ(o.modulo.IDUsuarioSistema, 2);
}

TEST_F(IngresoTest, CambiarClaveUnica)
{
    AvisadorGrabador avisos;
    // A mismatch changes nothing and shows one error.
    EXPECT_EQ(ingreso.cambiarClaveUnica(QStringLiteral("abc"), QStringLiteral("abC"), avisos),
              Ingreso::Cambio::NoCoinciden);
    EXPECT_EQ(avisos.textos(), QStringList{Ingreso::kErrorNoCoinciden});
    EXPECT_EQ(ingreso.cambiarClaveUnica(QStringLiteral("Nueva1"), QStringLiteral("Nueva1"), avisos),
              Ingreso::Cambio::Cambiada);
    const QString guardada = p1();
    EXPECT_TRUE(ClaveAcceso::esHash(guardada));
    EXPECT_EQ(ingreso.tipoRequerido(), Ingreso::Tipo::ClaveUnica);

    // Empty passwords ask for confirmation to clear: the first answer refuses and keeps p1, the
    // second accepts and clears it.
    avisos.respuestas = {false, true};
    EXPECT_EQ(ingreso.cambiarClaveUnica({}, {}, avisos), Ingreso::Cambio::SinConfirmar);
    EXPECT_EQ(p1(), guardada);
    EXPECT_EQ(ingreso.cambiarClaveUnica({}, {}, avisos), Ingreso::Cambio::Blanqueada);
    EXPECT_EQ(p1(), QString());
    EXPECT_EQ(avisos.textos().mid(1), (QStringList{Ingreso::kPreguntaBlanqueo, Ingreso::kPreguntaBlanqueo}));
    // With p1 empty and no users, no login is required again.
    EXPECT_EQ(ingreso.tipoRequerido(), Ingreso::Tipo::Ninguno);
    // Only the actual change and the clearing are recorded, not the mismatch or the refused
    // clearing.
    EXPECT_EQ(datos.acciones(), (QStringList{"Cambio clave unica", "Blanqueo clave unica"}));
}

}  // namespace
