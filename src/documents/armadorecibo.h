#pragma once

#include "core/configuracionlocal.h"
#include "core/monto.h"
#include "documents/cifrasrecibo.h"
#include "documents/contextorecibo.h"
#include "documents/documentorecibot1.h"
#include "documents/plantillasrecibo.h"

#include <QString>

#include <optional>

namespace tenvora {

class BaseDatos;
struct ConfiguracionRecibos;
struct ReciboT2;

// A receipt a run printed, as tenvora-cli lists it.
struct ReciboEmitido {
    qint64 idliquidacion = 0;
    qint64 idcontrato = 0;
    std::optional<qint32> numero;
    Monto monto;
    QString pdf;  // relative to the office folder; empty when no copy was written
};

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

// The amounts of a T1 receipt of the row as the grid prints it. The tenant:
// TP, PA, this payment and R. The owner: TP + X, PA, the receipt's amount
// and what remains for him, with the commission shown when it is deducted
// and nothing remains.
ImportesReciboT1 ImportesT1Inquilino(const CifrasMesRecibo &cifras);
ImportesReciboT1 ImportesT1Propietario(const CifrasMesRecibo &cifras, bool descontarHonorarios, bool parcial, Monto monto);

}  // namespace tenvora
