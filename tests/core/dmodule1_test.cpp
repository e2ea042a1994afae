/*
 * Tests TDModule1: opening the office database, single-value reads and writes, the largest id of a
 * table, audit rows in historial_acciones, start-up maintenance and the database path taken from
 * the ini. Before each test the fixture creates historial_acciones in the test office and opens
 * the file through abrirArchivo. Teardown clears the pinned day and time in Reloj so that a fixed
 * clock does not carry into later tests.
 */
#include "core/dmodule1.h"

#include "core/archivoini.h"
#include "core/reloj.h"
#include "support/oficinaprueba.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaPrueba;

namespace {

class TDModule1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The audit table is created before the module opens the file, and every column has a
        // default so that each can be checked after one insert.
        oficina.db().ejecutar("CREATE TABLE historial_acciones (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                              "sn VARCHAR NOT NULL DEFAULT '', fecha VARCHAR NOT NULL DEFAULT '', "
                              "hora VARCHAR NOT NULL DEFAULT '', accion VARCHAR NOT NULL DEFAULT '', "
                              "idcontrato INTEGER NOT NULL DEFAULT 0, idliquidacion INTEGER NOT NULL DEFAULT 0, "
                              "pc VARCHAR NOT NULL DEFAULT '', usuario_sesion VARCHAR NOT NULL DEFAULT '', "
                              "idusuario_sesion INTEGER NOT NULL DEFAULT 0)");
        QString error;
        // A failed open stops the test here and prints the error text.
        ASSERT_TRUE(modulo.abrirArchivo(oficina.archivoBase(), &error)) << error.toStdString();
    }
    void TearDown() override
    {
        Reloj::fijarHoy({});
        Reloj::fijarHoraFija({});
    }

    OficinaPrueba oficina;
    TDModule1 modulo;
};

TEST_F(TDModule1Test, SingleValuesAndLargestId)
{
    // An empty table gives a largest id of 0 and an empty value.
    EXPECT_EQ(modulo.ObtenerUltimoIDTabla("id", "personas"), 0);
    EXPECT_EQ(modulo.GetValorTabla("personas", "nombre"), QString());
    modulo.db().insertar("INSERT INTO personas (nombre) VALUES ('Ana')");
    modulo.db().insertar("INSERT INTO personas (nombre) VALUES ('Luis')");
    EXPECT_EQ(modulo.ObtenerUltimoIDTabla("id", "personas"), 2);
    // The condition is SQL text whose parameters are bound separately.
    EXPECT_EQ(modulo.GetValorTabla("personas", "nombre", "WHERE id = :id", {{":id", 2}}), "Luis");

    // configuracion has one row: an empty condition reads it, an update without
    // condition writes it.
    modulo.UpdateValorTabla("configuracion", "membrete2", {}, "nombre_empresa");
    EXPECT_EQ(modulo.GetValorTabla("configuracion", "membrete2"), "nombre_empresa");
    // A field name that carries extra SQL throws ErrorSql instead of reading another table.
    EXPECT_THROW(modulo.GetValorTabla("configuracion", "membrete2 FROM personas --"), ErrorSql);
}

TEST_F(TDModule1Test, AuditRowCarriesWorkstationUserAndClock)
{
    // The date is stored as yyyyMMdd and the time as HHmmss, both from the pinned clock.
    Reloj::fijarHoy(QDate(2026, 3, 5));
    Reloj::fijarHoraFija(QTime(9, 7, 3));
    modulo.UsuarioSistema = "maria";
    // An IDUsuarioSistema of -1 is stored as 0, and the quotes in the action text are kept as
    // written.
    modulo.IDUsuarioSistema = -1;
    modulo.NuevaAccionHistorial("Alta \"Contrato\" apellido", 12, 34);
    const Filas filas = modulo.db().consultar("SELECT * FROM historial_acciones");
    ASSERT_EQ(filas.cantidad(), 1);
    EXPECT_EQ(filas.valor(0, "fecha").toString(), "20260305");
    EXPECT_EQ(filas.valor(0, "hora").toString(), "090703");
    EXPECT_EQ(filas.valor(0, "accion").toString(), "Alta \"Contrato\" apellido");
    EXPECT_EQ(filas.valor(0, "usuario_sesion").toString(), "maria");
    EXPECT_EQ(filas.valor(0, "idusuario_sesion").toInt(), 0);
    EXPECT_EQ(filas.valor(0, "idcontrato").toInt(), 12);
    EXPECT_EQ(filas.valor(0, "idliquidacion").toInt(), 34);
    EXPECT_EQ(filas.valor(0, "sn").toString(), modulo.SN);
}

