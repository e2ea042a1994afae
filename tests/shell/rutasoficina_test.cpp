/*
 * Tests RutasOficina, which derives every working path from one office folder. Its members create
 * the working folders for a year, delete barcode images and read the database size. Paths are
 * plain strings built by appending to path_tenvora, so folders always end in "/".
 */
#include "shell/rutasoficina.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tenvora::RutasOficina;

namespace {

// Writes a one-byte file. The ASSERT only aborts this helper, not the calling test.
void tocar(const QString &archivo)
{
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

TEST(RutasOficina, TodasLasRutasCuelganDeLaCarpetaDeLaOficina)
{
    const RutasOficina r(QStringLiteral("/srv/oficina/"));
    EXPECT_EQ(r.path_tenvora, "/srv/oficina/");
    EXPECT_EQ(r.path_adjuntos, "/srv/oficina/adjuntos/");
    EXPECT_EQ(r.path_recibos, "/srv/oficina/recibos/");
    EXPECT_EQ(r.path_recibos_electronicos, "/srv/oficina/recibos/comprobantes-electronicos/");
    EXPECT_EQ(r.path_logo, "/srv/oficina/logo_membrete.bmp");
    EXPECT_EQ(r.path_firma_digital, "/srv/oficina/firma_digital_recibo.bmp");
    EXPECT_EQ(r.path_ini, "/srv/oficina/tenvora.ini");
    EXPECT_EQ(r.path_base, "/srv/oficina/tenvora.db");
    // A folder given without a trailing slash gets one added.
    EXPECT_EQ(RutasOficina(QStringLiteral("/srv/oficina")).path_tenvora, "/srv/oficina/");
}

TEST(RutasOficina, CreaLasCarpetasDeTrabajoYQuitaLasViejasVacias)
{
    QTemporaryDir dir;
    const RutasOficina r(dir.path());
    // These are old per-year receipt folders at the top level of the office. Empty ones are
    // removed; ones holding files are kept.
    QDir(dir.path()).mkdir(QStringLiteral("recibos2015"));
    QDir(dir.path()).mkdir(QStringLiteral("recibos2016"));
    tocar(dir.filePath(QStringLiteral("recibos2016/recibo.pdf")));

    // Creates the receipt and electronic-receipt folders, each with a subfolder named after the
    // given year, plus adjuntos and the internal folders.
    ASSERT_TRUE(r.crearCarpetasTrabajo(2024));
    for (const char *carpeta : {"recibos", "recibos/2024", "recibos/comprobantes-electronicos",
                                "recibos/comprobantes-electronicos/2024", "adjuntos", "internal/barcode",
                                "internal/cache", "internal/temp"})
        EXPECT_TRUE(QDir(dir.filePath(QString::fromLatin1(carpeta))).exists()) << carpeta;
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("recibos2015"))).exists());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("recibos2016/recibo.pdf"))));
    // A second run finds everything in place and still reports success.
    EXPECT_TRUE(r.crearCarpetasTrabajo(2024));  // again: nothing to do, no failure
}

TEST(RutasOficina, AlCerrarSoloSeBorranLosBmpDeCodigosDeBarra)
{
    QTemporaryDir dir;
    const RutasOficina r(dir.path());
    ASSERT_TRUE(r.crearCarpetasTrabajo(2024));
    tocar(r.carpetaCodigosBarra() + QStringLiteral("qr1.bmp"));
    // The upper-case extension must also be deleted, so the .bmp match ignores case.
    tocar(r.carpetaCodigosBarra() + QStringLiteral("QR2.BMP"));
    tocar(r.carpetaCodigosBarra() + QStringLiteral("nota.txt"));
    // The logo is a .bmp outside the barcode folder and must survive.
    tocar(r.path_logo);

    r.borrarCodigosBarra();
    // Only the non-image file remains in the barcode folder.
    EXPECT_EQ(QDir(r.carpetaCodigosBarra()).entryList(QDir::Files), QStringList{QStringLiteral("nota.txt")});
    EXPECT_TRUE(QFile::exists(r.path_logo));
}

TEST(RutasOficina, TamanoDeLaBaseOMenosUnoSiNoSePuedeLeer)
{
    QTemporaryDir dir;
    const RutasOficina r(dir.path());
    // A database file that is missing or unreadable gives -1, not 0.
    EXPECT_EQ(r.tamanoBase(), -1);
    tocar(r.path_base);
    // After the file is created, the size is its byte count, here the single byte tocar wrote.
    EXPECT_EQ(r.tamanoBase(), 1);
}

}  // namespace
