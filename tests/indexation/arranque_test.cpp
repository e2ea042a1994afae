// The start-up checks of the index module, with today fixed.
#include "core/opcionessistema.h"
#include "indexation/ajustefrecuencia.h"
#include "indexation/aplicacionindices.h"
#include "indexation/contratossinproximacuota.h"
#include "indexation/oficinaindices.h"
#include "records/cargacontratos.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaIndices;

// Every test works on a fresh OficinaIndices whose today is 15/06/2024; contracts are added
// through oficina.contrato and read back from its database.
class ArranqueIndicesTest : public ::testing::Test {
protected:
    // Reads the contract back and pairs the stored code of its usa_icl field with its indexation
    // frequency, the two values the frequency adjustment may change.
    std::pair<int, int> indiceYFrecuencia(qint64 id)
    {
        const std::optional<TContrato> c = obtenerContrato(oficina.db(), id);
        return {CodigoGuardado(c->usa_icl), c->frecuencia_indexacion};
    }

    OficinaIndices oficina{QDate(2024, 6, 15)};
};

TEST_F(ArranqueIndicesTest, LaFrecuenciaSeCompletaDesdeLosRangos)
{
    using I = TipoIndice;
    struct Caso {
        const char *nombre;
        TipoIndice tipo;
        int frecuencia;
        std::initializer_list<OficinaIndices::Rango> rangos;
        const char *vencimiento;
        std::pair<int, int> despues;  // usa_icl, frecuencia_indexacion
    };
    // Each case is one contract started 01/06/2023, given as index, stored frequency, ranges as
    // (first instalment, last instalment, value), due date, and the pair expected after completar.
    // Equal-length ranges set the frequency to that length, even over -1. Ranges of different
    // lengths turn the code and frequency to 0. An existing frequency, an expiry on 14/06/2024
    // (the day before today) and Casa Propia are left unchanged.
    const Caso casos[] = {
        {"rangos de doce", I::ICL, 0, {{1, 12, 100}, {13, 24, 120}}, "20260531", {1, 12}},
        {"un rango de tres", I::ICL, 0, {{1, 3, 100}}, "20260531", {1, 3}},
        {"frecuencia negativa", I::ICL, -1, {{1, 6, 100}, {7, 12, 100}}, "20260531", {1, 6}},
        {"rangos distintos", I::ICL, 0, {{1, 6, 100}, {7, 18, 120}}, "20260531", {0, 0}},
        {"un rango de veinticuatro", I::ICL, 0, {{1, 24, 100}}, "20260531", {1, 0}},
        {"sin rangos", I::ICL, 0, {}, "20260531", {1, 0}},
        {"ya tiene frecuencia", I::ICL, 6, {{1, 12, 100}}, "20260531", {1, 6}},
        {"vencido", I::ICL, 0, {{1, 12, 100}}, "20240614", {1, 0}},
        {"Casa Propia", I::CasaPropia, 0, {{1, 12, 100}}, "20260531", {2, 0}},
    };
    std::vector<qint64> ids;
    for (const Caso &c : casos)
        ids.push_back(oficina.contrato("20230601", QString::fromLatin1(c.vencimiento), c.tipo, c.frecuencia, c.rangos));

    // analizar only inspects the database; nothing is written until completar is called.
    const AjusteFrecuencia ajuste = AjusteFrecuencia::analizar(oficina.db());
    EXPECT_TRUE(ajuste.hayCambios());
    // One line per outcome with its count: one contract each for three, six and twelve months, one
    // with ranges of different lengths, and two left for manual review; three of the nine cases
    // appear in no line.
    EXPECT_EQ(ajuste.resumen(), (QStringList{"Frecuencia 3 meses: 1 contrato", "Frecuencia 6 meses: 1 contrato",
                                             "Frecuencia 12 meses: 1 contrato",
                                             "Rangos de distinta cantidad de cuotas, pasan a indexación manual: 1 contrato",
                                             "Sin cambios, para revisar a mano: 2 contratos"}));
    ajuste.completar(oficina.db());
    for (size_t i = 0; i < ids.size(); ++i) {
        // Names the case in any failure message of the comparison below.
        SCOPED_TRACE(casos[i].nombre);
        EXPECT_EQ(indiceYFrecuencia(ids[i]), casos[i].despues);
    }
    // A second analysis finds nothing to change, so contracts that are only listed for review do
    // not count as changes.
    EXPECT_FALSE(AjusteFrecuencia::analizar(oficina.db()).hayCambios());
}

