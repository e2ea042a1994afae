/*
 * Runs the CLI's reporting commands against one prepared office: accrued-rent reports with CSV and
 * PDF exports, the cash book, due dates, listings of people and contracts, and address labels. CSV
 * exports are compared with stored reference files, PDFs are checked by their header, and the
 * office's history records which reports ran. One test feeds many malformed or unsatisfiable
 * argument sets and checks that each one fails with its message, prints nothing and adds no
 * history entry. Exit status 2 marks arguments in the wrong form, and 1 marks a request the office
 * data cannot satisfy.
 */
#include "cli/corrida.h"

#include "settlements/oficinainformes.h"
#include "support/referencias.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::Corrida;

// tenvora-cli's reports, cash book, listings and labels over the office of
// the reports (today 15/04/2024).
class InformesCliTest : public ::testing::Test {
protected:
    // Passes the arguments through unchanged. Unlike the index tests, no --hoy is added, so a run
    // that needs a date gives it itself.
    Corrida correr(const QStringList &argumentos) { return prueba::correr(argumentos); }

    // Returns an object's keys sorted, so a row's key set can be compared with an expected list
    // written in display order.
    static QStringList claves(const QJsonValue &valor)
    {
        QStringList lista = valor.toObject().keys();
        lista.sort();
        return lista;
    }

    // Sorts a copy of the expected list so it lines up with the output of claves.
    static QStringList ordenadas(QStringList lista)
    {
        lista.sort();
        return lista;
    }

    prueba::OficinaInformes oficina;
};

TEST_F(InformesCliTest, ReporteConSusArchivos)
{
    const QString csv = oficina.ruta(QStringLiteral("todos.csv"));
    const QString pdf = oficina.ruta(QStringLiteral("todos.pdf"));
    // Covers 202403 to 202404 in pesos, writing both export files while also printing the JSON
    // result.
    const Corrida c = correr({"reporte", "todos", "--desde", "202403", "--hasta", "202404", "--moneda", "pesos",
                              "--csv", csv, "--pdf", pdf});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    const QJsonObject r = c.objeto();
    EXPECT_EQ(r.value("titulo").toString(), QStringLiteral("Alquileres devengados - Todos (Mar/2024 - Abr/2024)"));
    const QJsonArray filas = r.value("filas").toArray();
    ASSERT_EQ(filas.size(), 8);
    // The second row, April, must carry exactly these sixteen keys, no more and no fewer.
    EXPECT_EQ(claves(filas[1]), ordenadas({"carpeta", "inmueble", "propietario", "inquilino", "telefono", "mes", "cuota",
                                           "total", "pagado", "debe", "factura", "neto", "iva", "honorarios",
                                           "liquidacionPropietario", "desglose"}));
    const QJsonObject abril = filas[1].toObject();
    EXPECT_EQ(abril.value("total").toDouble(), 106000.0);
    EXPECT_EQ(abril.value("iva").toDouble(), 1050.0);
    EXPECT_EQ(abril.value("factura").toString(), QStringLiteral("A"));
    // The breakdown adds up to the total: 100000 + 2500 + 3500 - 0 = 106000.
    EXPECT_EQ(abril.value("desglose").toString(), QStringLiteral("(100000 + 2500 + 3500 - 0)"));
    EXPECT_EQ(claves(r.value("totales")), ordenadas({"total", "pagado", "debe", "neto", "iva", "honorarios"}));
    EXPECT_EQ(r.value("totales").toObject().value("debe").toDouble(), 54000.0);
    EXPECT_TRUE(prueba::CoincideConReferencia(prueba::LeerTextoExportado(csv), QStringLiteral("reporte_todos.csv")));
    QFile archivo(pdf);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // Only the first five bytes are compared, which is enough to tell a PDF was written without
    // pinning its content.
    EXPECT_TRUE(archivo.read(5) == "%PDF-");
    // One report run leaves exactly one history entry, naming the period.
    EXPECT_EQ(oficina.historial(), QStringList{"Generación reporte: 202403 a 202404|0|0"});
}

