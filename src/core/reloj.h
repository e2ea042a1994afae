#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tenvora {

// The one source of "today" and "now" for the whole program. TENVORA_HOY
// (yyyymmdd) fixes the date so that runs and tests can be reproduced; the time
// of day still comes from the system clock.
class Reloj {
public:
    static QDate hoy();
    static QDateTime ahora();

    // Fixes today's date for this process (tenvora-cli --hoy, tests). An
    // invalid date returns to the system clock.
    static void fijarHoy(const QDate &fecha);
    static void fijarHoraFija(const QTime &hora);  // tests only: freeze the time too

    // Reads TENVORA_HOY; returns false with a message when it is set but not a date.
    static bool leerEntorno(QString *error);
};

// Parses a stored date yyyymmdd; invalid when the text is not exactly that.
QDate fechaDeTextoAAAAMMDD(const QString &texto);

}  // namespace tenvora
