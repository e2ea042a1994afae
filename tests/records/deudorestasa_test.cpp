/*
 * Checks two bill reports against one OficinaServicios fixture: DeudoresTasa, which lists owed
 * bills of one kind over a month range with totals per currency, and ListadoServiciosContrato,
 * which lays out one contract's bills by month and kind. The fixture writes people, properties,
 * three contracts, their settled months and their bills. Each report is then loaded from o.db()
 * with cargar and read back through its rows, cells and totals.
 */
#include "records/deudorestasa.h"
#include "records/listadoservicioscontrato.h"

#include "records/serviciosprueba.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaServicios;

// Three contracts whose folder numbers sort differently as text and as numbers,
// with bills of several kinds, states and months.
class DeudoresTest : public ::testing::Test {
protected:
    DeudoresTest()
    {
        // The owner is created with tipo 1 and owns the first two properties; the third has none,
        // which leaves its owner cell empty.
        const qint64 dueno = o.persona({.tipo = 1, .apellido = "Gómez", .nombre = "Luis"});
        const qint64 ana = o.persona({.apellido = "Pérez", .nombre = "Ana", .telefono = "4555-1234"});
        const qint64 beto = o.persona({.apellido = "Ruiz", .nombre = "Beto"});
        // A surname with quotes checks that names reach the cells unchanged.
        const qint64 carla = o.persona({.apellido = "Sosa \"la tana\"", .nombre = "Carla", .telefono = "15-2"});
        // Folder codes 9, 10 and 100 sort as 10, 100, 9 in text order; the rows below come out as
        // 9, 10, 100.
        c9 = o.contrato({.codigo = "9",
                         .codigo2 = "A-9",
                         .inmueble = o.inmueble(
                             {.propietario = dueno, .calle = "San Martín", .numero = "120", .piso = "3", .depto = "B"}),
                         .inquilino = ana,
                         .vencimiento = "20261231",
                         .simbolo = "$"},
                        0);
        c10 = o.contrato({.codigo = "10",
                          .inmueble = o.inmueble({.propietario = dueno, .calle = "Mitre", .numero = "55"}),
                          .inquilino = beto,
                          .vencimiento = "20261231"},
                         0);
        c100 = o.contrato({.codigo = "100",
                           .inmueble = o.inmueble({.calle = "Paz", .numero = "1"}),
                           .inquilino = carla,
                           .vencimiento = "20261231",
                           .simbolo = "U$D"},
                          0);

        const qint64 c9feb = o.mesLiquidado(c9, QStringLiteral("202402"));
        const qint64 c9mar = o.mesLiquidado(c9, QStringLiteral("202403"));
        // Two settlements of the same month let the contract listing show which one's bills it
        // takes.
        const qint64 c9mar2 = o.mesLiquidado(c9, QStringLiteral("202403")); // a second payment of March
        const qint64 c10ene = o.mesLiquidado(c10, QStringLiteral("202401"));
        const qint64 c10mar = o.mesLiquidado(c10, QStringLiteral("202403"));
        const qint64 c100mar = o.mesLiquidado(c100, QStringLiteral("202403"));
        const qint64 c100abr = o.mesLiquidado(c100, QStringLiteral("202404"));

        // Kind 2 ("Agua"), owed: these are the debtors of February to April.
        o.tasa(c9mar, 2, 1, 1500.10, QStringLiteral("20240315"));
        // Arguments are settlement, bill kind, state, amount and an optional due date; February's
        // bill is written after March's, so the expected order comes from the report, not from
        // insertion.
        o.tasa(c9feb, 2, 1, 0.20, QStringLiteral("20240215"));
        // No due date: this debtor's date cell is empty.
        o.tasa(c10mar, 2, 1, 99.99);
        o.tasa(c100abr, 2, 1, 0.01, QStringLiteral("20240420"));
        o.tasa(c100mar, 2, 1, 1000);
        // Not listed: other states, other kinds, outside the range.
        o.tasa(c9mar2, 2, 3, 70);
        o.tasa(c9mar, 2, 2, 80);
        o.tasa(c10mar, 2, 4, 90);
        o.tasa(c10mar, 3, 1, 100);
        // January is owed but before the range used in FilasOrdenYTotal; the range test finds it
        // alone.
        o.tasa(c10ene, 2, 1, 110);
        o.tasa(c9mar2, 1, 3, 120, QStringLiteral("20240310"));
    }

    OficinaServicios o;
    qint64 c9 = 0, c10 = 0, c100 = 0;
};

