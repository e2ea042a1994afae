/*
 * Tests how settlement rows are projected for months a contract still owes, both as an in-memory
 * list and as a per-connection working table. ProyectarLiquidacionesReporte returns the projected
 * rows for a range of months. CrearLiquidacionesTemporal copies real rows into the working table,
 * and GenerarLiquidacionesTemporal adds projected rows to it. ObtenerLiquidacionesContratoTemporal
 * reads the table back, and BorrarLiquidacionesTemporal drops it. The tests pin which months are
 * skipped, how cuotas are renumbered from the contract start, which ranges are refused, and that
 * the working table is visible only to the connection that created it.
 */
#include "settlements/proyeccionliquidaciones.h"

#include "core/errorconversion.h"
#include "core/esquema.h"
#include "settlements/cargaliquidaciones.h"
#include "support/impresionqt.h"
#include "support/datos/datosprueba.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::ContratoPrueba;
using prueba::monto;

// Short alias for turning yyyyMMdd text into the day the projection treats as today; these tests
// always pass 20240601.
constexpr auto d = prueba::fecha;

// Builds a test contract from yyyyMMdd texts for start, end and rescission; every other field
// keeps its ContratoPrueba default.
ContratoPrueba desde(const char *comienzo, const char *vencimiento, const char *resicion = "")
{
    ContratoPrueba t;
    t.comienzo = QString::fromLatin1(comienzo);
    t.vencimiento = QString::fromLatin1(vencimiento);
    t.resicion = QString::fromLatin1(resicion);
    return t;
}

class ProyeccionTest : public ::testing::Test {
protected:
    // (contract, month) of the projected rows, in their order.
    std::vector<std::pair<qint64, QString>> proyectar(const char *inicio, const char *fin)
    {
        std::vector<std::pair<qint64, QString>> claves;
        // No progress callback is passed, and only the key pair of each row is kept, so whole
        // result orders can be compared.
        for (const TLiquidacion &l : ProyectarLiquidacionesReporte(oficina.db(), inicio, fin, {}, d("20240601")))
            claves.emplace_back(l.idcontrato, l.mes_pago);
        return claves;
    }

    prueba::OficinaDatos oficina;
};

TEST_F(ProyeccionTest, MesesSinLiquidarDeUnContratoVigenteConCuotasRenumeradas)
{
    // The contract starts in January 2023, so January 2024 is its 13th month; the three projected
    // months are numbered 13, 14 and 15 from the start, not from the range.
    const qint64 c = oficina.contrato(desde("20230101", "20251231"), 100000, 36);
    // The service only shows in February's row, where it appears both as a tenant addition and as
    // an owner discount of 300.
    oficina.servicio(c, 1, 2, 300, QStringLiteral("feb"), true);
    const ListaLiquidaciones filas = ProyectarLiquidacionesReporte(oficina.db(), "202401", "202403", {}, d("20240601"));
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].cuota, 13);
    EXPECT_EQ(filas[1].cuota, 14);
    EXPECT_EQ(filas[2].cuota, 15);
    const TLiquidacion &febrero = filas[1];
    EXPECT_EQ(febrero.mes_pago, "202402");
    EXPECT_EQ(febrero.monto_pagado, Monto());
    EXPECT_EQ(febrero.monto_alquiler, monto("100000"));
    EXPECT_EQ(febrero.adicionales_inquilino, monto("300"));
    EXPECT_EQ(febrero.descuentos_propietario, monto("300"));
    EXPECT_EQ(febrero.honorarios, monto("6050"));  // the schedule's fee, no interest
    // The 10th of February 2024 was a Saturday, so the due date moves to Monday the 12th.
    EXPECT_EQ(febrero.fecha_vencimiento_liquidacion, "20240212");
    // Projected rows take the given today as their creation date.
    EXPECT_EQ(febrero.fecha_alta, "20240601");
}

