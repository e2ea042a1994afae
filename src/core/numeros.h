#pragma once

#include <QString>

namespace tenvora {

// nuevo / anterior x 100 - 100: a rise from 100 to 112.5 gives 12.5. An
// anterior of 0 has no variation to show and gives 0.
double PorcentajeVariacion(double nuevo, double anterior);

// Whether the text (blanks around it allowed) is a number written with the
// full stop as decimal separator, whatever the workstation's locale.
bool EsNumeroReal(const QString &texto);
// A whole number that fits 32 bits.
bool EsNumeroEntero(const QString &texto);
// Characters after the first full stop; 0 without one.
int CantidadDecimales(const QString &texto);
// The number a choice such as "2 - Casa Propia" begins with (its first two
// characters); 0 for a blank text. Raises ErrorConversion when it does not
// begin with a number.
int NumeroInicial(const QString &texto);
// Index type: 1 "ICL", 2 "Casa Propia", 3 "IPC", anything else "".
QString NombreIndice(int tipo);

}  // namespace tenvora
