/*
 * Tests ReporteAlquileres, the accrued-rent report built from the settlements of an
 * OficinaInformes office. The fixture's generar passes March–April parameters to
 * ReporteAlquileres::generar unless a test supplies its own. csv exports the report table to a
 * temporary folder and reads it back, so whole reports can be compared with reference files. meses
 * reduces a report to "folder month" strings, so filters and ordering can be checked as plain
 * lists. The remaining tests cover a single worked row, how commissions are split, empty and
 * inverted ranges, and page layout.
 */
#include "core/errorconversion.h"
#include "core/exportacioncsv.h"
#include "documents/muestras.h"
#include "documents/reportealquileres.h"
#include "settlements/oficinainformes.h"
#include "support/referencias.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using Tipo = TipoReporteAlquileres;

class ReporteAlquileresTest : public ::testing::Test {
protected:
    // These are the base parameters: periods 202403 to 202404 in the first known currency, which
    // the expected texts print as "$".
    static ParametrosReporte marzoAbril()
    {
        ParametrosReporte p;
        p.fechainicio = QStringLiteral("202403");
        p.fechafin = QStringLiteral("202404");
        p.moneda = TMoneda::conocidas().at(0);
        return p;
    }

    ReporteAlquileres generar(Tipo tipo, const ParametrosReporte &p = marzoAbril())
    {
        return ReporteAlquileres::generar(oficina.db(), tipo, p);
    }

    // The report as its CSV export writes it.
    QString csv(const ReporteAlquileres &reporte)
    {
        // Every call writes to the same file name; the QTemporaryDir deletes the folder when the
        // fixture is destroyed.
        const QString archivo = carpeta.filePath(QStringLiteral("reporte.csv"));
        // An EXPECT is used here, so a failed export still goes on to be read back and compared,
        // and fails there too.
        EXPECT_TRUE(ExportarListaCSV(reporte.tabla(), archivo));
        return prueba::LeerTextoExportado(archivo);
    }

    // "folder month" of each row, in the report's order.
    static QStringList meses(const ReporteAlquileres &reporte)
    {
        QStringList lista;
        for (const FilaReporteAlquileres &f : reporte.filas())
            lista << f.codigo_interno + QLatin1Char(' ') + f.mes_pago;
        return lista;
    }

    prueba::OficinaInformes oficina;
    QTemporaryDir carpeta;
};

// Rows, commission split, desglose texts, truncation and totals of each
// report over March and April, in pesos.
TEST_F(ReporteAlquileresTest, CadaReporteComoSuReferencia)
{
    const std::pair<Tipo, const char *> casos[] = {
        {Tipo::Todos, "reporte_todos.csv"},
        {Tipo::Adeudados, "reporte_adeudados.csv"},
        {Tipo::Cobrados, "reporte_cobrados.csv"},
        {Tipo::PendientesPropietario, "reporte_pendientes.csv"},
    };
    for (const auto &[tipo, archivo] : casos) {
        SCOPED_TRACE(archivo);
        const ReporteAlquileres reporte = generar(tipo);
        // Compares the whole exported text with the named reference file.
        EXPECT_TRUE(prueba::CoincideConReferencia(csv(reporte), QString::fromLatin1(archivo)));
        // Also saves a PDF of each report, named after the reference file with ".csv" removed by
        // chopped(4).
        prueba::guardarPdf(*reporte.informe(EncabezadoInforme{}), QString::fromLatin1(archivo).chopped(4));
    }
}

TEST_F(ReporteAlquileresTest, ElEjemploDelMesDeAbril)
{
    const ReporteAlquileres todos = generar(Tipo::Todos);
    // Finds the April row of the example contract among all rows of the report.
    const auto abril = std::find_if(todos.filas().begin(), todos.filas().end(), [this](const FilaReporteAlquileres &f) {
        return f.idcontrato == oficina.ejemplo && f.mes_pago == QStringLiteral("202404");
    });
    ASSERT_NE(abril, todos.filas().end());
    EXPECT_EQ(abril->monto_total, prueba::monto("106000"));
    EXPECT_EQ(abril->monto_pagado, prueba::monto("106000"));
    EXPECT_EQ(abril->monto_debe, Monto());
    // The commission of 6050 on invoice A splits into 5000 net and 1050 VAT, at 21 % of 5000.
    EXPECT_EQ(abril->neto, prueba::monto("5000"));
    EXPECT_EQ(abril->impuesto, prueba::monto("1050"));
    EXPECT_EQ(abril->desglose(), QStringLiteral("(100000 + 2500 + 3500 - 0)"));
    // The owner gets 99950 + 0 − 3500 = 96450, as the owner breakdown below shows.
    EXPECT_EQ(abril->liquidacion_propietario, prueba::monto("96450"));
    EXPECT_EQ(abril->desglose_propietario(), QStringLiteral("(99950 + 0 - 3500)"));
    // The title names the report kind and gives the range with abbreviated month names.
    EXPECT_EQ(todos.titulo(), QStringLiteral("Alquileres devengados - Todos (Mar/2024 - Abr/2024)"));
}