TEST_F(ProyeccionTest, ReglasDeOmision)
{
    // Two payments that add up to the rent settle February, so it is skipped.
    const qint64 pagado = oficina.contrato(desde("20240101", "20251231"), 1000);
    oficina.pago(pagado, "202402", 2, "1000", "600");
    oficina.pago(pagado, "202402", 2, "1000", "400");
    // A row with nothing paid still settles the month; it is not projected again.
    const qint64 impago = oficina.contrato(desde("20240101", "20251231"), 1000);
    oficina.pago(impago, "202402", 2, "1000", "0");
    // Only 300 of 1000 is paid, with an extra 50; this is the only paid month that is projected.
    const qint64 parcial = oficina.contrato(desde("20240101", "20251231"), 1000);
    oficina.pago(parcial, "202402", 2, "1000", "300", "50");
    // Contracts that end or begin partway through February are skipped for that month.
    const qint64 terminaAMitad = oficina.contrato(desde("20230301", "20240215"), 1000);
    const qint64 empiezaAMitad = oficina.contrato(desde("20240205", "20251231"), 1000);
    // Rescinded on the last day of January, so skipped; the next contract, rescinded on 1
    // February, is still projected for February.
    const qint64 rescindido = oficina.contrato(desde("20230101", "20251231", "20240131"), 1000);
    const qint64 rescindidoEnMes = oficina.contrato(desde("20230101", "20251231", "20240201"), 1000);
    // A zero rent gives no row.
    const qint64 sinPrecio = oficina.contrato(desde("20240101", "20251231"), 0);

    const auto claves = proyectar("202402", "202402");
    // Of the eight contracts, only the partly paid one and the one rescinded on 1 February remain,
    // in contract order.
    const std::vector<std::pair<qint64, QString>> esperadas = {{parcial, "202402"}, {rescindidoEnMes, "202402"}};
    EXPECT_EQ(claves, esperadas);
    // These ids exist only to be left out of the result.
    Q_UNUSED(pagado);
    Q_UNUSED(impago);
    Q_UNUSED(terminaAMitad);
    Q_UNUSED(empiezaAMitad);
    Q_UNUSED(rescindido);
    Q_UNUSED(sinPrecio);

    // The partly paid month is projected with its own amounts and nothing paid.
    const TLiquidacion resto = ProyectarLiquidacionesReporte(oficina.db(), "202402", "202402", {}, d("20240601")).front();
    EXPECT_EQ(resto.adicionales_inquilino, monto("50"));
    EXPECT_EQ(resto.monto_alquiler, monto("1000"));
    EXPECT_EQ(resto.monto_pagado, Monto());
}

// Contracts with and without rows of their own, and rows of a contract not
// in force, interleaved: each contract's months are decided on its own rows,
// and the result comes in month and contract order.
TEST_F(ProyeccionTest, FilasRealesIntercaladasEntreContratos)
{
    const qint64 a = oficina.contrato(desde("20240101", "20251231"), 1000);
    const qint64 rescindido = oficina.contrato(desde("20230101", "20251231", "20231231"), 1000);
    const qint64 b = oficina.contrato(desde("20240101", "20251231"), 1000);
    const qint64 c = oficina.contrato(desde("20240101", "20251231"), 1000);
    oficina.pago(c, "202401", 1, "1000", "400");
    oficina.pago(a, "202402", 2, "1000", "1000");
    // A row of a contract rescinded before the range does not bring that contract into the result.
    oficina.pago(rescindido, "202401", 13, "1000", "0");

    // a's January is projected and its fully paid February is not; b has no rows, so both months
    // are projected; c's January is only partly paid (400), so it is projected too.
    const std::vector<std::pair<qint64, QString>> esperadas = {
        {a, "202401"}, {b, "202401"}, {c, "202401"}, {b, "202402"}, {c, "202402"}};
    EXPECT_EQ(proyectar("202401", "202402"), esperadas);
}

