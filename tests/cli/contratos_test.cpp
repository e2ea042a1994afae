/*
 * Lists contracts through the command line and checks its JSON rows and filters. Every run is
 * prefixed with "--hoy 20240120 contratos", and the fixture builds three contracts from one
 * template. "20" uses ICL and has 202401 paid. "3" has no ICL and is rented to Roldán, Rita. "7"
 * expired on 20231231, before the fixed day. Usage errors exit 2.
 */
#include "cli/tenvoracli.h"

#include "core/reloj.h"
#include "shell/oficinacontratos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

struct Salida {
    int estado = 0;
    QString texto;
    QString errores;
    // An output that isn't a JSON array gives no rows.
    QJsonArray filas() const { return QJsonDocument::fromJson(texto.toUtf8()).array(); }
};

Salida correrContratos(QStringList argumentos)
{
    Salida s;
    QTextStream out(&s.texto);
    QTextStream err(&s.errores);
    // Prepended in reverse, so the final order is "--hoy 20240120 contratos" followed by the
    // test's arguments.
    argumentos.prepend(QStringLiteral("contratos"));
    argumentos.prepend(QStringLiteral("20240120"));
    argumentos.prepend(QStringLiteral("--hoy"));
    s.estado = TenvoraCli().ejecutar(argumentos, out, err);
    out.flush();
    err.flush();
    return s;
}

QStringList carpetas(const QJsonArray &filas)
{
    QStringList r;
    for (const QJsonValue &v : filas)
        r << v.toObject().value(QStringLiteral("Carpeta")).toString();
    return r;
}

class ContratosCliTest : public ::testing::Test {
protected:
    ContratosCliTest()
    {
        // One template is reused; each contract takes the fields changed just before it is added.
        prueba::ContratoPrueba d = prueba::ContratoDeLista();
        d.codigo = QStringLiteral("20");
        d.usaIcl = true;
        const qint64 pagado = oficina.contratoDeLista(d);
        // Only contract "20" has a payment, for 202401.
        oficina.cobro(pagado, QStringLiteral("202401"), 1000, 1000);
        d.codigo = QStringLiteral("3");
        d.usaIcl = 0;
        d.inquilino = oficina.persona({.tipo = 2, .apellido = "Roldán", .nombre = "Rita"});
        oficina.contratoDeLista(d);
        d.codigo = QStringLiteral("7");
        d.inquilino = 0;
        d.vencimiento = QStringLiteral("20231231");
        oficina.contratoDeLista(d);
    }
    // Each run sets the clock through "--hoy", so it is reset after each test.
    ~ContratosCliTest() override { Reloj::fijarHoy(QDate()); }

    prueba::OficinaContratos oficina;
};

TEST_F(ContratosCliTest, FilasConLasDieciochoColumnas)
{
    const Salida s = correrContratos({});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const QJsonArray filas = s.filas();
    // By default the expired "7" is left out. "3" comes before "20", which plain text order would
    // not do.
    EXPECT_EQ(carpetas(filas), (QStringList{"3", "20"}));
    const QJsonObject fila = filas[0].toObject();
    EXPECT_EQ(fila.size(), 18);
    EXPECT_EQ(fila.value("Inquilino").toString(), QStringLiteral("Roldán, Rita"));
    EXPECT_EQ(fila.value("Codigo Interno").toString(), QString());
    EXPECT_EQ(fila.value("Alquiler").toString(), QStringLiteral("$ 100000"));
    EXPECT_EQ(fila.value("Fecha Vencimiento").toString(), QStringLiteral("31/12/2025"));
}

TEST_F(ContratosCliTest, Filtros)
{
    struct Caso {
        QStringList argumentos;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {{"--condicion", "Inactivos"}, {"7"}},
        {{"--condicion", "Todos"}, {"3", "7", "20"}},
        {{"--texto", "rold"}, {"3"}},
        {{"--indices", "ICL"}, {"20"}},
        {{"--indices", "Ninguno", "--condicion", "Todos"}, {"3", "7"}},
        {{"--estado", "Cobrados", "--periodo", "202401"}, {"20"}},
        {{"--estado", "Deudores", "--periodo", "202401"}, {"3"}},
        {{"--estado", "Morosos", "--periodo", "202401"}, {"3"}},
        {{"--estado", "Morosos", "--periodo", "202402"}, {}},
    };
    for (const Caso &c : casos) {
        const Salida s = correrContratos(c.argumentos);
        ASSERT_EQ(s.estado, 0) << c.argumentos.join(' ').toStdString() << s.errores.toStdString();
        EXPECT_EQ(carpetas(s.filas()), c.esperado) << c.argumentos.join(' ').toStdString();
    }
}

TEST_F(ContratosCliTest, UsoIncorrecto)
{
    // Each is rejected as usage: an unknown state, month 13, an option without its value and a
    // stray argument.
    for (const QStringList &argumentos :
         {QStringList{"--estado", "Pagados"}, QStringList{"--periodo", "202413", "--estado", "Cobrados"},
          QStringList{"--condicion"}, QStringList{"sobrante"}}) {
        EXPECT_EQ(correrContratos(argumentos).estado, 2) << argumentos.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace tenvora
