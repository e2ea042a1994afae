#pragma once

#include "invoicing/clienteafip.h"
#include "invoicing/configuracionafip.h"
#include "net/clientehttps.h"

namespace tenvora {

struct NodoXml;

// ClienteAFIP over SOAP 1.1 and HTTPS, written from AFIP's published WSDLs
// (WSAA LoginCms, WSFEv1 "http://ar.gov.afip.dif.FEV1/", register
// personaServiceA4). Peers are always verified; the connections carry
// ConfiguracionAFIP::kCifrados and the configured extra CA.
class ClienteAFIPSoap : public ClienteAFIP {
public:
    explicit ClienteAFIPSoap(ConfiguracionAFIP configuracion, int esperaMs = 60000);

    QString loginCms(const QByteArray &cms) override;
    EstadoServidores dummy() override;
    double cotizacion(const Credencial &credencial, const QString &moneda) override;
    QStringList puntosVenta(const Credencial &credencial) override;
    qint64 ultimoAutorizado(const Credencial &credencial, int tipo, int puntoVenta) override;
    RespuestaCAE solicitarCAE(const Credencial &credencial, const DatosComprobanteAFIP &comprobante) override;
    std::optional<ComprobanteAFIP> consultarComprobante(const Credencial &credencial, int tipo, int puntoVenta,
                                                        qint64 numero) override;
    TPersonaAFIP consultarPadron(const Credencial &credencial, const QString &cuit) override;

private:
    // Posts the envelope and returns the first element inside soap:Body.
    NodoXml llamar(const QString &url, const QString &accion, const QString &envoltorio);
    NodoXml llamarWSFE(const QString &operacion, const QString &contenido);

    ConfiguracionAFIP m_configuracion;
    ClienteHttps m_http;
};

}  // namespace tenvora
