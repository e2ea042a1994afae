/*
 * Runs the CLI's index commands against an office with seeded index values and contracts, always
 * with the date fixed to 15/06/2024 through --hoy. The tests cover importing a CSV series and
 * reading it back, listing contracts due for indexation, proposing and applying a new rent range,
 * and the rent calculator. Each test seeds values with oficina.valores and runs commands in order.
 * It then checks both the JSON output and the rows left in the database, so a refused command is
 * also shown to write nothing. Exit status 2 marks malformed arguments, and 1 marks a refusal by
 * the operation itself.
 */
#include "cli/corrida.h"

#include "indexation/oficinaindices.h"
#include "records/cargacontratos.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::Corrida;
using prueba::OficinaIndices;

class IndicesCliTest : public ::testing::Test {
protected:
    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }

    // Every run on 15/06/2024.
    Corrida correr(const QStringList &argumentos) { return prueba::correr(QStringList{"--hoy", "20240615"} + argumentos); }

    // Writes the given bytes to a file in the office folder, replacing any earlier content, and
    // returns its path for use as a command argument.
    QString archivo(const QString &nombre, const char *texto)
    {
        const QString ruta = oficina.ruta(nombre);
        QFile f(ruta);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(texto);
        return ruta;
    }

    OficinaIndices oficina;
};

TEST_F(IndicesCliTest, ImportarYConsultarUnaSerie)
{
    oficina.valores(TipoIndice::CasaPropia, {{"20230501", 1.05}});
    // The stored value for 01/05/2023 is 1.05. The file repeats that date with 1,06 and adds
    // 01/06/2023, so one row is inserted, one already exists, and the differing pair is reported
    // while the stored value is kept, as the later query for May shows. File dates are dd/mm/aaaa
    // with comma decimals, while output dates are aaaammdd.
    Corrida c = correr({"indices", "importar", "CP", archivo("cp.csv", "fecha;valor\n01/05/2023;1,06\n01/06/2023;1,04\n")});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    EXPECT_EQ(c.json().object(),
              (QJsonObject{{"insertados", 1},
                           {"existentes", 1},
                           {"distintos", QJsonArray{QJsonObject{{"fecha", "20230501"}, {"guardado", 1.05}, {"archivo", 1.06}}}}}));

    // The index name is accepted in lower case here and in upper case below. --desde and --hasta
    // are inclusive bounds: 20230601 returns June, and 20230531 returns May.
    c = correr({"indices", "cp", "--desde", "20230601"});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    EXPECT_EQ(c.json().array(), (QJsonArray{QJsonObject{{"fecha", "20230601"}, {"valor", 1.04}}}));
    c = correr({"indices", "CP", "--hasta", "20230531"});
    EXPECT_EQ(c.json().array(), (QJsonArray{QJsonObject{{"fecha", "20230501"}, {"valor", 1.05}}}));

    struct Caso {
        QStringList argumentos;
        int estado;
        const char *mensaje;
    };
    // malo.csv has no header and its first line is valid, yet the whole file is refused because of
    // the second line, whose date is not the first of a month.
    const std::vector<Caso> casos = {
        {{"indices", "importar", "CP", archivo("malo.csv", "01/07/2023;1,04\n15/08/2023;1,01\n")},
         1,
         "Línea 2: los valores de Casa Propia van con fecha del día 1 de cada mes (\"15/08/2023\")."},
        {{"indices", "importar", "UVA", archivo("uva.csv", "01/07/2023;1")}, 2, "El índice debe ser ICL, CP o IPC: \"UVA\"."},
        {{"indices", "importar", "CP"}, 2, "indices importar necesita el índice y el archivo."},
        {{"indices", "IPC", "--desde", "2023"}, 2, "--desde debe ser una fecha con el formato aaaammdd"},
        {{"indices"}, 2, "indices necesita el índice"},
    };
    // Every case, whether it ends with status 1 or 2, must leave standard output empty.
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(' ').toStdString());
        const Corrida r = correr(caso.argumentos);
        EXPECT_EQ(r.estado, caso.estado);
        EXPECT_TRUE(r.errores.contains(QString::fromUtf8(caso.mensaje))) << r.errores.toStdString();
        EXPECT_TRUE(r.salida.isEmpty());
    }
    // The refused file wrote nothing.
    EXPECT_EQ(correr({"indices", "CP"}).json().array().size(), 2);
}

