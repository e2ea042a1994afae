/*
 * Tests DetalleContrato, which gathers everything shown for one contract from an OficinaDetalle
 * database, a local ini config and a given "today". Its static cargar builds person panels,
 * contract terms, custom-field layout, settlements grid and balance, a timeline and the expiry
 * alarm. Static helpers handle marking for export, saving notes, copying the spreadsheet template
 * and formatting a CUIT. Each test loads through the fixture's cargar, often after editing the
 * contract row with actualizar, and checks the resulting texts, counts and positions.
 */
#include "settlements/detallecontrato.h"

#include "core/configuracionlocal.h"
#include "settlements/oficinadetalle.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// Short alias for the fixture's date builder, which takes yyyymmdd text.
constexpr auto d = prueba::fecha;

// Returns the value of the first row with the given caption, or "<ausente>", so a test can assert
// that a row is not shown at all.
QString dato(const std::vector<DatoPanel> &datos, const QString &titulo)
{
    for (const DatoPanel &p : datos)
        if (p.first == titulo)
            return p.second;
    return QStringLiteral("<ausente>");
}

class DetalleContratoTest : public ::testing::Test {
protected:
    // The balance switch is set on so loaded details include an available balance.
    void SetUp() override { config.fijarInterruptor(Interruptor::MostrarSaldos, true); }

    // Fixed today, 15 Oct 2024, keeps date windows and alarms stable; a failed load is flagged but
    // returns an empty detail so the test goes on.
    DetalleContrato cargar(const QDate &hoy = d("20241015"))
    {
        std::optional<DetalleContrato> detalle = DetalleContrato::cargar(oficina.db(), oficina.idcontrato, config, hoy);
        EXPECT_TRUE(detalle.has_value());
        return detalle.value_or(DetalleContrato{});
    }
    void actualizar(const QString &asignacion, const QVariant &valor)
    {
        // The column name is pasted into the SQL; only names chosen by the tests reach here, while
        // the value is bound.
        oficina.db().ejecutar(QStringLiteral("UPDATE contratos SET ") + asignacion + QStringLiteral(" = :v WHERE id = :id"),
                              {{QStringLiteral(":v"), valor}, {QStringLiteral(":id"), oficina.idcontrato}});
    }

    prueba::OficinaDetalle oficina;
    // The ini lives in the office folder, so settings changed by a test affect only this fixture.
    ConfiguracionLocal config{oficina.ruta(QStringLiteral("tenvora.ini"))};
};

TEST_F(DetalleContratoTest, PanelesDePersonasYTitulo)
{
    const DetalleContrato det = cargar();
    EXPECT_EQ(det.titulo(), "Contrato: A-12 / Arch 3 - " + det.inmueble.getDireccionCompleta());
    ASSERT_EQ(det.inquilinos.size(), 1u);
    ASSERT_EQ(det.propietarios.size(), 1u);  // one owner: no "Propietario 2"
    ASSERT_EQ(det.garantes.size(), 1u);      // only guarantor 2 is set
    EXPECT_EQ(det.garantes[0].titulo, "Garante 2");
    EXPECT_EQ(det.garantes[0].id, oficina.garante);

    const PanelPersona &p = det.propietarios[0];
    EXPECT_EQ(p.titulo, "Propietario 1");
    EXPECT_EQ(dato(p.datos, "Nombre:"), "Ana");
    EXPECT_EQ(dato(p.datos, "CUIT / CUIL:"), "27201112223");
    EXPECT_EQ(dato(p.datos, "Cumpleaños:"), "15-Mar-1980");
    EXPECT_EQ(dato(p.datos, "Tel1:"), "4444-1111");
    // The panel has 18 data rows and 6 contact entries, whether filled or not.
    EXPECT_EQ(p.datos.size(), 18u);
    EXPECT_EQ(p.contactos.size(), 6u);
    // Custom values are keyed by field id; the fixture sets "Perro" for the tenant's pet field.
    EXPECT_EQ(det.inquilinos[0].valoresPersonalizados.at(oficina.mascota), "Perro");

    // "Contrato" tab: one owner's name alone, the property's address line.
    EXPECT_EQ(dato(det.contratoPropietario, "Nombre:"), "Ana Gómez");
    EXPECT_EQ(dato(det.contratoInquilino, "Email:"), "luis@correo.com");
    // The "Contrato" tab splits the property into an address line and a locality.
    EXPECT_EQ(det.contratoInmuebleDireccion, "Av. Mitre 1234 - 3 B");
    EXPECT_EQ(det.contratoInmuebleLocalidad, "Avellaneda");
    EXPECT_EQ(dato(det.datosAdministrador, "Administrador:"), "Consorcio Sur");
    EXPECT_EQ(dato(det.datosEncargado, "Encargado:"), "Rubén");
    EXPECT_EQ(det.cantidadTareas, 2);
}