// A range must end after it starts and stay within the years around today
// that the reports' range window offers; beyond, it is refused before
// anything is read or written.
TEST_F(ProyeccionTest, RangoRechazadoFueraDeLoQueOfrecenLosReportes)
{
    oficina.contrato(desde("20240101", "20251231"), 1000);
    const QString fueraDeRango =
        QStringLiteral("Los períodos deben estar entre enero de 1999 y diciembre de 2049 (25 años antes y después del "
                       "año actual).");
    const QString invertido = QStringLiteral("El período desde no puede ser posterior al período hasta.");
    struct Caso {
        const char *desde;
        const char *hasta;
        QString mensaje;  // empty: accepted
    };
    // The first case is exactly the widest range accepted; the next three go past it on one or
    // both sides; the last one is inverted.
    const std::vector<Caso> casos = {
        {"199901", "204912", {}},
        {"199812", "202401", fueraDeRango},
        {"202401", "205001", fueraDeRango},
        {"190001", "209912", fueraDeRango},
        {"202403", "202402", invertido},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.desde) + ".." + caso.hasta);
        // The table is recreated on every pass, so each count below reflects only that case.
        CrearLiquidacionesTemporal(oficina.db(), "202401", "202412");  // no real rows
        QString mensaje;
        try {
            GenerarLiquidacionesTemporal(oficina.db(), caso.desde, caso.hasta, kTablaLiquidacionesTemporal, {},
                                         d("20240601"));
        } catch (const ErrorConversion &e) {
            mensaje = e.mensaje();
        }
        EXPECT_EQ(mensaje, caso.mensaje);
        // An accepted range covers the whole contract, 24 months from 2024 to 2025, giving 24
        // projected rows; a refused one leaves the new table empty.
        EXPECT_EQ(oficina.contar(QStringLiteral("SELECT COUNT(*) FROM liquidaciones_temporal")),
                  caso.mensaje.isEmpty() ? 24 : 0);
    }
    // The copy of the real rows refuses such a range before it copies anything.
    BorrarLiquidacionesTemporal(oficina.db());
    EXPECT_THROW(CrearLiquidacionesTemporal(oficina.db(), "190001", "209912"), ErrorConversion);
    // The refused copy leaves no table at all, so querying it is an SQL error.
    EXPECT_THROW(oficina.db().valor(QStringLiteral("SELECT COUNT(*) FROM liquidaciones_temporal")), ErrorSql);
}

TEST_F(ProyeccionTest, UnMesSinFilasTrasUnoParcialUsaLosServiciosFijos)
{
    const qint64 c = oficina.contrato(desde("20240101", "20251231"), 1000);
    oficina.servicio(c, 1, 3, 70, QStringLiteral("marzo"), false);
    // February's partly paid row carries an extra 50; March has no row, so it takes the fixed 70
    // service instead of copying February's extra.
    oficina.pago(c, "202402", 2, "1000", "300", "50");
    const ListaLiquidaciones filas = ProyectarLiquidacionesReporte(oficina.db(), "202402", "202403", {}, d("20240601"));
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1].mes_pago, "202403");
    EXPECT_EQ(filas[1].adicionales_inquilino, monto("70"));
}

TEST_F(ProyeccionTest, LaTablaDeTrabajoTieneLasColumnasDeLiquidacionesYEsDeEstaConexion)
{
    const qint64 c = oficina.contrato(desde("20230101", "20251231"), 100000, 36);
    const qint64 fuera = oficina.contrato(desde("20200101", "20201231"), 100000, 12);
    const qint64 enero = oficina.pago(c, "202401", 13, "100000", "40000");
    // Real rows keep their stored cuota even when it is negative.
    oficina.pago(c, "202212", -1, "5", "5");  // before the start: keeps its negative number
    oficina.pago(fuera, "202001", 1, "100000", "100000");

    std::vector<int> avance;
    // Two real rows are copied, both of them c's, including the 202212 one outside the range; the
    // row of the contract that ended in 2020 is not copied.
    EXPECT_EQ(CrearLiquidacionesTemporal(oficina.db(), "202401", "202403"), 2);
    EXPECT_EQ(GenerarLiquidacionesTemporal(oficina.db(), "202401", "202403", kTablaLiquidacionesTemporal,
                                           [&avance](int p) { avance.push_back(p); }, d("20240601")),
              3);
    EXPECT_EQ(avance.back(), 100);
    EXPECT_EQ(oficina.db().columnasDe(QStringLiteral("liquidaciones_temporal")),
              Esquema::tabla(QStringLiteral("liquidaciones"))->nombresColumnas());

    const ListaLiquidaciones filas =
        ObtenerLiquidacionesContratoTemporal(oficina.db(), c, kTablaLiquidacionesTemporal);
    // The two real rows come first, followed by the three projected ones, whose ids are above the
    // real ones.
    ASSERT_EQ(filas.size(), 5u);
    EXPECT_EQ(filas[0].id, enero);
    EXPECT_EQ(filas[0].cuota, 13);
    EXPECT_EQ(filas[1].cuota, -1);
    EXPECT_GT(filas[2].id, filas[1].id);
    EXPECT_EQ(filas[2].mes_pago, "202401");  // the rest of January
    EXPECT_EQ(filas[2].cuota, 13);
    EXPECT_EQ(filas[4].cuota, 15);
    // Projected rows get a creation timestamp.
    EXPECT_FALSE(filas[4].fechahora_creacion.isEmpty());

    // Another connection to the same file does not see the working table.
    {
        BaseDatos otra;
        otra.abrirSQLite(oficina.archivoBase(), {});
        // The working table is temporary, so a second connection to the same file cannot see it.
        EXPECT_FALSE(otra.existeTabla(QStringLiteral("liquidaciones_temporal")));
    }

    BorrarLiquidacionesTemporal(oficina.db());
    EXPECT_THROW(oficina.db().valor(QStringLiteral("SELECT COUNT(*) FROM liquidaciones_temporal")), ErrorSql);
    BorrarLiquidacionesTemporal(oficina.db(), QStringLiteral("liquidaciones_temporal"));  // nothing left: no error
    // A name that is not a plain identifier is refused with an SQL error rather than run.
    EXPECT_THROW(CrearTablaLiquidacionesTemporalVacia(oficina.db(), QStringLiteral("x; DROP TABLE contratos")), ErrorSql);
    // A temporary "liquidaciones" would hide the real table from the connection.
    EXPECT_THROW(CrearTablaLiquidacionesTemporalVacia(oficina.db(), QStringLiteral("liquidaciones")), ErrorSql);
    // Dropping a table that is not a working table is refused.
    EXPECT_THROW(BorrarLiquidacionesTemporal(oficina.db(), QStringLiteral("Contratos")), ErrorSql);
    // The real table still holds the three rows inserted by the test.
    EXPECT_EQ(oficina.contar(QStringLiteral("SELECT COUNT(*) FROM liquidaciones")), 3);
}

