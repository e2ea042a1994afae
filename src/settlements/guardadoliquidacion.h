#pragma once

#include "settlements/adicionaldescuento.h"
#include "settlements/liquidacion.h"

#include <QString>
#include <QtGlobal>

namespace tenvora {

class Avisador;
class BaseDatos;
class TContrato;
class TDModule1;

// How a payment becomes rows of liquidaciones, and how rows are deleted.
// Each save and each deletion is ONE transaction: a failure anywhere (a
// statement, a date that cannot be made) leaves the file as it was, with no
// half-written row, no lost items and no audit line for what did not happen.

// Audit lines. The cash book finds who recorded a payment by the
// "Fechas Liquidacion" lines, so their text must stay as it is.
QString TextoAltaLiquidacion(qint64 idliquidacion, const QString &mesPago);
QString TextoModificarLiquidacion(qint64 idliquidacion, const QString &mesPago);
QString TextoMontosLiquidacion(const TLiquidacion &liquidacion);
QString TextoFechasLiquidacion(const TLiquidacion &liquidacion);
QString TextoBorrarLiquidacion(qint64 idliquidacion, const QString &mesPago, bool secundaria);

// The line break between typed and automatic notes.
inline const QString kSaltoNotas = QStringLiteral("\r\n");

// The rent of the next instalment when it differs from this month's: the
// amount, or that it is not defined yet, or that indexation will set it.
// Empty when it does not change. Raises ErrorConversion when the contract's
// dates cannot make the month's period.
QString NotaCambioAlquiler(const TContrato &contrato, const QString &mesPago, const QString &simbolo);
// The notes a new payment puts in front of the tenant's typed notes: the
// rent change above and the warning of the contract's last instalment with
// its end date. Each note ends in "\r".
QString NotasProximoMes(const TContrato &contrato, const QString &mesPago, const QString &simbolo);

// Inserts a new row of liquidaciones holding only its contract, month,
// creation date, due date, pago_asegurado and timestamps; EscribirLiquidacion
// completes it. Returns its id.
qint64 InsertarLiquidacion(BaseDatos &db, const TLiquidacion &liquidacion);

// Writes the row liquidacion.id from the settlement: first the row's own
// columns (monto_resta = rent + interest + extras - discounts - paid), then
// the month's amounts, kinds, fee and automatic notes on every row of the same
// contract and month, so they stay equal on all of them; each row's printed
// notes are its typed notes, a line break and the month's automatic notes.
void EscribirLiquidacion(BaseDatos &db, const TLiquidacion &liquidacion);

// Replaces the month's items: those hanging from its first settlement are
// deleted and `items` written under it.
void ReemplazarAdicionalesDescuentosMes(BaseDatos &db, qint64 idliquidacionPrimera, const ListaAdicionalesDescuentos &items);

// A new payment read from the payment dialog: inserts the row (its id is the
// row's own inserted id), completes it, audits it, writes the month's items
// under its first settlement, gives a month's first row the bills of the
// contract's services of that calendar month and renumbers the contract's
// instalments. On return liquidacion holds what was written (id, dates, notes
// with the coming month's notes in front). Returns the month's first
// settlement id. Raises ErrorSql / ErrorConversion; then nothing was written
// and liquidacion is unchanged.
qint64 GuardarLiquidacionAlta(TDModule1 &modulo, const TContrato &contrato, TLiquidacion &liquidacion,
                              const ListaAdicionalesDescuentos &items, const QString &simbolo);

// An edited row (liquidacion.id) read from the payment dialog; inicial is the
// row as the dialog found it, for the audit of what changed. Writes the row,
// the month's items and renumbers, in one transaction.
void GuardarLiquidacionModificacion(TDModule1 &modulo, const TLiquidacion &liquidacion, const TLiquidacion &inicial,
                                    qint64 idliquidacionPrimera, const ListaAdicionalesDescuentos &items);

// The grid's "Eliminar" on a row.
enum class ResultadoEliminacion {
    Eliminada,
    Cancelada,    // the user answered "No"
    Rechazada,    // the month's first row while further rows exist
    Inexistente,  // no such row
};
inline const QString kNoPuedeBorrarPrimera =
    QStringLiteral("No puede borrar esta liquidación, sin antes eliminar las adicionales del mismo mes");
// "¿Desea eliminar la liquidación correspondiente a Marzo 2024?"
QString PreguntaEliminarLiquidacion(const QString &mesPago);

// A month's only row or a secondary row is deleted after the question, with
// its items, in one transaction, and audited with idliquidacion 0; its bills
// and receipt numbers stay. The first row of a month that has further rows
// is refused with kNoPuedeBorrarPrimera.
ResultadoEliminacion EliminarLiquidacion(TDModule1 &modulo, Avisador &avisador, qint64 idliquidacion);

}  // namespace tenvora
