/*
 * Exercises office-wide settings kept in the configuracion and tipostasa tables and in the ini.
 * ConfiguracionOficina merges office data from the database and the ini, and its column helpers
 * reject names they do not accept before any SQL runs. CompletarNombresImpuestos and
 * GuardarNombresImpuestos round-trip the ten tax names and their visibility, and TMoneda
 * normalises stored currency names. Each test builds its own OficinaConfigurada, whose constructor
 * adds the columns these functions read.
 */
#include "core/configuracionoficina.h"
#include "core/impuestos.h"
#include "core/moneda.h"

#include "core/configuracionprueba.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tenvora;
using tenvora::prueba::OficinaConfigurada;

namespace {

// Non-empty database values win. Empty columns fall back to the ini, so the phone and town come
// from the ini, while the email, empty in both stores, reads "".
TEST(ConfiguracionOficina, OfficeDataFromTheDatabaseWinsWhenNotEmpty)
{
    OficinaConfigurada oficina;
    const ConfiguracionLocal ini = oficina.ini();
    ini.fijarTexto(claveini::NombreEmpresa, "Inmobiliaria del Ini");
    ini.fijarTexto(claveini::TelefonoEmpresa, "4444-0000");
    ini.fijarTexto(claveini::Localidad, "Rosario");
    oficina.fijarConfiguracion("nombre_empresa", "Inmobiliaria \"La Base\"");
    oficina.fijarConfiguracion("provincia", "Santa Fe");

    const DatosOficina datos = ConfiguracionOficina(oficina.db()).datosOficina(ini);
    EXPECT_EQ(datos.nombre_empresa, "Inmobiliaria \"La Base\"");
    EXPECT_EQ(datos.telefono_empresa, "4444-0000");
    EXPECT_EQ(datos.email_empresa, "");
    EXPECT_EQ(datos.localidad, "Rosario");
    EXPECT_EQ(datos.provincia, "Santa Fe");
}

// Saving writes every field to the configuracion row but only some to the ini: the name and
// country appear there, the phone does not. Reading back still merges both stores into exactly the
// saved value.
TEST(ConfiguracionOficina, SavingOfficeDataWritesTheIniAndTheRow)
{
    OficinaConfigurada oficina;
    const ConfiguracionLocal ini = oficina.ini();
    const DatosOficina datos{"Oficina \"Centro\"", "341-555", "a@b.com", "Funes", "Santa Fe", "Argentina"};
    ConfiguracionOficina(oficina.db()).guardarDatosOficina(datos, ini);

    EXPECT_EQ(oficina.db().valor("SELECT nombre_empresa FROM configuracion").toString(), "Oficina \"Centro\"");
    EXPECT_EQ(oficina.db().valor("SELECT email_empresa FROM configuracion").toString(), "a@b.com");
    EXPECT_EQ(ini.texto(claveini::NombreEmpresa), "Oficina \"Centro\"");
    EXPECT_EQ(ini.texto(claveini::Pais), "Argentina");
    EXPECT_FALSE(ini.existe(claveini::TelefonoEmpresa));  // the dialog keeps those in the database only
    EXPECT_EQ(ConfiguracionOficina(oficina.db()).datosOficina(ini), datos);
}

// leer and escribir throw std::invalid_argument for a column they do not accept. This holds
// whether the name carries extra SQL or is just an unknown name such as impuesto11, since the
// office only has impuesto1 to impuesto10.
TEST(ConfiguracionOficina, ColumnNamesAreCheckedBeforeTheyReachSql)
{
    OficinaConfigurada oficina;
    const ConfiguracionOficina configuracion(oficina.db());
    EXPECT_THROW(configuracion.leer("moneda FROM configuracion; DROP TABLE contratos; --"), std::invalid_argument);
    EXPECT_THROW(configuracion.escribir("impuesto11", "x"), std::invalid_argument);
    // The contracts table still existing shows the injected DROP never ran.
    EXPECT_TRUE(oficina.db().existeTabla("contratos"));

    configuracion.escribir("membrete_inquilino", "texto");
    EXPECT_EQ(configuracion.leer("membrete_inquilino"), "texto");
    // With the only configuracion row deleted, leer gives "" rather than failing.
    oficina.db().ejecutar("DELETE FROM configuracion");
    EXPECT_EQ(configuracion.leer("membrete_inquilino"), "");
}

// Stored names win where non-empty, and an empty column, such as impuesto3 here, takes the
// caller's default for that kind. The UPDATE hides kinds 2 and 7 through tipostasa.visible.
TEST(Impuestos, EmptyNamesTakeTheDefaultsOfWhoeverAsks)
{
    OficinaConfigurada oficina;
    oficina.fijarConfiguracion("impuesto1", "Inmobiliario");
    oficina.fijarConfiguracion("impuesto6", "Expensas Comunes");
    oficina.fijarConfiguracion("impuesto3", "");
    oficina.db().ejecutar("UPDATE tipostasa SET visible = 0 WHERE id IN (2, 7)");

    struct Caso {
        const char *quien;
        QStringList porDefecto;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {"main window", TImpuestos::nombresPorDefecto(),
         {"Inmobiliario", "Agua", "Luz", "Gas", "Teléfono", "Expensas Comunes", "Rentas", "Tasa 8", "Tasa 9", "Tasa 10"}},
    };
    for (const Caso &caso : casos) {
        const TImpuestos impuestos = CompletarNombresImpuestos(oficina.db(), caso.porDefecto);
        for (int n = 1; n <= 10; ++n) {
            // impuesto(n) and impuestoVisible(n) count kinds from 1, while esperado is indexed
            // from 0.
            EXPECT_EQ(impuestos.impuesto(n), caso.esperado.at(n - 1)) << caso.quien << " kind " << n;
            // Kinds 8 to 10 have no tipostasa row here: they stay visible.
            EXPECT_EQ(impuestos.impuestoVisible(n), n != 2 && n != 7) << caso.quien << " kind " << n;
        }
    }
}

// Rows 8 to 10 of tipostasa are added hidden.
TEST(Impuestos, SavedNamesAndVisibilityReadBack)
{
    OficinaConfigurada oficina;
    for (int id = 8; id <= 10; ++id)
        oficina.db().ejecutar("INSERT INTO tipostasa (id, tasa, visible) VALUES (:id, :t, 0)",
                              {{":id", id}, {":t", QStringLiteral("Tasa %1").arg(id)}});
    TImpuestos impuestos = CompletarNombresImpuestos(oficina.db());
    // The impuestos array is 0-based, so index 4 is kind 5, index 8 is kind 9 and index 0 is kind
    // 1.
    impuestos.impuestos[4].nombre = "Gas Natural";
    impuestos.impuestos[8].visible = true;
    impuestos.impuestos[0].visible = false;
    // Saving writes the new name into tipostasa.tasa and keeps names left unchanged, such as "Luz"
    // in impuesto3, in configuracion; kind 10 stays hidden.
    GuardarNombresImpuestos(oficina.db(), impuestos);

    const TImpuestos leidos = CompletarNombresImpuestos(oficina.db());
    EXPECT_EQ(leidos.impuesto(5), "Gas Natural");
    EXPECT_EQ(oficina.db().valor("SELECT tasa FROM tipostasa WHERE id = 5").toString(), "Gas Natural");
    EXPECT_EQ(oficina.db().valor("SELECT impuesto3 FROM configuracion").toString(), "Luz");
    EXPECT_FALSE(leidos.impuestoVisible(1));
    EXPECT_TRUE(leidos.impuestoVisible(9));
    EXPECT_FALSE(leidos.impuestoVisible(10));
}

// normalizar trims blanks and matches known names regardless of case, giving them their listed
// spelling and symbol, while blank text becomes Pesos. indice gives the position among the five
// known currencies, or -1. An unknown name such as "Yenes" keeps its text with no symbol.
// "Dólares", with its accent, is not the known "Dolares", so it is treated the same way.
TEST(Moneda, StoredNamesAreNormalised)
{
    struct Caso {
        QString guardado;
        QString nombre;
        QString simbolo;
        int indice;
    };
    const std::vector<Caso> casos = {
        {"PESOS ", "Pesos", "$", 0},
        {"", "Pesos", "$", 0},
        {"  ", "Pesos", "$", 0},
        {"euros", "Euros", "€", 2},
        {"Dolares", "Dolares", "U$D", 1},
        {"GUARANÍES", "Guaraníes", "Gs", 3},
        {" reales", "Reales", "R$", 4},
        {"Yenes", "Yenes", "", -1},
        {"Dólares", "Dólares", "", -1},
    };
    for (const Caso &caso : casos) {
        const TMoneda moneda = TMoneda::normalizar(caso.guardado);
        EXPECT_EQ(moneda.nombre, caso.nombre) << caso.guardado.toStdString();
        EXPECT_EQ(moneda.simbolo, caso.simbolo) << caso.guardado.toStdString();
        EXPECT_EQ(TMoneda::indice(caso.guardado), caso.indice) << caso.guardado.toStdString();
    }
    ASSERT_EQ(TMoneda::conocidas().size(), 5);
    EXPECT_EQ(TMoneda::conocidas().at(1), (TMoneda{"Dolares", "U$D"}));
}

// A fresh office reads Pesos. GuardarMonedaOficina stores the symbol beside the name, and a
// hand-written "euros " is normalised when read.
TEST(Moneda, OfficeCurrencyAndCurrenciesInUse)
{
    OficinaConfigurada oficina;
    EXPECT_EQ(ObtenerMonedaOficina(oficina.db()), (TMoneda{"Pesos", "$"}));
    GuardarMonedaOficina(oficina.db(), TMoneda{"Euros", "€"});
    EXPECT_EQ(oficina.db().valor("SELECT moneda_simbolo FROM configuracion").toString(), "€");
    oficina.fijarConfiguracion("moneda", "euros ");
    EXPECT_EQ(ObtenerMonedaOficina(oficina.db()), (TMoneda{"Euros", "€"}));

    // GetCantidadMonedasEnUso counts distinct contract currencies: none with no contracts, and 2
    // for two Pesos and one Dolares.
    EXPECT_EQ(GetCantidadMonedasEnUso(oficina.db()), 0);
    for (const char *moneda : {"Pesos", "Pesos", "Dolares"})
        oficina.db().ejecutar("INSERT INTO contratos (moneda) VALUES (:m)", {{":m", QString::fromLatin1(moneda)}});
    EXPECT_EQ(GetCantidadMonedasEnUso(oficina.db()), 2);
}

}  // namespace