TEST_F(IndicesCliTest, ListaProponerYAplicar)
{
    oficina.valores(TipoIndice::ICL, {{"20230301", 4.00}, {"20240229", 9.30}});
    // From 20230301 to 20260228 is 36 months, three whole 12-month periods, and the contract
    // starts with one range for cuotas 1 to 12 at 100000.
    const qint64 listo = oficina.contrato("20230301", "20260228", TipoIndice::ICL, 12, {{1, 12, 100000}});
    // Same start but ending 20250831, a 30-month term that does not split into 12-month periods.
    // The listing marks it as a conflict, and indexar refuses it with the frequency message.
    const qint64 conflicto = oficina.contrato("20230301", "20250831", TipoIndice::ICL, 12, {{1, 12, 100000}});
    // Starts on 02/03/2023, a date with no seeded ICL value, so it is left out of the listing and
    // indexar reports the index as not yet published.
    const qint64 sinIcl = oficina.contrato("20230302", "20260301", TipoIndice::ICL, 12, {{1, 12, 100000}});

    Corrida c = correr({"indexacion", "ICL"});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    EXPECT_EQ(c.json().object(),
              (QJsonObject{{"total", 2},
                           {"aProcesar", 1},
                           {"enConflicto", 1},
                           {"contratos", QJsonArray{QJsonObject{{"idcontrato", listo}, {"conflicto", false}},
                                                    QJsonObject{{"idcontrato", conflicto}, {"conflicto", true}}}}}));

    // The coefficient is the ICL at the period end over the ICL at its origin: 9.30 / 4.00 =
    // 2.325. So 100000 becomes 232500, a variation of 132.5 percent, for cuotas 13 to 24 starting
    // 20240301.
    const QJsonObject propuesta{{"cuotaDesde", 13}, {"cuotaHasta", 24},   {"inicio", "20240301"},
                                {"origen", "20230301"}, {"fin", "20240229"}, {"coeficiente", 2.325},
                                {"monto", 232500},      {"variacion", 132.5}};
    // Without --aplicar the proposal is only printed, and the contract keeps its single range.
    c = correr({"indexar", QString::number(listo)});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    EXPECT_EQ(c.json().object(), propuesta);
    EXPECT_EQ(oficina.rangos(listo), 1);

    c = correr({"indexar", QString::number(listo), "--aplicar"});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    EXPECT_EQ(c.json().object(), propuesta);
    // Applying appends the proposed range as cuotas 13 to 24 at 232500.
    EXPECT_EQ(obtenerContrato(oficina.db(), listo)->montos_alquiler.back(), (TMontoAlquiler{13, 24, 232500, 0, 232500}));

    struct Caso {
        QStringList argumentos;
        int estado;
        const char *mensaje;
    };
    // The first case applies again after the range was added, and the next period's ICL value is
    // not among the seeded ones.
    const std::vector<Caso> casos = {
        {{"indexar", QString::number(listo), "--aplicar"}, 1, "El índice ICL todavía no está publicado"},
        {{"indexar", QString::number(conflicto)}, 1, "la frecuencia de actualización indicada no se corresponde"},
        {{"indexar", QString::number(sinIcl)}, 1, "todavía no está publicado"},
        {{"indexar", "4711"}, 1, "No existe el contrato 4711."},
        {{"indexar", "uno"}, 2, "entero"},
        {{"indexacion", "XYZ"}, 2, "El índice debe ser ICL, CP o IPC"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(' ').toStdString());
        const Corrida r = correr(caso.argumentos);
        EXPECT_EQ(r.estado, caso.estado);
        // Matching ignores case, so a fragment taken from the middle of a message still matches
        // whatever its capitals are there.
        EXPECT_TRUE(r.errores.contains(QString::fromUtf8(caso.mensaje), Qt::CaseInsensitive)) << r.errores.toStdString();
    }
    // Only the one successful apply added a range, so none of the refused cases wrote anything.
    EXPECT_EQ(oficina.rangos(listo), 2);
}

