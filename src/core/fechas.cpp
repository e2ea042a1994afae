/*
 * Converts between the fixed-width date, time and period texts and QDate, using regular
 * expressions for strict reading and textoAAAAMMDD as the one writer of stored dates. The
 * anonymous helpers turn an invalid QDate into an ErrorConversion that names the offending text,
 * and that is how the public raising functions raise. Today's date and the current time come from
 * Reloj. FechaVencimientoPeriodo chains period reading, a month shift, day clamping and a weekend
 * shift.
 */
#include "core/fechas.h"

#include "core/errorconversion.h"
#include "core/reloj.h"

#include <QRegularExpression>

#include <array>

namespace tenvora {

namespace {

const std::array<QString, 12> kNombresMes = {
    QStringLiteral("Enero"),   QStringLiteral("Febrero"), QStringLiteral("Marzo"),      QStringLiteral("Abril"),
    QStringLiteral("Mayo"),    QStringLiteral("Junio"),   QStringLiteral("Julio"),      QStringLiteral("Agosto"),
    QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};

const std::array<QString, 12> kMesesAbreviados = {
    QStringLiteral("Ene"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Abr"),
    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ago"),
    QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dic")};

QString dosDigitos(int n)
{
    // 7 becomes "07"; the field width only pads and never cuts a longer number.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString textoAAAAMMDD(const QDate &fecha)
{
    // The year is padded to four digits: 5 March 2024 gives "20240305", and year 900 gives "0900".
    return QStringLiteral("%1%2%3").arg(fecha.year(), 4, 10, QLatin1Char('0')).arg(dosDigitos(fecha.month()),
                                                                                 dosDigitos(fecha.day()));
}

// "01".."12" -> 1..12; 0 for anything else.
int numeroDeMes(const QString &mm)
{
    static const QRegularExpression dosCifras(QStringLiteral("^\\d\\d$"));
    // The two-digit match rejects "3" and "003", which toInt alone would read as a month.
    if (!dosCifras.match(mm).hasMatch())
        return 0;
    const int mes = mm.toInt();
    return (mes >= 1 && mes <= 12) ? mes : 0;
}

// The date read from texto, or the conversion error that names the text.
QDate fechaOError(const QDate &fecha, const QString &texto)
{
    // Invalid covers both a text of the wrong form and an impossible day such as 31/02/2024, since
    // the readers return a null QDate for either.
    if (!fecha.isValid())
        throw ErrorConversion(QStringLiteral("\"%1\" no es una fecha válida.").arg(texto));
    return fecha;
}

QDate fechaDisplayOError(const QString &texto)
{
    return fechaOError(FechaDeTextoDDMMAAAA(texto), texto);
}

// A stored or a display date; the two forms differ in length.
QDate fechaCualquierFormaOError(const QString &texto)
{
    // Length 10 is read as a display date; any other length, empty included, goes to the
    // stored-date reader, so an empty text ends in the exception.
    return fechaOError(texto.size() == 10 ? FechaDeTextoDDMMAAAA(texto) : fechaDeTextoAAAAMMDD(texto), texto);
}

// First day of a period key yyyymm.
QDate inicioPeriodoOError(const QString &periodo)
{
    static const QRegularExpression seisCifras(QStringLiteral("^\\d{6}$"));
    // "202413" passes the six-digit match, but month 13 gives an invalid QDate, so it raises just
    // as "2024-3" does.
    const QDate fecha = seisCifras.match(periodo).hasMatch()
                            ? QDate(periodo.left(4).toInt(), periodo.mid(4, 2).toInt(), 1)
                            : QDate();
    if (!fecha.isValid())
        throw ErrorConversion(QStringLiteral("\"%1\" no es un período válido.").arg(periodo));
    return fecha;
}

}  // namespace

QDate FechaDeTextoDDMMAAAA(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d{4})$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return {};
    // Out-of-range parts make QDate invalid, so "31/04/2024" yields an invalid date rather than a
    // shifted one.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString FechaAAAAMMDD(const QString &texto)
{
    return textoAAAAMMDD(fechaDisplayOError(texto));
}

QString FechaAAAAMMDDSeparada(const QString &texto, const QString &separador)
{
    const QString fecha = FechaAAAAMMDD(texto);
    // "15/03/2024" with "-" gives "2024-03-15".
    return fecha.left(4) + separador + fecha.mid(4, 2) + separador + fecha.mid(6, 2);
}

QString FechaDDMMAAAA(const QString &fecha)
{
    // Only the length is checked: "20240315" gives "15/03/2024", and an 8-character non-date is
    // sliced the same way.
    if (fecha.size() != 8)
        return fecha;
    return fecha.mid(6, 2) + QLatin1Char('/') + fecha.mid(4, 2) + QLatin1Char('/') + fecha.left(4);
}

QString Fecha2DigitosAnio(const QString &texto, QString *mensaje)
{
    if (texto.size() != 10) {
        if (mensaje)
            *mensaje = QStringLiteral("Fecha2DigitosAnio, recibe parametro invalido. ") + texto;
        return texto;
    }
    // "15/03/2024" gives "15/03/" plus "24".
    return texto.left(6) + texto.mid(8, 2);
}

QString FechaMesAbreviado(const QString &texto, const QString &separador)
{
    if (texto.size() != 10)
        return texto;
    const QString mm = texto.mid(3, 2);
    const int mes = numeroDeMes(mm);
    // A month that does not match keeps its two characters, so "15/13/2024" with "-" gives
    // "15-13-2024".
    const QString nombre = mes ? kMesesAbreviados[mes - 1] : mm;
    return texto.left(2) + separador + nombre + separador + texto.mid(6, 4);
}

QDate FechaAValor(const QString &fecha)
{
    return fechaOError(fechaDeTextoAAAAMMDD(fecha), fecha);
}

QString FechaGuardada(const QDate &fecha)
{
    return textoAAAAMMDD(fecha);
}

bool EsFechaValida(const QString &texto)
{
    return FechaDeTextoDDMMAAAA(texto).isValid();
}

QString FechaHoy()
{
    return textoAAAAMMDD(Reloj::hoy());
}

QString HoraAhora()
{
    const QTime hora = Reloj::ahora().time();
    // 9:05:07 gives "090507".
    return dosDigitos(hora.hour()) + dosDigitos(hora.minute()) + dosDigitos(hora.second());
}

QString FechaHoraAhora()
{
    const QDateTime ahora = Reloj::ahora();
    const QTime hora = ahora.time();
    return textoAAAAMMDD(ahora.date()) + dosDigitos(hora.hour()) + dosDigitos(hora.minute()) +
           dosDigitos(hora.second());
}

QString HoraHHMMSS(const QString &texto)
{
    if (texto.size() != 8)
        return texto;
    // "09:05:30" gives "090530"; the separators themselves are not checked.
    return texto.left(2) + texto.mid(3, 2) + texto.mid(6, 2);
}

QString HoraConFormato(const QString &texto)
{
    if (texto.size() != 6)
        return texto;
    // "090530" gives "09:05:30".
    return texto.left(2) + QLatin1Char(':') + texto.mid(2, 2) + QLatin1Char(':') + texto.mid(4, 2);
}

// These slice without checking the text; a text that is too short yields a shorter or empty part.
QString DiaDeFecha(const QString &fecha) { return fecha.mid(6, 2); }
QString MesDeFecha(const QString &fecha) { return fecha.mid(4, 2); }
QString AnioDeFecha(const QString &fecha) { return fecha.left(4); }
QString PeriodoDeFecha(const QString &fecha) { return fecha.left(6); }
QString MesDePeriodo(const QString &periodo) { return periodo.mid(4, 2); }
QString AnioDePeriodo(const QString &periodo) { return periodo.left(4); }

QString SumarMesesPeriodo(const QString &periodo, int n)
{
    // "202411" with n = 3 gives 1 February 2025, so "202502"; "202401" with n = -11 gives
    // "202302".
    const QDate destino = inicioPeriodoOError(periodo).addMonths(n);
    // The bounds keep the year at four digits, so left(6) is exactly yyyymm.
    if (!destino.isValid() || destino.year() < 1 || destino.year() > 9999)
        throw ErrorConversion(QStringLiteral("\"%1\" más %2 meses no es un período válido.").arg(periodo).arg(n));
    return textoAAAAMMDD(destino).left(6);
}

int MesesEntre(const QString &fechaA, const QString &fechaB)
{
    return MesesEntre(fechaCualquierFormaOError(fechaA), fechaCualquierFormaOError(fechaB));
}

int MesesEntre(const QDate &fechaA, const QDate &fechaB)
{
    // "20240131" and "20231201" give 12 × 1 + (1 − 12) = 1, although almost two months of days
    // separate them.
    return 12 * (fechaA.year() - fechaB.year()) + (fechaA.month() - fechaB.month());
}

QDate UltimoDiaDelMes(const QDate &fecha)
{
    return QDate(fecha.year(), fecha.month(), fecha.daysInMonth());
}

QString UltimoDiaDelMes(const QString &fecha)
{
    return textoAAAAMMDD(UltimoDiaDelMes(FechaAValor(fecha)));
}

QString FechaVencimientoPeriodo(const QString &periodo, const QString &diaInicio, const QString &diaVencimiento)
{
    // "5" becomes "05", so it passes the two-digit match and can be compared as text with a
    // two-digit diaInicio.
    const QString vence = diaVencimiento.size() == 1 ? QLatin1Char('0') + diaVencimiento : diaVencimiento;
    static const QRegularExpression dosCifras(QStringLiteral("^\\d\\d$"));
    int dia = dosCifras.match(vence).hasMatch() ? vence.toInt() : 0;
    if (dia < 1 || dia > 31)
        throw ErrorConversion(QStringLiteral("\"%1\" no es un día de vencimiento válido.").arg(diaVencimiento));

    // The text comparison of two-digit days orders them like numbers: diaInicio "15" against vence
    // "10" moves period 202402 to March. An empty diaInicio never compares greater, so its period
    // stays in its own month.
    QDate mes = inicioPeriodoOError(periodo);
    // A contract that starts after its due day pays each period in the next month.
    if (diaInicio > vence)
        mes = mes.addMonths(1);

    // February keeps 28 even in a leap year unless the due day is 29 itself.
    if (mes.month() == 2 && dia > 28)
        dia = (dia == 29 && QDate::isLeapYear(mes.year())) ? 29 : 28;
    else if (dia > mes.daysInMonth())
        dia = mes.daysInMonth();

    // The clamp always leaves a real day. For example, period "202401", start "31" and due day
    // "30" move to February 2024, where 30 becomes 28, giving 28/02/2024.
    QDate vencimiento(mes.year(), mes.month(), dia);
    // Saturday plus two and Sunday plus one both land on Monday, which can fall in the next month.
    if (vencimiento.dayOfWeek() == Qt::Saturday)
        vencimiento = vencimiento.addDays(2);
    else if (vencimiento.dayOfWeek() == Qt::Sunday)
        vencimiento = vencimiento.addDays(1);
    return textoAAAAMMDD(vencimiento);
}

QString FechaVencimientoPeriodoContrato(const QString &periodo, const QString &fechaComienzo,
                                        const QString &diaVencimientoPago)
{
    // DiaDeFecha takes characters 6 and 7: "20230915" gives "15".
    return FechaVencimientoPeriodo(periodo, DiaDeFecha(fechaComienzo), diaVencimientoPago);
}

QString NombreMes(const QString &mm)
{
    const int mes = numeroDeMes(mm);
    return mes ? kNombresMes[mes - 1] : QStringLiteral("Mes_Erroneo");
}

QString NumeroMes(const QString &nombre)
{
    const QString buscado = nombre.trimmed();
    for (int i = 0; i < 12; ++i) {
        // "  marzo " matches "Marzo" after trimming and gives "03".
        if (buscado.compare(kNombresMes[i], Qt::CaseInsensitive) == 0)
            return dosDigitos(i + 1);
    }
    return {};
}

ListaCombo ListaMesesCombo()
{
    ListaCombo lista;
    for (const QString &nombre : kNombresMes)
        lista.textos << nombre;
    // Month 1 to 12 becomes list index 0 to 11.
    lista.seleccionado = Reloj::hoy().month() - 1;
    return lista;
}

ListaCombo ListaAniosCombo(int aniosAlrededor)
{
    const int anio = Reloj::hoy().year();
    ListaCombo lista;
    for (int a = anio - aniosAlrededor; a <= anio + aniosAlrededor; ++a)
        lista.textos << QString::number(a);
    // The list starts aniosAlrededor years back, so the current year sits at that index: with 10
    // there are 21 entries and index 10 is selected.
    lista.seleccionado = aniosAlrededor;
    return lista;
}

}  // namespace tenvora
