#pragma once

#include "invoicing/configuracionafip.h"
#include "invoicing/credencialesafip.h"
#include "invoicing/sesionafip.h"

#include <functional>
#include <memory>

namespace tenvora {

class BaseDatos;
class ClienteAFIP;

// The office's way to AFIP for one operation of a window: the client, the
// session over the office's ticket cache and exchange log, and the QR
// verification address. The office's own reads tenvora.ini ([AFIP]) and
// installs the issuers' credential files that are missing; an Entorno that
// is neither value raises ErrorAFIP with its message and sends nothing.
// Tests hand their own client.
class AccesoAFIP {
public:
    static std::unique_ptr<AccesoAFIP> deLaOficina(BaseDatos &db);
    AccesoAFIP(BaseDatos &db, ClienteAFIP &cliente, CredencialesAFIP credenciales, QString urlQR);
    ~AccesoAFIP();

    SesionAFIP &sesion() { return m_sesion; }
    const QString &urlQR() const { return m_urlQR; }
    QString nombreEntorno() const { return m_nombreEntorno; }

private:
    AccesoAFIP(BaseDatos &db, std::unique_ptr<ClienteAFIP> cliente, const ConfiguracionAFIP &configuracion);
    std::unique_ptr<ClienteAFIP> m_propio;
    SesionAFIP m_sesion;
    QString m_urlQR;
    QString m_nombreEntorno;
};

// How windows reach AFIP: the office's access unless a test gives its own.
using FabricaAccesoAFIP = std::function<std::unique_ptr<AccesoAFIP>(BaseDatos &)>;

}  // namespace tenvora
