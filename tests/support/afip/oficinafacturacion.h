#pragma once

#include "invoicing/comprobantee.h"
#include "support/datos/datosprueba.h"

namespace tenvora::prueba {

// An office that invoices: the issuer of CUIT 20123456786 ("Responsable
// Inscripto", point of sale 1 "Recibo", 2 "Factura") with its credentials
// installed, a dwelling (class Casa/Vivienda) with two owners (the first
// "Responsable Inscripto"), a tenant "Consumidor Final" with DNI, a contract
// in pesos and its March 2024 paid.
class OficinaFacturacion : public OficinaDatos {
public:
    OficinaFacturacion();

    qint64 idemisor = 0;
    qint64 propietario = 0;
    qint64 propietario2 = 0;
    qint64 inquilino = 0;
    qint64 inmueble = 0;
    qint64 contrato = 0;
    qint64 liquidacion = 0;
};

// A "Factura B" (type 6) of point of sale 2 for December 2026, issued on
// 14/12/2026 by the test issuer to DNI 12345678 of that IVA condition, for
// that whole-peso total.
TComprobanteE FacturaBPrueba(const QString &condicionIva, qint64 total);

}  // namespace tenvora::prueba
