/*
 * Runs the command-line entry point TenvoraCli in-process and checks its exit status, its printed
 * JSON and what it writes to disk. correr sends an argument list through TenvoraCli and collects
 * the status and the text of standard output and standard error in a Salida. The fixture's
 * OficinaPrueba starts with no database file, so only crear-oficina can bring one into being. The
 * demo tests then reopen that file through BaseDatos, TDModule1 and the records layer and compare
 * it with what the editors would have saved. TearDown clears the date override and the working
 * directory so no test inherits another's state.
 */
#include "cli/tenvoracli.h"

#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "documents/membretes.h"
#include "documents/plantillasrecibo.h"
#include "records/cargacontratos.h"
#include "records/cuit.h"
#include "records/editorcontrato.h"
#include "records/tasacontrato.h"
#include "support/avisadorgrabador.h"
#include "support/oficinaprueba.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaPrueba;

namespace {

// Result of one CLI run: estado is the exit status, and the two strings hold everything written to
// standard output and standard error.
struct Salida {
    int estado = 0;
    QString salida;
    QString errores;
};

// Builds a new TenvoraCli for each call, so no state carries over between runs. Both streams are
// flushed before returning because QTextStream buffers its writes and the strings would otherwise
// miss the tail.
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
    // Clears the process-wide date override and resets the working directory, so a later test
    // never runs with this test's date or folder.
    void TearDown() override
    {
        Reloj::fijarHoy({});
        QDir::setCurrent(QDir::tempPath());
    }
    // Ninguna means the office starts without a database file, which lets these tests see whether
    // a command created one.
    OficinaPrueba oficina{OficinaPrueba::Base::Ninguna};
};

TEST_F(TenvoraCliTest, UsageErrorsExitWithTwoAndChangeNothing)
{
    // The cases are: no arguments, an unknown command, a dashed date, an impossible date (the 31st
    // of February), an unknown option, and --hoy with no value. --hoy accepts only the compact
    // yyyyMMdd form; every one of these must give status 2 with a message and no output.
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
    // None of the refused runs may leave a database file behind.
    EXPECT_FALSE(QFile::exists(oficina.archivoBase()));
}

TEST_F(TenvoraCliTest, ArgumentsThatAreNotUtf8AreRefusedBeforeAnythingRuns)
{
    Salida s;
    QTextStream out(&s.salida);
    QTextStream err(&s.errores);
    // The raw byte overload checks each argument's encoding first. Argument 3 is not valid UTF-8,
    // so the run stops with status 1 and names that argument before any command starts.
    s.estado = TenvoraCli().ejecutar(QList<QByteArray>{"crear-oficina", "--demo", QByteArray("Mar\xed" "a")}, out, err);
    err.flush();
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.startsWith("El argumento 3 no es un texto válido (UTF-8)")) << s.errores.toStdString();
    EXPECT_TRUE(s.salida.isEmpty());
    EXPECT_FALSE(QFile::exists(oficina.archivoBase()));

    // Valid UTF-8 goes through as text.
    s.estado = TenvoraCli().ejecutar(QList<QByteArray>{"crear-oficina"}, out, err);
    // The same streams are reused; only the status and the created file are checked for the valid
    // run.
    EXPECT_EQ(s.estado, 0);
    EXPECT_TRUE(QFile::exists(oficina.archivoBase()));
}

TEST_F(TenvoraCliTest, CreatesTheOfficeOnceAndRefusesASecondTime)
{
    // Fixing the date with --hoy makes the demo contracts' dates predictable for the checks below.
    const Salida primera = correr({"--hoy", "20260115", "crear-oficina", "--demo"});
    ASSERT_EQ(primera.estado, 0) << primera.errores.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(primera.salida.toUtf8()).object();
    EXPECT_EQ(json.value("base").toString(), oficina.archivoBase());
    EXPECT_TRUE(json.value("demo").toBool());
    EXPECT_TRUE(QFile::exists(oficina.ruta("tenvora.ini")));
    // A file with the .nueva suffix must not remain next to the base after a successful creation.
    EXPECT_FALSE(QFile::exists(oficina.archivoBase() + ".nueva"));

    {
        BaseDatos db;
        db.abrirSQLite(oficina.archivoBase(), {});
        // These counts (42 columns, 10 rate types) pin the schema and seed data that crear-oficina
        // writes, so a schema change must update them here.
        EXPECT_EQ(db.columnasDe("liquidaciones").size(), 42);
        EXPECT_EQ(db.valor("SELECT COUNT(*) FROM tipostasa").toInt(), 10);
        EXPECT_EQ(db.valor("SELECT nombre_empresa FROM configuracion").toString(), "Inmobiliaria Demo Palermo");
        // Every demo contract is running on the day the office was made.
        EXPECT_EQ(db.valor("SELECT COUNT(*) FROM contratos WHERE fecha_comienzo <= '20260115' "
                           "AND fecha_vencimiento >= '20260115'").toInt(),
                  db.valor("SELECT COUNT(*) FROM contratos").toInt());
        EXPECT_GT(db.valor("SELECT COUNT(*) FROM precios_alquiler").toInt(), 0);
    }

    // Copies the file's bytes so the refused second run can be shown to leave it byte-for-byte
    // identical.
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
    // Even without --demo, the single configuracion row and 29 configuracion_sistema rows are
    // seeded.
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM configuracion_sistema").toInt(), 29);
}

