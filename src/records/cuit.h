#pragma once

#include <QString>

namespace tenvora {

// The characters "0" to "9" of the text, in order; everything else dropped.
QString SoloDigitos(const QString &texto);

// Exactly 11 decimal digits whose last one is the check digit of the first
// ten (weights 5 4 3 2 7 6 5 4 3 2, modulo 11). A remainder of 1 would need
// the digit 10, so such a number is never valid. Callers pass the digits
// only (SoloDigitos).
bool validarCUIT(const QString &digitos);

// What the person editor says about a CUIT as typed (dashes and blanks
// allowed): empty when it is blank or valid, otherwise the message to show.
QString MensajeCUITInvalido(const QString &cuit);

// The CUIT carries the document number in its middle: true when the digits
// of the document occur inside the digits of the CUIT, or either is blank.
bool CUITCorrelacionaConDocumento(const QString &cuit, const QString &dni);

}  // namespace tenvora