TEST_F(DetalleContratoTest, SegundosInquilinoYPropietarioYSinGarantes)
{
    // The new people are a second tenant (tipo 2) and a second owner (tipo 1), with only the
    // fields that the records need.
    const qint64 segundo = oficina.persona({.tipo = 2, .apellido = "Sosa", .nombre = "Eva", .dni = "DNI 30111222", .cuit = "", .telefono = "", .email = "", .cumpleanos = ""});
    const qint64 duena2 = oficina.persona({.tipo = 1, .apellido = "Luna", .nombre = "Rita", .dni = "DNI 30111222", .cuit = "", .telefono = "", .email = "", .cumpleanos = ""});
    actualizar(QStringLiteral("idinquilino2"), segundo);
    // Guarantor 2 set to 0 leaves the contract with no guarantors at all.
    actualizar(QStringLiteral("idgarante2"), 0);
    oficina.db().ejecutar(QStringLiteral("UPDATE inmuebles SET idpropietario2 = :p"), {{QStringLiteral(":p"), duena2}});
    const DetalleContrato det = cargar();
    ASSERT_EQ(det.inquilinos.size(), 2u);
    EXPECT_EQ(det.inquilinos[1].titulo, "Inquilino 2");
    EXPECT_EQ(det.propietarios.size(), 2u);
    EXPECT_TRUE(det.garantes.empty());
    // Two people in one role are joined with " y " on the "Contrato" tab.
    EXPECT_EQ(dato(det.contratoInquilino, "Nombre:"), "Luis Pérez y Eva Sosa");
    EXPECT_EQ(dato(det.contratoPropietario, "Nombre:"), "Ana Gómez y Rita Luna");
}