// The demo office is written through the records layer: its people,
// properties and contracts are what the editors would have saved, and every
// contract opens and saves again in the contract editor unchanged.
TEST_F(TenvoraCliTest, DemoOfficeIsMadeThroughTheRecordsLayer)
{
    const Salida s = correr({"--hoy", "20260115", "crear-oficina", "--demo"});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    // Sets the in-process clock to the creation day, so estaActivo and the contract editor judge
    // the contracts as of that date.
    Reloj::fijarHoy(QDate(2026, 1, 15));
    TDModule1 modulo;
    QString error;
    ASSERT_TRUE(modulo.abrirArchivo(oficina.archivoBase(), &error)) << error.toStdString();
    BaseDatos &db = modulo.db();

    const Filas personas = db.consultar("SELECT apodo FROM personas");
    EXPECT_EQ(personas.cantidad(), 9);
    // Each person's apodo must pass the CUIT check.
    for (int i = 0; i < personas.cantidad(); ++i)
        EXPECT_TRUE(validarCUIT(personas.valor(i, "apodo").toString())) << personas.valor(i, "apodo").toString().toStdString();
    // The inner join counts only properties that are tied to an existing administration.
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM inmuebles i JOIN administraciones a ON a.id = i.idadministracion").toInt(), 5);
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM historial_acciones WHERE accion LIKE 'Alta Persona. ID=%'").toInt(), 9);
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM historial_acciones WHERE accion LIKE 'Alta Inmueble. ID=%'").toInt(), 5);
    // One creation entry per person, property and contract; the contract entries must also carry
    // their contract id.
    EXPECT_EQ(db.valor("SELECT COUNT(*) FROM historial_acciones WHERE accion LIKE 'Alta Contrato. ID=%' "
                       "AND idcontrato > 0").toInt(),
              4);

    struct Esperado {
        const char *carpeta;
        int rangos;
        int usaIcl;
        int frecuencia;
        std::vector<int> servicios;
    };
    const std::vector<Esperado> esperados = {
        {"101", 5, 1, 3, {1, 6}}, {"102", 2, 3, 4, {6}}, {"103", 3, 0, 0, {}}, {"104", 2, 1, 6, {}}};
    for (const Esperado &e : esperados) {
        SCOPED_TRACE(e.carpeta);
        const std::optional<TContrato> c = obtenerContratoPorCodigo(db, QString::fromLatin1(e.carpeta));
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->estaActivo());
        EXPECT_EQ(static_cast<int>(c->montos_alquiler.size()), e.rangos);
        EXPECT_EQ(CodigoGuardado(c->usa_icl), e.usaIcl);
        EXPECT_EQ(c->frecuencia_indexacion, e.frecuencia);
        // Every demo contract's start date ends in day 01.
        EXPECT_EQ(c->fecha_comienzo.right(2), QStringLiteral("01"));
        EXPECT_EQ(c->moneda, QStringLiteral("Pesos"));
        std::vector<int> servicios;
        for (const TTasaContrato &t : ObtenerTasasContrato(db, c->id))
            servicios.push_back(t.idtipotasa);
        EXPECT_EQ(servicios, e.servicios);

        prueba::AvisadorGrabador avisador;
        EditorContrato editor(modulo, ContextoEditorContrato::leer(db, ConfiguracionLocal()),
                              EditorContrato::Modo::Modificacion, c->id);
        // Saving each contract unchanged through the editor in modification mode must succeed
        // without warnings. Rereading it must give the same contract, which shows the demo data
        // already matches what the editor writes.
        EXPECT_EQ(editor.aceptar(avisador), EditorContrato::Resultado::Guardado) << avisador.textos().join('|').toStdString();
        EXPECT_TRUE(avisador.avisos.empty());
        std::optional<TContrato> otraVez = obtenerContrato(db, c->id);
        ASSERT_TRUE(otraVez);
        EXPECT_EQ(*otraVez, *c);
    }
    // Contract 102's fixed-rate tenant extras, queried with 3 as the last argument, must total
    // 95000.
    EXPECT_EQ(ObtenerTotalAdicionalesInquilinoPorTasasFijas(db, obtenerContratoPorCodigo(db, "102")->id, 3),
              Monto::desdeEntero(95000));

    // Its receipts come out whole: letterhead, town, and the pre-made text of every template.
    const ConfiguracionLocal config;
    EXPECT_TRUE(Membretes(db, Cifrador::deLaOficina()).GetMembrete(Membretes::kGeneral).contains("Inmobiliaria Demo Palermo"));
    EXPECT_EQ(config.texto(claveini::Localidad), QStringLiteral("Capital Federal"));
    // Each template read from the local configuration equals its pre-made text, so no receipt
    // template is left empty or altered.
    for (const DescripcionPlantilla &d : DescripcionesPlantillas())
        EXPECT_EQ(LeerPlantilla(config, d.plantilla), TextoPrearmado(d.plantilla)) << d.clave.clave;
}

}  // namespace
