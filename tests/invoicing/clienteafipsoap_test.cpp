/*
 * Exercises the real SOAP client and session against a local fake of AFIP's login, invoicing and
 * register services. Each test gets a fresh office database with a test issuer and installed
 * credentials. The session obtains a signed ticket and caches it in that database, and the client
 * sends the ticket's credential with each call. Tests count server calls per operation and steer
 * the fake through control messages to reject requests, drop a response after recording the
 * voucher, or clear the points of sale.
 */
#include "core/basedatos.h"
#include "invoicing/clienteafipsoap.h"
#include "invoicing/comprobantesfe.h"
#include "invoicing/solicitudcae.h"
#include "invoicing/errorafip.h"
#include "invoicing/sesionafip.h"
#include "support/afip/oficinafacturacion.h"
#include "support/afip/servidorafipprueba.h"
#include "support/oficinaprueba.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tenvora;
using namespace tenvora::prueba;

namespace {

// The real client against the fake AFIP services: one server for the
// suite, reset before each test (no tickets, an empty ledger), and an office
// per test.
class ClienteAFIPSoapTest : public ::testing::Test {
protected:
    // The fixture's servidor reference binds to this pointer when each fixture is constructed, so
    // SetUpTestSuite must have run first.
    static void SetUpTestSuite() { s_servidor = new ServidorAFIPPrueba; }
    static void TearDownTestSuite()
    {
        delete s_servidor;
        s_servidor = nullptr;
    }

    // The reset comes first so no ticket or voucher from an earlier test is visible. Credential
    // installation must return an empty error list.
    ClienteAFIPSoapTest()
    {
        servidor.control({{QStringLiteral("reiniciar"), true}});
        insertarEmisorPrueba(oficina.db());
        EXPECT_TRUE(credenciales.instalarCredencialesEmisores(oficina.db(), false).isEmpty());
    }

    // Starts from homologation defaults and points every URL at the fake. The CA file decides
    // whether the client accepts the fake's certificate.
    ConfiguracionAFIP configuracion(const QString &ca) const
    {
        ConfiguracionAFIP c = ConfiguracionAFIP::paraEntorno(ConfiguracionAFIP::Entorno::Homologacion);
        c.urlWSAA = servidor.urlWSAA();
        c.urlWSFEv1 = servidor.urlWSFEv1();
        c.urlPadron = servidor.urlPadron();
        c.archivoCA = ca;
        return c;
    }

    // A valid type 6 voucher at point of sale 2 with the given number. Neto plus IVA equals the
    // total, and the single IVA entry repeats both; tests change one field to provoke a rejection.
    DatosComprobanteAFIP factura(qint64 numero) const
    {
        DatosComprobanteAFIP d;
        d.concepto = 3;
        d.tipoDocumento = 80;
        d.nroDocumento = QStringLiteral("20111111112");
        d.tipo = 6;
        d.puntoVenta = 2;
        d.numero = numero;
        d.fecha = QStringLiteral("20261214");
        d.importeTotal = Monto::desdeEntero(1000);
        d.importeNeto = *Monto::desdeTexto(QStringLiteral("826.45"));
        d.importeIva = *Monto::desdeTexto(QStringLiteral("173.55"));
        d.fechaServicioDesde = QStringLiteral("20261201");
        d.fechaServicioHasta = QStringLiteral("20261231");
        d.fechaVencimientoPago = QStringLiteral("20261214");
        d.moneda = QStringLiteral("PES");
        d.condicionIvaReceptor = 5;
        d.iva = {{5, d.importeNeto, d.importeIva}};
        d.opcionales = {{QStringLiteral("17"), QStringLiteral("1")}};
        return d;
    }

