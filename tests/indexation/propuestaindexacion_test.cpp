/*
 * Tests how a contract's next indexed rent range is proposed and applied. The fixture loads a
 * contract, loads the series named by its usa_icl and asserts it is Listo before asking
 * ProponerIndexacion. The tests check the proposal's instalments, dates, coefficient, rounded rent
 * and variation for each series. They also cover months missing inside the range, a second apply
 * of a stale proposal, and the ModeloNuevoPeriodoIndexado screen model built on the same proposal.
 */
#include "indexation/propuestaindexacion.h"

#include "core/errorconversion.h"
#include "indexation/modelonuevoperiodoindexado.h"
#include "indexation/oficinaindices.h"
#include "records/cargacontratos.h"
#include "support/avisadorgrabador.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaIndices;

class PropuestaIndexacionTest : public ::testing::Test {
protected:
    // Only a contract evaluated as Listo is proposed, so any test using this helper also asserts
    // that its series has the values needed.
    PropuestaIndexacion proponer(qint64 id)
    {
        const std::optional<TContrato> c = obtenerContrato(oficina.db(), id);
        const auto serie = CargarSerie(oficina.db(), c->usa_icl);
        EXPECT_EQ(EvaluarIndexacion(*c, *serie), EstadoIndexacion::Listo);
        return ProponerIndexacion(*c, *serie);
    }

    // Every contract and date below is read against this fixed today.
    OficinaIndices oficina;  // today 15/06/2024
};

// The values a proposal must carry. inicio and finRango bound the new range, origen and fin are
// the series dates the coefficient is taken between, and variacion is the percent against the last
// range's rent.
struct Esperada {
    int cuotaDesde;
    int cuotaHasta;
    const char *inicio;
    const char *finRango;
    const char *origen;
    const char *fin;
    double coeficiente;
    qint32 monto;
    double variacion;
};

void comparar(const PropuestaIndexacion &p, const Esperada &e)
{
    EXPECT_EQ(p.cuotaDesde, e.cuotaDesde);
    EXPECT_EQ(p.cuotaHasta, e.cuotaHasta);
    EXPECT_EQ(p.inicio, e.inicio);
    EXPECT_EQ(p.finRango, e.finRango);
    EXPECT_EQ(p.origen, e.origen);
    EXPECT_EQ(p.fin, e.fin);
    EXPECT_DOUBLE_EQ(p.coeficiente, e.coeficiente);
    EXPECT_EQ(p.monto, e.monto);
    EXPECT_DOUBLE_EQ(p.variacion, e.variacion);
}

// The three worked proposals, the base taken from the first range, a start
// on the 31st and a half unit going to the even one.
TEST_F(PropuestaIndexacionTest, PropuestasDeCadaSerie)
{
    // Dates are shared among the ICL contracts below. 20230301/20240229 serve the first case,
    // 20220401/20240331 the "first range" case, 20230131/20230227 the 31st case, and
    // 20240130/20240228 the leap-year case.
    oficina.valores(TipoIndice::ICL, {{"20220401", 2.00}, {"20230131", 1.00}, {"20230227", 1.10}, {"20230301", 4.00},
                                      {"20240229", 9.30}, {"20240331", 3.00}, {"20240130", 2.00}, {"20240228", 2.20}});
    // Six monthly factors of 1.05, May to October: 1.05^6 = 1.3400956…, which the proposal carries
    // as 1.340096.
    oficina.valores(TipoIndice::CasaPropia, {{"20230501", 1.05}, {"20230601", 1.05}, {"20230701", 1.05},
                                             {"20230801", 1.05}, {"20230901", 1.05}, {"20231001", 1.05}});
    // IPC is stored as monthly percents: 4, 3 and 2.5 give 1.04 × 1.03 × 1.025 = 1.09798.
    oficina.valores(TipoIndice::IPC, {{"20240301", 4.0}, {"20240401", 3.0}, {"20240501", 2.5}});

    struct Caso {
        const char *nombre;
        qint64 id;
        Esperada esperada;
    };
    // ICL: 9.3 / 4 = 2.325, so 100000 becomes 232500, +132.5 %. Casa Propia: 150000 × 1.340096 =
    // 201014.4, which becomes 201014, +34.01 %. IPC: 200000 × 1.09798 = 219596, +9.8 %. Each new
    // range follows the last one, for as many instalments as the frequency.
    const Caso casos[] = {
        {"ICL", oficina.contrato("20230301", "20260228", TipoIndice::ICL, 12, {{1, 12, 100000}}),
         {13, 24, "20240301", "20250228", "20230301", "20240229", 2.325, 232500, 132.5}},
        {"Casa Propia", oficina.contrato("20230401", "20250331", TipoIndice::CasaPropia, 6, {{1, 6, 150000}}),
         {7, 12, "20231001", "20240331", "20230501", "20231001", 1.340096, 201014, 34.01}},
        {"IPC", oficina.contrato("20240401", "20250331", TipoIndice::IPC, 3, {{1, 3, 200000}}),
         {4, 6, "20240701", "20240930", "20240301", "20240501", 1.04 * 1.03 * 1.025, 219596, 9.8}},
        // ICL measures every update from the start and the first range's rent:
        // 100001 x 1.5 = 150001.5, and the half goes to the even unit.
        {"ICL desde el primer rango", oficina.contrato("20220401", "20250331", TipoIndice::ICL, 12,
                                                      {{1, 12, 100001}, {13, 24, 180000}}),
         {25, 36, "20240401", "20250331", "20220401", "20240331", 1.5, 150002, -16.67}},
        // Started on the 31st: instalment 2 starts on 28/02, the range before ends on 27/02.
        {"comienzo el 31", oficina.contrato("20230131", "20250130", TipoIndice::ICL, 1, {{1, 1, 1000}}),
         {2, 2, "20230228", "20230330", "20230131", "20230227", 1.1, 1100, 10}},
        // Started on the 30th in a leap year: instalment 2 starts on 29/02.
        {"comienzo el 30", oficina.contrato("20240130", "20250129", TipoIndice::ICL, 1, {{1, 1, 1000}}),
         {2, 2, "20240229", "20240329", "20240130", "20240228", 1.1, 1100, 10}},
    };
    // Every proposal here has all its values, so each must be applicable with an empty reason.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const PropuestaIndexacion p = proponer(c.id);
        comparar(p, c.esperada);
        EXPECT_TRUE(p.aplicable());
        EXPECT_EQ(p.motivoNoAplicable(), "");
    }
    // The detail text lists the origin and end dates with their values, using "\r\n" line breaks.
    EXPECT_EQ(proponer(casos[0].id).detalle,
              "Índices considerados entre fechas \r\nDesde: 01/03/2023 - Índice: 4\r\nHasta: 29/02/2024 - Índice: 9.3\r\n"
              "\r\nÍndices usados: \r\n(01/03/2023 : 4)\r\n(29/02/2024 : 9.3)");
}

