/*
 * Tests the contract list. cargar builds one row of display texts per contract from the database.
 * buscar filters the rows by condition, text, indices and payment state, and ordenar and comparar
 * sort them by the value type of a column. The tests also cover saving column layouts and
 * exporting the list to CSV. The fixture pins the clock to 20 January 2024, so every active,
 * finished or late result below is measured from that day, and it creates contracts through the
 * OficinaContratos helper.
 */
#include "shell/listacontratos.h"

#include "core/archivoini.h"
#include "core/columnaslista.h"
#include "core/reloj.h"
#include "shell/oficinacontratos.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

class ListaContratosTest : public ::testing::Test {
protected:
    // Pinning today makes the condition and lateness checks repeatable; the destructor sets a null
    // date again so the fixed day does not carry into later tests.
    ListaContratosTest() { Reloj::fijarHoy(QDate(2024, 1, 20)); }
    ~ListaContratosTest() override { Reloj::fijarHoy(QDate()); }

    // Contract ids of the rows a filter keeps, in list order.
    std::vector<qint64> ids(const FiltroContratos &filtro)
    {
        // Reloading before each search makes the rows reflect any database change made since the
        // last call; buscar returns indices into the loaded rows, which are then turned into
        // contract ids.
        lista.cargar(oficina.db());
        std::vector<qint64> resultado;
        for (const int i : lista.buscar(oficina.db(), filtro))
            resultado.push_back(lista.fila(i).contrato.id);
        return resultado;
    }

    // Starts from the list preset and sets only the folder code and the rent; with the default
    // rent of 100000, the Alquiler column reads "$ 100000".
    qint64 contrato(const QString &carpeta, prueba::ContratoPrueba d = prueba::ContratoDeLista(), int alquiler = 100000)
    {
        d.codigo = carpeta;
        return oficina.contratoDeLista(d, alquiler);
    }

    prueba::OficinaContratos oficina;
    ListaContratos lista;
};

TEST_F(ListaContratosTest, TextosDeLasColumnas)
{
    const qint64 p1 = oficina.persona({.tipo = 1, .apellido = "Dueño", .nombre = "Pedro", .cuit = "20-1-3", .telefono = "111"});
    const qint64 p2 = oficina.persona({.tipo = 1, .apellido = "Dueña", .nombre = "Paula"});
    const qint64 i1 = oficina.persona({.tipo = 2, .apellido = "Inquilina", .nombre = "Ana", .cuit = "27-2-4", .telefono = "222"});
    const qint64 i2 = oficina.persona({.tipo = 2, .apellido = "SinNombre", .nombre = ""});
    const qint64 g1 = oficina.persona({.tipo = 3, .apellido = "Garante", .nombre = "Gus"});
    const qint64 g2 = oficina.persona({.tipo = 3, .apellido = "Garanta", .nombre = "Gabi"});
    prueba::ContratoPrueba d = prueba::ContratoDeLista();
    d.codigo = QStringLiteral("12");
    d.inmueble = oficina.inmueble({.propietario = p1, .calle = "Av. Norte", .numero = "100", .piso = "3", .depto = "B", .propietario2 = p2});
    d.inquilino = i1;
    // Person types 1, 2 and 3 fill the owner, tenant and guarantor slots used below.
    d.inquilino2 = i2;  // no first name: not shown
    d.garante1 = g1;
    d.garante2 = g2;
    d.diaVencimiento = QStringLiteral("5");
    const qint64 id = oficina.contratoDeLista(d);
    // These fields are written straight to the table so their columns have values; with
    // tipo_monto_admin = 1, monto_admin is expected to show as "$ 1500".
    oficina.db().ejecutar(QStringLiteral("UPDATE contratos SET codigo_interno_2 = 'B-7', notas = 'ojo', "
                                         "monto_admin = 1500, tipo_monto_admin = 1 WHERE id = :id"),
                          {{QStringLiteral(":id"), id}});

    lista.cargar(oficina.db());
    ASSERT_EQ(lista.cantidad(), 1);
    // One text per column, in column order. The address joins street, number, floor and unit with
    // spaces. People show as "Surname, Name", and the two owners and the two guarantors are joined
    // by " y ". Dates show as dd/mm/yyyy.
    const QStringList esperado = {QString::number(id), "12", "B-7", "Av. Norte 100 3 B", "Inquilina, Ana", "222",
                                  "27-2-4", "Dueño, Pedro y Dueña, Paula", "111", "20-1-3", "$ 1500", "5",
                                  "01/01/2024", "31/12/2025", "1", "$ 100000", "Garante, Gus y Garanta, Gabi", "ojo"};
    EXPECT_EQ(lista.fila(0).textos, esperado);
    // Checks that there is one title for each column index.
    EXPECT_EQ(ListaContratos::titulos().size(), ListaContratos::CantidadColumnas);
}

