/*
 * Tests BaseDatos, the SQLite wrapper, together with Transaccion, Filas, ErrorSql and
 * SentenciaPreparada. Most tests use an OficinaPrueba whose opened database has an empty personas
 * table, counted by cantidadPersonas. The tests cover exact storage of bound texts, the id
 * insertar returns when two connections write, rollback when an exception leaves a transaction's
 * scope, and an inner failure that spoils the outer transaction. They also cover column lookup in
 * result rows, refusing to create a missing file, how nulls are stored, and prepared statements
 * reused many times.
 */
#include "core/basedatos.h"

#include "support/oficinaprueba.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaPrueba;

namespace {

class BaseDatosTest : public ::testing::Test {
protected:
    OficinaPrueba oficina;
    // This reference relies on oficina being declared first, so the office is built before db is
    // bound to it.
    BaseDatos &db = oficina.db();

    int cantidadPersonas() { return db.valor("SELECT COUNT(*) FROM personas").toInt(); }
};

TEST_F(BaseDatosTest, TextsAreStoredExactlyAsGiven)
{
    // In SQLite a double-quoted literal equal to a column name reads that column;
    // bound values never do.
    const QStringList textos = {"apellido", "O\"Brien \"\"x\"\"", "Ñandú; DROP TABLE personas; --", "", "  "};
    for (const QString &texto : textos) {
        const qint64 id = db.insertar("INSERT INTO personas (nombre, apellido) VALUES (:nombre, 'Pérez')",
                                      {{":nombre", texto}});
        EXPECT_EQ(db.valor("SELECT nombre FROM personas WHERE id = :id", {{":id", id}}).toString(), texto);
    }
    // Every insert added exactly one row.
    EXPECT_EQ(cantidadPersonas(), textos.size());
}

TEST_F(BaseDatosTest, InsertReturnsItsOwnRowEvenWhenAnotherWorkstationInsertsLater)
{
    BaseDatos otraTerminal;
    // A second connection to the same file plays the part of another workstation.
    otraTerminal.abrirSQLite(oficina.archivoBase(), {});
    const qint64 mio = db.insertar("INSERT INTO personas (nombre) VALUES ('mía')");
    const qint64 ajeno = otraTerminal.insertar("INSERT INTO personas (nombre) VALUES ('ajena')");
    // insertar returns the id of its own row, not the largest id in the table.
    EXPECT_GT(ajeno, mio);
    EXPECT_EQ(db.valor("SELECT nombre FROM personas WHERE id = :id", {{":id", mio}}).toString(), "mía");
}

TEST_F(BaseDatosTest, TransactionRollsBackWhenAnExceptionLeavesTheScope)
{
    try {
        // The exception leaves this scope before any commit, so 'a' is rolled back.
        Transaccion t(db);
        db.insertar("INSERT INTO personas (nombre) VALUES ('a')");
        db.ejecutar("INSERT INTO tabla_que_no_existe VALUES (1)");
        FAIL() << "the statement should have failed";
    } catch (const ErrorSql &e) {
        EXPECT_TRUE(e.sentencia().contains("tabla_que_no_existe"));
        // ErrorSql records both the failed SQL and the calling function, so the test body's name
        // appears in it.
        EXPECT_TRUE(e.funcion().contains("TestBody"));
    }
    EXPECT_EQ(cantidadPersonas(), 0);
    {
        // This scope ends without a confirmar call, yet the row remains, so a normal exit from the
        // scope commits.
        Transaccion t(db);
        db.insertar("INSERT INTO personas (nombre) VALUES ('b')");
    }
    EXPECT_EQ(cantidadPersonas(), 1);
}

TEST_F(BaseDatosTest, NestedFailureUndoesTheWholeTransaction)
{
    // The inner transaction leaves by an exception, which marks the shared transaction as failed
    // even though the caller catches the error.
    auto parteQueFalla = [&] {
        Transaccion interna(db);
        db.insertar("INSERT INTO personas (nombre) VALUES ('interna')");
        throw std::runtime_error("falla");
    };
    // The outer scope's commit throws ErrorSql because of the failure inside, even though the
    // runtime_error itself was swallowed.
    EXPECT_THROW(
        {
            Transaccion externa(db);
            db.insertar("INSERT INTO personas (nombre) VALUES ('externa')");
            try {
                parteQueFalla();
            } catch (const std::runtime_error &) {
                // swallowed by a careless caller: the outer commit must still refuse
            }
        },
        ErrorSql);
    EXPECT_EQ(cantidadPersonas(), 0);
    // The connection is usable again afterwards.
    Transaccion otra(db);
    db.insertar("INSERT INTO personas (nombre) VALUES ('luego')");
    otra.confirmar();
    EXPECT_EQ(cantidadPersonas(), 1);
}

TEST_F(BaseDatosTest, ReadsRowsWithTheirColumnNames)
{
    db.insertar("INSERT INTO personas (nombre, apellido) VALUES ('Ana', 'Gómez')");
    const Filas filas = db.consultar("SELECT id, nombre, apellido FROM personas");
    ASSERT_EQ(filas.cantidad(), 1);
    // Column names match regardless of case. An unknown column, or a query with no rows, gives an
    // invalid QVariant rather than an error.
    EXPECT_EQ(filas.valor(0, "APELLIDO").toString(), "Gómez");
    EXPECT_FALSE(filas.valor(0, "no_existe").isValid());
    EXPECT_FALSE(db.valor("SELECT nombre FROM personas WHERE id = -1").isValid());
    EXPECT_EQ(db.columnasDe("inmuebles").first(), "id");
    EXPECT_TRUE(db.existeTabla("liquidaciones"));
    // existeTabla takes a bare name; the quoted form is not found.
    EXPECT_FALSE(db.existeTabla("\"liquidaciones\""));
}

TEST(BaseDatosArchivo, MissingFileIsAnErrorAndIsNotCreated)
{
    OficinaPrueba oficina(OficinaPrueba::Base::Ninguna);
    BaseDatos db;
    // Opening a file that does not exist throws instead of creating it, and the connection stays
    // closed, so later queries also throw.
    EXPECT_THROW(db.abrirSQLite(oficina.archivoBase(), {}), ErrorSql);
    EXPECT_FALSE(QFileInfo::exists(oficina.archivoBase()));
    EXPECT_FALSE(db.abierta());
    EXPECT_THROW(db.valor("SELECT 1"), ErrorSql);
}

}  // namespace

