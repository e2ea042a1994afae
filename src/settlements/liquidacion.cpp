/*
 * Implements the settlement row's own amounts, the month aggregates over a contract's list of
 * rows, and the texts and sums of extras and discounts. Each month aggregate walks the list
 * through porCadaFilaDelMes, which picks rows by exact mes_pago text. The month's "first" row is
 * found two ways: by smallest id (GetIDPrimeraLiquidacionMes, GetTotalAPagarMes) or by list order
 * (GetLiquidacion, GetFechaVencimientoLiquidacionMes); the two agree only while the list is in id
 * order. The note texts flatten each concept to one line, and TextoMontoCorto formats the double
 * amounts of the items.
 */
#include "settlements/liquidacion.h"

#include "records/honorarios.h"

#include <QRegularExpression>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace tenvora {

namespace {

// Joins the two parts of a side's automatic notes and the lines of a button hint.
const QString kSaltoLinea = QStringLiteral("\r\n");

// Visits the rows whose mes_pago equals the given text exactly, in list order; a list with no row
// of that month calls funcion zero times.
template <typename Funcion>
void porCadaFilaDelMes(const ListaLiquidaciones &lista, const QString &mes_pago, Funcion funcion)
{
    for (const TLiquidacion &l : lista) {
        if (l.mes_pago == mes_pago)
            funcion(l);
    }
}

// A concept typed over several lines would break the note's layout, so each break becomes one
// blank; CRLF comes first in the pattern so that a CRLF pair gives one blank, not two.
QString unaLinea(const QString &texto)
{
    static const QRegularExpression saltos(QStringLiteral("\r\n|\r|\n"));
    QString resultado = texto;
    return resultado.replace(saltos, QStringLiteral(" "));
}

// One side's and one kind's items as a single line, "$100.- luz / $250.5.- gas", behind a prefix
// chosen by tipo and para: any tipo other than Adicional gets "Desc.", any para other than
// Inquilino gets "Prop.".
QString textoDeTipo(const ListaAdicionalesDescuentos &lista, int para, int tipo, const QString &simbolo)
{
    QStringList partes;
    for (const TAdicionalDescuento &a : lista) {
        if (a.para == para && a.tipo == tipo)
            partes << simbolo + TextoMontoCorto(a.monto) + QStringLiteral(".- ") + unaLinea(a.concepto);
    }
    const QString texto = partes.join(QStringLiteral(" / "));
    // With no matching item the join is empty, so no lone prefix is returned.
    if (texto.trimmed().isEmpty())
        return {};
    const bool inquilino = para == TAdicionalDescuento::Inquilino;
    const QString prefijo = tipo == TAdicionalDescuento::Adicional
                                ? (inquilino ? QStringLiteral("* Adic. Inq.: ") : QStringLiteral("* Adic. Prop.: "))
                                : (inquilino ? QStringLiteral("* Desc. Inq.: ") : QStringLiteral("* Desc. Prop.: "));
    return prefijo + texto;
}

}  // namespace

Monto TLiquidacion::CalcularHonorarios() const
{
    // The qualified name is needed: unqualified, this member's own name would hide the free
    // function of honorarios.h.
    return tenvora::CalcularHonorarios(tipo_monto_admin, tipo_factura_honorarios, monto_alquiler, punitorios, monto_admin);
}

Monto TLiquidacion::TotalAPagar() const
{
    // Sum first, then round once: 100000 + 1500.505 + 200 - 0 gives 101700.505, which rounds to
    // cents as 101700.51 or 101700.50 according to Monto's rounding.
    return (monto_alquiler + punitorios + adicionales_inquilino - descuentos_inquilino).redondeado(2);
}

int TLiquidacion::GetCantidadLiquidacionesMes(const ListaLiquidaciones &lista, const QString &mes_pago)
{
    int cantidad = 0;
    porCadaFilaDelMes(lista, mes_pago, [&cantidad](const TLiquidacion &) { ++cantidad; });
    return cantidad;
}

qint64 TLiquidacion::GetIDPrimeraLiquidacionMes(const ListaLiquidaciones &lista, const QString &mes_pago)
{
    // -1 marks "none yet"; rows of the month with ids 12, 9, 15 leave 9.
    qint64 primera = -1;
    porCadaFilaDelMes(lista, mes_pago, [&primera](const TLiquidacion &l) {
        if (primera == -1 || l.id < primera)
            primera = l.id;
    });
    return primera;
}

// Returns the first match in list order, a pointer into lista that stays valid only while lista is
// not changed.
const TLiquidacion *TLiquidacion::GetLiquidacion(const ListaLiquidaciones &lista, const QString &mes_pago)
{
    for (const TLiquidacion &l : lista) {
        if (l.mes_pago == mes_pago)
            return &l;
    }
    return nullptr;
}

