/*
 * Supplies the program's date and time, taken from fixed values when they are set and from the
 * system clock otherwise. leerEntorno fixes the date from TENVORA_HOY, so any call to hoy or ahora
 * made before it returns the system date.
 */
#include "core/reloj.h"

#include <QRegularExpression>

namespace tenvora {

namespace {
// Both start invalid, and an invalid value means "use the system clock".
QDate g_hoyFijo;
QTime g_horaFija;
}  // namespace

QDate Reloj::hoy()
{
    return g_hoyFijo.isValid() ? g_hoyFijo : QDate::currentDate();
}

QDateTime Reloj::ahora()
{
    const QTime hora = g_horaFija.isValid() ? g_horaFija : QTime::currentTime();
    // The date comes from hoy, so a fixed date also applies to ahora.
    return QDateTime(hoy(), hora);
}

void Reloj::fijarHoy(const QDate &fecha)
{
    g_hoyFijo = fecha;
}

void Reloj::fijarHoraFija(const QTime &hora)
{
    g_horaFija = hora;
}

bool Reloj::leerEntorno(QString *error)
{
    const QString valor = qEnvironmentVariable("TENVORA_HOY").trimmed();
    // An unset or blank variable leaves the system clock in use and is not an error.
    if (valor.isEmpty())
        return true;
    const QDate fecha = fechaDeTextoAAAAMMDD(valor);
    if (!fecha.isValid()) {
        if (error)
            *error = QStringLiteral("TENVORA_HOY debe ser una fecha con el formato aaaammdd: \"%1\".").arg(valor);
        return false;
    }
    fijarHoy(fecha);
    return true;
}

QDate fechaDeTextoAAAAMMDD(const QString &texto)
{
    static const QRegularExpression ochoDigitos(QStringLiteral("^\\d{8}$"));
    if (!ochoDigitos.match(texto).hasMatch())
        return {};
    // QDate is invalid for an impossible day, so eight digits with month 13 still give an invalid
    // date.
    return QDate(texto.left(4).toInt(), texto.mid(4, 2).toInt(), texto.mid(6, 2).toInt());
}

}  // namespace tenvora
