#include "cli/tenvoracli.h"

#include "core/basedatos.h"
#include "core/reloj.h"
#include "support/oficinaprueba.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaPrueba;

namespace {

struct Salida {
    int estado = 0;
    QString salida;
    QString errores;
};

Salida correr(const QStringList &argumentos)
{
    Salida s;
    QTextStream out(&s.salida);
    QTextStream err(&s.errores);
    s.estado = TenvoraCli().ejecutar(argumentos, out, err);
    out.flush();
    err.flush();
    return s;
}

class TenvoraCliTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Reloj::fijarHoy({});
        QDir::setCurrent(QDir::tempPath());
    }
    OficinaPrueba oficina{OficinaPrueba::Base::Ninguna};
};

TEST_F(TenvoraCliTest, UsageErrorsExitWithTwoAndChangeNothing)
{
    const std::vector<QStringList> casos = {
        {},
        {"no-existe"},
        {"--hoy", "2024-01-01", "crear-oficina"},
        {"--hoy", "20240231", "crear-oficina"},
        {"crear-oficina", "--otra"},
        {"crear-oficina", "--hoy"},
    };
    for (const QStringList &argumentos : casos) {
        const Salida s = correr(argumentos);
        EXPECT_EQ(s.estado, 2) << argumentos.join(' ').toStdString();
        EXPECT_FALSE(s.errores.isEmpty());
        EXPECT_TRUE(s.salida.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(oficina.archivoBase()));
}

TEST_F(TenvoraCliTest, CreatesTheOfficeOnceAndRefusesASecondTime)
{
    const Salida primera = correr({"--hoy", "20260115", "crear-oficina", "--demo"});
    ASSERT_EQ(primera.estado, 0) << primera.errores.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(primera.salida.toUtf8()).object();
    EXPECT_EQ(json.value("base").toString(), oficina.archivoBase());
    EXPECT_TRUE(json.value("demo").toBool());
    EXPECT_TRUE(QFile::exists(oficina.ruta("tenvora.ini")));
    EXPECT_FALSE(QFile::exists(oficina.archivoBase() + ".nueva"));

    {
        BaseDatos db;
        db.abrirSQLite(oficina.archivoBase(), {});
        EXPECT_EQ(db.columnasDe("liquidaciones").size(), 42);
        EXPECT_EQ(db.valor("SELECT COUNT(*) FROM tipostasa").toInt(), 10);
        EXPECT_EQ(db.valor("SELECT nombre_empresa FROM configuracion").toString(), "Inmobiliaria Demo Palermo");
        // Every demo contract is running on the day the office was made.
        EXPECT_EQ(db.valor("SELECT COUNT(*) FROM contratos WHERE fecha_comienzo <= '20260115' "
                           "AND fecha_vencimiento >= '20260115'").toInt(),
                  db.valor("SELECT COUNT(*) FROM contratos").toInt());
        EXPECT_GT(db.valor("SELECT COUNT(*) FROM precios_alquiler").toInt(), 0);
    }

    const QByteArray antes = [&] {
        QFile f(oficina.archivoBase());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const Salida segunda = correr({"crear-oficina"});
    EXPECT_EQ(segunda.estado, 1);
    EXPECT_TRUE(segunda.errores.contains("Ya existe"));
    QFile f(oficina.archivoBase());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}

TEST_F(TenvoraCliTest, OfficeWithoutDemoHasTheSettingsRowAndNoRecords)
{
    ASSERT_EQ(correr({"crear-oficina"}).estado, 0);
    BaseDatos db;
    db.abrirSQLite(oficina.archivoBase(), {});
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM configuracion").toInt(), 1);
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM contratos").toInt(), 0);
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM configuracion_sistema").toInt(), 29);
}

}  // namespace