// A month missing inside the range leaves the coefficient at 0, for IPC as
// for Casa Propia, and nothing is written; the message names the month.
TEST_F(PropuestaIndexacionTest, UnMesFaltanteNoSeAplicaYSeNombra)
{
    // July 2023 is left out, inside the May–October window of the Casa Propia contract.
    oficina.valores(TipoIndice::CasaPropia, {{"20230501", 1.05}, {"20230601", 1.05}, {"20230801", 1.05},
                                             {"20230901", 1.05}, {"20231001", 1.05}});
    // April 2024 is left out, inside the March–May window of the IPC contract.
    oficina.valores(TipoIndice::IPC, {{"20240301", 4.0}, {"20240501", 2.5}});
    const qint64 cp = oficina.contrato("20230401", "20250331", TipoIndice::CasaPropia, 6, {{1, 6, 150000}});
    const qint64 ipc = oficina.contrato("20240401", "20250331", TipoIndice::IPC, 3, {{1, 3, 200000}});

    const std::pair<qint64, const char *> casos[] = {
        {cp, "No se puede generar el nuevo periodo: falta el valor del índice Casa Propia del 01/07/2023."},
        {ipc, "No se puede generar el nuevo periodo: falta el valor del índice IPC del 01/04/2024."},
    };
    for (const auto &[id, mensaje] : casos) {
        SCOPED_TRACE(mensaje);
        const PropuestaIndexacion p = proponer(id);
        // A gap makes the coefficient 0, and a zero coefficient is what makes the proposal not
        // applicable.
        EXPECT_EQ(p.coeficiente, 0);
        EXPECT_FALSE(p.aplicable());
        EXPECT_EQ(p.motivoNoAplicable(), QString::fromUtf8(mensaje));
        // AplicarIndexacion returns the same reason and writes nothing, so the contract keeps its
        // single range.
        EXPECT_EQ(AplicarIndexacion(oficina.db(), p), QString::fromUtf8(mensaje));
        EXPECT_EQ(oficina.rangos(id), 1);

        // The screen says the same on "Aceptar" instead of closing silently.
        prueba::AvisadorGrabador avisos;
        // The screen model refuses Aceptar and shows the reason once through the avisador.
        const auto modelo = ModeloNuevoPeriodoIndexado::cargar(oficina.db(), id);
        EXPECT_FALSE(modelo->aceptar(oficina.db(), avisos));
        EXPECT_EQ(avisos.textos(), QStringList{QString::fromUtf8(mensaje)});
    }
}

