/*
 * Checks how each contract is classified for indexing against a stored series, and which contracts
 * the ICL list offers. The fixture's evaluar reads a contract back from the office database and
 * passes it, with the loaded series, to EvaluarIndexacion. The first test creates one contract per
 * case, in order, so their internal codes run 1, 2, 3 and so on, which the list check relies on.
 * The second test shows how much of a monthly series must be published before a contract is ready.
 */
#include "indexation/contratosindexables.h"

#include "indexation/oficinaindices.h"
#include "indexation/serieindices.h"
#include "records/cargacontratos.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaIndices;
using Rango = OficinaIndices::Rango;
using E = EstadoIndexacion;

class ContratosIndexablesTest : public ::testing::Test {
protected:
    EstadoIndexacion evaluar(qint64 id, TipoIndice tipo)
    {
        const std::optional<TContrato> c = obtenerContrato(oficina.db(), id);
        return EvaluarIndexacion(*c, *CargarSerie(oficina.db(), tipo));
    }

    OficinaIndices oficina;  // today 15/06/2024
};

// ICL published up to 31/05/2024: each case is one contract checked against it.
TEST_F(ContratosIndexablesTest, CadaMotivoEnSuOrden)
{
    oficina.valores(TipoIndice::ICL, {{"20200701", 1.0}, {"20240531", 9.0}});
    struct Caso {
        const char *nombre;
        const char *comienzo;
        const char *vencimiento;
        const char *resicion;
        TipoIndice tipo;
        int frecuencia;
        std::initializer_list<Rango> rangos;
        EstadoIndexacion esperado;
    };
    // Boundaries in the table: a rescission dated today still counts as running, while
    // yesterday's, like an expiry yesterday, ends the contract. A start on 30/06/2020 is
    // AnteriorALey and one a day later is Listo. Thirty months cannot be stepped by twelve and are
    // in conflict. A zero or negative frequency gives SinFrecuencia, and an IPC contract checked
    // against ICL gives SinIndice.
    const Caso casos[] = {
        // Instalment 12 ends on 31/05/2024, the day before the new range.
        {"listo el día antes del rango nuevo", "20230601", "20260531", "", TipoIndice::ICL, 12, {{1, 12, 100}}, E::Listo},
        // Instalment 12 ends on 01/06/2024, one day after the last ICL.
        {"la serie no llega por un día", "20230602", "20260601", "", TipoIndice::ICL, 12, {{1, 12, 100}},
         E::SerieIncompleta},
        {"treinta periodos con frecuencia doce", "20230601", "20251130", "", TipoIndice::ICL, 12, {{1, 12, 100}},
         E::EnConflicto},
        // 12 periods in ranges of 6, but the last range ends at 10: 11-16 would pass the contract's end.
        {"rango nuevo más allá del último periodo", "20230701", "20240630", "", TipoIndice::ICL, 6,
         {{1, 4, 100}, {5, 10, 100}}, E::EnConflicto},
        {"último rango de seis con frecuencia doce", "20230601", "20260531", "", TipoIndice::ICL, 12, {{1, 6, 100}},
         E::RangoIncompleto},
        {"rangos que cubren todo", "20230701", "20240630", "", TipoIndice::ICL, 12, {{1, 12, 100}}, E::Completo},
        {"sin rangos", "20230601", "20260531", "", TipoIndice::ICL, 12, {}, E::SinRangos},
        {"frecuencia cero", "20230601", "20260531", "", TipoIndice::ICL, 0, {{1, 12, 100}}, E::SinFrecuencia},
        {"frecuencia negativa", "20230601", "20260531", "", TipoIndice::ICL, -12, {{1, 12, 100}}, E::SinFrecuencia},
        {"rescindido ayer", "20230601", "20260531", "20240614", TipoIndice::ICL, 12, {{1, 12, 100}}, E::Terminado},
        {"rescindido hoy", "20230601", "20260531", "20240615", TipoIndice::ICL, 12, {{1, 12, 100}}, E::Listo},
        {"vencido ayer", "20210615", "20240614", "", TipoIndice::ICL, 12, {{1, 12, 100}}, E::Terminado},
        {"comenzado el 30/06/2020", "20200630", "20250629", "", TipoIndice::ICL, 12,
         {{1, 12, 100}, {13, 24, 100}, {25, 36, 100}}, E::AnteriorALey},
        {"comenzado el 01/07/2020", "20200701", "20250630", "", TipoIndice::ICL, 12,
         {{1, 12, 100}, {13, 24, 100}, {25, 36, 100}}, E::Listo},
        {"otro índice", "20230601", "20260531", "", TipoIndice::IPC, 12, {{1, 12, 100}}, E::SinIndice},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const qint64 id = oficina.contrato(QString::fromLatin1(c.comienzo), QString::fromLatin1(c.vencimiento), c.tipo,
                                           c.frecuencia, c.rangos, QString::fromLatin1(c.resicion));
        EXPECT_EQ(evaluar(id, TipoIndice::ICL), c.esperado);
    }

    // The list shows the ready contracts, the conflicting ones marked, in id order.
    oficina.db().ejecutar(QStringLiteral("INSERT INTO contratos (codigo_interno, usa_icl, frecuencia_indexacion, "
                                         "fecha_comienzo, fecha_vencimiento) VALUES ('99', 1, 12, '20230601', '2025')"));
    // The contract inserted just above with the bare due date '2025' is expected to be left out of
    // the list.
    const ContratosParaIndexar lista = ContratosParaIndexar::buscar(oficina.db(), TipoIndice::ICL);
    std::vector<std::pair<QString, bool>> filas;
    for (const ContratosParaIndexar::Fila &f : lista.filas())
        filas.emplace_back(f.contrato.codigo_interno, f.conflicto);
    // Codes follow case order: 1, 11 and 14 are the Listo cases, and 3 and 4 the EnConflicto ones,
    // marked true; no other case is listed.
    const std::vector<std::pair<QString, bool>> esperadas = {
        {"1", false}, {"3", true}, {"4", true}, {"11", false}, {"14", false}};
    EXPECT_EQ(filas, esperadas);
    // total counts all listed rows, aProcesar the ready ones and enConflicto the marked ones: 5 =
    // 3 + 2.
    EXPECT_EQ(lista.total(), 5);
    EXPECT_EQ(lista.aProcesar(), 3);
    EXPECT_EQ(lista.enConflicto(), 2);
    // Ready ICL contracts exist, while no contract is ready for IPC here.
    EXPECT_TRUE(hayRegistrosPorAplicar(oficina.db(), TipoIndice::ICL));
    EXPECT_FALSE(hayRegistrosPorAplicar(oficina.db(), TipoIndice::IPC));
}