TEST_F(ListaContratosTest, ComisionPorcentualYContratoTerminadoSinCuota)
{
    prueba::ContratoPrueba d = prueba::ContratoDeLista();
    // The contract ended before 20 January 2024, so Cuota is expected as "0" and Alquiler as "$
    // 0", while the commission still shows as a percentage.
    d.comienzo = QStringLiteral("20220101");
    d.vencimiento = QStringLiteral("20231231");
    contrato(QStringLiteral("1"), d);
    lista.cargar(oficina.db());
    ASSERT_EQ(lista.cantidad(), 1);
    EXPECT_EQ(lista.fila(0).textos[ListaContratos::Comision], QStringLiteral("5 %"));
    EXPECT_EQ(lista.fila(0).textos[ListaContratos::Cuota], QStringLiteral("0"));
    EXPECT_EQ(lista.fila(0).textos[ListaContratos::Alquiler], QStringLiteral("$ 0"));
}

TEST_F(ListaContratosTest, SinInmuebleOInquilinoNoSeLista)
{
    prueba::ContratoPrueba d = prueba::ContratoDeLista();
    // 999 is neither an inserted property nor a tenant, and the expectation is that such contracts
    // are left out of the list, not shown with blanks.
    d.inmueble = 999;
    contrato(QStringLiteral("1"), d);
    prueba::ContratoPrueba e = prueba::ContratoDeLista();
    e.inquilino = 999;
    contrato(QStringLiteral("2"), e);
    const qint64 bien = contrato(QStringLiteral("3"));
    EXPECT_EQ(ids({}), std::vector<qint64>{bien});
}

TEST_F(ListaContratosTest, FechasIlegiblesSeListanSinMesVigente)
{
    prueba::ContratoPrueba d = prueba::ContratoDeLista();
    // An unreadable start date still yields a row, but its Cuota reads "0" and no payment-state
    // filter keeps it, since no month can be placed in force.
    d.comienzo = QStringLiteral("xx");
    const qint64 id = contrato(QStringLiteral("1"), d);
    FiltroContratos f;
    EXPECT_EQ(ids(f), std::vector<qint64>{id});
    EXPECT_EQ(lista.fila(0).textos[ListaContratos::Cuota], QStringLiteral("0"));
    f.estado = EstadoPagoFiltro::Deudores;
    f.periodo = QStringLiteral("202401");
    EXPECT_TRUE(ids(f).empty());
}

TEST_F(ListaContratosTest, CondicionActualYOrdenPorCarpeta)
{
    const qint64 a = contrato(QStringLiteral("10"));
    const qint64 b = contrato(QStringLiteral("9"));
    prueba::ContratoPrueba terminado = prueba::ContratoDeLista();
    // A contract that ended or was rescinded yesterday (19 January) is inactive, while a
    // rescission dated today (h) still counts as active.
    terminado.vencimiento = QStringLiteral("20240119");
    const qint64 c = contrato(QStringLiteral("2"), terminado);
    prueba::ContratoPrueba rescindido = prueba::ContratoDeLista();
    rescindido.resicion = QStringLiteral("20240119");
    const qint64 r = contrato(QStringLiteral("3"), rescindido);
    prueba::ContratoPrueba rescindeHoy = prueba::ContratoDeLista();
    rescindeHoy.resicion = QStringLiteral("20240120");
    const qint64 h = contrato(QStringLiteral("4"), rescindeHoy);
    const qint64 x = contrato(QStringLiteral("A-1"));

    using V = std::vector<qint64>;
    const auto v = [](std::initializer_list<qint64> l) {
        V r;
        for (qint64 i : l)
            r.push_back(i);
        return r;
    };
    FiltroContratos f;
    EXPECT_EQ(ids(f), v({h, b, a, x}));  // folders as numbers; one that is not a number goes last
    f.condicion = CondicionContratos::Inactivos;
    // Inactive rows follow the same folder order: c (folder 2) before r (folder 3).
    EXPECT_EQ(ids(f), v({c, r}));
    f.condicion = CondicionContratos::Todos;
    EXPECT_EQ(ids(f), v({c, r, h, b, a, x}));
}

