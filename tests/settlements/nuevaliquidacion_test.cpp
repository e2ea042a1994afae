/*
 * Tests the model behind the settlement entry dialog, ModeloNuevaLiquidacion, and the grid's
 * delete rule, EliminarLiquidacion, against the tables liquidaciones, adicionalesdescuentos, tasas
 * and historial_acciones. Each test builds a model for a contract with modelo(), opens it as a new
 * payment, a secondary row of a month or an edit, changes boxes through setTexto and the button
 * methods, calls guardar, and then reads back rows, items, bills and audit lines. Calls must
 * follow the dialog's order: amount boxes accept text only after modificarMontosDelMes, and a box
 * backed by items stays closed. Failure cases add SQLite triggers that abort one statement, then
 * check that no part of the save or delete remains.
 */
#include "core/consultas.h"
#include "core/errorconversion.h"
#include "settlements/cargaliquidaciones.h"
#include "settlements/guardadoliquidacion.h"
#include "support/impresionqt.h"
#include "settlements/modelonuevaliquidacion.h"
#include "settlements/oficinapagos.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using Campo = ModeloNuevaLiquidacion::Campo;
using prueba::AvisadorGrabador;
using prueba::monto;

// Automatic tenant note built from the sample contract's single tenant-addition item; the concept
// keeps the contract's detail with its quotes, so the checks also prove quotes pass through
// unchanged.
const QString kAutoInquilino = QStringLiteral("* Adic. Inq.: $3500.- [ABL] cuota 4 \"bis\"");
// The same item seen from the owner's side, where it is a deduction ("Desc. Prop.") and not an
// addition.
const QString kAutoPropietario = QStringLiteral("* Desc. Prop.: $3500.- [ABL] cuota 4 \"bis\"");

// gtest creates a new fixture for each test, so every test starts from its own sample contract and
// its own recorded warnings.
class NuevaLiquidacionTest : public ::testing::Test, public prueba::OficinaPagos {
protected:
    // The detail "cuota 4 \"bis\"" given here reappears in the item concept and in the bill's
    // nota, which lets the tests follow it through the save.
    qint64 idcontrato = contratoEjemplo(QStringLiteral("cuota 4 \"bis\""));

    // Every column of a row, by name.
    std::map<QString, QVariant> fila(qint64 id)
    {
        std::map<QString, QVariant> columnas;
        // The id must exist: front() is read without a check, so an id with no row is not a valid
        // argument.
        const Filas f = db().consultar(QStringLiteral("SELECT * FROM liquidaciones WHERE id = :id"), {{":id", id}});
        // Pairs each column name with the value at the same position of the single returned row.
        for (int i = 0; i < f.columnas.size(); ++i)
            columnas[f.columnas.at(i)] = f.filas.front().at(i);
        return columnas;
    }
};

