/*
 * Tests for TFContrato, the contract editor window, on a prueba::OficinaContratos office that
 * supplies the module, the database, the context and the ids of its people and property. Every
 * picker and nested dialog is replaced through TFContrato::Opciones. Person pickers pop ids from
 * per-type queues and record the type asked for. The property picker returns `casa`, and rent
 * ranges are produced from the installment they start at. Any other dialog is logged by its
 * caption and answered by `responder`, or rejected. The tests drive widgets by object name through
 * caja, boton and lista, call aceptar, and read the stored contract back from the database.
 */
#include "records/ui/tfcontrato.h"

#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "records/cargacontratos.h"
#include "records/editorcontratoprueba.h"
#include "records/tasacontrato.h"
#include "records/textoseditorcontrato.h"
#include "records/ui/capturas.h"
#include "records/ui/panelservicioscontrato.h"
#include "records/ui/tfadvertenciaselector.h"
#include "records/ui/tfconflictocarpeta.h"
#include "records/ui/tfseleccionarmoneda.h"
#include "records/ui/tftasacontrato.h"
#include "support/avisadorgrabador.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <deque>
#include <map>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;
using Rol = EditorContrato::Rol;
using Textos = TextosEditorContrato;

namespace {

class TFContratoTest : public prueba::OficinaContratos {
protected:
    // Every picker answered from the queues below; every other window is
    // recorded by its caption and rejected unless `responder` takes it.
    TFContrato::Opciones opciones()
    {
        // A fresh set per window. The lambdas capture `this`, so the queues and logs they write
        // belong to the fixture and outlive the window.
        TFContrato::Opciones o;
        o.avisador = &avisador;
        // Records the person type asked for. An empty queue gives nullopt, which is the same as
        // cancelling the picker. Otherwise the front id is used once and removed.
        o.elegirPersona = [this](int tipo) -> std::optional<qint64> {
            tiposPedidos.push_back(tipo);
            std::deque<qint64> &cola = personas[tipo];
            if (cola.empty())
                return std::nullopt;
            const qint64 id = cola.front();
            cola.pop_front();
            return id;
        };
        o.elegirInmueble = [this]() -> std::optional<qint64> { return casa; };
        // The price grows with each request: the first call gives 350000 and the second 400000.
        // Each range spans 12 installments, from desde to desde + 11, with no discount.
        o.pedirRango = [this](int desde) -> std::optional<TMontoAlquiler> {
            desdesPedidos.push_back(desde);
            const qint32 precio = 300000 + 50000 * static_cast<qint32>(desdesPedidos.size());
            return TMontoAlquiler{desde, desde + 11, precio, 0, precio};
        };
        // Takes 1000 off the price and keeps the full price as the last field, so {13, 24, 400000}
        // becomes {13, 24, 399000, 1000, 400000}.
        o.modificarRango = [](const TMontoAlquiler &r) -> std::optional<TMontoAlquiler> {
            return TMontoAlquiler{r.cuota_desde, r.cuota_hasta, r.precio - 1000, 1000, r.precio};
        };
        o.elegirDuracion = [] { return std::optional<int>(24); };
        // Always answers with the second known currency, which the first test shows as Dolares.
        o.elegirMoneda = [](const TMoneda &) { return std::optional<TMoneda>(TMoneda::conocidas().at(1)); };
        o.ejecutar = [this](QDialog &d) {
            ventanas << d.windowTitle();
            // With `responder` empty, every nested window is rejected, and its caption is still
            // logged in `ventanas`.
            return responder ? responder(d) : int(QDialog::Rejected);
        };
        // Records the address the period list would be shown for, instead of opening it.
        o.mostrarPeriodos = [this](const TContrato &, const QString &direccion) { periodosMostrados << direccion; };
        return o;
    }

    // ASSERT_NE inside a void helper only leaves the helper. The test goes on after a missing box,
    // with the failure recorded.
    void escribir(TFContrato &v, const char *nombre, const QString &texto)
    {
        QLineEdit *c = v.caja(QLatin1String(nombre));
        ASSERT_NE(c, nullptr) << nombre;
        c->setText(texto);
    }

