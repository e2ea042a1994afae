/*
 * Checks how portal connection settings are gathered and validated. The first test puts a value
 * for each setting in the office database, in tenvora.ini and in the environment, then reads back
 * which source wins for each one. The second test feeds missing or malformed server and port
 * values to abrir and expects an exact message, with the connection never opened.
 */
#include "online/ajustesportal.h"

#include "core/archivoini.h"
#include "core/cifrador.h"
#include "support/oficinaprueba.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

TEST(AjustesPortal, ElEntornoGanaAlIniYLaBaseCompletaLoQueFalta)
{
    prueba::OficinaPrueba oficina(prueba::OficinaPrueba::Base::Actual);
    const ArchivoIni ini(oficina.ruta(QStringLiteral("tenvora.ini")));
    const Cifrador cifrador = Cifrador::deLaOficina(ini);
    // Server, password and base are stored ciphered with the office's own cipher in configuracion.
    // This is where they are found when the ini doesn't supply them.
    oficina.db().ejecutar(QStringLiteral("UPDATE configuracion SET test_titulo1 = :s, test_titulo3 = :c, test_titulo4 = :b"),
                          {{":s", cifrador.cifrar("db.portal")}, {":c", cifrador.cifrar("clave guardada")},
                           {":b", cifrador.cifrar("base guardada")}});
    ini.escribirTexto("ServiciosOnline", "PortalUsuario", "usuario-ini");
    ini.escribirTexto("ServiciosOnline", "PortalBase", "base-ini");
    ini.escribirTexto("ServiciosOnline", "PortalPuerto", "3307");
    ini.escribirTexto("ServiciosOnline", "PortalSinTLS", "1");
    ini.escribirTexto("Misc", "DOC", cifrador.cifrar("OFI-INI"));
    qputenv("TENVORA_PORTAL_BASE", "base-entorno");
    qputenv("TENVORA_PORTAL_CA", "/ca/del/entorno.crt");

    const AjustesPortal a = AjustesPortal::leer(ini, oficina.db());
    // The variables are unset right after reading and before any expectation can fail, so they
    // never reach later tests.
    qunsetenv("TENVORA_PORTAL_BASE");
    qunsetenv("TENVORA_PORTAL_CA");

    // Server and password come only from the database, and user and port from the ini. Base and CA
    // come from the environment, which wins over both the ini and the database.
    EXPECT_EQ(a.servidor, "db.portal");
    EXPECT_EQ(a.usuario, "usuario-ini");
    EXPECT_EQ(a.clave, "clave guardada");
    EXPECT_EQ(a.base, "base-entorno");
    EXPECT_EQ(a.puerto, "3307");
    EXPECT_EQ(a.archivoCA, "/ca/del/entorno.crt");
    EXPECT_TRUE(a.sinTLS);
    // The DOC value in Misc is stored ciphered and comes back deciphered as the client code.
    EXPECT_EQ(a.codigoCliente, "OFI-INI");
    // An ini with no PortalSinTLS entry leaves TLS on.
    EXPECT_FALSE(AjustesPortal::leer(ArchivoIni(oficina.ruta(QStringLiteral("otro.ini"))), oficina.db()).sinTLS);
}

TEST(AjustesPortal, UnAjusteFaltanteOMalEscritoSeRechazaSinConectar)
{
    struct Caso {
        const char *servidor;
        const char *puerto;
        const char *mensaje;
    };
    const char *faltan = "Faltan los datos de conexión al servidor del portal (servidor, usuario y base: PortalServidor, "
                         "PortalUsuario y PortalBase en la sección ServiciosOnline de tenvora.ini).";
    for (const Caso &c : {Caso{"", "", faltan}, Caso{"127.0.0.1", "tres", "PortalPuerto debe ser un número de puerto entre 1 y 65535: \"tres\"."},
                          Caso{"127.0.0.1", "70000", "PortalPuerto debe ser un número de puerto entre 1 y 65535: \"70000\"."}}) {
        AjustesPortal a;
        a.servidor = QString::fromUtf8(c.servidor);
        a.puerto = QString::fromUtf8(c.puerto);
        a.usuario = QStringLiteral("u");
        a.base = QStringLiteral("b");
        BaseDatos portal;
        try {
            // User and base are filled, so only the server or port value decides which message
            // abrir throws.
            a.abrir(portal);
            ADD_FAILURE() << "sin error: " << c.puerto;
        } catch (const ErrorSincronizacion &e) {
            EXPECT_EQ(QString::fromStdString(e.what()), QString::fromUtf8(c.mensaje));
        }
        // abrir throws before opening, so the portal handle stays closed in every case.
        EXPECT_FALSE(portal.abierta());
    }
}

}  // namespace
}  // namespace tenvora