    // Members are built in declaration order: the office before the credentials kept under its
    // folder, and the client before the session that uses both.
    static inline ServidorAFIPPrueba *s_servidor = nullptr;
    const QString cuit = CertificadosPrueba::cuitEmisor();
    const ServidorAFIPPrueba &servidor = *s_servidor;
    OficinaPrueba oficina{OficinaPrueba::Base::Actual};
    CredencialesAFIP credenciales{oficina.ruta(QStringLiteral("internal"))};
    ClienteAFIPSoap cliente{configuracion(CertificadosPrueba::comunes().ca()), 10000};
    SesionAFIP sesion{oficina.db(), cliente, credenciales};
};

// Two connects yield the same token with one loginCms and one cached row, so the second is served
// from the database.
TEST_F(ClienteAFIPSoapTest, ObtieneElTicketFirmadoYLoReusaMientrasVale)
{
    const Credencial primera = sesion.conectarWSFEv1(cuit);
    const Credencial segunda = sesion.conectarWSFEv1(cuit);
    EXPECT_FALSE(primera.token.isEmpty());
    EXPECT_EQ(primera.token, segunda.token);
    EXPECT_EQ(servidor.llamadas(QStringLiteral("loginCms")), 1);
    EXPECT_EQ(oficina.db().valor(QStringLiteral("SELECT COUNT(*) FROM comprobante_wsaa_fe")).toInt(), 1);

    // A second office without the cached ticket asks again: AFIP refuses it.
    OficinaPrueba otra{OficinaPrueba::Base::Actual};
    SesionAFIP otraSesion{otra.db(), cliente, credenciales};
    try {
        otraSesion.conectarWSFEv1(cuit);
        FAIL() << "AFIP no debía dar un segundo ticket";
    } catch (const ErrorAFIP &e) {
        // The fake's refusal arrives as an ErrorAFIP whose message carries the service's code.
        EXPECT_TRUE(e.mensaje().contains(QStringLiteral("coe.alreadyAuthenticated"))) << e.mensaje().toStdString();
    }
}

TEST_F(ClienteAFIPSoapTest, OperacionesDeWSFEv1YPadron)
{
    const Credencial c = sesion.conectarWSFEv1(cuit);
    const EstadoServidores estado = cliente.dummy();
    EXPECT_EQ(estado.appServer, QStringLiteral("OK"));
    EXPECT_EQ(estado.authServer, QStringLiteral("OK"));
    EXPECT_DOUBLE_EQ(cliente.cotizacion(c, QStringLiteral("DOL")), 1050.5);
    EXPECT_EQ(cliente.puntosVenta(c).size(), 2);
    EXPECT_EQ(cliente.ultimoAutorizado(c, 6, 2), 0);

    // Last authorized goes from 0 to 1 after an approved request. Consulting number 1 returns the
    // stored CAE and data, while number 2 returns nothing.
    const RespuestaCAE r = cliente.solicitarCAE(c, factura(1));
    EXPECT_EQ(r.resultado, QStringLiteral("A")) << r.mensajes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.cae.size(), 14);
    EXPECT_EQ(cliente.ultimoAutorizado(c, 6, 2), 1);

    const auto guardado = cliente.consultarComprobante(c, 6, 2, 1);
    ASSERT_TRUE(guardado.has_value());
    EXPECT_EQ(guardado->cae, r.cae);
    EXPECT_EQ(guardado->datos.importeTotal, Monto::desdeEntero(1000));
    EXPECT_EQ(guardado->datos.condicionIvaReceptor, 5);
    EXPECT_FALSE(cliente.consultarComprobante(c, 6, 2, 2).has_value());

    // Clearing the fake's points of sale empties the next result, so puntosVenta asks the server
    // on each call.
    servidor.control({{QStringLiteral("puntosVenta"), QJsonArray()}});
    EXPECT_TRUE(cliente.puntosVenta(c).isEmpty());

    const TPersonaAFIP p = sesion.consultarPadronAFIP(cuit, QStringLiteral("20111111112"));
    EXPECT_EQ(p.CUIT, QStringLiteral("20111111112"));
    EXPECT_EQ(p.nombre, QStringLiteral("PEREZ JUAN"));
    EXPECT_EQ(p.localidad, QStringLiteral("PALERMO"));
    EXPECT_EQ(p.monotributo, QStringLiteral("MONOTRIBUTO"));
    // The register's ticket is cached apart from the invoicing one.
    EXPECT_EQ(servidor.llamadas(QStringLiteral("loginCms")), 2);
}

TEST_F(ClienteAFIPSoapTest, RechazosConCodigosDeAFIP)
{
    const Credencial c = sesion.conectarWSFEv1(cuit);
    // A receiver condition of 0 is rejected by the fake with a single error.
    DatosComprobanteAFIP sinCondicion = factura(1);
    sinCondicion.condicionIvaReceptor = 0;
    RespuestaCAE r = cliente.solicitarCAE(c, sinCondicion);
    EXPECT_EQ(r.resultado, QStringLiteral("R"));
    ASSERT_EQ(r.errores.size(), 1);
    EXPECT_EQ(r.errores.first().codigo, 10246);

    // Forced rejection: mensajes lists errors before observations, each as "code: text". No CAE is
    // given and the last authorized number stays 0.
    servidor.control({{QStringLiteral("rechazar"),
                       QJsonObject{{QStringLiteral("errores"), QJsonArray{QJsonArray{10015, QStringLiteral("Documento invalido")}}},
                                   {QStringLiteral("observaciones"), QJsonArray{QJsonArray{10063, QStringLiteral("Observado")}}}}}});
    r = cliente.solicitarCAE(c, factura(1));
    EXPECT_EQ(r.resultado, QStringLiteral("R"));
    EXPECT_EQ(r.mensajes(), (QStringList{QStringLiteral("10015: Documento invalido"), QStringLiteral("10063: Observado")}));
    EXPECT_TRUE(r.cae.isEmpty());
    EXPECT_EQ(cliente.ultimoAutorizado(c, 6, 2), 0);
}

