/*
 * Tests `ReemplazoArchivos`, which puts the downloaded `tenvora-download.db`/`.ini` in place as
 * `tenvora.db`/`.ini`. The replaced pair and the old journal are kept under timestamped `.old`
 * names. The fixture writes an old database with a journal, an old ini and the downloaded pair,
 * and a fixed clock makes the kept names known. `ArchivosDePrueba` wraps the real file operations
 * so the n-th keep or rename fails, or kills the process after it. The tests cover success,
 * missing local files, undo after any failed step, refusal to overwrite a kept file, and a killed
 * replacement.
 */
#include "restore/reemplazoarchivos.h"

#include "core/basedatos.h"
#include "restore/sistemaarchivos.h"
#include "support/impresionqt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace tenvora;

namespace {

// The clock given to every replacement; its date and time become the kept names' stamp: 2026-03-10
// 14:05:09 gives "20260310-140509".
const QDateTime kMomento(QDate(2026, 3, 10), QTime(14, 5, 9));
const QString kBaseConservada = "tenvora-bkp-20260310-140509.db.old";
const QString kIniConservado = "tenvora-bkp-20260310-140509.ini.old";

// Creates an SQLite file holding a one-row `marca` table, so `marcaDe` can later tell which
// database sits under a name.
void crearBase(const QString &archivo, const QString &marca)
{
    BaseDatos db;
    db.abrirSQLite(archivo, {.crearSiFalta = true});
    db.ejecutar("CREATE TABLE marca (valor TEXT)");
    db.ejecutar("INSERT INTO marca VALUES (:v)", {{":v", marca}});
}

// The mark of the database under that name; empty when it is not a whole database.
QString marcaDe(const QString &archivo)
{
    if (!QFile::exists(archivo))
        return {};
    try {
        BaseDatos db;
        db.abrirSQLite(archivo, {});
        // A file that opens but fails the integrity check also counts as not whole.
        if (db.valor("PRAGMA integrity_check").toString() != "ok")
            return {};
        return db.valor("SELECT valor FROM marca").toString();
    } catch (const ErrorSql &) {
        return {};
    }
}

// A missing file reads as "(no existe)", so comparisons tell a missing file apart from an empty
// one.
QByteArray leer(const QString &archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
}

// On a failed open the ASSERT only returns from this helper; the failure is still recorded on the
// test.
void escribir(const QString &archivo, const QByteArray &contenido)
{
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

// Makes the n-th change (keep or rename, counted from 1) fail, or runs
// hastaMorir after it and never comes back (a killed restore).
class ArchivosDePrueba : public SistemaArchivos {
public:
    int fallarEn = 0;
    int morirTras = 0;
    // Counts keeps and renames together, so `fallarEn` and `morirTras` index one sequence of
    // changes.
    int cambios = 0;

    bool conservar(const QString &origen, const QString &destino, QString *error) override
    {
        return cambiar(error, [&] { return SistemaArchivos::conservar(origen, destino, error); });
    }
    bool renombrar(const QString &origen, const QString &destino, QString *error) override
    {
        return cambiar(error, [&] { return SistemaArchivos::renombrar(origen, destino, error); });
    }

private:
    template <typename F>
    bool cambiar(QString *error, F hacer)
    {
        // The failing change is never performed, and with `fallarEn` at 0 this never matches
        // because `cambios` is at least 1 here.
        if (++cambios == fallarEn) {
            *error = "falla simulada";
            return false;
        }
        const bool hecho = hacer();
        // The kill comes after the real change, so the folder holds the result of exactly n
        // changes; SIGKILL cannot be caught, so nothing after it runs.
        if (cambios == morirTras)
            ::raise(SIGKILL);
        return hecho;
    }
};

class ReemplazoArchivosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        crearBase(ruta("tenvora.db"), "vieja");
        escribir(ruta("tenvora.db-journal"), "diario de la vieja");
        escribir(ruta("tenvora.ini"), "[Misc]\nviejo=1\n");
        crearBase(ruta("tenvora-download.db"), "nueva");
        escribir(ruta("tenvora-download.ini"), "[Misc]\nnuevo=1\n");
    }
    QString ruta(const QString &nombre) const { return carpeta.filePath(nombre); }
    ReemplazoArchivos::Resultado reemplazar(SistemaArchivos &archivos)
    {
        return ReemplazoArchivos(archivos, carpeta.path(), [] { return kMomento; }).reemplazar();
    }
    // Only plain files, sorted by name, so the `modelo` subfolder made by the crash test is not
    // listed.
    QStringList nombres() const { return QDir(carpeta.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir carpeta;
};

TEST_F(ReemplazoArchivosTest, PoneLosArchivosNuevosYConservaLosAnterioresConSuDiario)
{
    SistemaArchivos archivos;
    const auto r = reemplazar(archivos);
    ASSERT_TRUE(r.hecho) << r.error.toStdString();
    EXPECT_EQ(marcaDe(ruta("tenvora.db")), "nueva");
    EXPECT_EQ(leer(ruta("tenvora.ini")), "[Misc]\nnuevo=1\n");
    EXPECT_EQ(leer(ruta(kIniConservado)), "[Misc]\nviejo=1\n");
    EXPECT_EQ(leer(ruta(kBaseConservada + "-journal")), "diario de la vieja");
    // Exactly these five files remain: both kept files, the kept journal and the two new ones; no
    // download-named file is left.
    EXPECT_EQ(nombres(), (QStringList{kBaseConservada, kBaseConservada + "-journal", kIniConservado, "tenvora.db",
                                      "tenvora.ini"}));
    // SQLite looks for a journal under the database name plus "-journal", so it is removed before
    // the kept database is opened.
    QFile::remove(ruta(kBaseConservada + "-journal"));
    EXPECT_EQ(marcaDe(ruta(kBaseConservada)), "vieja");
}

TEST_F(ReemplazoArchivosTest, SinArchivosLocalesLosDescargadosTomanSuNombre)
{
    for (const char *nombre : {"tenvora.db", "tenvora.db-journal", "tenvora.ini"})
        QFile::remove(ruta(nombre));
    SistemaArchivos archivos;
    const auto r = reemplazar(archivos);
    ASSERT_TRUE(r.hecho) << r.error.toStdString();
    // With no local database there is nothing to keep, so no kept name is reported.
    EXPECT_TRUE(r.baseConservada.isEmpty());
    EXPECT_EQ(nombres(), (QStringList{"tenvora.db", "tenvora.ini"}));
    EXPECT_EQ(marcaDe(ruta("tenvora.db")), "nueva");
}

TEST_F(ReemplazoArchivosTest, CualquierPasoQueFallaDejaTodoComoEstaba)
{
    const QStringList antes = nombres();
    const QByteArray base = leer(ruta("tenvora.db"));
    // Each pass fails the n-th change, and n grows until it lies past the last change and the
    // replacement succeeds, so a failure at every step is tried.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        ArchivosDePrueba archivos;
        archivos.fallarEn = n;
        const auto r = reemplazar(archivos);
        if (r.hecho) {
            EXPECT_GT(n, 4);  // keep db, move journal, keep ini, ini in place, db in place
            break;
        }
        EXPECT_TRUE(r.error.startsWith("Ocurrió un error (11): \nfalla simulada") ||
                    r.error.startsWith("Ocurrió un error (22): \nfalla simulada"))
            << r.error.toStdString();
        EXPECT_FALSE(r.error.contains("deshacer"));
        EXPECT_EQ(leer(ruta("tenvora.db")), base);
        EXPECT_EQ(leer(ruta("tenvora.db-journal")), "diario de la vieja");
        EXPECT_EQ(leer(ruta("tenvora.ini")), "[Misc]\nviejo=1\n");
        EXPECT_FALSE(QFile::exists(ruta(kBaseConservada)));
        EXPECT_FALSE(QFile::exists(ruta(kIniConservado)));
        if (!QFile::exists(ruta("tenvora-download.ini")))  // consumed by an undone replacement: put back
            escribir(ruta("tenvora-download.ini"), "[Misc]\nnuevo=1\n");
        EXPECT_EQ(nombres(), antes);
    }
}

TEST_F(ReemplazoArchivosTest, NuncaSobrescribeUnArchivoConservadoQueYaExiste)
{
    // A file already under the kept ini name makes the replacement refuse. The kept database name
    // is also absent afterwards, so the earlier keep of the database was undone.
    escribir(ruta(kIniConservado), "otro");
    SistemaArchivos archivos;
    const auto r = reemplazar(archivos);
    EXPECT_FALSE(r.hecho);
    EXPECT_TRUE(r.error.startsWith("Ocurrió un error (11): ")) << r.error.toStdString();
    EXPECT_EQ(leer(ruta(kIniConservado)), "otro");
    EXPECT_EQ(leer(ruta("tenvora.db-journal")), "diario de la vieja");
    EXPECT_FALSE(QFile::exists(ruta(kBaseConservada)));
    EXPECT_EQ(marcaDe(ruta("tenvora.db")), "vieja");
}

TEST_F(ReemplazoArchivosTest, UnaRestauracionMuertaEnMedioDejaUnaBaseUsable)
{
    // The journal of a crashed writer would be played into whichever file
    // holds the name: this one has no such journal.
    QFile::remove(ruta("tenvora.db-journal"));
    // A copy of the starting files in a subfolder, put back before each pass so every pass starts
    // the same.
    const QString modelo = carpeta.filePath("modelo");
    QDir().mkpath(modelo);
    for (const QString &nombre : nombres())
        QFile::copy(ruta(nombre), modelo + "/" + nombre);
    // One pass per change from the first to the fourth: the child is killed right after change n.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        for (const QString &nombre : nombres())
            QFile::remove(ruta(nombre));
        for (const QString &nombre : QDir(modelo).entryList(QDir::Files))
            QFile::copy(modelo + "/" + nombre, ruta(nombre));
        // The child does the replacement and is killed, and the parent survives to inspect the
        // folder.
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            ArchivosDePrueba archivos;
            archivos.morirTras = n;
            reemplazar(archivos);
            ::_exit(0);
        }
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        EXPECT_TRUE(WIFSIGNALED(estado));
        // Wherever it stopped, `tenvora.db` must be a whole database, either the old one or the
        // new one, and `tenvora.ini` must exist.
        const QString marca = marcaDe(ruta("tenvora.db"));
        EXPECT_TRUE(marca == "vieja" || marca == "nueva") << marca.toStdString();
        EXPECT_FALSE(leer(ruta("tenvora.ini")).startsWith("(no existe)"));
    }
}

}  // namespace
