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
//
// Arithmetic never wraps around: a result that does not fit raises
// ErrorConversion with kTextoImporteDemasiadoGrande. Amounts typed by the
// user are limited to kMaximo (see ImporteDeTexto), far enough below the
// 64-bit limit that every sum the program makes of them stays exact.
class Monto {
public:
    static constexpr qint64 kEscala = 10000;

    constexpr Monto() = default;
    static constexpr Monto desdeDiezmilesimos(qint64 diezmilesimos) { return Monto(diezmilesimos); }
    static constexpr Monto desdeEntero(qint64 unidades) { return Monto(unidades) * kEscala; }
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
    // Within what a box accepts: -kMaximo to kMaximo.
    constexpr bool enLimite() const { return m_valor >= -kMaximoDiezmilesimos && m_valor <= kMaximoDiezmilesimos; }
    friend constexpr auto operator<=>(Monto, Monto) = default;
    friend constexpr bool operator==(Monto, Monto) = default;

    constexpr Monto operator-() const { return Monto(0) - *this; }
    constexpr Monto &operator+=(Monto otro)
    {
        if (__builtin_add_overflow(m_valor, otro.m_valor, &m_valor))
            desbordado();
        return *this;
    }
    constexpr Monto &operator-=(Monto otro)
    {
        if (__builtin_sub_overflow(m_valor, otro.m_valor, &m_valor))
            desbordado();
        return *this;
    }
    friend constexpr Monto operator+(Monto a, Monto b) { return a += b; }
    friend constexpr Monto operator-(Monto a, Monto b) { return a -= b; }
    friend constexpr Monto operator*(Monto a, qint64 n)
    {
        qint64 producto = 0;
        if (__builtin_mul_overflow(a.m_valor, n, &producto))
            desbordado();
        return Monto(producto);
    }
    friend constexpr Monto operator*(qint64 n, Monto a) { return a * n; }

    // porcentaje % of this amount, rounded to ten-thousandths halves away
    // from zero (commission and late interest on a rent).
    Monto porcentaje(Monto porcentaje) const;

    // 999999999999.99: the largest amount a box takes, the same limit the
    // amount in words has.
    static constexpr qint64 kMaximoDiezmilesimos = 9999999999999900;
    static const Monto kMaximo;

    // Raises the overflow error; out of line so the arithmetic stays small.
    [[noreturn]] static void desbordado();

private:
    constexpr explicit Monto(qint64 valor) : m_valor(valor) {}
    qint64 m_valor = 0;
};

inline constexpr Monto Monto::kMaximo = Monto::desdeDiezmilesimos(Monto::kMaximoDiezmilesimos);

// What the user is told when an amount or a sum of amounts is too large.
inline const QString kTextoImporteDemasiadoGrande = QStringLiteral("El importe es demasiado grande.");

// The exact fraction numerador / denominador of ten-thousandths rounded to
// cents, halves away from zero: fees and interest worked out from their rates
// without an intermediate rounding.
Monto CentavosDeFraccion(__int128 numerador, __int128 denominador);

}  // namespace tenvora
