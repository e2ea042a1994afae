/*
 * Checks the one-time notices stored in the local ini: whether the law 27551 notice and the
 * indexation notice show depends on today's date and on the stored keys.
 */
#include "shell/avisosunicos.h"

#include "core/configuracionlocal.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

TEST(AvisosUnicos, CadaAvisoSaleMientrasEsNovedad)
{
    struct Caso {
        const char *hoy;
        const char *claveGuardada;  // nullptr: missing
        bool ley27551;
        bool indexacion;
    };
    // With no key, the law notice shows through 20201231 and the indexation notice through
    // 20241231. A stored 1 hides both, and a stored abc acts like no key.
    const Caso casos[] = {
        {"20201231", nullptr, true, true},  {"20210101", nullptr, false, true}, {"20241231", nullptr, false, true},
        {"20250101", nullptr, false, false}, {"20200601", "1", false, false},   {"20200601", "abc", true, true},
    };
    for (const Caso &c : casos) {
        QTemporaryDir dir;
        const ConfiguracionLocal config(dir.filePath(QStringLiteral("tenvora.ini")));
        if (c.claveGuardada) {
            config.fijarTexto(claveini::MostrarMensajeLey27551, QString::fromLatin1(c.claveGuardada));
            config.fijarTexto(claveini::MostrarMensajeIndexacion, QString::fromLatin1(c.claveGuardada));
        }
        const AvisosUnicos avisos(config, QString::fromLatin1(c.hoy));
        EXPECT_EQ(avisos.tomarLey27551(), c.ley27551) << c.hoy;
        EXPECT_EQ(avisos.mostrarIndexacion(), c.indexacion) << c.hoy;
        // The law's notice is shown once: the key now reads 1.
        if (c.ley27551) {
            EXPECT_EQ(config.entero(claveini::MostrarMensajeLey27551), 1);
        }
        EXPECT_FALSE(avisos.tomarLey27551());
        // The indexation notice stays until its check box turns it off.
        EXPECT_EQ(avisos.mostrarIndexacion(), c.indexacion) << c.hoy;
        avisos.recordarIndexacion(false);
        EXPECT_EQ(config.entero(claveini::MostrarMensajeIndexacion), 0);
        // With the box turned off, the key reads 0 and only the date decides the indexation
        // notice.
        EXPECT_EQ(avisos.mostrarIndexacion(), QString::fromLatin1(c.hoy) <= "20241231");
        avisos.recordarIndexacion(true);
        EXPECT_EQ(config.entero(claveini::MostrarMensajeIndexacion), 1);
        // Turning it on stores 1, which hides the notice.
        EXPECT_FALSE(avisos.mostrarIndexacion());
    }
}

}  // namespace
