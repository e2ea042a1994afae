#pragma once

#include "records/contrato.h"
#include "records/inmueble.h"
#include "records/persona.h"
#include "settlements/liquidacion.h"

#include <optional>

namespace tenvora {

class BaseDatos;

// What a receipt speaks of: one settlement row with its contract (periods
// built), every row of that contract, the property and the people. A person
// that is not set is empty.
struct ContextoRecibo {
    TContrato contrato;
    TLiquidacion liquidacion;
    ListaLiquidaciones liquidaciones;
    TInmueble inmueble;
    TPersona inquilino;
    TPersona inquilino2;
    TPersona propietario;
};

// Reads the row and all it speaks of; empty when the row or its contract
// does not exist. Raises ErrorConversion when the contract's dates cannot
// make its periods.
std::optional<ContextoRecibo> CargarContextoRecibo(BaseDatos &db, qint64 idliquidacion);

}  // namespace tenvora
