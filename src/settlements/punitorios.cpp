/*
 * Works out a month's late-payment interest. The contract overload finds the month's period and
 * due date and hands them to the period overload, which counts the late days.
 * CalcularMontoPunitorios turns those days into an amount, and TextoHintPunitorios shows the dates
 * behind the count.
 */
#include "settlements/punitorios.h"

#include "core/fechas.h"
#include "core/opcionessistema.h"
#include "core/reloj.h"
#include "records/contrato.h"
#include "records/honorarios.h"
#include "records/periodo.h"

namespace tenvora {

namespace {

// Moves a weekend due date to the following Monday (Saturday plus 2, Sunday plus 1). An invalid
// date has no weekday, so it passes through unchanged.
QDate sinFinDeSemana(QDate fecha)
{
    if (fecha.dayOfWeek() == Qt::Saturday)
        return fecha.addDays(2);
    if (fecha.dayOfWeek() == Qt::Sunday)
        return fecha.addDays(1);
    return fecha;
}

}  // namespace

int CantidadDiasDePunitorios(const TPeriodo *periodo, bool desdeInicioDelPeriodo, const QString &fechaVencimiento,
                             const QDate &hoy)
{
    if (!periodo)
        return 0;
    const QDate vencimiento = sinFinDeSemana(fechaDeTextoAAAAMMDD(fechaVencimiento));
    // A due date on a Saturday with hoy the next Monday gives 0, because the shifted due date
    // equals hoy.
    if (!vencimiento.isValid() || hoy <= vencimiento)
        return 0;
    // The option only changes where the count starts; hoy must still be past the due date. With a
    // period from the 1st, due on the 10th and hoy the 15th, this gives 14 days from the start or
    // 5 from the due date.
    const QDate referencia = desdeInicioDelPeriodo ? fechaDeTextoAAAAMMDD(periodo->fechaInicio) : vencimiento;
    if (!referencia.isValid())
        return 0;
    return static_cast<int>(referencia.daysTo(hoy));
}

int CantidadDiasDePunitorios(const TContrato &contrato, const QString &mes_pago, const TOpcionesSistema &opciones,
                             const QDate &hoy)
{
    // Goes from month to instalment and back to its period; a month outside the contract yields no
    // period, so 0 days.
    const TPeriodo *periodo = contrato.GetTPeriodoFromCuota(contrato.GetCuotaFromPeriodo(mes_pago));
    if (!periodo)
        return 0;
    return CantidadDiasDePunitorios(periodo, opciones.punitoriosDesdeInicio == 1,
                                    FechaVencimientoPeriodoContrato(mes_pago, contrato), hoy);
}

Monto CalcularMontoPunitorios(Monto montoAlquiler, int dias, Monto montoPunitorios,
                              TipoMontoPunitorios tipoMontoPunitorios)
{
    switch (tipoMontoPunitorios) {
    case TipoMontoPunitorios::PorcentajeDiario:
        // A percentage of the rent for every day: the commission's exact rule
        // on the rent times the days.
        return CalcularHonorarios(TipoMontoAdmin::PorcentajeAlquiler, TipoFactura::Ninguna, montoAlquiler * dias,
                                  Monto(), montoPunitorios);
    case TipoMontoPunitorios::MontoFijoDiario:
        // Multiplies the daily amount by the days and rounds to cents: 150.50 for 3 days gives
        // 451.50.
        return (montoPunitorios * dias).redondeado(2);
    default:
        return {};
    }
}

QString TextoHintPunitorios(const QDate &hoy, const QString &inicioPeriodo, const QString &fechaVencimiento, int dias)
{
    // Four lines joined by \r\n, with dates as dd/MM/yyyy.
    return QStringLiteral(" - Hoy :  ") + hoy.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  \r\n") +
           QStringLiteral(" - Inicio Periodo :  ") + FechaDDMMAAAA(inicioPeriodo) + QStringLiteral("  \r\n") +
           QStringLiteral(" - Fecha Vencimiento :  ") + FechaDDMMAAAA(fechaVencimiento) + QStringLiteral("  \r\n") +
           QStringLiteral(" - Días Punitorios :  ") + QString::number(dias) + QStringLiteral("  ");
}

}  // namespace tenvora
