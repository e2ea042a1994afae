#pragma once

#include "core/clavevalors.h"
#include "documents/documento.h"
#include "documents/textorecibo.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace tenvora {

class TComprobanteE;
class TEmisorComprobanteE;

// What the voucher printout adds to the voucher and its issuer.
struct DatosImpresionFE {
    QString datosAdicionales;        // RG 4004 text, or "Anula ..." on a credit note
    ListaTextoReciboFormato lineas;  // the receipt text (T3 template) and
    std::vector<TClaveValorS> conceptos;  // its concept table
    QString copia = QStringLiteral("ORIGINAL");
    QString urlQR;                   // AFIP's verification address
    QImage logo;
    QImage qr;                       // the verification code, once numbered
};

// The receipt text as the printout lays it (report units: 700 wide from the
// left margin), for the pre-issue dialog's preview too. Returns the y below it.
int armarTextoReciboFE(Pagina &pagina, const ListaTextoReciboFormato &lineas,
                       const std::vector<TClaveValorS> &conceptos, int arriba);

// The voucher printout (one A4 page): letter box and type code, issuer,
// period, receiver, additional data, the receipt text, totals by the
// letter's rule with the legends each letter and currency need, the
// authorisation with CAE and, once numbered, the QR code.
DocumentoPaginas armarComprobante(const TEmisorComprobanteE &emisor, const TComprobanteE &comprobante,
                                  const DatosImpresionFE &datos);

// Totals as the printout and the pre-issue dialog show them: three titles
// (followed by the currency symbol) and three values.
struct TotalesComprobante {
    QStringList titulos;
    QStringList valores;
    QStringList valoresPesos;  // the same times the rate
};
TotalesComprobante totalesComprobante(const TComprobanteE &comprobante);

// Voucher PDFs live under the office's "comprobantes-electronicos" folder,
// one subfolder per year. The name (relative to that folder): year/contract_
// party_settlement_month_date_time_address(20)_ReciboWS.pdf, "NCWS.pdf" for a
// credit note; the copies put "_DUPLICADO_" / "_TRIPLICADO_" before the ending.
QString carpetaComprobantesElectronicos();
QString ArchivoPdfComprobante(qint64 idcontrato, int parte, qint64 idliquidacion, const QString &mes_pago,
                              const QString &direccion, bool notaCredito, const QString &copia);

// Writes ORIGINAL, DUPLICADO and TRIPLICADO; returns the three names
// relative to the folder (the original first). Throws std::runtime_error
// with the reason when a file cannot be written.
QStringList GuardarPdfsComprobante(const TEmisorComprobanteE &emisor, const TComprobanteE &comprobante,
                                   DatosImpresionFE datos, qint64 idcontrato, int parte, qint64 idliquidacion,
                                   const QString &mes_pago, const QString &direccion);

// The absolute path of a stored `archivo`, only when it lies inside the
// vouchers' folder and names a ".pdf"; empty otherwise, so a path read from
// the database never opens anything else.
QString rutaPdfSegura(const QString &archivo);

}  // namespace tenvora
