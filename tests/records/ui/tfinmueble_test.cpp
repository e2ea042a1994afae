/*
 * Exercises the property editing window and its two helper dialogs against a test database that
 * already holds the owners ana, luis and eva. The fixture's options inject the notice recorder and
 * an owner picker that pops ids from a queue, so each click on a picker button consumes the next
 * queued answer. The tests fill every field and save a new property, edit a stored one to drop its
 * second and additional owners, and import chosen groups of data from another property. Separate
 * tests cover the import dialog's three check boxes and the destination dialog's two values.
 */
#include "records/ui/tfinmueble.h"

#include "core/basedatos.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "records/personasprueba.h"
#include "records/ui/cajanotas.h"
#include "records/ui/capturas.h"
#include "records/ui/tfdestinoinmueble.h"
#include "records/ui/tfimportarinmueble.h"
#include "support/avisadorgrabador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;

namespace {

class TFInmuebleTest : public prueba::OficinaPropietarios {
protected:

    TFInmueble::Opciones opciones()
    {
        TFInmueble::Opciones o;
        o.avisador = &avisador;
        // Each call takes the front id off the queue; once the queue is empty the picker returns
        // nullopt, which is the same as the user cancelling.
        o.elegirPropietario = [this]() -> std::optional<qint64> {
            if (propietarios.empty())
                return std::nullopt;
            const qint64 id = propietarios.front();
            propietarios.pop_front();
            return id;
        };
        return o;
    }

    void escribir(TFInmueble &ventana, const QString &nombre, const QString &texto)
    {
        QLineEdit *caja = ventana.caja(nombre);
        // An ASSERT inside a void helper only returns from the helper, so the box name is streamed
        // to show which field failed.
        ASSERT_NE(caja, nullptr) << nombre.toStdString();
        caja->setText(texto);
    }

