/*
 * Small numeric helpers: percentage change, checks on the form of a number's text, decimal
 * counting, the leading number of a choice, and names of index types.
 */
#include "core/numeros.h"

#include "core/errorconversion.h"

#include <QRegularExpression>

namespace tenvora {

double PorcentajeVariacion(double nuevo, double anterior)
{
    if (anterior == 0)
        return 0;
    return nuevo / anterior * 100 - 100;
}

bool EsNumeroReal(const QString &texto)
{
    // Accepts "5.", ".5" and "1e3" but not "." or a comma separator.
    static const QRegularExpression real(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return real.match(texto.trimmed()).hasMatch();
}

bool EsNumeroEntero(const QString &texto)
{
    static const QRegularExpression entero(QStringLiteral("^[+-]?\\d+$"));
    const QString limpio = texto.trimmed();
    if (!entero.match(limpio).hasMatch())
        return false;
    bool ok = false;
    // The pattern does not limit length; toInt refuses anything beyond 32 bits, such as
    // "3000000000".
    limpio.toInt(&ok);
    return ok;
}

int CantidadDecimales(const QString &texto)
{
    const qsizetype punto = texto.indexOf(QLatin1Char('.'));
    // Counts every character after the point, including any exponent.
    return punto < 0 ? 0 : static_cast<int>(texto.size() - punto - 1);
}

int NumeroInicial(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return 0;
    bool ok = false;
    // Only the first two characters are read: "2 - Casa Propia" reads "2 " trimmed to 2, and "123"
    // gives 12.
    const int numero = texto.left(2).trimmed().toInt(&ok);
    if (!ok)
        throw ErrorConversion(QStringLiteral("\"%1\" no comienza con un número.").arg(texto));
    return numero;
}

QString NombreIndice(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("ICL");
    case 2: return QStringLiteral("Casa Propia");
    case 3: return QStringLiteral("IPC");
    default: return {};
    }
}

}  // namespace tenvora
