/*
 * Converts doubles, decimal texts and database values into Monto's signed count of
 * ten-thousandths, and turns that count back into text. Texts and doubles both pass through
 * Decimal: leerDecimal parses sign, digits and exponent, decimalDeDouble gets a double's shortest
 * round-trip text, escalarRedondeando shifts and rounds the digit string, and diezmilesimosDe
 * reads the result into 64 bits. Integer rounding goes through dividirRedondeando. Results
 * computed in 128 bits come back through ajustado, which raises the shared overflow error through
 * Monto::desbordado.
 */
#include "core/monto.h"

#include "core/errorconversion.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace tenvora {

namespace {

// A decimal number: (-1)^negativo x digitos x 10^exponente.
struct Decimal {
    bool negativo = false;
    // Only '0'..'9', leading zeros kept; exponente is negative by the count of digits after the
    // point.
    std::string digitos;
    int exponente = 0;
};

// [+-]digits[.digits][e[+-]digits], at least one digit before the exponent.
std::optional<Decimal> leerDecimal(std::string_view texto, bool conExponente)
{
    Decimal d;
    size_t i = 0;
    // An optional sign; "+" is accepted and only "-" sets negativo.
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+'))
        d.negativo = texto[i++] == '-';
    bool punto = false;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            d.digitos += c;
            // Each digit after the point lowers the exponent, so "12.34" gives digitos "1234" and
            // exponente -2.
            if (punto)
                --d.exponente;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            // A second point also ends the loop, and the full-length check below then rejects the
            // text.
            break;
        }
    }
    // A lone sign or point has no digits and is refused; ".5" and "5." are accepted.
    if (d.digitos.empty())
        return std::nullopt;
    if (i < texto.size() && conExponente && (texto[i] == 'e' || texto[i] == 'E')) {
        ++i;
        // from_chars takes a leading '-' but not '+', so '+' is skipped here.
        if (i < texto.size() && texto[i] == '+')
            ++i;
        int potencia = 0;
        const auto [fin, error] = std::from_chars(texto.data() + i, texto.data() + texto.size(), potencia);
        // "1e" with nothing after it is refused, and so is a power that does not fit an int.
        if (error != std::errc() || fin == texto.data() + i)
            return std::nullopt;
        i = static_cast<size_t>(fin - texto.data());
        d.exponente += potencia;
    }
    if (i != texto.size())
        return std::nullopt;
    return d;
}

// The shortest text that reads back as the same double is the decimal value
// the double was meant to hold (what was typed or stored).
Decimal decimalDeDouble(double valor)
{
    char buffer[64];
    // Without a precision, scientific to_chars writes the shortest text that reads back as the
    // same double: 2.345 gives "2.345e+00", read as digitos "2345" and exponente -3. Both callers
    // pass only finite values.
    const auto resultado = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::scientific);
    return *leerDecimal(std::string_view(buffer, static_cast<size_t>(resultado.ptr - buffer)), true);
}

// round(d x 10^decimales), halves away from zero, as unsigned digits.
std::string escalarRedondeando(const Decimal &d, int decimales)
{
    // k is how many places the digits move left. For 2.345 at 2 places: k = -1, corte = 3, entero
    // "234", and the dropped '5' rounds it up to "235".
    const long long k = static_cast<long long>(d.exponente) + decimales;
    std::string entero;
    if (k >= 0) {
        entero = d.digitos + std::string(static_cast<size_t>(k), '0');
    } else {
        const long long corte = static_cast<long long>(d.digitos.size()) + k;
        bool subir = false;
        if (corte > 0) {
            entero = d.digitos.substr(0, static_cast<size_t>(corte));
            // Only the first dropped digit decides. The digits carry no sign, so this rounds the
            // magnitude and halves go away from zero.
            subir = d.digitos[static_cast<size_t>(corte)] >= '5';
        } else {
            entero = "0";
            // With corte 0 the whole value is below one unit and its first digit decides: 0.5 at 0
            // places gives "1". With corte below 0 the value is under a tenth of a unit and
            // becomes 0.
            subir = corte == 0 && d.digitos[0] >= '5';
        }
        if (subir) {
            int i = static_cast<int>(entero.size()) - 1;
            // Carry: trailing nines become zeros, and "999" plus one becomes "1000".
            for (; i >= 0 && entero[static_cast<size_t>(i)] == '9'; --i)
                entero[static_cast<size_t>(i)] = '0';
            if (i < 0)
                entero.insert(entero.begin(), '1');
            else
                ++entero[static_cast<size_t>(i)];
        }
    }
    const size_t primero = entero.find_first_not_of('0');
    // Leading zeros are dropped ("007" gives "7"), and all zeros give "0".
    return primero == std::string::npos ? std::string("0") : entero.substr(primero);
}

