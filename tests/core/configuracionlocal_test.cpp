/*
 * Checks how ConfiguracionLocal reads and writes its ini file. Each key falls back to its own
 * default when it is missing, empty or not parseable. Some setters store a fallback instead of bad
 * input. Each test gets a fresh ini inside a temporary folder owned by the fixture, and
 * table-driven tests call soloConClaves before every case so that earlier cases leave nothing
 * behind. Colours are BGR integers, while switches and counts are decimal text. The backup check
 * reads today's date from Reloj, which the test pins and then resets.
 */
#include "core/configuracionlocal.h"

#include "core/reloj.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

class ConfiguracionLocalTest : public ::testing::Test {
protected:
    // Declared before config because members initialise in declaration order, so the folder must
    // exist when config's path is built from it.
    QTemporaryDir carpeta;
    // The ini file need not exist yet; the tests below expect reads of absent keys to give each
    // key's default.
    ConfiguracionLocal config{carpeta.filePath(QStringLiteral("tenvora.ini"))};

    // ASSERT_TRUE inside a void helper only returns from this helper on failure, not from the
    // calling test, though the failure is still recorded.
    void guardar(ClaveIni clave, const QString &valor) { ASSERT_TRUE(config.fijarTexto(clave, valor)); }

    // An ini holding only these keys with that value; none when guardado is null.
    const ConfiguracionLocal &soloConClaves(std::initializer_list<ClaveIni> claves, const char *guardado)
    {
        // Removing the file first drops every key written by an earlier case, so a null guardado
        // leaves the keys truly missing rather than stale.
        QFile::remove(config.ini().ruta());
        // With null guardado the loop writes nothing; otherwise every key in claves gets the same
        // text, which the receipt-kind test relies on for both its keys.
        for (const ClaveIni clave : claves)
            if (guardado)
                config.fijarTexto(clave, QString::fromLatin1(guardado));
        return config;
    }
    // Streaming a null const char pointer into a stream is undefined, so missing keys print a
    // fixed marker instead.
    static const char *mostrar(const char *guardado) { return guardado ? guardado : "(missing)"; }
};

// A stored 0 reads the key's default, which only shows as black where the default is black. 65280
// reads back as 0x00FF00, the same value in hex. 16777216, one past the 24-bit range, and words
// such as "rojo" fall back to the default. " 255 ", with blanks around it, reads as
// colorbgr::Rojo.
TEST_F(ConfiguracionLocalTest, ColoursReadTheirDefaultWhenMissingZeroOrNotAColour)
{
    struct Caso {
        ColorIni color;
        const char *guardado;  // nullptr: key missing
        quint32 esperado;
    };
    const std::vector<Caso> casos = {
        {ColorIni::ResaltadoLetra, "0", colorbgr::Blanco},  // black stored: reads white
        {ColorIni::ResaltadoLetra, nullptr, colorbgr::Blanco},
        {ColorIni::Resaltado2Letra, "0", colorbgr::Negro},  // black only where it is the default
        {ColorIni::Resaltado, nullptr, colorbgr::Rojo},
        {ColorIni::Resaltado, "65280", 0x00FF00},
        {ColorIni::Resaltado4, nullptr, colorbgr::Azul},
        {ColorIni::Resaltado5, "rojo", colorbgr::Granate},
        {ColorIni::RecibosDebe, nullptr, 0x0000CE},
        {ColorIni::RecibosPresentado1, "-16777201", 0x0080FF},  // a named system colour
        {ColorIni::RecibosPresentado2, "16777216", colorbgr::Amarillo},
        {ColorIni::LetraRecibosPresentado2, nullptr, colorbgr::Negro},
        {ColorIni::RecibosEntregado, " 255 ", colorbgr::Rojo},
    };
    for (const Caso &caso : casos) {
        // claveDe maps the colour enum to its ini section and key, which lets the failure message
        // name the key.
        const ClaveIni clave = ConfiguracionLocal::claveDe(caso.color);
        EXPECT_EQ(soloConClaves({clave}, caso.guardado).color(caso.color), caso.esperado)
            << clave.clave << " = " << mostrar(caso.guardado);
    }
}

TEST_F(ConfiguracionLocalTest, ColoursAreWrittenAsDecimalBGR)
{
    // desdeRGB puts red in the low byte and blue in the high byte, so the ini holds 0x563412,
    // written as the decimal 5649426, and rojo and azul recover 0x12 and 0x56.
    ASSERT_TRUE(config.fijarColor(ColorIni::Resaltado3, colorbgr::desdeRGB(0x12, 0x34, 0x56)));
    EXPECT_EQ(config.texto({"Misc", "ColorResaltado3"}), QString::number(0x563412));
    EXPECT_EQ(colorbgr::rojo(config.color(ColorIni::Resaltado3)), 0x12);
    EXPECT_EQ(colorbgr::azul(config.color(ColorIni::Resaltado3)), 0x56);
}

