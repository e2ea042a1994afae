/*
 * Formats a voucher's identifying numbers and fills its amounts by letter. It then turns the
 * voucher into the request data for FECAESolicitar, choosing by letter and type which VAT,
 * associated and optional entries go along.
 */
#include "invoicing/comprobantee.h"

#include "invoicing/tablasafip.h"

namespace tenvora {

namespace {

QString ceros(qint64 valor, int ancho)
{
    // Pads with zeros to the width but never truncates: 12345 at width 4 stays "12345".
    return QStringLiteral("%1").arg(valor, ancho, 10, QLatin1Char('0'));
}

}  // namespace

bool TComprobanteE::es4004() const
{
    for (const TClaveValorS &o : opcionales)
        if (o.clave == QLatin1String("17"))
            return true;
    return false;
}

QString TComprobanteE::letra() const
{
    return letraTipoComprobante(tipo);
}

QString TComprobanteE::getTipoComprobanteConFormato() const
{
    return ceros(tipo, 2);
}

QString TComprobanteE::getPuntoDeVentaConFormato() const
{
    return ceros(puntoDeVenta, 4);
}

QString TComprobanteE::getNumeroConFormato() const
{
    return ceros(numero, 8);
}

QString TComprobanteE::getPuntoDeVentaYNumeroConFormato() const
{
    return getPuntoDeVentaConFormato() + QLatin1Char('-') + getNumeroConFormato();
}

void TComprobanteE::setMoneda(const QString &monedaContrato)
{
    // The text is trimmed and lowercased, so " Dolares " gives dollars; any other text, empty
    // included, gives pesos.
    moneda = monedaContrato.trimmed().toLower() == QLatin1String("dolares") ? afip::kMonedaDolares : afip::kMonedaPesos;
}

void TComprobanteE::llenarImportesFacturaAB(bool exento, Monto total)
{
    importeTotal = total;
    importeNetoNoGravado = importeTributos = importeExento = importeNetoGravado = importeIVA = Monto();
    if (exento) {
        importeExento = total;
        return;
    }
    // The 128-bit product keeps total × 100 from overflowing; a total of 121.00 gives net 100.00
    // and VAT 21.00.
    importeNetoGravado = CentavosDeFraccion(static_cast<__int128>(total.diezmilesimos()) * 100, 121);
    importeIVA = CentavosDeFraccion(static_cast<__int128>(importeNetoGravado.diezmilesimos()) * 21, 100);
}

void TComprobanteE::llenarImportesFacturaC(Monto total)
{
    importeTotal = total;
    importeNetoGravado = total;
    importeNetoNoGravado = importeTributos = importeExento = importeIVA = Monto();
}

void TComprobanteE::corregirFechaEmisionVencimiento(const TComprobanteE *ultimoDeLaSerie)
{
    // The dates are fixed-width yyyymmdd, so comparing them as text orders them; a null voucher
    // changes nothing.
    if (ultimoDeLaSerie && ultimoDeLaSerie->fechaEmision > fechaEmision) {
        fechaEmision = ultimoDeLaSerie->fechaEmision;
        fechaVencimiento = ultimoDeLaSerie->fechaEmision;
    }
}

DatosComprobanteAFIP TComprobanteE::datosAFIP(const TComprobanteE *asociado) const
{
    DatosComprobanteAFIP d;
    d.concepto = concepto;
    d.tipoDocumento = clienteTipoDocumento;
    d.nroDocumento = clienteNroDocumento;
    d.tipo = tipo;
    d.puntoVenta = puntoDeVenta;
    d.numero = numero;
    d.fecha = fechaEmision;
    d.importeTotal = importeTotal;
    d.importeNoGravado = importeNetoNoGravado;
    d.importeNeto = importeNetoGravado;
    d.importeExento = importeExento;
    d.importeTributos = importeTributos;
    d.importeIva = importeIVA;
    d.fechaServicioDesde = periodoDesde;
    d.fechaServicioHasta = periodoHasta;
    d.fechaVencimientoPago = fechaVencimiento;
    d.moneda = moneda;
    d.cotizacion = monedaCotizacion;
    d.condicionIvaReceptor = codigoCondicionIVA(clienteCondicionFrenteAlIVA);
    // A foreign currency sets cancelaMismaMonedaExt to "N"; pesos leave it unset.
    if (moneda != afip::kMonedaPesos)
        d.cancelaMismaMonedaExt = QStringLiteral("N");
    const QString l = letra();
    // VAT lines go only with letters A and B and a positive VAT, so exempt and letter C vouchers
    // send none; letter A vouchers also never send their optional data.
    if ((l == QLatin1String("A") || l == QLatin1String("B")) && importeIVA > Monto())
        d.iva.append({afip::kAlicuotaIva21, importeNetoGravado, importeIVA});
    // A credit note passed without its associated voucher is sent with no association.
    if (esNotaCredito(tipo) && asociado)
        d.asociados.append({asociado->tipo, asociado->puntoDeVenta, asociado->numero});
    if (l != QLatin1String("A"))
        d.opcionales = opcionales;
    return d;
}

int tipoNotaCredito(const QString &letra)
{
    if (letra == QLatin1String("A"))
        return afip::NotaCreditoA;
    if (letra == QLatin1String("B"))
        return afip::NotaCreditoB;
    if (letra == QLatin1String("C"))
        return afip::NotaCreditoC;
    // Lowercase letters also give 0.
    return 0;
}

}  // namespace tenvora
