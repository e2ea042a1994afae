/*
 * Maps receipt type codes to families and to whether the commission is deducted, and derives the
 * monthly figures of a settlement row. de takes the month's totals from the rows of lista for the
 * row's mes_pago through TLiquidacion's helpers. montoPropietario and restaPropietario then work
 * from those figures alone.
 */
#include "documents/cifrasrecibo.h"

namespace tenvora {

FamiliaRecibo FamiliaReciboInquilino(TipoReciboInquilino tipo)
{
    switch (tipo) {
    case TipoReciboInquilino::Preimpreso:
        return FamiliaRecibo::T2;
    case TipoReciboInquilino::Electronico:
        return FamiliaRecibo::T3;
    case TipoReciboInquilino::Provisorio:
        break;
    }
    // Provisorio and any code outside the enum end here as T1.
    return FamiliaRecibo::T1;
}

bool DescuentaHonorarios(TipoReciboPropietario tipo)
{
    using T = TipoReciboPropietario;
    switch (tipo) {
    case T::AlquilerYHonorariosT1:
    case T::AlquilerYHonorariosT2:
    case T::AlquilerYHonorariosT3:
        return false;
    case T::AlquilerMenosHonorarios:
    case T::AlquilerMenosHonorariosYHonorariosT1:
    case T::AlquilerMenosHonorariosYHonorariosT2:
    case T::AlquilerMenosHonorariosYHonorariosT3:
        break;
    }
    // The four deducting types and any unknown code reach this line, so deducting is the default.
    return true;
}

std::optional<FamiliaRecibo> FamiliaHonorarios(TipoReciboPropietario tipo)
{
    using T = TipoReciboPropietario;
    switch (tipo) {
    case T::AlquilerYHonorariosT1:
    case T::AlquilerMenosHonorariosYHonorariosT1:
        return FamiliaRecibo::T1;
    case T::AlquilerYHonorariosT2:
    case T::AlquilerMenosHonorariosYHonorariosT2:
        return FamiliaRecibo::T2;
    case T::AlquilerYHonorariosT3:
    case T::AlquilerMenosHonorariosYHonorariosT3:
        return FamiliaRecibo::T3;
    case T::AlquilerMenosHonorarios:
        break;
    }
    // AlquilerMenosHonorarios and unknown codes have no separate commission receipt.
    return std::nullopt;
}

CifrasMesRecibo CifrasMesRecibo::de(const ListaLiquidaciones &lista, const TLiquidacion &liquidacion)
{
    CifrasMesRecibo c;
    c.TP = TLiquidacion::GetTotalAPagarMes(lista, liquidacion.mes_pago);
    c.PM = TLiquidacion::GetTotalPagadoMes(lista, liquidacion.mes_pago);
    c.P = liquidacion.monto_pagado;
    // The helper's sum includes this row, so P is taken off. For rows paying 300 then 200, the
    // second gets PA = 500 − 200 = 300.
    c.PA = TLiquidacion::GetTotalPagadoMesHastaLiquidacion(lista, liquidacion) - c.P;
    // Rounded to cents; the esCero tests of the owner's figures compare against this value.
    c.R = (c.TP - c.PA - c.P).redondeado(2);
    c.H = liquidacion.CalcularHonorarios();
    c.X = liquidacion.adicionales_propietario - liquidacion.descuentos_propietario;
    return c;
}

Monto CifrasMesRecibo::montoPropietario(bool descontarHonorarios, bool parcial) const
{
    // A partial receipt that leaves the month open gives the owner just this payment, with no
    // extras added and no commission taken off.
    if (parcial && !R.esCero())
        return P;
    // With TP 1000, X 50, P 400 and R 0: partial gives 50 + 400 = 450 and total gives 1050. With H
    // 80 deducted these become 370 and 970.
    const Monto monto = parcial ? X + P : TP + X;
    return descontarHonorarios ? monto - H : monto;
}

Monto CifrasMesRecibo::restaPropietario(bool parcial) const
{
    // When a partial receipt closes the month, X is left out. With TP 1000, PA 600 and P 400 the
    // result is 0 whatever X is.
    if (parcial && R.esCero())
        return TP - PA - P;
    return TP + X - PA - P;
}

}  // namespace tenvora