// With "cortar", the fake records the voucher and then drops the response. The client reports
// Interrumpida rather than SinConexion, and the voucher is afterwards found on the server.
TEST_F(ClienteAFIPSoapTest, ConexionCortadaTrasAutorizarSeDistingueDeUnaSinConexion)
{
    const Credencial c = sesion.conectarWSFEv1(cuit);
    servidor.control({{QStringLiteral("cortar"), true}});
    try {
        cliente.solicitarCAE(c, factura(1));
        FAIL() << "la respuesta debía perderse";
    } catch (const ErrorAFIP &e) {
        EXPECT_EQ(e.tipo(), ErrorAFIP::Tipo::Interrumpida) << e.mensaje().toStdString();
    }
    EXPECT_TRUE(cliente.consultarComprobante(c, 6, 2, 1).has_value());
}

// The free solicitarCAE recovers from the lost response with one FECompConsultar: the voucher gets
// number 1 and the CAE the fake holds, also saved through ComprobantesFE. A second voucher gets
// number 2 with the same ticket, so loginCms stays at 1.
TEST_F(ClienteAFIPSoapTest, ComprobanteCuyaRespuestaSePierdeSeRecuperaDeAFIP)
{
    ComprobantesFE comprobantes(oficina.db());
    auto comprobante = [] { return FacturaBPrueba(QStringLiteral("Monotributo"), 100); };
    servidor.control({{QStringLiteral("cortar"), true}});
    TComprobanteE primero = comprobante();
    ASSERT_TRUE(solicitarCAE(sesion, comprobantes, primero)) << primero.mensajeError.toStdString();
    EXPECT_EQ(primero.numero, 1);
    EXPECT_EQ(servidor.llamadas(QStringLiteral("FECompConsultar")), 1);
    const QJsonObject enAFIP = servidor.estado()[QStringLiteral("comprobantes")].toObject()
                                   [cuit + QStringLiteral("/2/6/1")].toObject();
    EXPECT_EQ(enAFIP[QStringLiteral("CAE")].toString(), primero.cae);
    EXPECT_EQ(comprobantes.comprobantePorId(primero.id)->cae, primero.cae);

    TComprobanteE segundo = comprobante();
    ASSERT_TRUE(solicitarCAE(sesion, comprobantes, segundo)) << segundo.mensajeError.toStdString();
    EXPECT_EQ(segundo.numero, 2);
    EXPECT_EQ(servidor.llamadas(QStringLiteral("loginCms")), 1);
}

// A client trusting a different CA rejects the fake's certificate. This is reported as
// SinConexion, and no FEDummy request reaches the server.
TEST_F(ClienteAFIPSoapTest, UnServidorConCertificadoNoConfiableSeRechaza)
{
    ClienteAFIPSoap desconfiado{configuracion(CertificadosPrueba::comunes().otraCA()), 10000};
    try {
        desconfiado.dummy();
        FAIL() << "el certificado del servidor no debía aceptarse";
    } catch (const ErrorAFIP &e) {
        EXPECT_EQ(e.tipo(), ErrorAFIP::Tipo::SinConexion);
    }
    EXPECT_EQ(servidor.llamadas(QStringLiteral("FEDummy")), 0);
}

// Each exchange is logged to comprobante_xml_fe. The login row keeps voucher id 0, and the query
// row has id 7 after guardarXmlComprobante(7). Neither column may contain the token or sign, which
// appear masked as "***".
TEST_F(ClienteAFIPSoapTest, ElRegistroXmlNoGuardaTokenNiFirma)
{
    const Credencial c = sesion.conectarWSFEv1(cuit);
    cliente.ultimoAutorizado(c, 6, 2);
    sesion.guardarXmlComprobante(7);
    const Filas filas = oficina.db().consultar(
        QStringLiteral("SELECT idcomprobante_fe, xml_request, xml_response FROM comprobante_xml_fe ORDER BY id"));
    ASSERT_EQ(filas.cantidad(), 2);  // the login, then the query
    EXPECT_EQ(filas.valor(0, QStringLiteral("idcomprobante_fe")).toInt(), 0);
    EXPECT_EQ(filas.valor(1, QStringLiteral("idcomprobante_fe")).toInt(), 7);
    for (int i = 0; i < filas.cantidad(); ++i)
        for (const char *columna : {"xml_request", "xml_response"}) {
            const QString xml = filas.valor(i, QString::fromLatin1(columna)).toString();
            EXPECT_FALSE(xml.contains(c.token)) << columna;
            EXPECT_FALSE(xml.contains(c.sign)) << columna;
        }
    EXPECT_TRUE(filas.valor(1, QStringLiteral("xml_request")).toString().contains(QStringLiteral("<ar:Token>***</ar:Token>")));
}

}  // namespace
