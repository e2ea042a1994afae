/*
 * Builds the pieces of a printed receipt from a settlement row: its text from a template, the tax
 * list, the printed date, the person block of a pre-printed receipt and the amounts of a T1
 * receipt. The amounts come from a CifrasMesRecibo already computed for the row. The text is
 * filled in two passes.
 */
#include "documents/armadorecibo.h"

#include "core/fechas.h"
#include "documents/configuracionrecibos.h"
#include "documents/documentorecibot2.h"
#include "documents/textorecibo.h"
#include "records/estadotasa.h"
#include "records/tasa.h"

namespace tenvora {

QString TextoReciboImpreso(const ConfiguracionRecibos &config, const ContextoRecibo &contexto,
                           PlantillaRecibo plantilla, Monto monto, Monto honorarios, const QString &listadoTasas,
                           bool paraPropietario)
{
    ValoresImpresionRecibo valores;
    valores.nombreInmobiliaria = config.nombreInmobiliaria;
    valores.monto = monto;
    valores.honorarios = honorarios;
    valores.listadoTasas = listadoTasas;
    // The owner's copy prints the owner's notes; any other copy prints the tenant's notes.
    valores.observaciones =
        paraPropietario ? contexto.liquidacion.notasPropietario : contexto.liquidacion.notasInquilino;
    // The order matters: the row's placeholders are replaced in the template first, then
    // completarTextoRecibo fills the receipt's own values into the result.
    return completarTextoRecibo(reemplazarVariablesRecibo(config.plantilla(plantilla), contexto), valores);
}

QString ListadoTasasPresentadas(BaseDatos &db, const ConfiguracionRecibos &config, const ContextoRecibo &contexto)
{
    // Filters the contract's taxes by the Presentado state, passed as its number in text, and
    // writes amounts with the contract's currency symbol.
    return GetListaTasasPorEstadoFormatoPlano(db, config.impuestos, contexto.contrato.id,
                                              QString::number(EstadoTasa::Presentado),
                                              contexto.contrato.moneda_simbolo, true);
}

QString FechaReciboImpresa(FechaRecibo fecha, const TLiquidacion &liquidacion, bool paraPropietario)
{
    switch (fecha) {
    case FechaRecibo::FechaPC:
        return FechaDDMMAAAA(FechaHoy());
    case FechaRecibo::FechaVacia:
        return {};
    case FechaRecibo::FechaLiquidacion:
        // FechaLiquidacion breaks out to the party's settlement date below, as does any value
        // outside the three cases.
        break;
    }
    return FechaDDMMAAAA(paraPropietario ? liquidacion.fecha_liquidacion_propietario : liquidacion.fecha_liquidacion);
}

void CompletarPersonaReciboT2(ReciboT2 &recibo, const TPersona &persona)
{
    // trimmed drops the blank left by an empty part: surname "Gomez" with no first name gives
    // "Gomez".
    recibo.senor = (persona.apellido + QLatin1Char(' ') + persona.nombre).trimmed();
    recibo.direccion = persona.direccion + QStringLiteral(" (") + persona.ciudad + QLatin1Char(')');
    recibo.iva = persona.condicion_iva.isEmpty() ? QStringLiteral("CONSUMIDOR FINAL") : persona.condicion_iva;
    recibo.cuit = persona.cuit;
}

ImportesReciboT1 ImportesT1Inquilino(const CifrasMesRecibo &c)
{
    ImportesReciboT1 importes;
    importes.totalInquilino = c.TP;
    importes.totalAPagar = c.TP;
    importes.pagosAnteriores = c.PA;
    importes.pagado = c.P;
    importes.resta = c.R;
    return importes;
}

ImportesReciboT1 ImportesT1Propietario(const CifrasMesRecibo &c, bool descontarHonorarios, bool parcial, Monto monto)
{
    ImportesReciboT1 importes;
    importes.totalInquilino = c.TP;
    importes.totalPropietario = c.X;
    // The owner's total adds the owner's extras less deductions to the tenant's total for the
    // month.
    importes.totalAPagar = c.TP + c.X;
    importes.pagosAnteriores = c.PA;
    importes.pagado = monto;
    importes.resta = c.restaPropietario(parcial);
    // The commission line appears only when it is deducted and nothing remains. With TP 1000, X
    // 50, PA 400 and P 650, resta is 0 and H is shown. With P 600, resta is 50 and H is not shown.
    if (descontarHonorarios && importes.resta <= Monto())
        importes.honorarios = c.H;
    return importes;
}

}  // namespace tenvora
