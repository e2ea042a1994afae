/*
 * Checks the updater's top-level process: how the arguments choose silent mode, and what
 * ProcesoActualizacion::ejecutar returns, logs and reports. The cases are a missing file, a path
 * that cannot be opened, a good office file, a failing statement, and files that are not an
 * office's database. SalidaGrabada records log lines and notices so each test can check their
 * text, their kind and whether they were to be shown. The fixture restores the working folder
 * after each test, since the process moves into the office folder.
 */
#include "core/esquema.h"
#include "support/oficinaprueba.h"
#include "updater/procesoactualizacion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace tenvora {
namespace {

using prueba::OficinaPrueba;

// One recorded notice: its kind, its text and whether the process asked for it to be shown.
struct Aviso {
    SalidaActualizacion::Tipo tipo;
    QString texto;
    bool mostrar;
};

class SalidaGrabada : public SalidaActualizacion {
public:
    QStringList lineas;
    std::vector<Aviso> avisos;

    void registrar(const QString &linea) override { lineas << linea; }
    void avisar(Tipo tipo, const QString &texto, bool mostrar) override { avisos.push_back({tipo, texto, mostrar}); }
};

// The process enters the office folder; the test's own folder comes back after.
class ProcesoActualizacionTest : public ::testing::Test {
protected:
    // TearDown runs even when an ASSERT ends the test early, so the folder comes back in every
    // case.
    void TearDown() override { QDir::setCurrent(m_carpetaAnterior); }

private:
    // Captured when the fixture is constructed, before the test body calls ejecutar.
    QString m_carpetaAnterior = QDir::currentPath();
};

TEST_F(ProcesoActualizacionTest, SoloElPrimerArgumentoExactoEsSilencioso)
{
    struct Caso {
        QStringList argumentos;
        bool silencioso;
    };
    // Only an exact, case-sensitive "-silent" in first place counts. Arguments after it are
    // ignored, and a "-silent" in a later place does not count.
    const std::vector<Caso> casos = {
        {{}, false},
        {{QStringLiteral("-silent")}, true},
        {{QStringLiteral("-silent"), QStringLiteral("otro")}, true},
        {{QStringLiteral("-Silent")}, false},
        {{QStringLiteral("silent")}, false},
        {{QStringLiteral("otro"), QStringLiteral("-silent")}, false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ProcesoActualizacion::esSilencioso(c.argumentos), c.silencioso) << c.argumentos.join(' ').toStdString();
}

TEST_F(ProcesoActualizacionTest, SinArchivoSoloElMensajeYNoSeCreaNada)
{
    // In both modes the notice text is the same and is shown only when not silent. No log line is
    // written and no file is created.
    for (const bool silencioso : {false, true}) {
        OficinaPrueba oficina(OficinaPrueba::Base::Ninguna);
        SalidaGrabada salida;
        EXPECT_EQ(ProcesoActualizacion::ejecutar(silencioso, salida), ProcesoActualizacion::SinArchivo);
        ASSERT_EQ(salida.avisos.size(), 1u);
        EXPECT_EQ(salida.avisos[0].texto,
                  QStringLiteral("ERROR: No se ha encontrado el archivo tenvora.db.\nNo hay archivo para actualizar."));
        EXPECT_EQ(salida.avisos[0].mostrar, !silencioso);
        EXPECT_TRUE(salida.lineas.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(oficina.archivoBase()));
    }
}

TEST_F(ProcesoActualizacionTest, ArchivoQueNoSePuedeAbrir)
{
    OficinaPrueba oficina(OficinaPrueba::Base::Ninguna);
    // A folder at the database path makes the open fail while the path exists, which is expected
    // to give SinConexion and not SinArchivo.
    ASSERT_TRUE(QDir().mkpath(oficina.archivoBase()));  // a folder by that name
    SalidaGrabada salida;
    EXPECT_EQ(ProcesoActualizacion::ejecutar(false, salida), ProcesoActualizacion::SinConexion);
    ASSERT_EQ(salida.avisos.size(), 1u);
    EXPECT_EQ(salida.avisos[0].texto, QStringLiteral("ERROR: Archivo tenvora.db encontrado, error en la conexión."));
    EXPECT_TRUE(salida.avisos[0].mostrar);
    EXPECT_TRUE(salida.lineas.contains(QStringLiteral("ERROR en la actualización.")));
}

TEST_F(ProcesoActualizacionTest, ActualizaLaBaseDeLaOficinaYSoloAvisaSiNoEsSilencioso)
{
    for (const bool silencioso : {false, true}) {
        OficinaPrueba oficina;
        // Closes the test's own connection, so the process opens the file by itself.
        oficina.db().cerrar();
        SalidaGrabada salida;
        EXPECT_EQ(ProcesoActualizacion::ejecutar(silencioso, salida), ProcesoActualizacion::Exito);
        EXPECT_EQ(salida.lineas.first(), QStringLiteral("Comenzando el proceso de actualización..."));
        EXPECT_EQ(salida.lineas.last(), QStringLiteral("Actualización finalizada."));
        ASSERT_EQ(salida.avisos.size(), 1u);
        EXPECT_EQ(salida.avisos[0].tipo, SalidaActualizacion::Tipo::Informacion);
        EXPECT_EQ(salida.avisos[0].texto, QStringLiteral("Actualización realizada con éxito!"));
        EXPECT_EQ(salida.avisos[0].mostrar, !silencioso);
        EXPECT_EQ(QDir::current().canonicalPath(), QDir(oficina.carpeta()).canonicalPath());

        // Reopens the file to confirm that the run created configuracion_sistema.
        oficina.db().abrirSQLite(oficina.archivoBase(), {});
        EXPECT_TRUE(oficina.db().existeTabla(QStringLiteral("configuracion_sistema")));
    }
}

TEST_F(ProcesoActualizacionTest, UnaSentenciaFallidaSeMuestraAunEnSilencio)
{
    OficinaPrueba oficina;
    // Every insert into tipostasa aborts, so some statement of the run fails.
    oficina.db().ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON tipostasa "
                                         "BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END"));
    oficina.db().cerrar();
    SalidaGrabada salida;
    EXPECT_EQ(ProcesoActualizacion::ejecutar(true, salida), ProcesoActualizacion::ErrorSentencia);
    ASSERT_EQ(salida.avisos.size(), 1u);
    EXPECT_EQ(salida.avisos[0].tipo, SalidaActualizacion::Tipo::Error);
    // Shown even though silent is true: an error notice is not hidden.
    EXPECT_TRUE(salida.avisos[0].mostrar);
    EXPECT_TRUE(salida.avisos[0].texto.contains(QStringLiteral("falla de prueba"))) << salida.avisos[0].texto.toStdString();
    EXPECT_EQ(salida.lineas.last(), QStringLiteral("ERROR en la actualización."));
}

