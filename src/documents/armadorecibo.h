#pragma once

#include "core/configuracionlocal.h"
#include "core/monto.h"
#include "documents/contextorecibo.h"
#include "documents/plantillasrecibo.h"

#include <QString>

namespace tenvora {

class BaseDatos;
struct ConfiguracionRecibos;
struct ReciboT2;

// Pieces every printed receipt of a settlement row is made of, shared by the
// grid's receipts and the monthly runs.

// The template's text with the row's placeholders (without the commission
// variant) and then those of the receipt: the office's name, the receipt's
// amount and commission (and in words), the taxes and the party's notes.
QString TextoReciboImpreso(const ConfiguracionRecibos &config, const ContextoRecibo &contexto,
                           PlantillaRecibo plantilla, Monto monto, Monto honorarios, const QString &listadoTasas,
                           bool paraPropietario);

// The contract's taxes and services presented by the tenant (state 2), one per line.
QString ListadoTasasPresentadas(BaseDatos &db, const ConfiguracionRecibos &config, const ContextoRecibo &contexto);

// The date a receipt prints by its setting: today, none, or the party's
// settlement date; dd/mm/yyyy.
QString FechaReciboImpresa(FechaRecibo fecha, const TLiquidacion &liquidacion, bool paraPropietario);

// The person's block of a pre-printed receipt: "apellido nombre", the
// address with the town in brackets, the IVA condition ("CONSUMIDOR FINAL"
// when none) and the CUIT.
void CompletarPersonaReciboT2(ReciboT2 &recibo, const TPersona &persona);

}  // namespace tenvora
