/*
 * Tests PlanillaInmueble, which turns either a contract's rent periods or its month-by-month
 * balances into a banded report. Each test fills a fresh OficinaDatos office with data, asks the
 * sheet for its InformeBandas, and checks the texts of the single page. The periods test first
 * stores a general letterhead in the database and a left margin in the office's ini. It then
 * checks where the letterhead block and the title land on the page, in millimetres.
 */
#include "core/cifrador.h"
#include "core/configuracionlocal.h"
#include "documents/exportadorpdf.h"
#include "documents/informebandas.h"
#include "documents/membretes.h"
#include "documents/planillainmueble.h"
#include "records/cargacontratos.h"
#include "support/datos/datosprueba.h"
#include "records/detalleperiodosalquiler.h"
#include "settlements/saldocontrato.h"
#include "support/oficinaprueba.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace tenvora {
namespace {


// Each test builds its own office, so a letterhead or margin stored by one test is not seen by the
// next.
class PlanillaInmuebleTest : public ::testing::Test {
protected:
    prueba::OficinaDatos oficina;
};

TEST_F(PlanillaInmuebleTest, PeriodosConElEncabezadoDeLaOficina)
{
    // The contract runs from 31/01/2024 to 30/01/2026, which gives 24 monthly installments from
    // January 2024 to December 2025; that is why the page is expected to show "Diciembre 2025".
    const qint64 id = oficina.contrato({.codigo = "120", .comienzo = "20240131", .vencimiento = "20260130"}, 0);
    oficina.rango(id, 1, 12, 185000);
    // Installments 13 to 24 carry the second amount, which the test later looks for as "$ 240500".
    oficina.rango(id, 13, 24, 240500, 500);
    // The letterhead is stored as RTF; the check below reads it back as plain text and expects to
    // find "Inmobiliaria Palermo".
    Membretes(oficina.db(), Cifrador::deLaOficina())
        .GuardarMembrete(Membretes::kGeneral,
                         QStringLiteral("{\\rtf1\\ansi {\\b Inmobiliaria Palermo}\\par Av. Santa Fe 3100 - CABA\\par}"));
    ConfiguracionLocal(oficina.ruta("tenvora.ini")).fijarMargenes(QStringLiteral("15"), QString());

    const PlanillaInmueble planilla = PlanillaInmueble::periodosAlquiler(
        DetallePeriodosAlquiler(*obtenerContrato(oficina.db(), id)), QStringLiteral("Av. Corrientes 1234 3º B"));
    const std::unique_ptr<InformeBandas> informe = planilla.informe(oficina.db());
    EXPECT_EQ(informe->titulo(), "Listado desglosado de cuotas mensuales");
    // Asserted rather than expected, because pagina(0) below needs at least one page.
    ASSERT_EQ(informe->cantidadPaginas(), 1);
    const Pagina pagina = informe->pagina(0);
    const QString textos = pagina.textos().join('\n');
    EXPECT_TRUE(textos.contains("Dirección del Inmueble: Av. Corrientes 1234 3º B"));
    EXPECT_TRUE(textos.contains("Diciembre 2025"));
    EXPECT_TRUE(textos.contains("$ 240500"));

    // The letterhead sits at the ini's left margin (15 mm) and the default top margin (10 mm).
    const BloqueTexto *membrete = nullptr;
    const Etiqueta *titulo = nullptr;
    // Keeps the last text block on the page as the letterhead, and the label whose text equals the
    // report title.
    for (const ElementoPagina &e : pagina.elementos()) {
        if (const auto *bloque = std::get_if<BloqueTexto>(&e))
            membrete = bloque;
        if (const auto *etiqueta = std::get_if<Etiqueta>(&e); etiqueta && etiqueta->texto == informe->titulo())
            titulo = etiqueta;
    }
    ASSERT_NE(membrete, nullptr);
    EXPECT_TRUE(membrete->documento->toPlainText().contains("Inmobiliaria Palermo"));
    EXPECT_DOUBLE_EQ(membrete->rectMm.left(), 15);
    EXPECT_DOUBLE_EQ(membrete->rectMm.top(), 10);
    ASSERT_NE(titulo, nullptr);
    EXPECT_DOUBLE_EQ(titulo->rectMm.left(), 15);

    // Only when TENVORA_MUESTRAS names a folder is the report also written there as a PDF to look
    // at; otherwise nothing is written.
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty())
        ExportadorPdf::escribir(*informe, muestras + QStringLiteral("/detalleperiodos.pdf"));
}

// Each month's balance printed in its row and their sum as "Saldo:", in the contract's currency.
TEST_F(PlanillaInmuebleTest, DetalleSaldoConElSaldoComoTotal)
{
    // Builds one month from its "yyyymm" period: "202402" gives start 20240201, end 20240228 and
    // due date 20240210. Its saldo is total minus paid, so 100000 − 30000.50 = 69999.50.
    const auto mes = [](int cuota, const char *periodo, const char *total, const char *pagado) {
        DetalleSaldoMes m;
        m.cuota = cuota;
        m.periodo = QString::fromLatin1(periodo);
        m.fechaInicio = m.periodo + QStringLiteral("01");
        m.fechaFin = m.periodo + QStringLiteral("28");
        m.vencimiento = m.periodo + QStringLiteral("10");
        // The result of desdeTexto is dereferenced directly, because every literal passed here is
        // a valid amount.
        m.total = *Monto::desdeTexto(QString::fromLatin1(total));
        m.pagado = *Monto::desdeTexto(QString::fromLatin1(pagado));
        m.saldo = m.total - m.pagado;
        return m;
    };
    SaldoContrato saldo;
    saldo.disponible = true;
    saldo.detalle = {mes(1, "202401", "100000", "100000"), mes(2, "202402", "100000", "30000.50"),
                     mes(3, "202403", "100000", "101200")};
    const PlanillaInmueble planilla =
        PlanillaInmueble::detalleSaldo(saldo, QStringLiteral("U$D"), QStringLiteral("Calle 1"));
    // The list holds one row for each month in detalle.
    EXPECT_EQ(planilla.lista().filas.size(), 3u);
    const std::unique_ptr<InformeBandas> informe = planilla.informe(oficina.db());
    ASSERT_EQ(informe->cantidadPaginas(), 1);
    const QString textos = informe->pagina(0).textos().join('\n');
    EXPECT_TRUE(textos.contains("Detalle de periodos y saldo"));
    EXPECT_TRUE(textos.contains("Dirección del Inmueble: Calle 1"));
    EXPECT_TRUE(textos.contains("Febrero 2024"));
    EXPECT_TRUE(textos.contains("U$D 69999.50"));  // February's balance
    EXPECT_TRUE(textos.contains("U$D -1200.00"));  // March overpaid
    EXPECT_TRUE(textos.contains("Saldo:"));
    // 0 + 69999.50 + (−1200.00) = 68799.50, so the overpaid month lowers the total instead of
    // being left out.
    EXPECT_TRUE(textos.contains("U$D 68799.50"));  // the balance, the sum of the months
}

}  // namespace
}  // namespace tenvora
