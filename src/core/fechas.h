#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace tenvora {

// Dates, times and rent periods as the texts the database keeps:
//   stored date yyyymmdd, display date dd/mm/yyyy, short display date dd/mm/yy,
//   period key yyyymm, stored time hhmmss, display time hh:mm:ss,
//   stored date-time yyyymmddhhmmss.
// Every form is fixed width and zero padded, so texts of one form sort
// chronologically, also in SQL. An empty text means "no date".
//
// Display dates are read strictly as dd/mm/yyyy, never with the workstation's
// locale. The helpers listed as raising throw ErrorConversion; the others pass
// a text of the wrong length through unchanged.

// A display date dd/mm/yyyy as a calendar date; invalid unless the text is
// exactly that form and a real day.
QDate FechaDeTextoDDMMAAAA(const QString &texto);

// Display date -> yyyymmdd. Raises when the text is not a display date.
QString FechaAAAAMMDD(const QString &texto);
// Display date -> yyyy<sep>mm<sep>dd. Raises when the text is not a display date.
QString FechaAAAAMMDDSeparada(const QString &texto, const QString &separador);
// yyyymmdd -> dd/mm/yyyy; any other length unchanged (an empty date stays empty).
QString FechaDDMMAAAA(const QString &fecha);
// dd/mm/yyyy -> dd/mm/yy. Any other length is returned unchanged and, when
// mensaje is given, it receives the text to show the user.
QString Fecha2DigitosAnio(const QString &texto, QString *mensaje = nullptr);
// dd/mm/yyyy -> dd<sep>Mmm<sep>yyyy ("15-Mar-2024"); a month outside 01-12
// stays as digits; any other length unchanged.
QString FechaMesAbreviado(const QString &texto, const QString &separador);
// yyyymmdd -> calendar date. Raises when it is not a real day (also when empty).
QDate FechaAValor(const QString &fecha);
// Calendar date -> yyyymmdd.
QString FechaGuardada(const QDate &fecha);
// True only for a display date dd/mm/yyyy that is a real day.
bool EsFechaValida(const QString &texto);

// Today and now from the program's clock (Reloj).
QString FechaHoy();      // yyyymmdd
QString HoraAhora();     // hhmmss
QString FechaHoraAhora();  // yyyymmddhhmmss

// hh:mm:ss -> hhmmss and back; any other length unchanged.
QString HoraHHMMSS(const QString &texto);
QString HoraConFormato(const QString &texto);

// Parts of a stored date and of a period key, as texts.
QString DiaDeFecha(const QString &fecha);
QString MesDeFecha(const QString &fecha);
QString AnioDeFecha(const QString &fecha);
QString PeriodoDeFecha(const QString &fecha);
QString MesDePeriodo(const QString &periodo);
QString AnioDePeriodo(const QString &periodo);

// The period n calendar months after (n < 0: before) periodo. Raises when
// periodo is not a yyyymm key.
QString SumarMesesPeriodo(const QString &periodo, int n);
// 12 x (year A - year B) + (month A - month B); days do not count. The texts
// may be stored (yyyymmdd) or display (dd/mm/yyyy) dates. Raises when either
// is not a date.
int MesesEntre(const QString &fechaA, const QString &fechaB);
int MesesEntre(const QDate &fechaA, const QDate &fechaB);
// The last day of the date's month.
QDate UltimoDiaDelMes(const QDate &fecha);
// The same for a stored date, as a stored date. Raises when it is not a date.
QString UltimoDiaDelMes(const QString &fecha);

// The due date (yyyymmdd) of one rent period of a contract that started on day
// diaInicio ("01".."31") and falls due on day diaVencimiento ("5", "10", ...):
// in the period's own month unless the contract started after its due day,
// then in the next one; days 29-31 clamped to the month; a weekend moves to
// the Monday. Raises when a text cannot make a date (an empty due day, say).
QString FechaVencimientoPeriodo(const QString &periodo, const QString &diaInicio, const QString &diaVencimiento);
// The same from the contract's fecha_comienzo (yyyymmdd) and dia_vencimiento_pago.
QString FechaVencimientoPeriodoContrato(const QString &periodo, const QString &fechaComienzo,
                                        const QString &diaVencimientoPago);

// "01".."12" -> "Enero".."Diciembre"; anything else "Mes_Erroneo".
QString NombreMes(const QString &mm);
// The inverse, trimmed and without regard to case; an unknown name gives "".
QString NumeroMes(const QString &nombre);

// The entries of a choice list and the one to select.
struct ListaCombo {
    QStringList textos;
    int seleccionado = -1;
};
// The twelve month names, the current month selected.
ListaCombo ListaMesesCombo();
// The current year and aniosAlrededor years on each side (21 years by
// default), the current one selected.
ListaCombo ListaAniosCombo(int aniosAlrededor = 10);

// How many years before and after the current one a report's range of
// periods may reach: as far as the range window's year lists grow.
inline constexpr int kAniosAlrededorRangoReporte = 25;

}  // namespace tenvora