// A missing key, an empty value and non-numeric text such as "no" all read the switch's own
// default. "0" turns a default-true switch off, "1" turns one on, and "2" reads false for
// MostrarLineaTemporal.
TEST_F(ConfiguracionLocalTest, SwitchesFollowTheirOwnDefault)
{
    struct Caso {
        Interruptor interruptor;
        const char *guardado;
        bool esperado;
    };
    const std::vector<Caso> casos = {
        {Interruptor::MostrarSaldos, nullptr, true},
        {Interruptor::MostrarSaldos, "0", false},
        {Interruptor::MostrarSaldos, "", true},
        {Interruptor::SincronizarVelmora, nullptr, true},
        {Interruptor::SincronizarVelmora, "no", true},
        {Interruptor::SincronizarVelmora, "0", false},
        {Interruptor::IrUltimaLiquidacion, nullptr, false},
        {Interruptor::IrUltimaLiquidacion, "0", false},
        {Interruptor::IrUltimaLiquidacion, "1", true},
        {Interruptor::MostrarLineaTemporal, "2", false},
        {Interruptor::UsarMembretePropietarioRecuadro, "1", true},
        {Interruptor::BackupIncluirRecibosEmitidos, nullptr, false},
        {Interruptor::T1ImprimirSoloOriginal, "1", true},
    };
    for (const Caso &caso : casos) {
        const ClaveIni clave = ConfiguracionLocal::claveDe(caso.interruptor);
        EXPECT_EQ(soloConClaves({clave}, caso.guardado).interruptor(caso.interruptor), caso.esperado)
            << clave.clave << " = " << mostrar(caso.guardado);
    }
    // The setters write "1" and "0", exactly the texts the reading rule above turns into true and
    // false.
    config.fijarInterruptor(Interruptor::BackupIncluirRecibosEmitidos, true);
    EXPECT_EQ(config.texto({"Misc", "Backup-IncluirRecibosEmitidos"}), "1");
    config.fijarInterruptor(Interruptor::SincronizarVelmora, false);
    EXPECT_EQ(config.texto({"Misc", "SincronizarVelmora"}), "0");
}

// Integer keys without an entry read 0.
TEST_F(ConfiguracionLocalTest, MissingIntegerKeysReadZero)
{
    for (const ClaveIni clave : {claveini::AlarmaDiasVencimientoContrato, claveini::UsarLogoSistemaEnFE,
                                 claveini::PunitoriosDesdeInicio, claveini::MostrarMensajeLey27551,
                                 claveini::MostrarMensajeIndexacion, claveini::AlertaBackup})
        EXPECT_EQ(config.entero(clave), 0) << clave.clave;
    // advertenciaSelector is true for what fijarAdvertenciaSelector(true) stores, but a
    // hand-written "2" reads false, so the rule is not "any non-zero".
    EXPECT_FALSE(config.advertenciaSelector());
    config.fijarAdvertenciaSelector(true);
    EXPECT_TRUE(config.advertenciaSelector());
    guardar(claveini::AdvertenciaSelector, "2");
    EXPECT_FALSE(config.advertenciaSelector());
}

// With no entries the counts read 0 months and 45 days.
TEST_F(ConfiguracionLocalTest, DetailCountsFallBackWhenNotWholeNumbers)
{
    EXPECT_EQ(config.mostrarUltimosMeses(), 0);
    EXPECT_EQ(config.diasLineaTemporal(), 45);

    // The setters take text: a whole number is stored as written.
    config.fijarMostrarUltimosMeses("6");
    config.fijarDiasLineaTemporal("90");
    EXPECT_EQ(config.mostrarUltimosMeses(), 6);
    EXPECT_EQ(config.diasLineaTemporal(), 90);

    // Anything else, such as "seis" or "4.5", stores the fallback, 0 or 45, instead.
    config.fijarMostrarUltimosMeses("seis");
    config.fijarDiasLineaTemporal("4.5");
    EXPECT_EQ(config.texto(claveini::MostrarUltimosMeses), "0");
    EXPECT_EQ(config.texto(claveini::DiasLineaTemporal), "45");

    // guardar skips the setter's check, so this line exercises the fallback on reading an empty
    // value.
    guardar(claveini::DiasLineaTemporal, "");
    EXPECT_EQ(config.diasLineaTemporal(), 45);
}

