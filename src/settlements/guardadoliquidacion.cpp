/*
 * Writes settlement rows and builds their audit texts. A month's amounts, kinds, fee and automatic
 * notes live on every row of the month, while its extras and discounts hang on its first row.
 * EscribirLiquidacion writes one row in full, then copies those figures to all rows of its month
 * and rebuilds their notes. GuardarLiquidacionAlta inserts and completes a new row,
 * GuardarLiquidacionModificacion rewrites an existing one, and EliminarLiquidacion removes a
 * single or secondary row after asking. Each of the three works under an immediate transaction and
 * adds history entries through the module; the two saves also renumber instalments.
 */
#include "settlements/guardadoliquidacion.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/consultas.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "records/contrato.h"
#include "records/renumeracioncuotas.h"
#include "records/tasa.h"
#include "records/tasacontrato.h"
#include "settlements/cargaliquidaciones.h"

namespace tenvora {

namespace {

// Gives the month part, a slash, then the year part of a yyyymm period, for the audit texts.
QString mesAnio(const QString &mesPago)
{
    return MesDePeriodo(mesPago) + QLatin1Char('/') + AnioDePeriodo(mesPago);
}

// The month's amounts, kinds, fee and automatic notes: what every row of the
// month carries as a copy of the first row's.
Parametros parametrosMes(const TLiquidacion &l)
{
    // Amounts are bound as doubles and the enum kinds as their stored codes.
    return {{QStringLiteral(":monto_alquiler"), l.monto_alquiler.aDouble()},
            {QStringLiteral(":punitorios"), l.punitorios.aDouble()},
            {QStringLiteral(":monto_admin"), l.monto_admin.aDouble()},
            {QStringLiteral(":monto_punitorios"), l.monto_punitorios.aDouble()},
            {QStringLiteral(":tipo_monto_admin"), CodigoGuardado(l.tipo_monto_admin)},
            {QStringLiteral(":tipo_monto_punitorios"), CodigoGuardado(l.tipo_monto_punitorios)},
            {QStringLiteral(":honorarios"), l.honorarios.aDouble()},
            {QStringLiteral(":tipo_factura_honorarios"), CodigoGuardado(l.tipo_factura_honorarios)},
            {QStringLiteral(":adicionales"), l.adicionales_inquilino.aDouble()},
            {QStringLiteral(":descuentos"), l.descuentos_inquilino.aDouble()},
            {QStringLiteral(":adicionales_propietario"), l.adicionales_propietario.aDouble()},
            {QStringLiteral(":descuentos_propietario"), l.descuentos_propietario.aDouble()},
            {QStringLiteral(":notas_inquilino_auto"), l.notasInquilinoAuto},
            {QStringLiteral(":notas_propietario_auto"), l.notasPropietarioAuto}};
}

// Both UPDATEs in EscribirLiquidacion use this list together with the parameters from
// parametrosMes, so a month column added to one belongs in the other.
const QString kAsignacionesMes = QStringLiteral(
    "monto_alquiler = :monto_alquiler, punitorios = :punitorios, monto_admin = :monto_admin,"
    " monto_punitorios = :monto_punitorios, tipo_monto_admin = :tipo_monto_admin,"
    " tipo_monto_punitorios = :tipo_monto_punitorios, honorarios = :honorarios,"
    " tipo_factura_honorarios = :tipo_factura_honorarios, adicionales = :adicionales, descuentos = :descuentos,"
    " adicionales_propietario = :adicionales_propietario, descuentos_propietario = :descuentos_propietario,"
    " notas_inquilino_auto = :notas_inquilino_auto, notas_propietario_auto = :notas_propietario_auto");

// Decides whether the amounts audit line is written. The payment counts, but monto_admin,
// monto_punitorios, honorarios and the kinds do not, so a change to those alone logs no amounts
// line.
bool cambiaronMontos(const TLiquidacion &a, const TLiquidacion &b)
{
    return a.monto_alquiler != b.monto_alquiler || a.monto_pagado != b.monto_pagado || a.punitorios != b.punitorios ||
           a.adicionales_inquilino != b.adicionales_inquilino || a.adicionales_propietario != b.adicionales_propietario ||
           a.descuentos_inquilino != b.descuentos_inquilino || a.descuentos_propietario != b.descuentos_propietario;
}

}  // namespace

QString TextoAltaLiquidacion(qint64 idliquidacion, const QString &mesPago)
{
    return QStringLiteral("Alta Liquidacion. ID=%1 , Mes/Año %2").arg(idliquidacion).arg(mesAnio(mesPago));
}

QString TextoModificarLiquidacion(qint64 idliquidacion, const QString &mesPago)
{
    return QStringLiteral("Modificar Liquidacion. ID=%1 , Mes/Año %2").arg(idliquidacion).arg(mesAnio(mesPago));
}

QString TextoMontosLiquidacion(const TLiquidacion &l)
{
    return QStringLiteral("Montos Liquidacion. ID=") + QString::number(l.id) + QStringLiteral(" , M-Alq: ") +
           l.monto_alquiler.textoCorto() + QStringLiteral(" M-Pag: ") + l.monto_pagado.textoCorto() +
           QStringLiteral(" M-Pun: ") + l.punitorios.textoCorto() + QStringLiteral(" A-In: ") +
           l.adicionales_inquilino.textoCorto() + QStringLiteral(" D-In: ") + l.descuentos_inquilino.textoCorto() +
           QStringLiteral(" A-Pr: ") + l.adicionales_propietario.textoCorto() + QStringLiteral(" D-Pr: ") +
           l.descuentos_propietario.textoCorto();
}

QString TextoFechasLiquidacion(const TLiquidacion &l)
{
    return QStringLiteral("Fechas Liquidacion. ID=") + QString::number(l.id) + QStringLiteral(" , F-Inq: ") +
           FechaDDMMAAAA(l.fecha_liquidacion) + QStringLiteral(" , F-Prop: ") +
           FechaDDMMAAAA(l.fecha_liquidacion_propietario);
}

// secundaria only changes the leading words of the text.
QString TextoBorrarLiquidacion(qint64 idliquidacion, const QString &mesPago, bool secundaria)
{
    return (secundaria ? QStringLiteral("Borrar Liquidacion Secundaria. ID=") : QStringLiteral("Borrar Liquidacion. ID=")) +
           QString::number(idliquidacion) + QStringLiteral(" , Periodo=") + NombreMesAnio(mesPago);
}

QString NotaCambioAlquiler(const TContrato &contrato, const QString &mesPago, const QString &simbolo)
{
    // Returns empty when the next instalment keeps the same amount.
    if (!contrato.siguienteCuotaCambiaMonto(mesPago))
        return {};
    // The next instalment is the one after the month's first day's. Its rent is shown as a whole
    // number after the symbol, e.g. "$" and 1200 end the text with "$1200".
    const qint32 siguiente = contrato.GetMontoAlquiler(contrato.GetCuota(mesPago + QStringLiteral("01")) + 1);
    if (siguiente != 0)
        return QStringLiteral("A partir del próximo mes, el monto de alquiler será de ") + simbolo +
               QString::number(siguiente);
    // A next rent of 0 is explained by usa_icl. A stored code below 1 means the amount is not
    // defined; any other code means indexation will set it.
    if (CodigoGuardado(contrato.usa_icl) < 1)
        return QStringLiteral("El monto de alquiler del próximo mes no está definido.");
    return QStringLiteral("El monto de alquiler del próximo mes será actualizado por indexación.");
}

// Builds the tenant notes for the coming month: the rent change and, on the contract's last
// instalment, its end date.
QString NotasProximoMes(const TContrato &contrato, const QString &mesPago, const QString &simbolo)
{
    QString notas = NotaCambioAlquiler(contrato, mesPago, simbolo);
    // Each note ends in CR; an empty rent note adds none.
    if (!notas.isEmpty())
        notas += QLatin1Char('\r');
    const int cuota = contrato.GetCuotaFromPeriodo(mesPago);
    // The last-instalment warning needs a positive instalment equal to the contract's period
    // count.
    if (cuota > 0 && cuota == contrato.GetTotalPeriodos())
        notas += QStringLiteral("Importante: Última cuota del contrato. Vencimiento día: ") +
                 FechaDDMMAAAA(contrato.fecha_vencimiento) + QLatin1Char('\r');
    return notas;
}

qint64 InsertarLiquidacion(BaseDatos &db, const TLiquidacion &l)
{
    // Inserted with cuota and fecha_modificacion NULL and completed by
    // EscribirLiquidacion in the same transaction; an older file may still
    // hold such a row from an interrupted save, which the start-up repair removes.
    return db.insertar(
        QStringLiteral("INSERT INTO liquidaciones (idcontrato, fecha_alta, mes_pago, pago_asegurado, fechahora_modificacion,"
                       " fechahora_creacion, fecha_vencimiento_liquidacion) VALUES (:idcontrato, :fecha_alta, :mes_pago,"
                       " :pago_asegurado, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, :vencimiento)"),
        {{QStringLiteral(":idcontrato"), l.idcontrato},
         {QStringLiteral(":fecha_alta"), l.fecha_alta},
         {QStringLiteral(":mes_pago"), l.mes_pago},
         {QStringLiteral(":pago_asegurado"), l.pago_asegurado ? 1 : 0},
         {QStringLiteral(":vencimiento"), l.fecha_vencimiento_liquidacion}});
}

void EscribirLiquidacion(BaseDatos &db, const TLiquidacion &l)
{
    // The balance left is rent + interest + extras - discounts - paid, e.g. 1000 + 50 + 20 - 10 -
    // 600 = 460.
    const Monto resta = l.monto_alquiler + l.punitorios + l.adicionales_inquilino - l.descuentos_inquilino - l.monto_pagado;
    Parametros fila = parametrosMes(l);
    fila.insert(fila.end(), {{QStringLiteral(":id"), l.id},
                             {QStringLiteral(":idcontrato"), l.idcontrato},
                             {QStringLiteral(":cuota"), l.cuota},
                             {QStringLiteral(":monto_pagado"), l.monto_pagado.aDouble()},
                             {QStringLiteral(":monto_resta"), resta.aDouble()},
                             {QStringLiteral(":mes_pago"), l.mes_pago},
                             {QStringLiteral(":fecha_liquidacion"), l.fecha_liquidacion},
                             {QStringLiteral(":fecha_liquidacion_propietario"), l.fecha_liquidacion_propietario},
                             {QStringLiteral(":fecha_modificacion"), l.fecha_modificacion},
                             {QStringLiteral(":notas"), l.notasInquilino},
                             {QStringLiteral(":notas_propietario"), l.notasPropietario},
                             {QStringLiteral(":notas_inquilino_manual"), l.notasInquilinoManual},
                             {QStringLiteral(":notas_propietario_manual"), l.notasPropietarioManual},
                             {QStringLiteral(":notas_internas"), l.notasInternas}});
    // The row and its month's copies are committed together.
    Transaccion transaccion(db);
    db.ejecutar(QStringLiteral("UPDATE liquidaciones SET idcontrato = :idcontrato, cuota = :cuota, monto_pagado = :monto_pagado,"
                               " monto_resta = :monto_resta, mes_pago = :mes_pago, fecha_liquidacion = :fecha_liquidacion,"
                               " fecha_liquidacion_propietario = :fecha_liquidacion_propietario,"
                               " fecha_modificacion = :fecha_modificacion, notas = :notas,"
                               " notas_propietario = :notas_propietario, notas_inquilino_manual = :notas_inquilino_manual,"
                               " notas_propietario_manual = :notas_propietario_manual, notas_internas = :notas_internas, ") +
                    kAsignacionesMes + QStringLiteral(", fechahora_modificacion = CURRENT_TIMESTAMP WHERE id = :id"),
                fila);
    // The printed notes of the month's other rows follow their new automatic
    // part too, or their receipts would show extras the month no longer has.
    Parametros mes = parametrosMes(l);
    mes.emplace_back(QStringLiteral(":idcontrato"), l.idcontrato);
    mes.emplace_back(QStringLiteral(":mes_pago"), l.mes_pago);
    mes.emplace_back(QStringLiteral(":salto"), kSaltoNotas);
    // This second UPDATE also matches the row just written. Its notes therefore end up as its own
    // manual part, kSaltoNotas and the automatic part, whatever l.notasInquilino held. COALESCE
    // turns a NULL manual part into an empty prefix.
    db.ejecutar(QStringLiteral("UPDATE liquidaciones SET ") + kAsignacionesMes +
                    QStringLiteral(", notas = COALESCE(notas_inquilino_manual, '') || :salto || :notas_inquilino_auto,"
                                   " notas_propietario = COALESCE(notas_propietario_manual, '') || :salto ||"
                                   " :notas_propietario_auto WHERE idcontrato = :idcontrato AND mes_pago = :mes_pago"),
                mes);
    transaccion.confirmar();
}

// A month's items hang on its first row. The old set is deleted and the new one inserted in one
// transaction, so an empty list simply clears them.
void ReemplazarAdicionalesDescuentosMes(BaseDatos &db, qint64 idliquidacionPrimera, const ListaAdicionalesDescuentos &items)
{
    Transaccion transaccion(db);
    db.ejecutar(QStringLiteral("DELETE FROM adicionalesdescuentos WHERE idliquidacion = :id"),
                {{QStringLiteral(":id"), idliquidacionPrimera}});
    darAltaListaAdicionalesDescuentos(db, idliquidacionPrimera, items);
    transaccion.confirmar();
}

qint64 GuardarLiquidacionAlta(TDModule1 &modulo, const TContrato &contrato, TLiquidacion &liquidacion,
                              const ListaAdicionalesDescuentos &items, const QString &simbolo)
{
    BaseDatos &db = modulo.db();
    // Works on a copy. The caller's liquidacion is replaced only after the commit and the
    // instalment read, so a failed save leaves it unchanged.
    TLiquidacion l = liquidacion;
    l.fecha_alta = l.fecha_modificacion = FechaHoy();
    l.fecha_vencimiento_liquidacion = FechaVencimientoPeriodoContrato(l.mes_pago, contrato);
    // Computed before the lock is taken, from the contract alone.
    const QString notasProximoMes = NotasProximoMes(contrato, l.mes_pago, simbolo);

    // Immediate: the write lock is taken up front, so a second workstation
    // saving the same month waits for this save instead of interleaving with it.
    Transaccion transaccion(db, Transaccion::Tipo::Inmediata);
    l.id = InsertarLiquidacion(db, l);
    // Asked after the insert, so when the month had no rows the new row is its own first and
    // receives the items and fixed services.
    const qint64 idPrimera = IdPrimeraLiquidacionMes(db, l.idcontrato, l.mes_pago);
    modulo.NuevaAccionHistorial(TextoAltaLiquidacion(l.id, l.mes_pago), l.idcontrato, l.id);

    // The next-month notes go before the user's manual note and the result is trimmed, so with
    // neither present the manual part is empty.
    l.notasInquilinoManual = (notasProximoMes + l.notasInquilinoManual).trimmed();
    l.notasInquilino = l.notasInquilinoManual + kSaltoNotas + l.notasInquilinoAuto;
    EscribirLiquidacion(db, l);
    modulo.NuevaAccionHistorial(TextoMontosLiquidacion(l), l.idcontrato, l.id);
    modulo.NuevaAccionHistorial(TextoFechasLiquidacion(l), l.idcontrato, l.id);

    ReemplazarAdicionalesDescuentosMes(db, idPrimera, items);
    if (l.id == idPrimera)
        CopiarServiciosALiquidacion(db, l.idcontrato, l.id, MesDePeriodo(l.mes_pago).toInt());
    RecalcularCuotas(db, l.idcontrato);
    transaccion.confirmar();

    // The instalment is read back after the commit because RecalcularCuotas has renumbered the
    // rows in the database.
    l.cuota = static_cast<qint32>(db.valor(QStringLiteral("SELECT cuota FROM liquidaciones WHERE id = :id"),
                                           {{QStringLiteral(":id"), l.id}})
                                      .toInt());
    liquidacion = l;
    // Returns the id of the month's first row, which holds the month's items.
    return idPrimera;
}

// Writes the edited row, logs which parts changed against inicial, replaces the month's items on
// idliquidacionPrimera and renumbers, all under one immediate lock.
void GuardarLiquidacionModificacion(TDModule1 &modulo, const TLiquidacion &liquidacion, const TLiquidacion &inicial,
                                    qint64 idliquidacionPrimera, const ListaAdicionalesDescuentos &items)
{
    BaseDatos &db = modulo.db();
    Transaccion transaccion(db, Transaccion::Tipo::Inmediata);
    EscribirLiquidacion(db, liquidacion);
    modulo.NuevaAccionHistorial(TextoModificarLiquidacion(liquidacion.id, liquidacion.mes_pago), liquidacion.idcontrato,
                                liquidacion.id);
    // inicial only decides which extra audit lines follow; the modification line is always
    // written.
    if (cambiaronMontos(liquidacion, inicial))
        modulo.NuevaAccionHistorial(TextoMontosLiquidacion(liquidacion), liquidacion.idcontrato, liquidacion.id);
    if (liquidacion.fecha_liquidacion != inicial.fecha_liquidacion ||
        liquidacion.fecha_liquidacion_propietario != inicial.fecha_liquidacion_propietario)
        modulo.NuevaAccionHistorial(TextoFechasLiquidacion(liquidacion), liquidacion.idcontrato, liquidacion.id);
    ReemplazarAdicionalesDescuentosMes(db, idliquidacionPrimera, items);
    RecalcularCuotas(db, liquidacion.idcontrato);
    transaccion.confirmar();
}

QString PreguntaEliminarLiquidacion(const QString &mesPago)
{
    return QStringLiteral("¿Desea eliminar la liquidación correspondiente a ") + NombreMesAnio(mesPago) +
           QLatin1Char('?');
}

// The outcome is Inexistente when the row is gone and Rechazada for a month's first row that has
// further rows. It is Cancelada when the user declines and Eliminada otherwise.
ResultadoEliminacion EliminarLiquidacion(TDModule1 &modulo, Avisador &avisador, qint64 idliquidacion)
{
    BaseDatos &db = modulo.db();
    // Only row of its month, or a secondary row; the first row of a month
    // with further rows keeps the month's amounts and items and cannot go.
    enum class Caso { Inexistente, Unica, Secundaria, Primera };
    TLiquidacion fila;
    // Reads the row into fila and classifies it. A month with at most one row makes it Unica;
    // otherwise comparing its id with the month's first id makes it Primera or Secundaria.
    const auto caso = [&db, &fila, idliquidacion]() {
        const std::optional<TLiquidacion> leida = ObtenerLiquidacion(db, idliquidacion);
        if (!leida)
            return Caso::Inexistente;
        fila = *leida;
        if (CantidadLiquidacionesMes(db, fila.idcontrato, fila.mes_pago) <= 1)
            return Caso::Unica;
        return IdPrimeraLiquidacionMes(db, fila.idcontrato, fila.mes_pago) == fila.id ? Caso::Primera : Caso::Secundaria;
    };
    const auto rechazar = [&avisador]() {
        avisador.advertir(kNoPuedeBorrarPrimera);
        return ResultadoEliminacion::Rechazada;
    };

    // This first check runs before asking, so a first row is refused without a question.
    const Caso antes = caso();
    if (antes == Caso::Inexistente)
        return ResultadoEliminacion::Inexistente;
    if (antes == Caso::Primera)
        return rechazar();
    if (!avisador.preguntar(PreguntaEliminarLiquidacion(fila.mes_pago)))
        return ResultadoEliminacion::Cancelada;

    // Checked again under the write lock: another workstation may have added
    // a payment to the month while the question was on screen.
    Transaccion transaccion(db, Transaccion::Tipo::Inmediata);
    // Any return from here leaves before confirmar, so nothing has been deleted.
    const Caso ahora = caso();
    if (ahora == Caso::Inexistente)
        return ResultadoEliminacion::Inexistente;
    if (ahora == Caso::Primera)
        return rechazar();
    const Parametros id{{QStringLiteral(":id"), fila.id}};
    // The row's extras and discounts are deleted first, then the row itself.
    db.ejecutar(QStringLiteral("DELETE FROM adicionalesdescuentos WHERE idliquidacion = :id"), id);
    db.ejecutar(QStringLiteral("DELETE FROM liquidaciones WHERE id = :id"), id);
    // The history entry carries 0 as the settlement id because the row no longer exists.
    modulo.NuevaAccionHistorial(TextoBorrarLiquidacion(fila.id, fila.mes_pago, ahora == Caso::Secundaria), fila.idcontrato, 0);
    transaccion.confirmar();
    return ResultadoEliminacion::Eliminada;
}

}  // namespace tenvora