    // What a new contract needs besides its folder: property, first tenant
    // (queued by the test), dates, due day, fee, interest and one range.
    void completarLoNecesario(TFContrato &v, const QString &comienzo, const QString &vencimiento)
    {
        // The property is chosen first, and the tenant pick pops the Inquilino queue, so a test
        // using this helper must queue one tenant. nuevoRango adds one range starting at
        // installment 1.
        v.boton("elegir_inmueble")->click();
        v.boton("elegir_inquilino1")->click();
        escribir(v, "fecha_comienzo", comienzo);
        escribir(v, "fecha_vencimiento", vencimiento);
        escribir(v, "dia_vencimiento_pago", QStringLiteral("10"));
        escribir(v, "monto_admin", QStringLiteral("5"));
        escribir(v, "monto_punitorios", QStringLiteral("1"));
        v.boton("nuevoRango")->click();
    }

    // Built after the base class, whose office folder holds the ini file.
    ConfiguracionLocal config{oficina.ruta(QStringLiteral("tenvora.ini"))};
    AvisadorGrabador avisador;
    // Keyed by TPersona type, so tenant and guarantor picks draw from separate queues.
    std::map<int, std::deque<qint64>> personas;
    std::vector<int> tiposPedidos;
    std::vector<int> desdesPedidos;
    QStringList ventanas;
    QStringList periodosMostrados;
    std::function<int(QDialog &)> responder;
};

TEST_F(TFContratoTest, NewContractFilledThroughItsPickersAndSaved)
{
    // The first tenant pick gets `inquilino` and the second gets `inquilina`. Guarantor picks get
    // `garante`, then `garante2`.
    personas[TPersona::Inquilino] = {inquilino, inquilina};
    personas[TPersona::Garante] = {garante, garante2};
    // Only the tax editor is accepted, with January and July (items 0 and 6). Every other window
    // is rejected.
    responder = [](QDialog &d) {
        auto *tasa = qobject_cast<TFTasaContrato *>(&d);
        if (!tasa)
            return int(QDialog::Rejected);
        tasa->listaMeses()->item(0)->setSelected(true);
        tasa->listaMeses()->item(6)->setSelected(true);
        tasa->aceptar();
        return tasa->result();
    };
    TFContrato ventana(modulo, config, contexto(), EditorContrato::Modo::Alta, 0, nullptr, opciones());
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Nuevo Contrato"));
    ASSERT_EQ(ventana.pestanas()->count(), 3);
    EXPECT_EQ(ventana.pestanas()->tabText(0), QStringLiteral(" Datos Principales "));
    EXPECT_EQ(ventana.pestanas()->tabText(1), QStringLiteral(" Montos Contrato "));
    EXPECT_EQ(ventana.pestanas()->tabText(2), QStringLiteral(" Servicios / Impuestos "));
    // An empty office proposes folder number "1".
    EXPECT_EQ(ventana.caja("codigo_interno")->text(), QStringLiteral("1"));
    EXPECT_TRUE(ventana.alarma()->isChecked());
    EXPECT_FALSE(ventana.facturaElectronica()->isEnabled());
    EXPECT_TRUE(ventana.caja("inquilino2")->isHidden());
    EXPECT_TRUE(ventana.caja("garante2")->isHidden());
    EXPECT_FALSE(ventana.boton("ley27551")->isEnabled());

    ventana.boton("elegir_inmueble")->click();
    EXPECT_EQ(ventana.caja("inmueble")->text(), QStringLiteral("Gurruchaga 1534"));
    EXPECT_EQ(ventana.caja("propietarios")->text(), QStringLiteral("Marta Fernández y Jorge Ruiz"));
    ventana.boton("elegir_inquilino1")->click();
    // The second tenant and second guarantor boxes stay hidden until their "otro" button is
    // pressed.
    ventana.boton("otroInquilino")->click();
    EXPECT_FALSE(ventana.caja("inquilino2")->isHidden());
    ventana.boton("elegir_inquilino2")->click();
    ventana.boton("elegir_garante1")->click();
    ventana.boton("otroGarante")->click();
    ventana.boton("elegir_garante2")->click();
    // The four picks ask for the tenant type twice, then the guarantor type twice, in click order.
    EXPECT_EQ(tiposPedidos, (std::vector<int>{2, 2, 3, 3}));
    EXPECT_EQ(ventana.caja("inquilino2")->text(), QStringLiteral("Sosa, Valeria"));
    // Clearing the second tenant empties its box, and the contract is stored with idinquilino2 set
    // to 0.
    ventana.boton("quitar_inquilino2")->click();
    EXPECT_EQ(ventana.caja("inquilino2")->text(), QString());

    escribir(ventana, "fecha_comienzo", QStringLiteral("01/03/2024"));
    // The picker always answers 24 months, so a start on 01/03/2024 ends the day before the second
    // anniversary, 28/02/2026.
    ventana.boton("duracion")->click();
    EXPECT_EQ(ventana.caja("fecha_vencimiento")->text(), QStringLiteral("28/02/2026"));
    escribir(ventana, "codigo_interno_2", QStringLiteral("\"B\""));
    escribir(ventana, "dia_vencimiento_pago", QStringLiteral("5"));
    // Combo index 2 is stored as code 3, as the CodigoGuardado check below shows.
    ventana.lista("tipo_recibo_propietario")->setCurrentIndex(2);
    // Fee invoice type 3 enables the electronic invoice check and ticks it.
    ventana.cambiarTipoFactura(3);
    EXPECT_TRUE(ventana.facturaElectronica()->isEnabled());
    EXPECT_TRUE(ventana.facturaElectronica()->isChecked());
    ventana.pagoAsegurado()->setChecked(true);
    ventana.alarma()->setChecked(false);

    escribir(ventana, "deposito_garantia", QStringLiteral("350000"));
    ventana.boton("elegir_moneda_deposito")->click();
    EXPECT_EQ(ventana.caja("moneda_deposito")->text(), QStringLiteral("Dolares  (U$D)"));
    escribir(ventana, "monto_admin", QStringLiteral("6"));
    escribir(ventana, "monto_punitorios", QStringLiteral("0.3"));
    // The second range starts where the first ended plus one, at 13. `desdesPedidos` shows the two
    // starts that were requested.
    ventana.boton("nuevoRango")->click();
    ventana.boton("nuevoRango")->click();
    EXPECT_EQ(desdesPedidos, (std::vector<int>{1, 13}));
    ASSERT_EQ(ventana.tablaRangos()->model()->rowCount(), 2);
    EXPECT_EQ(ventana.tablaRangos()->model()->index(1, 0).data().toString(), QStringLiteral("Cuota 13"));
    // Modifies the second row. Column 3 then shows the 1000 discount added by the stub.
    ventana.modificarRango(1);
    EXPECT_EQ(ventana.tablaRangos()->model()->index(1, 3).data().toString(), QStringLiteral("$ 1000"));
    // Opens the tax editor through `ejecutar`, and `responder` picks January and July.
    ventana.panelServicios()->configurar(1);
    EXPECT_EQ(ventana.panelServicios()->textoMeses(1)->text(), QStringLiteral("Enero, Julio"));

    prueba::capturar(ventana, QStringLiteral("tfcontrato_nuevo"));
    // aceptar returns whether the contract was saved. On failure, the joined warnings explain why.
    ASSERT_TRUE(ventana.aceptar()) << avisador.textos().join('|').toStdString();
    EXPECT_EQ(ventana.result(), QDialog::Accepted);
    EXPECT_TRUE(avisador.avisos.empty()) << avisador.textos().join('|').toStdString();

    const std::optional<TContrato> c = obtenerContrato(db(), ventana.editor().idcontrato());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->codigo_interno, QStringLiteral("1"));
    EXPECT_EQ(c->codigo_interno_2, QStringLiteral("\"B\""));
    EXPECT_EQ(c->idinmueble, casa);
    EXPECT_EQ(c->idinquilino1, inquilino);
    EXPECT_EQ(c->idinquilino2, 0);
    EXPECT_EQ(c->idgarante1, garante);
    EXPECT_EQ(c->idgarante2, garante2);
    EXPECT_EQ(c->fecha_vencimiento, QStringLiteral("20260228"));
    EXPECT_EQ(c->dia_vencimiento_pago, QStringLiteral("5"));
    EXPECT_EQ(CodigoGuardado(c->tipo_recibo_propietario), 3);
    EXPECT_EQ(CodigoGuardado(c->tipo_factura_honorarios), 3);
    EXPECT_EQ(c->factura_electronica, 1);
    EXPECT_TRUE(c->pago_asegurado);
    EXPECT_EQ(c->deposito_garantia, 350000);
    EXPECT_EQ(c->deposito_garantia_moneda, QStringLiteral("Dolares"));
    EXPECT_EQ(c->moneda, QStringLiteral("Pesos"));
    EXPECT_EQ(c->monto_admin, Monto::desdeEntero(6));
    // Traced from the stubs: {1, 12, 350000, 0, 350000} from the first request, and the second
    // request at 400000 reduced by 1000.
    EXPECT_EQ(c->montos_alquiler, (std::vector<TMontoAlquiler>{{1, 12, 350000, 0, 350000}, {13, 24, 399000, 1000, 400000}}));
    EXPECT_EQ(ObtenerTasasContrato(db(), c->id).front().numerosMeses(), (QList<int>{1, 7}));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM alarmasfincontrato")), 1);
    // The only window that went through `ejecutar` is the tax editor, because pickers and ranges
    // use their own callbacks.
    EXPECT_EQ(ventanas, QStringList{"Tasa Contrato"});
}