// The test's today is 15/04/2024, so a new payment proposes April 2024, which is quota 4 of the
// sample contract's schedule.
TEST_F(NuevaLiquidacionTest, NuevoPagoDelEjemploProponeElMesYGuardaElPrimerRenglon)
{
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    EXPECT_EQ(m.titulo(), "Nueva Liquidación - Contrato: 1");
    EXPECT_EQ(m.textoModo(), "alta");
    EXPECT_EQ(m.mesPago(), "202404");
    EXPECT_EQ(m.anios().first(), 2021);
    EXPECT_EQ(m.anios().last(), 2027);
    EXPECT_TRUE(m.periodoHabilitado());
    EXPECT_FALSE(m.panelSecundariaVisible());
    // Stays 0 until a row of the month has been saved.
    EXPECT_EQ(m.idliquidacionPrimera(), 0);
    EXPECT_FALSE(m.montosEditables());

    // DiasPunitorios is 5 because today, 15/04, is five days past the due date of 10/04 shown in
    // the hint below; the blank FechaPropietario means no owner payment date is proposed.
    const std::vector<std::pair<Campo, const char *>> propuestos = {
        {Campo::MontoAlquiler, "100000"},       {Campo::MontoAdmin, "5"},
        {Campo::Punitorios, "0"},               {Campo::DiasPunitorios, "5"},
        {Campo::MontoPunitorios, "0.5"},        {Campo::AdicionalesInquilino, "3500"},
        {Campo::DescuentosInquilino, "0"},      {Campo::AdicionalesPropietario, "0"},
        {Campo::DescuentosPropietario, "3500"}, {Campo::MontoPagado, "0"},
        {Campo::FechaInquilino, "15/04/2024"},  {Campo::FechaPropietario, ""},
        {Campo::NotasInquilino, ""},            {Campo::NotasInternas, ""},
    };
    for (const auto &[campo, valor] : propuestos)
        EXPECT_EQ(m.texto(campo), QString::fromUtf8(valor)) << static_cast<int>(campo);
    EXPECT_EQ(m.texto(Campo::NotasInquilinoAuto), kAutoInquilino);
    EXPECT_EQ(m.texto(Campo::NotasPropietarioAuto), kAutoPropietario);
    // The owner's typed notes begin with the tenant's extras.
    EXPECT_EQ(m.texto(Campo::NotasPropietario), kAutoInquilino);
    EXPECT_EQ(m.etiquetaAdmin(), "% Adm");
    EXPECT_EQ(m.etiquetaPunitorios(), "% Pun");
    EXPECT_EQ(m.textoPanel(Campo::MontoAlquiler), "$ 100000");
    EXPECT_EQ(m.textoPanel(Campo::DescuentosPropietario), "$ 3500");
    // The alert is on while there are interest days and nothing is paid; after 60000 is typed
    // further down it turns off.
    EXPECT_TRUE(m.alertaPunitorios());
    EXPECT_EQ(m.hintPunitorios(), " - Hoy :  15/04/2024  \r\n - Inicio Periodo :  01/04/2024  \r\n"
                                  " - Fecha Vencimiento :  10/04/2024  \r\n - Días Punitorios :  5  ");
    // Arguments are (para, tipo): 1/1 tenant addition, 1/2 tenant discount, 2/2 owner deduction;
    // "(n)" counts a kind's items and "..." means none, as the saved items below confirm.
    EXPECT_EQ(m.textoBotonItems(1, 1), "(1)");
    EXPECT_EQ(m.textoBotonItems(1, 2), "...");
    EXPECT_EQ(m.textoBotonItems(2, 2), "(1)");
    EXPECT_EQ(m.hintBotonItems(1, 1), "$3500.- [ABL] cuota 4 \"bis\"");
    EXPECT_EQ(m.tituloSolapaNotas(), " Notas - Inquilino / Propietario");

    // The boxes wait for "Modificar Montos del Mes"; a kind with items stays closed.
    EXPECT_FALSE(m.setTexto(Campo::Punitorios, "1"));
    m.modificarMontosDelMes();
    EXPECT_TRUE(m.habilitado(Campo::MontoAlquiler));
    // Tenant additions and owner deductions are backed by items, so their boxes stay closed even
    // in edit mode; tenant discounts have no items and open.
    EXPECT_FALSE(m.habilitado(Campo::AdicionalesInquilino));
    EXPECT_TRUE(m.habilitado(Campo::DescuentosInquilino));
    EXPECT_FALSE(m.habilitado(Campo::DescuentosPropietario));
    // Percentage interest: 100000 × 0.5% = 500 per day, times 5 days = 2500.
    m.calcularPunitorios();
    EXPECT_EQ(m.texto(Campo::Punitorios), "2500");
    ASSERT_TRUE(m.setTexto(Campo::MontoPagado, "60000"));
    EXPECT_FALSE(m.alertaPunitorios());
    // On failure the recorded warnings are printed so the reason of the refusal shows in the test
    // output.
    ASSERT_TRUE(m.guardar()) << avisos.textos().join('\n').toStdString();
    // A successful save sets the closing mode to 1; the failing saves further down leave it at 0.
    EXPECT_EQ(m.modoCierre(), 1);
    const qint64 id = m.idliquidacion();
    // The first row saved for a month becomes its own primera, which later secondary rows point
    // back to.
    EXPECT_EQ(m.idliquidacionPrimera(), id);

    const std::map<QString, QVariant> columnas = fila(id);
    // monto_resta 46000 = 100000 rent + 2500 interest + 3500 tenant additions − 0 discounts −
    // 60000 paid. notas is the empty typed note, CRLF, then the automatic note; notas_propietario
    // joins the owner's typed notes to the owner's automatic note the same way.
    const std::vector<std::pair<const char *, QVariant>> esperado = {
        {"idcontrato", idcontrato},
        {"cuota", 4},
        {"monto_alquiler", 100000.0},
        {"punitorios", 2500.0},
        {"monto_pagado", 60000.0},
        {"monto_resta", 46000.0},
        {"porc_admin", QVariant()},
        {"mes_pago", "202404"},
        {"fecha_alta", "20240415"},
        {"fecha_modificacion", "20240415"},
        {"fecha_liquidacion", "20240415"},
        {"notas", QStringLiteral("\r\n") + kAutoInquilino},
        {"porc_punitorios", QVariant()},
        {"adicionales", 3500.0},
        {"descuentos", 0.0},
        {"monto_admin", 5.0},
        {"monto_punitorios", 0.5},
        {"tipo_monto_admin", 0},
        {"tipo_monto_punitorios", 0},
        {"fecha_pago_propietario", ""},
        {"fecha_pago_inquilino", ""},
        {"pagado", 0},
        {"notas_propietario", kAutoInquilino + QStringLiteral("\r\n") + kAutoPropietario},
        {"adicionales_propietario", 0.0},
        {"descuentos_propietario", 3500.0},
        {"fecha_liquidacion_propietario", ""},
        {"iva_porcentaje", 0},
        {"iva_incluido", 0},
        {"honorarios", 6050.0},
        {"notas_internas", ""},
        {"pago_asegurado", 0},
        {"tipo_factura_honorarios", 1},
        {"notas_inquilino_manual", ""},
        {"notas_inquilino_auto", kAutoInquilino},
        {"notas_propietario_manual", kAutoInquilino},
        {"notas_propietario_auto", kAutoPropietario},
        {"idcuentapago_inquilino", 0},
        {"idcuentapago_propietario", 0},
        {"fecha_vencimiento_liquidacion", "20240410"},
    };
    // 39 listed columns plus id and the two timestamps make 42, so a column added to the table
    // without being listed here fails this count.
    EXPECT_EQ(columnas.size(), 42u);
    for (const auto &[nombre, valor] : esperado) {
        const QVariant guardado = columnas.at(QString::fromLatin1(nombre));
        // A null expectation demands SQL NULL, doubles compare with tolerance, and everything else
        // compares as text, so an integer stored as text or number both pass.
        if (valor.isNull())
            EXPECT_TRUE(guardado.isNull()) << nombre;
        else if (valor.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(guardado.toDouble(), valor.toDouble()) << nombre;
        else
            EXPECT_EQ(guardado.toString(), valor.toString()) << nombre;
    }
    // Only the length of the timestamps is checked, since the test does not pin their exact time.
    EXPECT_EQ(columnas.at("fechahora_creacion").toString().size(), 19);
    EXPECT_EQ(columnas.at("fechahora_modificacion").toString().size(), 19);

    // The items hang from the month's first row; the month's services became bills.
    const ListaAdicionalesDescuentos items = ObtenerAdicionalesDescuentos(db(), id);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].concepto, "[ABL] cuota 4 \"bis\"");
    EXPECT_EQ(std::make_pair(items[0].para, items[0].tipo), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(items[1].para, items[1].tipo), std::make_pair(2, 2));
    EXPECT_DOUBLE_EQ(items[1].monto, 3500);
    // Saving the month's first row turns the month's service into exactly one bill in tasas, with
    // state 1 and no due date.
    const Filas tasas = db().consultar("SELECT idtipotasa, monto, nota, estado, fecha_vencimiento FROM tasas WHERE idliquidacion = :id",
                                       {{":id", id}});
    ASSERT_EQ(tasas.cantidad(), 1);
    EXPECT_EQ(tasas.valor(0, "nota").toString(), "cuota 4 \"bis\"");  // the service's detail as it is
    EXPECT_EQ(tasas.valor(0, "estado").toInt(), 1);
    EXPECT_EQ(tasas.valor(0, "fecha_vencimiento").toString(), "");

    const QString c = QString::number(idcontrato);
    const QString l = QString::number(id);
    // Each audit line ends in "|contract|row". A new row writes Alta, then Montos, then Fechas;
    // F-Prop is blank because no owner date was typed.
    EXPECT_EQ(historial(), (QStringList{
                               "Alta Liquidacion. ID=" + l + " , Mes/Año 04/2024|" + c + "|" + l,
                               "Montos Liquidacion. ID=" + l + " , M-Alq: 100000 M-Pag: 60000 M-Pun: 2500 A-In: 3500"
                                                               " D-In: 0 A-Pr: 0 D-Pr: 3500|" + c + "|" + l,
                               "Fechas Liquidacion. ID=" + l + " , F-Inq: 15/04/2024 , F-Prop: |" + c + "|" + l,
                           }));
}

