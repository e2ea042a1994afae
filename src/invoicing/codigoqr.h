#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tenvora {

class Avisador;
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

// The code as the printout loads it: the 150 × 150 picture saved as
// "tempQRCode_" + hhmmss + ".bmp" in internal/barcode of the office folder
// (the main window clears that folder on close). Empty when the text does not
// fit a symbol or the file cannot be written.
QString GuardarImagenQR(const QByteArray &datos);

// The older barcode of printed vouchers: issuer CUIT, type (2), point of
// sale (4), CAE, CAE due date and a check digit. When the result fails its
// own check (a field that is not all digits) the user is told
// kCadenaCodigoBarrasInvalida and the text is empty.
inline const QString kCadenaCodigoBarrasInvalida = QStringLiteral("Cadena de codigo de barras inválida.");
QString getCadenaCodigoBarras(const TComprobanteE &comprobante, Avisador &avisador);

}  // namespace tenvora
