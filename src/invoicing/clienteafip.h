#pragma once

#include "core/clavevalors.h"
#include "core/monto.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tenvora {

// What authenticates a WSFEv1 or register call: the ticket's token and sign
// and the CUIT that acts.
struct Credencial {
    QString token;
    QString sign;
    QString cuit;
};

struct EstadoServidores {
    QString appServer;
    QString dbServer;
    QString authServer;
};

// The raw SOAP messages of the last call, for the exchange log.
struct Intercambio {
    QString xmlRequest;
    QString xmlResponse;
};

struct AlicuotaIva {
    int id = 0;
    Monto baseImponible;
    Monto importe;
};

struct ComprobanteAsociado {
    int tipo = 0;
    int puntoVenta = 0;
    qint64 numero = 0;
};

// One voucher as WSFEv1 takes it (FECAEDetRequest) and gives it back
// (FECompConsultar). Dates are yyyymmdd.
struct DatosComprobanteAFIP {
    int concepto = 0;
    int tipoDocumento = 0;
    QString nroDocumento;
    int tipo = 0;
    int puntoVenta = 0;
    qint64 numero = 0;
    QString fecha;
    Monto importeTotal;
    Monto importeNoGravado;
    Monto importeNeto;
    Monto importeExento;
    Monto importeTributos;
    Monto importeIva;
    QString fechaServicioDesde;
    QString fechaServicioHasta;
    QString fechaVencimientoPago;
    QString moneda;
    double cotizacion = 1;
    QString cancelaMismaMonedaExt;  // "N" for a voucher in another currency paid in pesos; else empty
    int condicionIvaReceptor = 0;
    QList<ComprobanteAsociado> asociados;
    QList<AlicuotaIva> iva;
    QList<TClaveValorS> opcionales;
};

struct MensajeAFIP {
    int codigo = 0;
    QString texto;
};

struct RespuestaCAE {
    QString resultado;  // "A" approved, "R" rejected, "P" partially
    QString cae;
    QString vencimientoCae;  // yyyymmdd
    QList<MensajeAFIP> errores;
    QList<MensajeAFIP> observaciones;
    QList<MensajeAFIP> eventos;
    // Errors then observations, one "code: text" each.
    QStringList mensajes() const;
};

// What AFIP holds for an authorised voucher.
struct ComprobanteAFIP {
    DatosComprobanteAFIP datos;
    QString resultado;
    QString cae;
    QString vencimientoCae;
    QString fechaProceso;
};

struct TPersonaAFIP {
    QString tipoPersona;
    QString tipoDocumento;
    QString DNI;
    QString CUIT;
    QString nombre;
    QString estado;
    QString CP;
    QString direccion;
    QString localidad;
    QString provincia;
    QString empleador;
    QString cat_iva;
    QString monotributo;
    QString actividad_monotributo;
};

// AFIP's web services as the program uses them: WSAA's loginCms, the WSFEv1
// operations and the taxpayer register (ws_sr_padron_a4). Failures raise
// ErrorAFIP; a voucher that AFIP rejects is an answer, not a failure.
// ClienteAFIPSoap speaks to AFIP; tests script a fake.
class ClienteAFIP {
public:
    virtual ~ClienteAFIP() = default;

    // The signed login ticket request (CMS, DER) for the loginTicketResponse XML.
    virtual QString loginCms(const QByteArray &cms) = 0;
    virtual EstadoServidores dummy() = 0;
    virtual double cotizacion(const Credencial &credencial, const QString &moneda) = 0;
    // One description per point of sale ("1 - CAE - bloqueado: N").
    virtual QStringList puntosVenta(const Credencial &credencial) = 0;
    virtual qint64 ultimoAutorizado(const Credencial &credencial, int tipo, int puntoVenta) = 0;
    virtual RespuestaCAE solicitarCAE(const Credencial &credencial, const DatosComprobanteAFIP &comprobante) = 0;
    // Empty when AFIP holds no such voucher.
    virtual std::optional<ComprobanteAFIP> consultarComprobante(const Credencial &credencial, int tipo,
                                                                int puntoVenta, qint64 numero) = 0;
    virtual TPersonaAFIP consultarPadron(const Credencial &credencial, const QString &cuit) = 0;

    const Intercambio &ultimoIntercambio() const { return m_intercambio; }

protected:
    Intercambio m_intercambio;
};

}  // namespace tenvora