// Both receipt keys get the same text in each case. Tenant kinds run 1 to 3 and owner kinds 1 to
// 7. A zero, a negative, a value past the range or a non-number reads as kind 1, so "7" is a valid
// owner kind but reads as 1 for the tenant.
TEST_F(ConfiguracionLocalTest, ReceiptKindsZeroOrOutOfRangeReadAsTheFirst)
{
    struct Caso {
        const char *guardado;
        int inquilino;
        int propietario;
    };
    const std::vector<Caso> casos = {
        {nullptr, 1, 1}, {"0", 1, 1}, {"2", 2, 2}, {"3", 3, 3}, {"7", 1, 7}, {"8", 1, 1}, {"-1", 1, 1}, {"x", 1, 1},
    };
    for (const Caso &caso : casos) {
        const ConfiguracionLocal &c =
            soloConClaves({claveini::TipoReciboInquilino, claveini::TipoReciboPropietario}, caso.guardado);
        EXPECT_EQ(c.tipoReciboInquilino(), caso.inquilino) << mostrar(caso.guardado);
        EXPECT_EQ(c.tipoReciboPropietario(), caso.propietario) << mostrar(caso.guardado);
    }
}

// The captions are compared verbatim, doubled spaces included, so they must not be trimmed or
// reflowed; the counts 7 and 3 match the kind ranges accepted above.
TEST_F(ConfiguracionLocalTest, ReceiptKindCaptionsKeepTheirBlanks)
{
    const QStringList &propietario = ConfiguracionLocal::tiposReciboPropietario();
    ASSERT_EQ(propietario.size(), 7);
    EXPECT_EQ(propietario.at(0), "1 Recibo  :  * Alquiler menos Honorarios [T1]");
    EXPECT_EQ(propietario.at(1), "2 Recibos:  * Alquiler sólo [T1], * Honorarios [T1]");
    EXPECT_EQ(propietario.at(6), "2 Recibos:  * Alquiler menos Honorarios [T1], * Honorarios [T3]");
    const QStringList &inquilino = ConfiguracionLocal::tiposReciboInquilino();
    ASSERT_EQ(inquilino.size(), 3);
    EXPECT_EQ(inquilino.at(0), "1 Recibo:  * Alquiler - Provisorio [T1]");
    EXPECT_EQ(inquilino.at(2), "1 Recibo:  * Alquiler - Oficial - Fact. Electrónica [T3]");
}

// A margin reader returns the caller's value unless the stored text is a whole number. "12,5"
// gives back the 10 passed in, "7" gives 7, and negatives such as "-3" are taken.
TEST_F(ConfiguracionLocalTest, MarginsKeepTheCallersValueUnlessWholeNumbers)
{
    EXPECT_EQ(config.margenIzquierdo(10), 10);
    guardar(claveini::MargenIzquierdoImpresion, "12,5");
    guardar(claveini::MargenArribaImpresion, "7");
    EXPECT_EQ(config.margenIzquierdo(10), 10);
    EXPECT_EQ(config.margenArriba(10), 7);

    // An empty left margin leaves the stored "12,5" untouched while the top margin is overwritten.
    config.fijarMargenes("", "-3");
    EXPECT_EQ(config.texto(claveini::MargenIzquierdoImpresion), "12,5");
    EXPECT_EQ(config.margenArriba(10), -3);
}

// Any stored value other than "2", including "3" or nothing, reads as format 1.
TEST_F(ConfiguracionLocalTest, FormatoInquilinoIsTwoOnlyWhenStoredAsTwo)
{
    EXPECT_EQ(config.formatoInquilinoReciboC(), 1);
    guardar(claveini::CFormatoInquilino, "2");
    EXPECT_EQ(config.formatoInquilinoReciboC(), 2);
    guardar(claveini::CFormatoInquilino, "3");
    EXPECT_EQ(config.formatoInquilinoReciboC(), 1);
}

