/*
 * Checks typed text against one anchored pattern per ReglaEntrada and converts accepted text to
 * Monto or qint64. The patterns accept unfinished entries such as "", "-" or "12.", so they can
 * judge text while it is being typed.
 */
#include "core/entradas.h"

#include "core/errorconversion.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace tenvora {

namespace {

// The order must follow the ReglaEntrada values, because the enum value indexes this array.
constexpr std::array kPatrones = {
    "-?[0-9]*(\\.[0-9]*)?",       // Importe
    "-?[0-9]*(\\.[0-9]{0,2})?",   // ImporteCentavos
    "[0-9]*(\\.[0-9]*)?",         // Decimal
    "[0-9]{0,3}(\\.[0-9]{0,2})?", // Porcentaje
    "[0-9]*",                     // Digitos
};

const QRegularExpression &expresion(ReglaEntrada regla)
{
    // The expressions are compiled once, on first use.
    static const std::array<QRegularExpression, kPatrones.size()> expresiones = [] {
        std::array<QRegularExpression, kPatrones.size()> lista;
        for (std::size_t i = 0; i < kPatrones.size(); ++i)
            lista[i] = QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(kPatrones[i])));
        return lista;
    }();
    return expresiones.at(static_cast<std::size_t>(regla));
}

}  // namespace

bool AdmiteEntrada(ReglaEntrada regla, const QString &texto)
{
    return expresion(regla).match(texto).hasMatch();
}

QString PatronEntrada(ReglaEntrada regla)
{
    return QString::fromLatin1(kPatrones.at(static_cast<std::size_t>(regla)));
}

std::optional<Monto> ImporteDeTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    // A digit is required because the pattern also accepts "", "-" and ".".
    const bool tieneCifras = std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    if (!tieneCifras || !AdmiteEntrada(ReglaEntrada::Importe, t))
        return std::nullopt;
    const std::optional<Monto> importe = Monto::desdeTexto(t);
    // Digits that do not even fit in 64 bits are just as much too large.
    if (!importe || !importe->enLimite())
        throw ErrorConversion(kTextoImporteDemasiadoGrande);
    return importe;
}

std::optional<qint64> EnteroDeTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || !AdmiteEntrada(ReglaEntrada::Digitos, t))
        return std::nullopt;
    bool ok = false;
    const qint64 valor = t.toLongLong(&ok);
    // Digits beyond the 64-bit range make toLongLong fail, and then the result is empty.
    return ok ? std::optional<qint64>(valor) : std::nullopt;
}

}  // namespace tenvora