TEST_F(DeudoresTest, FilasOrdenYTotal)
{
    // Kind 2 from February to April 2024; the name is only used in the title.
    DeudoresTasa deudores(2, QStringLiteral("Agua"), QStringLiteral("202402"), QStringLiteral("202404"));
    deudores.cargar(o.db());
    EXPECT_EQ(deudores.titulo(), QStringLiteral("Listado deudores Agua (Feb/2024 - Abr/2024)"));

    std::vector<QStringList> celdas;
    // celdas is static and turns one row into its printed cells.
    for (const FilaDeudorTasa &f : deudores.filas())
        celdas.push_back(DeudoresTasa::celdas(f));
    // Cells: folder code with the second code on a new line, tenant as surname, name and phone on
    // a new line, owner, address parts joined by spaces, symbol and two-decimal amount, due date
    // or empty, and month.
    const std::vector<QStringList> esperadas = {
        {"9\nA-9", QStringLiteral("Pérez, Ana\n4555-1234"), QStringLiteral("Gómez, Luis"), QStringLiteral("San Martín 120 3 B"),
         "$ 0.20", "15/02/2024", "Feb/2024"},
        {"9\nA-9", QStringLiteral("Pérez, Ana\n4555-1234"), QStringLiteral("Gómez, Luis"), QStringLiteral("San Martín 120 3 B"),
         "$ 1500.10", "15/03/2024", "Mar/2024"},
        {"10", "Ruiz, Beto", QStringLiteral("Gómez, Luis"), "Mitre 55", "$ 99.99", "", "Mar/2024"},
        {"100", "Sosa \"la tana\", Carla\n15-2", "", "Paz 1", "U$D 1000.00", "", "Mar/2024"},
        {"100", "Sosa \"la tana\", Carla\n15-2", "", "Paz 1", "U$D 0.01", "20/04/2024", "Abr/2024"},
    };
    EXPECT_EQ(celdas, esperadas);
    EXPECT_EQ(DeudoresTasa::titulosColumnas().size(), esperadas.front().size());

    // total adds every row whatever its currency: 1600.29 in $ plus 1000.01 in U$D gives 2600.30.
    EXPECT_EQ(deudores.total().texto(2), QStringLiteral("2600.30"));
    const std::map<QString, Monto> totales = deudores.totalesPorMoneda();
    ASSERT_EQ(totales.size(), 2u);
    EXPECT_EQ(totales.at(QStringLiteral("$")).texto(2), QStringLiteral("1600.29"));
    EXPECT_EQ(totales.at(QStringLiteral("U$D")).texto(2), QStringLiteral("1000.01"));
}

TEST_F(DeudoresTest, RangosYTasasSinDeudores)
{
    struct Caso {
        int tipo;
        const char *desde;
        const char *hasta;
        int filas;
        const char *total;
    };
    // January finds only c10's 110; March sums 1500.10 + 99.99 + 1000 = 2600.09; May onward has no
    // bills; kind 3 finds the owed 100; kind 1's only bill is in state 3; a range whose start
    // follows its end gives no rows and a zero total.
    const std::vector<Caso> casos = {
        {2, "202401", "202401", 1, "110.00"}, {2, "202403", "202403", 3, "2600.09"},
        {2, "202405", "202412", 0, "0.00"},   {3, "202401", "202412", 1, "100.00"},
        {1, "202401", "202412", 0, "0.00"},   {2, "202404", "202402", 0, "0.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.desde << "-" << c.hasta);
        // The name "X" does not filter; only kind and months do.
        DeudoresTasa deudores(c.tipo, QStringLiteral("X"), QString::fromUtf8(c.desde), QString::fromUtf8(c.hasta));
        deudores.cargar(o.db());
        EXPECT_EQ(static_cast<int>(deudores.filas().size()), c.filas);
        EXPECT_EQ(deudores.total().texto(2), QString::fromUtf8(c.total));
    }
}

TEST_F(DeudoresTest, ListadoDeServiciosDeUnContrato)
{
    // Bill kind names come from the database, and the listing's kind names follow that list.
    const TImpuestos impuestos = CompletarNombresImpuestos(o.db());
    ListadoServiciosContrato listado(c9, QStringLiteral("202401"), QStringLiteral("202412"));
    listado.cargar(o.db(), impuestos);
    EXPECT_EQ(listado.titulo(), QStringLiteral("Listado de impuestos y servicios:"));
    EXPECT_EQ(listado.direccion(), QStringLiteral("San Martín 120 3 B"));
    EXPECT_EQ(listado.nombresTasas(), (QStringList{"ABL", "Agua", "Luz", "Gas", QStringLiteral("Teléfono"), "Expensas",
                                                   "Rentas", "Tasa 8"}));
    // Months, not settlements, make the entries: c9's two March settlements give one March.
    ASSERT_EQ(listado.meses().size(), 2u);
    const auto &feb = listado.meses()[0];
    const auto &mar = listado.meses()[1];
    EXPECT_EQ(feb.periodo, QStringLiteral("202402"));
    EXPECT_EQ(mar.periodo, QStringLiteral("202403"));

    // A cell gives the presentation flag, amount and due date; a kind with no bill that month
    // gives three empty texts.
    auto texto = [&](const ListadoServiciosContrato::Mes &mes, int tipo) {
        const auto c = listado.celda(mes, tipo);
        return QStringList{c.presentado, c.monto, c.vencimiento};
    };
    // An owed bill, state 1, prints "NO".
    EXPECT_EQ(texto(feb, 2), (QStringList{"NO", "$ 0.20", "15/02/2024"}));
    EXPECT_EQ(texto(feb, 1), (QStringList{"", "", ""}));
    // March has two settlements: the first bill of a kind is the month's.
    EXPECT_EQ(texto(mar, 2), (QStringList{"NO", "$ 1500.10", "15/03/2024"}));
    // State 3 prints "SI".
    EXPECT_EQ(texto(mar, 1), (QStringList{"SI", "$ 120.00", "10/03/2024"}));
    // Kind 9 is not in the names and also gives empty cells.
    EXPECT_EQ(texto(mar, 9), (QStringList{"", "", ""}));

    // A range with no settlements leaves the listing empty; kSinDatos is the text shown for that.
    ListadoServiciosContrato vacio(c9, QStringLiteral("202405"), QStringLiteral("202412"));
    vacio.cargar(o.db(), impuestos);
    EXPECT_TRUE(vacio.vacio());
    EXPECT_EQ(ListadoServiciosContrato::kSinDatos, QStringLiteral("No hay datos para las fechas seleccionadas"));
}

}  // namespace
}  // namespace tenvora
