/*
 * Builds the two codes printed on a voucher. The first is the verification JSON in Base64 after
 * "?p=", drawn as a QR image and optionally saved as a monochrome BMP. The second is the older
 * all-digit barcode with its check digit.
 */
#include "invoicing/codigoqr.h"

#include "core/avisador.h"
#include "core/fechas.h"
#include "core/oficina.h"
#include "invoicing/comprobantee.h"

#include <QDir>
#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace tenvora {

namespace {

QString fechaGuiones(const QString &aaaammdd)
{
    return aaaammdd.left(4) + QLatin1Char('-') + aaaammdd.mid(4, 2) + QLatin1Char('-') + aaaammdd.mid(6, 2);
}

QString numeroJson(double valor)
{
    return QString::number(valor, 'g', 15);
}

// Keeps only the digits, so "12-345-6" gives "123456"; a text with no digits gives "0", which
// keeps the JSON field a number.
QString soloDigitosONumero(const QString &texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit())
            d += c;
    return d.isEmpty() ? QStringLiteral("0") : d;
}

// Weighs digits at even indices by 3 and the rest by 1, then adds what reaches the next multiple
// of ten: for "123", 3 × (1 + 3) + 2 = 14, which gives 6; a total already ending in 0 gives 0.
int digitoVerificador(const QString &digitos)
{
    int impares = 0;
    int pares = 0;
    for (int i = 0; i < digitos.size(); ++i)
        (i % 2 == 0 ? impares : pares) += digitos.at(i).digitValue();
    const int total = 3 * impares + pares;
    return (10 - total % 10) % 10;
}

}  // namespace

QByteArray jsonQR(const TComprobanteE &c)
{
    // The first arg call fills %1 to %9; the second fills %10 and %11, the lowest markers left.
    return QStringLiteral("{\"ver\":1,\"fecha\":\"%1\",\"cuit\":%2,\"ptoVta\":%3,\"tipoCmp\":%4,\"nroCmp\":%5,"
                          "\"importe\":%6,\"moneda\":\"%7\",\"ctz\":%8,\"tipoDocRec\":%9,\"nroDocRec\":%10,"
                          "\"tipoCodAut\":\"E\",\"codAut\":%11}")
        .arg(fechaGuiones(c.fechaEmision), soloDigitosONumero(c.emisorCUIT), QString::number(c.puntoDeVenta),
             QString::number(c.tipo), QString::number(c.numero), c.importeTotal.textoCorto(), c.moneda,
             numeroJson(c.monedaCotizacion), QString::number(c.clienteTipoDocumento))
        .arg(soloDigitosONumero(c.clienteNroDocumento), soloDigitosONumero(c.cae))
        .toUtf8();
}

QString getCadenaCodigoBarrasQR(const TComprobanteE &c, const QString &urlQR)
{
    return urlQR + QStringLiteral("?p=") + QString::fromLatin1(jsonQR(c).toBase64());
}

QImage imagenQR(const QByteArray &datos, int lado)
{
    // Version 0 lets the encoder choose the smallest symbol that holds the data.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeString8bit(datos.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!qr)
        return {};
    constexpr int kMargen = 4;
    const int modulos = qr->width + 2 * kMargen;
    QImage simbolo(modulos, modulos, QImage::Format_RGB32);
    simbolo.fill(Qt::white);
    for (int y = 0; y < qr->width; ++y)
        for (int x = 0; x < qr->width; ++x)
            if (qr->data[y * qr->width + x] & 1)
                simbolo.setPixel(x + kMargen, y + kMargen, qRgb(0, 0, 0));
    // A 21-module symbol plus margins is 29 modules, so nearest-neighbour scaling to 150 pixels
    // gives modules 5 or 6 pixels wide.
    return simbolo.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString GuardarImagenQR(const QByteArray &datos)
{
    const QImage imagen = imagenQR(datos);
    const QString carpeta = Oficina::ruta(QStringLiteral("internal/barcode"));
    const QString archivo = carpeta + QStringLiteral("/tempQRCode_") + HoraAhora() + QStringLiteral(".bmp");
    // The checks run in order, so a failed encoding creates no folder and writes no file.
    if (imagen.isNull() || !QDir().mkpath(carpeta) || !imagen.convertToFormat(QImage::Format_Mono).save(archivo, "BMP"))
        return {};
    return archivo;
}

QString getCadenaCodigoBarras(const TComprobanteE &c, Avisador &avisador)
{
    const QString base = c.emisorCUIT + c.getTipoComprobanteConFormato() + c.getPuntoDeVentaConFormato() + c.cae +
                         c.caeFechaVencimiento;
    for (const QChar ch : base)
        if (!ch.isDigit()) {
            avisador.advertir(kCadenaCodigoBarrasInvalida);
            return {};
        }
    return base + QString::number(digitoVerificador(base));
}

}  // namespace tenvora
