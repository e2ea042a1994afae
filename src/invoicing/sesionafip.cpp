/*
 * Handles WSAA access tickets per issuer CUIT and service, and logs each exchange with AFIP.
 * ticketVigente() first reads the newest cached ticket from comprobante_wsaa_fe. Only when that
 * ticket is not valid at the injected clock's time does it sign a new login request, ask the
 * client for a ticket and store it. Every exchange goes to comprobante_xml_fe with the token, sign
 * and in0 contents masked.
 */
#include "invoicing/sesionafip.h"

#include "core/basedatos.h"
#include "core/reloj.h"
#include "invoicing/errorafip.h"

#include <QRegularExpression>

namespace tenvora {

namespace {

// The cache's rows carry the CUIT alone for the invoicing service, as they
// always have; tickets of other services add the service's name.
QString claveCache(const QString &cuit, const QString &servicio)
{
    // A ticket of any other service is stored under the CUIT, a slash and the service name, so it
    // never replaces the invoicing ticket in the cache.
    return servicio == afip::kServicioFacturacion ? cuit : cuit + QLatin1Char('/') + servicio;
}

}  // namespace

QString enmascararCredenciales(const QString &xml)
{
    // The first pattern matches token, sign or in0 elements with an optional prefix. It keeps the
    // opening tag and the closing "</", so "<ns:token>abc</ns:token>" becomes
    // "<ns:token>***</ns:token>". The second pattern does the same for token and sign written as
    // escaped text.
    static const QRegularExpression elementos(
        QStringLiteral("(<(?:[\\w.-]+:)?(token|sign|in0)>)[^<]*(</)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression escapados(
        QStringLiteral("(&lt;(token|sign)&gt;).*?(&lt;/)"), QRegularExpression::CaseInsensitiveOption);
    QString r = xml;
    r.replace(elementos, QStringLiteral("\\1***\\3"));
    r.replace(escapados, QStringLiteral("\\1***\\3"));
    return r;
}

SesionAFIP::SesionAFIP(BaseDatos &db, ClienteAFIP &cliente, CredencialesAFIP credenciales, FuenteHora ahora)
    : m_db(db), m_cliente(cliente), m_credenciales(std::move(credenciales)),
      m_ahora(ahora ? std::move(ahora) : FuenteHora(&Reloj::ahora))
{
}

TicketAcceso SesionAFIP::ultimoTicketAcceso(const QString &cuit, const QString &servicio)
{
    const QVariant ta = m_db.valor(
        QStringLiteral("SELECT ta FROM comprobante_wsaa_fe WHERE emisor_cuit = :cuit ORDER BY id DESC LIMIT 1"),
        {{QStringLiteral(":cuit"), claveCache(cuit, servicio)}});
    // When there is no stored row, the result is an empty ticket.
    return ta.isValid() ? TicketAcceso::desdeXml(ta.toString()) : TicketAcceso();
}

bool SesionAFIP::guardarTicketAcceso(const QString &cuit, const TicketAcceso &ticket, const QString &servicio)
{
    if (ticket.vacio())
        return false;
    m_db.insertar(QStringLiteral("INSERT INTO comprobante_wsaa_fe (emisor_cuit, ta, token, sign, expiration_time, "
                                 "fechahora_solicitud) VALUES (:cuit, :ta, :token, :sign, :exp, :pedido)"),
                  {{QStringLiteral(":cuit"), claveCache(cuit, servicio)},
                   {QStringLiteral(":ta"), ticket.xml},
                   {QStringLiteral(":token"), ticket.token},
                   {QStringLiteral(":sign"), ticket.sign},
                   {QStringLiteral(":exp"), ticket.expirationTime},
                   {QStringLiteral(":pedido"), ahora().toString(QStringLiteral("yyyyMMddHHmmss"))}});
    return true;
}

TicketAcceso SesionAFIP::solicitarTicketAcceso(const QString &cuit, const QString &servicio)
{
    // Checked before signing, so a CUIT without credential files never reaches WSAA.
    if (!m_credenciales.existenCredencialesCUIT(cuit))
        throw ErrorAFIP(QStringLiteral("Error. No existen credenciales"));
    const QByteArray cms = firmarTRA(crearTRA(servicio, ahora()), m_credenciales.archivoCertificado(cuit),
                                     m_credenciales.archivoClave(cuit));
    QString xml;
    try {
        xml = m_cliente.loginCms(cms);
    } catch (const ErrorAFIP &) {
        // A failed login is still logged before the error is rethrown, under comprobante id 0 like
        // every login exchange. Only ErrorAFIP is caught.
        guardarXmlComprobante(0);
        throw;
    }
    guardarXmlComprobante(0);
    const TicketAcceso ticket = TicketAcceso::desdeXml(xml);
    // An answer missing token, sign or expiration is raised as a service error and is never
    // stored.
    if (ticket.vacio())
        throw ErrorAFIP(QStringLiteral("WSAA devolvió un ticket de acceso sin token, firma o vencimiento."),
                        ErrorAFIP::Tipo::Servicio);
    return ticket;
}

TicketAcceso SesionAFIP::ticketVigente(const QString &cuit, const QString &servicio)
{
    TicketAcceso ticket = ultimoTicketAcceso(cuit, servicio);
    if (ticket.vigente(ahora()))
        return ticket;
    ticket = solicitarTicketAcceso(cuit, servicio);
    // The result is not checked here, since solicitarTicketAcceso() never returns an empty ticket.
    guardarTicketAcceso(cuit, ticket, servicio);
    return ticket;
}

Credencial SesionAFIP::conectarWSFEv1(const QString &cuit)
{
    const TicketAcceso t = ticketVigente(cuit, afip::kServicioFacturacion);
    return {t.token, t.sign, cuit};
}

Credencial SesionAFIP::credencialPadron(const QString &cuit)
{
    const TicketAcceso t = ticketVigente(cuit, afip::kServicioPadron);
    return {t.token, t.sign, cuit};
}

TPersonaAFIP SesionAFIP::consultarPadronAFIP(const QString &cuitEmisor, const QString &cuitConsultado)
{
    return m_cliente.consultarPadron(credencialPadron(cuitEmisor), cuitConsultado);
}

void SesionAFIP::guardarXmlComprobante(qint64 idComprobante)
{
    // Stores the exchange the client recorded last, so it must run right after the call it logs.
    guardarXmlComprobante(idComprobante, m_cliente.ultimoIntercambio());
}

void SesionAFIP::guardarXmlComprobante(qint64 idComprobante, const Intercambio &intercambio)
{
    m_db.insertar(QStringLiteral("INSERT INTO comprobante_xml_fe (idcomprobante_fe, xml_request, xml_response) "
                                 "VALUES (:id, :req, :resp)"),
                  {{QStringLiteral(":id"), idComprobante},
                   {QStringLiteral(":req"), enmascararCredenciales(intercambio.xmlRequest)},
                   {QStringLiteral(":resp"), enmascararCredenciales(intercambio.xmlResponse)}});
}

}  // namespace tenvora
