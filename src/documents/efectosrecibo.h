#pragma once

#include "documents/contextorecibo.h"
#include "records/tasa.h"

#include <QString>

#include <vector>

namespace tenvora {

class BaseDatos;
class TDModule1;

// What printing a receipt writes on the settlement rows.

// The receipt marks of the grid (fecha_pago_inquilino or
// fecha_pago_propietario) set to today, on the row or on every row of its month.
void MarcarReciboImpreso(BaseDatos &db, const ContextoRecibo &contexto, bool paraPropietario, bool todoElMes);

// "Actualizar Fecha de Pago": the tenant's settlement date of the row, or
// the owner's of every row of the month that has none, set to today with an
// audit line per row. The context's rows take the new dates.
void ActualizarFechaLiquidacion(TDModule1 &modulo, ContextoRecibo &contexto, bool paraPropietario);

// The party's typed notes as the receipt's dialog left them; the row's full
// notes are the typed ones and the automatic ones again.
void GuardarNotasManuales(BaseDatos &db, ContextoRecibo &contexto, bool paraPropietario, const QString &notas);

// The taxes listed on a receipt go to "comprobante emitido" (tenant, state 3)
// or "entregado" (owner, state 4).
void MarcarTasasEmitidas(BaseDatos &db, std::vector<TTasa> &tasas, bool paraPropietario);

// The owner's settlement of the row done today: fecha_liquidacion_propietario
// and fecha_pago_propietario (the pending owner settlements window).
void LiquidarAlPropietario(BaseDatos &db, ContextoRecibo &contexto);

}  // namespace tenvora