TEST_F(ListaContratosTest, FiltroDeTextoEIndices)
{
    const qint64 garante = oficina.persona({.tipo = 3, .apellido = "Zapata", .nombre = "Zulma"});
    prueba::ContratoPrueba d = prueba::ContratoDeLista();
    d.garante1 = garante;
    d.usaIcl = 1;
    const qint64 a = contrato(QStringLiteral("1"), d);
    prueba::ContratoPrueba e = prueba::ContratoDeLista();
    e.inmueble = oficina.inmueble({.calle = "Belgrano", .numero = "77"});
    e.usaIcl = 3;
    const qint64 b = contrato(QStringLiteral("2"), e);

    FiltroContratos f;
    // Text matches without regard to case against the guarantor's surname ("zapa" finds Zapata)
    // and the property's street ("BELG" finds Belgrano).
    f.texto = QStringLiteral("zapa");
    EXPECT_EQ(ids(f), std::vector<qint64>{a});
    f.texto = QStringLiteral("BELG");
    EXPECT_EQ(ids(f), std::vector<qint64>{b});
    f.texto = QStringLiteral("Zulma");  // a guarantor's first name is not searched
    EXPECT_TRUE(ids(f).empty());
    // A lone double quote matches no row.
    f.texto = QStringLiteral("\"");
    EXPECT_TRUE(ids(f).empty());
    f.texto.clear();
    // usaIcl is 1 and 3 on the two contracts so the indices filter can tell them apart: IPC keeps
    // only the one with 3, and Ninguno keeps neither.
    f.indices = IndicesFiltro::IPC;
    EXPECT_EQ(ids(f), std::vector<qint64>{b});
    f.indices = IndicesFiltro::Ninguno;
    EXPECT_TRUE(ids(f).empty());
}

TEST_F(ListaContratosTest, EstadoDePagoSoloPeriodosVigentesEIgnoraCondicion)
{
    const qint64 cobrado = contrato(QStringLiteral("1"));
    // Only this contract has a payment recorded for period 202401.
    oficina.cobro(cobrado, QStringLiteral("202401"), 1000, 1000);
    const qint64 debe = contrato(QStringLiteral("2"));
    prueba::ContratoPrueba terminaEnEnero = prueba::ContratoDeLista();
    terminaEnEnero.vencimiento = QStringLiteral("20240131");
    terminaEnEnero.diaVencimiento = QStringLiteral("25");
    const qint64 termina = contrato(QStringLiteral("3"), terminaEnEnero);
    prueba::ContratoPrueba rescindido = prueba::ContratoDeLista();
    rescindido.resicion = QStringLiteral("20231215");
    contrato(QStringLiteral("4"), rescindido);
    prueba::ContratoPrueba empiezaDespues = prueba::ContratoDeLista();
    empiezaDespues.comienzo = QStringLiteral("20240201");
    contrato(QStringLiteral("5"), empiezaDespues);

    FiltroContratos f;
    f.periodo = QStringLiteral("202401");
    f.condicion = CondicionContratos::Inactivos;  // ignored with a payment state
    f.estado = EstadoPagoFiltro::Cobrados;
    EXPECT_EQ(ids(f), std::vector<qint64>{cobrado});
    f.estado = EstadoPagoFiltro::Deudores;
    // termina runs until 31 January, so January is in force for it. The contract rescinded in
    // December and the one starting in February are not listed for January, whatever the state.
    EXPECT_EQ(ids(f), (std::vector<qint64>{debe, termina}));
    f.estado = EstadoPagoFiltro::Morosos;  // today the 20th: due the 10th is late, the 25th is not
    EXPECT_EQ(ids(f), std::vector<qint64>{debe});
    f.periodo = QStringLiteral("202402");
    f.estado = EstadoPagoFiltro::Deudores;
    // In 202402 the January payment no longer counts and termina has ended, which leaves cobrado,
    // debe and empiezaDespues as debtors.
    EXPECT_EQ(ids(f).size(), 3u);  // the first two and the one starting in February
}