// Applying appends exactly one range, and reapplying the same proposal is refused.
TEST_F(PropuestaIndexacionTest, AceptarEscribeUnRangoUnaSolaVez)
{
    oficina.valores(TipoIndice::ICL, {{"20230301", 4.00}, {"20240229", 9.30}});
    const qint64 id = oficina.contrato("20230301", "20260228", TipoIndice::ICL, 12, {{1, 12, 100000}});
    const PropuestaIndexacion p = proponer(id);

    // An empty string is how AplicarIndexacion reports success.
    EXPECT_EQ(AplicarIndexacion(oficina.db(), p), "");
    const std::optional<TContrato> c = obtenerContrato(oficina.db(), id);
    ASSERT_EQ(c->montos_alquiler.size(), 2u);
    // The appended range covers instalments 13–24 at 232500, the value the proposal computed.
    EXPECT_EQ(c->montos_alquiler.back(), (TMontoAlquiler{13, 24, 232500, 0, 232500}));

    // The same proposal again, from a window left open: the schedule moved on.
    EXPECT_EQ(AplicarIndexacion(oficina.db(), p),
              "Los rangos de alquiler del contrato cambiaron desde que se calculó el nuevo periodo. Vuelva a abrir la "
              "indexación.");
    // The refused second apply left the count at two.
    EXPECT_EQ(oficina.rangos(id), 2);
    // And the next proposal waits for a later ICL.
    EXPECT_EQ(EvaluarIndexacion(*c, *CargarSerie(oficina.db(), TipoIndice::ICL)), EstadoIndexacion::SerieIncompleta);
}

// The screen model lists the stored ranges plus the proposed one last.
TEST_F(PropuestaIndexacionTest, LaPantallaMuestraLosRangosConElProximoAlFinal)
{
    oficina.valores(TipoIndice::ICL, {{"20220301", 2.00}, {"20240229", 3.00}});
    // The ICL ratio 3 / 2 = 1.5 was already applied once: range 2 is 150000 against range 1's
    // 100000.
    const qint64 id = oficina.contrato("20220301", "20250228", TipoIndice::ICL, 12, {{1, 12, 100000}, {13, 24, 150000}});
    const auto modelo = ModeloNuevoPeriodoIndexado::cargar(oficina.db(), id);
    ASSERT_TRUE(modelo);
    EXPECT_EQ(modelo->titulo(), "Nuevo periodo para contrato - Índice Contrato Locación (ICL)");
    EXPECT_EQ(modelo->tipoIndice(), "ICL");
    EXPECT_EQ(modelo->frecuencia(), "12 meses");
    const TablaLista tabla = modelo->periodos();
    QStringList titulos;
    for (const ColumnaLista &c : tabla.columnas)
        titulos << c.titulo;
    EXPECT_EQ(titulos, (QStringList{"Periodo", "Inicio", "Fin", "Actualización", "Monto Alquiler"}));
    // The proposed third period is computed from the first range (100000 × 1.5 = 150000), so
    // against range 2 it shows 0 %.
    const std::vector<QStringList> filas = {
        {"Periodo 1", "01/03/2022", "28/02/2023", "0 %", "100000"},
        {"Periodo 2", "01/03/2023", "29/02/2024", "50 %", "150000"},
        {"Periodo 3", "01/03/2024", "28/02/2025", "0 %", "150000"},
    };
    EXPECT_EQ(tabla.filas, filas);

    prueba::AvisadorGrabador avisos;
    // The first confirmation is answered "No", so cancelar returns false; the second is "Yes", so
    // it returns true.
    avisos.respuestas = {false, true};
    EXPECT_FALSE(modelo->cancelar(avisos));
    EXPECT_TRUE(modelo->cancelar(avisos));
    EXPECT_EQ(avisos.textos().first(),
              "Si continúa con la cancelación, dejará SIN actualizar este contrato usando ICL?\r\nEl contrato quedará sin "
              "cambios.\r\n\r\n¿Seguro desea cancelar?");
    // Cancelling leaves the two ranges as they were.
    EXPECT_EQ(oficina.rangos(id), 2);
}

// A contract not indexed by series, and one whose ICL has no values, both load a model with no
// proposal and a reason.
TEST_F(PropuestaIndexacionTest, UnContratoQueNoEstaListoNoTienePropuesta)
{
    const qint64 manual = oficina.contrato("20230301", "20260228", TipoIndice::Ninguno, 0, {{1, 12, 100000}});
    const qint64 sinSerie = oficina.contrato("20230301", "20260228", TipoIndice::ICL, 12, {{1, 12, 100000}});
    struct Caso {
        qint64 id;
        const char *motivo;
    };
    for (const Caso &c : {Caso{manual, "El contrato no se actualiza por índices."},
                          Caso{sinSerie, "El índice ICL todavía no está publicado para el próximo periodo."}}) {
        const auto modelo = ModeloNuevoPeriodoIndexado::cargar(oficina.db(), c.id);
        ASSERT_TRUE(modelo);
        EXPECT_FALSE(modelo->propuesta());
        EXPECT_EQ(modelo->motivo(), QString::fromUtf8(c.motivo));
        prueba::AvisadorGrabador avisos;
        EXPECT_FALSE(modelo->aceptar(oficina.db(), avisos));
        EXPECT_EQ(avisos.textos(), QStringList{QString::fromUtf8(c.motivo)});
    }
    // An id with no contract gives no model at all.
    EXPECT_FALSE(ModeloNuevoPeriodoIndexado::cargar(oficina.db(), 4711));
}

}  // namespace
}  // namespace tenvora
