/*
 * Writes on the liquidaciones rows what printing a receipt leaves behind: payment marks,
 * settlement dates, the manual notes and the tax states. Date columns are set to today through
 * fijarColumnaHoy. Month-wide updates reach every row in the context's list whose mes_pago equals
 * the context row's. Some functions also update the in-memory ContextoRecibo, so a caller sees the
 * new values without reloading.
 */
#include "documents/efectosrecibo.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "records/estadotasa.h"
#include "settlements/guardadoliquidacion.h"

namespace tenvora {

namespace {

// The column name is spliced into the statement text, so only the fixed column names passed in
// this file reach it; the date and the id are bound.
void fijarColumnaHoy(BaseDatos &db, const char *columna, qint64 idliquidacion)
{
    db.ejecutar(QStringLiteral("UPDATE liquidaciones SET %1 = :hoy WHERE id = :id").arg(QLatin1String(columna)),
                {{QStringLiteral(":hoy"), FechaHoy()}, {QStringLiteral(":id"), idliquidacion}});
}

// The rows of the context's month, the context's own row among them.
std::vector<TLiquidacion *> filasDelMes(ContextoRecibo &c)
{
    // The pointers point into c.liquidaciones and are used to update its rows in place; they stay
    // valid only while that vector is not resized.
    std::vector<TLiquidacion *> filas;
    for (TLiquidacion &l : c.liquidaciones) {
        if (l.mes_pago == c.liquidacion.mes_pago)
            filas.push_back(&l);
    }
    return filas;
}

}  // namespace

void MarcarReciboImpreso(BaseDatos &db, const ContextoRecibo &contexto, bool paraPropietario, bool todoElMes)
{
    const char *columna = paraPropietario ? "fecha_pago_propietario" : "fecha_pago_inquilino";
    // The month-wide form writes only the rows present in contexto.liquidaciones.
    if (!todoElMes) {
        fijarColumnaHoy(db, columna, contexto.liquidacion.id);
        return;
    }
    for (const TLiquidacion &l : contexto.liquidaciones) {
        if (l.mes_pago == contexto.liquidacion.mes_pago)
            fijarColumnaHoy(db, columna, l.id);
    }
}

void ActualizarFechaLiquidacion(TDModule1 &modulo, ContextoRecibo &contexto, bool paraPropietario)
{
    const QString hoy = FechaHoy();
    const QString hoyTexto = FechaDDMMAAAA(hoy);
    // The tenant date is written even when it is already set, and only on the context's row; the
    // owner path below skips rows that already have a date.
    if (!paraPropietario) {
        fijarColumnaHoy(modulo.db(), "fecha_liquidacion", contexto.liquidacion.id);
        contexto.liquidacion.fecha_liquidacion = hoy;
        modulo.NuevaAccionHistorial(QStringLiteral("Act. Fechas Liquidacion. ID=%1 , F-Inq: %2")
                                        .arg(contexto.liquidacion.id)
                                        .arg(hoyTexto),
                                    contexto.contrato.id, contexto.liquidacion.id);
        return;
    }
    for (TLiquidacion *l : filasDelMes(contexto)) {
        // A row that already has an owner date keeps it and gets no audit line.
        if (!l->fecha_liquidacion_propietario.isEmpty())
            continue;
        fijarColumnaHoy(modulo.db(), "fecha_liquidacion_propietario", l->id);
        l->fecha_liquidacion_propietario = hoy;
        // contexto.liquidacion is separate from the list entries, so it is matched by id and
        // updated on its own.
        if (l->id == contexto.liquidacion.id)
            contexto.liquidacion.fecha_liquidacion_propietario = hoy;
        modulo.NuevaAccionHistorial(QStringLiteral("Fechas Liquidacion. ID=%1 , F-Prop: %2").arg(l->id).arg(hoyTexto),
                                    contexto.contrato.id, l->id);
    }
}

void GuardarNotasManuales(BaseDatos &db, ContextoRecibo &contexto, bool paraPropietario, const QString &notas)
{
    TLiquidacion &l = contexto.liquidacion;
    if (paraPropietario) {
        l.notasPropietarioManual = notas;
        // The full notes are rebuilt each time: manual "A" and automatic "B" give "A", then
        // kSaltoNotas, then "B".
        l.notasPropietario = notas + kSaltoNotas + l.notasPropietarioAuto;
    } else {
        l.notasInquilinoManual = notas;
        l.notasInquilino = notas + kSaltoNotas + l.notasInquilinoAuto;
    }
    // The tenant's full notes live in the column named notas, not notas_inquilino.
    const QString sql = paraPropietario ? QStringLiteral("UPDATE liquidaciones SET notas_propietario_manual = :manual,"
                                                         " notas_propietario = :notas WHERE id = :id")
                                        : QStringLiteral("UPDATE liquidaciones SET notas_inquilino_manual = :manual,"
                                                         " notas = :notas WHERE id = :id");
    db.ejecutar(sql, {{QStringLiteral(":manual"), notas},
                      {QStringLiteral(":notas"), paraPropietario ? l.notasPropietario : l.notasInquilino},
                      {QStringLiteral(":id"), l.id}});
}

void MarcarTasasEmitidas(BaseDatos &db, std::vector<TTasa> &tasas, bool paraPropietario)
{
    // Each tax writes its own state change, one call per tax.
    for (TTasa &t : tasas)
        t.actualizarEstado(db, paraPropietario ? EstadoTasa::Entregado : EstadoTasa::PresentadoComprobanteEmitido);
}

void LiquidarAlPropietario(BaseDatos &db, ContextoRecibo &contexto)
{
    // Two separate statements are run, and only the settlement date is copied into the context;
    // the in-memory payment date is left as it was.
    fijarColumnaHoy(db, "fecha_liquidacion_propietario", contexto.liquidacion.id);
    fijarColumnaHoy(db, "fecha_pago_propietario", contexto.liquidacion.id);
    contexto.liquidacion.fecha_liquidacion_propietario = FechaHoy();
}

}  // namespace tenvora
