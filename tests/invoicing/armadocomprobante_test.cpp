/*
 * Checks the invoice-building rules without a database or network. prepararCampos turns billing
 * data (operation, issuer, receiver, amount, date, currency) into a voucher, and a parameter table
 * fixes the expected type, point of sale, document and amount split for each combination. Separate
 * tests cover the 4004 optional data for several owners, the lookup tables and DNI check, and the
 * padded point and number strings. The rest cover moving the emission date against the last
 * voucher of a series and the order of the issuer validation messages.
 */
#include "invoicing/armadocomprobante.h"
#include "invoicing/emisorcomprobantee.h"
#include "invoicing/tablasafip.h"

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

// Builds an issuer whose points of sale are "3" and "4". The table shows Honorarios and Directo
// take the first point and the first voucher kind, and Intermediario the second, so swapping tipo1
// and tipo2 changes the expected type (4 against 1, 6 against 9).
TEmisorComprobanteE emisor(const char *condicion, const char *tipo1, const char *tipo2)
{
    TEmisorComprobanteE e;
    e.id = 1;
    e.cuit = QStringLiteral("20123456786");
    e.condicionIVA = QString::fromUtf8(condicion);
    e.puntoDeVenta1 = QStringLiteral("3");
    e.puntoDeVenta2 = QStringLiteral("4");
    e.tipoComprobante1 = QString::fromLatin1(tipo1);
    e.tipoComprobante2 = QString::fromLatin1(tipo2);
    return e;
}

const TEmisorComprobanteE kInscriptoRecibo = emisor("Responsable Inscripto", "Recibo", "Factura");
const TEmisorComprobanteE kInscriptoFactura = emisor("Responsable Inscripto", "Factura", "Recibo");
const TEmisorComprobanteE kMonotributo = emisor("Responsable Monotributo", "Recibo", "Factura");

// One table row: inputs first, then the expected voucher fields. The nombre field is also the
// generated test name, so it must be unique and made only of letters, digits and underscores.
struct Caso {
    const char *nombre;
    OperacionFE operacion;
    const TEmisorComprobanteE *emisor;
    const char *condicion;
    const char *cuit;
    const char *dni;
    const char *fecha;
    const char *moneda;
    const char *importe;
    // expected
    int tipo;
    int puntoDeVenta;
    int tipoDocumento;
    const char *documento;
    const char *neto;
    const char *iva;
    const char *exento;
    const char *monedaAFIP;
    double cotizacion;
};

// Dereferences the parse result without a check, so every amount literal in the table must be
// valid Monto text.
Monto m(const char *texto)
{
    return *Monto::desdeTexto(QString::fromLatin1(texto));
}

class ArmadoComprobante : public ::testing::TestWithParam<Caso> {};

TEST_P(ArmadoComprobante, TipoLetraDocumentoEImportes)
{
    const Caso &k = GetParam();
    DatosFacturacion d;
    d.operacion = k.operacion;
    d.emisor = k.emisor;
    d.receptor = {QStringLiteral("Ana"), QStringLiteral("Pérez"), QStringLiteral("Calle 1"), QString::fromUtf8(k.condicion),
                  QString::fromLatin1(k.cuit), QString::fromLatin1(k.dni)};
    d.importe = m(k.importe);
    d.fecha = QString::fromLatin1(k.fecha);
    d.monedaContrato = QString::fromLatin1(k.moneda);
    // Every row gets the same quote, but only the dollar rows expect 1050.5 back. Pesos rows
    // expect 1, so the currency decides whether the quote is used.
    d.cotizacion = 1050.5;
    const TComprobanteE c = prepararCampos(d);
    EXPECT_EQ(c.tipo, k.tipo);
    EXPECT_EQ(c.puntoDeVenta, k.puntoDeVenta);
    EXPECT_EQ(c.clienteTipoDocumento, k.tipoDocumento);
    EXPECT_EQ(c.clienteNroDocumento, QString::fromLatin1(k.documento));
    EXPECT_EQ(c.importeTotal, m(k.importe));
    EXPECT_EQ(c.importeNetoGravado, m(k.neto));
    EXPECT_EQ(c.importeIVA, m(k.iva));
    EXPECT_EQ(c.importeExento, m(k.exento));
    // Besides the table columns, every case expects zero untaxed-net and tax totals, the receiver
    // name as "first last", both dates equal to the input date, concept 3 and number 0.
    EXPECT_TRUE(c.importeNetoNoGravado.esCero() && c.importeTributos.esCero());
    EXPECT_EQ(c.moneda, QString::fromLatin1(k.monedaAFIP));
    EXPECT_DOUBLE_EQ(c.monedaCotizacion, k.cotizacion);
    EXPECT_EQ(c.clienteNombre, QStringLiteral("Ana Pérez"));
    EXPECT_EQ(c.fechaEmision, d.fecha);
    EXPECT_EQ(c.fechaVencimiento, d.fecha);
    EXPECT_EQ(c.concepto, 3);
    EXPECT_EQ(c.numero, 0);
}

