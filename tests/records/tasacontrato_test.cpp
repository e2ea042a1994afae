/*
 * Tests contract services: recurring taxes tied to a contract, each with a set of months, an
 * amount, a detail, a state and a flag for whether the office pays. It covers the month presets,
 * the form model `TasaContratoModelo`, the storage done by `GuardarTasasContrato` and
 * `ObtenerTasasContrato`, the monthly totals, the copy into a settlement's taxes and the ten-slot
 * `ServiciosContratoModelo`. Storage keeps one `servicios_contrato` row per month, and the reader
 * groups them back into one service per kind. The `ServiciosContratoTest` fixture reads raw rows
 * so the stored layout can be checked apart from the reader.
 */
#include "records/servicioscontratomodelo.h"
#include "records/tasacontrato.h"
#include "records/tasacontratomodelo.h"

#include "records/serviciosprueba.h"

#include "core/errorconversion.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaServicios;

// Builds an unsaved service; `inmobiliaria` sets `aplicarDescuentoPropietario`, and the state
// defaults to 1.
TTasaContrato servicio(int tipo, QList<int> meses, double monto, const QString &detalle = {}, int estado = 1,
                       bool inmobiliaria = false)
{
    TTasaContrato t;
    t.idtipotasa = tipo;
    t.fijarMeses(meses);
    t.monto = monto;
    t.detalle = detalle;
    t.estado = estado;
    t.aplicarDescuentoPropietario = inmobiliaria;
    return t;
}