// The decimal as ten-thousandths; empty when it does not fit.
std::optional<qint64> diezmilesimosDe(const Decimal &d)
{
    const std::string digitos = escalarRedondeando(d, 4);
    qint64 valor = 0;
    const auto [fin, error] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor);
    // A huge exponent gives a digit string that from_chars cannot fit into qint64, and the result
    // is then empty.
    if (error != std::errc() || fin != digitos.data() + digitos.size())
        return std::nullopt;
    // valor is never negative here, so negating it always fits.
    return d.negativo ? -valor : valor;
}

// Returns 1 for n of 0 or less; the callers here pass 0..4.
qint64 potenciaDiez(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// n / divisor, halves away from zero.
template <typename Entero>
Entero dividirRedondeando(Entero n, Entero divisor)
{
    Entero cociente = n / divisor;
    const Entero resto = n % divisor;
    // Half the divisor or more moves the quotient one step away from zero: n = -25 with divisor 10
    // gives -2 with remainder -5, and 10 >= 10 makes it -3.
    if ((resto < 0 ? -resto : resto) * 2 >= divisor)
        cociente += n < 0 ? -1 : 1;
    return cociente;
}

// A 128-bit result back in 64 bits, refusing what does not fit.
qint64 ajustado(__int128 valor)
{
    if (valor > std::numeric_limits<qint64>::max() || valor < std::numeric_limits<qint64>::min())
        Monto::desbordado();
    return static_cast<qint64>(valor);
}

int decimalesMonto(int decimales)
{
    // Clamps to 0..4, so 6 acts as 4 and -1 as 0.
    return decimales < 0 ? 0 : (decimales > 4 ? 4 : decimales);
}

}  // namespace

void Monto::desbordado()
{
    throw ErrorConversion(kTextoImporteDemasiadoGrande);
}

double RedondearDecimales(int decimales, double valor)
{
    // Zero and non-finite values come back as they are, so -0.0 keeps its sign.
    if (!std::isfinite(valor) || valor == 0)
        return valor;
    const Decimal d = decimalDeDouble(valor);
    // Builds a text such as "235e-2" and reads it back, so the result is the double nearest the
    // rounded decimal.
    const std::string texto = escalarRedondeando(d, decimales) + 'e' + std::to_string(-decimales);
    double resultado = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), resultado);
    // The sign is put back only when the result is not zero, so -0.001 rounded to 2 places gives
    // 0, not -0.
    return d.negativo && resultado != 0 ? -resultado : resultado;
}

Monto Monto::desdeDouble(double valor)
{
    if (!std::isfinite(valor))
        throw ErrorConversion(QStringLiteral("El importe no es un número."));
    // 0.1 reads as digitos "1" and exponente -1, and scaling by 10^4 gives 1000 ten-thousandths.
    const std::optional<qint64> diezmilesimos = diezmilesimosDe(decimalDeDouble(valor));
    if (!diezmilesimos)
        throw ErrorConversion(QStringLiteral("El importe %1 es demasiado grande.").arg(valor));
    return Monto(*diezmilesimos);
}

