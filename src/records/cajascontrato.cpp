/*
 * Converts between a contract's stored fields and the texts and list positions of its edit boxes.
 * deContrato formats stored dates, amounts and codes for the boxes. escribirEn parses the boxes
 * back and uses fixed fallbacks for anything that does not parse. Receipt types are stored from 1
 * and shown from position 0. A stored value outside the list, or an unknown currency, falls back
 * to the first entry.
 */
#include "records/cajascontrato.h"

#include "core/configuracionlocal.h"
#include "core/entradas.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "records/contrato.h"

#include <limits>

namespace tenvora {

namespace {

// One of the five currencies the boxes offer; an unknown or empty name is pesos.
TMoneda monedaConocida(const QString &nombre)
{
    const int i = TMoneda::indice(nombre);
    // An index below zero, which covers unknown and empty names, picks the first known currency.
    return TMoneda::conocidas().at(i >= 0 ? i : 0);
}

// A position in a list of `cantidad`, from a stored 1-based value; 0 when outside.
int posicionDeGuardado(int guardado, qsizetype cantidad)
{
    // With four entries, a stored 3 gives position 2, while 0 or 5 give position 0.
    return guardado >= 1 && guardado <= cantidad ? guardado - 1 : 0;
}

int posicionReciboInquilino(int guardado)
{
    return posicionDeGuardado(guardado, ConfiguracionLocal::tiposReciboInquilino().size());
}

int posicionReciboPropietario(int guardado)
{
    return posicionDeGuardado(guardado, ConfiguracionLocal::tiposReciboPropietario().size());
}

// The validation tells a blank box from one beyond the limit; here both are no amount.
std::optional<Monto> importeDeCaja(const QString &texto)
{
    try {
        // A box holds no amount when ImporteDeTexto gives none or when it throws ErrorConversion.
        return ImporteDeTexto(texto);
    } catch (const ErrorConversion &) {
        return std::nullopt;
    }
}

// True only when ImporteDeTexto throws ErrorConversion for the text.
bool excedeLimite(const QString &texto)
{
    try {
        ImporteDeTexto(texto);
        return false;
    } catch (const ErrorConversion &) {
        return true;
    }
}

std::optional<int> enteroDeCaja(const QString &texto)
{
    const std::optional<qint64> valor = EnteroDeTexto(texto);
    // Text that does not parse, or a value above the int range, gives no number; negative values
    // still pass.
    if (!valor || *valor > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*valor);
}

QString fechaGuardada(const QString &caja)
{
    const QString t = caja.trimmed();
    // A blank or invalid date box is stored as an empty string, not as a malformed date.
    return EsFechaValida(t) ? FechaAAAAMMDD(t) : QString();
}

}  // namespace

CajasContrato CajasContrato::nuevas(int tipoReciboInquilino, int tipoReciboPropietario, const TMoneda &monedaOficina)
{
    CajasContrato cajas;
    cajas.tipoReciboInquilino = posicionReciboInquilino(tipoReciboInquilino);
    cajas.tipoReciboPropietario = posicionReciboPropietario(tipoReciboPropietario);
    cajas.moneda = monedaConocida(monedaOficina.nombre);
    // The deposit currency starts out equal to the contract's currency.
    cajas.monedaDeposito = cajas.moneda;
    return cajas;
}

CajasContrato CajasContrato::deContrato(const TContrato &c)
{
    CajasContrato cajas;
    cajas.fechaComienzo = FechaDDMMAAAA(c.fecha_comienzo);
    cajas.fechaVencimiento = FechaDDMMAAAA(c.fecha_vencimiento);
    cajas.fechaRescision = FechaDDMMAAAA(c.fecha_resicion);
    cajas.codigoInterno = c.codigo_interno;
    cajas.codigoInterno2 = c.codigo_interno_2;
    cajas.diaVencimientoPago = c.dia_vencimiento_pago;
    // Stored receipt types go through CodigoGuardado and then the same bounds check as new boxes.
    cajas.tipoReciboInquilino = posicionReciboInquilino(CodigoGuardado(c.tipo_recibo_inquilino));
    cajas.tipoReciboPropietario = posicionReciboPropietario(CodigoGuardado(c.tipo_recibo_propietario));
    cajas.pagoAsegurado = c.pago_asegurado;
    // The deposit is shown as a plain integer; depositoEntero reads the same form back.
    cajas.deposito = QString::number(c.deposito_garantia);
    cajas.monedaDeposito = monedaConocida(c.deposito_garantia_moneda);
    cajas.moneda = monedaConocida(c.moneda);
    cajas.montoAdmin = c.monto_admin.textoCorto();
    cajas.tipoMontoAdmin = c.tipo_monto_admin;
    cajas.montoPunitorios = c.monto_punitorios.textoCorto();
    cajas.tipoMontoPunitorios = c.tipo_monto_punitorios;
    return cajas;
}

void CajasContrato::escribirEn(TContrato &c) const
{
    c.fecha_comienzo = fechaGuardada(fechaComienzo);
    c.fecha_vencimiento = fechaGuardada(fechaVencimiento);
    c.fecha_resicion = fechaGuardada(fechaRescision);
    const std::optional<int> dia = diaDePago();
    // A day that does not parse as an int is still kept, trimmed, rather than dropped.
    c.dia_vencimiento_pago = dia ? QString::number(*dia) : diaVencimientoPago.trimmed();
    // An empty amount box is held as -1.
    c.monto_admin = honorarios().value_or(Monto::desdeEntero(-1));
    c.monto_punitorios = punitorios().value_or(Monto::desdeEntero(-1));
    c.tipo_monto_admin = tipoMontoAdmin;
    c.tipo_monto_punitorios = tipoMontoPunitorios;
    c.codigo_interno = codigoInterno.trimmed();
    c.codigo_interno_2 = codigoInterno2;
    // Positions count from 0 and the stored codes from 1, the reverse of posicionDeGuardado.
    c.tipo_recibo_inquilino = static_cast<TipoReciboInquilino>(tipoReciboInquilino + 1);
    c.tipo_recibo_propietario = static_cast<TipoReciboPropietario>(tipoReciboPropietario + 1);
    // A deposit that does not parse is stored as 0.
    c.deposito_garantia = depositoEntero().value_or(0);
    c.deposito_garantia_moneda = monedaDeposito.nombre;
    c.deposito_garantia_moneda_simbolo = monedaDeposito.simbolo;
    c.moneda = moneda.nombre;
    c.moneda_simbolo = moneda.simbolo;
    c.pago_asegurado = pagoAsegurado;
}

std::optional<Monto> CajasContrato::honorarios() const
{
    return importeDeCaja(montoAdmin);
}

std::optional<Monto> CajasContrato::punitorios() const
{
    return importeDeCaja(montoPunitorios);
}

std::optional<int> CajasContrato::diaDePago() const
{
    return enteroDeCaja(diaVencimientoPago);
}

std::optional<int> CajasContrato::depositoEntero() const
{
    return enteroDeCaja(deposito);
}

bool CajasContrato::importeDemasiadoGrande() const
{
    // Checks both amount boxes, so one over the limit is enough to report it.
    return excedeLimite(montoAdmin) || excedeLimite(montoPunitorios);
}

}  // namespace tenvora
