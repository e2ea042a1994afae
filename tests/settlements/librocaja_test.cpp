/*
 * Tests the cash book listing over a prepared office whose settlements have separate dates for the
 * tenant payment and the owner payment. LibroCaja::listar reads rows for a FiltroCaja of date
 * range, currency and optional property, person and user; LibroCaja::celdas formats one line and
 * totales adds them up. Each side of a row is listed only when its own date is in range, and fees
 * go on the owner side of the row that completes the month. The file also checks the CSV export
 * against a reference, the date ranges of named periods and the fee split by invoice type.
 */
#include "core/exportacioncsv.h"
#include "settlements/divisionhonorarios.h"
#include "settlements/librocaja.h"
#include "settlements/oficinainformes.h"
#include "support/referencias.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

class LibroCajaTest : public ::testing::Test {
protected:
    // Dates are yyyymmdd text, and the currency is the first known one, which the April test
    // treats as pesos.
    static FiltroCaja filtro(const char *desde, const char *hasta)
    {
        FiltroCaja f;
        f.desde = QString::fromLatin1(desde);
        f.hasta = QString::fromLatin1(hasta);
        f.moneda = TMoneda::conocidas().at(0);
        return f;
    }

    LibroCaja listar(const FiltroCaja &f) { return LibroCaja::listar(oficina.db(), f); }

    // Each line as "folder/instalment: collected | paid to the owner | fees".
    static QStringList resumen(const LibroCaja &libro)
    {
        QStringList lineas;
        for (const LineaCaja &l : libro.lineas()) {
            const QStringList c = LibroCaja::celdas(l);
            lineas << QStringLiteral("%1: %2 | %3 | %4")
                          .arg(l.carpeta, c[LibroCaja::CobradoInquilino], c[LibroCaja::PagadoPropietario],
                               c[LibroCaja::Honorarios]);
        }
        return lineas;
    }

    // Writes one audit line with a fixed session user name; only the user id, action text and date
    // matter to the filter.
    void auditar(qint64 idusuario, const QString &accion, qint64 idliquidacion, const char *fecha)
    {
        oficina.db().insertar(QStringLiteral("INSERT INTO historial_acciones (fecha, accion, idliquidacion,"
                                             " idusuario_sesion, usuario_sesion) VALUES (:f, :a, :l, :u, 'x')"),
                              {{QStringLiteral(":f"), QString::fromLatin1(fecha)},
                               {QStringLiteral(":a"), accion},
                               {QStringLiteral(":l"), idliquidacion},
                               {QStringLiteral(":u"), idusuario}});
    }

    prueba::OficinaInformes oficina;
};

// April in pesos: both sides of each row, the owner's settlement and the
// commission on the row that completes the month, every column.
TEST_F(LibroCajaTest, AbrilComoSuReferencia)
{
    const LibroCaja libro = listar(filtro("20240401", "20240430"));
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("caja.csv"));
    ASSERT_TRUE(ExportarListaCSV(libro.tabla(true), archivo));
    EXPECT_TRUE(prueba::CoincideConReferencia(prueba::LeerTextoExportado(archivo), QStringLiteral("caja_abril.csv")));
    const TotalesCaja t = libro.totales();
    EXPECT_EQ(t.cobradoInquilinos, prueba::monto("117000"));
    EXPECT_EQ(t.pagadoPropietarios, prueba::monto("97329"));
    // neto plus iva gives honorarios: 5121 + 1050 = 6171.
    EXPECT_EQ(t.neto, prueba::monto("5121"));
    EXPECT_EQ(t.iva, prueba::monto("1050"));
    EXPECT_EQ(t.honorarios, prueba::monto("6171"));
}

