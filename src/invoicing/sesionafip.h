#pragma once

#include "invoicing/clienteafip.h"
#include "invoicing/credencialesafip.h"
#include "invoicing/tablasafip.h"
#include "invoicing/ticketacceso.h"

#include <QDateTime>

#include <functional>

namespace tenvora {

class BaseDatos;

// Token and sign replaced by "***" wherever they appear in a SOAP message
// (elements, the escaped ticket inside loginCmsReturn) and the signed login
// request left out, so what is stored or shown cannot be replayed.
QString enmascararCredenciales(const QString &xml);

// The program's access to AFIP for one office: the issuers' credential files,
// the ticket cache in comprobante_wsaa_fe and the exchange log in
// comprobante_xml_fe around one ClienteAFIP. A valid ticket is reused per CUIT
// and service until it expires (AFIP refuses a second one while one is valid),
// so WSAA is asked at most once per lifetime. The clock is injected.
class SesionAFIP {
public:
    using FuenteHora = std::function<QDateTime()>;

    SesionAFIP(BaseDatos &db, ClienteAFIP &cliente, CredencialesAFIP credenciales, FuenteHora ahora = {});

    ClienteAFIP &cliente() { return m_cliente; }
    const CredencialesAFIP &credenciales() const { return m_credenciales; }
    QDateTime ahora() const { return m_ahora(); }

    // The latest stored ticket of the CUIT for the service, or an empty one.
    TicketAcceso ultimoTicketAcceso(const QString &cuit, const QString &servicio = afip::kServicioFacturacion);
    // False, and nothing stored, for a ticket without token, sign or expiration.
    bool guardarTicketAcceso(const QString &cuit, const TicketAcceso &ticket,
                             const QString &servicio = afip::kServicioFacturacion);
    // Asks WSAA for a new ticket (not stored). Missing credentials stop at once
    // with "Error. No existen credenciales"; the exchange is logged either way.
    TicketAcceso solicitarTicketAcceso(const QString &cuit, const QString &servicio = afip::kServicioFacturacion);
    // The stored ticket while valid, else a new one, stored.
    TicketAcceso ticketVigente(const QString &cuit, const QString &servicio = afip::kServicioFacturacion);

    // What the WSFEv1 calls of the CUIT carry.
    Credencial conectarWSFEv1(const QString &cuit);
    Credencial credencialPadron(const QString &cuit);

    // The register lookup with a ticket of ws_sr_padron_a4.
    TPersonaAFIP consultarPadronAFIP(const QString &cuitEmisor, const QString &cuitConsultado);

    // The client's last exchange, credentials masked.
    void guardarXmlComprobante(qint64 idComprobante);
    void guardarXmlComprobante(qint64 idComprobante, const Intercambio &intercambio);

private:
    BaseDatos &m_db;
    ClienteAFIP &m_cliente;
    CredencialesAFIP m_credenciales;
    FuenteHora m_ahora;
};

}  // namespace tenvora