TEST_F(DetalleContratoTest, DatosDelContrato)
{
    const DetalleContrato det = cargar();
    EXPECT_EQ(dato(det.datosContrato, "Fecha Comienzo:"), "01-Ene-2024");
    EXPECT_EQ(dato(det.datosContrato, "Fecha Rescisión:"), "<ausente>");
    // Each rent range shows as "Cuotas a to b: $ amount".
    EXPECT_EQ(dato(det.datosContrato, "Precio Alquiler:"), "Cuotas 1 a 24: $ 100000");
    EXPECT_EQ(dato(det.datosContrato, "Indexación:"), "ICL (6 meses)");
    EXPECT_EQ(dato(det.datosContrato, "CUIT Emisor Actual:"), "<ausente>");
    // The deposit shows in its own currency, here US$.
    EXPECT_EQ(dato(det.datosContrato, "Depósito:"), "US$ 150000");

    // Terms in their other forms.
    struct Caso {
        int tipoAdmin;
        const char *admin;
        int tipoPunitorios;
        int tipoFactura;
        int reciboPropietario;
        const char *honorarios;
        const char *punitorios;
        const char *factura;
    };
    // Admin type 0 or 2 shows the fee as a percent, type 1 as money with two decimals; penalty
    // type 0 shows 0.5 %, type 1 "$ 0.50"; invoice type 0 shows "-".
    const std::vector<Caso> casos{
        {0, "5", 0, 0, 1, "5 %", "0.5 %", "-"},
        {2, "7.5", 0, 2, 4, "7.5 %", "0.5 %", "Factura B (E)"},
        {1, "2500", 1, 3, 7, "$ 2500.00", "$ 0.50", "Factura C (E)"},
    };
    for (const Caso &c : casos) {
        // Every term is rewritten on each pass, so one case cannot leak into the next.
        actualizar(QStringLiteral("tipo_monto_admin"), c.tipoAdmin);
        actualizar(QStringLiteral("monto_admin"), QString::fromLatin1(c.admin).toDouble());
        actualizar(QStringLiteral("tipo_monto_punitorios"), c.tipoPunitorios);
        actualizar(QStringLiteral("tipo_factura_honorarios"), c.tipoFactura);
        actualizar(QStringLiteral("tipo_recibo_propietario"), c.reciboPropietario);
        const DetalleContrato otro = cargar();
        EXPECT_EQ(dato(otro.datosContrato, "Honorarios:"), c.honorarios) << c.admin;
        EXPECT_EQ(dato(otro.datosContrato, "Punitorios:"), c.punitorios) << c.admin;
        EXPECT_EQ(dato(otro.datosContrato, "Facturación:"), c.factura) << c.admin;
    }

    // The rescission date is written under the schema's column name, fecha_resicion.
    actualizar(QStringLiteral("fecha_resicion"), QStringLiteral("20240731"));
    // A second range gives two price lines joined with CRLF.
    oficina.rango(oficina.idcontrato, 25, 36, 130000);
    // An electronic invoice row for the contract is what supplies the "current issuer" CUIT, shown
    // with dashes as 2-8-1 digits.
    oficina.db().insertar(QStringLiteral("INSERT INTO comprobante_fe (tipo, punto_de_venta, numero, fecha_emision,"
                                         " cliente_tipo_documento, cliente_numero_documento, emisor_cuit, idcontrato,"
                                         " idliquidacion, idcomprobante_asociado) VALUES (11, 1, 1, '20240401', 80,"
                                         " '1', '20123456789', :c, 0, 0)"),
                          {{QStringLiteral(":c"), oficina.idcontrato}});
    const DetalleContrato rescindido = cargar();
    EXPECT_EQ(dato(rescindido.datosContrato, "Fecha Rescisión:"), "31-Jul-2024");
    EXPECT_EQ(dato(rescindido.datosContrato, "Precio Alquiler:"), "Cuotas 1 a 24: $ 100000\r\nCuotas 25 a 36: $ 130000");
    EXPECT_EQ(dato(rescindido.datosContrato, "CUIT Emisor Actual:"), "20-12345678-9");
}

TEST_F(DetalleContratoTest, EtiquetasDeCamposPersonalizados)
{
    const DetalleContrato det = cargar();
    // Tenants: the field of every person first, then theirs, three to a row.
    const GrupoCamposPersonalizados &inq = det.camposDeTipo(TPersona::Inquilino);
    // Four tenant fields: first the ones shared by every person type, then the tenant's own.
    ASSERT_EQ(inq.campos.size(), 4u);
    EXPECT_EQ(inq.campos[0].titulo, "Profesión:");
    EXPECT_EQ(inq.campos[1].titulo, "Mascota:");
    // Three to a row: x steps by 270 from 119, y by 30 from 24.
    const std::vector<std::pair<int, int>> posiciones{{119, 24}, {389, 24}, {659, 24}, {119, 54}};
    for (size_t i = 0; i < posiciones.size(); ++i) {
        EXPECT_EQ(inq.campos[i].izquierda, posiciones[i].first) << i;
        EXPECT_EQ(inq.campos[i].arriba, posiciones[i].second) << i;
    }
    // Two rows of 30 plus 38 give 98; the owners' single row gives 30 + 38 = 68.
    EXPECT_EQ(inq.alto, 30 * 2 + 38);
    EXPECT_EQ(det.camposDeTipo(TPersona::Propietario).alto, 68);

    prueba::OficinaDatos vacia;
    // With no custom fields the height is 0, not the 38 of an empty row.
    EXPECT_EQ(DetalleContrato::ArmarCamposPersonalizados(vacia.db(), TPersona::Garante).alto, 0);
}