const TLiquidacion *TLiquidacion::GetLiquidacionPorId(const ListaLiquidaciones &lista, qint64 id)
{
    for (const TLiquidacion &l : lista) {
        if (l.id == id)
            return &l;
    }
    return nullptr;
}

Monto TLiquidacion::GetTotalAPagarMes(const ListaLiquidaciones &lista, const QString &mes_pago)
{
    const TLiquidacion *primera = nullptr;
    // Keeps a pointer to the month's smallest-id row, so the copies that secondary rows carry are
    // never what is summed.
    porCadaFilaDelMes(lista, mes_pago, [&primera](const TLiquidacion &l) {
        if (!primera || l.id < primera->id)
            primera = &l;
    });
    return primera ? primera->TotalAPagar() : Monto();
}

Monto TLiquidacion::GetTotalPagadoMes(const ListaLiquidaciones &lista, const QString &mes_pago)
{
    Monto total;
    // Sums every payment of the month and rounds once at the end.
    porCadaFilaDelMes(lista, mes_pago, [&total](const TLiquidacion &l) { total += l.monto_pagado; });
    return total.redondeado(2);
}

Monto TLiquidacion::GetTotalPagadoMesHastaLiquidacion(const ListaLiquidaciones &lista, const TLiquidacion &liquidacion)
{
    Monto total;
    porCadaFilaDelMes(lista, liquidacion.mes_pago, [&total, &liquidacion](const TLiquidacion &l) {
        // Counts the given row itself: rows 9, 12 and 15 paying 50000, 30000 and 20000 give 80000
        // for row 12.
        if (l.id <= liquidacion.id)
            total += l.monto_pagado;
    });
    return total.redondeado(2);
}

bool TLiquidacion::HayLiquidacionEnCero(const ListaLiquidaciones &lista, const QString &mes_pago)
{
    bool hay = false;
    // True as soon as one row of the month has a zero payment; false for a month with no rows.
    porCadaFilaDelMes(lista, mes_pago, [&hay](const TLiquidacion &l) { hay = hay || l.monto_pagado.esCero(); });
    return hay;
}

QString TLiquidacion::GetFechaVencimientoLiquidacionMes(const ListaLiquidaciones &lista, const QString &mes_pago)
{
    const TLiquidacion *primera = GetLiquidacion(lista, mes_pago);
    return primera ? primera->fecha_vencimiento_liquidacion : QString();
}

int TLiquidacion::GetCantidadAdicionalesDescuentoDeLista(const ListaAdicionalesDescuentos &lista, int para, int tipo)
{
    int cantidad = 0;
    for (const TAdicionalDescuento &a : lista)
        cantidad += a.para == para && a.tipo == tipo ? 1 : 0;
    return cantidad;
}

Monto TLiquidacion::GetMontoTotalAdicionalesDescuentoDeLista(const ListaAdicionalesDescuentos &lista, int para,
                                                             int tipo)
{
    Monto total;
    for (const TAdicionalDescuento &a : lista) {
        if (a.para == para && a.tipo == tipo)
            total += a.importe();
    }
    return total;
}

QString TLiquidacion::GetTextoAdicionalesDescuentoDeLista(const ListaAdicionalesDescuentos &lista, int para,
                                                          const QString &simbolo)
{
    const QString adicionales = textoDeTipo(lista, para, TAdicionalDescuento::Adicional, simbolo);
    const QString descuentos = textoDeTipo(lista, para, TAdicionalDescuento::Descuento, simbolo);
    // The line break only separates two parts: a note never ends in an empty line.
    if (adicionales.isEmpty() || descuentos.isEmpty())
        return adicionales + descuentos;
    return adicionales + kSaltoLinea + descuentos;
}

QString TLiquidacion::GetTextoHintAdicionalesDescuentoDeLista(const ListaAdicionalesDescuentos &lista, int para,
                                                              const QString &simbolo, int tipo)
{
    QStringList lineas;
    for (const TAdicionalDescuento &a : lista) {
        if (a.para == para && a.tipo == tipo)
            lineas << simbolo + TextoMontoCorto(a.monto) + QStringLiteral(".- ") + a.concepto;
    }
    return lineas.join(kSaltoLinea);
}

QString TextoMontoCorto(double monto)
{
    // Infinity and NaN are written by QString::number rather than by to_chars.
    if (!std::isfinite(monto))
        return QString::number(monto);
    // The fixed text of any finite double fits: the largest needs 309 integer digits and the
    // smallest subnormal about 330 characters, both under 400.
    char buffer[400];
    // Without a precision, fixed to_chars writes the shortest text that reads back to the same
    // double; -0.0 compares equal to 0 and is replaced so "-0" is never written.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, monto == 0 ? 0.0 : monto, std::chars_format::fixed);
    // r.ptr marks the end of the written text; the characters are plain ASCII digits, sign and
    // point.
    return QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer));
}

}  // namespace tenvora