// Of the three rows for contract 1, only the one with both cuota and fecha_modificacion NULL is
// removed. A row with either set stays, leaving 2.
TEST_F(TDModule1Test, StartUpMaintenanceRemovesHalfWrittenSettlements)
{
    auto &db = modulo.db();
    db.ejecutar("INSERT INTO liquidaciones (idcontrato, cuota, fecha_modificacion) VALUES (1, NULL, NULL)");
    db.ejecutar("INSERT INTO liquidaciones (idcontrato, cuota, fecha_modificacion) VALUES (1, 1, NULL)");
    db.ejecutar("INSERT INTO liquidaciones (idcontrato, cuota, fecha_modificacion) VALUES (1, NULL, '20240101')");
    db.ejecutar("CREATE INDEX \"ind raro\" ON liquidaciones (idcontrato)");
    int sorteos = 0;
    // The callback handed to mantenimientoInicio is expected to run exactly once here.
    modulo.mantenimientoInicio([&] { ++sorteos; return 1; });
    EXPECT_EQ(sorteos, 1);
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM liquidaciones").toInt(), 2);
    EXPECT_TRUE(modulo.chequeoIntegridadOK());
    EXPECT_FALSE(modulo.SQLiteServerVersion().isEmpty());
    // Index names are quoted, so odd names rebuild too.
    EXPECT_NO_THROW(modulo.reIndex_SQLITE("ind raro"));
}

// indiceDanadoEn takes the index name only from "wrong # of entries in index <name>" rows,
// matching the start regardless of case and trimming blanks. "ok" and other messages give "".
TEST(TDModule1Integridad, DamagedIndexNameIsReadFromTheCheckRow)
{
    struct Caso {
        QString fila;
        QString indice;
    };
    const std::vector<Caso> casos = {
        {"wrong # of entries in index ind_tasas_idliquidacion", "ind_tasas_idliquidacion"},
        {"  Wrong # of entries in index ind_liquidaciones_idcontrato  ", "ind_liquidaciones_idcontrato"},
        {"ok", ""},
        {"row 12 missing from index ind_x", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TDModule1::indiceDanadoEn(c.fila), c.indice) << c.fila.toStdString();
}

TEST(TDModule1Apertura, MissingDatabaseIsReportedAndNotCreated)
{
    OficinaPrueba oficina(OficinaPrueba::Base::Ninguna);
    const QString ini = oficina.ruta("tenvora.ini");
    // With no DB/Path in the ini the configured path is "tenvora.db"; once one is written, that
    // path is returned.
    EXPECT_EQ(TDModule1::rutaBaseConfigurada(ini), "tenvora.db");
    ArchivoIni(ini).escribirTexto("DB", "Path", oficina.ruta("otra.db"));
    EXPECT_EQ(TDModule1::rutaBaseConfigurada(ini), oficina.ruta("otra.db"));

    TDModule1 modulo;
    QString error;
    // abrir fails with kErrorBaseInexistente when the file is missing and leaves no file behind.
    EXPECT_FALSE(modulo.abrir(ini, &error));
    EXPECT_EQ(error, TDModule1::kErrorBaseInexistente);
    EXPECT_FALSE(QFile::exists(oficina.ruta("otra.db")));
}

}  // namespace
