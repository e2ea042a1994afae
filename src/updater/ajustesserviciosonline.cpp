/*
 * Reads the online-service settings and the office's account code. Each one comes from an
 * environment variable when that variable is set and non-empty, and otherwise from the ini file
 * given.
 */
#include "updater/ajustesserviciosonline.h"

#include "core/archivoini.h"
#include "core/cifrador.h"

namespace tenvora {

namespace {

// An environment variable set to empty text does not count, so the key in section ServiciosOnline
// is read instead.
QString leerAjuste(const ArchivoIni &ini, const char *variable, const char *clave)
{
    const QString entorno = qEnvironmentVariable(variable);
    if (!entorno.isEmpty())
        return entorno;
    return ini.leerTexto(QStringLiteral("ServiciosOnline"), QString::fromLatin1(clave));
}

}  // namespace

AjustesServiciosOnline AjustesServiciosOnline::leer(const QString &archivoIni)
{
    const ArchivoIni ini(archivoIni);
    AjustesServiciosOnline a;
    a.portalServidor = leerAjuste(ini, "TENVORA_PORTAL_SERVIDOR", "PortalServidor");
    a.portalUsuario = leerAjuste(ini, "TENVORA_PORTAL_USUARIO", "PortalUsuario");
    a.portalClave = leerAjuste(ini, "TENVORA_PORTAL_CLAVE", "PortalClave");
    a.portalBase = leerAjuste(ini, "TENVORA_PORTAL_BASE", "PortalBase");
    a.backupServidor = leerAjuste(ini, "TENVORA_BACKUP_SERVIDOR", "BackupServidor");
    a.backupUsuario = leerAjuste(ini, "TENVORA_BACKUP_USUARIO", "BackupUsuario");
    a.backupClave = leerAjuste(ini, "TENVORA_BACKUP_CLAVE", "BackupClave");
    return a;
}

// TENVORA_DOC is used as it is, only trimmed; only the value from the ini file goes through the
// office's Cifrador.
QString CodigoClienteOficina(const ArchivoIni &ini)
{
    const QString doc = qEnvironmentVariable("TENVORA_DOC");
    if (!doc.isEmpty())
        return doc.trimmed();
    return Cifrador::deLaOficina(ini).descifrarOVacio(ini.leerTexto(QStringLiteral("Misc"), QStringLiteral("DOC"))).trimmed();
}

// arregloServiciosOnline stores these by position, so changing the order here moves values between
// test_titulo columns.
QStringList AjustesServiciosOnline::enOrden() const
{
    return {portalServidor, portalUsuario, portalClave, portalBase, backupServidor, backupUsuario, backupClave};
}

}  // namespace tenvora
