/*
 * Decides the texts and visibility of the receipt-print menu entries for one settlement row from
 * the contract's receipt types, the month's settlements and whether the owner issues electronic
 * vouchers. para sets the tenant entry, then the owner and commission entries, and last lets
 * OfreceParcialYTotal replace the single owner entry with the Parcial/Total pair.
 * EsEmisorComprobantes answers against the database the question that para takes as cuitEsEmisor.
 */
#include "documents/menurecibo.h"

#include "core/basedatos.h"

#include <QSqlQuery>
#include "documents/cifrasrecibo.h"

namespace tenvora {

namespace {

QString soloDigitos(const QString &texto)
{
    QString digitos;
    for (const QChar c : texto) {
        if (c.isDigit())
            digitos += c;
    }
    return digitos;
}

}  // namespace

EntradasImprimirRecibo EntradasImprimirRecibo::para(const TContrato &contrato, const ListaLiquidaciones &liquidaciones,
                                                    const QString &mes_pago, bool cuitEsEmisor)
{
    EntradasImprimirRecibo e;
    switch (FamiliaReciboInquilino(contrato.tipo_recibo_inquilino)) {
    case FamiliaRecibo::T1:
        e.inquilino = QStringLiteral("Alquiler - Provisorio - Cobro por Terceros");
        break;
    case FamiliaRecibo::T2:
        e.inquilino = QStringLiteral("Alquiler - Oficial (Recibo Preimpreso) - Cobro por Terceros");
        break;
    case FamiliaRecibo::T3:
        e.inquilino = QStringLiteral("Alquiler - Oficial (Recibo Electrónico) - Cobro por Terceros");
        // When the owner issues his own electronic vouchers, the agency's tenant receipt is
        // disabled and the direct-invoicing entry appears instead.
        e.inquilinoHabilitado = !cuitEsEmisor;
        e.facturacionDirectaVisible = cuitEsEmisor;
        break;
    }

    const TipoReciboPropietario tipo = contrato.tipo_recibo_propietario;
    e.propietario = DescuentaHonorarios(tipo) ? QStringLiteral("Alquiler menos Honorarios - Provisorio")
                                              : QStringLiteral("Alquiler sólo - Provisorio");
    // A receipt type with no commission family leaves the commission entry hidden and its text
    // empty.
    if (const std::optional<FamiliaRecibo> familia = FamiliaHonorarios(tipo)) {
        e.honorariosVisible = true;
        switch (*familia) {
        case FamiliaRecibo::T1:
            e.honorarios = QStringLiteral("Honorarios - Provisorio ");
            break;
        case FamiliaRecibo::T2:
            e.honorarios = QStringLiteral("Honorarios - Oficial (Recibo Preimpreso) - Facturación Directa");
            break;
        case FamiliaRecibo::T3:
            e.honorarios = QStringLiteral("Honorarios - Oficial (Recibo Electrónico) - Facturación Directa");
            break;
        }
    }
    // Checked last, so it overrides the owner entry's visibility set above.
    if (OfreceParcialYTotal(liquidaciones, mes_pago)) {
        e.propietarioVisible = false;
        e.parcialTotalVisible = true;
    }
    return e;
}

bool OfreceParcialYTotal(const ListaLiquidaciones &liquidaciones, const QString &mes_pago)
{
    // A month due 1000 paid in two rows of 600 and 400 offers Parcial and Total; a single row, or
    // two rows paying only 700, does not.
    return TLiquidacion::GetCantidadLiquidacionesMes(liquidaciones, mes_pago) >= 2
           && TLiquidacion::GetTotalAPagarMes(liquidaciones, mes_pago)
                  == TLiquidacion::GetTotalPagadoMes(liquidaciones, mes_pago);
}

bool EsEmisorComprobantes(BaseDatos &db, const QString &cuit)
{
    const QString buscado = soloDigitos(cuit);
    // A CUIT with no digits matches nothing, not even stored CUITs that also have no digits, and
    // no query is run.
    if (buscado.isEmpty())
        return false;
    bool encontrado = false;
    db.recorrer(QStringLiteral("SELECT cuit FROM emisor_comprobante_fe"), {}, [&](const QSqlQuery &q) {
        // Each stored CUIT is reduced the same way, so dashes or blanks on either side do not
        // matter; once a match is found the short-circuit skips the remaining comparisons.
        encontrado = encontrado || soloDigitos(q.value(0).toString()) == buscado;
    });
    return encontrado;
}

}  // namespace tenvora