std::optional<Monto> Monto::desdeTexto(const QString &texto)
{
    // toLatin1 turns characters outside Latin-1 into '?', which leerDecimal then refuses.
    const QByteArray ascii = texto.toLatin1();
    // Exponents are not allowed in typed texts, so "1e3" is refused.
    const std::optional<Decimal> d = leerDecimal(std::string_view(ascii.constData(), ascii.size()), false);
    if (!d)
        return std::nullopt;
    const std::optional<qint64> diezmilesimos = diezmilesimosDe(*d);
    if (!diezmilesimos)
        return std::nullopt;
    return Monto(*diezmilesimos);
}

Monto Monto::desdeValorBase(const QVariant &valor)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Integer columns are scaled exactly; desdeEntero raises the overflow error when the
        // product does not fit.
        return desdeEntero(valor.toLongLong());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString texto = valor.toString().trimmed();
        // A blank text reads as zero, the same as NULL.
        if (texto.isEmpty())
            return {};
        if (const std::optional<Monto> monto = desdeTexto(texto))
            return *monto;
        throw ErrorConversion(QStringLiteral("\"%1\" no es un importe válido.").arg(texto));
    }
    default:
        return desdeDouble(valor.toDouble());
    }
}

double Monto::aDouble() const
{
    return static_cast<double>(m_valor) / kEscala;
}

Monto Monto::redondeado(int decimales) const
{
    const qint64 paso = potenciaDiez(4 - decimalesMonto(decimales));
    // At 2 places paso is 100: 23450 (2.345) gives 234.5, rounded to 235, then times 100 is 23500.
    return Monto(dividirRedondeando(m_valor, paso) * paso);
}

QString Monto::texto(int decimales) const
{
    decimales = decimalesMonto(decimales);
    const qint64 valor = redondeado(decimales).m_valor;
    // Negating in unsigned arithmetic also handles the lowest qint64, which has no positive
    // counterpart.
    const quint64 absoluto = valor < 0 ? 0 - static_cast<quint64>(valor) : static_cast<quint64>(valor);
    QString resultado = (valor < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / kEscala);
    if (decimales > 0) {
        // For 23500 at 2 places: the integer part is 2 and the fraction is 3500 / 100 = 35, giving
        // "2.35". The field width pads a fraction of 5 to "05".
        const quint64 fraccion = (absoluto % kEscala) / static_cast<quint64>(potenciaDiez(4 - decimales));
        resultado += QLatin1Char('.') + QStringLiteral("%1").arg(fraccion, decimales, 10, QLatin1Char('0'));
    }
    return resultado;
}

QString Monto::textoCorto() const
{
    QString resultado = texto(4);
    // Zeros are stripped only after a point, so "100" keeps them. "0.1250" becomes "0.125", and
    // "5.0000" becomes "5." and then "5".
    while (resultado.endsWith(QLatin1Char('0')) && resultado.contains(QLatin1Char('.')))
        resultado.chop(1);
    if (resultado.endsWith(QLatin1Char('.')))
        resultado.chop(1);
    return resultado;
}

Monto Monto::porcentaje(Monto porcentaje) const
{
    // Ten-thousandths times ten-thousandths of a percent: 10^4 x 100 too many.
    const __int128 producto = static_cast<__int128>(m_valor) * porcentaje.m_valor;
    // For example, 1000.00 (10,000,000) at 3.5% (35,000): the product 350,000,000,000 divided by
    // 1,000,000 gives 350,000, which is 35.00.
    return Monto(ajustado(dividirRedondeando<__int128>(producto, kEscala * 100)));
}

Monto CentavosDeFraccion(__int128 numerador, __int128 denominador)
{
    // 100 ten-thousandths make one cent.
    constexpr qint64 kPorCentavo = Monto::kEscala / 100;
    // Dividing by denominador x 100 gives cents in one rounding: 1,000,000 / 3 ten-thousandths is
    // 3333.33 cents, which becomes 3333 cents, stored as 333,300 (33.33).
    const __int128 centavos = dividirRedondeando<__int128>(numerador, denominador * kPorCentavo);
    return Monto::desdeDiezmilesimos(ajustado(centavos * kPorCentavo));
}

}  // namespace tenvora
