/*
 * Checks that EstadoTasa maps state codes to button text, "presented" text, station ini color keys
 * and default colors, and that it parses comma-separated state lists. It also checks that
 * SeleccionEstadoTasa turns a button plus the "Comprobante emitido" flag into a stored code, and
 * turns a stored code back into the button and flag.
 */
#include "records/estadotasa.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using namespace colorbgr;

// The optional fields are empty for codes that have no colors: 0 and anything outside 0 to 4.
struct CasoEstado {
    int estado;
    const char *boton;
    const char *presentado;
    std::optional<ColorIni> fondo;
    std::optional<ColorIni> letra;
    std::optional<EstadoTasa::Colores> coloresPorDefecto;
};

TEST(EstadoTasa, CodigosTextosYColores)
{
    // Codes 2 and 3 share a button and "SI", but each has its own color keys and defaults.
    const std::vector<CasoEstado> casos = {
        {0, "Deshabilitado", "", std::nullopt, std::nullopt, std::nullopt},
        {1, "Debe Presentar", "NO", ColorIni::RecibosDebe, ColorIni::LetraRecibosDebe,
         EstadoTasa::Colores{RojoOscuro, Blanco}},
        {2, "Presentado por Inquilino", "SI", ColorIni::RecibosPresentado1, ColorIni::LetraRecibosPresentado1,
         EstadoTasa::Colores{Naranja, Blanco}},
        {3, "Presentado por Inquilino", "SI", ColorIni::RecibosPresentado2, ColorIni::LetraRecibosPresentado2,
         EstadoTasa::Colores{Amarillo, Negro}},
        {4, "Entregado al Propietario", "SI", ColorIni::RecibosEntregado, ColorIni::LetraRecibosEntregado,
         EstadoTasa::Colores{Verde, Blanco}},
        {5, "", "", std::nullopt, std::nullopt, std::nullopt},
        {-1, "", "", std::nullopt, std::nullopt, std::nullopt},
    };
    QTemporaryDir carpeta;
    // An ini in a new temporary folder holds no colors, so the defaults apply.
    const ConfiguracionLocal config(carpeta.filePath(QStringLiteral("tenvora.ini")));
    for (const CasoEstado &c : casos) {
        SCOPED_TRACE(c.estado);
        // Valid codes are 0 to 4 inclusive.
        EXPECT_EQ(EstadoTasa::valido(c.estado), c.estado >= 0 && c.estado <= 4);
        EXPECT_EQ(EstadoTasa::boton(c.estado), QString::fromUtf8(c.boton));
        EXPECT_EQ(EstadoTasa::presentado(c.estado), QString::fromUtf8(c.presentado));
        EXPECT_EQ(EstadoTasa::claveFondo(c.estado), c.fondo);
        EXPECT_EQ(EstadoTasa::claveLetra(c.estado), c.letra);
        EXPECT_EQ(EstadoTasa::colores(config, c.estado), c.coloresPorDefecto);
    }
    // Only the caption tells code 3 apart from code 2.
    EXPECT_EQ(EstadoTasa::caption(3), QStringLiteral("Presentado por Inquilino (Comprobante emitido)"));
    EXPECT_EQ(EstadoTasa::caption(2), QStringLiteral("Presentado por Inquilino"));
}

TEST(EstadoTasa, ColoresDelIniDeLaEstacion)
{
    QTemporaryDir carpeta;
    const ConfiguracionLocal config(carpeta.filePath(QStringLiteral("tenvora.ini")));
    // A station color set for code 3 replaces its defaults and leaves code 2 untouched.
    ASSERT_TRUE(config.fijarColor(ColorIni::RecibosPresentado2, desdeRGB(10, 20, 30)));
    ASSERT_TRUE(config.fijarColor(ColorIni::LetraRecibosPresentado2, Azul));
    EXPECT_EQ(EstadoTasa::colores(config, 3), (EstadoTasa::Colores{desdeRGB(10, 20, 30), Azul}));
    EXPECT_EQ(EstadoTasa::colores(config, 2), (EstadoTasa::Colores{Naranja, Blanco}));
}

TEST(EstadoTasa, ListaDeEstadosComoTexto)
{
    // Items are trimmed; empty, non-numeric and out-of-range items are dropped. Text that is not a
    // plain comma-separated list of integers yields nothing.
    const std::vector<std::pair<QString, std::vector<int>>> casos = {
        {QStringLiteral("1,2"), {1, 2}},
        {QStringLiteral(" 2 , 3 "), {2, 3}},
        {QStringLiteral("2,3,x,9,,-1,4"), {2, 3, 4}},
        {QString(), {}},
        {QStringLiteral("1; DROP TABLE tasas"), {}},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(EstadoTasa::lista(texto), esperado) << texto.toStdString();
}

// The buttons and "Comprobante emitido" against the stored code.
TEST(SeleccionEstadoTasa, BotonesYComprobante)
{
    struct Caso {
        int boton;
        bool comprobante;
        int estado;
        bool habilitado;
    };
    // The flag matters only on button 2, where it turns code 2 into 3, and only button 2 enables
    // it. Buttons 3 and 7 are not valid and give code 0.
    const std::vector<Caso> casos = {
        {0, false, 0, false}, {0, true, 0, false}, {1, true, 1, false}, {2, false, 2, true},
        {2, true, 3, true},   {4, true, 4, false}, {3, false, 0, false}, {7, false, 0, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.boton << " " << c.comprobante);
        SeleccionEstadoTasa s;
        s.fijarBoton(c.boton);
        s.fijarComprobanteEmitido(c.comprobante);
        EXPECT_EQ(s.estado(), c.estado);
        EXPECT_EQ(s.comprobanteHabilitado(), c.habilitado);
    }

    // An invalid stored code becomes 0. Code 3 shows as button 2 with the flag set.
    for (int estado = -1; estado <= 5; ++estado) {
        const SeleccionEstadoTasa s(estado);
        EXPECT_EQ(s.estado(), EstadoTasa::valido(estado) ? estado : 0) << estado;
        EXPECT_EQ(s.comprobanteEmitido(), estado == 3) << estado;
        EXPECT_EQ(s.boton(), estado == 3 ? 2 : s.estado()) << estado;
    }
}

}  // namespace
}  // namespace tenvora
