/*
 * Tests the task and attachment commands and the monthly settlement generation. The fixture
 * creates an owner, a tenant, a property and a contract, and every run is prefixed with --hoy
 * 20240315. Tests cover tarea-nueva with the per-contract and global task lists, and the rejection
 * of bad dates and bad usage. They also cover adjuntar, adjuntos and borrar-adjunto with real
 * files, and generar-liquidaciones. TearDown clears the fixed day and time and the working
 * directory, so none of them carries over.
 */
#include "cli/tenvoracli.h"
#include "cli/corrida.h"

#include "core/reloj.h"
#include "records/modelonuevatarea.h"
#include "support/datos/datosprueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::Corrida;

class TareasCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These names come back in the global list as "Marta Fernández" and "Gurruchaga 1534".
        const qint64 duena = oficina.persona({.tipo = 1, .apellido = "Fernández", .nombre = "Marta"});
        const qint64 inquilino = oficina.persona({.tipo = 2, .apellido = "Giménez", .nombre = "Lucas"});
        const qint64 casa = oficina.inmueble({.propietario = duena, .calle = "Gurruchaga", .numero = "1534"});
        idcontrato = oficina.contrato({.inmueble = casa, .inquilino = inquilino});
    }
    void TearDown() override
    {
        Reloj::fijarHoy({});
        Reloj::fijarHoraFija({});
        QDir::setCurrent(QDir::tempPath());
    }
    Corrida correr(const QStringList &argumentos) { return prueba::correr(QStringList{"--hoy", "20240315"} + argumentos); }
    QString c() const { return QString::number(idcontrato); }

    prueba::OficinaDatos oficina;
    qint64 idcontrato = 0;
};

TEST_F(TareasCliTest, TareaNuevaYLasDosListas)
{
    // Quotes and SQL text must be stored and returned exactly as given, as the Concepto check
    // shows.
    const QString texto = QStringLiteral("Revisar \"caldera\"; '); DROP TABLE tareas_contrato; --");
    const Corrida nueva =
        correr({"tarea-nueva", c(), "--fecha", "14/03/2024", "--texto", texto, "--recordar", "siempre", "--global"});
    ASSERT_EQ(nueva.estado, 0) << nueva.errores.toStdString();
    const qint64 id = nueva.objeto().value("idtarea").toInteger();
    EXPECT_GT(id, 0);
    ASSERT_EQ(correr({"tarea-nueva", c(), "--fecha", "15/03/2024", "--texto", "Más tarde", "--recordar", "20/03/2024"}).estado, 0);

    const Corrida lista = correr({"tareas", c()});
    ASSERT_EQ(lista.estado, 0) << lista.errores.toStdString();
    ASSERT_EQ(lista.lista().size(), 2);
    // The task created second is listed first.
    EXPECT_EQ(lista.lista()[0].toObject().value("Recordar").toString(), "20/03/2024");
    EXPECT_EQ(lista.lista()[1].toObject(),
              (QJsonObject{{"id", id}, {"idcontrato", idcontrato}, {"Fecha", "14/03/2024"}, {"Concepto", texto},
                           {"Recordar", "Siempre (global)"}}));

    // --globales lists only the global task and adds the property and owner columns.
    const Corrida globales = correr({"tareas", "--globales"});
    ASSERT_EQ(globales.estado, 0) << globales.errores.toStdString();
    ASSERT_EQ(globales.lista().size(), 1);
    EXPECT_EQ(globales.lista()[0].toObject().value("Inmueble").toString(), "Gurruchaga 1534");
    EXPECT_EQ(globales.lista()[0].toObject().value("Propietario").toString(), "Marta Fernández");
}

TEST_F(TareasCliTest, FechasMalasYUsoIncorrecto)
{
    struct Caso {
        QStringList argumentos;
        int estado;
        QString error;  // first line of standard error
    };
    // 30/02/2024 is not a calendar date. --global without --recordar is a usage error (exit 2),
    // while bad dates and unknown contracts give exit 1.
    const std::vector<Caso> casos = {
        {{"tarea-nueva", c(), "--fecha", "30/02/2024", "--texto", "x"}, 1, ModeloNuevaTarea::kFechaInvalida},
        {{"tarea-nueva", c(), "--fecha", "01/03/2024", "--texto", "x", "--recordar", "mañana"},
         1,
         ModeloNuevaTarea::kFechaRecordatorioInvalida},
        {{"tarea-nueva", "99", "--fecha", "01/03/2024", "--texto", "x"}, 1, "No existe el contrato 99."},
        {{"tarea-nueva", c(), "--fecha", "01/03/2024", "--texto", "x", "--global"},
         2,
         "--global recuerda la tarea al ingresar al sistema: necesita --recordar."},
        {{"tarea-nueva", c(), "--texto", "x"}, 2, "tarea-nueva necesita el número de contrato, --fecha y --texto."},
        {{"tareas", c(), "--globales"}, 2, "tareas necesita el número de contrato, o --globales."},
        {{"tareas", "99"}, 1, "No existe el contrato 99."},
    };
    for (const Caso &caso : casos) {
        const Corrida r = correr(caso.argumentos);
        EXPECT_EQ(r.estado, caso.estado) << caso.argumentos.join(' ').toStdString();
        // The first line of standard error must match exactly.
        EXPECT_EQ(r.errores.section('\n', 0, 0), caso.error) << caso.argumentos.join(' ').toStdString();
    }
    // None of the rejected runs may have stored a task.
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM tareas_contrato"), 0);
}

