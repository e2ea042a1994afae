/*
 * Tests the helpers that reach outside the program. One writes an executable desktop launcher that
 * starts the program with TENVORA_HOME set to the office folder. One quotes launcher arguments.
 * One reads the FAQ address from the office ini file, with a built-in default.
 */
#include "shell/programasexternos.h"

#include "core/archivoini.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tenvora::ProgramasExternos;

namespace {

TEST(ProgramasExternos, AccesoDirectoAlProgramaEnLaOficina)
{
    QTemporaryDir dir;
    const QString escritorio = dir.filePath(QStringLiteral("Escritorio"));
    // The office path contains a space and double quotes, to exercise quoting inside Exec.
    const QString archivo = ProgramasExternos::crearAccesoDirecto(escritorio, QStringLiteral("/opt/tenvora/bin/Tenvora"),
                                                                  QStringLiteral("/home/ana/Oficina \"Centro\""));
    // The launcher is always named Tenvora.desktop inside the given folder.
    ASSERT_EQ(archivo, escritorio + QStringLiteral("/Tenvora.desktop"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString contenido = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(contenido.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\nName=Tenvora\n")));
    // Desktop-entry Exec quoting is applied twice: once for the argument, then once for the string
    // value. The quote inside the path therefore appears as backslash-backslash-quote in the file.
    EXPECT_TRUE(contenido.contains(QStringLiteral(
        "\nExec=env \"TENVORA_HOME=/home/ana/Oficina \\\\\"Centro\\\\\"\" \"/opt/tenvora/bin/Tenvora\"\n")));
    EXPECT_TRUE(contenido.contains(QStringLiteral("\nIcon=tenvora\n")));
    // The launcher must be owner-executable to be started from a desktop.
    EXPECT_TRUE(f.permissions() & QFile::ExeOwner);
}

TEST(ProgramasExternos, CitaLosArgumentosDelLanzador)
{
    // Every argument is wrapped in double quotes, even without special characters.
    EXPECT_EQ(ProgramasExternos::citarArgumentoDesktop(QStringLiteral("/a b/c")), "\"/a b/c\"");
    // The shell characters $ and backtick each get two backslashes, for the same double escaping.
    EXPECT_EQ(ProgramasExternos::citarArgumentoDesktop(QStringLiteral("$x`y")), "\"\\\\$x\\\\`y\"");
    // One backslash becomes four: once for the Exec argument and once for the string value.
    EXPECT_EQ(ProgramasExternos::citarArgumentoDesktop(QStringLiteral("a\\b")), "\"a\\\\\\\\b\"");
}

TEST(ProgramasExternos, DireccionDePreguntasFrecuentes)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("tenvora.ini"));
    // With no ini file, or no key in it, the built-in kPreguntasFrecuentes is used.
    EXPECT_EQ(ProgramasExternos::direccionPreguntasFrecuentes(ini), ProgramasExternos::kPreguntasFrecuentes);
    // A value under [Ayuda] PreguntasFrecuentes overrides the default.
    tenvora::ArchivoIni(ini).escribirTexto(QStringLiteral("Ayuda"), QStringLiteral("PreguntasFrecuentes"),
                                           QStringLiteral("https://ayuda.example/faq"));
    EXPECT_EQ(ProgramasExternos::direccionPreguntasFrecuentes(ini), "https://ayuda.example/faq");
}

}  // namespace
