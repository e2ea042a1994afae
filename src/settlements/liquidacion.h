#pragma once

#include "core/monto.h"
#include "records/codigoscontrato.h"
#include "settlements/adicionaldescuento.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tenvora {

class TLiquidacion;

// The settlements of a contract in the order they were read (the table's
// natural order, which is id order). The first row of a month is the one with
// the smallest id; it carries the month's amounts.
using ListaLiquidaciones = std::vector<TLiquidacion>;

// One row of liquidaciones: one payment of one month of a contract. A month
// may be paid in several rows; the row with the smallest id is the month's
// first settlement and carries the month's amounts and items, every further
// row ("Liquidación Secundaria") records one more payment and keeps copies of
// the first row's amounts.
//
// Amounts are fixed point (ten-thousandths), read from the numeric columns by
// multiplying by 10000 and rounding. Fields carry the names of the columns
// they come from, except adicionales_inquilino / descuentos_inquilino
// (columns adicionales / descuentos) and the notes (notas, notas_propietario,
// notas_internas, notas_inquilino_manual ...).
class TLiquidacion {
public:
    qint64 id = 0;
    qint64 idcontrato = 0;
    QString mes_pago;
    qint32 cuota = 0;
    Monto monto_alquiler;
    Monto monto_pagado;
    Monto punitorios;
    Monto adicionales_inquilino;
    Monto descuentos_inquilino;
    Monto adicionales_propietario;
    Monto descuentos_propietario;
    Monto monto_admin;
    Monto monto_punitorios;
    TipoMontoAdmin tipo_monto_admin = TipoMontoAdmin::PorcentajeAlquiler;
    TipoMontoPunitorios tipo_monto_punitorios = TipoMontoPunitorios::PorcentajeDiario;
    Monto honorarios;
    TipoFactura tipo_factura_honorarios = TipoFactura::Ninguna;
    QString fecha_liquidacion;
    QString fecha_liquidacion_propietario;
    QString fecha_alta;
    QString fecha_modificacion;
    QString notasInquilino;
    QString notasPropietario;
    QString notasInternas;
    QString notasInquilinoManual;
    QString notasInquilinoAuto;
    QString notasPropietarioManual;
    QString notasPropietarioAuto;
    qint64 idcuentapago_inquilino = 0;
    qint64 idcuentapago_propietario = 0;
    QString fechahora_modificacion;
    QString fechahora_creacion;
    bool pago_asegurado = false;
    QString fecha_vencimiento_liquidacion;

    friend bool operator==(const TLiquidacion &, const TLiquidacion &) = default;

    // The commission of this row from its own columns (rent, interest, rate,
    // kind and invoice type), rounded to cents.
    Monto CalcularHonorarios() const;
    // Rent + interest + tenant extras - tenant discounts, rounded to cents.
    Monto TotalAPagar() const;

    // Aggregates of a month over a list ----------------------------------
    static int GetCantidadLiquidacionesMes(const ListaLiquidaciones &lista, const QString &mes_pago);
    // Smallest id among the month's rows; -1 when it has none.
    static qint64 GetIDPrimeraLiquidacionMes(const ListaLiquidaciones &lista, const QString &mes_pago);
    // The first row of the month in list order; null when absent.
    static const TLiquidacion *GetLiquidacion(const ListaLiquidaciones &lista, const QString &mes_pago);
    // The row with that id; null when absent.
    static const TLiquidacion *GetLiquidacionPorId(const ListaLiquidaciones &lista, qint64 id);
    // TotalAPagar of the month's first settlement (smallest id); 0 without rows.
    static Monto GetTotalAPagarMes(const ListaLiquidaciones &lista, const QString &mes_pago);
    // Sum of monto_pagado of the month's rows, rounded to cents.
    static Monto GetTotalPagadoMes(const ListaLiquidaciones &lista, const QString &mes_pago);
    // The same over the rows of liquidacion's month whose id is not above its id.
    static Monto GetTotalPagadoMesHastaLiquidacion(const ListaLiquidaciones &lista, const TLiquidacion &liquidacion);
    // Some row of the month was recorded with nothing paid.
    static bool HayLiquidacionEnCero(const ListaLiquidaciones &lista, const QString &mes_pago);
    // fecha_vencimiento_liquidacion of the month's first row in list order; empty when none.
    static QString GetFechaVencimientoLiquidacionMes(const ListaLiquidaciones &lista, const QString &mes_pago);

    // Extras and discounts --------------------------------------------------
    static int GetCantidadAdicionalesDescuentoDeLista(const ListaAdicionalesDescuentos &lista, int para, int tipo);
    // Exact sum (each double becomes fixed point first).
    static Monto GetMontoTotalAdicionalesDescuentoDeLista(const ListaAdicionalesDescuentos &lista, int para, int tipo);
    // The automatic notes of one side (para 1 tenant, 2 owner): the extras as
    // "* Adic. Inq.: $100.- luz / $250.5.- gas", a line break, the discounts
    // as "* Desc. Inq.: ..." ("Prop." for the owner); a part without items is
    // left out.
    static QString GetTextoAdicionalesDescuentoDeLista(const ListaAdicionalesDescuentos &lista, int para,
                                                       const QString &simbolo);
    // One line per item of that para and tipo: symbol, amount, ".- ", concept.
    static QString GetTextoHintAdicionalesDescuentoDeLista(const ListaAdicionalesDescuentos &lista, int para,
                                                           const QString &simbolo, int tipo);
};

// A double amount (items, bills) as its shortest decimal text with a full
// stop: 46000, 250.5, -12.25. Fixed-point amounts use Monto::textoCorto().
QString TextoMontoCorto(double monto);

}  // namespace tenvora