// The month's amounts come from its first settlement even when a later row
// of the month holds other copies (the database would otherwise pick any).
TEST_F(ReporteAlquileresTest, ElMesTomaSusMontosDeLaPrimeraFila)
{
    // Puts different values into April's second settlement row. If the report read that row, the
    // expected 100000, 6050 and invoice A would not appear.
    oficina.db().ejecutar(QStringLiteral("UPDATE liquidaciones SET monto_alquiler = 1, honorarios = 1,"
                                         " tipo_factura_honorarios = 0 WHERE id = :id"),
                          {{QStringLiteral(":id"), oficina.segundaAbril}});
    for (const Tipo tipo : {Tipo::Todos, Tipo::Cobrados}) {
        const ReporteAlquileres reporte = generar(tipo);
        for (const FilaReporteAlquileres &f : reporte.filas()) {
            if (f.idcontrato == oficina.ejemplo && f.mes_pago == QStringLiteral("202404")) {
                EXPECT_EQ(f.monto_alquiler, prueba::monto("100000"));
                // 6050 is the commission before the split: 5000 net plus 1050 VAT.
                EXPECT_EQ(f.comision, prueba::monto("6050"));
                EXPECT_EQ(f.tipo_factura_honorarios, TipoFactura::A);
            }
        }
    }
}

TEST_F(ReporteAlquileresTest, AdeudadosProyectaLoQueFaltaYNoDejaLaTablaDeTrabajo)
{
    const ReporteAlquileres adeudados = generar(Tipo::Adeudados);
    // The unsettled contract twice, the rest of the partly paid April once,
    // March of the contract ending in May projected; paid months are gone.
    EXPECT_EQ(meses(adeudados), QStringList({"5 202403", "5 202404", "10 202403", "10 202404"}));
    // Index 1 is folder 5's April, where 10000 is paid and 20000 is still owed.
    const FilaReporteAlquileres &parcial = adeudados.filas().at(1);
    EXPECT_EQ(parcial.monto_pagado, prueba::monto("10000"));
    EXPECT_EQ(parcial.monto_debe, prueba::monto("20000"));
    // Index 2 is folder 10's March, the projected month: nothing is paid and 2000 is owed.
    EXPECT_EQ(adeudados.filas().at(2).monto_pagado, Monto());
    EXPECT_EQ(adeudados.filas().at(2).monto_debe, prueba::monto("2000"));
    // Generating the report uses a working table, and that table must not remain in the database
    // afterwards.
    EXPECT_FALSE(oficina.db().existeTabla(kTablaLiquidacionesTemporal));
}