// Each case gets a new window with the extra tenant box and both extra guarantor boxes shown.
// After one picker is used, only its own box may hold a name.
TEST_F(TFContratoTest, EachPickerButtonFillsAndClearsItsOwnBox)
{
    struct Selector {
        const char *caja;
        int tipo;  // the kind of person its picker lists
    };
    const Selector selectores[] = {
        {"inquilino1", TPersona::Inquilino}, {"inquilino2", TPersona::Inquilino}, {"garante1", TPersona::Garante},
        {"garante2", TPersona::Garante},     {"garante3", TPersona::Garante},
    };
    for (const Selector &s : selectores) {
        TFContrato ventana(modulo, config, contexto(), EditorContrato::Modo::Alta, 0, nullptr, opciones());
        ventana.boton("otroInquilino")->click();
        ventana.boton("otroGarante")->click();
        ventana.boton("otroGarante")->click();
        const QString caja = QLatin1String(s.caja);
        // A single person is queued, so the expected name depends only on the picker's type.
        personas[s.tipo] = {s.tipo == TPersona::Inquilino ? inquilina : garante2};
        tiposPedidos.clear();
        ventana.boton("elegir_" + caja)->click();
        EXPECT_EQ(tiposPedidos, std::vector<int>{s.tipo}) << s.caja;
        for (const Selector &otra : selectores) {
            // Boxes other than the one picked must stay empty.
            const QString esperado = &otra != &s                    ? QString()
                                     : s.tipo == TPersona::Inquilino ? QStringLiteral("Sosa, Valeria")
                                                                     : QStringLiteral("López, Ana María");
            EXPECT_EQ(ventana.caja(QLatin1String(otra.caja))->text(), esperado) << s.caja << " → " << otra.caja;
        }
        // boton may find no "quitar_" button for a box, and in that case the clearing check is
        // skipped.
        if (QAbstractButton *quitar = ventana.boton("quitar_" + caja)) {
            quitar->click();
            EXPECT_EQ(ventana.caja(caja)->text(), QString()) << s.caja;
        }
    }
}

