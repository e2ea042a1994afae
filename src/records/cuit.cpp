/*
 * Turns a CUIT as typed into its digits and checks it, for the person editor's message and its
 * check against the document number. The free functions build on one another: SoloDigitos strips
 * the text, validarCUIT tests what is left, and the other two call them.
 */
#include "records/cuit.h"

namespace tenvora {

QString SoloDigitos(const QString &texto)
{
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos.append(c);
    }
    return digitos;
}

bool validarCUIT(const QString &digitos)
{
    if (digitos.size() != 11)
        return false;
    for (const QChar c : digitos) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    static constexpr int kPesos[10] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += (digitos.at(i).unicode() - '0') * kPesos[i];
    const int resto = suma % 11;
    // Example: a weighted sum of 57 leaves remainder 2, so the check digit must be 9; a remainder
    // of 0 asks for 0 rather than 11.
    const int esperado = resto == 0 ? 0 : 11 - resto;
    return esperado == digitos.at(10).unicode() - '0';
}

QString MensajeCUITInvalido(const QString &cuit)
{
    if (cuit.trimmed().isEmpty())
        return {};
    const QString digitos = SoloDigitos(cuit);
    if (validarCUIT(digitos))
        return {};
    // Splits the two failures: 11 digits with a wrong check digit, and any other digit count, such
    // as 10.
    if (digitos.size() == 11)
        return QStringLiteral("El CUIT ingresado no es válido. Revise y corrija el número ingresado");
    return QStringLiteral("El CUIT ingresado no es válido. Deben tener 11 dígitos.");
}

bool CUITCorrelacionaConDocumento(const QString &cuit, const QString &dni)
{
    if (cuit.trimmed().isEmpty() || dni.trimmed().isEmpty())
        return true;
    // A document with no digits at all, such as "abc", strips to an empty string, which every CUIT
    // contains, so the result is true.
    return SoloDigitos(cuit).contains(SoloDigitos(dni));
}

}  // namespace tenvora
