/*
 * Tests ListaComprobantesElectronicos over four stored vouchers: a filter is set, filtrar runs,
 * and comprobantes, tabla, motivoSinReporte, reporte and libroIva all work on the rows filtrar
 * left.
 */
#include "invoicing/listacomprobantes.h"

#include "documents/listadotabular.h"
#include "documents/reportelistado.h"
#include "support/afip/oficinafacturacion.h"

#include <gtest/gtest.h>

using namespace tenvora;
using namespace tenvora::prueba;

namespace {

// Four vouchers, oldest first: two approved B of December (one RG 4004),
// a rejected one and an approved C of another issuer in January.
class ListaComprobantesTest : public ::testing::Test {
public:
    // rechazado keeps the number FacturaBPrueba gives it, which the list shows as 0; c changes
    // type, point, date, issuer and client, then recomputes its amounts as a C voucher.
    ListaComprobantesTest()
    {
        TComprobanteE b = FacturaBPrueba(QStringLiteral("Consumidor Final"), 1000);
        b.numero = 7;
        guardar(b, "A");
        TComprobanteE rg4004 = FacturaBPrueba(QStringLiteral("Consumidor Final"), 100);
        rg4004.numero = 8;
        rg4004.fechaEmision = QStringLiteral("20261220");
        rg4004.opcionales = {{QStringLiteral("17"), QStringLiteral("1")}};
        guardar(rg4004, "A");
        TComprobanteE rechazado = FacturaBPrueba(QStringLiteral("Consumidor Final"), 50);
        guardar(rechazado, "R");
        TComprobanteE c = FacturaBPrueba(QStringLiteral("Consumidor Final"), 300);
        c.tipo = 11;
        c.puntoDeVenta = 12;
        c.numero = 1;
        c.fechaEmision = QStringLiteral("20270105");
        c.emisorCUIT = QStringLiteral("30712345673");
        c.clienteNroDocumento = QStringLiteral("20333333334");
        c.llenarImportesFacturaC(Monto::desdeEntero(300));
        guardar(c, "A");
    }
    // Works on a copy: stores it, then records the result and a fixed CAE on that copy in a second
    // call, the way an AFIP answer is saved.
    void guardar(TComprobanteE c, const char *resultado)
    {
        ComprobantesFE comprobantes(datos.db());
        comprobantes.guardarComprobante(c);
        c.caeResultado = QString::fromLatin1(resultado);
        c.cae = QStringLiteral("76000000000001");
        comprobantes.guardarResultadoCAE(c);
    }
    // Numbers of the listed vouchers, in list order, after applying filtro.
    QList<qint64> numeros(const FiltroListaComprobantes &filtro)
    {
        lista.filtro = filtro;
        lista.filtrar();
        QList<qint64> n;
        for (const TComprobanteE &c : lista.comprobantes())
            n << c.numero;
        return n;
    }

