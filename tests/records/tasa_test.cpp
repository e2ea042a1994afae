/*
 * Tests the tax rows (tasas) stored for a contract's settled months, the editor model that writes
 * one of them, and the text helpers for periods and stored amounts. The fixture fixes today's
 * date, creates one contract with a tenant and a property, settles March and April 2024 for it,
 * and reads the tax names from configuration. Tests write rows through the shared
 * `OficinaServicios` helper, then read them back with `ObtenerTasa` or `ObtenerTasasLiquidacion`
 * to see what each call stored. The destructor undoes the fixed date so it does not outlive the
 * test.
 */
#include "core/errorconversion.h"
#include "core/reloj.h"
#include "records/editortasamodelo.h"
#include "records/tasa.h"

#include "records/serviciosprueba.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaServicios;

class TasaTest : public ::testing::Test {
protected:
    TasaTest()
    {
        // Fixing the day is what makes every `fecha_actualizacion` expected below equal
        // "20240520".
        Reloj::fijarHoy(QDate(2024, 5, 20));
        const qint64 inquilino = o.persona({.apellido = "Pérez", .nombre = "Ana"});
        contrato = o.contrato({.codigo = "12",
                               .inmueble = o.inmueble({.calle = "Belgrano", .numero = "10"}),
                               .inquilino = inquilino,
                               .vencimiento = "20261231"},
                              0);
        // The two settlement ids are used as `idliquidacion` of the tax rows, so rows can be
        // placed in March or April.
        marzo = o.mesLiquidado(contrato, QStringLiteral("202403"));
        abril = o.mesLiquidado(contrato, QStringLiteral("202404"));
        // Names are read once here, before any test changes configuration; a test that edits the
        // names must read them again, as `NombresDeLasTasas` does.
        impuestos = CompletarNombresImpuestos(o.db());
    }
    // Sets an empty date after each test, so the day fixed in the constructor is not left in
    // place.
    ~TasaTest() override { Reloj::fijarHoy(QDate()); }

    // Builds an unsaved tax (id left at its default) whose name is looked up from the fixture's
    // names, as Alta mode starts from.
    TTasa nueva(int tipo, qint64 idliquidacion, const QString &periodo)
    {
        TTasa t;
        t.idtipotasa = tipo;
        t.idliquidacion = idliquidacion;
        t.periodo = periodo;
        t.nombre = GetNombreTasa(impuestos, tipo);
        return t;
    }

    OficinaServicios o;
    qint64 contrato = 0;
    qint64 marzo = 0;
    qint64 abril = 0;
    TImpuestos impuestos;
};

TEST_F(TasaTest, NombresDeLasTasas)
{
    // Kind 1 gets a configured name and kind 2 a blank one; the cases show the blank kind falling
    // back to "Agua", while kinds 0 and 11 give an empty name.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET impuesto1 = 'Municipal', impuesto2 = ''"));
    const TImpuestos nombres = CompletarNombresImpuestos(o.db());
    const std::vector<std::pair<int, QString>> casos = {
        {1, QStringLiteral("Municipal")}, {2, QStringLiteral("Agua")}, {5, QStringLiteral("Teléfono")},
        {10, QStringLiteral("Tasa 10")},  {0, QString()},             {11, QString()},
    };
    for (const auto &[tipo, nombre] : casos)
        EXPECT_EQ(GetNombreTasa(nombres, tipo), nombre) << tipo;
}