TEST_F(ReporteAlquileresTest, FiltrosYOrden)
{
    struct Caso {
        const char *nombre;
        Tipo tipo;
        std::function<void(ParametrosReporte &)> ajustar;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {"factura A", Tipo::Todos, [](ParametrosReporte &p) { p.indicesFacturasSeleccionadas = {TipoFactura::A}; },
         {"1 202403", "1 202404"}},
        {"sin factura o C", Tipo::Todos,
         [](ParametrosReporte &p) { p.indicesFacturasSeleccionadas = {TipoFactura::Ninguna, TipoFactura::C}; },
         {"5 202403", "5 202404", "10 202403", "10 202404"}},
        {"propietario", Tipo::Cobrados, [this](ParametrosReporte &p) { p.idpropietario = oficina.ruiz; },
         {"2 202403", "2 202404", "5 202404"}},
        {"inmuebles", Tipo::Todos,
         [this](ParametrosReporte &p) { p.lista_idinmuebles = {oficina.avenida, oficina.cordoba}; },
         {"1 202403", "1 202404", "10 202403", "10 202404"}},
        {"dólares", Tipo::Cobrados, [](ParametrosReporte &p) { p.moneda = TMoneda::conocidas().at(1); }, {"3 202404"}},
        {"inquilino descendente", Tipo::Cobrados,
         [](ParametrosReporte &p) {
             // Sorting by tenant name in descending order puts folder 2 before folder 1, while the
             // months inside each folder stay in ascending order.
             p.ordenCampo = OrdenReporte::NombreInquilino;
             p.descendente = true;
         },
         {"2 202403", "2 202404", "1 202403", "1 202404", "5 202404"}},
        {"carpeta como número", Tipo::Adeudados,
         [](ParametrosReporte &p) {
             // Folders are compared as numbers, so 10 comes before 5 in descending order; compared
             // as text, "5" would come first.
             p.ordenCampo = OrdenReporte::Carpeta;
             p.descendente = true;
         },
         {"10 202403", "10 202404", "5 202403", "5 202404"}},
        {"pendientes ignoran el tipo de factura", Tipo::PendientesPropietario,
         [](ParametrosReporte &p) { p.indicesFacturasSeleccionadas = {TipoFactura::C}; }, {"2 202403", "5 202404"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every case starts from fresh March–April parameters before its adjustment is applied.
        ParametrosReporte p = marzoAbril();
        c.ajustar(p);
        EXPECT_EQ(meses(generar(c.tipo, p)), c.esperado);
    }
}

TEST_F(ReporteAlquileresTest, DivisionDeHonorariosDeCadaReporte)
{
    struct Caso {
        Tipo tipo;
        TipoFactura factura;
        const char *honorarios;
        const char *neto;
        const char *iva;
    };
    const Caso casos[] = {
        {Tipo::Todos, TipoFactura::Ninguna, "2500.505", "2500.51", "0"},
        {Tipo::Todos, TipoFactura::A, "121", "100", "21"},
        {Tipo::Todos, TipoFactura::A, "100.01", "82.65", "17.36"},
        {Tipo::Adeudados, TipoFactura::B, "121", "121", "0"},
        {Tipo::Adeudados, TipoFactura::C, "200", "200", "0"},
        {Tipo::Cobrados, TipoFactura::Ninguna, "2500.5", "2501", "0"},
        {Tipo::Cobrados, TipoFactura::A, "6050", "5000", "1050"},
        {Tipo::Cobrados, TipoFactura::B, "121", "100", "21"},
        {Tipo::Cobrados, TipoFactura::C, "200.125", "200.125", "0"},
        {Tipo::Cobrados, static_cast<TipoFactura>(7), "100", "0", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.honorarios) + " tipo " + std::to_string(static_cast<int>(c.factura)));
        const DivisionHonorarios d = DividirHonorariosReporte(c.tipo, c.factura, prueba::monto(c.honorarios));
        EXPECT_EQ(d.neto, prueba::monto(c.neto));
        EXPECT_EQ(d.impuesto, prueba::monto(c.iva));
    }
}

TEST_F(ReporteAlquileresTest, SinResultadosYRangoInvertido)
{
    ParametrosReporte p = marzoAbril();
    // Before any contract of the office starts.
    p.fechainicio = p.fechafin = QStringLiteral("202101");
    for (const Tipo tipo : {Tipo::Todos, Tipo::Adeudados, Tipo::Cobrados, Tipo::PendientesPropietario})
        EXPECT_TRUE(generar(tipo, p).vacio());
    EXPECT_EQ(ReporteAlquileres::MensajeSinResultados(Tipo::Adeudados),
              QStringLiteral("No se encontraron liquidaciones con las opciones elegidas."));
    EXPECT_EQ(ReporteAlquileres::MensajeSinResultados(Tipo::PendientesPropietario),
              QStringLiteral("No se encontraron liquidaciones pendientes para el rango de periodo seleccionado."));

    // A range whose start is after its end makes generation throw ErrorConversion.
    p.fechainicio = QStringLiteral("202405");
    p.fechafin = QStringLiteral("202404");
    EXPECT_THROW(generar(Tipo::Cobrados, p), ErrorConversion);
}

// A report of many rows lays out its pages by counting lines; only the pages
// asked for are drawn, and the totals come last.
TEST_F(ReporteAlquileresTest, PaginasDelInforme)
{
    const ReporteAlquileres todos = generar(Tipo::Todos);
    const std::unique_ptr<InformeBandas> informe = todos.informe(EncabezadoInforme{});
    ASSERT_EQ(informe->cantidadPaginas(), 1);
    // The report is laid out on landscape A4 paper.
    EXPECT_EQ(informe->tamanioPaginaMm(), kPapelA4ApaisadoMm);
    const QStringList textos = informe->pagina(0).textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("Alquileres devengados - Todos (Mar/2024 - Abr/2024)")));
    // The long address is cut to its first 32 characters followed by "...", with the tenant's name
    // on the next line.
    EXPECT_TRUE(textos.contains(QStringLiteral("Avenida Presidente Figueroa Alco...\nFernández, María")));
    EXPECT_TRUE(textos.contains(QStringLiteral("$ 106000.00\n(100000 + 2500 + 3500 - 0)")));
    EXPECT_TRUE(textos.contains(QStringLiteral("$ 1000.00")));
    // The row of 1000.00 appears without the breakdown line "(1000 + 0 + 0 - 0)".
    EXPECT_FALSE(textos.contains(QStringLiteral("$ 1000.00\n(1000 + 0 + 0 - 0)")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Totales:")));
}

}  // namespace
}  // namespace tenvora
