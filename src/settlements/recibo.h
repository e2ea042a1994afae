#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <vector>

namespace tenvora {

class BaseDatos;
class TLiquidacion;

// One tenant receipt number handed out (a row of recibos). Owner receipts
// carry no number.
class TRecibo {
public:
    static constexpr qint32 kTipoReciboInquilino = 1;

    qint64 id = 0;
    qint32 idtiporecibo = kTipoReciboInquilino;
    QString fecha;  // issue date and time yyyymmddhhmmss
    qint32 recibo_numero = 0;
    qint64 idcontrato = 0;
    qint64 idliquidacion = 0;  // the settlement row printed
    QString periodo;           // its mes_pago

    friend bool operator==(const TRecibo &, const TRecibo &) = default;
};

// Receipts in id order.
using ListaRecibos = std::vector<TRecibo>;

// The receipt counter lives in configuracion.recibo_numero: the next number to
// hand out. It only grows, one per tenant receipt printed; nothing resets or
// reuses numbers.

// Receipt numbers are 32-bit; the counter never wraps around to negatives.
inline constexpr qint64 kNroReciboMaximo = 2147483647;

// The next number, as stored. Raises ErrorConversion when the office has no
// configuracion row, the value is not a whole number or it is beyond
// kNroReciboMaximo: handing out a made-up number would break the sequence.
qint32 getNroReciboProximo(BaseDatos &db);
// Reads the next number n, stores n + 1 and returns n, in one immediate
// transaction (joining the caller's when one is open).
qint32 getAndIncNroRecibo(BaseDatos &db);
// Records that receipt number n was printed for that settlement row:
// idtiporecibo 1, now as the issue date, the row's contract and month.
// Returns the new row's id.
qint64 RegistroNroRecibo(BaseDatos &db, qint32 nroRecibo, const TLiquidacion &liquidacion);

// What printing a tenant receipt does with the counter: read the next number,
// register it for the row and move the counter on, all in ONE immediate
// transaction, so two workstations sharing the file never print the same
// number (the second waits for the first, up to the connection's busy
// time-out). Returns the number to print. Call it outside any open
// transaction: inside a deferred one it only joins it and the write lock is
// taken late.
qint32 EmitirNroReciboInquilino(BaseDatos &db, const TLiquidacion &liquidacion);

// "00000042": at least eight digits, zero-padded, as the receipt prints it
// after "Nro: ".
QString TextoNroRecibo(qint32 nroRecibo);

// The receipts whose column campo equals valor, in id order. campo must be a
// column of recibos (anything else raises std::invalid_argument); empty when
// there is none.
ListaRecibos getRecibos(BaseDatos &db, const QString &campo, const QVariant &valor);
ListaRecibos getRecibosContrato(BaseDatos &db, qint64 idcontrato);
ListaRecibos getRecibosLiquidacion(BaseDatos &db, qint64 idliquidacion);

// recibo_numero of the last receipt of the list for that settlement; 0 when none.
qint32 getNroReciboLiquidacionUltimoFromLista(const ListaRecibos &lista, qint64 idliquidacion);
qint32 getNroReciboLiquidacionUltimo(BaseDatos &db, qint64 idliquidacion);
// How many receipts of the list belong to that settlement.
int getCantidadRecibosLiquidacion(const ListaRecibos &lista, qint64 idliquidacion);

}  // namespace tenvora
