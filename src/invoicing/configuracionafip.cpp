/*
 * Builds the AFIP connection settings. paraEntorno fills in the published service addresses for
 * production or for the test environment. leer picks the environment and then lets each address
 * and the CA file be overridden. Every value is taken from an environment variable first, then
 * from the [AFIP] ini section, then from the built-in default, so a variable wins even over a key
 * set in the file. deLaOficina runs leer on the office's ini file.
 */
#include "invoicing/configuracionafip.h"

#include "core/archivoini.h"
#include "core/oficina.h"

namespace tenvora {

namespace {

const QString kSeccion = QStringLiteral("AFIP");

// The environment variable when set, else the ini key, else the default.
QString valor(const ArchivoIni &ini, const char *variable, const char *clave, const QString &porDefecto)
{
    // An empty variable counts as unset, so setting it to nothing falls back to the ini key.
    const QString entorno = qEnvironmentVariable(variable);
    if (!entorno.isEmpty())
        return entorno;
    // Ini values are trimmed, so a key holding only spaces also falls back to the default.
    const QString delIni = ini.leerTexto(kSeccion, QString::fromLatin1(clave)).trimmed();
    return delIni.isEmpty() ? porDefecto : delIni;
}

}  // namespace

ConfiguracionAFIP ConfiguracionAFIP::paraEntorno(Entorno entorno)
{
    ConfiguracionAFIP c;
    c.entorno = entorno;
    if (entorno == Entorno::Produccion) {
        c.urlWSAA = QStringLiteral("https://wsaa.afip.gov.ar/ws/services/LoginCms");
        c.urlWSFEv1 = QStringLiteral("https://servicios1.afip.gov.ar/wsfev1/service.asmx");
        c.urlPadron = QStringLiteral("https://aws.afip.gov.ar/sr-padron/webservices/personaServiceA4");
    } else {
        c.urlWSAA = QStringLiteral("https://wsaahomo.afip.gov.ar/ws/services/LoginCms");
        c.urlWSFEv1 = QStringLiteral("https://wswhomo.afip.gov.ar/wsfev1/service.asmx");
        c.urlPadron = QStringLiteral("https://awshomo.afip.gov.ar/sr-padron/webservices/personaServiceA4");
    }
    c.urlQR = QStringLiteral("https://www.afip.gob.ar/fe/qr/");
    return c;
}

ConfiguracionAFIP ConfiguracionAFIP::leer(const ArchivoIni &ini)
{
    // The name is lowercased before comparing, so "Homologacion" selects the test environment just
    // as "homologacion" does.
    const QString nombre = valor(ini, "TENVORA_AFIP_ENTORNO", "Entorno", QStringLiteral("produccion")).toLower();
    ConfiguracionAFIP c;
    if (nombre == QLatin1String("homologacion"))
        c = paraEntorno(Entorno::Homologacion);
    else
        c = paraEntorno(Entorno::Produccion);
    // Any other name, such as "prueba", still gets the production addresses but carries an error
    // text in c.error.
    if (nombre != QLatin1String("produccion") && nombre != QLatin1String("homologacion"))
        c.error = QStringLiteral("El entorno de AFIP \"%1\" no es válido: use \"produccion\" u \"homologacion\".")
                      .arg(nombre);
    // The overrides are read after paraEntorno, so each one falls back to the chosen environment's
    // address.
    c.urlWSAA = valor(ini, "TENVORA_AFIP_WSAA", "UrlWSAA", c.urlWSAA);
    c.urlWSFEv1 = valor(ini, "TENVORA_AFIP_WSFE", "UrlWSFEv1", c.urlWSFEv1);
    c.urlPadron = valor(ini, "TENVORA_AFIP_PADRON", "UrlPadron", c.urlPadron);
    c.urlQR = valor(ini, "TENVORA_AFIP_QR", "UrlQR", c.urlQR);
    // The CA file has no default, so an empty value means no extra file is named.
    c.archivoCA = valor(ini, "TENVORA_AFIP_CA", "CA", {});
    return c;
}

ConfiguracionAFIP ConfiguracionAFIP::deLaOficina()
{
    return leer(ArchivoIni(Oficina::archivoIni()));
}

QString ConfiguracionAFIP::nombreEntorno() const
{
    return produccion() ? QStringLiteral("PRODUCCIÓN") : QStringLiteral("HOMOLOGACIÓN");
}

}  // namespace tenvora
