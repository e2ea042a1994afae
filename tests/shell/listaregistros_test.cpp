/*
 * Tests the record lists for owners, tenants, guarantors and properties. ActividadRegistros finds
 * the records tied to a contract in force on a given day. ListaRegistros loads the rows of one
 * record type as of that day, filters them by text and activity, sorts them by header clicks and
 * exports them. DisenoGrilla keeps each grid's column order, widths and visibility, saves them to
 * and loads them from an INI file under a name for each grid, and applies the checkboxes of the
 * column selector. The fixture fills a fresh database with fixed rows, and activity is always
 * measured as of kHoy.
 */
#include "shell/listaregistros.h"

#include "core/archivoini.h"
#include "core/basedatos.h"
#include "core/exportacioncsv.h"
#include "shell/actividadregistros.h"
#include "shell/oficinashell.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaShell;
using Tipo = ListaRegistros::Tipo;
using Condicion = ListaRegistros::Condicion;

namespace {

// Activity is measured against 15 June 2024, so the contract dates below fall on either side of
// that day.
const QString kHoy = QStringLiteral("20240615");

// Owners 1-4, tenants 11-15, guarantors 21-24, properties 1-4, and contracts
// on each side of today's boundaries.
class ListaRegistrosTest : public ::testing::Test {
protected:
    ListaRegistrosTest()
    {
        struct Persona {
            int id, tipo;
            const char *nombre, *apellido, *dni, *telefono;
        };
        // The lowercase "alvarez" and the accented "Álvarez" let the tests check that matching and
        // sorting ignore case and accents.
        const Persona personas[] = {
            {1, 1, "Ana", "Zapata", "20111", "4111"},       {2, 1, "beto", "alvarez", "20222", "4222"},
            {3, 1, "Carla", "Álvarez", "20333", "4333"},    {4, 1, "Dario", "Moreno", "20444", "4444"},
            {11, 2, "Elena", "Rios", "30111", "5111"},      {12, 2, "Fabio", "Sosa", "30222", "5222"},
            {13, 2, "Gina", "Paz", "30333", "5333"},        {14, 2, "Hugo", "Luna", "30444", "5444"},
            {15, 2, "Ines", "Vega", "30555", "5555"},       {21, 3, "Juan", "Ortiz", "40111", "6111"},
            {22, 3, "Karen", "Diaz", "40222", "6222"},      {23, 3, "Luis", "Gil", "40333", "6333"},
            {24, 3, "Mara", "Sol", "40444", "6444"},
        };
        for (const Persona &p : personas) {
            o.db().ejecutar(QStringLiteral("INSERT INTO personas (id, idtipopersona, nombre, apellido, dni, telefono_1) "
                                           "VALUES (:id, :t, :n, :a, :d, :tel)"),
                            {{":id", p.id}, {":t", p.tipo}, {":n", QString::fromUtf8(p.nombre)},
                             {":a", QString::fromUtf8(p.apellido)}, {":d", QString::fromUtf8(p.dni)},
                             {":tel", QString::fromUtf8(p.telefono)}});
        }
        o.db().ejecutar(QStringLiteral(
            "INSERT INTO administraciones (id, administrador, email, direccion, administrador_telefono_1) VALUES "
            "(7, 'Adm. Centro', 'adm@centro', 'Mitre 5', '4999')"));
        // Property 1 has two owners and administration 7, and property 4 has owner 0, which makes
        // it a property without an owner.
        o.db().ejecutar(QStringLiteral(
            "INSERT INTO inmuebles (id, idpropietario, idpropietario2, idadministracion, calle, numero, localidad) VALUES "
            "(1, 1, 2, 7, 'Belgrano', '100', 'Centro'), (2, 3, 0, 0, 'Alsina', '250', 'Norte'), "
            "(3, 4, 0, 0, 'Colon', '9', 'Sur'), (4, 0, 0, 0, 'Dorrego', '77', 'Oeste')"));
        struct Contrato {
            int id, inmueble, inquilino, inquilino2, g1, g2, g3;
            const char *vencimiento, *resicion;
        };
        // Id 0 marks an empty tenant or guarantor slot. A null rescission and an empty one both
        // count as not rescinded.
        const Contrato contratos[] = {
            {1, 1, 11, 12, 21, 0, 0, "20250101", nullptr},   // running
            {2, 2, 13, 0, 22, 0, 23, "20240615", ""},        // ends today: still active
            {3, 3, 14, 0, 24, 0, 0, "20250101", "20240614"}, // rescinded yesterday
            {4, 4, 15, 0, 0, 0, 0, "20240614", nullptr},     // ended yesterday
        };
        for (const Contrato &c : contratos) {
            o.db().ejecutar(QStringLiteral("INSERT INTO contratos (id, idinmueble, idinquilino, idinquilino2, idgarante1, "
                                           "idgarante2, idgarante3, fecha_comienzo, fecha_vencimiento, fecha_resicion) "
                                           "VALUES (:id, :i, :t1, :t2, :g1, :g2, :g3, '20230101', :v, :r)"),
                            {{":id", c.id}, {":i", c.inmueble}, {":t1", c.inquilino}, {":t2", c.inquilino2},
                             {":g1", c.g1}, {":g2", c.g2}, {":g3", c.g3}, {":v", QString::fromUtf8(c.vencimiento)},
                             {":r", c.resicion ? QVariant(QString::fromUtf8(c.resicion)) : QVariant()}});
        }
    }

