#include "settlements/punitorios.h"

#include "core/fechas.h"
#include "core/reloj.h"
#include "records/periodo.h"

namespace tenvora {

namespace {

QDate sinFinDeSemana(QDate fecha)
{
    if (fecha.dayOfWeek() == Qt::Saturday)
        return fecha.addDays(2);
    if (fecha.dayOfWeek() == Qt::Sunday)
        return fecha.addDays(1);
    return fecha;
}

__int128 dividirRedondeando(__int128 n, __int128 divisor)
{
    __int128 cociente = n / divisor;
    const __int128 resto = n % divisor;
    if ((resto < 0 ? -resto : resto) * 2 >= divisor)
        cociente += n < 0 ? -1 : 1;
    return cociente;
}

}  // namespace

int CantidadDiasDePunitorios(const TPeriodo *periodo, bool desdeInicioDelPeriodo, const QString &fechaVencimiento,
                             const QDate &hoy)
{
    if (!periodo)
        return 0;
    const QDate vencimiento = sinFinDeSemana(fechaDeTextoAAAAMMDD(fechaVencimiento));
    if (!vencimiento.isValid() || hoy <= vencimiento)
        return 0;
    const QDate referencia = desdeInicioDelPeriodo ? fechaDeTextoAAAAMMDD(periodo->fechaInicio) : vencimiento;
    if (!referencia.isValid())
        return 0;
    return static_cast<int>(referencia.daysTo(hoy));
}

Monto CalcularMontoPunitorios(Monto montoAlquiler, int dias, Monto montoPunitorios, int tipoMontoPunitorios)
{
    // The interest as a count of ten-thousandths over `divisor`.
    __int128 numerador = 0;
    __int128 divisor = 1;
    switch (tipoMontoPunitorios) {
    case 0:
        numerador = static_cast<__int128>(montoAlquiler.diezmilesimos()) * montoPunitorios.diezmilesimos() * dias;
        divisor = 100 * Monto::kEscala;
        break;
    case 1:
        numerador = static_cast<__int128>(montoPunitorios.diezmilesimos()) * dias;
        break;
    default:
        return {};
    }
    constexpr qint64 kPorCentavo = Monto::kEscala / 100;
    const __int128 centavos = dividirRedondeando(numerador, divisor * kPorCentavo);
    return Monto::desdeDiezmilesimos(static_cast<qint64>(centavos * kPorCentavo));
}

QString TextoHintPunitorios(const QDate &hoy, const QString &inicioPeriodo, const QString &fechaVencimiento, int dias)
{
    return QStringLiteral(" - Hoy :  ") + hoy.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  \r\n") +
           QStringLiteral(" - Inicio Periodo :  ") + FechaDDMMAAAA(inicioPeriodo) + QStringLiteral("  \r\n") +
           QStringLiteral(" - Fecha Vencimiento :  ") + FechaDDMMAAAA(fechaVencimiento) + QStringLiteral("  \r\n") +
           QStringLiteral(" - Días Punitorios :  ") + QString::number(dias) + QStringLiteral("  ");
}

}  // namespace tenvora
