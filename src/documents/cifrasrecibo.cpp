#include "documents/cifrasrecibo.h"

namespace tenvora {

FamiliaRecibo FamiliaReciboInquilino(int tipo_recibo_inquilino)
{
    switch (tipo_recibo_inquilino) {
    case 2:
        return FamiliaRecibo::T2;
    case 3:
        return FamiliaRecibo::T3;
    default:
        return FamiliaRecibo::T1;
    }
}

int TipoReciboPropietario(int tipo_recibo_propietario)
{
    return tipo_recibo_propietario >= 1 && tipo_recibo_propietario <= 7 ? tipo_recibo_propietario : 1;
}

bool DescuentaHonorarios(int tipo_recibo_propietario)
{
    switch (TipoReciboPropietario(tipo_recibo_propietario)) {
    case 1:
    case 5:
    case 6:
    case 7:
        return true;
    default:
        return false;
    }
}

std::optional<FamiliaRecibo> FamiliaHonorarios(int tipo_recibo_propietario)
{
    switch (TipoReciboPropietario(tipo_recibo_propietario)) {
    case 2:
    case 5:
        return FamiliaRecibo::T1;
    case 3:
    case 6:
        return FamiliaRecibo::T2;
    case 4:
    case 7:
        return FamiliaRecibo::T3;
    default:
        return std::nullopt;
    }
}

CifrasMesRecibo CifrasMesRecibo::de(const ListaLiquidaciones &lista, const TLiquidacion &liquidacion)
{
    CifrasMesRecibo c;
    c.TP = TLiquidacion::GetTotalAPagarMes(lista, liquidacion.mes_pago);
    c.PM = TLiquidacion::GetTotalPagadoMes(lista, liquidacion.mes_pago);
    c.P = liquidacion.monto_pagado;
    c.PA = TLiquidacion::GetTotalPagadoMesHastaLiquidacion(lista, liquidacion) - c.P;
    c.R = (c.TP - c.PA - c.P).redondeado(2);
    c.H = liquidacion.CalcularHonorarios();
    c.X = liquidacion.adicionales_propietario - liquidacion.descuentos_propietario;
    return c;
}

Monto CifrasMesRecibo::montoPropietario(bool descontarHonorarios, bool parcial) const
{
    if (parcial && !R.esCero())
        return P;
    const Monto monto = parcial ? X + P : TP + X;
    return descontarHonorarios ? monto - H : monto;
}

Monto CifrasMesRecibo::restaPropietario(bool parcial) const
{
    if (parcial && R.esCero())
        return TP - PA - P;
    return TP + X - PA - P;
}

}  // namespace tenvora
