/*
 * Tests SesionAFIP, CredencialesAFIP and solicitarCAE over the scripted client. Access tickets
 * come from loginCms and are kept per CUIT and service in comprobante_wsaa_fe until they expire.
 * CAE requests store the voucher, its result and the masked XML through ComprobantesFE. Client and
 * session read the same ahora field, so a test moves time for both by changing it.
 */
#include "core/basedatos.h"
#include "invoicing/comprobantesfe.h"
#include "invoicing/errorafip.h"
#include "invoicing/sesionafip.h"
#include "invoicing/solicitudcae.h"
#include "support/afip/clienteafipguionado.h"
#include "support/afip/oficinafacturacion.h"
#include "support/afip/servidorafipprueba.h"
#include "support/oficinaprueba.h"

#include <QFileInfo>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tenvora;
using namespace tenvora::prueba;

namespace {

// The office's AFIP session over the scripted client, with a clock the test moves.
class SesionAFIPTest : public ::testing::Test {
protected:
    // Adds the test issuer and installs its credential files before any test asks for a ticket.
    SesionAFIPTest()
    {
        insertarEmisorPrueba(oficina.db());
        credenciales.instalarCredencialesEmisores(oficina.db(), false);
    }

    // Number of access tickets stored so far.
    int filasTickets() { return oficina.db().valor(QStringLiteral("SELECT COUNT(*) FROM comprobante_wsaa_fe")).toInt(); }

    // A 1000 B invoice whose client name holds an apostrophe and double quotes, to check it is
    // stored unchanged, with optional 17, which makes es4004 true.
    TComprobanteE factura()
    {
        TComprobanteE c = FacturaBPrueba(QStringLiteral("Consumidor Final"), 1000);
        c.clienteNombre = QStringLiteral("Ana O'Brien \"la inquilina\"");
        c.opcionales = {{QStringLiteral("17"), QStringLiteral("1")}};
        c.idcontrato = 3;
        c.idliquidacion = 40;
        return c;
    }

