#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace tenvora {

// Rounds to `decimales` places, halves away from zero, on the decimal value
// the double stands for: 2.345 gives 2.35 although the nearest binary double
// is a little below 2.345. All money is rounded here with decimales = 2.
// A value that is not finite comes back unchanged.
double RedondearDecimales(int decimales, double valor);

// Settlement amounts and fee parameters: a signed count of ten-thousandths.
// Sums and comparisons are exact; doubles only come in from the database's
// floating-point columns and go out to places that store doubles.
class Monto {
public:
    static constexpr qint64 kEscala = 10000;

    constexpr Monto() = default;
    static constexpr Monto desdeDiezmilesimos(qint64 diezmilesimos) { return Monto(diezmilesimos); }
    static constexpr Monto desdeEntero(qint64 unidades) { return Monto(unidades * kEscala); }
    // The double's decimal value times 10000, rounded halves away from zero.
    // Raises ErrorConversion when it is not finite or does not fit.
    static Monto desdeDouble(double valor);
    // A decimal text with a full stop ("-1234.5"); more than four decimals are
    // rounded. Empty when the text is not such a number.
    static std::optional<Monto> desdeTexto(const QString &texto);
    // A database value: NULL reads as 0, integers exactly, texts as decimal
    // text, anything else through desdeDouble. Raises ErrorConversion for a
    // text that is not a number.
    static Monto desdeValorBase(const QVariant &valor);

    constexpr qint64 diezmilesimos() const { return m_valor; }
    double aDouble() const;
    // Rounded to `decimales` places (0..4), halves away from zero.
    Monto redondeado(int decimales = 2) const;
    // Full stop, exactly `decimales` places (0..4) after rounding; no locale.
    QString texto(int decimales = 2) const;
    // Full stop, up to four places without trailing zeros ("5", "0.125"),
    // for boxes that show a rate as it was typed.
    QString textoCorto() const;

    constexpr bool esCero() const { return m_valor == 0; }
    friend constexpr auto operator<=>(Monto, Monto) = default;
    friend constexpr bool operator==(Monto, Monto) = default;

    constexpr Monto operator-() const { return Monto(-m_valor); }
    constexpr Monto &operator+=(Monto otro) { m_valor += otro.m_valor; return *this; }
    constexpr Monto &operator-=(Monto otro) { m_valor -= otro.m_valor; return *this; }
    friend constexpr Monto operator+(Monto a, Monto b) { return a += b; }
    friend constexpr Monto operator-(Monto a, Monto b) { return a -= b; }
    friend constexpr Monto operator*(Monto a, qint64 n) { return Monto(a.m_valor * n); }
    friend constexpr Monto operator*(qint64 n, Monto a) { return Monto(a.m_valor * n); }

    // porcentaje % of this amount, rounded to ten-thousandths halves away
    // from zero (commission and late interest on a rent).
    Monto porcentaje(Monto porcentaje) const;

private:
    constexpr explicit Monto(qint64 valor) : m_valor(valor) {}
    qint64 m_valor = 0;
};

// The exact fraction numerador / denominador of ten-thousandths rounded to
// cents, halves away from zero: fees and interest worked out from their rates
// without an intermediate rounding.
Monto CentavosDeFraccion(__int128 numerador, __int128 denominador);

}  // namespace tenvora