    OficinaFacturacion datos;
    ListaComprobantesElectronicos lista{datos.db()};
};

TEST_F(ListaComprobantesTest, FiltrosNuevosPrimeroYSoloAprobados)
{
    struct Caso {
        const char *nombre;
        FiltroListaComprobantes filtro;
        QList<qint64> numeros;
    };
    // Expected orders follow reverse insertion, so the January C voucher comes first and the
    // rejected one sits between it and 8; dates are dd/MM/yyyy and a two-digit year is ignored;
    // point of sale '2' matches both 2 and 12.
    const Caso casos[] = {
        {"todos los aprobados", {}, {1, 8, 7}},
        {"solo desde", {.desde = QStringLiteral("15/12/2026")}, {1, 8}},
        {"solo hasta", {.hasta = QStringLiteral("15/12/2026")}, {7}},
        {"fecha incompleta no filtra", {.desde = QStringLiteral("15/12/26")}, {1, 8, 7}},
        {"tipo", {.tipo = 11}, {1}},
        {"punto de venta contiene", {.puntoDeVenta = QStringLiteral("2")}, {1, 8, 7}},
        {"cliente contiene", {.cuitCliente = QStringLiteral("3333")}, {1}},
        {"emisor", {.cuitEmisor = QStringLiteral("30712345673")}, {1}},
        {"con rechazados", {.todos = true}, {1, 0, 8, 7}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(numeros(c.filtro), c.numeros) << c.nombre;
    // The count reflects the last filter, the one that included the rejected voucher.
    EXPECT_EQ(lista.totalRegistros(), QStringLiteral("Total Registros: 4"));
}

TEST_F(ListaComprobantesTest, ColumnasColoresYReporteDeUnSoloEmisor)
{
    // Position 1 is voucher 8, the RG 4004 one.
    ASSERT_EQ(numeros({}), (QList<qint64>{1, 8, 7}));
    // Cells: date, 4-digit point, 8-digit number, title, issuer CUIT, net, VAT and total with two
    // decimals, client document, an empty column and the result.
    EXPECT_EQ(ListaComprobantesElectronicos::celdas(lista.comprobantes().at(1)),
              (QStringList{"20/12/2026", "0002", "00000008", "FACTURA B", "20123456786", "82.64", "17.35", "100.00",
                           "12345678", "", "A"}));
    // The RG 4004 row is tinted, while the plain approved B at position 2 is white.
    EXPECT_EQ(ListaComprobantesElectronicos::colorFila(lista.comprobantes().at(1)), qRgb(238, 238, 255));
    EXPECT_EQ(ListaComprobantesElectronicos::colorFila(lista.comprobantes().at(2)), qRgb(255, 255, 255));
    EXPECT_EQ(lista.tabla().filas.size(), 3u);
    EXPECT_EQ(lista.tabla().columnas.at(10).titulo, QStringLiteral("Resultado"));

    // With two issuers listed, or with no rows, motivoSinReporte explains why no report is made; a
    // single issuer clears it.
    EXPECT_EQ(lista.motivoSinReporte(), ListaComprobantesElectronicos::kVariosEmisores);
    EXPECT_EQ(numeros({.desde = QStringLiteral("01/02/2027")}), QList<qint64>{});
    EXPECT_EQ(lista.motivoSinReporte(), QStringLiteral("No hay información para mostrar"));

    numeros({.cuitEmisor = QStringLiteral("20123456786")});
    ASSERT_TRUE(lista.motivoSinReporte().isEmpty());
    const auto reporte = lista.reporte({});
    const ListadoTabular &l = reporte->listado();
    ASSERT_EQ(l.cantidadFilas(), 2);
    EXPECT_EQ(l.celdas(0).mid(6), (QStringList{"$ 82.64", "$ 17.35", "$ 100.00"}));
    // Money columns from index 6 get a '$ ' prefix; the summary adds both rows: 826.45 + 82.64 =
    // 909.09 net, 173.55 + 17.35 = 190.90 VAT, 1000 + 100 = 1100.00 total.
    EXPECT_EQ(l.resumen().mid(6), (QStringList{"$ 909.09", "$ 190.90", "$ 1100.00"}));
}

TEST_F(ListaComprobantesTest, ArchivosDeIntercambioDeLasFilasVistasEnOrden)
{
    numeros({});
    const LibroIvaVentas libro = lista.libroIva();
    // The C voucher and the RG 4004 one stay out: only number 7 is left.
    EXPECT_EQ(libro.registros, 1);
    // The number field starts at byte 16, after 8 of date, 3 of type and 5 of point of sale, and
    // is 20 digits wide.
    EXPECT_EQ(libro.ventas.mid(16, 20), QByteArray("00000000000000000007"));
    EXPECT_TRUE(ListaComprobantesElectronicos::avisoLibroIva().startsWith(QStringLiteral("Con esta acción")));
}

}  // namespace