// Receiver CUIT with dashes. Every row using it expects document "20111111112" with type 80, so
// the separators are stripped. A Consumidor Final that also has a DNI is still identified by this
// CUIT.
const char *const kRI = "20-11111111-2";
// With an empty CUIT the builder falls back to the DNI, which becomes the document with type 96.
const char *const kSinCUIT = "";

INSTANTIATE_TEST_SUITE_P(
    Tabla, ArmadoComprobante,
    ::testing::Values(
        Caso{"HonorariosInscriptoAInscriptoReciboA", OperacionFE::Honorarios, &kInscriptoRecibo, "Responsable Inscripto",
             kRI, "", "20261214", "pesos", "1000", 4, 3, 80, "20111111112", "826.45", "173.55", "0", "PES", 1},
        Caso{"HonorariosInscriptoAInscriptoFacturaA", OperacionFE::Honorarios, &kInscriptoFactura,
             "responsable inscripto", kRI, "", "20261214", "Pesos", "1000", 1, 3, 80, "20111111112", "826.45",
             "173.55", "0", "PES", 1},
        Caso{"HonorariosAConsumidorFinalPorDNIUnCentavoMenos", OperacionFE::Honorarios, &kInscriptoFactura,
             "Consumidor Final", kSinCUIT, "12345678", "20261214", "pesos", "100", 6, 3, 96, "12345678", "82.64",
             "17.35", "0", "PES", 1},
        Caso{"ConsumidorFinalConCUITVaPorCUIT", OperacionFE::Honorarios, &kInscriptoFactura, "consumidor final", kRI,
             "12345678", "20261214", "pesos", "100", 6, 3, 80, "20111111112", "82.64", "17.35", "0", "PES", 1},
        Caso{"MonotributistaRecibeADesdeJulio2021", OperacionFE::Honorarios, &kInscriptoFactura,
             "Responsable Monotributo", kRI, "", "20210701", "pesos", "1000", 1, 3, 80, "20111111112", "826.45",
             "173.55", "0", "PES", 1},
        Caso{"MonotributistaRecibiaBAntes", OperacionFE::Honorarios, &kInscriptoFactura, "Monotributo", kRI, "",
             "20210630", "pesos", "1000", 6, 3, 80, "20111111112", "826.45", "173.55", "0", "PES", 1},
        Caso{"IntermediarioSiempreBExento", OperacionFE::Intermediario, &kInscriptoRecibo, "Responsable Inscripto",
             kRI, "", "20261214", "pesos", "1000", 6, 4, 80, "20111111112", "0", "0", "1000", "PES", 1},
        Caso{"IntermediarioDesdePuntoRecibo", OperacionFE::Intermediario, &kInscriptoFactura, "Consumidor Final",
             kSinCUIT, "7654321", "20261214", "pesos", "250.50", 9, 4, 96, "7654321", "0", "0", "250.50", "PES", 1},
        Caso{"DirectoAInscriptoAExento", OperacionFE::Directo, &kInscriptoFactura, "Responsable Inscripto", kRI, "",
             "20261214", "pesos", "1000", 1, 3, 80, "20111111112", "0", "0", "1000", "PES", 1},
        Caso{"DirectoAExentoB", OperacionFE::Directo, &kInscriptoFactura, "Exento", kRI, "", "20261214", "pesos",
             "1000", 6, 3, 80, "20111111112", "0", "0", "1000", "PES", 1},
        Caso{"MonotributoEmiteFacturaC", OperacionFE::Intermediario, &kMonotributo, "Responsable Inscripto", kRI, "",
             "20261214", "pesos", "1000", 11, 4, 80, "20111111112", "1000", "0", "0", "PES", 1},
        Caso{"MonotributoEmiteReciboC", OperacionFE::Honorarios, &kMonotributo, "Consumidor Final", kSinCUIT,
             "12345678", "20261214", "pesos", "1000", 15, 3, 96, "12345678", "1000", "0", "0", "PES", 1},
        Caso{"DolaresConCotizacion", OperacionFE::Honorarios, &kInscriptoFactura, "Consumidor Final", kSinCUIT,
             "12345678", "20261214", "dolares", "500", 6, 3, 96, "12345678", "413.22", "86.78", "0", "DOL", 1050.5},
        Caso{"DolaresMonotributo", OperacionFE::Directo, &kMonotributo, "Exento", kRI, "", "20261214", "DOLARES",
             "500", 15, 3, 80, "20111111112", "500", "0", "0", "DOL", 1050.5}),
    [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nombre); });

