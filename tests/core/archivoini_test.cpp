/*
 * Tests ArchivoIni, which reads and writes the office's INI file, against a file in a fresh
 * QTemporaryDir for each test. The fixture's escribirBytes and leerBytes go straight to the file,
 * so tests can seed exact bytes and check exactly what a write leaves on disk. Together the tests
 * cover defaults for a missing file, section and key lookup that ignores case, integer parsing,
 * multi-line text, keeping untouched lines and CRLF endings, reading older Windows-1252 files, and
 * writes that fail by returning false.
 */
#include "core/archivoini.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tenvora::ArchivoIni;

namespace {

class ArchivoIniTest : public ::testing::Test {
protected:
    QTemporaryDir carpeta;
    QString ruta() const { return carpeta.filePath(QStringLiteral("tenvora.ini")); }
    void escribirBytes(const QByteArray &bytes) const
    {
        QFile f(ruta());
        // Because this helper returns void, a failed ASSERT here returns from the helper and not
        // from the test body.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray leerBytes() const
    {
        QFile f(ruta());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ArchivoIniTest, MissingFileReadsDefaults)
{
    const ArchivoIni ini(ruta());
    // A missing file is not an error: text reads as empty, integers read as 0, and no key exists.
    EXPECT_EQ(ini.leerTexto("DB", "Path"), QString());
    EXPECT_EQ(ini.leerEntero("Misc", "AlarmaDiasVencimientoContrato"), 0);
    EXPECT_FALSE(ini.existe("DB", "Path"));
}

TEST_F(ArchivoIniTest, ValuesAreKeptExactlyAndVisibleToTheNextRead)
{
    const ArchivoIni ini(ruta());
    // Commas, quotes, a semicolon, an equals sign, a backslash-n and percent markers must all come
    // back unchanged, with no quoting or escaping visible to the reader.
    const QString raro = QStringLiteral("a, b, \"c\" ; d=e \\n %locatario%");
    ASSERT_TRUE(ini.escribirTexto("Recibo-T1", "TextoRecibo", raro));
    // Section and key names match regardless of case.
    EXPECT_EQ(ini.leerTexto("recibo-t1", "TEXTORECIBO"), raro);
    ASSERT_TRUE(ini.escribirTexto("Recibo-T1", "TextoRecibo", "otro"));
    EXPECT_EQ(ini.leerTexto("Recibo-T1", "TextoRecibo"), "otro");
    // Overwriting a key replaces it in place rather than adding a second entry.
    EXPECT_EQ(ini.claves("Recibo-T1"), QStringList{"TextoRecibo"});
}

TEST_F(ArchivoIniTest, IntegersAndMultilineTexts)
{
    const ArchivoIni ini(ruta());
    ini.escribirTexto("Misc", "AlertaBackup", "siete");
    // A value that is not a number reads as 0, but the key still counts as present.
    EXPECT_EQ(ini.leerEntero("Misc", "AlertaBackup"), 0);
    EXPECT_TRUE(ini.existe("Misc", "AlertaBackup"));
    ini.escribirEntero("Misc", "AlertaBackup", 7);
    EXPECT_EQ(ini.leerEntero("Misc", "AlertaBackup"), 7);

    // Both CRLF and LF are written as the two-character /n marker. leerMultilinea turns each
    // marker back into LF only, so CRLF does not survive the round trip.
    ini.escribirMultilinea("Recibo-T1", "TextoRecibo", "Recibí de %locatario%\r\nla suma\nde pesos");
    EXPECT_EQ(ini.leerTexto("Recibo-T1", "TextoRecibo"), "Recibí de %locatario%/nla suma/nde pesos");
    EXPECT_EQ(ini.leerMultilinea("Recibo-T1", "TextoRecibo"), "Recibí de %locatario%\nla suma\nde pesos");
}

TEST_F(ArchivoIniTest, WritesKeepOtherLinesAndLineEndings)
{
    escribirBytes("; oficina\r\n[DB]\r\nPath=\r\n\r\n[Misc]\r\nNombreEmpresa=Inmobiliaria Sur\r\n");
    const ArchivoIni ini(ruta());
    ini.escribirTexto("DB", "Otra", "1");
    ini.escribirTexto("Nueva", "Clave", "x");
    // The new key goes right after the last key of its section, before the blank line. A new
    // section is appended after a blank separator, and every added line uses the file's CRLF
    // ending.
    EXPECT_EQ(leerBytes(), QByteArray("; oficina\r\n[DB]\r\nPath=\r\nOtra=1\r\n\r\n[Misc]\r\n"
                                      "NombreEmpresa=Inmobiliaria Sur\r\n\r\n[Nueva]\r\nClave=x\r\n"));
    // borrarSeccion also matches the section name regardless of case.
    EXPECT_TRUE(ini.borrarSeccion("db"));
    EXPECT_EQ(ini.secciones(), (QStringList{"Misc", "Nueva"}));
}

TEST_F(ArchivoIniTest, OlderFilesInWindows1252AreRead)
{
    // These single bytes are not valid UTF-8, so the file must be decoded as Windows-1252 to give
    // the expected texts.
    escribirBytes("[Misc]\r\nLocalidad=Mor\xf3n\r\nPais=Espa\xf1" "a \x80\r\n");
    const ArchivoIni ini(ruta());
    EXPECT_EQ(ini.leerTexto("Misc", "Localidad"), QStringLiteral("Morón"));
    EXPECT_EQ(ini.leerTexto("Misc", "Pais"), QStringLiteral("España €"));
    // A write turns the whole file into UTF-8 without losing the old texts.
    ini.escribirTexto("Misc", "Provincia", QStringLiteral("Córdoba"));
    EXPECT_EQ(ini.leerTexto("Misc", "Localidad"), QStringLiteral("Morón"));
    EXPECT_EQ(ini.leerTexto("Misc", "Provincia"), QStringLiteral("Córdoba"));
}

TEST_F(ArchivoIniTest, ReadOnlyFolderFailsSilently)
{
    // A folder under /proc cannot be created, so the write returns false instead of throwing, and
    // reads fall back to the default.
    const ArchivoIni ini(QStringLiteral("/proc/no-existe/tenvora.ini"));
    EXPECT_FALSE(ini.escribirTexto("DB", "Path", "x"));
    EXPECT_EQ(ini.leerTexto("DB", "Path"), QString());
}

}  // namespace