TEST_F(InformesCliTest, PendientesYResultadoVacio)
{
    // Lowercase pesos above and Pesos here are both accepted as the currency.
    const Corrida pendientes =
        correr({"reporte", "pendientes", "--desde", "202403", "--hasta", "202404", "--moneda", "Pesos"});
    ASSERT_EQ(pendientes.estado, 0) << pendientes.errores.toStdString();
    const QJsonArray filas = pendientes.objeto().value("filas").toArray();
    ASSERT_EQ(filas.size(), 2);
    // This report's rows carry a comision field and no debe, so the set of columns depends on the
    // kind of report.
    EXPECT_EQ(filas[0].toObject().value("comision").toDouble(), 100.0);
    EXPECT_FALSE(filas[0].toObject().contains("debe"));

    // A period with no data still exits with 0. The rows come back empty, and a message explains
    // why.
    const Corrida vacio = correr({"reporte", "cobrados", "--desde", "202101", "--hasta", "202102", "--moneda", "Pesos"});
    ASSERT_EQ(vacio.estado, 0) << vacio.errores.toStdString();
    EXPECT_TRUE(vacio.objeto().value("filas").toArray().isEmpty());
    EXPECT_EQ(vacio.objeto().value("mensaje").toString(),
              QStringLiteral("No se encontraron liquidaciones con las opciones elegidas."));
}

// Bad input is refused with its message and writes nothing.
TEST_F(InformesCliTest, EntradasRechazadas)
{
    struct Caso {
        QStringList argumentos;
        int estado;
        const char *mensaje;
    };
    // Form is checked before data. The first case also omits --moneda but fails with status 2 on
    // --desde, while the fifth is well formed and fails with 1 because the office holds more than
    // one currency. A well-shaped date such as 31/02/2024 is still refused, and etiquetas without
    // --pdf is a usage error.
    const Caso casos[] = {
        {{"reporte", "todos", "--desde", "2024-03", "--hasta", "202404"}, 2, "--desde debe tener el formato aaaamm"},
        {{"reporte", "otros", "--desde", "202403", "--hasta", "202404"}, 2, "El reporte debe ser"},
        {{"reporte", "todos", "--desde", "202403", "--hasta", "202404", "--tipos-factura", "1,5"}, 2, "de 0 a 3"},
        {{"reporte", "todos", "--desde", "202403", "--hasta", "202404", "--moneda", "yenes"}, 2, "--moneda debe ser"},
        {{"reporte", "todos", "--desde", "202403", "--hasta", "202404"}, 1, "más de una moneda"},
        {{"reporte", "todos", "--desde", "202405", "--hasta", "202404", "--moneda", "Pesos"}, 1, "El período desde no puede ser posterior"},
        {{"vencimientos", "--desde", "31/02/2024"}, 2, "--desde debe ser una fecha dd/mm/aaaa"},
        {{"caja", "--periodo", "anteayer"}, 2, "--periodo debe ser"},
        {{"caja", "--usuario", "nadie"}, 1, "No existe el usuario nadie."},
        {{"listado", "clientes"}, 2, "El listado debe ser"},
        {{"etiquetas", "garantes", "--pdf", "x.pdf"}, 2, "El tipo de etiquetas debe ser"},
        {{"etiquetas", "propietarios"}, 2, "--pdf"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.argumentos.join(' ').toStdString());
        const Corrida r = correr(c.argumentos);
        EXPECT_EQ(r.estado, c.estado);
        EXPECT_TRUE(r.errores.contains(QString::fromUtf8(c.mensaje))) << r.errores.toStdString();
        EXPECT_TRUE(r.salida.isEmpty());
    }
    // No refused run added a history entry.
    EXPECT_TRUE(oficina.historial().isEmpty());
}