TEST_F(LibroCajaTest, ElEjemploDeAbril)
{
    FiltroCaja f = filtro("20240415", "20240420");
    f.inmueble = QStringLiteral("córdoba");
    const LibroCaja libro = listar(f);
    // Two rows of folder 1: collected 60000 + 46000 = 106000, paid out 60000 + 36450 = 96450, and
    // only the row completing the month carries the 6050 fee.
    EXPECT_EQ(resumen(libro), QStringList({"1: 60000.00 | 60000.00 | ", "1: 46000.00 | 36450.00 | 6050.00"}));
    const QStringList segunda = LibroCaja::celdas(libro.lineas().at(1));
    EXPECT_EQ(segunda[LibroCaja::Neto], QStringLiteral("5000.00"));
    // 21 % of the 5000 net is 1050, and 5000 + 1050 = 6050.
    EXPECT_EQ(segunda[LibroCaja::Iva], QStringLiteral("1050.00"));
    EXPECT_EQ(segunda[LibroCaja::Periodo], QStringLiteral("Abril 24"));
    const TotalesCaja t = libro.totales();
    EXPECT_EQ(t.cobradoInquilinos, prueba::monto("106000"));
    EXPECT_EQ(t.pagadoPropietarios, prueba::monto("96450"));
    EXPECT_EQ(t.neto, prueba::monto("5000"));
    EXPECT_EQ(t.iva, prueba::monto("1050"));
    EXPECT_EQ(t.honorarios, prueba::monto("6050"));
}

