/*
 * Tests two reports. ReporteDeudoresTasa lists who owes one tax over a range of periods, with a
 * separate total for each currency. ReporteServiciosContrato lists one contract's taxes and
 * services month by month. The fixture builds an OficinaServicios office, its two contracts in
 * different currencies, and the tax names. Each test loads a records object from the database,
 * wraps it in a report with an empty header, and checks both the listado values and the texts of
 * the drawn document.
 */
#include "core/impuestos.h"
#include "documents/exportadorpdf.h"
#include "documents/listadotabular.h"
#include "documents/reportedeudorestasa.h"
#include "documents/reporteservicioscontrato.h"
#include "records/deudorestasa.h"
#include "records/listadoservicioscontrato.h"

#include "documents/muestras.h"
#include "records/serviciosprueba.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::guardarPdf;
using prueba::textosDe;

// The debtors of "Agua" over two currencies, and the services of one contract.
class ReportesServiciosTest : public ::testing::Test {
protected:
    // contratos and impuestos are built from o, so o must stay declared before them, which makes
    // it initialized first.
    ReportesServiciosTest() : contratos(o.contratosEnDosMonedas()), impuestos(CompletarNombresImpuestos(o.db())) {}

    prueba::OficinaServicios o;
    const prueba::OficinaServicios::ContratosEnDosMonedas contratos;
    const TImpuestos impuestos;
};

TEST_F(ReportesServiciosTest, DeudoresDeUnaTasaConUnTotalPorMoneda)
{
    // Lists the debtors of the Agua tax from January to April 2024.
    DeudoresTasa deudores(2, QStringLiteral("Agua"), QStringLiteral("202401"), QStringLiteral("202404"));
    deudores.cargar(o.db());
    const ReporteDeudoresTasa reporte(deudores, EncabezadoInforme{});
    EXPECT_EQ(reporte.listado().cantidadFilas(), 7);
    // The listado's own total adds both currencies into 5120.55 (5000.40 + 120.15). The summary
    // and the page keep them apart.
    EXPECT_EQ(reporte.listado().total(DeudoresTasa::kColumnaMonto).texto(2), QStringLiteral("5120.55"));
    EXPECT_EQ(reporte.listado().resumen().at(DeudoresTasa::kColumnaMonto), QStringLiteral("$ 5000.40\nU$D 120.15"));
    const QStringList textos = textosDe(reporte.documento());
    EXPECT_TRUE(textos.contains(QStringLiteral("Listado deudores Agua (Ene/2024 - Abr/2024)")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Ruiz, Beto\n15-4433-2211")));
    EXPECT_TRUE(textos.contains(QStringLiteral("U$D 40.05")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Total:")));
    EXPECT_TRUE(textos.contains(QStringLiteral("$ 5000.40\nU$D 120.15")));
    EXPECT_FALSE(textos.contains(QStringLiteral("$ 5120.55")));  // pesos and dollars are never added up
    // Folder 4 before folder 21.
    EXPECT_LT(textos.indexOf(QStringLiteral("Ruiz, Beto\n15-4433-2211")), textos.indexOf(QStringLiteral("21\nSM-3B")));
    // Saves a sample PDF of the debtors report.
    guardarPdf(reporte.documento(), QStringLiteral("deudores"));

    // One currency: the plain total with its symbol.
    DeudoresTasa pesos(2, QStringLiteral("Agua"), QStringLiteral("202402"), QStringLiteral("202402"));
    // February alone has only peso debts, so the summary is a single total instead of one line per
    // currency.
    pesos.cargar(o.db());
    const ReporteDeudoresTasa soloPesos(pesos, EncabezadoInforme{});
    EXPECT_EQ(soloPesos.listado().resumen().at(DeudoresTasa::kColumnaMonto), QStringLiteral("$ 1250.10"));
    EXPECT_TRUE(textosDe(soloPesos.documento()).contains(QStringLiteral("$ 1250.10")));
}

TEST_F(ReportesServiciosTest, DeudoresConElEncabezadoDeLaOficina)
{
    // The static cargar loads the debtors and builds the report in one step, returning a pointer.
    const auto reporte = ReporteDeudoresTasa::cargar(o.db(), 2, QStringLiteral("Agua"), QStringLiteral("202402"),
                                                     QStringLiteral("202403"));
    EXPECT_EQ(reporte->documento().titulo(), QStringLiteral("Listado deudores Agua (Feb/2024 - Mar/2024)"));
    EXPECT_EQ(reporte->listado().cantidadFilas(), 3);  // the dollar contract owes no February water
}

TEST_F(ReportesServiciosTest, ServiciosDeUnContrato)
{
    // The peso contract's services from January to April 2024.
    ListadoServiciosContrato servicios(contratos.pesos, QStringLiteral("202401"), QStringLiteral("202404"));
    servicios.cargar(o.db(), impuestos);
    const ReporteServiciosContrato reporte(servicios, EncabezadoInforme{});
    const QStringList textos = textosDe(reporte.documento());
    EXPECT_TRUE(textos.contains(QStringLiteral("Listado de impuestos y servicios:")));
    EXPECT_TRUE(textos.contains(QStringLiteral("San Martín 120 3 B")));
    // Each tax becomes a column; a tax without a name gets the heading "Tasa 8".
    for (const char *titulo : {"Periodo", "ABL", "Agua", "Luz", "Expensas", "Tasa 8"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(titulo))) << titulo;
    // Each cell shows whether the item is paid, then its amount, then its due date as dd/MM/yyyy.
    EXPECT_TRUE(textos.contains(QStringLiteral("SI\n$ 3200.75\n10/01/2024")));
    EXPECT_TRUE(textos.contains(QStringLiteral("NO\n$ 1250.10\n10/03/2024")));
    EXPECT_TRUE(textos.contains(QStringLiteral("SI\n$ 18000.00\n10/04/2024")));  // state 3
    // One row for each month from January to April.
    EXPECT_EQ(reporte.listado().cantidadFilas(), 4);
    guardarPdf(reporte.documento(), QStringLiteral("servicios"));

    // A range without months gives no report.
    EXPECT_EQ(ReporteServiciosContrato::cargar(o.db(), contratos.pesos, impuestos, QStringLiteral("202406"),
                                               QStringLiteral("202412")),
              nullptr);
}

}  // namespace
}  // namespace tenvora
