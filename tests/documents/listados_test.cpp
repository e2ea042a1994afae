/*
 * Checks the listing printouts built from the seeded office data: people by kind, contracts in a
 * given order, contracts ending in a date range, mailing labels and the blank and filled forms.
 * Each test loads its document from oficina.db() and checks it in up to three ways. The csv helper
 * exports the table into the test's temporary folder and compares it with a reference file.
 * textosDe collects every text the report draws. guardarPdf writes a PDF only when a samples
 * folder is set in the environment.
 */
#include "core/exportacioncsv.h"
#include "documents/etiquetaspersonas.h"
#include "documents/fichas.h"
#include "documents/listadocontratos.h"
#include "documents/listadopersonas.h"
#include "documents/muestras.h"
#include "documents/vencimientoscontratos.h"
#include "records/persona.h"
#include "settlements/oficinainformes.h"
#include "support/referencias.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::textosDe;

// Google Test builds a new fixture for each test, so every test starts from the same seeded office
// and gets its own empty temporary folder.
class ListadosTest : public ::testing::Test {
protected:
    // A table as its CSV export writes it.
    QString csv(const TablaLista &tabla)
    {
        // Every call in a test writes to this one path, so each export is read back before the
        // next one is made.
        const QString archivo = carpeta.filePath(QStringLiteral("listado.csv"));
        // An EXPECT rather than an ASSERT: a failed export is recorded, and the test still reads
        // the file and goes on to its later checks.
        EXPECT_TRUE(ExportarListaCSV(tabla, archivo));
        return prueba::LeerTextoExportado(archivo);
    }

    // Seeded data whose row ids (pena, ruiz, enDolares, and so on) the tests pass to the loaders.
    prueba::OficinaInformes oficina;
    // Removed with its contents when the fixture is destroyed, so exported files never outlive the
    // test.
    QTemporaryDir carpeta;
};

// By surname; three telephones joined by three blanks, one alone without
// trailing blanks; "Activos" only the active ids, none for an empty list.
TEST_F(ListadosTest, PersonasPorApellido)
{
    // std::nullopt means no id filter, so every tenant is loaded.
    const ListadoPersonas todos = ListadoPersonas::cargar(oficina.db(), TPersona::Inquilino, std::nullopt);
    EXPECT_EQ(todos.titulo(), QStringLiteral("Listado de: Inquilinos"));
    EXPECT_TRUE(prueba::CoincideConReferencia(csv(todos.tabla()), QStringLiteral("listado_inquilinos.csv")));
    // Built with an empty header, yet the title still appears, so the listing itself supplies
    // "Listado de: Inquilinos".
    const auto reporte = todos.informe(EncabezadoInforme{});
    EXPECT_TRUE(textosDe(reporte->documento()).contains(QStringLiteral("Listado de: Inquilinos")));
    prueba::guardarPdf(reporte->documento(), QStringLiteral("listado_inquilinos"));

    // Of these two ids only one comes back as a tenant, so the filter both narrows by id and keeps
    // the kind.
    const ListadoPersonas activos =
        ListadoPersonas::cargar(oficina.db(), TPersona::Inquilino, QSet<qint64>{oficina.pena, oficina.ruiz});
    ASSERT_EQ(activos.personas().size(), 1u);
    EXPECT_EQ(activos.personas().front().apellido, QStringLiteral("Peña, Íñigo"));
    // An empty set is not the same as std::nullopt: it selects no one, so the result is empty
    // rather than every guarantor.
    EXPECT_TRUE(ListadoPersonas::cargar(oficina.db(), TPersona::Garante, QSet<qint64>{}).vacio());
}