// Four owners are passed, but the last has no CUIT, so it gets no optional pair and no place in
// the returned text. That gives 7 entries: one "17" flag, then a 1801/1802 pair for each of the
// three owners with a CUIT, in order, with dashes removed. The returned text ends with ", " after
// the last owner.
TEST(Opcionales4004, TresPropietariosDanSieteDatos)
{
    TComprobanteE c;
    const QString locadores = AgregarOpcionales4004(
        c, {QStringLiteral("Ana"), QStringLiteral("Pérez"), QStringLiteral("27-22222222-3")},
        {QStringLiteral("Luis"), QStringLiteral("Gómez"), QStringLiteral("20333333334")},
        {{QStringLiteral("Eva"), QStringLiteral("Ruiz"), QStringLiteral("27444444445")},
         {QStringLiteral("Sin"), QStringLiteral("Cuit"), QString()}});
    ASSERT_EQ(c.opcionales.size(), 7);
    EXPECT_EQ(c.opcionales[0].clave, QStringLiteral("17"));
    EXPECT_EQ(c.opcionales[0].valor, QStringLiteral("1"));
    EXPECT_EQ(c.opcionales[1].clave, QStringLiteral("1801"));
    EXPECT_EQ(c.opcionales[1].valor, QStringLiteral("27222222223"));
    EXPECT_EQ(c.opcionales[2].clave, QStringLiteral("1802"));
    EXPECT_EQ(c.opcionales[2].valor, QStringLiteral("Ana Pérez"));
    EXPECT_EQ(c.opcionales[6].valor, QStringLiteral("Eva Ruiz"));
    EXPECT_TRUE(c.es4004());
    EXPECT_EQ(locadores, QStringLiteral("CUIT 27222222223 - Ana Pérez, CUIT 20333333334 - Luis Gómez, "
                                        "CUIT 27444444445 - Eva Ruiz, "));
}