TEST_F(InformesCliTest, CajaConPeriodoYArchivo)
{
    const QString csv = oficina.ruta(QStringLiteral("caja.csv"));
    // --hoy 20240415 makes mes-actual mean April 2024.
    const Corrida c = correr({"--hoy", "20240415", "caja", "--periodo", "mes-actual", "--csv", csv});
    ASSERT_EQ(c.estado, 0) << c.errores.toStdString();
    const QJsonObject r = c.objeto();
    EXPECT_EQ(r.value("registros").toInt(), 5);
    const QJsonObject t = r.value("totales").toObject();
    EXPECT_EQ(t.value("cobradoInquilinos").toDouble(), 117000.0);
    EXPECT_EQ(t.value("pagadoPropietarios").toDouble(), 97329.0);
    EXPECT_EQ(t.value("honorarios").toDouble(), 6171.0);
    const QJsonArray filas = r.value("filas").toArray();
    const QJsonObject segunda = filas[1].toObject();  // paid by the tenant, the owner not paid yet
    EXPECT_EQ(segunda.value("idcontrato").toInteger(), oficina.terminaPronto);
    EXPECT_EQ(segunda.value("cobradoInquilino").toDouble(), 10000.0);
    // The owner's side of this row comes back as JSON null rather than 0.
    EXPECT_TRUE(segunda.value("pagadoPropietario").isNull());
    EXPECT_TRUE(segunda.value("pagoPropietario").isNull());
    EXPECT_EQ(filas[4].toObject().value("idliquidacion").toInteger(), oficina.segundaAbril);
    EXPECT_EQ(filas[4].toObject().value("neto").toDouble(), 5000.0);
    EXPECT_TRUE(prueba::CoincideConReferencia(prueba::LeerTextoExportado(csv), QStringLiteral("caja_abril.csv")));

    // The person and currency filters narrow the same April range: two records for sosa, and 50000
    // collected on the first dollar row.
    const Corrida persona = correr({"caja", "--desde", "01/04/2024", "--hasta", "30/04/2024", "--persona", "sosa"});
    EXPECT_EQ(persona.objeto().value("registros").toInt(), 2);
    const Corrida dolares = correr({"caja", "--desde", "01/04/2024", "--hasta", "30/04/2024", "--moneda", "Dolares"});
    EXPECT_EQ(dolares.objeto().value("filas").toArray()[0].toObject().value("cobradoInquilino").toDouble(), 50000.0);
}

TEST_F(InformesCliTest, VencimientosListadosYEtiquetas)
{
    // Only one due date, 10/05/2024, falls within April and May.
    const Corrida v = correr({"vencimientos", "--desde", "01/04/2024", "--hasta", "31/05/2024"});
    ASSERT_EQ(v.estado, 0) << v.errores.toStdString();
    ASSERT_EQ(v.lista().size(), 1);
    EXPECT_EQ(v.lista()[0].toObject().value("fechaVencimiento").toString(), QStringLiteral("10/05/2024"));

    const QString csv = oficina.ruta(QStringLiteral("inquilinos.csv"));
    const Corrida inquilinos = correr({"listado", "inquilinos", "--csv", csv});
    ASSERT_EQ(inquilinos.estado, 0) << inquilinos.errores.toStdString();
    EXPECT_EQ(inquilinos.objeto().value("filas").toArray().size(), 4);
    EXPECT_TRUE(prueba::CoincideConReferencia(prueba::LeerTextoExportado(csv), QStringLiteral("listado_inquilinos.csv")));
    // Active: the tenants of contracts not ended (Sosa's one contract is rescinded, the other runs).
    const Corrida activos = correr({"listado", "inquilinos", "--activos"});
    EXPECT_EQ(activos.objeto().value("filas").toArray().size(), 4);
    const Corrida garantes = correr({"listado", "garantes", "--activos"});
    EXPECT_EQ(garantes.objeto().value("filas").toArray().size(), 1);

    const Corrida contratos = correr({"listado", "contratos", "--activos"});
    ASSERT_EQ(contratos.estado, 0) << contratos.errores.toStdString();
    EXPECT_EQ(contratos.objeto().value("filas").toArray().size(), 5);  // all but the rescinded one

    const QString pdf = oficina.ruta(QStringLiteral("etiquetas.pdf"));
    const Corrida e = correr({"etiquetas", "propietarios", "--pdf", pdf});
    ASSERT_EQ(e.estado, 0) << e.errores.toStdString();
    // The two owner labels fit on a single page.
    EXPECT_EQ(e.objeto().value("etiquetas").toInt(), 2);
    EXPECT_EQ(e.objeto().value("paginas").toInt(), 1);
    EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace
}  // namespace tenvora
