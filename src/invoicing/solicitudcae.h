#pragma once

#include <QtGlobal>

#include <optional>

class QString;

namespace tenvora {

class ComprobantesFE;
class SesionAFIP;
class TComprobanteE;

// Asks AFIP to authorise the voucher: ticket, next number of its series, the
// row stored, FECAESolicitar, the exchange logged, the result stored.
// Returns true when approved; otherwise mensajeError says why.
//
// When the answer to FECAESolicitar is lost (time-out, dropped connection)
// AFIP may have authorised the voucher: the number is asked back with
// FECompConsultar, and when AFIP holds it the CAE is stored and the voucher
// goes on as approved; when it does not, the row is marked rejected ("R").
// Numbers always come from AFIP's last authorised one, so none is issued
// twice. Failures before the request raise ErrorAFIP and store nothing.
bool solicitarCAE(SesionAFIP &sesion, ComprobantesFE &comprobantes, TComprobanteE &comprobante);

// "Comprobante ONLINE": what AFIP holds for that voucher of the issuer, as a
// voucher (the receiver's IVA condition as AFIP's code); empty when AFIP has
// no such voucher. Failures raise ErrorAFIP.
std::optional<TComprobanteE> consultarComprobanteAFIP(SesionAFIP &sesion, const QString &cuit, int tipo,
                                                      int puntoDeVenta, qint64 numero);

}  // namespace tenvora
