#pragma once

#include <QtGlobal>

namespace tenvora {

// The codes a contract stores for its terms and receipts; a settlement row
// keeps a copy of the term codes of its month. An old file may hold a code
// outside these lists: the enums keep whatever was stored, and each rule
// says what an unknown code means (no fee, no VAT, ...).

// tipo_monto_admin: how the office's fee (monto_admin) is taken.
enum class TipoMontoAdmin : qint32 {
    PorcentajeAlquiler = 0,             // monto_admin % of the rent
    MontoFijo = 1,                      // monto_admin itself
    PorcentajeAlquilerYPunitorios = 2,  // monto_admin % of rent plus late interest
};

// tipo_monto_punitorios: how late interest (monto_punitorios) is charged per day.
enum class TipoMontoPunitorios : qint32 {
    PorcentajeDiario = 0,  // monto_punitorios % of the rent per day
    MontoFijoDiario = 1,   // monto_punitorios per day
};

// tipo_factura_honorarios: the invoice the office issues for its fee.
enum class TipoFactura : qint32 { Ninguna = 0, A = 1, B = 2, C = 3 };

// Invoices A and B carry 21 % VAT on the fee.
constexpr bool LlevaIva(TipoFactura tipo)
{
    return tipo == TipoFactura::A || tipo == TipoFactura::B;
}

// tipo_recibo_inquilino: the tenant's receipt family (an old 0 prints as T1).
enum class TipoReciboInquilino : qint32 {
    Provisorio = 1,   // T1, plain paper with the letterhead
    Preimpreso = 2,   // T2, pre-printed forms
    Electronico = 3,  // T3, with the electronic voucher
};

// tipo_recibo_propietario: the owner's receipts, the rent one always T1.
enum class TipoReciboPropietario : qint32 {
    AlquilerMenosHonorarios = 1,               // one receipt, the fee deducted
    AlquilerYHonorariosT1 = 2,                 // rent alone, fee receipt T1
    AlquilerYHonorariosT2 = 3,                 // rent alone, fee receipt T2
    AlquilerYHonorariosT3 = 4,                 // rent alone, fee receipt T3
    AlquilerMenosHonorariosYHonorariosT1 = 5,  // fee deducted, fee receipt T1
    AlquilerMenosHonorariosYHonorariosT2 = 6,  // fee deducted, fee receipt T2
    AlquilerMenosHonorariosYHonorariosT3 = 7,  // fee deducted, fee receipt T3
};

// usa_icl: the official series a contract's rent follows, with
// frecuencia_indexacion months between updates.
enum class TipoIndice : qint32 {
    Ninguno = 0,     // every range entered by hand
    ICL = 1,         // Índice para Contratos de Locación, daily
    CasaPropia = 2,  // Casa Propia monthly coefficients
    IPC = 3,         // monthly consumer-price variation in percent
};

// The stored number of a code, for SQL and the command line.
template <typename Codigo>
constexpr qint32 CodigoGuardado(Codigo codigo)
{
    return static_cast<qint32>(codigo);
}

}  // namespace tenvora