TEST(PresetMeses, OpcionesYMeses)
{
    // Each preset maps to a fixed month list, in calendar order; Ninguno gives an empty list.
    const std::vector<std::pair<PresetMeses, QList<int>>> casos = {
        {PresetMeses::Todos, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {PresetMeses::Impares, {1, 3, 5, 7, 9, 11}},
        {PresetMeses::Pares, {2, 4, 6, 8, 10, 12}},
        {PresetMeses::Ninguno, {}},
    };
    for (const auto &[preset, meses] : casos)
        EXPECT_EQ(MesesDePreset(preset), meses);

    QStringList textos;
    // The option texts must come in the same order as the presets listed above.
    for (const OpcionPresetMeses &o : OpcionesPresetMeses())
        textos << o.texto;
    EXPECT_EQ(textos, (QStringList{"Todos los meses", "Bimestral - Meses Impares", "Bimestral - Meses Pares",
                                   QStringLiteral("Ningún Mes")}));
}

TEST(TasaContratoModelo, PresetsReemplazanLaSeleccion)
{
    TasaContratoModelo modelo(servicio(2, {1, 2, 3}, 0), QStringLiteral("Agua"));
    EXPECT_EQ(modelo.mesesSeleccionados(), (QList<int>{1, 2, 3}));
    // A preset replaces the current selection rather than adding to it.
    modelo.aplicarPreset(PresetMeses::Pares);
    EXPECT_EQ(modelo.mesesSeleccionados(), (QList<int>{2, 4, 6, 8, 10, 12}));
    // A single month joins the selection and the list stays sorted; 13 and 0 are out of range and
    // are ignored.
    modelo.seleccionarMes(5, true);
    modelo.seleccionarMes(13, true);
    modelo.seleccionarMes(0, true);
    EXPECT_EQ(modelo.mesesSeleccionados(), (QList<int>{2, 4, 5, 6, 8, 10, 12}));
    modelo.aplicarPreset(PresetMeses::Ninguno);
    EXPECT_TRUE(modelo.mesesSeleccionados().isEmpty());
    modelo.aplicarPreset(PresetMeses::Impares);
    // `textoMeses` joins the Spanish month names with ", ".
    EXPECT_EQ(modelo.aceptar().textoMeses(), QStringLiteral("Enero, Marzo, Mayo, Julio, Septiembre, Noviembre"));
}

TEST(TasaContratoModelo, AceptarYLimpiar)
{
    // A stored service: kind 6 in March, state 2, a quoted detail and paid by the office.
    TTasaContrato original = servicio(6, {3}, 2500.5, QStringLiteral("Expensas \"ordinarias\""), 2, true);
    original.id = 7;
    original.idcontrato = 3;
    TasaContratoModelo modelo(original, QStringLiteral("Expensas"));
    EXPECT_EQ(modelo.montoTexto(), QStringLiteral("2500.50"));
    EXPECT_EQ(modelo.estado().estado(), 2);
    EXPECT_TRUE(modelo.pagaInmobiliaria());

    // Marking the receipt as issued takes the state from 2 to 3, as the check on `aceptada.estado`
    // shows.
    modelo.estado().fijarComprobanteEmitido(true);
    modelo.fijarDetalle(QStringLiteral("  detalle  "));
    modelo.fijarMontoTexto(QStringLiteral("-12.25"));
    modelo.fijarPagaInmobiliaria(false);
    // `aceptar` keeps kind and contract from the original, trims the detail and keeps a negative
    // amount.
    TTasaContrato aceptada = modelo.aceptar();
    EXPECT_EQ(aceptada.idtipotasa, 6);
    EXPECT_EQ(aceptada.idcontrato, 3);
    EXPECT_EQ(aceptada.numerosMeses(), (QList<int>{3}));
    // Each month entry carries its Spanish name in `valor`.
    EXPECT_EQ(aceptada.meses.front().valor, QStringLiteral("Marzo"));
    EXPECT_EQ(aceptada.estado, 3);
    EXPECT_EQ(aceptada.importe(), -Monto::desdeTexto(QStringLiteral("12.25")).value());
    EXPECT_EQ(aceptada.detalle, QStringLiteral("detalle"));
    EXPECT_FALSE(aceptada.aplicarDescuentoPropietario);

    // `limpiar` resets the amount text to "0" and empties the detail and the months.
    modelo.limpiar();
    EXPECT_EQ(modelo.montoTexto(), QStringLiteral("0"));
    EXPECT_TRUE(modelo.detalle().isEmpty());
    EXPECT_TRUE(modelo.mesesSeleccionados().isEmpty());
    EXPECT_EQ(modelo.estado().estado(), 3);  // the state is not part of the form's amounts
    aceptada = modelo.aceptar();
    EXPECT_TRUE(aceptada.meses.empty());
    EXPECT_EQ(aceptada.monto, 0.0);
}

// What Aceptar keeps of the amount box (the box itself takes ReglaEntrada::Importe).
TEST(TasaContratoModelo, MontoDelCuadro)
{
    struct Caso {
        const char *texto;
        const char *monto;
    };
    // A trimmed decimal with an optional leading minus is kept, even with no digit before the
    // point; a comma, two points, a lone or misplaced minus, letters and empty text all give 0.
    const std::vector<Caso> casos = {
        {"1500", "1500.00"}, {"1500.5", "1500.50"}, {"-20.25", "-20.25"}, {"", "0.00"},
        {"-", "0.00"},       {".5", "0.50"},        {"1.2.3", "0.00"},    {"1,5", "0.00"},
        {"abc", "0.00"},     {"--1", "0.00"},       {"1-", "0.00"},       {" 12 ", "12.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Monto::desdeDouble(TasaContratoModelo::montoDeTexto(QString::fromUtf8(c.texto))).texto(2),
                  QString::fromUtf8(c.monto));
    }
    // A value too large to convert throws instead of becoming 0.
    EXPECT_THROW(TasaContratoModelo::montoDeTexto("1000000000000"), ErrorConversion);
}

class ServiciosContratoTest : public ::testing::Test {
protected:
    // Raw rows are ordered by id, that is, in the order they were inserted.
    std::vector<QVariantList> filas(qint64 idcontrato)
    {
        return o.db()
            .consultar(QStringLiteral("SELECT idtasa, mes, monto, detalle, estado, aplicar_descuento_propietario"
                                      " FROM servicios_contrato WHERE idcontrato = :c ORDER BY id"),
                       {{QStringLiteral(":c"), idcontrato}})
            .filas;
    }

    OficinaServicios o;
};

TEST_F(ServiciosContratoTest, GuardaUnaFilaPorMesYLeeUnServicioPorTasa)
{
    const QString conComillas = QStringLiteral("Boleta \"A\" del mes");
    // Given out of order: rows go in kind order, months in calendar order.
    GuardarTasasContrato(o.db(), 5,
                         {servicio(6, {12, 1}, 1500, QStringLiteral("detalle"), 2, true),
                          servicio(2, {3, 5}, 0, conComillas, 1), servicio(4, {}, 99, QStringLiteral("sin meses"))});
    // Contract 9's row is used later to show that replacing contract 5's services leaves other
    // contracts alone.
    GuardarTasasContrato(o.db(), 9, {servicio(1, {7}, 10)});

    const std::vector<QVariantList> guardadas = filas(5);
    // Four rows: kind 2 for months 3 and 5, kind 6 for months 1 and 12; kind 4 has no months, so
    // it writes no row and is not read back either.
    ASSERT_EQ(guardadas.size(), 4u);
    // Columns are kind, month, amount, detail, state and the office-pays flag as 0 or 1.
    EXPECT_EQ(guardadas[0], (QVariantList{2, 3, 0, conComillas, 1, 0}));
    EXPECT_EQ(guardadas[1], (QVariantList{2, 5, 0, conComillas, 1, 0}));
    EXPECT_EQ(guardadas[2], (QVariantList{6, 1, 1500, QStringLiteral("detalle"), 2, 1}));
    EXPECT_EQ(guardadas[3], (QVariantList{6, 12, 1500, QStringLiteral("detalle"), 2, 1}));

    // Reading groups the rows back into one service per kind, with its months in ascending order.
    const std::vector<TTasaContrato> leidas = ObtenerTasasContrato(o.db(), 5);
    ASSERT_EQ(leidas.size(), 2u);
    EXPECT_EQ(leidas[0].idtipotasa, 2);
    EXPECT_EQ(leidas[0].detalle, conComillas);
    EXPECT_EQ(leidas[0].numerosMeses(), (QList<int>{3, 5}));
    EXPECT_EQ(leidas[0].textoMeses(), QStringLiteral("Marzo, Mayo"));
    EXPECT_EQ(leidas[1].idtipotasa, 6);
    EXPECT_EQ(leidas[1].numerosMeses(), (QList<int>{1, 12}));
    EXPECT_EQ(leidas[1].importe(), Monto::desdeEntero(1500));
    EXPECT_TRUE(leidas[1].aplicarDescuentoPropietario);
    EXPECT_EQ(leidas[1].estado, 2);
    EXPECT_EQ(leidas[1].idcontrato, 5);

    // A second save replaces the whole set; the other contract keeps its rows.
    GuardarTasasContrato(o.db(), 5, {servicio(3, {8}, 0)});
    ASSERT_EQ(filas(5).size(), 1u);
    EXPECT_EQ(filas(5)[0].value(0).toInt(), 3);
    EXPECT_EQ(filas(9).size(), 1u);
}

TEST_F(ServiciosContratoTest, UnaFallaAMitadDeGuardarNoPierdeNada)
{
    GuardarTasasContrato(o.db(), 5, {servicio(1, {1, 2}, 100), servicio(2, {3}, 0, QStringLiteral("previo"))});
    const std::vector<QVariantList> antes = filas(5);
    ASSERT_EQ(antes.size(), 3u);

    // The database refuses one row after the old ones were deleted and others written.
    o.db().ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON servicios_contrato"
                                   " WHEN NEW.detalle = 'falla' BEGIN SELECT RAISE(ABORT, 'rechazada'); END"));
    EXPECT_THROW(GuardarTasasContrato(o.db(), 5,
                                      {servicio(1, {1, 2, 3}, 5), servicio(7, {4}, 0, QStringLiteral("falla"))}),
                 ErrorSql);
    EXPECT_EQ(filas(5), antes);

    // Inside the contract's own save, its failure also keeps the old services.
    ServiciosContratoModelo modelo(TImpuestos{});
    modelo.cargar(o.db(), 5);
    // Setting a service makes the model modified, so `guardar` has something to write.
    modelo.fijarTasa(9, servicio(9, {6}, 0));
    try {
        // The model saves inside an outer transaction; the test expects leaving this scope through
        // the exception to undo the model's writes along with it.
        Transaccion guardado(o.db());
        ASSERT_TRUE(modelo.guardar(o.db(), 5));
        throw std::runtime_error("el contrato no se pudo guardar");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(filas(5), antes);
    EXPECT_TRUE(modelo.modificado());  // so the next save writes them again
}