TEST_F(DetalleContratoTest, GrillaSaldoYLineaTemporal)
{
    const DetalleContrato det = cargar();
    EXPECT_EQ(det.grilla.filas.size(), 5u);
    EXPECT_TRUE(det.saldo.disponible);
    // The saldo text is the balance formatted with sign and "$".
    EXPECT_EQ(det.textoSaldo, det.saldo.texto(true, QStringLiteral("$")));

    // The three latest months: February, March and April's two rows, with one owner payment.
    const LineaTemporal &linea = det.lineaTemporal;
    ASSERT_EQ(linea.marcadores.size(), 5u);
    EXPECT_EQ(linea.marcadores.front().fecha, "20240215");
    const auto propietario = std::find_if(linea.marcadores.begin(), linea.marcadores.end(),
                                          [](const MarcadorLineaTemporal &m) { return m.propietario; });
    ASSERT_NE(propietario, linea.marcadores.end());
    // Owner notes and hints use "\n\r" between parts; the tenant hint shows cuota and amount with
    // two decimals.
    EXPECT_EQ(propietario->nota, "Pago Propietario\n\r18/04/2024");
    EXPECT_EQ(propietario->hint, "Pago Propietario  - 18/04/2024\n\rCuota: 4 - $ 60000.00");
    EXPECT_EQ(linea.marcadores.front().hint, "Pago Inquilino - 15/02/2024\n\rCuota: 2 - $ 100000.00");
    // The first marker is 20240215, and the window opens five days earlier.
    EXPECT_EQ(linea.ventanaDesde, "20240210");  // widened to the first marker
    EXPECT_EQ(linea.ventanaHasta, "20241129");  // 45 days after today
    const LineaTemporal sinMarcas = DetalleContrato::ArmarLineaTemporal(det.contrato, {}, d("20241015"), 45);
    // Without markers the window opens 45 days before today: 15 Oct back to 31 Aug.
    EXPECT_EQ(sinMarcas.ventanaDesde, "20240831");
    const LineaTemporal terminado = DetalleContrato::ArmarLineaTemporal(det.contrato, {}, d("20260301"), 45);
    // Today after the contract's end: 90 days back from 31 Dec 2025 is 2 Oct 2025, and the window
    // closes at the end date.
    EXPECT_EQ(terminado.ventanaDesde, "20251002");  // an ended contract: its last 90 days
    EXPECT_EQ(terminado.ventanaHasta, "20251231");

    // "Exportar Grilla": every row, no separators, the grid's captions without the row id.
    const TablaLista tabla =
        DetalleContrato::TablaExportacionGrilla(GrillaLiquidaciones::construir(det.grilla), det.grilla.impuestos);
    // The export has 32 columns and one line per grid row, with the same captions the grid uses.
    EXPECT_EQ(tabla.columnas.size(), 32u);
    EXPECT_EQ(tabla.filas.size(), 5u);
    EXPECT_EQ(tabla.columnas[GrillaLiquidaciones::kMontoTotal].titulo, "Monto Total");
}

TEST_F(DetalleContratoTest, ImagenDeVencimiento)
{
    // Alarm window of 40 days: today 15 Oct plus 40 is 24 Nov, the last date that still alarms.
    config.fijarEntero(claveini::AlarmaDiasVencimientoContrato, 40);
    struct Caso {
        const char *vencimiento;
        bool alarma;
    };
    const std::vector<Caso> casos{{"20240930", true},   // ended last month
                                  {"20241124", true},   // today + 40
                                  {"20241125", false},  // a day later
                                  {"20251231", false}};
    for (const Caso &c : casos) {
        actualizar(QStringLiteral("fecha_vencimiento"), QString::fromLatin1(c.vencimiento));
        EXPECT_EQ(cargar().alarmaVencimiento, c.alarma) << c.vencimiento;
    }
    actualizar(QStringLiteral("fecha_vencimiento"), QStringLiteral("20241124"));
    // The text gives the date as dd/mm/yyyy and the days left, with a bare \r between the two.
    EXPECT_EQ(cargar().textoAlarmaVencimiento, "Este contrato vence el día 24/11/2024\rRestan 40 días.");
}