TEST_F(IndicesCliTest, AplicarConUnMesFaltanteSeRechazaSinEscribir)
{
    // IPC values for March and May 2024 are seeded with April left out, and the contract starts on
    // 01/04/2024 with a 3-month frequency.
    oficina.valores(TipoIndice::IPC, {{"20240301", 4.0}, {"20240501", 2.5}});
    const qint64 id = oficina.contrato("20240401", "20250331", TipoIndice::IPC, 3, {{1, 3, 200000}});
    Corrida c = correr({"indexar", QString::number(id)});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    // When a needed month is missing, the proposal still succeeds and reports coefficient 0.
    // Applying then refuses and names the missing 01/04/2024 value.
    EXPECT_EQ(c.json().object().value("coeficiente").toDouble(), 0);
    c = correr({"indexar", QString::number(id), "--aplicar"});
    EXPECT_EQ(c.estado, 1);
    EXPECT_EQ(c.errores, "No se puede generar el nuevo periodo: falta el valor del índice IPC del 01/04/2024.\n");
    // The refused apply leaves the contract with its one range.
    EXPECT_EQ(oficina.rangos(id), 1);
}

TEST_F(IndicesCliTest, CalcularDevuelveLasFilasOElMensajeDeLaCalculadora)
{
    oficina.valores(TipoIndice::ICL, {{"20230301", 4.00}, {"20240229", 9.30}, {"20240301", 9.40}});
    // Without --mismo-dia the second period takes the value of the day before it starts, 20240229.
    // 9.30 / 4.00 gives 132.5 percent and 232500.
    Corrida c = correr({"calcular", "ICL", "--inicio", "01/03/2023", "--monto", "100000", "--frecuencia", "12"});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    EXPECT_EQ(c.json().array(),
              (QJsonArray{QJsonObject{{"periodo", 1}, {"fecha", "20230301"}, {"variacion", 0}, {"monto", 100000}},
                          QJsonObject{{"periodo", 2}, {"fecha", "20240301"}, {"variacion", 132.5}, {"monto", 232500}}}));
    c = correr({"calcular", "ICL", "--inicio", "01/03/2023", "--monto", "100000", "--frecuencia", "12", "--mismo-dia"});
    // With --mismo-dia it takes 20240301 itself. 9.40 / 4.00 = 2.35, so 100000 becomes 235000.
    EXPECT_EQ(c.json().array().last().toObject().value("monto").toInt(), 235000);

    // Each bad input is refused by the calculator with status 1 and its exact message, trailing
    // newline included. The inputs are a decimal amount, a date without two-digit day and month, a
    // start after 15/06/2024, a frequency outside the allowed list, and an IPC lag of 3 months.
    const std::pair<QStringList, const char *> malos[] = {
        {{"calcular", "ICL", "--inicio", "01/03/2023", "--monto", "10.5", "--frecuencia", "12"},
         "El monto ingresado no es válido\n"},
        {{"calcular", "CP", "--inicio", "1/3/2023", "--monto", "100", "--frecuencia", "12"},
         "La fecha ingresada no es válida\n"},
        {{"calcular", "IPC", "--inicio", "01/07/2024", "--monto", "100", "--frecuencia", "12"},
         "La fecha debe ser anterior\n"},
        {{"calcular", "IPC", "--inicio", "01/03/2023", "--monto", "100", "--frecuencia", "5"},
         "La frecuencia de actualización debe ser de 1, 2, 3, 4, 6 o 12 meses.\n"},
        {{"calcular", "IPC", "--inicio", "01/03/2023", "--monto", "100", "--frecuencia", "3", "--ipc-meses-atras", "3"},
         "El IPC se toma 1 o 2 meses atrás.\n"},
    };
    for (const auto &[argumentos, mensaje] : malos) {
        const Corrida r = correr(argumentos);
        EXPECT_EQ(r.estado, 1);
        EXPECT_EQ(r.errores, QString::fromUtf8(mensaje));
    }
    // Leaving out --inicio and --frecuencia is a usage error with status 2, not a calculator
    // message.
    EXPECT_EQ(correr({"calcular", "ICL", "--monto", "100"}).estado, 2);
}

}  // namespace
}  // namespace tenvora