namespace {

TEST(BaseDatosNulos, NullTextIsStoredAsEmptyTextAndInvalidVariantAsNull)
{
    OficinaPrueba oficina;
    BaseDatos &db = oficina.db();
    // A null QString is bound as empty text, while an invalid QVariant is bound as SQL NULL.
    const qint64 id = db.insertar("INSERT INTO personas (nombre, apellido) VALUES (:nombre, :apellido)",
                                  {{":nombre", QString()}, {":apellido", QVariant()}});
    EXPECT_EQ(db.valor("SELECT nombre IS NULL FROM personas WHERE id = :id", {{":id", id}}).toInt(), 0);
    EXPECT_EQ(db.valor("SELECT apellido IS NULL FROM personas WHERE id = :id", {{":id", id}}).toInt(), 1);
}

}  // namespace

namespace {

TEST(BaseDatosSentenciaPreparada, RunsManyTimesWithNamedOrPositionalValues)
{
    OficinaPrueba oficina;
    BaseDatos &db = oficina.db();
    {
        Transaccion t(db);
        // Named and positional statements are each prepared once and run three times inside a
        // single transaction.
        SentenciaPreparada porNombre(db, "INSERT INTO personas (nombre, apellido) VALUES (:nombre, :apellido)");
        SentenciaPreparada porPosicion(db, "INSERT INTO personas (nombre, apellido) VALUES (?, ?)");
        for (int i = 0; i < 3; ++i) {
            porNombre.ejecutar(Parametros{{":nombre", QString::number(i)}, {":apellido", QString()}});
            porPosicion.ejecutar(QVariantList{"nombre", QVariant()});
        }
    }
    // The null QString apellido was stored as empty text on all three named inserts.
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM personas WHERE apellido = ''").toInt(), 3);
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM personas WHERE nombre = 'nombre' AND apellido IS NULL").toInt(), 3);

    db.ejecutar("CREATE TABLE unica (valor INTEGER UNIQUE)");
    SentenciaPreparada unica(db, "INSERT INTO unica (valor) VALUES (?)");
    unica.ejecutar(QVariantList{1});
    try {
        // A unique-constraint failure raises ErrorSql carrying the statement's SQL text.
        unica.ejecutar(QVariantList{1});
        FAIL() << "a repeated value must be refused";
    } catch (const ErrorSql &e) {
        EXPECT_EQ(e.sentencia(), "INSERT INTO unica (valor) VALUES (?)");
    }
    // Preparing against a missing table already fails in the constructor.
    EXPECT_THROW(SentenciaPreparada(db, "INSERT INTO no_existe VALUES (?)"), ErrorSql);
}

}  // namespace
