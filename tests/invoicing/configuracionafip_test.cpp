/*
 * Checks how ConfiguracionAFIP::leer layers its sources. An empty INI gives production URLs and no
 * error. INI keys select homologation and override single URLs and the CA file, and TENVORA_AFIP_*
 * environment variables win over the INI.
 */
#include "core/archivoini.h"
#include "invoicing/configuracionafip.h"
#include "support/impresionqt.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

TEST(ConfiguracionAFIP, EntornoDireccionesYVariablesQueGanan)
{
    QTemporaryDir carpeta;
    const ArchivoIni ini(carpeta.filePath(QStringLiteral("tenvora.ini")));

    ConfiguracionAFIP c = ConfiguracionAFIP::leer(ini);
    EXPECT_TRUE(c.produccion());
    EXPECT_EQ(c.urlWSAA, QStringLiteral("https://wsaa.afip.gov.ar/ws/services/LoginCms"));
    EXPECT_TRUE(c.error.isEmpty());

    ini.escribirTexto(QStringLiteral("AFIP"), QStringLiteral("Entorno"), QStringLiteral("homologacion"));
    ini.escribirTexto(QStringLiteral("AFIP"), QStringLiteral("UrlWSFEv1"), QStringLiteral("https://ini.test/wsfe"));
    ini.escribirTexto(QStringLiteral("AFIP"), QStringLiteral("CA"), QStringLiteral("/ini/ca.pem"));
    c = ConfiguracionAFIP::leer(ini);
    EXPECT_FALSE(c.produccion());
    EXPECT_EQ(c.urlWSAA, QStringLiteral("https://wsaahomo.afip.gov.ar/ws/services/LoginCms"));
    EXPECT_EQ(c.urlWSFEv1, QStringLiteral("https://ini.test/wsfe"));
    EXPECT_EQ(c.archivoCA, QStringLiteral("/ini/ca.pem"));

    qputenv("TENVORA_AFIP_WSFE", "https://env.test/wsfe");
    qputenv("TENVORA_AFIP_ENTORNO", "produccion");
    c = ConfiguracionAFIP::leer(ini);
    EXPECT_TRUE(c.produccion());
    EXPECT_EQ(c.urlWSFEv1, QStringLiteral("https://env.test/wsfe"));
    // An unknown environment name sets error instead of falling back to a default.
    qputenv("TENVORA_AFIP_ENTORNO", "prueba");
    EXPECT_FALSE(ConfiguracionAFIP::leer(ini).error.isEmpty());
    // The variables are process-wide, so they are removed for later tests. No ASSERT precedes
    // this, so a failed check does not skip the cleanup.
    qunsetenv("TENVORA_AFIP_WSFE");
    qunsetenv("TENVORA_AFIP_ENTORNO");
}

}  // namespace
