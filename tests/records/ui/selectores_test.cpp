/*
 * Widget tests for the record pickers and the dialogs built on them: person and property pickers
 * that filter as the search box changes, the report filter that opens those pickers through a
 * given runner, the custom field dialog, and opening a property's address on a map. The
 * `OficinaPersonas` fixture gives the `persona` and `inmueble` builders, `modulo` and `db`.
 * Dialogs are driven directly through their methods and child widgets, without running their event
 * loop. `capturar` saves a screenshot only when its folder variable is set.
 */
#include "records/ui/tfelegirinmueble.h"
#include "records/ui/tfelegirpersona.h"

#include "core/configuracionlocal.h"
#include "records/inmueble.h"
#include "records/personasprueba.h"
#include "records/ui/capturas.h"
#include "records/ui/mapainmueble.h"
#include "records/ui/selectoresreporte.h"
#include "records/ui/tfcampopersonalizado.h"
#include "records/personas.h"
#include "support/avisadorgrabador.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;

namespace {

class SelectoresTest : public prueba::OficinaPersonas {};

TEST_F(SelectoresTest, PersonPickerNarrowsAsTheUserTypes)
{
    // Three people of type 1 and one of type 2, so the owner picker must list three.
    persona({.tipo = 1, .apellido = "Pérez", .nombre = "José", .dni = "20111222", .cuit = "20-20111222-3"});
    const qint64 ana = persona({.tipo = 1, .apellido = "Álvarez", .nombre = "Ana", .dni = "30111222"});
    persona({.tipo = 1, .apellido = "Paz", .nombre = "Luis"});
    persona({.tipo = 2, .apellido = "Pereyra", .nombre = "Zoe"});

    // The title names the role asked for, and the "nuevo" button is shown when a role is given.
    TFElegirPersona ventana(modulo, TPersona::Propietario);
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Seleccionar Propietario"));
    EXPECT_EQ(ventana.filasVisibles(), 3);
    EXPECT_TRUE(ventana.findChild<QPushButton *>(QStringLiteral("nuevo"))->isVisibleTo(&ventana));
    prueba::capturar(ventana, QStringLiteral("elegir_persona"));

    // The search ignores case and accents: "alvarez" finds "Álvarez", and the label reports "1
    // registro".
    ventana.buscador()->setText(QStringLiteral("alvarez"));
    EXPECT_EQ(ventana.filasVisibles(), 1);
    EXPECT_EQ(ventana.findChild<QLabel *>(QStringLiteral("cantidad"))->text(), QStringLiteral("1 registro"));
    ventana.buscador()->setText(QStringLiteral("nadie"));
    EXPECT_EQ(ventana.filasVisibles(), 0);
    // With no visible row, `aceptar` returns false and nothing is chosen.
    EXPECT_FALSE(ventana.aceptar());
    EXPECT_FALSE(ventana.elegido().has_value());

    // The search also matches the start of a DNI.
    ventana.buscador()->setText(QStringLiteral("30111"));
    ASSERT_TRUE(ventana.aceptar());
    EXPECT_EQ(ventana.elegido(), ana);
    EXPECT_EQ(ventana.result(), QDialog::Accepted);

    // Role 0 lists every person, all four, and hides "nuevo".
    TFElegirPersona todas(modulo, 0);
    EXPECT_EQ(todas.windowTitle(), QStringLiteral("Seleccionar Persona"));
    EXPECT_EQ(todas.filasVisibles(), 4);
    EXPECT_FALSE(todas.findChild<QPushButton *>(QStringLiteral("nuevo"))->isVisibleTo(&todas));
}

TEST_F(SelectoresTest, PropertyPickerLeavesOutTheOneBeingEdited)
{
    const qint64 ana = persona({.tipo = 1, .apellido = "Gómez", .nombre = "Ana"});
    const qint64 thames = inmueble({.propietario = ana, .calle = "Thames", .numero = "890", .piso = "3", .depto = "B"});
    const qint64 gorriti =
        inmueble({.propietario = ana, .calle = "Gorriti", .numero = "4500", .piso = "3", .depto = "B"});
    // The property passed in `Opciones` is left out of the list, so selecting it fails while the
    // other one can be chosen and accepted.
    TFElegirInmueble ventana(modulo, nullptr, TFElegirInmueble::Opciones{thames, false});
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Seleccionar Inmueble"));
    EXPECT_EQ(ventana.filasVisibles(), 1);
    EXPECT_FALSE(ventana.seleccionar(thames));
    ASSERT_TRUE(ventana.seleccionar(gorriti));
    ASSERT_TRUE(ventana.aceptar());
    EXPECT_EQ(ventana.elegido(), gorriti);

    TFElegirInmueble todos(modulo);
    EXPECT_EQ(todos.filasVisibles(), 2);
    // Each word may match a different field: the owner's surname and the street together leave one
    // row.
    todos.buscador()->setText(QStringLiteral("gomez thames"));
    EXPECT_EQ(todos.filasVisibles(), 1);
    prueba::capturar(todos, QStringLiteral("elegir_inmueble"));
}

// The reports' range window takes several properties (the rows the search
// leaves shown) and one owner, with the texts its boxes show.
TEST_F(SelectoresTest, ReportFilterTakesSeveralPropertiesAndOneOwner)
{
    const qint64 ana = persona({.tipo = 1, .apellido = "Gómez", .nombre = "Ana"});
    const qint64 thames = inmueble({.propietario = ana, .calle = "Thames", .numero = "890"});
    inmueble({.propietario = persona({.tipo = 1, .apellido = "Paz", .nombre = "Luis"}), .calle = "Gorriti",
              .numero = "4500"});
    const qint64 tucuman = inmueble({.propietario = ana, .calle = "Tucumán", .numero = "12"});
    // The runner takes each dialog the selectors open and returns its result code; here it narrows
    // the property picker to Ana's properties and selects all shown rows, or selects Ana in the
    // person picker.
    const SelectoresFiltroReporte selectores = SelectoresRegistrosReporte(modulo, [&](QDialog &d) {
        if (auto *inmuebles = dynamic_cast<TFElegirInmueble *>(&d)) {
            EXPECT_FALSE(inmuebles->findChild<QPushButton *>(QStringLiteral("nuevo"))->isVisibleTo(inmuebles));
            inmuebles->buscador()->setText(QStringLiteral("gomez"));  // Gorriti, Paz's, is left out
            inmuebles->tabla()->selectAll();
        } else {
            EXPECT_TRUE(dynamic_cast<TFElegirPersona &>(d).seleccionar(ana));
        }
        // The result code depends on `aceptar`, so a picker with nothing selected counts as
        // rejected.
        return dynamic_cast<TFSelectorRegistro &>(d).aceptar() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    const auto inmuebles = selectores.elegirInmuebles(nullptr);
    ASSERT_TRUE(inmuebles.has_value());
    // The property text joins "street number" for each chosen property with "; ".
    EXPECT_EQ(inmuebles->ids, (QList<qint64>{thames, tucuman}));
    EXPECT_EQ(inmuebles->texto, QStringLiteral("Thames 890; Tucumán 12"));
    const auto propietario = selectores.elegirPropietario(nullptr);
    ASSERT_TRUE(propietario.has_value());
    EXPECT_EQ(propietario->ids, QList<qint64>{ana});
    // The owner is shown as "Surname, Name".
    EXPECT_EQ(propietario->texto, QStringLiteral("Gómez, Ana"));
}

TEST_F(SelectoresTest, CustomFieldDialogStoresKindOnlyWhenNew)
{
    AvisadorGrabador avisador;
    // Id 0 opens the dialog for a new field.
    TFCampoPersonalizado nuevo(db(), 0, nullptr, &avisador);
    EXPECT_EQ(nuevo.windowTitle(), QStringLiteral("Campo Personalizado"));
    auto *para = nuevo.findChild<QComboBox *>(QStringLiteral("para"));
    ASSERT_EQ(para->count(), 4);
    EXPECT_EQ(para->itemText(0), QStringLiteral("- Todas las personas -"));
    prueba::capturar(nuevo, QStringLiteral("campo_personalizado"));

    // Accepting with no name shows `kSinNombre` through the notifier and leaves the dialog not
    // accepted.
    nuevo.findChild<QPushButton *>(QStringLiteral("aceptar"))->click();
    EXPECT_EQ(avisador.textos(), QStringList{TFCampoPersonalizado::kSinNombre});
    EXPECT_NE(nuevo.result(), QDialog::Accepted);

    nuevo.findChild<QLineEdit *>(QStringLiteral("campo"))->setText(QStringLiteral("Fecha de ingreso"));
    // Option 1 is stored as person type 2, as the mapping checked at the end shows.
    para->setCurrentIndex(1);  // "Inquilino"
    nuevo.findChild<QPushButton *>(QStringLiteral("aceptar"))->click();
    EXPECT_EQ(nuevo.result(), QDialog::Accepted);
    std::vector<TCampoPersonalizado> campos = ObtenerCamposPersonalizados(db(), -1);
    ASSERT_EQ(campos.size(), 1u);
    EXPECT_EQ(campos[0].idtipopersona, 2);
    // The variable name is the field name with spaces turned into underscores.
    EXPECT_EQ(campos[0].variable, QStringLiteral("Fecha_de_ingreso"));

    TFCampoPersonalizado edicion(db(), campos[0].id, nullptr, &avisador);
    auto *paraEdicion = edicion.findChild<QComboBox *>(QStringLiteral("para"));
    // When editing an existing field the type box is disabled, so renaming keeps type 2.
    EXPECT_FALSE(paraEdicion->isEnabled());
    EXPECT_EQ(paraEdicion->currentText(), QStringLiteral("Inquilino"));
    edicion.findChild<QLineEdit *>(QStringLiteral("campo"))->setText(QStringLiteral("Ingreso"));
    edicion.findChild<QPushButton *>(QStringLiteral("aceptar"))->click();
    campos = ObtenerCamposPersonalizados(db(), -1);
    EXPECT_EQ(campos[0].nombre, QStringLiteral("Ingreso"));
    EXPECT_EQ(campos[0].idtipopersona, 2);

    // Options 1 and 2 swap with types 2 and 1, while 0 and 3 map to themselves, in both
    // directions.
    const std::pair<int, int> opciones[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}};
    for (const auto &[opcion, tipo] : opciones) {
        EXPECT_EQ(TFCampoPersonalizado::tipoDeOpcion(opcion), tipo);
        EXPECT_EQ(TFCampoPersonalizado::opcionDeTipo(tipo), opcion);
    }
}

TEST_F(SelectoresTest, MapOpensTheAddressWithTheOfficeProvinceAndCountry)
{
    // Province and country are read from the office's local settings file, not from the property.
    ConfiguracionLocal ini(oficina.ruta(QStringLiteral("tenvora.ini")));
    ini.fijarTexto(claveini::Provincia, QStringLiteral("Córdoba"));
    ini.fijarTexto(claveini::Pais, QStringLiteral("Argentina"));
    TInmueble i;
    QList<QUrl> abiertas;
    // Records each URL instead of opening it, and reports success.
    auto abrir = [&abiertas](const QUrl &url) {
        abiertas << url;
        return true;
    };
    EXPECT_FALSE(VerInmuebleEnMapa(i, ini, abrir));  // no street, nothing opens
    i.calle = QStringLiteral("San Martín");
    i.numero = 50;
    i.localidad = QStringLiteral("Villa María");
    // The query joins street, number, locality, province and country with commas, percent-encoded,
    // as the expected URL shows.
    EXPECT_TRUE(VerInmuebleEnMapa(i, ini, abrir));
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_EQ(abiertas[0].toEncoded(),
              QByteArray("https://www.google.com/maps/search/?api=1&query="
                         "San%20Mart%C3%ADn%2C50%2CVilla%20Mar%C3%ADa%2CC%C3%B3rdoba%2CArgentina"));
}

}  // namespace
