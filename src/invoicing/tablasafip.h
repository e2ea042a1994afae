#pragma once

#include <QString>

namespace tenvora {

// AFIP's codes as the invoicing uses them.
namespace afip {

// Voucher types (tipo_cbte).
enum TipoComprobante : int {
    FacturaA = 1, NotaDebitoA = 2, NotaCreditoA = 3, ReciboA = 4,
    FacturaB = 6, NotaDebitoB = 7, NotaCreditoB = 8, ReciboB = 9,
    FacturaC = 11, NotaDebitoC = 12, NotaCreditoC = 13, ReciboC = 15,
};

enum TipoDocumento : int { DocumentoCUIT = 80, DocumentoDNI = 96 };

inline constexpr int kConceptoProductosYServicios = 3;
inline constexpr int kAlicuotaIva21 = 5;
inline const QString kMonedaPesos = QStringLiteral("PES");
inline const QString kMonedaDolares = QStringLiteral("DOL");
inline const QString kServicioFacturacion = QStringLiteral("wsfe");
inline const QString kServicioPadron = QStringLiteral("ws_sr_padron_a4");

}  // namespace afip

// The receiver's IVA condition (as stored on a person, case ignored) as
// AFIP's CondicionIVAReceptorId; 0 for a text AFIP has no code for. The
// short "Monotributo" some people carry is the same condition as
// "Responsable Monotributo".
int codigoCondicionIVA(const QString &condicion);

QString letraTipoComprobante(int tipo);     // "A", "B", "C" or empty
QString nombreTipoComprobante(int tipo);    // "FACTURA", "NOTA DE CRÉDITO"... or empty
QString tipoComprobanteConLetra(int tipo);  // "FACTURA C"
bool esFactura(int tipo);
bool esRecibo(int tipo);
bool esNotaCredito(int tipo);
QString simboloMoneda(const QString &moneda);  // "$" or "U$D"

// A DNI is 7 or 8 decimal digits.
bool validarDNI(const QString &dni);

}  // namespace tenvora
