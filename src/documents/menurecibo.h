#pragma once

#include "records/contrato.h"
#include "settlements/liquidacion.h"

#include <QString>

namespace tenvora {

class BaseDatos;

// The entries of the settlement grid's "Imprimir Recibo" menu for one row,
// set before the menu opens: "Para Inquilino" with the rent receipt (and
// the direct electronic one), "Para Propietario" with the rent receipt, the
// same split into "Parcial" and "Total" when the month was paid in several
// rows that settle it, and the commission receipt.
struct EntradasImprimirRecibo {
    QString inquilino;
    bool inquilinoHabilitado = true;
    bool facturacionDirectaVisible = false;
    QString propietario;
    bool propietarioVisible = true;
    bool parcialTotalVisible = false;
    QString honorarios;
    bool honorariosVisible = false;

    static inline const QString kFacturacionDirecta =
        QStringLiteral("Alquiler - Oficial (Recibo Electrónico) - Facturación Directa");
    static inline const QString kParcialTotal = QStringLiteral("Alquiler - Provisorio");

    // cuitEsEmisor: the owner's CUIT is that of a configured voucher issuer,
    // so the owner invoices the tenant himself.
    static EntradasImprimirRecibo para(const TContrato &contrato, const ListaLiquidaciones &liquidaciones,
                                       const QString &mes_pago, bool cuitEsEmisor);
};

// A month paid in two or more rows that settle it offers the owner's rent
// receipt as "Parcial" (of one row) or "Total" (of the month).
bool OfreceParcialYTotal(const ListaLiquidaciones &liquidaciones, const QString &mes_pago);

// Whether the CUIT, reduced to its digits, is that of a configured issuer of
// electronic vouchers.
bool EsEmisorComprobantes(BaseDatos &db, const QString &cuit);

}  // namespace tenvora
