/*
 * Drives EditorContrato the way its window would: fill or break the boxes in cajas, set people,
 * property, index, ranges and services through its methods, then call aceptar with an
 * AvisadorGrabador that records each message and answers each question. The OficinaContratos
 * fixture supplies the module, the context and stored rows, and nuevoCompleto gives a new-contract
 * editor with every box filled. Tests cover the order of the checks, the confirmation questions,
 * folder conflicts, what is written and read back, rollback of a failed save as a whole, and the
 * editor's choice lists and derived texts.
 */
#include "records/editorcontrato.h"

#include "core/basedatos.h"
#include "records/cargacontratos.h"
#include "records/tasacontrato.h"
#include "records/textoseditorcontrato.h"
#include "editorcontratoprueba.h"
#include "support/avisadorgrabador.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tenvora;
using tenvora::prueba::AvisadorGrabador;
using Rol = EditorContrato::Rol;
using Resultado = EditorContrato::Resultado;
using Textos = TextosEditorContrato;

namespace {

class EditorContratoTest : public prueba::OficinaContratos {
protected:
    // Counts the stored contracts, showing that a stopped or failed save wrote nothing.
    qint64 contratos() { return contar(QStringLiteral("SELECT COUNT(*) FROM contratos")); }

    // Shared recorder for tests that make one or few calls; its avisos are cleared between calls
    // whose messages are compared.
    AvisadorGrabador avisador;
};

// Each rule of "Aceptar" in its order: one fault at a time on a contract
// that otherwise passes, the message shown and nothing written.
TEST_F(EditorContratoTest, EachRuleStopsWithItsMessage)
{
    struct Caso {
        const char *nombre;
        // Breaks one thing on a complete editor.
        std::function<void(EditorContrato &)> romper;
        QString mensaje;
        // Cases that set an index need a context that offers index 1.
        bool conIndices = false;
    };
    const std::vector<Caso> casos = {
        {"sin carpeta", [](EditorContrato &e) { e.cajas.codigoInterno = QStringLiteral("  "); }, Textos::kFaltaCarpeta},
        {"índice sin frecuencia", [](EditorContrato &e) { e.fijarIndice(1); }, Textos::kFaltaFrecuencia, true},
        {"sin inquilino", [](EditorContrato &e) { e.quitarPersona(Rol::Inquilino1); }, Textos::kFaltaInquilino},
        {"sin inmueble", [](EditorContrato &e) { e.fijarInmueble(0); }, Textos::kFaltaInmueble},
        {"sin comienzo", [](EditorContrato &e) { e.cajas.fechaComienzo.clear(); }, Textos::kFaltaComienzo},
        {"sin vencimiento", [](EditorContrato &e) { e.cajas.fechaVencimiento = QStringLiteral(" "); },
         Textos::kFaltaVencimiento},
        {"comienzo que no es un día", [](EditorContrato &e) { e.cajas.fechaComienzo = QStringLiteral("31/02/2024"); },
         Textos::kComienzoInvalido},
        {"vencimiento que no es un día",
         [](EditorContrato &e) { e.cajas.fechaVencimiento = QStringLiteral("2026-02-28"); },
         Textos::kVencimientoInvalido},
        {"rescisión que no es un día",
         [](EditorContrato &e) { e.cajas.fechaRescision = QStringLiteral("15/13/2025"); },
         Textos::kRescisionInvalida},
        {"vencimiento igual al comienzo", [](EditorContrato &e) { e.cajas.fechaVencimiento = e.cajas.fechaComienzo; },
         Textos::kVencimientoNoSuperior},
        {"vencimiento antes del comienzo",
         [](EditorContrato &e) { e.cajas.fechaVencimiento = QStringLiteral("28/02/2024"); },
         Textos::kVencimientoNoSuperior},
        {"sin día de vencimiento", [](EditorContrato &e) { e.cajas.diaVencimientoPago.clear(); },
         Textos::kFaltaDiaVencimiento},
        {"día 0", [](EditorContrato &e) { e.cajas.diaVencimientoPago = QStringLiteral("0"); },
         Textos::kDiaVencimientoInvalido},
        {"día 32", [](EditorContrato &e) { e.cajas.diaVencimientoPago = QStringLiteral("32"); },
         Textos::kDiaVencimientoInvalido},
        {"sin precios",
         [](EditorContrato &e) {
             // Each quitarUltimo asks before removing; answering yes empties the ranges, and the
             // loop ends when it returns false.
             AvisadorGrabador si;
             si.respuestaPorDefecto = true;
             while (e.rangos().quitarUltimo(si)) {
             }
         },
         Textos::kSinPrecio},
        {"sin honorarios", [](EditorContrato &e) { e.cajas.montoAdmin.clear(); }, Textos::kFaltaMontoAdmin},
        {"honorarios que no son un número", [](EditorContrato &e) { e.cajas.montoAdmin = QStringLiteral("-"); },
         Textos::kFaltaMontoAdmin},
        {"sin punitorios", [](EditorContrato &e) { e.cajas.montoPunitorios.clear(); }, Textos::kFaltaPunitorios},
        {"rangos de otra frecuencia",
         [](EditorContrato &e) {
             // Frequency 6 does not match the editor's ranges of twelve instalments.
             e.fijarIndice(1);
             e.fijarFrecuencia(6);
         },
         Textos::kFrecuenciasDiferentes, true},
        {"depósito que no es entero", [](EditorContrato &e) { e.cajas.deposito = QStringLiteral("12x"); },
         Textos::kDepositoInvalido},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        AvisadorGrabador grabador;
        // A fresh editor and recorder per case, so one case's state never leaks into the next.
        auto editor = nuevoCompleto(contexto(caso.conIndices, caso.conIndices));
        caso.romper(*editor);
        // aceptar stops at the first broken rule, so exactly one message is recorded.
        EXPECT_EQ(editor->aceptar(grabador), Resultado::Detenido);
        EXPECT_EQ(grabador.textos(), QStringList{caso.mensaje});
        EXPECT_FALSE(editor->guardado());
        EXPECT_EQ(contratos(), 0);
    }
}

// An empty new contract meets the rules in their order as each fault is fixed.
TEST_F(EditorContratoTest, RulesComeInTheirOrder)
{
    // The suggested folder is cleared so the folder rule fires first, and index 1 is set so the
    // frequency rule is reached.
    EditorContrato editor(modulo, contexto(true, true), EditorContrato::Modo::Alta);
    editor.cajas.codigoInterno.clear();
    editor.fijarIndice(1);
    // Each pair holds the message the next aceptar must show and the fix that moves it to the
    // following rule; the dates end the day before the start's anniversary, so no whole-month
    // question comes between.
    const std::vector<std::pair<QString, std::function<void()>>> pasos = {
        {Textos::kFaltaCarpeta, [&] { editor.cajas.codigoInterno = QStringLiteral("7"); }},
        {Textos::kFaltaFrecuencia, [&] { editor.fijarFrecuencia(12); }},
        {Textos::kFaltaInquilino, [&] { editor.fijarPersona(Rol::Inquilino1, inquilino); }},
        {Textos::kFaltaInmueble, [&] { editor.fijarInmueble(casa); }},
        {Textos::kFaltaComienzo, [&] { editor.cajas.fechaComienzo = QStringLiteral("01/03/2024"); }},
        {Textos::kFaltaVencimiento, [&] { editor.cajas.fechaVencimiento = QStringLiteral("28/02/2025"); }},
        {Textos::kFaltaDiaVencimiento, [&] { editor.cajas.diaVencimientoPago = QStringLiteral("5"); }},
        {Textos::kSinPrecio, [&] { editor.rangos().agregar({1, 6, 1000, 0, 1000}); }},
        {Textos::kFaltaMontoAdmin, [&] { editor.cajas.montoAdmin = QStringLiteral("5"); }},
        {Textos::kFaltaPunitorios, [&] { editor.cajas.montoPunitorios = QStringLiteral("1"); }},
        {Textos::kFrecuenciasDiferentes, [] {}},
    };
    // The last step fixes nothing: a range of six instalments against frequency 12 still stops the
    // save, so nothing is written.
    for (const auto &[mensaje, arreglar] : pasos) {
        avisador.avisos.clear();
        EXPECT_EQ(editor.aceptar(avisador), Resultado::Detenido);
        EXPECT_EQ(avisador.textos(), QStringList{mensaje});
        arreglar();
    }
    EXPECT_EQ(contratos(), 0);
}

TEST_F(EditorContratoTest, WholeMonthQuestionOnlyForNewContractsThatDoNotEndTheDayBefore)
{
    struct Caso {
        QString comienzo;
        QString vencimiento;
        bool pregunta;
    };
    // The question comes only when the end is not the day before the start's anniversary:
    // 01/03/2024 to 01/03/2026 asks, to 28/02/2026 does not.
    const std::vector<Caso> casos = {
        {"01/03/2024", "28/02/2026", false},
        {"01/03/2024", "01/03/2026", true},
        {"31/01/2023", "30/01/2024", false},
        {"15/03/2024", "14/03/2025", false},
        {"15/03/2024", "15/03/2025", true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.comienzo.toStdString() + " - " + caso.vencimiento.toStdString());
        AvisadorGrabador grabador;
        grabador.respuestaPorDefecto = true;  // "Yes": back to the editor
        auto editor = nuevoCompleto();
        editor->cajas.fechaComienzo = caso.comienzo;
        editor->cajas.fechaVencimiento = caso.vencimiento;
        // Answering yes returns Detenido with the question as the only text; the answer is then
        // switched to no.
        if (caso.pregunta) {
            EXPECT_EQ(editor->aceptar(grabador), Resultado::Detenido);
            EXPECT_EQ(grabador.textos(), QStringList{Textos::preguntaMesEntero(caso.comienzo, caso.vencimiento)});
            grabador.respuestaPorDefecto = false;
        }
        // With every answer no, the save goes through.
        EXPECT_EQ(editor->aceptar(grabador), Resultado::Guardado);
    }
    // One contract per case.
    EXPECT_EQ(contratos(), static_cast<qint64>(casos.size()));
}

TEST_F(EditorContratoTest, DueDay31IsAccepted)
{
    auto editor = nuevoCompleto();
    editor->cajas.diaVencimientoPago = QStringLiteral("31");
    ASSERT_EQ(editor->aceptar(avisador), Resultado::Guardado);
    // Day 31 is stored as given.
    EXPECT_EQ(editor->contratoGuardado()->dia_vencimiento_pago, QStringLiteral("31"));
}

TEST_F(EditorContratoTest, WithAnIndexOnlyTheFirstRangeIsEnteredByHand)
{
    // Context with the index on; all ranges are removed first.
    auto editor = nuevoCompleto(contexto(true, true));
    AvisadorGrabador si;
    si.respuestaPorDefecto = true;
    while (editor->rangos().quitarUltimo(si)) {
    }
    // Switching to index 1 shows one notice and succeeds.
    EXPECT_TRUE(editor->fijarIndice(1, &avisador));
    EXPECT_EQ(avisador.textos(), QStringList{Textos::avisoCambioIndice(true, false)});
    EXPECT_TRUE(editor->fijarFrecuencia(12));
    EXPECT_TRUE(editor->rangos().puedeAgregar());
    // desdeNuevo is where the next range must start; once the 1 to 12 range exists, no more can be
    // added.
    EXPECT_EQ(editor->rangos().desdeNuevo(), 1);
    ASSERT_TRUE(editor->rangos().agregar({1, 12, 500000, 0, 500000}));
    EXPECT_FALSE(editor->rangos().puedeAgregar());
    EXPECT_FALSE(editor->rangos().agregar({13, 24, 600000, 0, 600000}));

    auto seis = nuevoCompleto(contexto(true, true));
    while (seis->rangos().quitarUltimo(si)) {
    }
    seis->fijarIndice(1);
    seis->fijarFrecuencia(12);
    seis->rangos().agregar({1, 6, 500000, 0, 500000});
    avisador.avisos.clear();
    // A hand range of six instalments does not fit frequency 12.
    EXPECT_EQ(seis->aceptar(avisador), Resultado::Detenido);
    EXPECT_EQ(avisador.textos(), QStringList{Textos::kFrecuenciasDiferentes});

    ASSERT_EQ(editor->aceptar(avisador), Resultado::Guardado);
    // Index code 1 is stored as TipoIndice::ICL, with frequency 12.
    EXPECT_EQ(editor->contratoGuardado()->usa_icl, TipoIndice::ICL);
    EXPECT_EQ(editor->contratoGuardado()->frecuencia_indexacion, 12);
    EXPECT_EQ(editor->contratoGuardado()->montos_alquiler.size(), 1u);

    // Back to manual prices: the frequency is cleared and locked.
    EXPECT_TRUE(editor->fijarIndice(0));
    EXPECT_EQ(editor->frecuencia(), 0);
    EXPECT_FALSE(editor->fijarFrecuencia(6));
    EXPECT_TRUE(editor->rangos().puedeAgregar());
}

// The stored usa_icl names the index itself, whichever entries the office offers.
TEST_F(EditorContratoTest, IndexChoicesFollowTheOfficeSwitchesAndKeepTheirCodes)
{
    // Collects the codes of the offered index choices, in order.
    const auto codigos = [](const EditorContrato &e) {
        std::vector<int> lista;
        for (const auto &o : e.opcionesIndice())
            lista.push_back(o.codigo);
        return lista;
    };
    EditorContrato ninguno(modulo, contexto(false, false), EditorContrato::Modo::Alta);
    // Both switches off: only code 0 is offered and the index cannot be changed.
    EXPECT_EQ(codigos(ninguno), (std::vector<int>{0}));
    EXPECT_FALSE(ninguno.indiceEditable());
    EXPECT_FALSE(ninguno.fijarIndice(2));

    EditorContrato soloIndexacion(modulo, contexto(false, true), EditorContrato::Modo::Alta);
    // The second switch adds codes 2 and 3; with the first as well, code 1 is added.
    EXPECT_EQ(codigos(soloIndexacion), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(soloIndexacion.opcionesIndice().at(1).texto, QStringLiteral("Índice Casa Propia"));

    EditorContrato todos(modulo, contexto(true, true), EditorContrato::Modo::Alta);
    EXPECT_EQ(codigos(todos), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(todos.indiceEditable());

    // A contract on IPC opened after the office switched indexation off keeps IPC.
    const qint64 id = contratoGuardado(QStringLiteral("40"));
    // Stores code 3 with frequency 4 outside the editor.
    db().ejecutar(QStringLiteral("UPDATE contratos SET usa_icl = 3, frecuencia_indexacion = 4 WHERE id = :id"),
                  {{QStringLiteral(":id"), id}});
    EditorContrato ipc(modulo, contexto(false, false), EditorContrato::Modo::Modificacion, id);
    // Only code 0 and the stored code are offered, and the stored index and frequency load as they
    // are.
    EXPECT_EQ(codigos(ipc), (std::vector<int>{0, 3}));
    EXPECT_EQ(ipc.indice(), 3);
    EXPECT_EQ(ipc.frecuencia(), 4);
}

TEST_F(EditorContratoTest, FolderSuggestionSkipsManualNumbers)
{
    // An empty office suggests folder 1.
    EXPECT_EQ(EditorContrato(modulo, contexto(), EditorContrato::Modo::Alta).cajas.codigoInterno, QStringLiteral("1"));
    contratoGuardado(QStringLiteral("5"));
    contratoGuardado(QStringLiteral("9500"));
    contratoGuardado(QStringLiteral("100005"));
    // 9500 and 100005 do not raise the suggestion, so the next number after 5 is 6.
    EXPECT_EQ(SugerirNumeroCarpeta(db()), std::optional<int>(6));
    contratoGuardado(QStringLiteral("8999"));
    // Once 8999 is in use there is no suggestion, and a new editor's folder box starts empty.
    EXPECT_EQ(SugerirNumeroCarpeta(db()), std::nullopt);
    EXPECT_EQ(EditorContrato(modulo, contexto(), EditorContrato::Modo::Alta).cajas.codigoInterno, QString());
}

TEST_F(EditorContratoTest, ArchiveNumberRaisesTheLargestArchiveInUse)
{
    // With no archive in use, folder 120 becomes 100120; each later result is the largest archive
    // in use plus 10000: 110120 after 100120, 120120 after 110120, and 160007 for folder 7 once
    // 150007 exists.
    EXPECT_EQ(NumeroArchivoCarpeta(db(), 120), QStringLiteral("100120"));
    contratoGuardado(QStringLiteral("100120"));
    EXPECT_EQ(NumeroArchivoCarpeta(db(), 120), QStringLiteral("110120"));
    contratoGuardado(QStringLiteral("110120"));
    EXPECT_EQ(NumeroArchivoCarpeta(db(), 120), QStringLiteral("120120"));
    contratoGuardado(QStringLiteral("150007"));
    EXPECT_EQ(NumeroArchivoCarpeta(db(), 7), QStringLiteral("160007"));
}

TEST_F(EditorContratoTest, AcceptedSuggestionRenamesTheOldContractAndSavesTheNewNumber)
{
    const qint64 viejo = contratoGuardado(QStringLiteral("120"));
    contratoGuardado(QStringLiteral("100120"));
    contratoGuardado(QStringLiteral("110120"));
    auto editor = nuevoCompleto();
    editor->cajas.codigoInterno = QStringLiteral("120");
    std::optional<ConflictoCarpeta> visto;
    // The resolver records the conflict it is shown and accepts the suggested number.
    const auto resolver = [&](const ConflictoCarpeta &c) {
        visto = c;
        return std::optional<QString>(c.sugerencia);
    };
    ASSERT_EQ(editor->aceptar(avisador, resolver), Resultado::Guardado) << avisador.textos().join('|').toStdString();
    ASSERT_TRUE(visto);
    // The conflict describes the other contract: id, start date and property address.
    EXPECT_EQ(visto->otro.id, viejo);
    EXPECT_EQ(visto->otro.fecha_comienzo, QStringLiteral("20230101"));
    EXPECT_EQ(visto->otro.inmueble, QStringLiteral("Gurruchaga 1534 3 B"));
    EXPECT_EQ(visto->sugerencia, QStringLiteral("120120"));
    // Accepting renames the contract already using 120, and the new one keeps 120.
    EXPECT_EQ(obtenerContrato(db(), viejo)->codigo_interno, QStringLiteral("120120"));
    EXPECT_EQ(obtenerContrato(db(), editor->idcontrato())->codigo_interno, QStringLiteral("120"));
}

TEST_F(EditorContratoTest, FolderConflictsThatStopTheSave)
{
    const qint64 viejo = contratoGuardado(QStringLiteral("120"));
    contratoGuardado(QStringLiteral("130"));
    contratoGuardado(QStringLiteral("9500"));
    struct Caso {
        const char *nombre;
        QString carpeta;
        std::optional<QString> respuesta;  // of the conflict window; nothing: "Cancelar"
        bool preguntaVentana;
    };
    // Each case ends in kConflictoCarpeta: cancelling, accepting a number already in use, or
    // accepting a blank one; folder 9500 gets no suggestion, so no window is offered and the
    // message comes at once.
    const std::vector<Caso> casos = {
        {"cancelado", "120", std::nullopt, true},
        {"el número aceptado está en uso", "120", QStringLiteral("130"), true},
        {"número aceptado vacío", "120", QStringLiteral(" "), true},
        {"número manual en uso", "9500", QStringLiteral("99999"), false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        AvisadorGrabador grabador;
        auto editor = nuevoCompleto();
        editor->cajas.codigoInterno = caso.carpeta;
        bool preguntado = false;
        const auto resolver = [&](const ConflictoCarpeta &) {
            preguntado = true;
            return caso.respuesta;
        };
        EXPECT_EQ(editor->aceptar(grabador, resolver), Resultado::Detenido);
        EXPECT_EQ(preguntado, caso.preguntaVentana);
        EXPECT_EQ(grabador.textos(), QStringList{Textos::kConflictoCarpeta});
    }
    // Nothing new was saved, and the old contract was not renamed.
    EXPECT_EQ(contratos(), 3);
    EXPECT_EQ(obtenerContrato(db(), viejo)->codigo_interno, QStringLiteral("120"));
}

TEST_F(EditorContratoTest, EditingKeepsItsOwnFolderEvenWhenOthersShareIt)
{
    const qint64 uno = contratoGuardado(QStringLiteral("33"));
    contratoGuardado(QStringLiteral("33"));
    EditorContrato editor(modulo, contexto(), EditorContrato::Modo::Modificacion, uno);
    editor.rangos().agregar({1, 36, 1000, 0, 1000});
    // Any call to the resolver fails the test.
    EXPECT_EQ(editor.aceptar(avisador, [](const ConflictoCarpeta &) -> std::optional<QString> {
        ADD_FAILURE() << "no conflict expected";
        return std::nullopt;
    }),
              Resultado::Guardado)
        << avisador.textos().join('|').toStdString();
}

TEST_F(EditorContratoTest, NewContractIsWrittenWhole)
{
    auto editor = nuevoCompleto();
    editor->cajas.codigoInterno = QStringLiteral("101");
    editor->cajas.codigoInterno2 = QStringLiteral("codigo_interno");  // a column's name stays a text
    editor->cajas.fechaRescision = QStringLiteral("15/01/2026");
    editor->fijarPersona(Rol::Inquilino2, inquilina);
    editor->fijarPersona(Rol::Garante2, garante2);
    // Receipt type boxes are stored plus one: 2 is written as 3 and 6 as 7.
    editor->cajas.tipoReciboInquilino = 2;
    editor->cajas.tipoReciboPropietario = 6;
    // Choosing an invoice type ticks electronic invoicing, hence factura_electronica 1 below.
    editor->fijarTipoFactura(3);
    editor->cajas.pagoAsegurado = true;
    // An inactive alarm leaves one row in alarmasfincontrato for this contract.
    editor->cajas.alarmaActiva = false;
    editor->cajas.moneda = TMoneda::conocidas().at(1);
    // Among the known currencies, 1 is Dolares (U$D) and 2 Euros (€), as read back below.
    editor->cajas.monedaDeposito = TMoneda::conocidas().at(2);
    editor->cajas.montoAdmin = QStringLiteral("4.75");
    editor->cajas.tipoMontoAdmin = EditorContrato::tipoMontoAdminDePosicion(1);
    editor->cajas.montoPunitorios = QStringLiteral("-0.25");
    editor->cajas.tipoMontoPunitorios = TipoMontoPunitorios::MontoFijoDiario;
    TTasaContrato abl;
    abl.fijarMeses({1, 3, 5});
    abl.detalle = QStringLiteral("Partida \"A\" 12");
    abl.monto = 1500;
    abl.estado = 1;
    editor->servicios().fijarTasa(1, abl);

    ASSERT_EQ(editor->aceptar(avisador), Resultado::Guardado) << avisador.textos().join('|').toStdString();
    EXPECT_TRUE(avisador.avisos.empty());
    const qint64 id = editor->idcontrato();
    ASSERT_GT(id, 0);

    const std::optional<TContrato> c = obtenerContrato(db(), id);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->idinmueble, casa);
    EXPECT_EQ(c->idinquilino1, inquilino);
    EXPECT_EQ(c->idinquilino2, inquilina);
    EXPECT_EQ(c->idgarante1, garante);
    EXPECT_EQ(c->idgarante2, garante2);
    EXPECT_EQ(c->idgarante3, 0);
    EXPECT_EQ(c->fecha_comienzo, QStringLiteral("20240301"));
    EXPECT_EQ(c->fecha_vencimiento, QStringLiteral("20260228"));
    EXPECT_EQ(c->fecha_resicion, QStringLiteral("20260115"));
    EXPECT_EQ(c->dia_vencimiento_pago, QStringLiteral("10"));
    EXPECT_EQ(c->codigo_interno, QStringLiteral("101"));
    EXPECT_EQ(c->codigo_interno_2, QStringLiteral("codigo_interno"));
    EXPECT_EQ(CodigoGuardado(c->tipo_recibo_inquilino), 3);
    EXPECT_EQ(CodigoGuardado(c->tipo_recibo_propietario), 7);
    EXPECT_EQ(CodigoGuardado(c->tipo_factura_honorarios), 3);
    EXPECT_EQ(c->factura_electronica, 1);
    EXPECT_TRUE(c->pago_asegurado);
    EXPECT_EQ(c->moneda, QStringLiteral("Dolares"));
    EXPECT_EQ(c->moneda_simbolo, QStringLiteral("U$D"));
    EXPECT_EQ(c->deposito_garantia, 380000);
    EXPECT_EQ(c->deposito_garantia_moneda, QStringLiteral("Euros"));
    EXPECT_EQ(c->deposito_garantia_moneda_simbolo, QStringLiteral("€"));
    EXPECT_EQ(c->monto_admin, Monto::desdeTexto(QStringLiteral("4.75")));
    EXPECT_EQ(CodigoGuardado(c->tipo_monto_admin), 2);
    EXPECT_EQ(c->monto_punitorios, Monto::desdeTexto(QStringLiteral("-0.25")));
    EXPECT_EQ(CodigoGuardado(c->tipo_monto_punitorios), 1);
    EXPECT_EQ(c->usa_icl, TipoIndice::Ninguno);
    EXPECT_EQ(c->notas, QString());
    EXPECT_EQ(c->montos_alquiler, (std::vector<TMontoAlquiler>{{1, 12, 380000, 0, 380000}, {13, 24, 450000, 10000, 460000}}));
    // The fee is stored as an SQLite real, not as text.
    EXPECT_EQ(db().valor(QStringLiteral("SELECT typeof(monto_admin) FROM contratos WHERE id = :id"),
                         {{QStringLiteral(":id"), id}})
                  .toString(),
              QStringLiteral("real"));

    const std::vector<TTasaContrato> servicios = ObtenerTasasContrato(db(), id);
    ASSERT_EQ(servicios.size(), 1u);
    EXPECT_EQ(servicios.front().detalle, QStringLiteral("Partida \"A\" 12"));
    EXPECT_EQ(servicios.front().numerosMeses(), (QList<int>{1, 3, 5}));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM alarmasfincontrato WHERE idcontrato = :id"),
                     {{QStringLiteral(":id"), id}}),
              1);
    // One history row for the new contract, naming its id.
    EXPECT_EQ(acciones(), QStringList{QStringLiteral("Alta Contrato. ID=%1").arg(id)});
    // The single row's idcontrato equals the new id.
    EXPECT_EQ(contar(QStringLiteral("SELECT idcontrato FROM historial_acciones")), id);

    // Saving again updates the same contract.
    ASSERT_EQ(editor->aceptar(avisador), Resultado::Guardado);
    EXPECT_EQ(contratos(), 1);
}

TEST_F(EditorContratoTest, EditingLoadsEveryBoxAndWritesItBack)
{
    auto nuevo = nuevoCompleto();
    nuevo->cajas.codigoInterno2 = QStringLiteral("dice \"hola\"");
    // A third guarantor makes three guarantor rows visible on reopening.
    nuevo->fijarPersona(Rol::Garante3, garante2);
    nuevo->fijarTipoFactura(2);
    nuevo->cajas.montoAdmin = QStringLiteral("0.125");  // more decimals than the box types: kept as stored
    ASSERT_EQ(nuevo->aceptar(avisador), Resultado::Guardado);
    const qint64 id = nuevo->idcontrato();
    // Columns the editor has no box for, set from elsewhere, must survive its write.
    db().ejecutar(QStringLiteral("UPDATE contratos SET notas = 'notas de otra pantalla', resaltar = 2 WHERE id = :id"),
                  {{QStringLiteral(":id"), id}});

    EditorContrato editor(modulo, contexto(), EditorContrato::Modo::Modificacion, id);
    ASSERT_TRUE(editor.cargado());
    EXPECT_EQ(editor.titulo(), QStringLiteral("Contratos"));
    EXPECT_EQ(editor.textoInmueble(), QStringLiteral("Gurruchaga 1534"));
    // Owners are joined with " y ".
    EXPECT_EQ(editor.textoPropietarios(), QStringLiteral("Marta Fernández y Jorge Ruiz"));
    EXPECT_EQ(editor.textoPersona(Rol::Inquilino1), QStringLiteral("Giménez, Lucas"));
    EXPECT_EQ(editor.garantesVisibles(), 3);
    EXPECT_FALSE(editor.inquilino2Visible());
    EXPECT_EQ(editor.cajas.fechaComienzo, QStringLiteral("01/03/2024"));
    EXPECT_EQ(editor.cajas.codigoInterno2, QStringLiteral("dice \"hola\""));
    EXPECT_EQ(editor.cajas.montoAdmin, QStringLiteral("0.125"));
    EXPECT_EQ(editor.cajas.montoPunitorios, QStringLiteral("0.5"));
    EXPECT_EQ(CodigoGuardado(editor.tipoFactura()), 2);
    EXPECT_TRUE(editor.facturaElectronica());
    EXPECT_TRUE(editor.cajas.alarmaActiva);
    EXPECT_EQ(editor.rangos().lista().size(), 2u);

    editor.cajas.fechaVencimiento = QStringLiteral("31/03/2026");
    // Turning the alarm off on edit adds its row; turning it back on below removes it.
    editor.cajas.alarmaActiva = false;
    ASSERT_EQ(editor.aceptar(avisador), Resultado::Guardado) << avisador.textos().join('|').toStdString();
    const std::optional<TContrato> c = obtenerContrato(db(), id);
    EXPECT_EQ(c->fecha_vencimiento, QStringLiteral("20260331"));
    EXPECT_EQ(c->codigo_interno_2, QStringLiteral("dice \"hola\""));
    EXPECT_EQ(c->monto_admin, Monto::desdeTexto(QStringLiteral("0.125")));
    EXPECT_EQ(c->notas, QStringLiteral("notas de otra pantalla"));
    EXPECT_EQ(c->resaltar, 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM alarmasfincontrato")), 1);
    EXPECT_EQ(acciones().last(), QStringLiteral("Modificacion Contrato. ID=%1").arg(id));

    editor.cajas.alarmaActiva = true;
    ASSERT_EQ(editor.aceptar(avisador), Resultado::Guardado);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM alarmasfincontrato")), 0);
}

TEST_F(EditorContratoTest, NewStartRenumbersTheSettlements)
{
    const qint64 id = contratoGuardado(QStringLiteral("8"), QStringLiteral("20240101"), QStringLiteral("20241231"));
    rango(id, 1, 12, 1000);
    // A settlement for March stored as instalment 3.
    const qint64 marzo = mesLiquidado(id, QStringLiteral("202403"), 3);
    EditorContrato editor(modulo, contexto(), EditorContrato::Modo::Modificacion, id);
    editor.cajas.fechaComienzo = QStringLiteral("01/02/2024");
    ASSERT_EQ(editor.aceptar(avisador), Resultado::Guardado) << avisador.textos().join('|').toStdString();
    // Moving the start to 01/02/2024 makes March instalment 2, and the stored settlement follows.
    EXPECT_EQ(contar(QStringLiteral("SELECT cuota FROM liquidaciones WHERE id = :id"), {{QStringLiteral(":id"), marzo}}),
              2);
}

TEST_F(EditorContratoTest, RenewalWarningWhenBothDatesChangeOnAContractWithThreeSettlements)
{
    const qint64 id = contratoGuardado(QStringLiteral("8"), QStringLiteral("20240101"), QStringLiteral("20241231"));
    rango(id, 1, 12, 1000);
    // Three settled months, which the editor counts when it opens the contract.
    for (const char *mes : {"202401", "202402", "202403"})
        mesLiquidado(id, QString::fromLatin1(mes), 0);

    EditorContrato soloFin(modulo, contexto(), EditorContrato::Modo::Modificacion, id);
    EXPECT_EQ(soloFin.liquidacionesAlAbrir(), 3);
    soloFin.cajas.fechaVencimiento = QStringLiteral("31/01/2025");
    ASSERT_EQ(soloFin.aceptar(avisador), Resultado::Guardado);
    // Changing only the end asks nothing.
    EXPECT_TRUE(avisador.avisos.empty());

    EditorContrato ambas(modulo, contexto(), EditorContrato::Modo::Modificacion, id);
    ambas.cajas.fechaComienzo = QStringLiteral("01/01/2025");
    ambas.cajas.fechaVencimiento = QStringLiteral("31/12/2025");
    // Changing both dates asks the renewal question; the recorder's default answer stops the save
    // and the stored start is unchanged.
    EXPECT_EQ(ambas.aceptar(avisador), Resultado::Detenido);
    EXPECT_EQ(avisador.textos(), QStringList{Textos::kPreguntaRenovacion});
    EXPECT_EQ(obtenerContrato(db(), id)->fecha_comienzo, QStringLiteral("20240101"));
    // Answering yes lets the same editor save.
    avisador.respuestaPorDefecto = true;
    EXPECT_EQ(ambas.aceptar(avisador), Resultado::Guardado);
    EXPECT_EQ(obtenerContrato(db(), id)->fecha_comienzo, QStringLiteral("20250101"));
}

// A write that fails half way leaves the stored contract as it was: ranges,
// services, folder rename and audit row go back together.
TEST_F(EditorContratoTest, FailureMidSaveKeepsTheOldRangesAndServices)
{
    auto nuevo = nuevoCompleto();
    TTasaContrato expensas;
    expensas.fijarMeses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    nuevo->servicios().fijarTasa(6, expensas);
    ASSERT_EQ(nuevo->aceptar(avisador), Resultado::Guardado);
    const qint64 id = nuevo->idcontrato();
    // A second contract holding folder 55, which the edit below takes over.
    const qint64 otro = contratoGuardado(QStringLiteral("55"));
    const QStringList historialAntes = acciones();

    struct Caso {
        const char *nombre;
        const char *disparador;
    };
    // Each trigger aborts one insert of the save: the first only for the new price 777, the second
    // for any service row.
    const std::vector<Caso> casos = {
        {"al escribir un precio",
         "CREATE TRIGGER falla BEFORE INSERT ON precios_alquiler WHEN NEW.monto_alquiler = 777 "
         "BEGIN SELECT RAISE(ABORT, 'falla forzada'); END"},
        {"al escribir los servicios",
         "CREATE TRIGGER falla BEFORE INSERT ON servicios_contrato "
         "BEGIN SELECT RAISE(ABORT, 'falla forzada'); END"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        db().ejecutar(QString::fromLatin1(caso.disparador));
        AvisadorGrabador grabador;
        EditorContrato editor(modulo, contexto(), EditorContrato::Modo::Modificacion, id);
        // Taking folder 55 with the suggestion accepted would rename the other contract, so the
        // rollback covers that rename too.
        editor.cajas.codigoInterno = QStringLiteral("55");
        editor.rangos().modificar(1, {13, 24, 777, 0, 777});
        editor.rangos().agregar({25, 36, 777, 0, 777});
        TTasaContrato abl;
        abl.fijarMeses({2});
        editor.servicios().fijarTasa(1, abl);
        editor.cajas.alarmaActiva = false;
        // Error, with one message carrying the database's abort text.
        EXPECT_EQ(editor.aceptar(grabador, [](const ConflictoCarpeta &c) { return std::optional<QString>(c.sugerencia); }),
                  Resultado::Error);
        ASSERT_EQ(grabador.avisos.size(), 1u);
        EXPECT_TRUE(grabador.avisos.front().texto.contains(QStringLiteral("falla forzada")));
        EXPECT_FALSE(editor.guardado());

        const std::optional<TContrato> c = obtenerContrato(db(), id);
        EXPECT_EQ(c->montos_alquiler,
                  (std::vector<TMontoAlquiler>{{1, 12, 380000, 0, 380000}, {13, 24, 450000, 10000, 460000}}));
        EXPECT_EQ(c->codigo_interno, nuevo->cajas.codigoInterno);
        const std::vector<TTasaContrato> servicios = ObtenerTasasContrato(db(), id);
        ASSERT_EQ(servicios.size(), 1u);
        EXPECT_EQ(servicios.front().idtipotasa, 6);
        EXPECT_EQ(servicios.front().numerosMeses().size(), 12);
        EXPECT_EQ(obtenerContrato(db(), otro)->codigo_interno, QStringLiteral("55"));
        // No alarm row, although the edit turned the alarm off.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM alarmasfincontrato")), 0);
        EXPECT_EQ(acciones(), historialAntes);
        // Dropped in each case because both cases create a trigger named falla.
        db().ejecutar(QStringLiteral("DROP TRIGGER falla"));
    }
}

TEST_F(EditorContratoTest, FailedNewContractLeavesNothingAndCanBeSavedAgain)
{
    db().ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON precios_alquiler "
                                 "BEGIN SELECT RAISE(ABORT, 'falla forzada'); END"));
    auto editor = nuevoCompleto();
    EXPECT_EQ(editor->aceptar(avisador), Resultado::Error);
    // The failed new contract gets no id, no row and no history.
    EXPECT_EQ(editor->idcontrato(), 0);
    EXPECT_EQ(contratos(), 0);
    EXPECT_TRUE(acciones().isEmpty());
    db().ejecutar(QStringLiteral("DROP TRIGGER falla"));
    // The same editor saves once the trigger is gone, writing its two ranges exactly once.
    ASSERT_EQ(editor->aceptar(avisador), Resultado::Guardado);
    EXPECT_EQ(contratos(), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM precios_alquiler")), 2);
}

TEST_F(EditorContratoTest, ShortLastPeriodOffersThePeriodList)
{
    struct Caso {
        QString vencimiento;
        int dias;  // 0: no question
    };
    // With the start on 15/03/2024, ending 15/03/2025 leaves a last period of one day and 17/03
    // one of three (15 to 17); 18/03, four days, and 14/03, a whole last period, ask nothing.
    const std::vector<Caso> casos = {{"15/03/2025", 1}, {"17/03/2025", 3}, {"18/03/2025", 0}, {"14/03/2025", 0}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.vencimiento.toStdString());
        AvisadorGrabador grabador;
        // "No" keeps the dates at the whole-month question, "Yes" asks for the list.
        grabador.respuestas = {false, true};
        auto editor = nuevoCompleto();
        editor->cajas.fechaComienzo = QStringLiteral("15/03/2024");
        editor->cajas.fechaVencimiento = caso.vencimiento;
        ASSERT_EQ(editor->aceptar(grabador), Resultado::Guardado);
        const QString pregunta = Textos::preguntaUltimoPeriodo(caso.dias, QStringLiteral("15/03/2024"),
                                                                       caso.vencimiento);
        // Only a short last period shows the question, and a yes to it sets verDetallePeriodos.
        EXPECT_EQ(grabador.textos().contains(pregunta), caso.dias > 0);
        EXPECT_EQ(editor->verDetallePeriodos(), caso.dias > 0);
    }
    // The wording uses the singular for one day.
    EXPECT_TRUE(Textos::preguntaUltimoPeriodo(1, "a", "b").contains(QStringLiteral("sólo 1 día.")));
    EXPECT_TRUE(Textos::preguntaUltimoPeriodo(2, "a", "b").contains(QStringLiteral("sólo 2 días.")));
}

TEST_F(EditorContratoTest, InvoiceTypeTicksElectronicAndWarnsAgainstTheOwnersCondition)
{
    EditorContrato editor(modulo, contexto(), EditorContrato::Modo::Alta);
    // Without an invoice type, electronic invoicing cannot be ticked.
    EXPECT_FALSE(editor.facturaElectronicaHabilitada());
    editor.fijarFacturaElectronica(true);
    EXPECT_FALSE(editor.facturaElectronica());
    editor.fijarTipoFactura(1);
    EXPECT_TRUE(editor.facturaElectronica());
    // Type 1 shows kAvisoFacturaAB; type 3 below shows none.
    EXPECT_EQ(editor.avisoFacturaAB(), Textos::kAvisoFacturaAB);
    EXPECT_EQ(editor.advertenciaFacturaPropietario(), QString());  // no owner yet

    editor.fijarInmueble(casa);  // its owner is "Responsable Inscripto"
    // Type 1 draws no warning against this owner; type 2 does, naming both conditions.
    EXPECT_EQ(editor.advertenciaFacturaPropietario(), QString());
    editor.fijarTipoFactura(2);
    EXPECT_EQ(editor.advertenciaFacturaPropietario(),
              QStringLiteral("Atención!\rEl tipo de factura de honorarios (Factura B) no se corresponde con la condición "
                             "frente al IVA del propietario (Responsable Inscripto)"));
    editor.fijarTipoFactura(3);
    EXPECT_EQ(editor.avisoFacturaAB(), QString());
    EXPECT_EQ(editor.advertenciaFacturaPropietario(), QString());
    // Type 0 unticks electronic invoicing again.
    editor.fijarTipoFactura(0);
    EXPECT_FALSE(editor.facturaElectronica());
}

TEST_F(EditorContratoTest, RangeListShowsAmountsAndTheFeeOfTheBoxes)
{
    auto editor = nuevoCompleto();
    editor->cajas.moneda = TMoneda::conocidas().at(0);
    editor->fijarTipoFactura(2);
    // The fee column uses the boxes' current rate and invoice type.
    const TablaLista tabla = editor->filasRangos();
    ASSERT_EQ(tabla.columnas.size(), 6u);
    EXPECT_EQ(tabla.columnas.at(3).titulo, QStringLiteral("Descuento Alquiler"));
    ASSERT_EQ(tabla.filas.size(), 2u);
    // Second range: original 460000, discount 10000, rent 450000; the fee 27225.00 is 5% of
    // 450000, 22500, plus 21% for invoice type 2.
    EXPECT_EQ(tabla.filas.at(1), (QStringList{"Cuota 13", "Cuota 24", "$ 460000", "$ 10000", "$ 450000", "$ 27225.00"}));
    editor->cajas.montoAdmin.clear();
    // With no fee rate the fee cell is empty rather than 0.
    EXPECT_EQ(editor->filasRangos().filas.at(0).at(5), QString());

    // modificar keeps the range's instalment bounds and takes only the amounts.
    editor->rangos().modificar(0, {5, 9, 900, 100, 1000});
    EXPECT_EQ(editor->rangos().lista().at(0), (TMontoAlquiler{1, 12, 900, 100, 1000}));
    AvisadorGrabador no;
    // Answering no to the removal question keeps both ranges.
    EXPECT_FALSE(editor->rangos().quitarUltimo(no));
    EXPECT_EQ(no.textos(), QStringList{Textos::kPreguntaQuitarRango});
    EXPECT_EQ(editor->rangos().lista().size(), 2u);
    EXPECT_FALSE(editor->rangos().agregar({20, 30, 1, 0, 1}));  // must start at 25
    EXPECT_EQ(editor->rangos().desdeNuevo(), 25);
}

TEST_F(EditorContratoTest, DurationSetsTheEndOneDayBeforeTheMonthsAreUp)
{
    EditorContrato editor(modulo, contexto(), EditorContrato::Modo::Alta);
    // Without a start date the duration cannot be applied, and kInicioVacio is shown.
    EXPECT_FALSE(editor.aplicarDuracion(12, avisador));
    EXPECT_EQ(avisador.textos(), QStringList{Textos::kInicioVacio});
    editor.cajas.fechaComienzo = QStringLiteral("01/03/2024");
    // Position 3 is 24 months: from 01/03/2024 the end is 28/02/2026.
    ASSERT_TRUE(editor.aplicarDuracion(EditorContrato::mesesDeDuracion(3), avisador));
    EXPECT_EQ(editor.cajas.fechaVencimiento, QStringLiteral("28/02/2026"));
    editor.cajas.fechaComienzo = QStringLiteral("31/01/2024");
    // Position 0 is three months, counted from 31/01/2024.
    ASSERT_TRUE(editor.aplicarDuracion(EditorContrato::mesesDeDuracion(0), avisador));
    EXPECT_EQ(editor.cajas.fechaVencimiento, QStringLiteral("29/04/2024"));  // the day before the 4th period begins
    // Position 7 is 72 months.
    EXPECT_EQ(EditorContrato::mesesDeDuracion(7), 72);
}

TEST_F(EditorContratoTest, ChoiceListsAndTheirStoredCodes)
{
    // Seven frequency choices; position 6 is 12 months, 4 months sits at position 4, and 5 months
    // is no choice, giving -1.
    EXPECT_EQ(EditorContrato::opcionesFrecuencia().size(), 7);
    EXPECT_EQ(EditorContrato::mesesDeFrecuencia(6), 12);
    EXPECT_EQ(EditorContrato::posicionDeFrecuencia(4), 4);
    EXPECT_EQ(EditorContrato::posicionDeFrecuencia(5), -1);
    // Each fee kind survives the trip to its list position and back.
    for (TipoMontoAdmin tipo : {TipoMontoAdmin::PorcentajeAlquiler, TipoMontoAdmin::MontoFijo,
                                TipoMontoAdmin::PorcentajeAlquilerYPunitorios})
        EXPECT_EQ(EditorContrato::tipoMontoAdminDePosicion(EditorContrato::posicionDeTipoMontoAdmin(tipo)), tipo);
    // Fee kind texts carry the currency symbol.
    EXPECT_EQ(EditorContrato::opcionesTipoMontoAdmin(QStringLiteral("U$D")).at(2), QStringLiteral("U$D Monto Fijo"));
}

TEST_F(EditorContratoTest, NewContractStartsWithTheOfficeDefaults)
{
    ContextoEditorContrato c = contexto();
    c.tipoReciboInquilino = 2;
    c.tipoReciboPropietario = 5;
    // Office defaults arrive as stored codes: receipt codes 2 and 5 become box positions 1 and 4,
    // and a lower-case currency name with no symbol is matched to the known Reales, R$.
    c.monedaOficina = TMoneda{QStringLiteral("reales"), QString()};
    EditorContrato editor(modulo, c, EditorContrato::Modo::Alta);
    EXPECT_EQ(editor.titulo(), QStringLiteral("Nuevo Contrato"));
    EXPECT_EQ(editor.cajas.tipoReciboInquilino, 1);
    EXPECT_EQ(editor.cajas.tipoReciboPropietario, 4);
    EXPECT_EQ(editor.cajas.moneda, (TMoneda{QStringLiteral("Reales"), QStringLiteral("R$")}));
    EXPECT_TRUE(editor.cajas.alarmaActiva);
    EXPECT_FALSE(editor.inquilino2Visible());
    EXPECT_EQ(editor.garantesVisibles(), 1);
    // Each call reveals one more guarantor; with three shown, the third call refuses.
    EXPECT_TRUE(editor.mostrarOtroGarante());
    EXPECT_TRUE(editor.mostrarOtroGarante());
    EXPECT_FALSE(editor.mostrarOtroGarante());
}

TEST_F(EditorContratoTest, MissingContractIsReported)
{
    // Id 999 has no contract: the editor reports itself not loaded, and aceptar fails with
    // kContratoInexistente.
    EditorContrato editor(modulo, contexto(), EditorContrato::Modo::Modificacion, 999);
    EXPECT_FALSE(editor.cargado());
    EXPECT_EQ(editor.aceptar(avisador), Resultado::Error);
    EXPECT_EQ(avisador.textos(), QStringList{Textos::kContratoInexistente});
}

}  // namespace