TEST_F(LibroCajaTest, CadaLadoSegunSuFecha)
{
    struct Caso {
        const char *nombre;
        const char *desde;
        const char *hasta;
        QStringList esperado;
    };
    // Each case names which side falls in the range; a side dated outside shows as an empty cell.
    const std::vector<Caso> casos = {
        {"cobrado en el rango, liquidado al propietario después", "20240418", "20240418", {"2: 400.00 |  | "}},
        {"liquidado al propietario en el rango, cobrado antes", "20240406", "20240406", {"2:  | 600.00 | "}},
        {"el mes pagado en una fila exacta", "20240312", "20240312", {"1:  | 93950.00 | 6050.00"}},
        {"la fila que completa el mes, liquidada después del rango", "20240403", "20240420",
         {"2: 600.00 | 600.00 | ", "5: 10000.00 |  | ", "1: 60000.00 | 60000.00 | ", "2: 400.00 |  | ",
          "1: 46000.00 | 36450.00 | 6050.00"}},
        {"sin movimientos", "20240101", "20240131", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(resumen(listar(filtro(c.desde, c.hasta))), c.esperado);
    }
}

TEST_F(LibroCajaTest, MonedasYTextosEnlazados)
{
    struct Caso {
        const char *nombre;
        std::function<void(FiltroCaja &)> ajustar;
        QStringList carpetas;
    };
    const std::vector<Caso> casos = {
        {"dólares", [](FiltroCaja &f) { f.moneda = TMoneda::conocidas().at(1); }, {"3"}},
        {"euros, sin contratos", [](FiltroCaja &f) { f.moneda = TMoneda::conocidas().at(2); }, {}},
        {"inmueble", [](FiltroCaja &f) { f.inmueble = QStringLiteral("LAVALLE 5"); }, {"2", "5", "2"}},
        {"inquilino", [](FiltroCaja &f) { f.persona = QStringLiteral("peña"); }, {"5", "1", "1"}},
        {"propietario", [](FiltroCaja &f) { f.persona = QStringLiteral("ruiz, j"); }, {"2", "5", "2"}},
        {"comillas", [](FiltroCaja &f) { f.persona = QStringLiteral("O\"Brien' OR 1=1 --"); }, {}},
        {"comodín", [](FiltroCaja &f) { f.inmueble = QStringLiteral("%"); }, {"2", "5", "1", "2", "1"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        FiltroCaja f = filtro("20240401", "20240430");
        c.ajustar(f);
        const LibroCaja libro = listar(f);
        QStringList carpetas;
        for (const LineaCaja &l : libro.lineas())
            carpetas << l.carpeta;
        EXPECT_EQ(carpetas, c.carpetas);
        if (c.carpetas.isEmpty()) {
            // An empty listing must still total to a zero Monto.
            EXPECT_EQ(libro.totales().cobradoInquilinos, Monto());
        }
    }
}

// The user filter follows the "Fechas Liquidacion" audit lines written in
// the same range.
TEST_F(LibroCajaTest, UsuarioPorSusLineasDeAuditoria)
{
    // Matches the action text for user 7 within the range.
    auditar(7, QStringLiteral("Fechas Liquidacion. ID=1 , F-Inq: 15/04/2024 , F-Prop: 20/04/2024"), oficina.primeraAbril,
            "20240415");
    // User 8's only matching action is dated May, outside the range, and its April line is a
    // different action, so nothing is listed for 8.
    auditar(8, QStringLiteral("Montos Liquidacion. ID=2 , M-Alq: 100000"), oficina.segundaAbril, "20240420");
    auditar(8, QStringLiteral("Fechas Liquidacion. ID=2 , F-Inq: 20/04/2024"), oficina.segundaAbril, "20240501");
    // A prefix before "Fechas Liquidacion" still matches, so user 9 gets the second April row.
    auditar(9, QStringLiteral("Act. Fechas Liquidacion. ID=2 , F-Inq: 20/04/2024"), oficina.segundaAbril, "20240420");
    const std::pair<qint64, QStringList> casos[] = {
        {7, {"1: 60000.00 | 60000.00 | "}},
        {8, {}},
        {9, {"1: 46000.00 | 36450.00 | 6050.00"}},
    };
    for (const auto &[usuario, esperado] : casos) {
        SCOPED_TRACE(usuario);
        FiltroCaja f = filtro("20240401", "20240430");
        f.idusuario = usuario;
        EXPECT_EQ(resumen(listar(f)), esperado);
    }
}

TEST_F(LibroCajaTest, PeriodosConHoyFijo)
{
    struct Caso {
        PeriodoCaja periodo;
        QDate hoy;
        QDate desde;
        QDate hasta;
    };
    const QDate domingo(2024, 4, 21);
    const QDate primeroDeMarzo(2024, 3, 1);  // a Friday of a leap year
    const Caso casos[] = {
        {PeriodoCaja::Hoy, domingo, domingo, domingo},
        {PeriodoCaja::Ayer, primeroDeMarzo, QDate(2024, 2, 29), QDate(2024, 2, 29)},
        {PeriodoCaja::Ultimos7Dias, domingo, QDate(2024, 4, 14), domingo},
        {PeriodoCaja::SemanaActual, domingo, QDate(2024, 4, 15), domingo},
        {PeriodoCaja::SemanaActual, primeroDeMarzo, QDate(2024, 2, 26), QDate(2024, 3, 3)},
        {PeriodoCaja::SemanaPasada, domingo, QDate(2024, 4, 8), QDate(2024, 4, 14)},
        {PeriodoCaja::Ultimos30Dias, primeroDeMarzo, QDate(2024, 1, 31), primeroDeMarzo},
        {PeriodoCaja::MesActual, primeroDeMarzo, primeroDeMarzo, QDate(2024, 3, 31)},
        {PeriodoCaja::MesPasado, primeroDeMarzo, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {PeriodoCaja::MesPasado, QDate(2024, 1, 15), QDate(2023, 12, 1), QDate(2023, 12, 31)},
    };
    for (const Caso &c : casos) {
        // The trace text indexes TextosPeriodoCaja by the enum value, so that list must follow the
        // enum order.
        SCOPED_TRACE(TextosPeriodoCaja().at(static_cast<int>(c.periodo)).toStdString() + " " +
                     c.hoy.toString(Qt::ISODate).toStdString());
        const auto [desde, hasta] = RangoPeriodoCaja(c.periodo, c.hoy);
        EXPECT_EQ(desde, c.desde);
        EXPECT_EQ(hasta, c.hasta);
    }
}

TEST(DivisionHonorariosTest, FacturaASeparaElIva)
{
    // Invoice A splits 121 into 100 net and 21 of 21 % tax; every other type keeps it all as net.
    const DivisionHonorarios a = DividirHonorarios(TipoFactura::A, prueba::monto("121"));
    EXPECT_EQ(a.neto, prueba::monto("100"));
    EXPECT_EQ(a.impuesto, prueba::monto("21"));
    for (const TipoFactura otra : {TipoFactura::Ninguna, TipoFactura::B, TipoFactura::C}) {
        const DivisionHonorarios d = DividirHonorarios(otra, prueba::monto("121"));
        EXPECT_EQ(d.neto, prueba::monto("121"));
        EXPECT_EQ(d.impuesto, Monto());
    }
}

}  // namespace
}  // namespace tenvora