TEST_F(NuevaLiquidacionTest, LiquidacionSecundariaCopiaLosMontosDelMesYCompletaLoQueFalta)
{
    // The first row of April, saved as in the previous test: 106000 due, 60000 paid.
    ModeloNuevaLiquidacion primero = modelo(idcontrato);
    primero.abrirNuevoPago();
    primero.modificarMontosDelMes();
    primero.calcularPunitorios();
    primero.setTexto(Campo::MontoPagado, "60000");
    ASSERT_TRUE(primero.guardar());
    const qint64 idPrimera = primero.idliquidacion();

    ModeloNuevaLiquidacion m = modelo(idcontrato);
    // Opened for a given month, a secondary row keeps its period fixed: setMes and avanzarMes are
    // refused.
    m.abrirSecundaria("202404");
    EXPECT_EQ(m.titulo(), "Nueva Liquidación - Contrato: 1");
    EXPECT_FALSE(m.periodoHabilitado());
    EXPECT_FALSE(m.setMes(5));
    EXPECT_FALSE(m.avanzarMes());
    EXPECT_TRUE(m.panelSecundariaVisible());
    EXPECT_EQ(m.idliquidacionPrimera(), idPrimera);
    EXPECT_EQ(m.texto(Campo::Punitorios), "2500");
    EXPECT_EQ(m.texto(Campo::AdicionalesInquilino), "3500");
    // The amounts are copied from the month's first row, but the payment starts at 0 rather than
    // copied.
    EXPECT_EQ(m.texto(Campo::MontoPagado), "0");
    m.completarMontoPagado();
    // Proposes what the month still owes: 106000 total − 60000 paid on the first row = 46000.
    EXPECT_EQ(m.texto(Campo::MontoPagado), "46000");
    ASSERT_TRUE(m.guardar());
    const qint64 idSegunda = m.idliquidacion();
    EXPECT_GT(idSegunda, idPrimera);
    EXPECT_EQ(m.idliquidacionPrimera(), idPrimera);

    // Every amount, fee, invoice type, automatic note, quota and due date of the secondary row
    // must equal the first row's.
    for (const char *nombre : {"monto_alquiler", "punitorios", "adicionales", "descuentos", "adicionales_propietario",
                                "descuentos_propietario", "monto_admin", "monto_punitorios", "tipo_monto_admin",
                                "tipo_monto_punitorios", "honorarios", "tipo_factura_honorarios", "notas_inquilino_auto",
                                "notas_propietario_auto", "cuota", "mes_pago", "fecha_vencimiento_liquidacion"})
        EXPECT_EQ(columna(idSegunda, nombre), columna(idPrimera, nombre)) << nombre;
    // monto_resta is the month total minus this row's own payment: 106000 − 46000 = 60000, the
    // mirror of the first row's 46000.
    EXPECT_DOUBLE_EQ(columna(idSegunda, "monto_resta").toDouble(), 60000);
    // Items stay on the first row only; the secondary row gets none and no second bill is made.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM adicionalesdescuentos WHERE idliquidacion = :id", {{":id", idPrimera}}), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM adicionalesdescuentos WHERE idliquidacion = :id", {{":id", idSegunda}}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM tasas"), 1); // bills only with the month's first row
    // Both totals cover every row of April: 106000 due, and 60000 + 46000 paid.
    EXPECT_EQ(*TotalAPagarMes(db(), idcontrato, "202404"), monto("106000"));
    EXPECT_EQ(*TotalPagadoMes(db(), idcontrato, "202404"), monto("106000"));

    // Editing the interest of the secondary row changes it on every row of the month.
    ModeloNuevaLiquidacion edicion = modelo(idcontrato);
    ASSERT_TRUE(edicion.abrirEdicion(idSegunda));
    // Edit mode titles the dialog with the contract alone and shows "mod" instead of "alta".
    EXPECT_EQ(edicion.titulo(), "Contrato: 1");
    EXPECT_EQ(edicion.textoModo(), "mod");
    EXPECT_TRUE(edicion.panelSecundariaVisible());
    EXPECT_FALSE(edicion.periodoHabilitado());
    EXPECT_EQ(edicion.texto(Campo::MontoPagado), "46000");
    EXPECT_EQ(edicion.texto(Campo::FechaInquilino), "15/04/2024");
    // Editing a payment proposes it again: the other rows' payments are what counts.
    edicion.completarMontoPagado();
    EXPECT_EQ(edicion.texto(Campo::MontoPagado), "46000");
    edicion.modificarMontosDelMes();
    // Interest belongs to the month, so the new 3000 is written on both rows.
    ASSERT_TRUE(edicion.setTexto(Campo::Punitorios, "3000"));
    ASSERT_TRUE(edicion.guardar());
    EXPECT_DOUBLE_EQ(columna(idPrimera, "punitorios").toDouble(), 3000);
    EXPECT_DOUBLE_EQ(columna(idSegunda, "punitorios").toDouble(), 3000);
    // 100000 + 3000 + 3500 − 46000 paid on this row = 60500.
    EXPECT_DOUBLE_EQ(columna(idSegunda, "monto_resta").toDouble(), 60500);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM adicionalesdescuentos WHERE idliquidacion = :id", {{":id", idPrimera}}), 2);

    const QString c = QString::number(idcontrato);
    const QString s = QString::number(idSegunda);
    const QStringList lineas = historial();
    // The first six lines are the two earlier saves (Alta, Montos, Fechas each); the edit adds
    // Modificar and Montos, and no Fechas because no date changed.
    EXPECT_EQ(lineas.mid(6), (QStringList{
                                 "Modificar Liquidacion. ID=" + s + " , Mes/Año 04/2024|" + c + "|" + s,
                                 "Montos Liquidacion. ID=" + s + " , M-Alq: 100000 M-Pag: 46000 M-Pun: 3000 A-In: 3500"
                                                                 " D-In: 0 A-Pr: 0 D-Pr: 3500|" + c + "|" + s,
                             }));
}

TEST_F(NuevaLiquidacionTest, LasNotasImpresasDeTodoElMesSiguenALosItems)
{
    // Two rows of April; the second gets a typed tenant note before the first one's items change.
    const qint64 primera = pagar(idcontrato, "202404", "60000");
    const qint64 segunda = pagar(idcontrato, "202404", "1");
    db().ejecutar("UPDATE liquidaciones SET notas_inquilino_manual = 'escrita' WHERE id = :id", {{":id", segunda}});
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    ASSERT_TRUE(m.abrirEdicion(primera));
    // Tenant additions of the first row, where the month's items live; row 0 holds the ABL item,
    // so row 1 is the first free row.
    ModeloAdicionalesDescuentos luz = m.modeloItems(1, 1);
    luz.setMonto(1, "800");
    luz.setConcepto(1, "luz");
    ASSERT_TRUE(luz.aceptar(nullptr));
    m.aplicarItems(luz);
    // Saving the first row rewrites the automatic notes and additions of every row of the month:
    // the second row's total becomes 3500 + 800 = 4300 and its typed note stays in front.
    ASSERT_TRUE(m.guardar());
    const QString automaticas = "* Adic. Inq.: $3500.- [ABL] cuota 4 \"bis\" / $800.- luz";
    EXPECT_EQ(columna(segunda, "notas_inquilino_auto").toString(), automaticas);
    EXPECT_EQ(columna(segunda, "notas").toString(), "escrita\r\n" + automaticas);
    // The owner's side had no item change, so its automatic part is still the original deduction.
    EXPECT_EQ(columna(segunda, "notas_propietario").toString(),
              columna(segunda, "notas_propietario_manual").toString() + "\r\n" + kAutoPropietario);
    EXPECT_EQ(columna(primera, "notas").toString(), "\r\n" + automaticas);
    EXPECT_DOUBLE_EQ(columna(segunda, "adicionales").toDouble(), 4300);
}

TEST_F(NuevaLiquidacionTest, LaEdicionAuditaSoloLoQueCambio)
{
    // One saved row with 1000 paid; each case below reopens and saves it in turn, so cases build
    // on the earlier ones.
    const qint64 id = pagar(idcontrato, "202404", "1000");
    const QString l = QString::number(id);
    const QString c = QString::number(idcontrato);
    struct Caso {
        const char *nombre;
        std::function<void(ModeloNuevaLiquidacion &)> editar;
        QStringList lineas;
    };
    // Modificar is always written; Fechas only when a date changed, Montos only when an amount
    // changed, and internal notes alone add nothing.
    const std::vector<Caso> casos = {
        {"nada", [](ModeloNuevaLiquidacion &) {}, {"Modificar Liquidacion. ID=" + l + " , Mes/Año 04/2024|" + c + "|" + l}},
        {"fecha del propietario",
         [](ModeloNuevaLiquidacion &m) { m.setTexto(Campo::FechaPropietario, "20/04/2024"); },
         {"Modificar Liquidacion. ID=" + l + " , Mes/Año 04/2024|" + c + "|" + l,
          "Fechas Liquidacion. ID=" + l + " , F-Inq: 15/04/2024 , F-Prop: 20/04/2024|" + c + "|" + l}},
        {"monto pagado",
         [](ModeloNuevaLiquidacion &m) { m.setTexto(Campo::MontoPagado, "1000.5"); },
         {"Modificar Liquidacion. ID=" + l + " , Mes/Año 04/2024|" + c + "|" + l,
          "Montos Liquidacion. ID=" + l + " , M-Alq: 100000 M-Pag: 1000.5 M-Pun: 0 A-In: 3500 D-In: 0 A-Pr: 0 D-Pr: 3500|" +
              c + "|" + l}},
        {"notas solas", [](ModeloNuevaLiquidacion &m) { m.setTexto(Campo::NotasInternas, "llamar"); },
         {"Modificar Liquidacion. ID=" + l + " , Mes/Año 04/2024|" + c + "|" + l}},
    };
    for (const Caso &caso : casos) {
        // Moves the audit baseline past earlier lines so historial() returns only what this case's
        // save writes.
        historialDesde = contar("SELECT MAX(id) FROM historial_acciones");
        ModeloNuevaLiquidacion m = modelo(idcontrato);
        ASSERT_TRUE(m.abrirEdicion(id));
        caso.editar(m);
        ASSERT_TRUE(m.guardar()) << caso.nombre;
        EXPECT_EQ(historial(), caso.lineas) << caso.nombre;
    }
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    ASSERT_TRUE(m.abrirEdicion(id));
    // The titles gain " * " when their notes hold text; the internal one comes from "llamar" saved
    // in the last case.
    EXPECT_EQ(m.tituloSolapaNotas(), " Notas - Inquilino / Propietario * ");  // the owner's notes carry the extras
    EXPECT_EQ(m.tituloSolapaNotasInternas(), " Notas Internas  * ");
    // The owner date saved in the second case is still on the row after the later edits.
    EXPECT_EQ(m.texto(Campo::FechaPropietario), "20/04/2024");
    EXPECT_FALSE(m.panelSecundariaVisible());
    // An edited row cannot move to another month.
    EXPECT_FALSE(m.setMes(3));
}

