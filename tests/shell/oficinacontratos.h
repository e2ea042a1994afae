#pragma once

#include "support/datos/datosprueba.h"

#include <QString>

namespace tenvora::prueba {

// The contract-list tests' contracts: no late interest and no invoice; the
// property and the tenant are made afresh unless the terms name them.
inline ContratoPrueba ContratoDeLista()
{
    ContratoPrueba c;
    c.inmueble = 0;
    c.inquilino = 0;
    c.tipoFactura = TipoFactura::Ninguna;
    c.montoPunitorios = 0;
    return c;
}

// A current office whose contracts have one rent range over every period.
class OficinaContratos : public OficinaDatos {
public:
    qint64 contratoDeLista(ContratoPrueba c = ContratoDeLista(), int alquiler = 100000)
    {
        if (!c.inmueble)
            c.inmueble = inmueble({.calle = "Calle", .numero = "1"});
        if (!c.inquilino)
            c.inquilino = persona({.tipo = 2, .apellido = "Inquilina", .nombre = "Ana"});
        return contrato(c, alquiler, 999);
    }

    // One settlement row of a month with the amounts that decide its payment state.
    qint64 cobro(qint64 idcontrato, const QString &mes, double alquiler, double pagado, double punitorios = 0,
                 double adicionales = 0, double descuentos = 0)
    {
        TLiquidacion l;
        l.idcontrato = idcontrato;
        l.cuota = 1;
        l.mes_pago = mes;
        l.monto_alquiler = Monto::desdeDouble(alquiler);
        l.monto_pagado = Monto::desdeDouble(pagado);
        l.punitorios = Monto::desdeDouble(punitorios);
        l.adicionales_inquilino = Monto::desdeDouble(adicionales);
        l.descuentos_inquilino = Monto::desdeDouble(descuentos);
        return liquidacion(l);
    }
};

}  // namespace tenvora::prueba