// Casa Propia must be published beyond the first day of the last covered
// month; IPC needs the month before it, above 0.
TEST_F(ContratosIndexablesTest, LasSeriesMensualesCubrenSuUltimoMes)
{
    // Instalment 6 is September 2023; instalment 3 of the IPC contract is June 2024.
    const qint64 cp = oficina.contrato("20230401", "20250331", TipoIndice::CasaPropia, 6, {{1, 6, 150000}});
    const qint64 ipc = oficina.contrato("20240401", "20250331", TipoIndice::IPC, 3, {{1, 3, 200000}});

    // A value on 01/09/2023, the first day of the last covered month, is not enough; one on
    // 01/10/2023 is.
    oficina.valores(TipoIndice::CasaPropia, {{"20230901", 1.05}});
    EXPECT_EQ(evaluar(cp, TipoIndice::CasaPropia), E::SerieIncompleta);
    oficina.valores(TipoIndice::CasaPropia, {{"20231001", 1.05}});
    EXPECT_EQ(evaluar(cp, TipoIndice::CasaPropia), E::Listo);

    // June's IPC does not make the contract ready; May's is needed, and 0.0 counts as not
    // published until the row is set to 2.5 directly in the table.
    oficina.valores(TipoIndice::IPC, {{"20240601", 4.0}});
    EXPECT_EQ(evaluar(ipc, TipoIndice::IPC), E::SerieIncompleta);
    oficina.valores(TipoIndice::IPC, {{"20240501", 0.0}});
    EXPECT_EQ(evaluar(ipc, TipoIndice::IPC), E::SerieIncompleta);
    oficina.db().ejecutar(QStringLiteral("UPDATE indice_precios_consumidor SET valor = 2.5 WHERE fecha = '20240501'"));
    EXPECT_EQ(evaluar(ipc, TipoIndice::IPC), E::Listo);
}

TEST(TextoEstadoIndexacion, CadaMotivoSeExplica)
{
    // Only SerieIncompleta is checked word for word; its text names the series passed in.
    EXPECT_EQ(TextoEstadoIndexacion(E::SerieIncompleta, TipoIndice::CasaPropia),
              "El índice Casa Propia todavía no está publicado para el próximo periodo.");
    // Every other state must produce some explanation.
    for (const E e : {E::Listo, E::EnConflicto, E::SinIndice, E::AnteriorALey, E::Terminado, E::SinFrecuencia,
                      E::SinRangos, E::Completo, E::RangoIncompleto})
        EXPECT_FALSE(TextoEstadoIndexacion(e, TipoIndice::ICL).isEmpty());
}

}  // namespace
}  // namespace tenvora