TEST_F(ListaContratosTest, OrdenTipadoPorColumna)
{
    prueba::ContratoPrueba d = prueba::ContratoDeLista();
    d.comienzo = QStringLiteral("20231201");  // dd/mm/yyyy would put it after 02/01/2024
    d.diaVencimiento = QStringLiteral("9");
    contrato(QStringLiteral("100"), d, 9000);
    prueba::ContratoPrueba e = prueba::ContratoDeLista();
    e.comienzo = QStringLiteral("20240102");
    e.diaVencimiento = QStringLiteral("10");
    contrato(QStringLiteral("20"), e, 10000);
    lista.cargar(oficina.db());
    std::vector<int> filas = lista.buscar(oficina.db(), {});
    ASSERT_EQ(filas.size(), 2u);
    // Sorts the same two row indices in place and reads back their folder codes, so each call
    // checks the ordering of one column only.
    const auto carpetas = [&](int columna, Qt::SortOrder orden) {
        lista.ordenar(filas, columna, orden);
        QStringList r;
        for (int i : filas)
            r << lista.fila(i).contrato.codigo_interno;
        return r;
    };
    const QStringList menorPrimero = {"100", "20"};
    const QStringList mayorPrimero = {"20", "100"};
    // Folders compare as numbers, so 20 comes before 100 in ascending order, although "100" would
    // come first as text.
    EXPECT_EQ(carpetas(ListaContratos::Carpeta, Qt::AscendingOrder), mayorPrimero);
    EXPECT_EQ(carpetas(ListaContratos::Carpeta, Qt::DescendingOrder), menorPrimero);
    // Start date, rent (9000 against 10000) and due day (9 against 10) all compare by value, so
    // "100" comes first in each.
    EXPECT_EQ(carpetas(ListaContratos::FechaComienzo, Qt::AscendingOrder), menorPrimero);
    EXPECT_EQ(carpetas(ListaContratos::Alquiler, Qt::AscendingOrder), menorPrimero);
    EXPECT_EQ(carpetas(ListaContratos::DiaVencimientoPago, Qt::AscendingOrder), menorPrimero);
    // Folder "100" was created first and has the lower id, so descending order puts "20" first.
    EXPECT_EQ(carpetas(ListaContratos::IdContrato, Qt::DescendingOrder), mayorPrimero);
    // Neither row has notes, so comparar reports them as equal with 0.
    EXPECT_EQ(lista.comparar(filas[0], filas[1], ListaContratos::Notas), 0);
}

TEST_F(ListaContratosTest, ResaltadoSeGuarda)
{
    const qint64 id = contrato(QStringLiteral("1"));
    // The highlight value 3 is written to the database and must come back on the next cargar.
    FijarResaltadoContrato(oficina.db(), id, 3);
    lista.cargar(oficina.db());
    EXPECT_EQ(lista.fila(0).contrato.resaltar, 3);
}