// The contracts in the order given (the list's), both tenants and both
// owners, the folder with or without its second code, the commission by kind.
TEST_F(ListadosTest, ContratosEnElOrdenDeLaLista)
{
    // 9999 matches no contract and sits between real ids, so the reference CSV fixes both the
    // order and how an unknown id is treated.
    const ListadoContratos listado = ListadoContratos::cargar(
        oficina.db(), {oficina.terminaPronto, oficina.enDolares, 9999, oficina.ejemplo, oficina.enCuotas});
    EXPECT_TRUE(prueba::CoincideConReferencia(csv(listado.tabla()), QStringLiteral("listado_contratos.csv")));
    const auto reporte = listado.informe(EncabezadoInforme{});
    const QStringList textos = textosDe(reporte->documento());
    EXPECT_TRUE(textos.contains(QStringLiteral("Listado de: Contratos")));
    // A single cell holds two lines: the address, then the folder codes joined by " / ".
    EXPECT_TRUE(textos.contains(QStringLiteral("Lavalle 500\n5 / C-2")));
    // Both tenants are joined with " y ", and the telephone goes on a second line of the same
    // cell.
    EXPECT_TRUE(textos.contains(QStringLiteral("Peña, Íñigo y Luna, Eva\n15-5555-0001")));
    prueba::guardarPdf(reporte->documento(), QStringLiteral("listado_contratos"));
}

// No contract shown: nothing is asked of the database (the statement would
// hold an empty id list).
TEST_F(ListadosTest, SinContratosNoConsulta)
{
    // With the table gone, any query would fail, so an empty result shows that no query was run.
    oficina.db().ejecutar(QStringLiteral("DROP TABLE contratos"));
    EXPECT_TRUE(ListadoContratos::cargar(oficina.db(), {}).vacio());
}

TEST_F(ListadosTest, VencimientosSinRescindidos)
{
    // Dates are passed as yyyymmdd strings, the same form cargar receives.
    struct Caso {
        const char *desde;
        const char *hasta;
        QStringList carpetas;
    };
    // Each expected list is in the order contratos() returns, not sorted by folder code.
    const Caso casos[] = {
        {"20240401", "20240531", {"5"}},   // the rescinded 4 ends on 01/05 as well
        {"20240510", "20240510", {"5"}},   // both ends included
        {"20240511", "20251230", {}},
        {"20240101", "20251231", {"5", "1", "2", "3", "10"}},
    };
    // The trace names the range, so a failed case shows which dates produced it.
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.desde) + " " + c.hasta);
        QStringList carpetas;
        const VencimientosContratos v =
            VencimientosContratos::cargar(oficina.db(), QString::fromLatin1(c.desde), QString::fromLatin1(c.hasta));
        for (const ContratoPorVencer &p : v.contratos())
            carpetas << p.codigo_interno;
        EXPECT_EQ(carpetas, c.carpetas);
    }
    // Same range as the first case, so the report must contain only folder 5's contract.
    const VencimientosContratos v = VencimientosContratos::cargar(oficina.db(), "20240401", "20240531");
    const auto reporte = v.informe(EncabezadoInforme{});
    prueba::guardarPdf(reporte->documento(), QStringLiteral("vencimientos"));
    const QStringList textos = textosDe(reporte->documento());
    EXPECT_TRUE(textos.contains(QStringLiteral("Contratos Proximos a Vencer")));
    // The report writes the name as first name then surname, unlike the "Peña, Íñigo" form used in
    // the contract listing.
    EXPECT_TRUE(textos.contains(QStringLiteral("Íñigo Peña\n15-5555-0001")));
    EXPECT_TRUE(textos.contains(QStringLiteral("10/05/2024")));
}