    const QString cuit = CertificadosPrueba::cuitEmisor();
    // Fixed start time at UTC-3; it is declared before cliente and sesion, whose lambdas read it
    // on every call.
    QDateTime ahora = QDateTime(QDate(2026, 12, 14), QTime(10, 0), QTimeZone(-3 * 3600));
    OficinaPrueba oficina{OficinaPrueba::Base::Actual};
    CredencialesAFIP credenciales{oficina.ruta(QStringLiteral("internal"))};
    ClienteAFIPGuionado cliente{[this] { return ahora; }};
    SesionAFIP sesion{oficina.db(), cliente, credenciales, [this] { return ahora; }};
    ComprobantesFE comprobantes{oficina.db()};
};

TEST_F(SesionAFIPTest, UnTicketPorCUITYServicioMientrasVale)
{
    // A ticket from the start still serves 11 hours later, with no second loginCms and no second
    // stored row.
    const Credencial primera = sesion.conectarWSFEv1(cuit);
    ahora = ahora.addSecs(11 * 3600);
    EXPECT_EQ(sesion.conectarWSFEv1(cuit).token, primera.token);
    EXPECT_EQ(cliente.llamadas.value(QStringLiteral("loginCms")), 1);
    EXPECT_EQ(filasTickets(), 1);

    // The register is another service: its own ticket, cached apart.
    sesion.credencialPadron(cuit);
    // The second register call reuses the register ticket, so loginCms has run twice in all.
    sesion.credencialPadron(cuit);
    EXPECT_EQ(cliente.llamadas.value(QStringLiteral("loginCms")), 2);

    ahora = ahora.addSecs(3600);  // twelve hours after the first: expired
    EXPECT_NE(sesion.conectarWSFEv1(cuit).token, primera.token);
    EXPECT_EQ(cliente.llamadas.value(QStringLiteral("loginCms")), 3);
    EXPECT_EQ(filasTickets(), 3);
    const Filas f = oficina.db().consultar(
        QStringLiteral("SELECT emisor_cuit, fechahora_solicitud FROM comprobante_wsaa_fe ORDER BY id"));
    EXPECT_EQ(f.valor(0, QStringLiteral("emisor_cuit")).toString(), cuit);
    // The third ticket was asked 12 hours after the start; its request time is stored as
    // yyyyMMddHHmmss in the clock's UTC-3 offset, which reads 22:00.
    EXPECT_EQ(f.valor(2, QStringLiteral("fechahora_solicitud")).toString(), QStringLiteral("20261214220000"));
}

// A CUIT with no installed credentials fails with ErrorAFIP before any loginCms call and stores no
// ticket.
TEST_F(SesionAFIPTest, SinCredencialesSeDetieneSinLlamarAAFIP)
{
    try {
        sesion.conectarWSFEv1(QStringLiteral("20111111112"));
        FAIL();
    } catch (const ErrorAFIP &e) {
        EXPECT_EQ(e.mensaje(), QStringLiteral("Error. No existen credenciales"));
    }
    EXPECT_EQ(cliente.llamadas.value(QStringLiteral("loginCms")), 0);
    EXPECT_EQ(filasTickets(), 0);
    // An empty TicketAcceso is not stored, even for the issuer that has credentials.
    EXPECT_FALSE(sesion.guardarTicketAcceso(cuit, TicketAcceso{}));
}

// Two malformed issuers, a path-climbing CUIT and a ten-digit one, each give a warning and no
// folder; the valid issuer's folder is owner-only read, write and execute, and its key file owner
// read-write.
TEST_F(SesionAFIPTest, CredencialesPrivadasYCUITsQueNoSonCarpetas)
{
    oficina.db().ejecutar(QStringLiteral("INSERT INTO emisor_comprobante_fe (cuit, clave, certificado) VALUES "
                                         "('../20123456786', 'k', 'c'), ('2012345678', 'k', 'c')"));
    const QStringList avisos = credenciales.instalarCredencialesEmisores(oficina.db(), true);
    EXPECT_EQ(avisos.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(oficina.ruta(QStringLiteral("20123456786"))));
    EXPECT_EQ(QFileInfo(credenciales.carpetaCUIT(cuit)).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
                  QFile::ExeUser);
    EXPECT_EQ(QFileInfo(credenciales.archivoClave(cuit)).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // A CUIT with no folder and a folder missing its key give different messages.
    EXPECT_EQ(credenciales.verificarCredencialesCUIT(QStringLiteral("20999999995")),
              QStringLiteral("Ruta para el CUIT 20999999995 no instalada"));
    QFile::remove(credenciales.archivoClave(cuit));
    EXPECT_EQ(credenciales.verificarCredencialesCUIT(cuit), QStringLiteral("Credenciales para el CUIT 20123456786 no instaladas"));
}

TEST_F(SesionAFIPTest, ComprobanteAprobadoSeGuardaConSuCAEYNumero)
{
    // A scripted last number of 41 for type 6 at point 2 makes this voucher 42.
    cliente.ultimos[ClienteAFIPGuionado::clave(6, 2)] = 41;
    TComprobanteE c = factura();
    ASSERT_TRUE(solicitarCAE(sesion, comprobantes, c)) << c.mensajeError.toStdString();
    EXPECT_EQ(c.numero, 42);
    const auto guardado = comprobantes.comprobantePorId(c.id);
    ASSERT_TRUE(guardado.has_value());
    EXPECT_EQ(guardado->cae, c.cae);
    EXPECT_EQ(guardado->caeResultado, QStringLiteral("A"));
    EXPECT_EQ(guardado->clienteNombre, c.clienteNombre);
    // From the 1000 total: 826.45 net and 173.55 VAT.
    EXPECT_EQ(guardado->importeNetoGravado, *Monto::desdeTexto(QStringLiteral("826.45")));
    EXPECT_TRUE(guardado->es4004());
    // B sends its VAT line and the optional data; the receiver's condition code.
    const DatosComprobanteAFIP &enviado = cliente.pedidos.last();
    ASSERT_EQ(enviado.iva.size(), 1);
    EXPECT_EQ(enviado.iva.first().importe, *Monto::desdeTexto(QStringLiteral("173.55")));
    EXPECT_EQ(enviado.opcionales.size(), 1);
    // The consumer's VAT condition travels as code 5.
    EXPECT_EQ(enviado.condicionIvaReceptor, 5);
    // The stored XML begins with the request block and holds no token; an id with no XML gives a
    // fixed message.
    const QString xml = comprobantes.xmlAsociados(c.id);
    EXPECT_TRUE(xml.startsWith(QStringLiteral("------------------------\r\nREQUEST:\r\n<FECAESolicitar>"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("TOKEN-1")));
    EXPECT_EQ(comprobantes.xmlAsociados(c.id + 1), QStringLiteral("No hay comprobantes XML asociados en la DB"));
    EXPECT_TRUE(resumenComprobante(*guardado).contains(QStringLiteral("\r\nCAE: ") + c.cae));
}

// A rejection still stores the voucher with result R, but the approved search does not return it;
// the error reads 'code: text'.
TEST_F(SesionAFIPTest, RechazoQuedaGuardadoSinCAE)
{
    cliente.proximoRechazo = RespuestaCAE{QStringLiteral("R"), {}, {}, {{10015, QStringLiteral("DocNro invalido")}}, {}, {}};
    TComprobanteE c = factura();
    EXPECT_FALSE(solicitarCAE(sesion, comprobantes, c));
    EXPECT_EQ(c.mensajeError, QStringLiteral("10015: DocNro invalido"));
    const auto guardado = comprobantes.comprobantePorId(c.id);
    EXPECT_EQ(guardado->caeResultado, QStringLiteral("R"));
    EXPECT_TRUE(comprobantes.buscarComprobantesAprobados({}).isEmpty());
}

TEST_F(SesionAFIPTest, RespuestaPerdidaTrasAutorizarSeRecuperaConsultandoAAFIP)
{
    // The scripted client authorizes and then drops the answer; solicitarCAE recovers the CAE with
    // one FECompConsultar call and stores it.
    cliente.cortarTrasAutorizar = true;
    TComprobanteE c = factura();
    EXPECT_TRUE(solicitarCAE(sesion, comprobantes, c)) << c.mensajeError.toStdString();
    EXPECT_EQ(c.numero, 1);
    EXPECT_EQ(c.cae.size(), 14);
    EXPECT_EQ(cliente.llamadas.value(QStringLiteral("FECompConsultar")), 1);
    EXPECT_EQ(comprobantes.comprobantePorId(c.id)->cae, c.cae);

    // The next voucher takes the following number: none is issued twice.
    TComprobanteE siguiente = factura();
    ASSERT_TRUE(solicitarCAE(sesion, comprobantes, siguiente));
    EXPECT_EQ(siguiente.numero, 2);
}

TEST_F(SesionAFIPTest, SinConexionAntesDelPedidoNoSeConsultaYQuedaNoAutorizado)
{
    // The ticket is obtained first, so the failure comes from asking the next number rather than
    // from login, and nothing reaches comprobante_fe.
    sesion.conectarWSFEv1(cuit);
    TComprobanteE c = factura();
    cliente.sinConexion = true;
    EXPECT_THROW(solicitarCAE(sesion, comprobantes, c), ErrorAFIP);  // the number cannot even be asked
    EXPECT_EQ(oficina.db().valor(QStringLiteral("SELECT COUNT(*) FROM comprobante_fe")).toInt(), 0);
}

TEST(EnmascararCredenciales, TokenFirmaYPedidoFirmadoNoQuedanALaVista)
{
    const QString xml = QStringLiteral(
        "<ar:Auth><ar:Token>abc</ar:Token><ar:Sign>def</ar:Sign><ar:Cuit>20123456786</ar:Cuit></ar:Auth>"
        "<token>t2</token><wsaa:in0>MIIcms</wsaa:in0>"
        "<loginCmsReturn>&lt;credentials&gt;&lt;token&gt;t3&lt;/token&gt;&lt;sign&gt;s3&lt;/sign&gt;</loginCmsReturn>");
    // The contents of Token, Sign, token and in0, and the escaped token and sign inside
    // loginCmsReturn, become ***, while Cuit stays.
    EXPECT_EQ(enmascararCredenciales(xml),
              QStringLiteral("<ar:Auth><ar:Token>***</ar:Token><ar:Sign>***</ar:Sign><ar:Cuit>20123456786</ar:Cuit></ar:Auth>"
                             "<token>***</token><wsaa:in0>***</wsaa:in0>"
                             "<loginCmsReturn>&lt;credentials&gt;&lt;token&gt;***&lt;/token&gt;&lt;sign&gt;***&lt;/sign&gt;</loginCmsReturn>"));
}

}  // namespace