// Returns empty when the file cannot be opened, so a missing file and an empty one compare alike.
QByteArray leer(const QString &archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribir(const QString &archivo, const QByteArray &contenido)
{
    QFile f(archivo);
    // An ASSERT in a void helper returns only from the helper, and the calling test keeps running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

// A file that is not an office's database is left as it was, to the byte:
// the office can then be made anew once the file is put aside.
TEST_F(ProcesoActualizacionTest, UnArchivoQueNoEsDeUnaOficinaQuedaIntacto)
{
    struct Caso {
        const char *nombre;
        OficinaPrueba::Base base;
        std::function<void(OficinaPrueba &)> preparar;
        QString enRegistro;
    };
    const std::vector<Caso> casos = {
        {"vacío", OficinaPrueba::Base::Ninguna,
         [](OficinaPrueba &o) { escribir(o.archivoBase(), {}); },
         QStringLiteral("Faltan las tablas: contratos, personas, inmuebles, administraciones, liquidaciones, tasas, "
                        "tipostasa, configuracion.")},
        // Another program's database, with a table named like one of ours.
        {"ajena", OficinaPrueba::Base::Ninguna,
         [](OficinaPrueba &o) {
             BaseDatos ajena;
             ajena.abrirSQLite(o.archivoBase(), {.crearSiFalta = true});
             // The expected missing-table list leaves out personas, so this Personas table is
             // counted as one of ours despite its case.
             ajena.ejecutar(QStringLiteral("CREATE TABLE Personas (id INTEGER PRIMARY KEY, nombre TEXT)"));
             ajena.ejecutar(QStringLiteral("CREATE TABLE clientes (id INTEGER PRIMARY KEY, cuit TEXT)"));
             ajena.ejecutar(QStringLiteral("INSERT INTO clientes (cuit) VALUES ('20-12345678-9')"));
         },
         QStringLiteral("Faltan las tablas: contratos, inmuebles, administraciones, liquidaciones, tasas, tipostasa, "
                        "configuracion.")},
        {"basura", OficinaPrueba::Base::Ninguna,
         [](OficinaPrueba &o) { escribir(o.archivoBase(), QByteArray(4096, 'x')); },
         QStringLiteral("file is not a database")},
        {"truncada", OficinaPrueba::Base::Actual,
         [](OficinaPrueba &o) {
             o.db().cerrar();
             const QByteArray entera = leer(o.archivoBase());
             // Half the bytes of a current file give a file that SQLite reports as malformed.
             escribir(o.archivoBase(), entera.left(entera.size() / 2));
         },
         QStringLiteral("malformed")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        OficinaPrueba oficina(c.base);
        c.preparar(oficina);
        // The bytes and the folder listing are taken before the run, so the checks below can show
        // that nothing in the file changed and no file was added or removed beside it.
        const QByteArray antes = leer(oficina.archivoBase());
        const QStringList archivosAntes = QDir(oficina.carpeta()).entryList(QDir::Files);

        SalidaGrabada salida;
        EXPECT_EQ(ProcesoActualizacion::ejecutar(false, salida), ProcesoActualizacion::SinConexion);
        ASSERT_EQ(salida.avisos.size(), 1u);
        EXPECT_EQ(salida.avisos[0].tipo, SalidaActualizacion::Tipo::Error);
        EXPECT_EQ(salida.avisos[0].texto, QStringLiteral("ERROR: El archivo tenvora.db no es una base de datos de "
                                                         "Tenvora o está dañado.\nNo se modificó nada."));
        EXPECT_TRUE(salida.avisos[0].mostrar);
        EXPECT_TRUE(salida.lineas.join(QLatin1Char('\n')).contains(c.enRegistro)) << salida.lineas.join('\n').toStdString();
        EXPECT_TRUE(leer(oficina.archivoBase()) == antes);
        EXPECT_EQ(QDir(oficina.carpeta()).entryList(QDir::Files), archivosAntes);
    }
}

}  // namespace
}  // namespace tenvora