TEST_F(ServiciosContratoTest, MontosFijosDelMes)
{
    // "Bimestral - Meses Pares", 1500, paid by the office.
    GuardarTasasContrato(o.db(), 5,
                         {servicio(2, MesesDePreset(PresetMeses::Pares), 1500, {}, 1, true),
                          servicio(3, {2, 5}, 200.10, {}, 1, false), servicio(4, {2}, 0.20, {}, 1, false),
                          servicio(5, {2}, -50, {}, 1, true), servicio(6, {2}, 0, {}, 1, true)});
    struct Caso {
        int mes;
        const char *adicional;
        const char *descuento;
    };
    // Month 2 adds 1500 + 200.10 + 0.20 = 1700.30 for the tenant, with -50 and 0 adding nothing;
    // the owner's discount is 1500 from kind 2 alone, the other office-paid services being -50 and
    // 0. Month 4 has only kind 2 (1500 on both), month 5 only kind 3 (not office-paid), and months
    // 3, 0 and 13 have nothing.
    const std::vector<Caso> casos = {
        {2, "1700.30", "1500.00"}, {3, "0.00", "0.00"}, {4, "1500.00", "1500.00"},
        {5, "200.10", "0.00"},     {0, "0.00", "0.00"}, {13, "0.00", "0.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mes);
        EXPECT_EQ(ObtenerTotalAdicionalesInquilinoPorTasasFijas(o.db(), 5, c.mes).texto(2), QString::fromUtf8(c.adicional));
        EXPECT_EQ(ObtenerTotalDescuentosPropietarioPorTasasFijas(o.db(), 5, c.mes).texto(2), QString::fromUtf8(c.descuento));
    }
    // A contract with no services totals the default `Monto`.
    EXPECT_EQ(ObtenerTotalAdicionalesInquilinoPorTasasFijas(o.db(), 6, 2), Monto());

    std::vector<int> tipos;
    // With true, month 2 gives kinds 2 to 4 only; kinds 5 (-50) and 6 (0) are left out.
    for (const TTasaContrato &t : ObtenerTasasContrato(o.db(), 5, 2, true))
        tipos.push_back(t.idtipotasa);
    EXPECT_EQ(tipos, (std::vector<int>{2, 3, 4}));
    tipos.clear();
    for (const TTasaContrato &t : ObtenerTasasContrato(o.db(), 5, 2, false)) {
        tipos.push_back(t.idtipotasa);
        // Each service read for one month carries only that month, even kind 2, which is stored
        // for six.
        EXPECT_EQ(t.numerosMeses(), QList<int>{2});
    }
    EXPECT_EQ(tipos, (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(ServiciosContratoTest, CopiaALaLiquidacionConElDetalleTalCual)
{
    const QString detalle = QStringLiteral("Gas \"Camuzzi\" cuota 2/6");
    // In month 3 kind 4 is active, kind 2 has state 0, kind 1 (months 3 and 4) has state 3, and
    // kind 6 is only in month 4.
    GuardarTasasContrato(o.db(), 5,
                         {servicio(4, {3}, 812.45, detalle, 1), servicio(2, {3}, 0, {}, 0),
                          servicio(1, {3, 4}, 0, QStringLiteral("monto"), 3), servicio(6, {4}, 10, {}, 1)});
    // Two rows are copied: kind 2 is skipped for state 0 and kind 6 for its month. Amount and
    // detail become `monto` and `nota`, the state is kept, the due date is empty and `presentada`
    // and `entregada` are 0.
    EXPECT_EQ(CopiarServiciosALiquidacion(o.db(), 5, 77, 3), 2);
    const Filas filas = o.db().consultar(QStringLiteral(
        "SELECT idtipotasa, idliquidacion, monto, nota, fecha_vencimiento, estado, presentada, entregada FROM tasas ORDER BY id"));
    ASSERT_EQ(filas.cantidad(), 2);
    EXPECT_EQ(filas.filas[0], (QVariantList{1, 77, 0, QStringLiteral("monto"), QString(), 3, 0, 0}));
    EXPECT_EQ(filas.filas[1], (QVariantList{4, 77, 812.45, detalle, QString(), 1, 0, 0}));
    // Month 0 matches no service, so nothing is copied and the count is 0.
    EXPECT_EQ(CopiarServiciosALiquidacion(o.db(), 5, 78, 0), 0);
}

TEST_F(ServiciosContratoTest, ModeloDeLosDiezServicios)
{
    GuardarTasasContrato(o.db(), 5, {servicio(3, {1, 2}, 0, QStringLiteral("luz"))});
    TImpuestos impuestos = CompletarNombresImpuestos(o.db());
    ServiciosContratoModelo modelo(impuestos);
    modelo.cargar(o.db(), 5);
    EXPECT_FALSE(modelo.modificado());
    // Every slot from 1 to 10 holds its kind even without a stored row, with no months and state
    // 0; only stored kind 3 has months and state 1.
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(modelo.tasa(n).idtipotasa, n);
        EXPECT_EQ(modelo.tasa(n).meses.empty(), n != 3);
        EXPECT_EQ(modelo.tasa(n).estado, n == 3 ? 1 : 0);
        EXPECT_EQ(modelo.visible(n), n <= 7);  // kinds 8 to 10 come hidden
    }
    EXPECT_EQ(modelo.nombre(3), QStringLiteral("Luz"));
    EXPECT_EQ(modelo.tasa(3).textoMeses(), QStringLiteral("Enero, Febrero"));

    // Untouched services are not rewritten.
    o.db().ejecutar(QStringLiteral("UPDATE servicios_contrato SET detalle = 'cambiada afuera'"));
    // With nothing modified, `guardar` returns false and writes nothing, so the detail changed
    // directly in the table survives.
    EXPECT_FALSE(modelo.guardar(o.db(), 5));
    EXPECT_EQ(filas(5).front().value(3).toString(), QStringLiteral("cambiada afuera"));

    // The service is given kind 0, yet it takes kind 8 from the slot it is set in.
    modelo.fijarTasa(8, servicio(0, {11}, 0, QStringLiteral("Tasa \"8\"")));
    EXPECT_TRUE(modelo.modificado());
    EXPECT_EQ(modelo.tasa(8).idtipotasa, 8);
    EXPECT_TRUE(modelo.guardar(o.db(), 5));
    const std::vector<QVariantList> guardadas = filas(5);
    ASSERT_EQ(guardadas.size(), 3u);
    // The new row goes after kind 3's two rows (months 1 and 2), with state 1 from the helper's
    // default.
    EXPECT_EQ(guardadas[2], (QVariantList{8, 11, 0, QStringLiteral("Tasa \"8\""), 1, 0}));
}

}  // namespace
}  // namespace tenvora
