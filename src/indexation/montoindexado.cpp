#include "indexation/montoindexado.h"

#include "core/errorconversion.h"

#include <charconv>
#include <cmath>

namespace tenvora {

namespace {

// digitos x 10^exponente.
struct Decimal {
    __int128 digitos = 0;
    int exponente = 0;
};

// The double's shortest text ("2.325e+00") read back as an exact decimal.
Decimal decimalDe(double valor)
{
    char texto[64];
    const char *fin = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific).ptr;
    Decimal d;
    const char *c = texto;
    const bool negativo = *c == '-';
    if (negativo)
        ++c;
    bool decimales = false;
    for (; c < fin && *c != 'e'; ++c) {
        if (*c == '.') {
            decimales = true;
            continue;
        }
        d.digitos = d.digitos * 10 + (*c - '0');
        if (decimales)
            --d.exponente;
    }
    int potencia = 0;
    if (c < fin)
        std::from_chars(c[1] == '+' ? c + 2 : c + 1, fin, potencia);
    d.exponente += potencia;
    if (negativo)
        d.digitos = -d.digitos;
    return d;
}

__int128 potenciaDiez(int n)
{
    __int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

[[noreturn]] void demasiadoGrande()
{
    throw ErrorConversion(kTextoImporteDemasiadoGrande);
}

}  // namespace

Monto MontoIndexado(Monto base, double coeficiente)
{
    if (!std::isfinite(coeficiente))
        throw ErrorConversion(QStringLiteral("El coeficiente de indexación no es un número."));
    if (base.esCero() || coeficiente == 0)
        return Monto();
    constexpr qint64 kMaximoUnidades = Monto::kMaximoDiezmilesimos / Monto::kEscala;
    // A first look in doubles keeps the exact product below inside 128 bits:
    // at most 16 digits of ten-thousandths times 17 of the coefficient.
    if (std::abs(base.aDouble() * coeficiente) > 2.0 * kMaximoUnidades)
        demasiadoGrande();
    const Decimal c = decimalDe(coeficiente);
    __int128 numerador = static_cast<__int128>(base.diezmilesimos()) * c.digitos;
    int escala = 4 - c.exponente;  // numerador / 10^escala is the result in units
    if (escala < 0) {
        numerador *= potenciaDiez(-escala);
        escala = 0;
    }
    if (escala > 37)
        return Monto();  // far below half a unit
    const __int128 denominador = potenciaDiez(escala);
    __int128 unidades = numerador / denominador;
    const __int128 resto = numerador % denominador;
    const __int128 dobleResto = 2 * (resto < 0 ? -resto : resto);
    if (dobleResto > denominador || (dobleResto == denominador && unidades % 2 != 0))
        unidades += numerador < 0 ? -1 : 1;
    if (unidades > kMaximoUnidades || unidades < -kMaximoUnidades)
        demasiadoGrande();
    return Monto::desdeEntero(static_cast<qint64>(unidades));
}

}  // namespace tenvora
