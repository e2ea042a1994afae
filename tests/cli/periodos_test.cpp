/*
 * Tests the periodos command, which prints a contract's installments as a JSON array with dates,
 * due date, rent, fee and whether each one is still in force. The fixture only holds the test
 * office data and restores the working directory. One test checks the values for a twelve-month
 * contract with two rent ranges; the other checks that missing, unreadable or badly requested
 * contracts fail without output.
 */
#include "cli/tenvoracli.h"
#include "cli/corrida.h"

#include "support/datos/datosprueba.h"
#include "support/oficinaprueba.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tenvora {
namespace {


using prueba::Corrida;

// Prepends the command name, so each case lists only its own arguments.
Corrida periodos(const QStringList &argumentos)
{
    return prueba::correr(QStringList{QStringLiteral("periodos")} + argumentos);
}

class PeriodosCliTest : public ::testing::Test {
protected:
    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }
    prueba::OficinaDatos oficina;
};

TEST_F(PeriodosCliTest, UnObjetoPorPeriodoConVencimientoAlquilerYHonorarios)
{
    // Contract from 31 Jan 2023 to 30 Jan 2024, rescinded on 15 Sep 2023.
    const qint64 id = oficina.contrato({.comienzo = "20230131", .vencimiento = "20240130", .resicion = "20230915"}, 0);
    // Rent is 1000 for installments 1 to 6 and 1200 for installments 7 to 12.
    oficina.rango(id, 1, 6, 1000);
    oficina.rango(id, 7, 12, 1200);

    const Corrida c = periodos({QString::number(id)});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    const QJsonArray lista = QJsonDocument::fromJson(c.salida.toUtf8()).array();
    ASSERT_EQ(lista.size(), 12);
    // 5 % fee with invoice B: 50 + 21 % VAT.
    EXPECT_EQ(lista[0].toObject(), (QJsonObject{{"cuota", 1},
                                                {"periodo", "202301"},
                                                {"fechaInicio", "20230131"},
                                                {"fechaFin", "20230227"},
                                                {"vigente", true},
                                                {"vencimiento", "20230210"},
                                                {"alquiler", 1000},
                                                {"honorarios", 60.5}}));
    const QJsonObject ultimo = lista[11].toObject();
    EXPECT_EQ(ultimo.value("cuota").toInt(), 12);
    EXPECT_EQ(ultimo.value("fechaFin").toString(), "20240130");
    EXPECT_FALSE(ultimo.value("vigente").toBool());
    EXPECT_EQ(ultimo.value("alquiler").toInt(), 1200);
    // 72.6 = 5 % of 1200 (60) plus 21 % VAT on it.
    EXPECT_DOUBLE_EQ(ultimo.value("honorarios").toDouble(), 72.6);
    // Installment 8 is still in force, while installment 9, which lies around the 20230915
    // rescission, no longer is.
    EXPECT_TRUE(lista[7].toObject().value("vigente").toBool());
    EXPECT_FALSE(lista[8].toObject().value("vigente").toBool());
}

TEST_F(PeriodosCliTest, ContratoInexistenteOIlegibleSeRechazaYElUsoMalo)
{
    // An empty start date makes the contract unreadable, which produces the "fechas inválidas"
    // case.
    const qint64 sinFechas = oficina.contrato({.comienzo = "", .vencimiento = "20240130"}, 0);
    struct Caso {
        QStringList argumentos;
        int estado;
        const char *mensaje;
    };
    // Messages are matched as substrings. Exit code 2 is for a malformed command line and 1 for a
    // contract that is unknown or cannot be read.
    const std::vector<Caso> casos = {
        {{"4711"}, 1, "No existe el contrato 4711."},
        {{"0"}, 1, "No existe el contrato 0."},
        {{QString::number(sinFechas)}, 1, "fechas inválidas"},
        {{}, 2, "periodos necesita el número de contrato."},
        {{"uno"}, 2, "entero"},
        {{"1", "2"}, 2, "periodos necesita"},
    };
    for (const Caso &caso : casos) {
        const Corrida c = periodos(caso.argumentos);
        EXPECT_EQ(c.estado, caso.estado) << caso.argumentos.join(' ').toStdString();
        EXPECT_TRUE(c.errores.contains(QString::fromUtf8(caso.mensaje))) << c.errores.toStdString();
        EXPECT_TRUE(c.salida.isEmpty());
    }
}

}  // namespace
}  // namespace tenvora
