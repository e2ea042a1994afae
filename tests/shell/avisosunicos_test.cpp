#include "shell/avisosunicos.h"

#include "core/configuracionlocal.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

TEST(AvisosUnicos, CadaAvisoSaleUnaVezMientrasEsNovedad)
{
    struct Caso {
        const char *hoy;
        const char *claveGuardada;  // nullptr: missing
        bool ley27551;
        bool indexacion;
    };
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
        EXPECT_EQ(avisos.tomarIndexacion(), c.indexacion) << c.hoy;
        // Shown once: the key now reads 1 and the notice does not come back.
        if (c.ley27551) {
            EXPECT_EQ(config.entero(claveini::MostrarMensajeLey27551), 1);
        }
        if (c.indexacion) {
            EXPECT_EQ(config.entero(claveini::MostrarMensajeIndexacion), 1);
        }
        EXPECT_FALSE(avisos.tomarLey27551());
        EXPECT_FALSE(avisos.tomarIndexacion());
    }
}

}  // namespace