// Each of the six fields falls back on its own. Defaults are 50, 500, 36, 500, 20 and 360.
TEST_F(ConfiguracionLocalTest, ReceiptPositionsFallBackPerField)
{
    EXPECT_EQ(config.posicionesReciboC(false), kPosicionesReciboPorDefecto);
    EXPECT_EQ(kPosicionesReciboPorDefecto, (PosicionesRecibo{50, 500, 36, 500, 20, 360}));

    // The owner layout uses IzquierdaPropietario "40" and keeps the default for the empty
    // FechaArribaPropietario; the plain Izquierda "11" only shows in posicionesReciboC(false).
    guardar({"Recibo-C", "IzquierdaPropietario"}, "40");
    guardar({"Recibo-C", "FechaArribaPropietario"}, "");
    guardar({"Recibo-C", "Izquierda"}, "11");
    PosicionesRecibo esperado = kPosicionesReciboPorDefecto;
    esperado.izquierda = 40;
    EXPECT_EQ(config.posicionesReciboC(true), esperado);

    // The blank receipt's fields go under ReciboVacio: the sixth value, 6, lands in
    // FechaIzquierda, and the Recibo-C keys are left as they were.
    const PosicionesRecibo vacio{1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(config.fijarPosicionesReciboVacio(vacio));
    EXPECT_EQ(config.posicionesReciboVacio(), vacio);
    EXPECT_EQ(config.texto({"ReciboVacio", "FechaIzquierda"}), "6");
    EXPECT_EQ(config.posicionesReciboC(false).izquierda, 11);
}

// A missing key or "FechaPC" reads FechaPC, and any unrecognised word such as "otra" reads
// FechaLiquidacion. fechaReciboT1 stays FechaPC whatever CFechaRecibo holds.
TEST_F(ConfiguracionLocalTest, ReceiptDateChoice)
{
    struct Caso {
        const char *guardado;
        FechaRecibo esperado;
    };
    const std::vector<Caso> casos = {{nullptr, FechaRecibo::FechaPC},
                                     {"FechaPC", FechaRecibo::FechaPC},
                                     {"FechaVacia", FechaRecibo::FechaVacia},
                                     {"FechaLiquidacion", FechaRecibo::FechaLiquidacion},
                                     {"otra", FechaRecibo::FechaLiquidacion}};
    for (const Caso &caso : casos) {
        const ConfiguracionLocal &c = soloConClaves({claveini::CFechaRecibo}, caso.guardado);
        EXPECT_EQ(c.fechaReciboC(), caso.esperado) << mostrar(caso.guardado);
        EXPECT_EQ(c.fechaReciboT1(), FechaRecibo::FechaPC);
    }
}

// Font sizes must be positive: "14" is taken, while "0" keeps the default 11. The fee word is
// taken as stored, accents included.
TEST_F(ConfiguracionLocalTest, ReceiptLayoutOneTakesPositiveSizesAndAWord)
{
    const TConfiguracionT1 porDefecto = config.configuracionT1();
    EXPECT_EQ(porDefecto.tamanoLetraEncabezado, 11);
    EXPECT_EQ(porDefecto.tamanoLetraNotas, 11);
    EXPECT_EQ(porDefecto.palabraHonorarios, "Honorarios:");

    guardar(claveini::T1TamanoLetraEncabezado, "14");
    guardar(claveini::T1TamanoLetraNotas, "0");
    guardar(claveini::T1PalabraHonorarios, "Comisión:");
    const TConfiguracionT1 t1 = config.configuracionT1();
    EXPECT_EQ(t1.tamanoLetraEncabezado, 14);
    EXPECT_EQ(t1.tamanoLetraNotas, 11);
    EXPECT_EQ(t1.palabraHonorarios, "Comisión:");
}

TEST_F(ConfiguracionLocalTest, FirstBackupCheckWritesItsDefaultsOnce)
{
    // With today pinned to 2024-03-15, the first call fills the missing offline interval with 7
    // and stamps both last-alert dates as yyyyMMdd.
    Reloj::fijarHoy(QDate(2024, 3, 15));
    guardar(claveini::AlertaBackupOnline, "0");
    config.completarClavesBackup();
    EXPECT_EQ(config.alertaBackup(), 7);
    EXPECT_EQ(config.alertaBackupOnline(), 0);  // "never" is kept
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackup), "20240315");
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackupOnline), "20240315");

    // Five days later a second call leaves the stamp at the first date, so the defaults are
    // written only when the keys are absent.
    Reloj::fijarHoy(QDate(2024, 3, 20));
    config.completarClavesBackup();
    EXPECT_EQ(config.texto(claveini::UltimaAlertaBackup), "20240315");
    // An empty QDate undoes the pinned day, as the dmodule1 teardown does, so later tests are not
    // left on a fixed date.
    Reloj::fijarHoy(QDate());
}

TEST_F(ConfiguracionLocalTest, MultilineTextsAndPath)
{
    // With no database path stored, rutaBase is an empty string.
    EXPECT_EQ(config.rutaBase(), QString());
    // fijarMultilinea stores each newline as the two characters "/n" so the text stays on one ini
    // line, and multilinea turns them back into newlines.
    ASSERT_TRUE(config.fijarMultilinea(claveini::T3TextoInquilino, "Recibí de %locatario%\nla suma"));
    EXPECT_EQ(config.texto(claveini::T3TextoInquilino), "Recibí de %locatario%/nla suma");
    EXPECT_EQ(config.multilinea(claveini::T3TextoInquilino), "Recibí de %locatario%\nla suma");
}

}  // namespace
