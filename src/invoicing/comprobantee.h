#pragma once

#include "core/clavevalors.h"
#include "core/monto.h"
#include "invoicing/clienteafip.h"

#include <QList>
#include <QString>

namespace tenvora {

// One electronic voucher (a row of comprobante_fe and its optional data).
// Dates are yyyymmdd. Only a voucher whose caeResultado is "A" counts as
// issued.
class TComprobanteE {
public:
    qint64 id = 0;
    int tipo = 0;
    int puntoDeVenta = 0;
    qint64 numero = 0;
    QString fechaEmision;
    QString fechaVencimiento;
    QString periodoDesde;
    QString periodoHasta;
    int concepto = 3;
    QString emisorCUIT;
    int clienteTipoDocumento = 0;
    QString clienteNroDocumento;
    QString clienteNombre;
    QString clienteDireccion;
    QString clienteCondicionFrenteAlIVA;
    Monto importeNetoGravado;
    Monto importeNetoNoGravado;
    Monto importeExento;
    Monto importeTributos;
    Monto importeIVA;
    Monto importeTotal;
    QString moneda = QStringLiteral("PES");
    double monedaCotizacion = 1;
    QString cae;
    QString caeResultado;
    QString caeFechaVencimiento;
    QList<TClaveValorS> opcionales;
    qint64 idcontrato = 0;
    qint64 idliquidacion = 0;
    qint64 idComprobanteAsociado = 0;
    QString archivo;
    QString mensajeError;  // AFIP's messages of the last request; not stored

    // Issued as intermediary on behalf of the owners (optional datum "17").
    bool es4004() const;
    bool aprobado() const { return caeResultado.toUpper() == QLatin1String("A"); }
    QString letra() const;

    QString getTipoComprobanteConFormato() const;       // "06"
    QString getPuntoDeVentaConFormato() const;          // "0004"
    QString getNumeroConFormato() const;                // "00001234"
    QString getPuntoDeVentaYNumeroConFormato() const;   // "0004-00001234"
    // "PES" for pesos, "DOL" for a contract in "dolares" (any case).
    void setMoneda(const QString &monedaContrato);

    // Letters A and B: an exempt amount is all exempt; a taxed one holds 21 %
    // VAT: net = total / 1.21 and VAT = net × 0.21, each rounded to cents on
    // its own, so net + VAT may miss the total by a cent (100 gives 82.64 +
    // 17.35). The total is always the amount.
    void llenarImportesFacturaAB(bool exento, Monto total);
    // Letter C: everything is net.
    void llenarImportesFacturaC(Monto total);

    // AFIP does not take a voucher dated before the previous one of its
    // series: when that one is dated later, this one takes its date.
    void corregirFechaEmisionVencimiento(const TComprobanteE *ultimoDeLaSerie);

    // What FECAESolicitar sends (the associated voucher of a credit note is
    // given by the caller, who looks it up).
    DatosComprobanteAFIP datosAFIP(const TComprobanteE *asociado) const;
};

// Credit note type for a voucher's letter: A 3, B 8, C 13; 0 for no letter.
int tipoNotaCredito(const QString &letra);

}  // namespace tenvora