// No tenant was chosen, so accept stops with kFaltaInquilino. The window stays open, the typed
// date is kept, and no contract row is written.
TEST_F(TFContratoTest, ValidationMessageKeepsTheWindowOpenWithWhatWasTyped)
{
    TFContrato ventana(modulo, config, contexto(), EditorContrato::Modo::Alta, 0, nullptr, opciones());
    ventana.boton("elegir_inmueble")->click();
    escribir(ventana, "fecha_comienzo", QStringLiteral("01/03/2024"));
    ventana.boton("aceptar")->click();
    EXPECT_EQ(avisador.textos(), QStringList{Textos::kFaltaInquilino});
    EXPECT_NE(ventana.result(), QDialog::Accepted);
    EXPECT_EQ(ventana.caja("fecha_comienzo")->text(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM contratos")), 0);
}

TEST_F(TFContratoTest, EditingShowsTheContractAndWarnsAboutInvoiceAndCurrency)
{
    // A complete contract saved through the editor alone. Its warnings are then cleared, so only
    // the warnings raised by the window are counted below.
    auto nuevo = nuevoCompleto();
    nuevo->cajas.codigoInterno = QStringLiteral("204");
    nuevo->fijarPersona(Rol::Inquilino2, inquilina);
    nuevo->cajas.alarmaActiva = false;
    ASSERT_EQ(nuevo->aceptar(avisador), EditorContrato::Resultado::Guardado);
    avisador.avisos.clear();

    TFContrato ventana(modulo, config, contexto(), EditorContrato::Modo::Modificacion, nuevo->idcontrato(), nullptr,
                       opciones());
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Contratos"));
    EXPECT_EQ(ventana.caja("codigo_interno")->text(), QStringLiteral("204"));
    EXPECT_EQ(ventana.caja("fecha_vencimiento")->text(), QStringLiteral("28/02/2026"));
    EXPECT_FALSE(ventana.caja("inquilino2")->isHidden());
    EXPECT_EQ(ventana.caja("inquilino2")->text(), QStringLiteral("Sosa, Valeria"));
    EXPECT_FALSE(ventana.alarma()->isChecked());
    EXPECT_EQ(ventana.caja("monto_punitorios")->text(), QStringLiteral("0.5"));
    EXPECT_EQ(ventana.tablaRangos()->model()->rowCount(), 2);
    // Rent frequency stays disabled on a contract without an index.
    EXPECT_EQ(ventana.lista("frecuencia")->isEnabled(), false);

    // The owner is "Responsable Inscripto": invoice B does not suit her.
    ventana.cambiarTipoFactura(2);
    EXPECT_FALSE(ventana.avisoFactura()->isHidden());
    EXPECT_EQ(ventana.avisoFactura()->text(), Textos::kAvisoFacturaAB);
    ASSERT_EQ(avisador.avisos.size(), 1u);
    EXPECT_TRUE(avisador.avisos.front().texto.contains(QStringLiteral("(Factura B)")));
    EXPECT_EQ(ventana.tablaRangos()->model()->index(0, 5).data().toString(), QStringLiteral("$ 22990.00"));

    // A press on the currency combo warns kAdvertenciaMoneda before any change is made.
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(ventana.lista("moneda"), &clic);
    EXPECT_EQ(avisador.textos().last(), Textos::kAdvertenciaMoneda);

    // Currency index 2 gives euros, and the admin fee options switch to the € symbol.
    ventana.lista("moneda")->setCurrentIndex(2);
    EXPECT_EQ(ventana.lista("tipo_monto_admin")->itemText(2), QStringLiteral("€ Monto Fijo"));
    ventana.alarma()->setChecked(true);
    ASSERT_TRUE(ventana.aceptar()) << avisador.textos().join('|').toStdString();
    const std::optional<TContrato> c = obtenerContrato(db(), nuevo->idcontrato());
    EXPECT_EQ(c->moneda_simbolo, QStringLiteral("€"));
    EXPECT_EQ(CodigoGuardado(c->tipo_factura_honorarios), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM alarmasfincontrato")), 0);
}

// With this context the index combo offers four choices. Choosing an index warns once and enables
// the frequency list.
TEST_F(TFContratoTest, IndexedContractTakesOnlyItsFirstRangeByHand)
{
    TFContrato ventana(modulo, config, contexto(true, true), EditorContrato::Modo::Alta, 0, nullptr, opciones());
    QComboBox *indice = ventana.lista("indice");
    ASSERT_EQ(indice->count(), 4);
    EXPECT_EQ(indice->itemText(1), QStringLiteral("Índice ICL"));
    EXPECT_FALSE(ventana.lista("frecuencia")->isEnabled());
    ventana.cambiarIndice(1);
    EXPECT_EQ(avisador.textos(), QStringList{Textos::avisoCambioIndice(true, false)});
    EXPECT_TRUE(ventana.lista("frecuencia")->isEnabled());
    // An indexed contract takes one range by hand. After it, nuevoRango is disabled, and the
    // second click never reaches pedirRango.
    ventana.boton("nuevoRango")->click();
    EXPECT_FALSE(ventana.boton("nuevoRango")->isEnabled());
    ventana.boton("nuevoRango")->click();
    EXPECT_EQ(desdesPedidos, std::vector<int>{1});

    // A default yes answers the confirmation for removing the range, which enables adding again.
    avisador.respuestaPorDefecto = true;
    ventana.boton("quitarRango")->click();
    EXPECT_EQ(avisador.textos().last(), Textos::kPreguntaQuitarRango);
    EXPECT_TRUE(ventana.boton("nuevoRango")->isEnabled());
    // Back to no index: frequency is disabled again, and several ranges are allowed.
    ventana.cambiarIndice(0);
    EXPECT_FALSE(ventana.lista("frecuencia")->isEnabled());
    ventana.boton("nuevoRango")->click();
    ventana.boton("nuevoRango")->click();
    EXPECT_EQ(ventana.tablaRangos()->model()->rowCount(), 2);
}

TEST_F(TFContratoTest, FolderConflictIsAskedInItsWindow)
{
    // An existing contract already uses folder 120, so saving a new one with 120 opens the
    // conflict window.
    const qint64 viejo = contratoGuardado(QStringLiteral("120"));
    personas[TPersona::Inquilino] = {inquilino};
    responder = [](QDialog &d) {
        auto *conflicto = qobject_cast<TFConflictoCarpeta *>(&d);
        if (!conflicto)
            return int(QDialog::Rejected);
        // The window proposes a number, here 100120. The typed 100999 is then applied to the
        // existing contract, not to the new one.
        EXPECT_EQ(conflicto->cajaNumero()->text(), QStringLiteral("100120"));
        conflicto->cajaNumero()->setText(QStringLiteral("100999"));
        return int(QDialog::Accepted);
    };
    TFContrato ventana(modulo, config, contexto(), EditorContrato::Modo::Alta, 0, nullptr, opciones());
    completarLoNecesario(ventana, QStringLiteral("01/03/2024"), QStringLiteral("28/02/2025"));
    escribir(ventana, "codigo_interno", QStringLiteral("120"));
    ASSERT_TRUE(ventana.aceptar()) << avisador.textos().join('|').toStdString();
    EXPECT_EQ(ventanas, QStringList{Textos::kTituloConflicto});
    EXPECT_EQ(obtenerContrato(db(), viejo)->codigo_interno, QStringLiteral("100999"));
}

TEST_F(TFContratoTest, TypingIntoAPickerBoxWarnsWhileTheSettingAsks)
{
    TFContrato ventana(modulo, config, contexto(), EditorContrato::Modo::Alta, 0, nullptr, opciones());
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // With the setting off, a key typed into a picker box opens no window.
    QApplication::sendEvent(ventana.caja("inquilino1"), &tecla);
    EXPECT_TRUE(ventanas.isEmpty());

    // With the setting on, the warning window opens and the key is not typed. Ticking "do not show
    // again" switches the setting off.
    config.fijarAdvertenciaSelector(true);
    responder = [](QDialog &d) {
        if (auto *advertencia = qobject_cast<TFAdvertenciaSelector *>(&d))
            advertencia->noVolverAMostrar()->setChecked(true);
        return int(QDialog::Accepted);
    };
    QApplication::sendEvent(ventana.caja("inquilino1"), &tecla);
    EXPECT_EQ(ventanas, QStringList{"Advertencia Selector"});
    EXPECT_EQ(ventana.caja("inquilino1")->text(), QString());
    EXPECT_FALSE(config.advertenciaSelector());
}

TEST_F(TFContratoTest, ShortLastPeriodOpensThePeriodList)
{
    personas[TPersona::Inquilino] = {inquilino};
    // The first question is answered no, so the dates are kept. The second is answered yes, so the
    // period list is shown for the property's address.
    avisador.respuestas = {false, true};  // keep the dates; see the periods
    TFContrato ventana(modulo, config, contexto(), EditorContrato::Modo::Alta, 0, nullptr, opciones());
    // A last period of about one day, from 15/03/2024 to 16/03/2025, triggers both questions.
    completarLoNecesario(ventana, QStringLiteral("15/03/2024"), QStringLiteral("16/03/2025"));
    ASSERT_TRUE(ventana.aceptar()) << avisador.textos().join('|').toStdString();
    EXPECT_EQ(periodosMostrados, QStringList{"Gurruchaga 1534 3 B"});
}

TEST_F(TFContratoTest, SmallWindowsShowTheirTexts)
{
    ConflictoCarpeta c;
    // The other contract's dates are given as yyyyMMdd, and the window shows them as "dd/MM/yyyy a
    // dd/MM/yyyy".
    c.otro = {7, QStringLiteral("120"), QStringLiteral("20230101"), QStringLiteral("20241231"),
              QStringLiteral("Thames 890 1 D")};
    c.sugerencia = QStringLiteral("110120");
    TFConflictoCarpeta conflicto(c);
    EXPECT_EQ(conflicto.windowTitle(), QStringLiteral("Conflicto en Nro de Carpeta"));
    EXPECT_EQ(conflicto.numero(), QStringLiteral("110120"));
    QStringList textos;
    for (const QLabel *l : conflicto.findChildren<QLabel *>())
        textos << l->text();
    EXPECT_TRUE(textos.contains(QStringLiteral("01/01/2023 a 31/12/2024")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Thames 890 1 D")));
    prueba::capturar(conflicto, QStringLiteral("tfconflictocarpeta"));

    // A lower-case name with no symbol still preselects the third known currency. Picking row 4
    // gives "R$".
    TFSeleccionarMoneda moneda(TMoneda{QStringLiteral("euros"), {}});
    EXPECT_EQ(moneda.windowTitle(), QStringLiteral("Seleccionar Moneda"));
    EXPECT_EQ(moneda.moneda(), TMoneda::conocidas().at(2));
    moneda.lista()->setCurrentIndex(4);
    EXPECT_EQ(moneda.moneda().simbolo, QStringLiteral("R$"));

    TFAdvertenciaSelector advertencia;
    EXPECT_EQ(advertencia.windowTitle(), QStringLiteral("Advertencia Selector"));
    prueba::capturar(advertencia, QStringLiteral("tfadvertenciaselector"));
}

// With TENVORA_CAPTURAS set, pictures of every tab of a filled contract; with
// TENVORA_CAPTURAS_BASE naming an office's tenvora.db, of its first contract.
TEST_F(TFContratoTest, PicturesOfTheTabs)
{
    // Reported as skipped rather than passed when no picture folder is set.
    if (qEnvironmentVariable("TENVORA_CAPTURAS").isEmpty())
        GTEST_SKIP() << "TENVORA_CAPTURAS not set";
    // `otraOficina` is opened only when a base file is named. `m` points to whichever module
    // supplies the contract shown.
    TDModule1 otraOficina;
    TDModule1 *m = &modulo;
    qint64 id = 0;
    const QString base = qEnvironmentVariable("TENVORA_CAPTURAS_BASE");
    if (!base.isEmpty()) {
        QString error;
        ASSERT_TRUE(otraOficina.abrirArchivo(base, &error)) << error.toStdString();
        m = &otraOficina;
        // The lowest id is taken as the first contract of that office.
        id = m->db().valor(QStringLiteral("SELECT MIN(id) FROM contratos")).toLongLong();
    } else {
        auto nuevo = nuevoCompleto();
        nuevo->fijarTipoFactura(1);
        TTasaContrato abl;
        abl.fijarMeses({1, 3, 5, 7, 9, 11});
        abl.monto = 15000;
        nuevo->servicios().fijarTasa(1, abl);
        ASSERT_EQ(nuevo->aceptar(avisador), EditorContrato::Resultado::Guardado);
        id = nuevo->idcontrato();
    }
    TFContrato::Opciones o = opciones();
    // A no-op, so that law-related window cannot block the captures.
    o.mostrarLey27551 = [] {};
    TFContrato ventana(*m, config, ContextoEditorContrato::leer(m->db(), config), EditorContrato::Modo::Modificacion,
                       id, nullptr, o);
    // Each tab is made current before its capture, so every tab gets its own picture.
    for (int i = 0; i < ventana.pestanas()->count(); ++i) {
        ventana.pestanas()->setCurrentIndex(i);
        prueba::capturar(ventana, QStringLiteral("tfcontrato_%1").arg(i));
    }
    TFContrato nuevo(*m, config, ContextoEditorContrato::leer(m->db(), config), EditorContrato::Modo::Alta, 0, nullptr,
                     o);
    prueba::capturar(nuevo, QStringLiteral("tfcontrato_alta"));
}

}  // namespace