TEST_F(NuevaLiquidacionTest, UnPagoMasDelMesNoCambiaLaFacturaNiLaTasaDeSusHonorarios)
{
    // April is settled before the contract changes, so April's row holds invoice type 1 and a 5%
    // fee.
    const qint64 primera = pagar(idcontrato, "202404", "60000");
    // The contract moves to invoice C and a fixed fee after April was settled.
    db().ejecutar("UPDATE contratos SET tipo_factura_honorarios = 3, tipo_monto_admin = 1, monto_admin = 900");
    // Both ways of adding a second payment to April are checked: the menu's secondary entry, and a
    // new payment for a month that already has a row.
    for (bool porMenu : {false, true}) {
        ModeloNuevaLiquidacion m = modelo(idcontrato);
        if (porMenu) {
            m.abrirSecundaria("202404");
        } else {
            m.abrirNuevoPago();  // the current month already has a row
            EXPECT_TRUE(m.panelSecundariaVisible());
        }
        // The new row copies the invoice type and fee of April's first row, not the contract's
        // current invoice 3 and fixed 900.
        EXPECT_EQ(CodigoGuardado(m.tipoFacturaHonorarios()), 1);
        EXPECT_EQ(CodigoGuardado(m.tipoMontoAdmin()), 0);
        EXPECT_EQ(m.texto(Campo::MontoAdmin), "5");
        m.setTexto(Campo::MontoPagado, "100");
        ASSERT_TRUE(m.guardar());
        EXPECT_EQ(columna(m.idliquidacion(), "tipo_factura_honorarios").toInt(), 1);
        // The second payment leaves the first row's fee of 6050 and its invoice type untouched.
        EXPECT_DOUBLE_EQ(columna(primera, "honorarios").toDouble(), 6050);
        EXPECT_EQ(columna(primera, "tipo_factura_honorarios").toInt(), 1);
    }
}

TEST_F(NuevaLiquidacionTest, ElCambioDeMesProponeDeNuevoYBorraLasNotasEscritas)
{
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    ASSERT_TRUE(m.setTexto(Campo::NotasInquilino, "se escribió antes"));
    ASSERT_TRUE(m.setTexto(Campo::NotasInternas, "interna"));
    m.modificarMontosDelMes();
    // Changing the month drops the amount edit mode and proposes May from scratch.
    ASSERT_TRUE(m.setMes(5));
    EXPECT_FALSE(m.montosEditables());
    EXPECT_EQ(m.mesPago(), "202405");
    // Typed and automatic notes are cleared on both sides; only internal notes survive the change
    // of month.
    for (Campo c : {Campo::NotasInquilino, Campo::NotasInquilinoAuto, Campo::NotasPropietario, Campo::NotasPropietarioAuto})
        EXPECT_EQ(m.texto(c), "") << static_cast<int>(c);
    EXPECT_EQ(m.texto(Campo::NotasInternas), "interna");
    EXPECT_EQ(m.texto(Campo::AdicionalesInquilino), "0");
    EXPECT_EQ(m.texto(Campo::DescuentosPropietario), "0");
    EXPECT_EQ(m.textoBotonItems(1, 1), "...");
    // May has no items, so the item boxes go back to 0 and the button shows "...".
    EXPECT_TRUE(m.listaAdicionalesDescuentosCompleta().empty());
    EXPECT_EQ(m.texto(Campo::DiasPunitorios), "0");  // May is not due yet
    EXPECT_FALSE(m.alertaPunitorios());

    // December <-> January moves the year; a year outside the list is not offered.
    ASSERT_TRUE(m.fijarPeriodo("202412"));
    // From December the next month is January of the following year, and going back returns to
    // December.
    ASSERT_TRUE(m.avanzarMes());
    EXPECT_EQ(m.mesPago(), "202501");
    ASSERT_TRUE(m.atrasarMes());
    EXPECT_EQ(m.mesPago(), "202412");
    // 2030 lies outside the offered years 2021–2027 and month 13 does not exist, so both periods
    // are refused, and so is year 2035; none of these shows a warning.
    EXPECT_FALSE(m.fijarPeriodo("203001"));
    EXPECT_FALSE(m.fijarPeriodo("202413"));
    EXPECT_FALSE(m.setAnio(2035));
    EXPECT_TRUE(avisos.avisos.empty()) << avisos.textos().join('\n').toStdString();

    // A month outside the schedule warns and proposes no rent; saving still works.
    ASSERT_TRUE(m.fijarPeriodo("202601"));
    EXPECT_EQ(avisos.textos(), QStringList{"El periodo seleccionado (Enero 2026) aún no tiene un precio asignado.\r\n\r\n"
                                           "En la solapa \"Contrato\" puede administrar las cuotas y precios."});
    EXPECT_EQ(m.texto(Campo::MontoAlquiler), "0");
    m.modificarMontosDelMes();
    ASSERT_TRUE(m.setTexto(Campo::MontoAlquiler, "123.45"));
    // Saving is allowed with a rent typed by hand.
    ASSERT_TRUE(m.guardar());
    EXPECT_DOUBLE_EQ(columna(m.idliquidacion(), "monto_alquiler").toDouble(), 123.45);
}