    // Record ids of the rows left by the last filter, in display order.
    static std::vector<qint64> ids(const ListaRegistros &l)
    {
        std::vector<qint64> r;
        for (int i = 0; i < l.cantidad(); ++i)
            r.push_back(l.fila(i).id);
        return r;
    }

    // Loads a fresh list of one record type as of kHoy, which each test then filters.
    ListaRegistros cargada(Tipo tipo)
    {
        ListaRegistros l(tipo);
        l.cargar(o.db(), kHoy);
        return l;
    }

    OficinaShell o;
};

TEST_F(ListaRegistrosTest, ActividadSigueALosContratosVigentes)
{
    const ActividadRegistros a = ActividadRegistros::Cargar(o.db(), kHoy);
    // Contract 2 ends exactly today and still counts; contracts 3 and 4 ended or were rescinded
    // yesterday.
    EXPECT_EQ(a.contratos, (QSet<qint64>{1, 2}));
    EXPECT_EQ(a.inmuebles, (QSet<qint64>{1, 2}));
    EXPECT_EQ(a.propietarios, (QSet<qint64>{1, 2, 3}));  // both owners of property 1, none is 0
    EXPECT_EQ(a.inquilinos, (QSet<qint64>{11, 12, 13}));
    // The empty slot (0) of contract 2 is not collected, and guarantor 24 belongs only to the
    // rescinded contract.
    EXPECT_EQ(a.garantes, (QSet<qint64>{21, 22, 23}));

    // A rescission later than today keeps the contract active.
    o.db().ejecutar(QStringLiteral("UPDATE contratos SET fecha_resicion = '20240616' WHERE id = 3"));
    EXPECT_TRUE(ActividadRegistros::Cargar(o.db(), kHoy).inquilinos.contains(14));
}

TEST_F(ListaRegistrosTest, CondicionActualDeCadaPestana)
{
    struct Caso {
        Tipo tipo;
        Condicion condicion;
        std::vector<qint64> esperados;
    };
    // Owner 4 is inactive because its only contract was rescinded. Tenants 14 and 15 hold the
    // rescinded and the ended contract. Properties 3 and 4 have no contract in force.
    const Caso casos[] = {
        {Tipo::Propietarios, Condicion::Activos, {1, 2, 3}},
        {Tipo::Propietarios, Condicion::Inactivos, {4}},
        {Tipo::Propietarios, Condicion::Todos, {1, 2, 3, 4}},
        {Tipo::Inquilinos, Condicion::Activos, {11, 12, 13}},
        {Tipo::Inquilinos, Condicion::Inactivos, {14, 15}},
        {Tipo::Garantes, Condicion::Inactivos, {24}},
        {Tipo::Inmuebles, Condicion::Activos, {1, 2}},
        {Tipo::Inmuebles, Condicion::Inactivos, {3, 4}},
    };
    for (const Caso &c : casos) {
        ListaRegistros l = cargada(c.tipo);
        // An empty text leaves only the activity condition in effect.
        l.filtrar({}, c.condicion);
        EXPECT_EQ(ids(l), c.esperados) << ListaRegistros::nombreDiseno(c.tipo).toStdString()
                                       << static_cast<int>(c.condicion);
    }
}

TEST_F(ListaRegistrosTest, FiltroDeTextoEnLosCamposDeCadaPestana)
{
    struct Caso {
        Tipo tipo;
        const char *texto;
        std::vector<qint64> esperados;
    };
    const Caso casos[] = {
        {Tipo::Propietarios, "ALVA", {2, 3}},    // surname, without regard to case or accents
        {Tipo::Propietarios, "álv", {2, 3}},
        {Tipo::Propietarios, "ana", {1}},        // first name
        {Tipo::Propietarios, "4333", {3}},       // first telephone
        {Tipo::Propietarios, "20444", {4}},      // document
        {Tipo::Propietarios, "4", {1, 2, 3, 4}}, // id 4 and every telephone
        {Tipo::Propietarios, "Belgrano", {}},    // owners are not searched by address
        {Tipo::Inmuebles, "als", {2}},           // street
        {Tipo::Inmuebles, "250", {2}},           // number
        {Tipo::Inmuebles, "zapata", {1}},        // owner's surname
        {Tipo::Inmuebles, "dario", {3}},         // owner's first name
        {Tipo::Inmuebles, "Norte", {}},          // the town is not searched
        {Tipo::Inmuebles, "\"", {}},
    };
    for (const Caso &c : casos) {
        ListaRegistros l = cargada(c.tipo);
        l.filtrar(QString::fromUtf8(c.texto), Condicion::Todos);
        EXPECT_EQ(ids(l), c.esperados) << c.texto;
    }
    // Text and activity together.
    ListaRegistros l = cargada(Tipo::Propietarios);
    l.filtrar(QStringLiteral("alvarez"), Condicion::Inactivos);
    // Both Álvarez owners are active, so their surname combined with Inactivos leaves no rows.
    EXPECT_TRUE(ids(l).empty());
}

TEST_F(ListaRegistrosTest, OrdenPorEncabezadoSegunElTipoDeColumna)
{
    // Ids 9 and 10 make numeric id order (10 after 9) differ from text order, and a third alvarez
    // shares a surname with owners 2 and 3.
    o.db().ejecutar(QStringLiteral("INSERT INTO personas (id, idtipopersona, nombre, apellido) VALUES "
                                   "(10, 1, 'Zulema', 'alvarez'), (9, 1, 'Yamila', 'Borda')"));
    ListaRegistros l = cargada(Tipo::Propietarios);
    l.filtrar({}, Condicion::Todos);
    EXPECT_EQ(ids(l), (std::vector<qint64>{1, 2, 3, 4, 9, 10}));  // id order, 10 after 9

    // Clicking the column that is already sorted switches it to descending.
    l.clicEncabezado(0);
    EXPECT_FALSE(l.ascendente());
    EXPECT_EQ(ids(l), (std::vector<qint64>{10, 9, 4, 3, 2, 1}));

    const int apellido = 2;
    l.clicEncabezado(apellido);  // another column starts ascending; equal surnames by id
    EXPECT_TRUE(l.ascendente());
    // alvarez and Álvarez compare as equal, so 2, 3 and 10 keep id order, followed by Borda,
    // Moreno and Zapata.
    EXPECT_EQ(ids(l), (std::vector<qint64>{2, 3, 10, 9, 4, 1}));
    l.clicEncabezado(apellido);
    // Descending order reverses the surnames, but equal surnames still go by ascending id.
    EXPECT_EQ(ids(l), (std::vector<qint64>{1, 4, 9, 2, 3, 10}));

    // The order stays through a new filter and a reload.
    l.filtrar(QStringLiteral("alvarez"), Condicion::Todos);
    EXPECT_EQ(ids(l), (std::vector<qint64>{2, 3, 10}));
    l.cargar(o.db(), kHoy);
    EXPECT_EQ(ids(l), (std::vector<qint64>{2, 3, 10}));
    // posicionDe gives an id's place among the filtered rows, or -1 when that id is not shown.
    EXPECT_EQ(l.posicionDe(3), 1);
    EXPECT_EQ(l.posicionDe(1), -1);
}

TEST_F(ListaRegistrosTest, FilasConNotasEnUnaLineaYDatosDeLaAdministracion)
{
    o.db().ejecutar(QStringLiteral("UPDATE personas SET notas = :n, condicion_iva = 'Monotributo' WHERE id = 1"),
                    {{":n", QStringLiteral("uno\r\ndos\rtres\ncuatro")}});
    ListaRegistros p = cargada(Tipo::Propietarios);
    p.filtrar(QStringLiteral("ana"), Condicion::Todos);
    ASSERT_EQ(p.cantidad(), 1);
    // CRLF and a lone CR each become "|" while a lone LF is dropped, so the notes fit on one line.
    EXPECT_EQ(p.fila(0).valores.value(12), QStringLiteral("uno|dos|trescuatro"));
    EXPECT_EQ(p.fila(0).valores.value(11), QStringLiteral("Monotributo"));
    EXPECT_TRUE(p.fila(0).valores.value(6).isNull());  // second telephone NULL

    ListaRegistros i = cargada(Tipo::Inmuebles);
    i.filtrar({}, Condicion::Todos);
    ASSERT_EQ(i.cantidad(), 4);
    // A property row holds its id, the administration id, street and number, the town, the owner's
    // first name and surname, and the administration's name, telephone, email and address; fields
    // with no value are null strings.
    EXPECT_EQ(i.fila(0).valores,
              (QStringList{"1", "7", "Belgrano", "100", QString(), QString(), "Centro", "Ana", "Zapata", QString(),
                           "Adm. Centro", "4999", "adm@centro", "Mitre 5"}));
    EXPECT_EQ(i.fila(3).valores.value(8), QString());  // no owner: still listed
}

TEST_F(ListaRegistrosTest, ExportacionDeLaGrillaEntreComillas)
{
    o.db().ejecutar(QStringLiteral("UPDATE personas SET nombre = :n, apodo = :c WHERE id = 1"),
                    {{":n", QStringLiteral("Ana \"la\"; jefa")}, {":c", QStringLiteral("20-1\r\n2")}});
    ListaRegistros l = cargada(Tipo::Propietarios);
    l.filtrar(QStringLiteral("zapata"), Condicion::Todos);
    DisenoGrilla d = ListaRegistros::disenoInicial(Tipo::Propietarios);
    // Only id, name, CUIT and bank, CUIT before name.
    for (ColumnaGrilla &c : d.columnas)
        c.visible = c.id == "id" || c.id == "nombre" || c.id == "apodo" || c.id == "telefono_2";
    // The swap puts apodo, labelled CUIT, into the second position.
    std::swap(d.columnas[1], d.columnas[4]);
    const QString archivo = o.ruta(QStringLiteral("propietarios.csv"));
    ASSERT_TRUE(ExportarGrillaCSV(l.tabla(d), archivo));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only visible columns are written, in layout order, under a header of labels. Each value is
    // quoted, with inner quotes doubled and embedded CRLF kept. A null value is written empty.
    // Data rows end with a semicolon and CRLF, while the header has no trailing semicolon.
    EXPECT_EQ(f.readAll(), QByteArray("id;CUIT;Nombre;Telefono 2\r\n"
                                      "\"1\";\"20-1\r\n2\";\"Ana \"\"la\"\"; jefa\";\r\n"));
}

TEST(DisenoGrilla, SeGuardaYSeRecuperaEnColumnasIni)
{
    QTemporaryDir carpeta;
    const ArchivoIni ini(carpeta.filePath(QStringLiteral("columnas.ini")));
    const QString nombre = ListaRegistros::nombreDiseno(Tipo::Inquilinos);
    EXPECT_EQ(nombre, "DBGInquilinos");

    DisenoGrilla inicial = ListaRegistros::disenoInicial(Tipo::Inquilinos);
    DisenoGrilla sinArchivo = inicial;
    // With no file yet, cargar leaves the layout unchanged.
    sinArchivo.cargar(ini, nombre);
    EXPECT_EQ(sinArchivo.columnas, inicial.columnas);

    DisenoGrilla d = inicial;
    std::rotate(d.columnas.begin(), d.columnas.begin() + 3, d.columnas.end());
    d.columnas[0].ancho = 222;
    d.columnas[5].visible = false;
    // The rotated order, the new width and the hidden column are all saved under the Inquilinos
    // name.
    ASSERT_TRUE(d.guardar(ini, nombre));
    // Another grid's layout in the same file is its own.
    ASSERT_TRUE(inicial.guardar(ini, ListaRegistros::nombreDiseno(Tipo::Garantes)));

    DisenoGrilla leido = inicial;
    leido.cargar(ini, nombre);
    // Loading over the initial layout must give back the saved order, widths and visibility
    // exactly, and the Garantes entry in the same file must not interfere.
    EXPECT_EQ(leido.columnas, d.columnas);
    DisenoGrilla otro = inicial;
    otro.cargar(ini, QStringLiteral("DBGGarantes"));
    EXPECT_EQ(otro.columnas, inicial.columnas);

    // A name the grid no longer has is passed over; columns not named keep their order after.
    ini.escribirTexto(nombre + ".Columna=0", "id", "ya_no_existe");
    DisenoGrilla conHueco = inicial;
    conHueco.cargar(ini, nombre);
    EXPECT_EQ(conHueco.columnas.size(), inicial.columnas.size());
    EXPECT_EQ(conHueco.columnas[0].id, d.columnas[1].id);
    EXPECT_EQ(conHueco.columnas.back().id, d.columnas[0].id);

    // Saving fewer columns drops the stale positions.
    DisenoGrilla corto;
    corto.columnas = {inicial.columnas[2]};
    ASSERT_TRUE(corto.guardar(ini, nombre));
    // A shorter save must remove position 1 left by the longer layout, or a later load would read
    // it back.
    EXPECT_FALSE(ini.existe(nombre + ".Columna=1", "id"));
}

TEST(DisenoGrilla, ReglaDelSelectorDeColumnas)
{
    // Builds a layout in which a column is visible only when its width is positive.
    auto diseno = [](std::vector<std::pair<const char *, int>> columnas) {
        DisenoGrilla d;
        for (const auto &[id, ancho] : columnas)
            d.columnas.push_back({QString::fromLatin1(id), QString::fromLatin1(id), ancho, ancho > 0});
        return d;
    };
    auto orden = [](const DisenoGrilla &d) {
        QStringList r;
        for (const ColumnaGrilla &c : d.columnas)
            r << c.id + (c.visible ? QString() : QStringLiteral("-")) + QString::number(c.ancho);
        return r.join(QLatin1Char(' '));
    };
    struct Caso {
        const char *descripcion;
        std::vector<bool> marcadas;
        const char *esperado;
    };
    // a b c d, c hidden (width 0), d narrow (5).
    const Caso casos[] = {
        {"nothing changes", {true, true, false, true}, "c-0 a100 b100 d100"},
        {"unchecking moves to the front", {true, false, true, true}, "b-100 a100 c100 d100"},
        {"later entries still match their columns", {false, true, false, true}, "c-0 a-100 b100 d100"},
        {"everything unchecked reverses", {false, false, false, false}, "d-5 c-0 b-100 a-100"},
    };
    for (const Caso &c : casos) {
        DisenoGrilla d = diseno({{"a", 100}, {"b", 100}, {"c", 0}, {"d", 5}});
        // The narrow but visible d counts as unchecked, just like the hidden c.
        EXPECT_EQ(d.marcadas(), (std::vector<bool>{true, true, false, false}));
        // Going by the cases, each unchecked entry moves its column to the front and hides it
        // while keeping its width, and each checked entry shows its column with width 100.
        d.aplicarSeleccion(c.marcadas);
        EXPECT_EQ(orden(d), QString::fromLatin1(c.esperado)) << c.descripcion;
    }
}

}  // namespace