// Condition lookup ignores case, and an unknown condition maps to 0. tipoComprobanteConLetra gives
// an empty string for an unlisted code such as 5.
TEST(TablasAFIP, CondicionesTiposYDocumentos)
{
    EXPECT_EQ(codigoCondicionIVA(QStringLiteral("consumidor final")), 5);
    EXPECT_EQ(codigoCondicionIVA(QStringLiteral("Monotributo")), 6);  // AFIP refuses 0
    EXPECT_EQ(codigoCondicionIVA(QStringLiteral("Responsable Monotributo")), 6);
    EXPECT_EQ(codigoCondicionIVA(QStringLiteral("IVA Liberado – Ley N° 19.640")), 10);
    EXPECT_EQ(codigoCondicionIVA(QStringLiteral("Otra")), 0);
    EXPECT_EQ(tipoComprobanteConLetra(8), QStringLiteral("NOTA DE CRÉDITO B"));
    EXPECT_EQ(tipoComprobanteConLetra(5), QString());
    EXPECT_TRUE(esRecibo(15));
    EXPECT_TRUE(esNotaCredito(13));
    EXPECT_FALSE(esFactura(3));
    EXPECT_EQ(tipoNotaCredito(letraTipoComprobante(6)), 8);
    EXPECT_EQ(simboloMoneda(QStringLiteral("DOL")), QStringLiteral("U$D"));
    // validarDNI accepts only 7 or 8 digits. Six or nine digits, a letter, a sign or a leading
    // space are all rejected.
    for (const char *dni : {"1234567", "12345678"})
        EXPECT_TRUE(validarDNI(QString::fromLatin1(dni))) << dni;
    for (const char *dni : {"123456", "123456789", "1234567a", "-123456", " 123456"})
        EXPECT_FALSE(validarDNI(QString::fromLatin1(dni))) << dni;
    // The point of sale pads to 4 digits and the number to 8, joined by a dash. The type pads to
    // 2.
    TComprobanteE c;
    c.puntoDeVenta = 4;
    c.numero = 1234;
    c.tipo = 6;
    EXPECT_EQ(c.getPuntoDeVentaYNumeroConFormato(), QStringLiteral("0004-00001234"));
    EXPECT_EQ(c.getTipoComprobanteConFormato(), QStringLiteral("06"));
}

// The correction only moves dates forward. An earlier last voucher (20261213) leaves 20261214
// alone, while a later one (20261215) pushes both emission and due date to it.
TEST(FechaEmision, NoAntesQueElUltimoDeLaSerie)
{
    TComprobanteE c;
    c.fechaEmision = c.fechaVencimiento = QStringLiteral("20261214");
    TComprobanteE ultimo;
    ultimo.fechaEmision = QStringLiteral("20261213");
    c.corregirFechaEmisionVencimiento(&ultimo);
    EXPECT_EQ(c.fechaEmision, QStringLiteral("20261214"));
    ultimo.fechaEmision = QStringLiteral("20261215");
    c.corregirFechaEmisionVencimiento(&ultimo);
    EXPECT_EQ(c.fechaEmision, QStringLiteral("20261215"));
    EXPECT_EQ(c.fechaVencimiento, QStringLiteral("20261215"));
}

// validarDatosEmisor returns only the first failing check as text, and an empty string when all
// pass. The fixture issuer lacks a business name, so that fails first; once name, address and
// gross income are filled, the start date is next. An id of 0 fails even when everything else is
// set.
TEST(ValidarEmisor, MensajesEnOrden)
{
    TEmisorComprobanteE e = kInscriptoFactura;
    EXPECT_EQ(validarDatosEmisor(e), QStringLiteral("Razón Social de emisor inválido"));
    e.razonSocial = QStringLiteral("X");
    e.domicilio = QStringLiteral("Y");
    e.ingresosBrutos = QStringLiteral("Z");
    EXPECT_EQ(validarDatosEmisor(e), QStringLiteral("Fecha de Incio de Actividades de emisor inválido"));
    e.fechaInicioActividades = QStringLiteral("01/01/2020");
    EXPECT_EQ(validarDatosEmisor(e), QString());
    e.id = 0;
    EXPECT_EQ(validarDatosEmisor(e), QStringLiteral("Error de validación ID"));
}

}  // namespace
