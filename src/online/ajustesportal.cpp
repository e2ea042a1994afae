/*
 * Builds the portal connection settings from several sources and opens the portal database with
 * them. leer takes host, user, password and database from AjustesServiciosOnline. When the local
 * database is open, it fills any of those still empty from enciphered columns of the local
 * configuracion table. It then reads the port, CA file and no-TLS switch, where a non-empty
 * environment variable wins over the ini key. abrir checks the required fields and the port before
 * calling abrirMySQL, so it works on what leer gathered.
 */
#include "online/ajustesportal.h"

#include "core/archivoini.h"
#include "core/basedatos.h"
#include "core/cifrador.h"
#include "updater/ajustesserviciosonline.h"

namespace tenvora {

namespace {

// An environment variable that is set and not empty wins over the ini key, and both are trimmed. A
// variable holding only spaces therefore yields an empty setting instead of falling back to the
// ini.
QString ajuste(const ArchivoIni &ini, const char *variable, const char *clave)
{
    const QString entorno = qEnvironmentVariable(variable);
    if (!entorno.isEmpty())
        return entorno.trimmed();
    return ini.leerTexto(QStringLiteral("ServiciosOnline"), QString::fromLatin1(clave)).trimmed();
}

void completarDesdeBase(AjustesPortal &a, BaseDatos &db, const Cifrador &cifrador)
{
    const Filas filas = db.consultar(
        QStringLiteral("SELECT test_titulo1, test_titulo2, test_titulo3, test_titulo4 FROM configuracion"));
    // When configuracion has no row, every field stays as it was; otherwise only row 0 is read.
    if (filas.vacia())
        return;
    // Only an empty field is filled, so a value already taken from the settings is kept over the
    // stored one.
    const auto completar = [&](QString &valor, const char *columna) {
        if (valor.isEmpty())
            valor = cifrador.descifrarOVacio(filas.valor(0, QString::fromLatin1(columna)).toString());
    };
    completar(a.servidor, "test_titulo1");
    completar(a.usuario, "test_titulo2");
    completar(a.clave, "test_titulo3");
    completar(a.base, "test_titulo4");
}

}  // namespace

AjustesPortal AjustesPortal::leer(const ArchivoIni &ini, BaseDatos &db)
{
    const AjustesServiciosOnline servicios = AjustesServiciosOnline::leer(ini.ruta());
    AjustesPortal a;
    a.servidor = servicios.portalServidor.trimmed();
    a.usuario = servicios.portalUsuario;
    a.clave = servicios.portalClave;
    a.base = servicios.portalBase.trimmed();
    // The local table is read only when at least one of the four is missing; a closed db skips it
    // entirely.
    if (db.abierta() && (a.servidor.isEmpty() || a.usuario.isEmpty() || a.clave.isEmpty() || a.base.isEmpty())) {
        try {
            completarDesdeBase(a, db, Cifrador::deLaOficina(ini));
        } catch (const ErrorSql &) {
            // An older file without those columns: the other sources stand.
        }
    }
    a.puerto = ajuste(ini, "TENVORA_PORTAL_PUERTO", "PortalPuerto");
    a.archivoCA = ajuste(ini, "TENVORA_PORTAL_CA", "PortalCA");
    // Only the exact text 1 disables TLS; true, yes or 2 all leave sinTLS false.
    a.sinTLS = ajuste(ini, "TENVORA_PORTAL_SIN_TLS", "PortalSinTLS") == QLatin1String("1");
    a.codigoCliente = CodigoClienteOficina(ini);
    return a;
}

void AjustesPortal::abrir(BaseDatos &portal) const
{
    // The password is not among the required fields, so an empty clave is passed on to abrirMySQL
    // as it is.
    if (servidor.isEmpty() || usuario.isEmpty() || base.isEmpty())
        throw ErrorSincronizacion(QStringLiteral("Faltan los datos de conexión al servidor del portal (servidor, usuario "
                                                 "y base: PortalServidor, PortalUsuario y PortalBase en la sección "
                                                 "ServiciosOnline de tenvora.ini)."));
    bool numero = true;
    // An empty port means 3306. Otherwise toInt must parse it: abc sets numero to false, and 70000
    // parses but fails the range; both raise.
    const int p = puerto.isEmpty() ? 3306 : puerto.toInt(&numero);
    if (!numero || p < 1 || p > 65535)
        throw ErrorSincronizacion(QStringLiteral("PortalPuerto debe ser un número de puerto entre 1 y 65535: \"%1\".")
                                      .arg(puerto));
    portal.abrirMySQL(servidor, p, usuario, clave, base, SeguridadMySQL{!sinTLS, archivoCA});
}

}  // namespace tenvora