// Three columns of eight labels a sheet, in the order the people were entered.
TEST_F(ListadosTest, EtiquetasEnHojasDeTresPorOcho)
{
    // Twenty-three more owners join the two seeded ones: 25 labels, one more than a sheet of 3 × 8
    // = 24 holds.
    for (int i = 0; i < 23; ++i)
        oficina.persona(1, "Ana", qPrintable(QStringLiteral("Propietaria %1").arg(i)), "");
    const EtiquetasPersonas etiquetas = EtiquetasPersonas::cargar(oficina.db(), TPersona::Propietario);
    ASSERT_EQ(etiquetas.etiquetas().size(), 25u);
    const EtiquetaPersona &primera = etiquetas.etiquetas().front();
    // The locality line puts two blanks between the city and "CP".
    EXPECT_EQ(QStringList({primera.nombre, primera.direccion, primera.localidad}),
              QStringList({"Sr/a María Fernández", "Lavalle 500", "CABA  CP 1047"}));

    const auto documento = etiquetas.documento();
    // Twenty-four labels fill the first sheet, and the 25th starts the second.
    ASSERT_EQ(documento->cantidadPaginas(), 2);
    std::vector<QRectF> lugares;
    const Pagina hoja = documento->pagina(0);
    // Only Etiqueta elements count; any other drawn element on the page is ignored.
    for (const ElementoPagina &e : hoja.elementos())
        if (const auto *etiqueta = std::get_if<Etiqueta>(&e))
            lugares.push_back(etiqueta->rectMm);
    ASSERT_EQ(lugares.size(), 24u);
    EXPECT_LT(lugares[0].left(), lugares[1].left());
    EXPECT_DOUBLE_EQ(lugares[0].left(), lugares[3].left());         // the fourth starts the second row
    // An A4 sheet is 297 mm tall, so a last row reaching past 260 mm shows the rows spread over
    // the height.
    EXPECT_GT(lugares[23].bottom(), 260);                           // eight rows fill the sheet
    EXPECT_LT(lugares[23].right(), kPapelA4Mm.width());
    // One text per label across both sheets, so each label is drawn as a single multi-line text.
    EXPECT_EQ(textosDe(*documento).size(), 25);
    EXPECT_EQ(EtiquetasPersonas::cargar(oficina.db(), 3).documento()->cantidadPaginas(), 1);  // Gómez alone
    prueba::guardarPdf(*documento, QStringLiteral("etiquetas"));
}

TEST_F(ListadosTest, FichasEnBlancoYCompleta)
{
    // Captions in the order the form draws them; "Telefono" appears twice, once per contact
    // person.
    const QStringList captions = {"Nombre", "Apellido", "Tipo y Nro. de Documento", "CUIT / CUIL", "Fecha de Nacimiento",
                                  "Email", "Cta. Bancaria", "Dirección", "CP", "Ciudad", "Provincia", "Pais",
                                  "Telefono 1", "Telefono 2", "Notas", "Persona Contacto 1", "Telefono",
                                  "Persona Contacto 2", "Telefono"};
    // A null person gives the blank form: only the title and the captions, with no value texts.
    const auto blanca = DocumentoFichaPersona(nullptr, EncabezadoInforme{});
    EXPECT_EQ(textosDe(*blanca), QStringList{"Formulario - Ficha de Persona"} + captions);

    TPersona p;
    p.nombre = QStringLiteral("Ana");
    p.apellido = QStringLiteral("Gómez");
    p.banco = QStringLiteral("Nación");
    p.cta_bancaria = QStringLiteral("123/4");
    p.fecha_cumpleanos = QStringLiteral("19600201");
    // A field that the form does not print, used to show extra data stays off the sheet.
    p.telefono_3 = QStringLiteral("no se imprime");
    const QStringList llena = textosDe(*DocumentoFichaPersona(&p, EncabezadoInforme{}));
    // Bank and account are joined with one blank, and the yyyymmdd birth date prints as
    // dd/mm/yyyy.
    for (const char *valor : {"Ana", "Gómez", "Nación 123/4", "01/02/1960"})
        EXPECT_TRUE(llena.contains(QString::fromUtf8(valor))) << valor;
    EXPECT_FALSE(llena.contains(QStringLiteral("no se imprime")));
    prueba::guardarPdf(*DocumentoFichaPersona(&p, EncabezadoInforme{}), QStringLiteral("ficha_persona"));

    const QStringList inmueble = textosDe(*DocumentoFichaInmueble(EncabezadoInforme{}));
    for (const char *grupo : {"Datos del Inmueble", "Datos del Administrador", "Datos del Encargado"})
        EXPECT_TRUE(inmueble.contains(QString::fromUtf8(grupo))) << grupo;
    // The administrator and caretaker groups each have a "Nombre y Apellido" field, which gives
    // two.
    EXPECT_EQ(inmueble.count(QStringLiteral("Nombre y Apellido")), 2);
}

}  // namespace
}  // namespace tenvora
