/*
 * Builds the office's AFIP access from its configuration, or wraps a client the caller hands in;
 * either way the session is built over the given database and client.
 */
#include "invoicing/accesoafip.h"

#include "invoicing/clienteafipsoap.h"
#include "invoicing/errorafip.h"

namespace tenvora {

std::unique_ptr<AccesoAFIP> AccesoAFIP::deLaOficina(BaseDatos &db)
{
    const ConfiguracionAFIP configuracion = ConfiguracionAFIP::deLaOficina();
    if (!configuracion.error.isEmpty())
        throw ErrorAFIP(configuracion.error);
    // Plain new is used because this constructor is private, so std::make_unique could not call
    // it.
    std::unique_ptr<AccesoAFIP> acceso(
        new AccesoAFIP(db, std::make_unique<ClienteAFIPSoap>(configuracion), configuracion));
    acceso->sesion().credenciales().instalarCredencialesEmisores(db, false);
    return acceso;
}

// m_propio is declared before m_sesion, so it is set first and the session binds to the client
// this object owns.
AccesoAFIP::AccesoAFIP(BaseDatos &db, std::unique_ptr<ClienteAFIP> cliente, const ConfiguracionAFIP &configuracion)
    : m_propio(std::move(cliente)), m_sesion(db, *m_propio, CredencialesAFIP()), m_urlQR(configuracion.urlQR),
      m_nombreEntorno(configuracion.nombreEntorno())
{
}

// Owns nothing: m_propio stays empty, so the caller's client must outlive this object.
AccesoAFIP::AccesoAFIP(BaseDatos &db, ClienteAFIP &cliente, CredencialesAFIP credenciales, QString urlQR)
    : m_sesion(db, cliente, std::move(credenciales)), m_urlQR(std::move(urlQR)),
      m_nombreEntorno(ConfiguracionAFIP::paraEntorno(ConfiguracionAFIP::Entorno::Homologacion).nombreEntorno())
{
}

AccesoAFIP::~AccesoAFIP() = default;

}  // namespace tenvora
