/*
 * Tests the welcome wizard model against a test office database and its tenvora.ini. The tests
 * cover paging and button texts, what leaving the first page writes to the configuration row and
 * the ini, how the currency follows the country, and how tax names are saved when leaving the tax
 * page. Each test builds a fresh BienvenidaModelo, edits its public fields (datos, impuestos),
 * moves with siguiente(), and then reads the stored values back through the database or the ini
 * rather than through the model.
 */
#include "shell/bienvenidamodelo.h"

#include "core/configuracionlocal.h"
#include "shell/oficinashell.h"

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaShell;

namespace {

class BienvenidaModeloTest : public ::testing::Test {
protected:
    // ini is opened on the same tenvora.ini in the office folder that the model receives, so the
    // checks on ini.texto see what the model wrote.
    BienvenidaModeloTest() : ini(o.ruta(QStringLiteral("tenvora.ini"))) {}
    // Reads one column of the office configuration row from the database, so assertions check
    // stored values and not the model's copy.
    QString configuracion(const QString &columna) { return ConfiguracionOficina(o.db()).leer(columna); }

    OficinaShell o;
    ConfiguracionLocal ini;
};

TEST_F(BienvenidaModeloTest, OchoPaginasConSusBotones)
{
    BienvenidaModelo m(o.db(), ini);
    EXPECT_EQ(m.pagina(), BienvenidaModelo::DatosIniciales);
    EXPECT_FALSE(m.atrasVisible());
    EXPECT_EQ(m.textoSiguiente(), "Siguiente >>");
    // From the first page, kCantidadPaginas - 1 calls reach the last page, and each of them must
    // report that it moved.
    for (int i = 1; i < BienvenidaModelo::kCantidadPaginas; ++i)
        EXPECT_TRUE(m.siguiente());
    EXPECT_EQ(m.pagina(), BienvenidaModelo::Soporte);
    EXPECT_TRUE(m.atrasVisible());
    EXPECT_EQ(m.textoSiguiente(), "Fin");
    m.atras();
    EXPECT_EQ(m.pagina(), BienvenidaModelo::Impuestos);
    EXPECT_EQ(m.textoSiguiente(), "Siguiente >>");
    EXPECT_TRUE(m.siguiente());
    // On the last page the button reads "Fin", and siguiente returns false instead of moving,
    // which tells the caller the wizard is finished.
    EXPECT_FALSE(m.siguiente());  // "Fin"
    EXPECT_EQ(BienvenidaModelo::kTextoAtras, "<<  Atras");
}

TEST_F(BienvenidaModeloTest, DejarLaPrimeraPaginaGuardaLaOficina)
{
    // True on a fresh database. The end of this test shows it turning false once the first page
    // has been left, so saving the office data marks the wizard as done.
    EXPECT_TRUE(BienvenidaModelo::debeMostrarse(o.db()));
    BienvenidaModelo m(o.db(), ini);
    // Location fields come prefilled with defaults, so leaving them untouched still stores them.
    EXPECT_EQ(m.datos.localidad, "Buenos Aires, Capital");
    EXPECT_EQ(m.datos.provincia, "Buenos Aires");
    EXPECT_EQ(m.datos.pais, "Argentina");
    // Double quotes in the name check that the value is stored literally in both the database and
    // the ini.
    m.datos.nombre_empresa = QStringLiteral("Propiedades \"Del Sur\"");
    m.datos.telefono_empresa = QStringLiteral("4555-1234");
    m.datos.email_empresa = QStringLiteral("info@delsur.com.ar");
    ASSERT_TRUE(m.siguiente());

    EXPECT_EQ(configuracion(QStringLiteral("nombre_empresa")), "Propiedades \"Del Sur\"");
    EXPECT_EQ(configuracion(QStringLiteral("telefono_empresa")), "4555-1234");
    EXPECT_EQ(configuracion(QStringLiteral("email_empresa")), "info@delsur.com.ar");
    EXPECT_EQ(configuracion(QStringLiteral("localidad")), "Buenos Aires, Capital");
    EXPECT_EQ(configuracion(QStringLiteral("provincia")), "Buenos Aires");
    EXPECT_EQ(configuracion(QStringLiteral("pais")), "Argentina");
    // Currency and symbol are derived from the default country Argentina when the page is left.
    EXPECT_EQ(configuracion(QStringLiteral("moneda")), "Pesos");
    EXPECT_EQ(configuracion(QStringLiteral("moneda_simbolo")), "$");
    // The office name and e-mail are also copied into the ini keys used as the e-mail sender.
    EXPECT_EQ(ini.texto(claveini::EmailsDeNombre), "Propiedades \"Del Sur\"");
    EXPECT_EQ(ini.texto(claveini::EmailsDeEmail), "info@delsur.com.ar");
    EXPECT_FALSE(BienvenidaModelo::debeMostrarse(o.db()));
}

TEST_F(BienvenidaModeloTest, LaMonedaSaleDelPais)
{
    struct Caso {
        const char *pais;
        const char *moneda;  // nullptr: unchanged
    };
    // Per these cases, matching ignores case and surrounding spaces; Uruguay and an empty country
    // leave the currency as it was.
    const Caso casos[] = {{"Argentina", "Pesos"}, {" ARGENTINA ", "Pesos"}, {"España", "Euros"},
                          {"ESPAÑA", "Euros"},    {"Uruguay", nullptr},     {"", nullptr}};
    for (const Caso &c : casos) {
        // Each case first sets a currency that no case produces, so "Reales" after siguiente shows
        // that nothing was derived.
        o.db().ejecutar(QStringLiteral("UPDATE configuracion SET moneda = 'Reales', moneda_simbolo = 'R$'"));
        BienvenidaModelo m(o.db(), ini);
        m.datos.pais = QString::fromUtf8(c.pais);
        m.siguiente();
        EXPECT_EQ(configuracion(QStringLiteral("moneda")), c.moneda ? QString::fromUtf8(c.moneda) : QStringLiteral("Reales"))
            << c.pais;
        // monedaElegida holds a value exactly when a currency was derived from the country.
        EXPECT_EQ(m.monedaElegida().has_value(), c.moneda != nullptr) << c.pais;
    }
}

TEST_F(BienvenidaModeloTest, DejarLaPaginaDeImpuestosGuardaLosDiezNombres)
{
    // Hides tax type 9 so the test can show that saving names leaves the visible flag alone.
    o.db().ejecutar(QStringLiteral("UPDATE tipostasa SET visible = 0 WHERE id = 9"));
    BienvenidaModelo m(o.db(), ini);
    // Ten names are loaded; the last three are the generic defaults.
    EXPECT_EQ(m.impuestos, (QStringList{"ABL", "Agua", "Luz", "Gas", "Teléfono", "Expensas", "Rentas", "Tasa 8",
                                        "Tasa 9", "Tasa 10"}));
    m.impuestos[0] = QStringLiteral("ABL CABA");
    m.impuestos[7] = QStringLiteral("Seguro");
    // Walking through the intermediate pages must not store any tax name yet.
    while (m.pagina() < BienvenidaModelo::Impuestos)
        m.siguiente();
    EXPECT_EQ(configuracion(QStringLiteral("impuesto1")), "");  // not stored before leaving the page
    ASSERT_TRUE(m.siguiente());
    EXPECT_EQ(m.textoSiguiente(), "Fin");

    const QStringList columnas = {"impuesto1", "impuesto3", "impuesto8", "impuesto10"};
    // leer with a list returns the values in the order of the requested columns.
    EXPECT_EQ(ConfiguracionOficina(o.db()).leer(columnas), (QStringList{"ABL CABA", "Luz", "Seguro", "Tasa 10"}));
    const Filas tipos = o.db().consultar(QStringLiteral("SELECT id, tasa, visible FROM tipostasa ORDER BY id"));
    // One tipostasa row per tax name; ordered by id, index 8 is the row hidden above, and index 7
    // carries the renamed eighth tax.
    ASSERT_EQ(tipos.cantidad(), 10);
    EXPECT_EQ(tipos.valor(0, QStringLiteral("tasa")).toString(), "ABL CABA");
    EXPECT_EQ(tipos.valor(7, QStringLiteral("tasa")).toString(), "Seguro");
    EXPECT_EQ(tipos.valor(9, QStringLiteral("tasa")).toString(), "Tasa 10");
    EXPECT_EQ(tipos.valor(8, QStringLiteral("visible")).toInt(), 0);  // visibility kept
    EXPECT_EQ(tipos.valor(0, QStringLiteral("visible")).toInt(), 1);
}

}  // namespace
