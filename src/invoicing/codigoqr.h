#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tenvora {

class TComprobanteE;

// AFIP's verification code of a voucher: a JSON object with the keys in the
// published order, its Base64 (standard alphabet, "=" padding, no line
// breaks) after "?p=" of the verification address.
QByteArray jsonQR(const TComprobanteE &comprobante);
QString getCadenaCodigoBarrasQR(const TComprobanteE &comprobante, const QString &urlQR);

// The QR symbol of the text (encoder's automatic mode and error correction
// level M, quiet zone of 4 modules), black on white, scaled to lado × lado
// pixels. A null image when the text does not fit a symbol.
QImage imagenQR(const QByteArray &datos, int lado = 150);

// The older barcode of printed vouchers: issuer CUIT, type (2), point of
// sale (4), CAE, CAE due date and a check digit. Empty when the result
// fails its own check.
QString getCadenaCodigoBarras(const TComprobanteE &comprobante);

}  // namespace tenvora
