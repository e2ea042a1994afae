/*
 * Assembles the backup and portal settings. The FTP server, user and password come first from
 * AjustesServiciosOnline. Only when a database is given, is open and one of those three is still
 * empty are the gaps filled from its enciphered configuracion columns. The CA files and the portal
 * address take a non-empty environment variable over the trimmed ini key, and the account code
 * comes from CodigoClienteOficina.
 */
#include "backup/ajustesrespaldo.h"

#include "core/archivoini.h"
#include "core/basedatos.h"
#include "core/cifrador.h"
#include "updater/ajustesserviciosonline.h"

namespace tenvora {

namespace {

// An empty variable counts as unset, so the lookup falls through to the ini value.
QString ajuste(const ArchivoIni &ini, const char *variable, const char *seccion, const char *clave)
{
    const QString entorno = qEnvironmentVariable(variable);
    if (!entorno.isEmpty())
        return entorno;
    return ini.leerTexto(QString::fromLatin1(seccion), QString::fromLatin1(clave)).trimmed();
}

// The values the updater keeps enciphered, for the settings not given otherwise.
void completarDesdeBase(ClienteFtps::Ajustes &ftp, BaseDatos &db, const Cifrador &cifrador)
{
    // Only the first row is read, and a table with no rows leaves the settings as they are.
    const Filas filas = db.consultar(QStringLiteral("SELECT test_titulo5, test_titulo6, test_titulo7 FROM configuracion"));
    if (filas.vacia())
        return;
    // Fills only fields that are still empty, so a value that was already set always wins over the
    // stored one.
    const auto completar = [&](QString &valor, const char *columna) {
        if (valor.isEmpty())
            valor = cifrador.descifrarOVacio(filas.valor(0, QString::fromLatin1(columna)).toString());
    };
    completar(ftp.servidor, "test_titulo5");
    completar(ftp.usuario, "test_titulo6");
    completar(ftp.clave, "test_titulo7");
}

}  // namespace

AjustesRespaldo AjustesRespaldo::leer(const ArchivoIni &ini, BaseDatos *db)
{
    const AjustesServiciosOnline servicios = AjustesServiciosOnline::leer(ini.ruta());
    const Cifrador cifrador = Cifrador::deLaOficina(ini);
    AjustesRespaldo a;
    a.ftp.servidor = servicios.backupServidor.trimmed();
    a.ftp.usuario = servicios.backupUsuario;
    a.ftp.clave = servicios.backupClave;
    if (db && db->abierta() && (a.ftp.servidor.isEmpty() || a.ftp.usuario.isEmpty() || a.ftp.clave.isEmpty())) {
        try {
            completarDesdeBase(a.ftp, *db, cifrador);
        } catch (const ErrorSql &) {
            // An older file without those columns: the other sources stand.
        }
    }
    a.ftp.archivoCA = ajuste(ini, "TENVORA_BACKUP_CA", "ServiciosOnline", "BackupCA");
    a.portalWeb = ajuste(ini, "TENVORA_PORTAL_WEB", "ServiciosOnline", "PortalWeb");
    a.portalCA = ajuste(ini, "TENVORA_PORTAL_CA", "ServiciosOnline", "PortalCA");
    a.codigoCliente = CodigoClienteOficina(ini);
    return a;
}

}  // namespace tenvora
