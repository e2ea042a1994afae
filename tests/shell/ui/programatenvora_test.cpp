/*
 * Runs the built program as a separate process against an office whose database file is damaged in
 * one of four ways, and checks that it exits instead of waiting. For each case, an OficinaPrueba
 * builds the office, preparar() rewrites the database file, and the program starts with the
 * offscreen platform and TENVORA_HOME pointing at that office. It must end normally within 20
 * seconds, with exit code 1 and the shared message on standard error.
 */
#include "support/oficinaprueba.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaPrueba;

// A damaged or foreign office file: with no screen, every message the
// program has for it goes to standard error and start-up ends with status 1,
// instead of a box waiting for a click nobody can give.
enum class Archivo { Vacio, Truncado, Ajeno, TablasIniciales };

// One scenario: a trace label, how the file is damaged, and the text expected on standard error.
struct Caso {
    const char *nombre;
    Archivo archivo;
    const char *mensaje;
};

// Closes the test's own connection first, so the file can be cut, emptied or removed while no
// handle is held on it.
void preparar(OficinaPrueba &oficina, Archivo archivo)
{
    oficina.db().cerrar();
    QFile base(oficina.archivoBase());
    switch (archivo) {
    case Archivo::Vacio:
        // Opening with Truncate leaves a zero-byte file.
        ASSERT_TRUE(base.open(QIODevice::WriteOnly | QIODevice::Truncate));
        break;
    case Archivo::Truncado: {
        ASSERT_TRUE(base.open(QIODevice::ReadWrite));
        // Keeps only the first third of the file's bytes.
        ASSERT_TRUE(base.resize(base.size() / 3));
        break;
    }
    case Archivo::Ajeno: {
        // The file is replaced by a new SQLite database that holds only an unrelated table.
        ASSERT_TRUE(QFile::remove(oficina.archivoBase()));
        {
            // A separate named connection keeps this database apart from the office's. The inner
            // block destroys the handle before removeDatabase runs, which Qt expects.
            QSqlDatabase otra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ajena"));
            otra.setDatabaseName(oficina.archivoBase());
            ASSERT_TRUE(otra.open());
            QSqlQuery(otra).exec(QStringLiteral("CREATE TABLE fotos (id INTEGER PRIMARY KEY, nombre TEXT)"));
            otra.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ajena"));
        break;
    }
    // The file is left as built with Base::TablasIniciales, a schema that needs updating.
    case Archivo::TablasIniciales:
        break;
    }
}

TEST(ProgramaTenvora, SinPantallaUnArchivoDanadoTerminaConUnMensajeEnVezDeEsperar)
{
    const Caso casos[] = {
        {"vacío", Archivo::Vacio, "No se puede trabajar con la base de datos de la oficina."},
        {"truncado", Archivo::Truncado, "No se puede trabajar con la base de datos de la oficina."},
        {"de otro programa", Archivo::Ajeno, "No se puede trabajar con la base de datos de la oficina."},
        {"sin actualizar", Archivo::TablasIniciales, "No se puede trabajar con la base de datos de la oficina."},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Only the "sin actualizar" case starts from the initial tables. Every other case damages
        // a current database.
        OficinaPrueba oficina(caso.archivo == Archivo::TablasIniciales ? OficinaPrueba::Base::TablasIniciales
                                                                        : OficinaPrueba::Base::Actual);
        preparar(oficina, caso.archivo);

        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // Offscreen means there is no screen, so the program cannot show a message box.
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        entorno.insert(QStringLiteral("TENVORA_HOME"), oficina.carpeta());
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.start(QStringLiteral(TENVORA_PROGRAMA), {});
        // Kills a program that is still running after 20 s, so a hung child does not outlive the
        // test.
        const bool termino = programa.waitForFinished(20000);
        if (!termino)
            programa.kill();
        ASSERT_TRUE(termino) << "el programa quedó esperando";
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programa.exitCode(), 1);
        EXPECT_TRUE(QString::fromUtf8(programa.readAllStandardError()).contains(QString::fromUtf8(caso.mensaje)));
    }
}

}  // namespace
}  // namespace tenvora