TEST_F(DetalleContratoTest, ExportadoNotasYPlanilla)
{
    BaseDatos &db = oficina.db();
    const auto exportado = [&] {
        return db.valor(QStringLiteral("SELECT exportado FROM contratos WHERE id = :id"),
                        {{QStringLiteral(":id"), oficina.idcontrato}})
            .toInt();
    };
    // The first call marks the contract, storing 0 in exportado, and returns true; a second call
    // finds it already marked and returns false.
    EXPECT_TRUE(DetalleContrato::MarcarParaExportar(db, oficina.idcontrato));
    EXPECT_EQ(exportado(), 0);
    EXPECT_FALSE(DetalleContrato::MarcarParaExportar(db, oficina.idcontrato));

    // Quotes, a semicolon, an apostrophe and CRLF must come back unchanged after saving.
    const QString notas = QStringLiteral("Dijo \"mañana\"; llamar'\r\notra vez");
    DetalleContrato::GuardarNotas(db, oficina.idcontrato, notas);
    EXPECT_EQ(cargar().contrato.notas, notas);

    // The workbook is copied from the template once; without a template nothing is made.
    const QString carpeta = oficina.carpeta();
    ASSERT_TRUE(QDir(carpeta).mkpath(QStringLiteral("planillas")));
    // The path planillas/<id>.xls is returned even when no template exists, and no file is made
    // then.
    const QString ruta = DetalleContrato::PrepararPlanilla(carpeta, oficina.idcontrato);
    EXPECT_EQ(ruta, QDir(carpeta).filePath(QStringLiteral("planillas/%1.xls").arg(oficina.idcontrato)));
    EXPECT_FALSE(QFile::exists(ruta));
    QFile plantilla(QDir(carpeta).filePath(QStringLiteral("planillas/template.xls")));
    ASSERT_TRUE(plantilla.open(QIODevice::WriteOnly));
    plantilla.write("plantilla");
    plantilla.close();
    // With template.xls present, the workbook is created as a byte copy of it.
    DetalleContrato::PrepararPlanilla(carpeta, oficina.idcontrato);
    QFile copia(ruta);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), "plantilla");
}

TEST_F(DetalleContratoTest, HojaDelContrato)
{
    const DetalleContrato det = cargar();
    const std::vector<DetalleContrato::FilaHoja> hoja = det.hojaContrato();
    // Collapses consecutive rows of the same block to list the blocks in order.
    QStringList bloques;
    for (const auto &f : hoja)
        if (bloques.isEmpty() || bloques.last() != f.bloque)
            bloques << f.bloque;
    EXPECT_EQ(bloques, (QStringList{"Datos del contrato", "Inquilino 1", "Propietario 1", "Garante 2", "Inmueble",
                                    "Administración", "Notas"}));
    // The sheet writes dates as dd/Mmm/yyyy, unlike the panel's dashes.
    EXPECT_EQ(hoja[0].valor, "01/Ene/2024");
    // A missing rescission keeps its row so positions stay fixed, with label and value left empty.
    EXPECT_TRUE(hoja[2].etiqueta.isEmpty());  // no rescission: label and value empty
    EXPECT_EQ(hoja[4].valor, "Cuotas 1 a 24: $ 100000");
    // The last row is the notes, kept verbatim with quotes and newline.
    EXPECT_EQ(hoja.back().valor, "Llaves en \"portería\"\nSegunda línea");
    const auto nombre = std::find_if(hoja.begin(), hoja.end(), [](const auto &f) { return f.bloque == "Inquilino 1"; });
    // The sheet names a person as "surname, name".
    EXPECT_EQ(nombre->valor, "Pérez, Luis");
    EXPECT_EQ(det.subtituloHoja(), "Carpeta: A-12 / Arch 3");
}

TEST(DetalleContratoSinContrato, VacioCuandoNoExiste)
{
    prueba::OficinaDatos oficina;
    const ConfiguracionLocal config(oficina.ruta(QStringLiteral("tenvora.ini")));
    // A missing contract gives nullopt rather than an empty detail.
    EXPECT_FALSE(DetalleContrato::cargar(oficina.db(), 99, config, QDate(2024, 1, 1)).has_value());
    // Text that is already dashed and too short comes back as given.
    EXPECT_EQ(DetalleContrato::CuitConGuiones(QStringLiteral("20-1234")), "20-1234");
}

}  // namespace
}  // namespace tenvora