TEST_F(ProyeccionTest, RenumeraLasFilasRealesComoLaTablaDeTrabajoManda)
{
    // The start moved a month later without renumbering the stored rows: in
    // the working table a row with a number not below 0 gets months + 1,
    // one with a negative number keeps the plain difference.
    const qint64 c = oficina.contrato(desde("20240201", "20251231"), 1000);
    const qint64 enero = oficina.pago(c, "202401", 1, "1000", "1000");
    const qint64 eneroNegativo = oficina.pago(c, "202401", -5, "1000", "0");
    const qint64 marzo = oficina.pago(c, "202403", 3, "1000", "1000");
    CrearLiquidacionesTemporal(oficina.db(), "202402", "202403");
    GenerarLiquidacionesTemporal(oficina.db(), "202402", "202403", kTablaLiquidacionesTemporal, {}, d("20240601"));
    const ListaLiquidaciones filas = ObtenerLiquidacionesContratoTemporal(oficina.db(), c, kTablaLiquidacionesTemporal);
    // The start is February, so January is one month before it (difference -1). The cuota 1 row is
    // not below 0 and gets -1 + 1 = 0, the -5 row keeps -1, and March gets 1 + 1 = 2.
    EXPECT_EQ(TLiquidacion::GetLiquidacionPorId(filas, enero)->cuota, 0);
    EXPECT_EQ(TLiquidacion::GetLiquidacionPorId(filas, eneroNegativo)->cuota, -1);
    EXPECT_EQ(TLiquidacion::GetLiquidacionPorId(filas, marzo)->cuota, 2);
    // March is fully paid and skipped, so the last row is February, projected as cuota 1.
    EXPECT_EQ(filas.back().mes_pago, "202402");
    EXPECT_EQ(filas.back().cuota, 1);
    // The real table is not touched.
    EXPECT_EQ(ObtenerLiquidacion(oficina.db(), marzo).value().cuota, 3);
}

TEST_F(ProyeccionTest, UnaFechaIlegibleDeUnContratoVigenteDetieneLaProyeccion)
{
    ContratoPrueba t = desde("20240101", "20251231");
    // An empty due day leaves the contract's due date unreadable; for a contract in force, this
    // stops the whole projection with a conversion error.
    t.diaVencimiento = QStringLiteral("");
    oficina.contrato(t, 1000);
    EXPECT_THROW(ProyectarLiquidacionesReporte(oficina.db(), "202402", "202402", {}, d("20240601")), ErrorConversion);
    // The progress text puts the percentage after two carriage-return-separated lines.
    EXPECT_EQ(TextoProgresoReporte(40), "Generando reporte. \rEspere por favor...\rProgreso: 40%");
}

}  // namespace
}  // namespace tenvora
