/*
 * Gets a CAE for one voucher and reads vouchers back from AFIP. solicitarCAE takes a WSFEv1
 * credential from the session, numbers the voucher after AFIP's last authorised one, stores the
 * row, sends the request and stores the outcome. When the exchange is cut off it hands over to
 * recuperar, which queries that same number and compares AFIP's entry with what was sent to choose
 * between approved and rejected. consultarComprobanteAFIP uses the same query to build a
 * TComprobanteE from AFIP's data alone.
 */
#include "invoicing/solicitudcae.h"

#include "invoicing/comprobantee.h"
#include "invoicing/comprobantesfe.h"
#include "invoicing/errorafip.h"
#include "invoicing/sesionafip.h"

namespace tenvora {

namespace {

// The authorised voucher is this one when its keys and amounts match what was sent.
bool esElEnviado(const ComprobanteAFIP &c, const DatosComprobanteAFIP &enviado)
{
    // Only total, document number and date are compared, and an entry without a CAE never counts
    // as the one sent.
    return c.datos.importeTotal == enviado.importeTotal && c.datos.nroDocumento == enviado.nroDocumento &&
           c.datos.fecha == enviado.fecha && !c.cae.isEmpty();
}

void recuperar(ClienteAFIP &cliente, const Credencial &credencial, const DatosComprobanteAFIP &enviado,
               TComprobanteE &c, const ErrorAFIP &corte)
{
    std::optional<ComprobanteAFIP> enAFIP;
    // If even the query fails, nothing is known about the number, so the row is left rejected with
    // both errors and a request to check it by hand.
    try {
        enAFIP = cliente.consultarComprobante(credencial, c.tipo, c.puntoDeVenta, c.numero);
    } catch (const ErrorAFIP &e) {
        c.caeResultado = QStringLiteral("R");
        c.mensajeError = corte.mensaje() + QStringLiteral("\r\nTampoco se pudo consultar el comprobante en AFIP: ") +
                         e.mensaje() + QStringLiteral("\r\nVerifíquelo con \"Comprobante ONLINE\" antes de volver a emitir.");
        return;
    }
    // Found and matching, so the CAE that AFIP holds is taken as this voucher's.
    if (enAFIP && esElEnviado(*enAFIP, enviado)) {
        c.caeResultado = QStringLiteral("A");
        c.cae = enAFIP->cae;
        c.caeFechaVencimiento = enAFIP->vencimientoCae;
        c.mensajeError = QStringLiteral("Se perdió la respuesta de AFIP; el comprobante autorizado se recuperó consultándolo.");
        return;
    }
    // AFIP has no entry under this number, or the entry it has holds other data.
    c.caeResultado = QStringLiteral("R");
    c.mensajeError = corte.mensaje() + QStringLiteral("\r\nAFIP no registra el comprobante: no fue autorizado.");
}

}  // namespace

bool solicitarCAE(SesionAFIP &sesion, ComprobantesFE &comprobantes, TComprobanteE &c)
{
    ClienteAFIP &cliente = sesion.cliente();
    const Credencial credencial = sesion.conectarWSFEv1(c.emisorCUIT);
    // The next number of the series: for example, a last authorised 41 gives 42.
    c.numero = cliente.ultimoAutorizado(credencial, c.tipo, c.puntoDeVenta) + 1;
    // Results of an earlier attempt are wiped so a retried voucher cannot keep a stale CAE or
    // message.
    c.cae.clear();
    c.caeResultado.clear();
    c.caeFechaVencimiento.clear();
    c.mensajeError.clear();
    // The row is stored with its number before the request, so a lost answer still leaves a record
    // to recover.
    comprobantes.guardarComprobante(c);

    std::optional<TComprobanteE> asociado;
    // The associated voucher is loaded only for a positive id; otherwise datosAFIP gets null.
    if (c.idComprobanteAsociado > 0)
        asociado = comprobantes.comprobantePorId(c.idComprobanteAsociado);
    const DatosComprobanteAFIP enviado = c.datosAFIP(asociado ? &*asociado : nullptr);
    try {
        const RespuestaCAE r = cliente.solicitarCAE(credencial, enviado);
        // The exchange is logged on both the answer path and the error path.
        sesion.guardarXmlComprobante(c.id);
        c.caeResultado = r.resultado;
        if (c.aprobado()) {
            c.cae = r.cae;
            c.caeFechaVencimiento = r.vencimientoCae;
        }
        c.mensajeError = r.mensajes().join(QStringLiteral("\r\n"));
    } catch (const ErrorAFIP &e) {
        sesion.guardarXmlComprobante(c.id);
        // Only an interrupted exchange may have reached AFIP; other errors are plain rejections.
        if (e.tipo() == ErrorAFIP::Tipo::Interrumpida) {
            recuperar(cliente, credencial, enviado, c, e);
        } else {
            c.caeResultado = QStringLiteral("R");
            c.mensajeError = e.mensaje();
        }
    }
    // Every path that reaches here stores its result, approved or not.
    comprobantes.guardarResultadoCAE(c);
    return c.aprobado();
}

std::optional<TComprobanteE> consultarComprobanteAFIP(SesionAFIP &sesion, const QString &cuit, int tipo,
                                                      int puntoDeVenta, qint64 numero)
{
    // The WSFEv1 credential is obtained first, and then the single number is queried.
    const std::optional<ComprobanteAFIP> enAFIP =
        sesion.cliente().consultarComprobante(sesion.conectarWSFEv1(cuit), tipo, puntoDeVenta, numero);
    if (!enAFIP)
        return std::nullopt;
    const DatosComprobanteAFIP &d = enAFIP->datos;
    TComprobanteE c;
    c.tipo = d.tipo;
    c.puntoDeVenta = d.puntoVenta;
    c.numero = d.numero;
    c.concepto = d.concepto;
    // The CUIT comes from the argument, not from AFIP's data.
    c.emisorCUIT = cuit;
    c.fechaEmision = d.fecha;
    c.fechaVencimiento = d.fechaVencimientoPago;
    c.periodoDesde = d.fechaServicioDesde;
    c.periodoHasta = d.fechaServicioHasta;
    c.importeTotal = d.importeTotal;
    c.importeNetoNoGravado = d.importeNoGravado;
    c.importeNetoGravado = d.importeNeto;
    c.importeIVA = d.importeIva;
    c.importeExento = d.importeExento;
    c.importeTributos = d.importeTributos;
    c.clienteTipoDocumento = d.tipoDocumento;
    c.clienteNroDocumento = d.nroDocumento;
    c.clienteCondicionFrenteAlIVA = QString::number(d.condicionIvaReceptor);
    c.moneda = d.moneda;
    c.monedaCotizacion = d.cotizacion;
    c.cae = enAFIP->cae;
    c.caeResultado = enAFIP->resultado;
    c.caeFechaVencimiento = enAFIP->vencimientoCae;
    c.opcionales = d.opcionales;
    return c;
}

}  // namespace tenvora