TEST_F(NuevaLiquidacionTest, ReglasDeEntradaDeLasCajas)
{
    struct Caso {
        Campo campo;
        const char *texto;
        bool admite;
    };
    // Amounts accept a leading minus, one dot and an empty text; commas, exponents, spaces,
    // repeated signs or dots and a trailing minus are refused. The admin rate refuses negatives,
    // interest days take only digits, and automatic notes take no text at all.
    const std::vector<Caso> casos = {
        {Campo::MontoAlquiler, "1234.5", true},     {Campo::MontoAlquiler, "-12", true},
        {Campo::MontoAlquiler, "", true},           {Campo::MontoAlquiler, "1.2.3", false},
        {Campo::MontoAlquiler, "--1", false},       {Campo::MontoAlquiler, "1,5", false},
        {Campo::MontoAlquiler, "1e5", false},       {Campo::MontoPagado, "-0.5", true},
        {Campo::Punitorios, " 1", false},           {Campo::AdicionalesPropietario, "7-", false},
        {Campo::MontoAdmin, "5.25", true},          {Campo::MontoAdmin, "-5", false},
        {Campo::MontoAdmin, "5..", false},          {Campo::MontoPunitorios, "0.5", true},
        {Campo::DiasPunitorios, "12", true},        {Campo::DiasPunitorios, "1.5", false},
        {Campo::DiasPunitorios, "-1", false},       {Campo::NotasInquilino, "lo que sea \"\r\n", true},
        {Campo::NotasInquilinoAuto, "x", false},    {Campo::FechaInquilino, "15/04/2024", true},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(ModeloNuevaLiquidacion::admiteTexto(caso.campo, QString::fromUtf8(caso.texto)), caso.admite)
            << static_cast<int>(caso.campo) << " " << caso.texto;

    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    m.modificarMontosDelMes();
    // A refused text leaves the previous value in the box.
    EXPECT_FALSE(m.setTexto(Campo::MontoAlquiler, "1.2.3"));
    EXPECT_EQ(m.texto(Campo::MontoAlquiler), "100000");
    // Refused even in edit mode because the tenant additions have items.
    EXPECT_FALSE(m.setTexto(Campo::AdicionalesInquilino, "1"));  // it has items
    EXPECT_FALSE(m.setTexto(Campo::NotasPropietarioAuto, "x"));
}

TEST_F(NuevaLiquidacionTest, BotonesDePunitoriosYDeMontoPagado)
{
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    m.modificarMontosDelMes();
    m.setTexto(Campo::DiasPunitorios, "");
    // With no days typed, the button warns and computes nothing.
    m.calcularPunitorios();
    EXPECT_EQ(avisos.textos().last(), "Debe ingresar la cantidad de dias para calcular los punitorios.");
    m.setTexto(Campo::DiasPunitorios, "4");
    // A rent of "-" cannot be converted, so the interest stays 0 and the payment button below also
    // leaves 0.
    m.setTexto(Campo::MontoAlquiler, "-");
    m.calcularPunitorios();
    EXPECT_EQ(avisos.textos().last(), "Error en los datos para calcular el monto.");
    EXPECT_EQ(m.texto(Campo::Punitorios), "0");
    m.completarMontoPagado();
    EXPECT_EQ(m.texto(Campo::MontoPagado), "0");  // a box that does not convert
    m.setTexto(Campo::MontoAlquiler, "1000");
    m.setTexto(Campo::MontoPunitorios, "150");
    // The contract switches to a fixed interest amount; a new model reads the change, and its
    // label moves from "% Pun" to "$ Pun".
    db().ejecutar("UPDATE contratos SET tipo_monto_punitorios = 1");
    ModeloNuevaLiquidacion fijo = modelo(idcontrato);
    fijo.abrirNuevoPago();
    EXPECT_EQ(fijo.etiquetaPunitorios(), "$ Pun");
    fijo.modificarMontosDelMes();
    fijo.setTexto(Campo::MontoPunitorios, "150");
    fijo.setTexto(Campo::DiasPunitorios, "4");
    // Fixed interest: 150 per day × 4 days = 600.
    fijo.calcularPunitorios();
    EXPECT_EQ(fijo.texto(Campo::Punitorios), "600");
    fijo.setTexto(Campo::DescuentosInquilino, "100.25");
    fijo.completarMontoPagado();
    EXPECT_EQ(fijo.texto(Campo::MontoPagado), "103999.75");  // 100000 + 600 + 3500 - 100.25

    // "Dia de Hoy" and the picker.
    fijo.setTexto(Campo::FechaPropietario, "nada");
    EXPECT_EQ(fijo.fechaParaSelector(Campo::FechaPropietario), QDate(2024, 4, 15));
    fijo.fijarFecha(Campo::FechaPropietario, QDate(2024, 5, 2));
    EXPECT_EQ(fijo.texto(Campo::FechaPropietario), "02/05/2024");
    EXPECT_EQ(fijo.fechaParaSelector(Campo::FechaPropietario), QDate(2024, 5, 2));
    fijo.setTexto(Campo::FechaInquilino, "");
    // "Dia de Hoy" writes today's date in the box.
    fijo.fijarHoy(Campo::FechaInquilino);
    EXPECT_EQ(fijo.texto(Campo::FechaInquilino), "15/04/2024");
}

TEST_F(NuevaLiquidacionTest, ElBotonDeMontoPagadoDeUnaSecundariaRestaLoYaPagado)
{
    // A separate contract whose month total, as the checks show, is 1000.
    const qint64 id = contrato({}, 1000);
    const qint64 primera = pagar(id, "202404", "600");
    ModeloNuevaLiquidacion m = modelo(id);
    m.abrirSecundaria("202404");
    // 1000 total − 600 already paid on the first row = 400.
    m.completarMontoPagado();
    EXPECT_EQ(m.texto(Campo::MontoPagado), "400");
    ASSERT_TRUE(m.guardar());

    struct Caso {
        qint64 fila;
        const char *propuesto;
    };
    // When editing, the proposal ignores the row's own payment: the second row gets 1000 − 600 =
    // 400 and the first gets 1000 − 400 = 600, whatever was typed before.
    for (const Caso &caso : std::vector<Caso>{{m.idliquidacion(), "400"}, {primera, "600"}}) {
        ModeloNuevaLiquidacion edicion = modelo(id);
        ASSERT_TRUE(edicion.abrirEdicion(caso.fila));
        edicion.setTexto(Campo::MontoPagado, "1");
        edicion.completarMontoPagado();
        EXPECT_EQ(edicion.texto(Campo::MontoPagado), caso.propuesto);
    }
}

TEST_F(NuevaLiquidacionTest, LosItemsReemplazanLosDelMismoTipoYRehacenLasNotas)
{
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    // An owner line typed before the items change, to check that it survives the rebuild of the
    // notes.
    m.setTexto(Campo::NotasPropietario, m.texto(Campo::NotasPropietario) + "\r\nllamar al dueño");
    // Tenant discounts, which the sample month has none of.
    ModeloAdicionalesDescuentos items = m.modeloItems(1, 2);
    EXPECT_EQ(items.titulo(), "Carga de Descuentos");
    EXPECT_EQ(items.textoPara(), "Inquilino");
    EXPECT_EQ(items.textoTipo(), "Descuento");
    EXPECT_EQ(items.textoPeriodo(), "Abril 2024");
    items.setMonto(0, "250.5");
    items.setConcepto(0, "pintura\r\nfrente");
    // A row with a concept and no amount is kept and saved with amount 0.
    items.setConcepto(1, "sin monto");
    ASSERT_TRUE(items.aceptar(nullptr));
    m.aplicarItems(items);
    // The box takes the sum of the kind's items: 250.5 + 0.
    EXPECT_EQ(m.texto(Campo::DescuentosInquilino), "250.5");
    EXPECT_EQ(m.textoBotonItems(1, 2), "(2)");
    m.modificarMontosDelMes();
    EXPECT_FALSE(m.habilitado(Campo::DescuentosInquilino));
    // A line break inside a concept becomes a space in the automatic note, and each amount is
    // written as "$n.-".
    EXPECT_EQ(m.texto(Campo::NotasInquilinoAuto),
              kAutoInquilino + "\r\n* Desc. Inq.: $250.5.- pintura frente / $0.- sin monto");
    // The owner's typed notes start with the tenant's current automatic notes; the rest stays.
    EXPECT_EQ(m.texto(Campo::NotasPropietario), m.texto(Campo::NotasInquilinoAuto) + "\r\nllamar al dueño");

    // Removing every item of a kind reopens its box at 0.
    ModeloAdicionalesDescuentos abl = m.modeloItems(1, 1);
    // Amounts come back as text, just as they were shown in the box.
    EXPECT_EQ(abl.fila(0).monto, "3500");
    abl.limpiar(0);
    ASSERT_TRUE(abl.aceptar(nullptr));
    // With no ABL item left, the tenant-addition box reopens at 0 and accepts a typed 10.
    m.aplicarItems(abl);
    EXPECT_EQ(m.texto(Campo::AdicionalesInquilino), "0");
    EXPECT_TRUE(m.habilitado(Campo::AdicionalesInquilino));
    m.setTexto(Campo::AdicionalesInquilino, "10");
    ASSERT_TRUE(m.guardar());
    const ListaAdicionalesDescuentos guardados = ObtenerAdicionalesDescuentos(db(), m.idliquidacion());
    // Three items remain: the owner's ABL deduction, which another kind's change did not touch,
    // then the two tenant discounts in their row order.
    ASSERT_EQ(guardados.size(), 3u);
    EXPECT_EQ(guardados[0].para, 2);  // the owner's deduction of ABL stayed
    EXPECT_EQ(guardados[1].concepto, "pintura\r\nfrente");
    EXPECT_DOUBLE_EQ(guardados[2].monto, 0);
    EXPECT_DOUBLE_EQ(columna(m.idliquidacion(), "adicionales").toDouble(), 10);
    EXPECT_DOUBLE_EQ(columna(m.idliquidacion(), "descuentos").toDouble(), 250.5);
}

TEST_F(NuevaLiquidacionTest, NotasDelProximoMesYDeLaUltimaCuota)
{
    // The schedule is replaced by quotas 1–3 at 100000 and 4–6 at 120000.
    db().ejecutar("DELETE FROM precios_alquiler");
    rango(idcontrato, 1, 3, 100000);
    rango(idcontrato, 4, 6, 120000);
    struct Caso {
        const char *mes;
        int usaIcl;
        const char *escrita;
        QString notas;
    };
    // March (quota 3) precedes a price change; June (quota 6) has no next price, unless the
    // contract indexes; May's next price is the same, so no note; December 2025 is the contract's
    // last quota. A typed note follows the generated one after a lone "\r".
    const std::vector<Caso> casos = {
        {"202403", 0, "", "A partir del próximo mes, el monto de alquiler será de $120000"},
        {"202403", 0, "hola", "A partir del próximo mes, el monto de alquiler será de $120000\rhola"},
        {"202406", 0, "", "El monto de alquiler del próximo mes no está definido."},
        {"202406", 1, "x", "El monto de alquiler del próximo mes será actualizado por indexación.\rx"},
        {"202405", 0, "", ""},
        {"202512", 0, "", "Importante: Última cuota del contrato. Vencimiento día: 31/12/2025"},
    };
    for (const Caso &caso : casos) {
        // Rows are deleted so each case is a new first payment of its month.
        db().ejecutar("DELETE FROM liquidaciones");
        db().ejecutar("UPDATE contratos SET usa_icl = :u", {{":u", caso.usaIcl}});
        ModeloNuevaLiquidacion m = modelo(idcontrato);
        m.abrirNuevoPago();
        ASSERT_TRUE(m.fijarPeriodo(caso.mes));
        m.setTexto(Campo::NotasInquilino, caso.escrita);
        ASSERT_TRUE(m.guardar()) << caso.mes;
        EXPECT_EQ(columna(m.idliquidacion(), "notas_inquilino_manual").toString(), caso.notas) << caso.mes;
        // The printed note is the stored typed note, CRLF, then the automatic note of the model.
        EXPECT_EQ(columna(m.idliquidacion(), "notas").toString(), caso.notas + "\r\n" + m.texto(Campo::NotasInquilinoAuto))
            << caso.mes;
    }
}

TEST_F(NuevaLiquidacionTest, NotasConComillasYLineasLargasSeGuardanTalCual)
{
    // 61 characters: one more than the longest line that still prints.
    const QString larga = QString(61, QLatin1Char('x'));
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    EXPECT_EQ(m.advertenciaNotasInquilino(), "");
    ASSERT_TRUE(m.setTexto(Campo::NotasInquilino, "Dijo \"gracias\"\r\n" + larga));
    EXPECT_EQ(m.advertenciaNotasInquilino(), "(Advertencia! lineas largas no se imprimen)");
    // A bare "\n" also splits lines, so the 61-character second line alone triggers the warning.
    ASSERT_TRUE(m.setTexto(Campo::NotasPropietario, QString(60, QLatin1Char('y')) + "\n" + larga));
    EXPECT_EQ(m.advertenciaNotasPropietario(), "(Advertencia! lineas largas no se imprimen)");
    ASSERT_TRUE(m.setTexto(Campo::NotasPropietario, QString(60, QLatin1Char('y'))));
    EXPECT_EQ(m.advertenciaNotasPropietario(), "");
    ASSERT_TRUE(m.setTexto(Campo::NotasInternas, "monto_pagado"));  // a column's name is only text
    ASSERT_TRUE(m.guardar());
    EXPECT_EQ(columna(m.idliquidacion(), "notas_inquilino_manual").toString(), "Dijo \"gracias\"\r\n" + larga);
    EXPECT_EQ(columna(m.idliquidacion(), "notas_internas").toString(), "monto_pagado");
}

TEST_F(NuevaLiquidacionTest, CopiarNotasYNotasAnteriores)
{
    // March's row gets a typed tenant note and empty internal notes to be found from April.
    const qint64 marzo = pagar(idcontrato, "202403", "1");
    db().ejecutar("UPDATE liquidaciones SET notas = :n, notas_inquilino_manual = 'nota marzo', notas_internas = ''"
                  " WHERE id = :id",
                  {{":n", "nota marzo\r\n"}, {":id", marzo}});
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();

    // Answers are consumed in order: the first question is declined and leaves the box empty, the
    // second is accepted and copies March's note.
    avisos.respuestas = {false, true};
    m.cargarNotaAnterior(TipoNota::Inquilino, false);
    EXPECT_EQ(m.texto(Campo::NotasInquilino), "");
    m.cargarNotaAnterior(TipoNota::Inquilino, false);
    EXPECT_EQ(m.texto(Campo::NotasInquilino), "nota marzo");
    EXPECT_EQ(avisos.textos().last(), "Nota del mes indicado:\rnota marzo\r\rDesea copiar esta nota anterior aquí?");
    m.cargarNotaAnterior(TipoNota::Internas, false);
    EXPECT_EQ(avisos.textos().last(), "En el periodo indicado (Marzo 2024) no se encontró ninguna nota.");
    // With the months-back flag the user is asked how many months, with 1 offered; "2" points to
    // February, which has no row.
    respuestaTexto = QStringLiteral("2");
    m.cargarNotaAnterior(TipoNota::Propietario, true);
    EXPECT_EQ(avisos.textos().last(), "En el periodo indicado (Febrero 2024) no existe.");
    EXPECT_EQ(pedidos, QStringList{"Cantidad de meses atrás|Cantidad de meses:|1"});
    const auto antes = avisos.avisos.size();
    // A non-number and a cancelled prompt both stop before any look-up, so no warning is added.
    respuestaTexto = QStringLiteral("dos");
    m.cargarNotaAnterior(TipoNota::Propietario, true);
    respuestaTexto.reset();
    m.cargarNotaAnterior(TipoNota::Propietario, true);
    EXPECT_EQ(avisos.avisos.size(), antes);  // no number, no look-up

    const ModeloRecuperarNota anteriores = m.modeloRecuperarNota(TipoNota::Inquilino);
    // Only months whose tenant note has text are listed; March's internal notes are empty, so that
    // list is empty.
    EXPECT_EQ(anteriores.textos(), QStringList{"Cuota 3 - Marzo 24"});
    EXPECT_TRUE(m.modeloRecuperarNota(TipoNota::Internas).textos().isEmpty());

    // The first copy is declined, the second accepted, the third accepted for the opposite
    // direction.
    avisos.respuestas = {false, true, true};
    m.copiarNotasInquilinoAPropietario();
    EXPECT_EQ(m.texto(Campo::NotasPropietario), kAutoInquilino);
    m.copiarNotasInquilinoAPropietario();
    // The tenant's typed note is followed by the tenant's automatic note in the owner's notes.
    EXPECT_EQ(m.texto(Campo::NotasPropietario), "nota marzo\r\n" + kAutoInquilino);
    EXPECT_EQ(avisos.textos().last(), "Copiar notas del Inquilino al Propietario?");
    m.setTexto(Campo::NotasPropietario, "para el dueño");
    m.copiarNotasPropietarioAInquilino();
    // Copying toward the tenant replaces the tenant's typed note with the owner's.
    EXPECT_EQ(m.texto(Campo::NotasInquilino), "para el dueño");
    EXPECT_EQ(avisos.textos().last(), "Copiar notas del Propietario al Inquilino?");
}

TEST_F(NuevaLiquidacionTest, DiasDePunitoriosDesdeElInicioDelPeriodo)
{
    // The second argument counts interest days from the start of the period: 15/04 − 01/04 = 14.
    ModeloNuevaLiquidacion m = modelo(idcontrato, true);
    m.abrirNuevoPago();
    EXPECT_EQ(m.texto(Campo::DiasPunitorios), "14");
    // On the due date itself no days are counted, and the alert stays off.
    Reloj::fijarHoy(QDate(2024, 4, 10));
    ModeloNuevaLiquidacion alDia = modelo(idcontrato, true);
    alDia.abrirNuevoPago();
    EXPECT_EQ(alDia.texto(Campo::DiasPunitorios), "0");
    EXPECT_FALSE(alDia.alertaPunitorios());
}

TEST_F(NuevaLiquidacionTest, UnaCajaQueNoConvierteNoEscribeNada)
{
    struct Caso {
        Campo campo;
        const char *texto;
        const char *mensaje;
    };
    // Blank rent fails while a blank payment, at the end of this test, saves as 0; 1000000000000
    // is beyond the largest amount accepted, and dates must be valid dd/MM/yyyy.
    const std::vector<Caso> casos = {
        {Campo::MontoAlquiler, "", "Monto Alquiler: \"\" no es un importe válido."},
        {Campo::Punitorios, "-", "Punitorios: \"-\" no es un importe válido."},
        {Campo::MontoPagado, ".", "Monto Pagado: \".\" no es un importe válido."},
        {Campo::MontoPagado, "1000000000000", "Monto Pagado: El importe es demasiado grande."},
        {Campo::FechaInquilino, "31/02/2024", "Fecha del Pago del Inquilino: \"31/02/2024\" no es una fecha válida."},
        {Campo::FechaPropietario, "2024-04-01", "Fecha del Pago al Propietario: \"2024-04-01\" no es una fecha válida."},
    };
    for (const Caso &caso : casos) {
        ModeloNuevaLiquidacion m = modelo(idcontrato);
        m.abrirNuevoPago();
        m.modificarMontosDelMes();
        // The box accepts the text; the refusal happens only when guardar converts it.
        ASSERT_TRUE(m.setTexto(caso.campo, QString::fromUtf8(caso.texto)));
        EXPECT_FALSE(m.guardar());
        EXPECT_EQ(avisos.textos().last(), QString::fromUtf8(caso.mensaje));
        // A refused save keeps the closing mode at 0, no id and the text as typed.
        EXPECT_EQ(m.modoCierre(), 0);
        EXPECT_EQ(m.idliquidacion(), 0);
        EXPECT_EQ(m.texto(caso.campo), QString::fromUtf8(caso.texto));
    }
    // None of the refused saves wrote a row or an audit line.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM liquidaciones"), 0);
    EXPECT_TRUE(historial().isEmpty());

    // A blank payment is 0.
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    m.setTexto(Campo::MontoPagado, "");
    ASSERT_TRUE(m.guardar());
    EXPECT_DOUBLE_EQ(columna(m.idliquidacion(), "monto_pagado").toDouble(), 0);
}

// A trigger makes one statement of the save fail; nothing of the save may stay.
TEST_F(NuevaLiquidacionTest, UnaFallaAMitadDelGuardadoNoDejaNadaEscrito)
{
    struct Caso {
        const char *nombre;
        const char *disparador;
    };
    // One trigger per step of a new save: the item insert, the bill insert, the Fechas audit line
    // and the update of the row's payment.
    const std::vector<Caso> casos = {
        {"items", "CREATE TRIGGER falla BEFORE INSERT ON adicionalesdescuentos BEGIN SELECT RAISE(ABORT, 'falla forzada'); END"},
        {"boletas", "CREATE TRIGGER falla BEFORE INSERT ON tasas BEGIN SELECT RAISE(ABORT, 'falla forzada'); END"},
        {"auditoria", "CREATE TRIGGER falla BEFORE INSERT ON historial_acciones WHEN NEW.accion LIKE 'Fechas%'"
                      " BEGIN SELECT RAISE(ABORT, 'falla forzada'); END"},
        {"renglon", "CREATE TRIGGER falla BEFORE UPDATE OF monto_pagado ON liquidaciones BEGIN SELECT RAISE(ABORT,"
                    " 'falla forzada'); END"},
    };
    for (const Caso &caso : casos) {
        db().ejecutar(QString::fromLatin1(caso.disparador));
        ModeloNuevaLiquidacion m = modelo(idcontrato);
        m.abrirNuevoPago();
        m.setTexto(Campo::MontoPagado, "60000");
        EXPECT_FALSE(m.guardar()) << caso.nombre;
        EXPECT_TRUE(avisos.textos().last().contains("falla forzada")) << caso.nombre;
        EXPECT_EQ(m.modoCierre(), 0);
        EXPECT_EQ(m.idliquidacion(), 0);
        // Each failure leaves every table as empty as before the save, whichever step failed.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM liquidaciones"), 0) << caso.nombre;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM adicionalesdescuentos"), 0) << caso.nombre;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM tasas"), 0) << caso.nombre;
        EXPECT_TRUE(historial().isEmpty()) << caso.nombre;
        // The dialog stays usable: once the cause is gone the same save goes through.
        db().ejecutar("DROP TRIGGER falla");
        ASSERT_TRUE(m.guardar()) << caso.nombre;
        // Clean-up so the next case starts with empty tables and an audit baseline after this
        // save's lines.
        db().ejecutar("DELETE FROM liquidaciones");
        db().ejecutar("DELETE FROM adicionalesdescuentos");
        db().ejecutar("DELETE FROM tasas");
        historialDesde = contar("SELECT MAX(id) FROM historial_acciones");
    }

    // An edit that fails keeps the row and the month's items as they were.
    const qint64 id = pagar(idcontrato, "202404", "60000");
    historialDesde = contar("SELECT MAX(id) FROM historial_acciones");
    db().ejecutar("CREATE TRIGGER falla BEFORE INSERT ON historial_acciones WHEN NEW.accion LIKE 'Montos%'"
                  " BEGIN SELECT RAISE(ABORT, 'falla forzada'); END");
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    ASSERT_TRUE(m.abrirEdicion(id));
    m.modificarMontosDelMes();
    m.setTexto(Campo::Punitorios, "999");
    // Emptying the ABL items only in the model; a failed save must not apply this to the stored
    // items.
    ModeloAdicionalesDescuentos vacio = m.modeloItems(1, 1);
    vacio.limpiar(0);
    ASSERT_TRUE(vacio.aceptar(nullptr));
    m.aplicarItems(vacio);
    EXPECT_FALSE(m.guardar());
    // Interest stays 0 and both items remain, and no audit line of the failed edit is left.
    EXPECT_DOUBLE_EQ(columna(id, "punitorios").toDouble(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM adicionalesdescuentos WHERE idliquidacion = :id", {{":id", id}}), 2);
    EXPECT_TRUE(historial().isEmpty());
}

TEST_F(NuevaLiquidacionTest, ElRenglonNuevoEsElQueSeInsertoNoElDeIdMasAlto)
{
    // Another row appears right after the insert (as another workstation's
    // would): the save must go on with its own row, not the highest id.
    db().ejecutar("CREATE TRIGGER otro AFTER INSERT ON liquidaciones WHEN NEW.idcontrato <> 999 BEGIN"
                  " INSERT INTO liquidaciones (idcontrato, mes_pago, cuota, fecha_modificacion)"
                  " VALUES (999, '202001', 1, '20200101'); END");
    ModeloNuevaLiquidacion m = modelo(idcontrato);
    m.abrirNuevoPago();
    m.setTexto(Campo::MontoPagado, "5");
    ASSERT_TRUE(m.guardar());
    const qint64 id = m.idliquidacion();
    // The saved row is below the highest id, so the save did not pick the newest row.
    EXPECT_LT(id, contar("SELECT MAX(id) FROM liquidaciones"));
    EXPECT_EQ(columna(id, "idcontrato").toLongLong(), idcontrato);
    EXPECT_DOUBLE_EQ(columna(id, "monto_pagado").toDouble(), 5);
    EXPECT_EQ(columna(id, "cuota").toInt(), 4);
    // The foreign row has no rent written, so the save's update did not reach it.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM liquidaciones WHERE idcontrato = 999 AND monto_alquiler IS NULL"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM adicionalesdescuentos WHERE idliquidacion = :id", {{":id", id}}), 2);
}

// The grid's "Eliminar": the only row of a month, the first of several, a secondary one.
TEST_F(NuevaLiquidacionTest, ReglasDeEliminacion)
{
    // Two rows of April and one of March; the receipt points to April's second row and March gets
    // one extra item.
    const qint64 abril1 = pagar(idcontrato, "202404", "60000");
    const qint64 abril2 = pagar(idcontrato, "202404", "46000");
    const qint64 marzo = pagar(idcontrato, "202403", "100000");
    db().insertar("INSERT INTO recibos (recibo_numero, idcontrato, idliquidacion, periodo) VALUES (7, :c, :l, '202404')",
                  {{":c", idcontrato}, {":l", abril2}});
    db().insertar("INSERT INTO adicionalesdescuentos (idliquidacion, monto, concepto, para, tipo) VALUES (:l, 1, 'x', 1, 1)",
                  {{":l", marzo}});
    historialDesde = contar("SELECT MAX(id) FROM historial_acciones");
    const QString c = QString::number(idcontrato);

    struct Caso {
        const char *nombre;
        qint64 id;
        std::deque<bool> respuestas;
        ResultadoEliminacion resultado;
        QStringList avisosEsperados;
        QString auditoria;
    };
    // Cases run in order and depend on each other: April's first row is refused while a secondary
    // row exists, the secondary is cancelled and then deleted, March is deleted and then missing,
    // and finally April's first row, now alone, can go.
    const std::vector<Caso> casos = {
        {"primera de dos", abril1, {true}, ResultadoEliminacion::Rechazada,
         {"No puede borrar esta liquidación, sin antes eliminar las adicionales del mismo mes"}, {}},
        {"secundaria sin confirmar", abril2, {false}, ResultadoEliminacion::Cancelada,
         {"¿Desea eliminar la liquidación correspondiente a Abril 2024?"}, {}},
        {"secundaria", abril2, {true}, ResultadoEliminacion::Eliminada,
         {"¿Desea eliminar la liquidación correspondiente a Abril 2024?"},
         "Borrar Liquidacion Secundaria. ID=" + QString::number(abril2) + " , Periodo=Abril 2024|" + c + "|0"},
        {"única", marzo, {true}, ResultadoEliminacion::Eliminada,
         {"¿Desea eliminar la liquidación correspondiente a Marzo 2024?"},
         "Borrar Liquidacion. ID=" + QString::number(marzo) + " , Periodo=Marzo 2024|" + c + "|0"},
        {"ya borrada", marzo, {true}, ResultadoEliminacion::Inexistente, {}, {}},
        {"primera que quedó sola", abril1, {true}, ResultadoEliminacion::Eliminada,
         {"¿Desea eliminar la liquidación correspondiente a Abril 2024?"},
         "Borrar Liquidacion. ID=" + QString::number(abril1) + " , Periodo=Abril 2024|" + c + "|0"},
    };
    for (const Caso &caso : casos) {
        // A recorder per case, so its answers and texts belong to that case only.
        AvisadorGrabador avisador;
        avisador.respuestas = caso.respuestas;
        const qint64 antes = contar("SELECT COUNT(*) FROM liquidaciones");
        historialDesde = contar("SELECT MAX(id) FROM historial_acciones");
        EXPECT_EQ(EliminarLiquidacion(modulo, avisador, caso.id), caso.resultado) << caso.nombre;
        EXPECT_EQ(avisador.textos(), caso.avisosEsperados) << caso.nombre;
        const bool borro = caso.resultado == ResultadoEliminacion::Eliminada;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM liquidaciones"), antes - (borro ? 1 : 0)) << caso.nombre;
        EXPECT_EQ(historial(), caso.auditoria.isEmpty() ? QStringList() : QStringList{caso.auditoria}) << caso.nombre;
        if (borro) {
            // A deleted row takes its items with it.
            EXPECT_EQ(
                contar("SELECT COUNT(*) FROM adicionalesdescuentos WHERE idliquidacion = :id", {{":id", caso.id}}), 0);
        }
    }
    // Bills and receipt numbers stay.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM tasas"), 1);
    // The month's bill and the receipt, even one pointing to a deleted row, are kept.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM recibos"), 1);
}

TEST_F(NuevaLiquidacionTest, UnaEliminacionQueFallaNoPierdeLosItems)
{
    const qint64 id = pagar(idcontrato, "202404", "1");
    db().ejecutar("CREATE TRIGGER falla BEFORE DELETE ON liquidaciones BEGIN SELECT RAISE(ABORT, 'falla forzada'); END");
    AvisadorGrabador avisador;
    // Every question is answered yes, so the delete reaches the database and the trigger aborts
    // it.
    avisador.respuestaPorDefecto = true;
    historialDesde = contar("SELECT MAX(id) FROM historial_acciones");
    // The failure is thrown to the caller rather than returned as a result.
    EXPECT_THROW(EliminarLiquidacion(modulo, avisador, id), ErrorSql);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM liquidaciones"), 1);
    // Both items and the row survive, and no audit line is written.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM adicionalesdescuentos WHERE idliquidacion = :id", {{":id", id}}), 2);
    EXPECT_TRUE(historial().isEmpty());
}

}  // namespace
}  // namespace tenvora