TEST_F(ListaContratosTest, DisposicionDeColumnasIdaYVuelta)
{
    std::vector<ColumnaLista> columnas = ListaContratos::columnasIniciales();
    // After moving, hiding (width 0) and resizing columns, a save followed by a load onto a fresh
    // initial layout must return the same order, labels and widths.
    std::swap(columnas[0], columnas[4]);
    columnas[2].ancho = 0;
    columnas[7].ancho = 333;
    const ArchivoIni ini(oficina.ruta(QStringLiteral("contratos.cfg")));
    ASSERT_TRUE(GuardarColumnasLista(columnas, ini));

    std::vector<ColumnaLista> leidas = ListaContratos::columnasIniciales();
    CargarColumnasLista(leidas, ini);
    ASSERT_EQ(leidas.size(), columnas.size());
    for (size_t i = 0; i < leidas.size(); ++i) {
        EXPECT_EQ(leidas[i].id, columnas[i].id) << i;
        EXPECT_EQ(leidas[i].etiqueta, columnas[i].etiqueta) << i;
        EXPECT_EQ(leidas[i].ancho, columnas[i].ancho) << i;
    }
}

TEST(SeleccionColumnasContratos, OcultaAlFrenteYRecuperaConAncho100)
{
    std::vector<ColumnaLista> columnas = ListaContratos::columnasIniciales();
    columnas[5].ancho = 5;  // too narrow to count as shown
    std::vector<bool> marcadas;
    for (const ColumnaLista &c : columnas)
        marcadas.push_back(ColumnaMarcada(c));
    // ColumnaMarcada treats the width-5 column as unchecked, so checking it again below must
    // restore it.
    EXPECT_FALSE(marcadas[5]);
    marcadas[5] = true;
    marcadas[3] = false;
    marcadas[8] = false;
    AplicarSeleccionColumnas(columnas, marcadas);
    // Each hidden column went to the front in turn; the later entries kept matching their columns.
    EXPECT_EQ(columnas[0].id, 8);
    EXPECT_EQ(columnas[1].id, 3);
    // Column 3 was moved forward first and column 8 after it, so 8 ends first; both are hidden
    // with width 0, and the rechecked column 5 gets width 100.
    EXPECT_EQ(columnas[0].ancho, 0);
    EXPECT_EQ(columnas[1].ancho, 0);
    EXPECT_EQ(columnas[6].id, 5);
    EXPECT_EQ(columnas[6].ancho, 100);
    EXPECT_EQ(columnas[2].id, 0);
    EXPECT_EQ(columnas[9].id, 9);
}

TEST_F(ListaContratosTest, ExportacionCSV)
{
    prueba::ContratoPrueba d = prueba::ContratoDeLista();
    d.inmueble = oficina.inmueble({.calle = "Av. Norte", .numero = "100"});
    const qint64 id = contrato(QStringLiteral("7"), d);
    oficina.db().ejecutar(QStringLiteral("UPDATE contratos SET notas = :n WHERE id = :id"),
                          {{QStringLiteral(":n"), QStringLiteral("dijo \"sí\"; pagará\r\nluego")},
                           {QStringLiteral(":id"), id}});
    lista.cargar(oficina.db());
    std::vector<ColumnaLista> columnas;
    for (const ColumnaLista &c : ListaContratos::columnasIniciales()) {
        if (c.id == ListaContratos::Carpeta || c.id == ListaContratos::Inmueble || c.id == ListaContratos::Notas ||
            c.id == ListaContratos::Comision)
            columnas.push_back(c);
    }
    std::swap(columnas[0], columnas[1]);  // shown order, not creation order
    columnas[2].ancho = 0;                // hidden: not written

    const QString archivo = oficina.ruta(QStringLiteral("contratos.csv"));
    // tabla builds the export from the given column layout and the searched rows, and the hidden
    // column is left out of both the header and the rows.
    ASSERT_TRUE(ExportarContratosCSV(lista.tabla(columnas, lista.buscar(oficina.db(), {})), archivo));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The expected text is converted to Latin-1, so the file must hold "í" and "á" as single
    // Latin-1 bytes. The notes, which contain quotes, a semicolon and a line break, are wrapped in
    // quotes with the inner quotes doubled, and every line ends with a semicolon and CRLF.
    EXPECT_EQ(QString::fromLatin1(f.readAll()).toLatin1(),
              QStringLiteral("Inmueble;Carpeta;Notas;\r\nAv, Norte 100;7;\"dijo \"\"sí\"\"; pagará\r\nluego\";\r\n")
                  .toLatin1());
}

}  // namespace
}  // namespace tenvora
