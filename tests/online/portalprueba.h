/*
 * Gives portal tests a MariaDB server shared by the whole suite, an office with its data module,
 * and helpers that run one synchronization and inspect what the server executed. The server is
 * created in SetUpTestSuite. Each SetUp recreates its database, adds client 7 for this office and
 * client 8 for another, and opens the module on the office file. ajustes points at that server
 * over TLS with the test CA, and parametros wraps those settings for a run. sincronizar collects
 * the run's log lines into registro.
 */
#pragma once

#include "core/dmodule1.h"
#include "support/datos/datosprueba.h"
#include "support/red/servidoresprueba.h"
#include "online/sincronizacion.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace tenvora::prueba {

// An office with its data module and the portal's MariaDB, started once per
// test program, built again for every test with the office's account (7,
// code "OFI-7").
class PortalPrueba : public ::testing::Test {
protected:
    static inline const QString kCodigo = QStringLiteral("OFI-7");

    static void SetUpTestSuite() { s_servidor = new ServidorMariaDBPrueba(QStringLiteral(TENVORA_ESQUEMA_PORTAL)); }
    static void TearDownTestSuite()
    {
        // The pointer is cleared after deletion so that nothing is left pointing at the freed
        // server.
        delete s_servidor;
        s_servidor = nullptr;
    }

    void SetUp() override
    {
        servidor().recrearBase();
        // Client 8 gives each test another office's rows, so it can check that a run leaves them
        // alone.
        servidor().sql(QStringLiteral("INSERT INTO clientes (id, codigo) VALUES (7, 'OFI-7'), (8, 'OTRA')"));
        QString error;
        // ASSERT stops the test here if the office file fails to open, and prints the module's
        // error.
        ASSERT_TRUE(modulo.abrirArchivo(o.archivoBase(), &error)) << error.toStdString();
    }

    ServidorMariaDBPrueba &servidor() { return *s_servidor; }

    AjustesPortal ajustes() const
    {
        AjustesPortal a;
        a.servidor = QStringLiteral("127.0.0.1");
        a.puerto = QString::number(s_servidor->puerto());
        a.usuario = ServidorMariaDBPrueba::kUsuario;
        a.clave = ServidorMariaDBPrueba::kClave;
        a.base = ServidorMariaDBPrueba::kBase;
        a.archivoCA = CertificadosPrueba::comunes().ca();
        a.codigoCliente = kCodigo;
        return a;
    }

    Sincronizacion::Parametros parametros(bool publicar = true)
    {
        return Sincronizacion::Parametros{ajustes(), publicar, 1, QStringLiteral("1.0.0.9"),
                                          CredencialesAFIP(o.ruta(QStringLiteral("internal")))};
    }

    Sincronizacion::Resultado sincronizar(bool publicar = true)
    {
        registro.clear();
        return Sincronizacion(modulo, parametros(publicar), [this](const QString &l) { registro << l; })
            .EjecutarSincronizacion();
    }

    // The statements of that kind the server ran since the test began, as written in its general log.
    QStringList ejecutadas(const QString &comienzo) const
    {
        QStringList lineas;
        for (const QString &l : s_servidor->registroGeneral()) {
            // The general log tags each executed prepared statement with "Execute" and a tab,
            // which is eight characters, so mid(i + 8) is the statement text. Lines without that
            // tag are skipped.
            const qsizetype i = l.indexOf(QLatin1String("Execute\t"));
            if (i >= 0 && l.mid(i + 8).startsWith(comienzo))
                lineas << l.mid(i + 8);
        }
        return lineas;
    }

    OficinaDatos o;
    TDModule1 modulo;
    QStringList registro;

private:
    static inline ServidorMariaDBPrueba *s_servidor = nullptr;
};

}  // namespace tenvora::prueba