// Today 15/06/2024: the period that contains 30/06/2024 must have its rent.
TEST_F(ArranqueIndicesTest, ContratosSinRentaParaElPeriodoDeDentroDeQuinceDias)
{
    struct Caso {
        const char *nombre;
        const char *comienzo;
        const char *vencimiento;
        TipoIndice tipo;
        std::initializer_list<OficinaIndices::Rango> rangos;
        bool listado;
    };
    // Every contract has frequency 0. It is expected to be listed when the period containing
    // 30/06/2024 has no rent range, including a contract not yet started that has no ranges. An
    // indexed contract and one ending on 20/06/2024 are not listed.
    const Caso casos[] = {
        // Instalment 13 (June 2024) has no range.
        {"sin rango para junio", "20230601", "20260531", TipoIndice::Ninguno, {{1, 12, 100}}, true},
        {"con rango para junio", "20230601", "20260531", TipoIndice::Ninguno, {{1, 13, 100}}, false},
        // The period that starts on 30/06 is the one the day falls in.
        {"el periodo empieza ese día", "20230530", "20260529", TipoIndice::Ninguno, {{1, 13, 100}}, true},
        // And so is the period that ends on 30/06 (instalment 14).
        {"el periodo termina ese día", "20230501", "20260430", TipoIndice::Ninguno, {{1, 13, 100}}, true},
        {"indexado", "20230601", "20260531", TipoIndice::ICL, {{1, 12, 100}}, false},
        {"termina antes", "20230601", "20240620", TipoIndice::Ninguno, {{1, 12, 100}}, false},
        {"todavía no empezó, sin rangos", "20240620", "20260619", TipoIndice::Ninguno, {}, true},
    };
    // Ids of the contracts expected in the list, in creation order.
    std::vector<qint64> esperados;
    for (const Caso &c : casos) {
        const qint64 id = oficina.contrato(QString::fromLatin1(c.comienzo), QString::fromLatin1(c.vencimiento), c.tipo,
                                           0, c.rangos);
        if (c.listado)
            esperados.push_back(id);
    }
    const ContratosSinProximaCuota lista = ContratosSinProximaCuota::buscar(oficina.db());
    // ids() must return exactly the listed contracts, in creation order.
    EXPECT_EQ(lista.ids(), esperados);
    ASSERT_EQ(lista.tabla().filas.size(), esperados.size());
    EXPECT_EQ(lista.tabla().columnas.size(), 4u);
    // The first column of the first row is the first contract's code, "1".
    EXPECT_EQ(lista.tabla().filas.front().first(), "1");
    // The warning is compared character for character, CR LF breaks included.
    EXPECT_EQ(ContratosSinProximaCuota::kAviso,
              "Atención: \r\nHay contratos que NO tienen próxima cuota/monto definido. \r\nSe presenta un listado para "
              "identificarlos.");
}

TEST_F(ArranqueIndicesTest, ElAvisoNombraLasSeriesQueLaOficinaUsaYTienenContratosListos)
{
    // One published value for each series, then an ICL contract and a quarterly IPC contract.
    oficina.valores(TipoIndice::ICL, {{"20240531", 9.0}});
    oficina.valores(TipoIndice::IPC, {{"20240501", 2.0}});
    oficina.contrato("20230601", "20260531", TipoIndice::ICL, 12, {{1, 12, 100}});
    oficina.contrato("20240401", "20250331", TipoIndice::IPC, 3, {{1, 3, 100}});

    TOpcionesSistema opciones;
    // With default options no series qualifies; usa_icl_automatico enables ICL, and usa_indexacion
    // adds IPC after it, in the order checked below.
    EXPECT_TRUE(SeriesParaAplicar(oficina.db(), opciones).empty());
    opciones.usa_icl_automatico = 1;
    EXPECT_EQ(SeriesParaAplicar(oficina.db(), opciones), std::vector<TipoIndice>{TipoIndice::ICL});
    opciones.usa_indexacion = 1;
    const std::vector<TipoIndice> series = SeriesParaAplicar(oficina.db(), opciones);
    EXPECT_EQ(series, (std::vector<TipoIndice>{TipoIndice::ICL, TipoIndice::IPC}));
    // The notice has one bullet line per series in the order given, set between blank lines.
    EXPECT_EQ(TextoAvisoIndexacion(series),
              "Atención:\r\nHay contratos que deben generar nuevos periodos por indexación.\r\n\r\n"
              "  * ICL - (Índice Contratos Locacion)\r\n  * IPC - (Índice Precios Consumidor)\r\n\r\n"
              "La siguiente pantalla muestra aquellos que están en condiciones y deben aplicar el proceso.");
}

}  // namespace
}  // namespace tenvora