// Aceptar of "Editar Tasa": what each mode and state writes.
TEST_F(TasaTest, ReglasDeEscrituraDeEditarTasa)
{
    // One row per mode and state; `filasDespues` is how many kind-3 rows March must hold after
    // saving.
    struct Caso {
        const char *nombre;
        EditorTasaModelo::Modo modo;
        int estado;
        EditorTasaModelo::Resultado resultado;
        int filasDespues;  // rows of kind 3 in March
    };
    using M = EditorTasaModelo::Modo;
    using R = EditorTasaModelo::Resultado;
    // Alta with a nonzero state inserts and Alta with state 0 writes nothing; Mod with a nonzero
    // state updates the same row and Mod with state 0 deletes it.
    const std::vector<Caso> casos = {
        {"alta seguida", M::Alta, 1, R::Insertada, 1},
        {"alta deshabilitada", M::Alta, 0, R::SinCambios, 0},
        {"mod seguida", M::Mod, 4, R::Actualizada, 1},
        {"mod deshabilitada", M::Mod, 0, R::Borrada, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from an empty table, otherwise a row inserted by an earlier case would
        // be counted here.
        o.db().ejecutar(QStringLiteral("DELETE FROM tasas"));
        TTasa tasa = nueva(3, marzo, QStringLiteral("202403"));
        if (c.modo == M::Mod) {
            // In Mod the row is stored first with other amount, date and note, then read back, so
            // the editor starts from the stored values and id.
            tasa.id = o.tasa(marzo, 3, 1, 10, QStringLiteral("20240301"), QStringLiteral("vieja"));
            tasa = *ObtenerTasa(o.db(), impuestos, tasa.id);
        }
        // A kind-2 row in the same month checks that saving touches only its own row.
        const qint64 otra = o.tasa(marzo, 2, 1);
        EditorTasaModelo editor(c.modo, tasa);
        editor.estado().fijarEstado(c.estado);
        // Text inputs: "1234.5" must be stored as 1234.50, "15/03/2024" as "20240315", and the
        // note trimmed at both ends with its inner quotes kept.
        editor.fijarMontoTexto(QStringLiteral("1234.5"));
        editor.fijarFechaVencimientoTexto(QStringLiteral("15/03/2024"));
        editor.fijarNota(QStringLiteral("  nota \"con\" comillas  "));
        EXPECT_EQ(editor.guardar(o.db()), c.resultado);

        const std::vector<TTasa> tasas = ObtenerTasasLiquidacion(o.db(), impuestos, marzo);
        int filas = 0;
        for (const TTasa &t : tasas) {
            if (t.idtipotasa != 3)
                continue;
            ++filas;
            // The row must carry the id the editor holds after saving, which in Alta is the id of
            // the newly inserted row.
            EXPECT_EQ(t.id, editor.tasa().id);
            EXPECT_EQ(t.estado, c.estado);
            EXPECT_EQ(t.importe(), Monto::desdeTexto(QStringLiteral("1234.50")).value());
            EXPECT_EQ(t.fecha_vencimiento, QStringLiteral("20240315"));
            EXPECT_EQ(t.nota, QStringLiteral("nota \"con\" comillas"));
            EXPECT_EQ(t.fecha_actualizacion, QStringLiteral("20240520"));
            // Kind 3 is named "Luz" by the fixture's configuration, not by the editor.
            EXPECT_EQ(t.nombre, QStringLiteral("Luz"));
            EXPECT_EQ(t.periodo, QStringLiteral("202403"));
        }
        EXPECT_EQ(filas, c.filasDespues);
        EXPECT_TRUE(ObtenerTasa(o.db(), impuestos, otra).has_value());  // the other kind is untouched
        // After saving, the mode follows whether a row now exists: an insert leaves the editor in
        // Mod, a delete leaves it in Alta.
        EXPECT_EQ(editor.modo(), c.filasDespues ? M::Mod : M::Alta);
    }
}

TEST_F(TasaTest, CuadrosVaciosONoNumericos)
{
    const qint64 id = o.tasa(abril, 5, 2, 50, QStringLiteral("20240410"), QStringLiteral("x"));
    EditorTasaModelo editor(EditorTasaModelo::Modo::Mod, *ObtenerTasa(o.db(), impuestos, id));
    // Display texts: the kind's name, the period as month name and year, the amount with two
    // decimals and the date as dd/MM/yyyy.
    EXPECT_EQ(editor.textoTasa(), QStringLiteral("Teléfono"));
    EXPECT_EQ(editor.textoPeriodo(), QStringLiteral("Abril 2024"));
    EXPECT_EQ(editor.montoTexto(), QStringLiteral("50.00"));
    EXPECT_EQ(editor.fechaVencimientoTexto(), QStringLiteral("10/04/2024"));
    EXPECT_EQ(editor.estado().estado(), 2);

    // A non-numeric amount is saved as 0, an empty date as empty and a note of only spaces as
    // empty; the state stays 2 because it is not set.
    editor.fijarMontoTexto(QStringLiteral("doce"));
    editor.fijarFechaVencimientoTexto(QString());
    editor.fijarNota(QStringLiteral("   "));
    EXPECT_EQ(editor.guardar(o.db()), EditorTasaModelo::Resultado::Actualizada);
    const TTasa guardada = *ObtenerTasa(o.db(), impuestos, id);
    EXPECT_EQ(guardada.monto, 0.0);
    EXPECT_EQ(guardada.fecha_vencimiento, QString());
    EXPECT_EQ(guardada.nota, QString());
    EXPECT_EQ(guardada.estado, 2);
}

TEST_F(TasaTest, FechaInvalidaNoEscribeNada)
{
    const qint64 id = o.tasa(abril, 5, 2, 50, QStringLiteral("20240410"));
    // An impossible day, ISO order, an unpadded month and a word must all be refused.
    for (const char *fecha : {"31/02/2024", "2024-04-10", "10/4/2024", "hoy"}) {
        SCOPED_TRACE(fecha);
        EditorTasaModelo editor(EditorTasaModelo::Modo::Mod, *ObtenerTasa(o.db(), impuestos, id));
        editor.fijarFechaVencimientoTexto(QString::fromUtf8(fecha));
        // In Mod, state 0 would delete the row; the check on the stored date below shows an
        // invalid date stops `guardar` before any write.
        editor.estado().fijarEstado(0);
        EXPECT_EQ(editor.validar(), EditorTasaModelo::kFechaInvalida);
        EXPECT_THROW(editor.guardar(o.db()), ErrorConversion);
        EXPECT_EQ(ObtenerTasa(o.db(), impuestos, id)->fecha_vencimiento, QStringLiteral("20240410"));
    }
}

TEST_F(TasaTest, ActualizarEstado)
{
    TTasa tasa = *ObtenerTasa(o.db(), impuestos, o.tasa(marzo, 1, 2));
    // `actualizarEstado` stores the state and today's date; state 0 deletes the row, as the last
    // check shows.
    tasa.actualizarEstado(o.db(), 4);
    EXPECT_EQ(ObtenerTasa(o.db(), impuestos, tasa.id)->estado, 4);
    EXPECT_EQ(ObtenerTasa(o.db(), impuestos, tasa.id)->fecha_actualizacion, QStringLiteral("20240520"));
    tasa.actualizarEstado(o.db(), 0);
    EXPECT_FALSE(ObtenerTasa(o.db(), impuestos, tasa.id).has_value());
}

TEST_F(TasaTest, TasasPorEstadoYSuTextoPlano)
{
    // A second contract's March tax must never appear in the lists asked for `contrato`.
    const qint64 otroContrato =
        o.contrato({.codigo = "13", .inmueble = 0, .inquilino = 0, .vencimiento = "20261231"}, 0);
    o.tasa(o.mesLiquidado(otroContrato, QStringLiteral("202403")), 1, 2, 99);
    o.tasa(abril, 2, 2, 1500.5, QStringLiteral("20240415"));
    o.tasa(marzo, 2, 1, 0, QString());
    o.tasa(marzo, 1, 2, 0, QStringLiteral("20240310"));
    o.tasa(marzo, 6, 3, 8000);
    o.tasa(abril, 6, 4, 8000);

    // Writes each tax as kind/period/state so the order of a whole list can be compared at once.
    auto tipos = [](const std::vector<TTasa> &tasas) {
        QStringList lista;
        for (const TTasa &t : tasas)
            lista << QStringLiteral("%1/%2/%3").arg(t.idtipotasa).arg(t.periodo).arg(t.estado);
        return lista;
    };
    // Lists come sorted by kind, then period: with "2,3" kind 6 of March follows kind 2 of April.
    EXPECT_EQ(tipos(GetListaTasasPorEstado(o.db(), impuestos, contrato, QStringLiteral("2"))),
              (QStringList{"1/202403/2", "2/202404/2"}));
    EXPECT_EQ(tipos(GetListaTasasPorEstado(o.db(), impuestos, contrato, QStringLiteral("1,2"))),
              (QStringList{"1/202403/2", "2/202403/1", "2/202404/2"}));
    EXPECT_EQ(tipos(GetListaTasasPorEstado(o.db(), impuestos, contrato, QStringLiteral("2,3"))),
              (QStringList{"1/202403/2", "2/202404/2", "6/202403/3"}));
    // An empty filter, as text or as vector, yields no taxes rather than all of them.
    EXPECT_TRUE(GetListaTasasPorEstado(o.db(), impuestos, contrato, QString()).empty());
    EXPECT_TRUE(GetListaTasasPorEstado(o.db(), impuestos, contrato, std::vector<int>{}).empty());

    // Each entry is "name - month year", then the currency-prefixed amount only when nonzero, then
    // the due date only when set; true ends each entry with CRLF, false with " | ", including
    // after the last.
    EXPECT_EQ(GetListaTasasPorEstadoFormatoPlano(o.db(), impuestos, contrato, QStringLiteral("1,2"), QStringLiteral("$"), true),
              QStringLiteral("ABL - Marzo 2024 - 10/03/2024\r\n"
                             "Agua - Marzo 2024\r\n"
                             "Agua - Abril 2024 - $1500.50 - 15/04/2024\r\n"));
    EXPECT_EQ(GetListaTasasPorEstadoFormatoPlano(o.db(), impuestos, contrato, QStringLiteral("3"), QStringLiteral("U$D"), false),
              QStringLiteral("Expensas - Marzo 2024 - U$D8000.00 | "));
    EXPECT_EQ(GetListaTasasPorEstadoFormatoPlano(o.db(), impuestos, contrato, QString(), QStringLiteral("$"), true), QString());
}

TEST(TasaTextos, Periodos)
{
    // A "yyyyMM" period becomes a three-letter Spanish month and the year; an empty period stays
    // empty.
    EXPECT_EQ(MesAbreviadoAnio(QStringLiteral("202403")), QStringLiteral("Mar/2024"));
    EXPECT_EQ(MesAbreviadoAnio(QStringLiteral("202412")), QStringLiteral("Dic/2024"));
    EXPECT_EQ(NombreMesAnio(QStringLiteral("202401")), QStringLiteral("Enero 2024"));
    EXPECT_EQ(MesAbreviadoAnio(QString()), QString());
}

TEST(TasaTextos, MontosGuardadosIlegibles)
{
    // A null value and non-numeric text both read as 0; numeric text and integers are converted.
    EXPECT_EQ(MontoTasaDeValor(QVariant()), 0.0);
    EXPECT_EQ(MontoTasaDeValor(QVariant(QStringLiteral("abc"))), 0.0);
    EXPECT_EQ(MontoTasaDeValor(QVariant(QStringLiteral("12.5"))), 12.5);
    EXPECT_EQ(MontoTasaDeValor(QVariant(7)), 7.0);
}

}  // namespace
}  // namespace tenvora