    std::deque<qint64> propietarios;
    AvisadorGrabador avisador;
};

TEST_F(TFInmuebleTest, NewPropertyWithEveryGroupFilledAndSaved)
{
    TFInmueble ventana(modulo, EditorInmueble::Modo::Alta, 0, nullptr, opciones());
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Inmuebles"));
    // Three entries, where index 0 is the unassigned placeholder; index 1 chosen below ends up as
    // idclaseinmueble 1.
    EXPECT_EQ(ventana.clase()->count(), 3);
    EXPECT_EQ(ventana.clase()->itemText(0), QStringLiteral(" - Sin Asignar - "));

    const std::pair<const char *, const char *> datos[] = {
        {"calle", "Av. Córdoba"},      {"numero", "5120"},
        {"piso", "8"},                 {"depto", "C"},
        {"localidad", "Capital Federal"}, {"cp", "1414"},
        {"tipoinmueble", "Departamento 3 ambientes"},
        {"administrador", "Administración Lagos"}, {"administrador_telefono_1", "4777-1000"},
        {"administrador_telefono_2", "4777-1001"}, {"administrador_telefono_3", "15-5000-1000"},
        {"adm_email", "lagos@example.com"},        {"adm_direccion", "Gorriti 4500"},
        {"adm_cp", "1414"},                        {"cta_bancaria", "CBU 0720"},
        {"encargado", "Ramón"},                    {"encargado_telefono_1", "4777-2000"},
        {"encargado_telefono_2", "15-6000-2000"},  {"encargado_telefono_3", "-"},
    };
    for (const auto &[nombre, texto] : datos)
        escribir(ventana, QLatin1String(nombre), QString::fromUtf8(texto));
    ventana.clase()->setCurrentIndex(1);
    ventana.findChild<CajaNotas *>(QStringLiteral("observaciones"))->setPlainText(QStringLiteral("Cochera 12"));

    // Further owners only after both owner boxes.
    propietarios = {ana};
    ventana.findChild<QToolButton *>(QStringLiteral("elegir_propietario1"))->click();
    EXPECT_EQ(ventana.caja(QStringLiteral("propietario1"))->text(), QStringLiteral("Gómez, Ana"));
    ventana.boton(QStringLiteral("agregar"))->click();
    EXPECT_EQ(avisador.textos(), QStringList{EditorInmueble::kPrimeroPropietarios});
    // luis fills the second owner box and the two "agregar" clicks each take eva; the second click
    // is refused, so one additional owner remains and the notice count reaches two.
    propietarios = {luis, eva, eva};
    ventana.findChild<QToolButton *>(QStringLiteral("elegir_propietario2"))->click();
    ventana.boton(QStringLiteral("agregar"))->click();
    ventana.boton(QStringLiteral("agregar"))->click();  // the same owner twice is refused
    EXPECT_EQ(ventana.findChild<QLabel *>(QStringLiteral("cantidad"))->text(), QStringLiteral("1"));
    EXPECT_EQ(avisador.avisos.size(), 2u);
    // "verActuales" reports the additional owners as a notice: the header constant followed by
    // name and CUIT lines joined with CRLF.
    ventana.boton(QStringLiteral("verActuales"))->click();
    EXPECT_EQ(avisador.avisos.back().texto,
              EditorInmueble::kEncabezadoAdicionales + QStringLiteral("Nombre: Eva Ruiz\r\nCUIT: 20123456786\r\n\r\n"));
    prueba::capturar(ventana, QStringLiteral("inmueble_alta"));

    ASSERT_TRUE(ventana.aceptar());
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    const TInmueble i = ObtenerInmueble(db(), ventana.editor().idinmueble()).value();
    EXPECT_EQ(i.calle, QStringLiteral("Av. Córdoba"));
    // The text "5120" from the number box is stored as the integer 5120.
    EXPECT_EQ(i.numero, 5120);
    EXPECT_EQ(i.idpropietario1, ana);
    EXPECT_EQ(i.idpropietario2, luis);
    EXPECT_EQ(i.idclaseinmueble, 1);
    EXPECT_EQ(i.observaciones, QStringLiteral("Cochera 12"));
    EXPECT_EQ(i.tipoinmueble, QStringLiteral("Departamento 3 ambientes"));
    const TAdministracion a = ObtenerAdministracion(db(), i.idadministracion).value();
    EXPECT_EQ(a.administrador, QStringLiteral("Administración Lagos"));
    EXPECT_EQ(a.email, QStringLiteral("lagos@example.com"));
    EXPECT_EQ(a.direccion, QStringLiteral("Gorriti 4500"));
    EXPECT_EQ(a.cp, QStringLiteral("1414"));
    EXPECT_EQ(a.encargado_telefono_3, QStringLiteral("-"));
    // Additional owners are stored apart from idpropietario1 and idpropietario2, so only eva
    // appears in this list.
    EXPECT_EQ(ObtenerPropietariosInmueble(db(), i.id), QList<qint64>{eva});
}

TEST_F(TFInmuebleTest, EditRemovesSecondAndFurtherOwners)
{
    TInmueble i;
    i.idpropietario1 = ana;
    i.idpropietario2 = luis;
    i.calle = QStringLiteral("Thames");
    i.numero = 890;
    TAdministracion a;
    // Saving fills i.id, which the window constructor and the later reads use.
    GuardarInmueble(modulo, i, a, {eva});

    TFInmueble::Opciones o = opciones();
    // The additional-owner chooser receives one description per additional owner and returns the
    // index to delete; 0 selects Eva.
    o.elegirAdicional = [](const QStringList &descripciones) -> std::optional<int> {
        EXPECT_EQ(descripciones, QStringList{QStringLiteral("Eva Ruiz  -  CUIT: 20123456786")});
        return 0;
    };
    TFInmueble ventana(modulo, EditorInmueble::Modo::Modificacion, i.id, nullptr, o);
    EXPECT_EQ(ventana.caja(QStringLiteral("numero"))->text(), QStringLiteral("890"));
    EXPECT_EQ(ventana.caja(QStringLiteral("propietario2"))->text(), QStringLiteral("Paz, Luis"));
    EXPECT_EQ(ventana.findChild<QLabel *>(QStringLiteral("cantidad"))->text(), QStringLiteral("1"));

    // A queued "yes" answers the delete confirmation, so the count drops from 1 to 0.
    avisador.respuestas = {true};
    ventana.boton(QStringLiteral("borrar"))->click();
    EXPECT_EQ(ventana.findChild<QLabel *>(QStringLiteral("cantidad"))->text(), QStringLiteral("0"));
    ventana.findChild<QToolButton *>(QStringLiteral("quitar_propietario2"))->click();
    EXPECT_EQ(ventana.caja(QStringLiteral("propietario2"))->text(), QString());
    // "890 bis" is not a plain number, so it is stored as 0; the log line therefore reads "Thames
    // 0".
    escribir(ventana, QStringLiteral("numero"), QStringLiteral("890 bis"));
    ASSERT_TRUE(ventana.aceptar());

    const TInmueble leido = ObtenerInmueble(db(), i.id).value();
    EXPECT_EQ(leido.idpropietario2, 0);
    EXPECT_EQ(leido.numero, 0);
    EXPECT_TRUE(ObtenerPropietariosInmueble(db(), i.id).isEmpty());
    EXPECT_EQ(acciones().last(), QStringLiteral("Modificacion Inmueble. ID=%1 , Thames 0").arg(i.id));
}

TEST_F(TFInmuebleTest, ImportCopiesTheTickedGroupsIntoTheBoxes)
{
    TInmueble otro;
    otro.idpropietario1 = luis;
    otro.calle = QStringLiteral("Gorriti");
    otro.numero = 4500;
    otro.localidad = QStringLiteral("Palermo");
    TAdministracion a;
    a.administrador = QStringLiteral("Adm Norte");
    a.encargado = QStringLiteral("Pedro");
    GuardarInmueble(modulo, otro, a, {});

    TFInmueble::Opciones o = opciones();
    qint64 excluido = -1;
    // The chooser receives the id to exclude from the list; for a new, unsaved property that id is
    // 0.
    o.elegirInmueble = [&](qint64 excluir) -> std::optional<qint64> {
        excluido = excluir;
        return otro.id;
    };
    QString direccionMostrada;
    o.elegirGrupos = [&](const QString &direccion) -> std::optional<TFImportarInmueble::Grupos> {
        direccionMostrada = direccion;
        // Only the property and caretaker groups are copied. The typed administrator "Tipeado"
        // therefore survives, "Pedro" arrives as caretaker, and the owner box stays empty.
        return TFImportarInmueble::Grupos{true, false, true};
    };
    TFInmueble ventana(modulo, EditorInmueble::Modo::Alta, 0, nullptr, o);
    escribir(ventana, QStringLiteral("administrador"), QStringLiteral("Tipeado"));
    ventana.boton(QStringLiteral("importar"))->click();
    EXPECT_EQ(excluido, 0);
    EXPECT_EQ(direccionMostrada, QStringLiteral("Gorriti 4500"));
    EXPECT_EQ(ventana.caja(QStringLiteral("calle"))->text(), QStringLiteral("Gorriti"));
    EXPECT_EQ(ventana.caja(QStringLiteral("numero"))->text(), QStringLiteral("4500"));
    EXPECT_EQ(ventana.caja(QStringLiteral("localidad"))->text(), QStringLiteral("Palermo"));
    EXPECT_EQ(ventana.caja(QStringLiteral("administrador"))->text(), QStringLiteral("Tipeado"));
    EXPECT_EQ(ventana.caja(QStringLiteral("encargado"))->text(), QStringLiteral("Pedro"));
    EXPECT_EQ(ventana.caja(QStringLiteral("propietario1"))->text(), QString());
    // Still one property, which shows that importing only fills boxes and saves nothing.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM inmuebles")), 1);

    // Nothing is saved without an owner.
    EXPECT_FALSE(ventana.aceptar());
    // Saving is refused with the missing-owner notice because the import does not copy owners.
    EXPECT_EQ(avisador.textos(), QStringList{EditorInmueble::kSinPropietario});
}

TEST(TFImportarInmueble, ThreeTicksAllOnAtFirst)
{
    TFImportarInmueble ventana(QStringLiteral("Gorriti 4500"));
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Importar de otro Inmueble"));
    EXPECT_EQ(ventana.casilla(0)->text(), QStringLiteral("Datos del Inmueble"));
    EXPECT_EQ(ventana.casilla(1)->text(), QStringLiteral("Datos de la Administración"));
    EXPECT_EQ(ventana.casilla(2)->text(), QStringLiteral("Datos del Encargado"));
    // All three boxes start ticked, so unticking box 1 turns off only the administration group.
    ventana.casilla(1)->setChecked(false);
    const TFImportarInmueble::Grupos g = ventana.grupos();
    EXPECT_TRUE(g.datosInmueble);
    EXPECT_FALSE(g.datosAdministracion);
    EXPECT_TRUE(g.datosEncargado);
    prueba::capturar(ventana, QStringLiteral("importar_inmueble"));
}

TEST(TFDestinoInmueble, DwellingOrCommercialAsOneOrTwo)
{
    TFDestinoInmueble ventana(QStringLiteral("Av. Córdoba 5120 8 C"));
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Destino del Inmueble"));
    // No destination is set until one is chosen; choosing 2 and then 1 yields the strings "2" and
    // "1".
    EXPECT_EQ(ventana.destino(), QString());
    ventana.fijarDestino(2);
    EXPECT_EQ(ventana.destino(), QStringLiteral("2"));
    ventana.fijarDestino(1);
    EXPECT_EQ(ventana.destino(), QStringLiteral("1"));
    prueba::capturar(ventana, QStringLiteral("destino_inmueble"));
}

}  // namespace
