/*
 * Builds a contract's monthly rent periods from its start and end dates, and answers questions
 * about periods, instalments and rent amounts. construirPeriodos fills periodos through
 * periodoDelMes. The lookups by date, key or instalment scan that list, so they depend on it
 * having been built. validezPeriodo and the period-date getters work from the dates directly
 * instead. Dates are compared as yyyymmdd texts, which sorts them like the dates they hold.
 */
#include "records/contrato.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "records/honorarios.h"

#include <algorithm>
#include <optional>

namespace tenvora {

namespace {

// Periods are built for every contract of the list, so this avoids QDate's format parser.
QString textoAAAAMMDD(const QDate &fecha)
{
    // Packs the date into one number, e.g. 5 March 2024 gives 20240305, then writes its eight
    // digits from the right.
    const int valor = fecha.year() * 10000 + fecha.month() * 100 + fecha.day();
    char digitos[8];
    for (int i = 7, resto = valor; i >= 0; --i, resto /= 10)
        digitos[i] = static_cast<char>('0' + resto % 10);
    return QString::fromLatin1(digitos, 8);
}

// Day `dia` of the month that begins on `mes`; a day the month lacks (29 to
// 31) becomes its last day.
QDate diaDelMes(const QDate &mes, int dia)
{
    // Example: day 31 in February 2023 gives 28 February.
    return QDate(mes.year(), mes.month(), std::min(dia, mes.daysInMonth()));
}

// The period that begins in the month whose 1st is `mes`: from day `dia`
// to the day before the next one begins, never after the end; none when the
// end comes before its first day.
std::optional<TPeriodo> periodoDelMes(const QDate &mes, int cuota, int dia, const QDate &vencimiento,
                                      const QString &resicion)
{
    const QDate inicio = diaDelMes(mes, dia);
    // Example: a start on the 31st in the month of February 2024 gives an inicio of 29 February.
    // The next period starts on 31 March, so fin is 30 March unless the contract ends earlier.
    const QDate fin = std::min(diaDelMes(mes.addMonths(1), dia).addDays(-1), vencimiento);
    if (inicio > fin)
        return std::nullopt;
    TPeriodo p;
    p.cuota = cuota;
    p.periodo = textoAAAAMMDD(mes).left(6);
    p.fechaInicio = textoAAAAMMDD(inicio);
    p.fechaFin = textoAAAAMMDD(fin);
    // This compares yyyymmdd texts: a period is in force when it starts on or before the
    // rescission date, so a rescission on its first day still keeps it.
    p.vigente = resicion.isEmpty() || resicion >= p.fechaInicio;
    return p;
}

}  // namespace

void TContrato::construirPeriodos()
{
    // periodos is cleared first, so when FechaAValor raises it is left empty rather than stale.
    periodos.clear();
    const QDate comienzo = FechaAValor(fecha_comienzo);
    const QDate vencimiento = FechaAValor(fecha_vencimiento);
    const QString resicion = fecha_resicion.trimmed();
    const QDate ultimoMes(vencimiento.year(), vencimiento.month(), 1);
    QDate mes(comienzo.year(), comienzo.month(), 1);
    // cuota counts months from the start month. A month gets no period only when vencimiento falls
    // before its start day, which can happen only in the last month. An end month earlier than the
    // start month runs no iteration and leaves no periods.
    for (int cuota = 1; mes <= ultimoMes; ++cuota, mes = mes.addMonths(1))
        if (std::optional<TPeriodo> p = periodoDelMes(mes, cuota, comienzo.day(), vencimiento, resicion))
            periodos.push_back(std::move(*p));
}

int TContrato::validezPeriodo(const QString &periodo) const
{
    try {
        const QDate comienzo = FechaAValor(fecha_comienzo);
        const QDate vencimiento = FechaAValor(fecha_vencimiento);
        const QDate mes = FechaAValor(periodo + QStringLiteral("01"));
        // This is the number of months since the start month, plus one: a start of 20230515 and
        // periodo 202402 give (2024 - 2023) * 12 + 2 - 5 + 1 = 10.
        const int cuota = (mes.year() - comienzo.year()) * 12 + mes.month() - comienzo.month() + 1;
        if (cuota < 1 || mes > QDate(vencimiento.year(), vencimiento.month(), 1))
            return 0;
        // It uses the same periodoDelMes as construirPeriodos, so the answer matches
        // esPeriodoValido on a contract whose periods are built.
        const std::optional<TPeriodo> p = periodoDelMes(mes, cuota, comienzo.day(), vencimiento, fecha_resicion.trimmed());
        return !p ? 0 : p->vigente ? 2 : 1;
    } catch (const ErrorConversion &) {
        return 0;
    }
}

QString TContrato::getFechaInicioPeriodo(const QString &periodo) const
{
    // Computed from the dates rather than from periodos, so it also answers for months outside the
    // contract.
    return textoAAAAMMDD(diaDelMes(FechaAValor(periodo + QStringLiteral("01")), FechaAValor(fecha_comienzo).day()));
}

QString TContrato::getFechaFinPeriodo(const QString &periodo) const
{
    // This is the day before the next month's period starts, capped by a text comparison with
    // fecha_vencimiento.
    const QString fin = textoAAAAMMDD(FechaAValor(getFechaInicioPeriodo(SumarMesesPeriodo(periodo, 1))).addDays(-1));
    return fin > fecha_vencimiento ? fecha_vencimiento : fin;
}

int TContrato::GetCuota(const QString &fecha) const
{
    return MesesEntre(fecha, fecha_comienzo) + 1;
}

const TPeriodo *TContrato::periodoDeFecha(const QString &fecha) const
{
    // A linear scan; the built periods follow one another without gaps, so a date outside them
    // matches none.
    for (const TPeriodo &p : periodos) {
        if (p.fechaInicio <= fecha && fecha <= p.fechaFin)
            return &p;
    }
    return nullptr;
}

const TPeriodo *TContrato::periodoDeClave(const QString &periodo) const
{
    for (const TPeriodo &p : periodos) {
        if (p.periodo == periodo)
            return &p;
    }
    return nullptr;
}

int TContrato::GetCuotaFromFecha(const QString &fecha) const
{
    const TPeriodo *p = periodoDeFecha(fecha);
    return p ? p->cuota : -1;
}

int TContrato::GetCuotaFromPeriodo(const QString &periodo) const
{
    const TPeriodo *p = periodoDeClave(periodo);
    return p ? p->cuota : -1;
}

QString TContrato::GetPeriodoFromCuota(int cuota) const
{
    const TPeriodo *p = GetTPeriodoFromCuota(cuota);
    return p ? p->periodo : QStringLiteral("-1");
}

QString TContrato::GetPeriodoFromFecha(const QString &fecha) const
{
    const TPeriodo *p = periodoDeFecha(fecha);
    return p ? p->periodo : QStringLiteral("-1");
}

const TPeriodo *TContrato::GetTPeriodoFromCuota(int cuota) const
{
    for (const TPeriodo &p : periodos) {
        if (p.cuota == cuota)
            return &p;
    }
    return nullptr;
}

int TContrato::esPeriodoValido(const QString &periodo) const
{
    const TPeriodo *p = periodoDeClave(periodo);
    if (!p)
        return 0;
    return p->vigente ? 2 : 1;
}

bool TContrato::estaActivo() const
{
    // Both sides are yyyymmdd texts, so a contract that starts today already counts as begun.
    return fecha_comienzo <= FechaHoy() && noTerminado();
}

bool TContrato::noTerminado() const
{
    const QString hoy = FechaHoy();
    const QString resicion = fecha_resicion.trimmed();
    // A contract that ends or is rescinded today still counts as not ended; a blank rescission
    // never ends it.
    return fecha_vencimiento >= hoy && (resicion.isEmpty() || resicion >= hoy);
}

const TMontoAlquiler *TContrato::rangoDeCuota(int cuota) const
{
    // Ranges keep their stored order, so when two overlap the first one wins.
    for (const TMontoAlquiler &m : montos_alquiler) {
        if (m.cubre(cuota))
            return &m;
    }
    return nullptr;
}

qint32 TContrato::GetMontoAlquiler(int cuota) const
{
    const TMontoAlquiler *m = rangoDeCuota(cuota);
    return m ? m->precio : 0;
}

qint32 TContrato::GetMontoAlquilerOriginal(int cuota) const
{
    const TMontoAlquiler *m = rangoDeCuota(cuota);
    return m ? m->monto_inicial : 0;
}

qint32 TContrato::GetMontoAlquilerDescuento(int cuota) const
{
    const TMontoAlquiler *m = rangoDeCuota(cuota);
    return m ? m->descuento : 0;
}

Monto TContrato::GetMontoHonorarios(int cuota) const
{
    // A default Monto goes as the late interest, since an instalment alone carries none.
    return CalcularHonorarios(tipo_monto_admin, tipo_factura_honorarios, Monto::desdeEntero(GetMontoAlquiler(cuota)),
                              Monto(), monto_admin);
}

int TContrato::GetFrecuenciaDeMontosAlquiler() const
{
    if (montos_alquiler.empty())
        return 0;
    // Example: ranges of 12, 12 and 12 instalments give 12; ranges of 12 and 6 give -1.
    const int largo = montos_alquiler.front().getCantidadDeCuotas();
    const bool comun = std::all_of(montos_alquiler.begin(), montos_alquiler.end(),
                                   [largo](const TMontoAlquiler &m) { return m.getCantidadDeCuotas() == largo; });
    return comun ? largo : -1;
}

bool TContrato::siguienteCuotaCambiaMonto(const QString &periodo) const
{
    const int cuota = GetCuota(getFechaInicioPeriodo(periodo));
    // A next instalment with no covering range reads as rent 0, so it counts as a change whenever
    // the current rent is not 0.
    return cuota + 1 <= GetTotalPeriodos() && GetMontoAlquiler(cuota) != GetMontoAlquiler(cuota + 1);
}

QString TContrato::GetPrimerPeriodoCargado(BaseDatos &db) const
{
    // MIN over no rows is NULL, which toString turns into an empty text.
    return db.valor(QStringLiteral("SELECT MIN(mes_pago) FROM liquidaciones WHERE idcontrato = :id"),
                    {{QStringLiteral(":id"), id}})
        .toString();
}

QString FechaVencimientoPeriodoContrato(const QString &periodo, const TContrato &contrato)
{
    FechaAValor(contrato.fecha_comienzo);  // a contract without a start date has no due dates
    return FechaVencimientoPeriodoContrato(periodo, contrato.fecha_comienzo, contrato.dia_vencimiento_pago);
}

QString CodigoInternoCompleto(const TContrato &contrato)
{
    // Blankness is tested on the trimmed text, but both codes are joined untrimmed: A12 and B give
    // A12 / B.
    if (contrato.codigo_interno_2.trimmed().isEmpty())
        return contrato.codigo_interno;
    return contrato.codigo_interno + QStringLiteral(" / ") + contrato.codigo_interno_2;
}

}  // namespace tenvora
