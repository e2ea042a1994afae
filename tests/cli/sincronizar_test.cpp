/*
 * Tests the sincronizar command against a MariaDB test server that is shared by the whole suite.
 * Before each test, the portal database is recreated and client 3 is added with code OFI-3. The
 * connection settings are written into the office's tenvora.ini, and the account is chosen through
 * TENVORA_DOC. The office then gets one contract with two settled months. Tests check the JSON
 * summary and the rows that reached the server. On failure, they check that the local export marks
 * and the server stay untouched.
 */
#include "cli/corrida.h"

#include "core/configuracionlocal.h"
#include "support/datos/datosprueba.h"
#include "support/red/servidoresprueba.h"

#include <QDir>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::correr;
using prueba::Corrida;
using prueba::ServidorMariaDBPrueba;

// The portal's settings as an installation keeps them in tenvora.ini.
class SincronizarCliTest : public ::testing::Test {
protected:
    // The server is started once for the suite and deleted in TearDownTestSuite.
    static void SetUpTestSuite() { s_servidor = new ServidorMariaDBPrueba(QStringLiteral(TENVORA_ESQUEMA_PORTAL)); }
    static void TearDownTestSuite() { delete s_servidor; }

    void SetUp() override
    {
        // A fresh portal schema for each test keeps server rows from leaking between tests.
        s_servidor->recrearBase();
        s_servidor->sql("INSERT INTO clientes (id, codigo) VALUES (3, 'OFI-3')");
        const auto ajuste = [&](const char *clave, const QString &valor) {
            config.ini().escribirTexto("ServiciosOnline", clave, valor);
        };
        ajuste("PortalServidor", "127.0.0.1");
        ajuste("PortalPuerto", QString::number(s_servidor->puerto()));
        ajuste("PortalUsuario", ServidorMariaDBPrueba::kUsuario);
        ajuste("PortalClave", ServidorMariaDBPrueba::kClave);
        ajuste("PortalBase", ServidorMariaDBPrueba::kBase);
        ajuste("PortalCA", prueba::CertificadosPrueba::comunes().ca());
        // TENVORA_DOC must match clientes.codigo; the unknown-account test overrides it.
        qputenv("TENVORA_DOC", "OFI-3");
        const qint64 contrato = oficina.contrato({.inmueble = oficina.inmueble({.calle = "Sarmiento"})}, 0);
        oficina.mesLiquidado(contrato, "202401", 1);
        oficina.mesLiquidado(contrato, "202402", 2);
    }
    void TearDown() override
    {
        // Unset so that later suites do not see the account code.
        qunsetenv("TENVORA_DOC");
        QDir::setCurrent(QDir::tempPath());
    }

    // Contracts not yet exported: 1 before a sync, 0 after a successful one.
    qint64 marcados() { return oficina.contar("SELECT COUNT(*) FROM contratos WHERE exportado = 0"); }

    static inline ServidorMariaDBPrueba *s_servidor = nullptr;
    prueba::OficinaDatos oficina;
    // config is declared after oficina, so it is built once the office folder behind oficina.ruta
    // exists.
    ConfiguracionLocal config{oficina.ruta("tenvora.ini")};
};

TEST_F(SincronizarCliTest, PublicaYDevuelveLoQueHizo)
{
    // Two consumer-price rows and two versions; only the enabled 9.1 should come back as
    // nuevaVersion.
    s_servidor->sql("INSERT INTO indice_precios_consumidor (fecha, valor) VALUES ('20240101', 20.6), ('20240201', 13.2); "
                    "INSERT INTO versiones (version, habilitado) VALUES ('9.1', 1), ('99.0', 0)");

    const Corrida c = correr({"sincronizar"});

    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    // One contract and two settlements are published, matching what SetUp created.
    EXPECT_EQ(c.objeto(), (QJsonObject{{"aplicadas", 0},
                                       {"contratos", 1},
                                       {"liquidaciones", 2},
                                       {"tasas", 0},
                                       {"indices", QJsonObject{{"ICL", 0}, {"CP", 0}, {"IPC", 2}}},
                                       {"nuevaVersion", "9.1"}}));
    EXPECT_EQ(marcados(), 0);
    EXPECT_EQ(s_servidor->sql("SELECT idcliente, calle FROM inmuebles"), QStringList{"3\tSarmiento"});
    EXPECT_EQ(s_servidor->sql("SELECT tipo FROM sincronizaciones"), QStringList{"2"});
}

TEST_F(SincronizarCliTest, UnServidorNoConfiableNoCambiaNada)
{
    // A CA that did not sign the server's certificate makes the connection fail.
    config.ini().escribirTexto("ServiciosOnline", "PortalCA", prueba::CertificadosPrueba::comunes().otraCA());

    const Corrida c = correr({"sincronizar"});

    EXPECT_EQ(c.estado, 1);
    EXPECT_EQ(c.errores, "Problema en la conexión al servidor. \nReintente nuevamente en unos minutos.\n");
    EXPECT_TRUE(c.salida.isEmpty());
    // The contract is still marked for export, and configuracion.fa is still empty.
    EXPECT_EQ(marcados(), 1);
    EXPECT_TRUE(oficina.db().valor("SELECT fa FROM configuracion").toString().isEmpty());
}

TEST_F(SincronizarCliTest, UnaCuentaDesconocidaDetieneLaCorrida)
{
    qputenv("TENVORA_DOC", "NO-EXISTE");

    const Corrida c = correr({"sincronizar"});

    EXPECT_EQ(c.estado, 1);
    EXPECT_EQ(c.errores, "El servidor no tiene una cuenta con el código de esta oficina. No se sincronizó nada.\n");
    EXPECT_EQ(marcados(), 1);
    // An unknown account code stops the run before any sincronizaciones row is written.
    EXPECT_TRUE(s_servidor->sql("SELECT * FROM sincronizaciones").isEmpty());
}

}  // namespace
}  // namespace tenvora
