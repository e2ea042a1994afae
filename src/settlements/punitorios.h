#pragma once

#include "core/monto.h"
#include "records/codigoscontrato.h"

#include <QDate>
#include <QString>

namespace tenvora {

class TContrato;
struct TOpcionesSistema;
struct TPeriodo;

// Late-payment interest of a month.

// Days of interest to `hoy`: none when the contract has no period for the
// month (periodo null), when the due date cannot be read, or when hoy is not
// after the due date (a due date on a Saturday or Sunday counts from the
// Monday). Otherwise the whole days from the due date, or from the period's
// first day when desdeInicioDelPeriodo (the office option
// punitoriosDesdeInicio), to hoy.
int CantidadDiasDePunitorios(const TPeriodo *periodo, bool desdeInicioDelPeriodo, const QString &fechaVencimiento,
                             const QDate &hoy);

// The same for a month of a contract: its period, its due date and the
// office option punitoriosDesdeInicio. Raises ErrorConversion when the
// contract's start or due day cannot make the due date.
int CantidadDiasDePunitorios(const TContrato &contrato, const QString &mes_pago, const TOpcionesSistema &opciones,
                             const QDate &hoy);

// The interest for `dias` late days by the kind of interest, rounded to
// cents; an unknown kind gives 0. Computed exactly in decimal.
Monto CalcularMontoPunitorios(Monto montoAlquiler, int dias, Monto montoPunitorios,
                              TipoMontoPunitorios tipoMontoPunitorios);

// The hint beside the days field: " - Hoy :  dd/mm/yyyy  " and the period's
// start, the due date and the days, one per line.
QString TextoHintPunitorios(const QDate &hoy, const QString &inicioPeriodo, const QString &fechaVencimiento, int dias);

}  // namespace tenvora