TEST_F(TareasCliTest, AdjuntarListarYBorrar)
{
    // A 5-byte file in a folder standing for the user's own directory.
    QTemporaryDir usuario;
    {
        QFile f(QDir(usuario.path()).filePath("plano.png"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345");
    }
    // A relative path is the user's, not the office's.
    QDir::setCurrent(usuario.path());
    // With the time fixed at 09:05:07, the stored copy is named plano-090507.png under
    // adjuntos/<contract>/.
    Reloj::fijarHoraFija(QTime(9, 5, 7));
    const Corrida adjunto = correr({"adjuntar", c(), "plano.png"});
    ASSERT_EQ(adjunto.estado, 0) << adjunto.errores.toStdString();
    const QJsonObject a = adjunto.objeto();
    const qint64 idarchivo = a.value("idarchivo").toInteger();
    EXPECT_EQ(a, (QJsonObject{{"idarchivo", idarchivo}, {"nombre", "plano-090507.png"}, {"tipo", "Imagen"},
                              {"tamano", 5}, {"ruta", c() + "/plano-090507.png"}}));
    EXPECT_TRUE(QFile::exists(oficina.ruta("adjuntos/" + c() + "/plano-090507.png")));

    QDir::setCurrent(usuario.path());  // the run before entered the office folder
    const Corrida falla = correr({"adjuntar", c(), "no-existe.pdf"});
    EXPECT_EQ(falla.estado, 1);
    // A missing file is reported with its path resolved against the user's folder.
    EXPECT_EQ(falla.errores.trimmed().toStdString(), ("No se pudo copiar el archivo a la carpeta de adjuntos.\nArchivo: " +
                                           QDir(usuario.path()).filePath("no-existe.pdf")).toStdString());

    const Corrida lista = correr({"adjuntos", c()});
    ASSERT_EQ(lista.estado, 0) << lista.errores.toStdString();
    ASSERT_EQ(lista.lista().size(), 1);
    // existe is true because the copy is on disk; nombre_original keeps the name as given.
    EXPECT_TRUE(lista.lista()[0].toObject().value("existe").toBool());
    EXPECT_EQ(lista.lista()[0].toObject().value("nombre_original").toString(), "plano.png");

    const Corrida borrado = correr({"borrar-adjunto", QString::number(idarchivo)});
    ASSERT_EQ(borrado.estado, 0) << borrado.errores.toStdString();
    EXPECT_EQ(borrado.objeto(), (QJsonObject{{"idarchivo", idarchivo}}));
    // Deleting removes the copied file, and a second delete reports that the attachment no longer
    // exists.
    EXPECT_FALSE(QFile::exists(oficina.ruta("adjuntos/" + c() + "/plano-090507.png")));
    EXPECT_EQ(correr({"borrar-adjunto", QString::number(idarchivo)}).errores.trimmed(),
              QStringLiteral("No existe el archivo adjunto %1.").arg(idarchivo));
    EXPECT_TRUE(correr({"adjuntos", c()}).lista().isEmpty());
}

TEST_F(TareasCliTest, GenerarLiquidacionesDeUnMes)
{
    // This contract starts on 20240320 and gets no March settlement; only the fixture's contract
    // is processed.
    const qint64 otro = oficina.contrato({.comienzo = "20240320"});
    const Corrida r = correr({"generar-liquidaciones", "202403"});
    ASSERT_EQ(r.estado, 0) << r.errores.toStdString();
    EXPECT_EQ(r.objeto(), (QJsonObject{{"procesados", 1}, {"generados", 1}, {"log", QJsonArray{c() + " - 202403"}}}));
    // A second run generates nothing, so repeated generation adds no duplicate settlements.
    EXPECT_EQ(correr({"generar-liquidaciones", "202403"}).objeto().value("generados").toInt(), 0);
    EXPECT_EQ(oficina.contar("SELECT COUNT(*) FROM liquidaciones WHERE idcontrato = :c", {{":c", otro}}), 0);
    // A period not written as aaaamm is a usage error.
    EXPECT_EQ(correr({"generar-liquidaciones", "2024-03"}).estado, 2);
}

}  // namespace
}  // namespace tenvora
