/*
 * Keeps the range dialog's boxes as text and turns them into numbers only when needed, through
 * entero(). The price and discount setters and aplicarPorcentaje all go through
 * recalcularPrecioFinal, so the final price always matches the current boxes. aceptar() checks the
 * boxes and stores the result in m_ultimo and m_rango, which mensaje() and rango() then report.
 */
#include "records/modelonuevoperiodo.h"

#include "core/entradas.h"

#include <limits>

namespace tenvora {

// Shown as it stands; each "\r" is a line of the note.
const QString ModeloNuevoPeriodo::kNota = QStringLiteral(
    "Estamos adaptando el sistema para\rfuncionar acorde con la nueva \r\"Ley de alquileres - 27551\".\r\r"
    "Próximamente, los montos de alquiler\rde los periodos anuales se calcularán\ren base al índice que corresponda.");

ModeloNuevoPeriodo::ModeloNuevoPeriodo(int desde) : m_desde(QString::number(desde)) {}

ModeloNuevoPeriodo ModeloNuevoPeriodo::paraModificar(const TMontoAlquiler &rango)
{
    // The model starts from cuota_desde; m_modificar then makes setHasta ignore edits, so both
    // instalment boxes stay as stored.
    ModeloNuevoPeriodo modelo(rango.cuota_desde);
    modelo.m_modificar = true;
    modelo.m_hasta = QString::number(rango.cuota_hasta);
    // The price box gets monto_inicial, the rent before the discount, not precio. The final price
    // is then rebuilt as monto_inicial - descuento.
    modelo.m_precio = QString::number(rango.monto_inicial);
    modelo.m_descuento = QString::number(rango.descuento);
    modelo.recalcularPrecioFinal();
    return modelo;
}

std::optional<qint32> ModeloNuevoPeriodo::entero(const QString &texto)
{
    const std::optional<qint64> valor = EnteroDeTexto(texto);
    // Rejects text EnteroDeTexto cannot read and values above the int32 maximum, so every later
    // sum or difference stays within qint32.
    if (!valor || *valor > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(*valor);
}

void ModeloNuevoPeriodo::setHasta(const QString &texto)
{
    // Ignored in modification mode, so a locked "Hasta" cannot be changed by the window or the
    // command line.
    if (hastaEditable())
        m_hasta = texto;
}

void ModeloNuevoPeriodo::setPrecio(const QString &texto)
{
    m_precio = texto;
    recalcularPrecioFinal();
}

void ModeloNuevoPeriodo::setDescuento(const QString &texto)
{
    m_descuento = texto;
    recalcularPrecioFinal();
}

void ModeloNuevoPeriodo::recalcularPrecioFinal()
{
    // Both are whole non-negative int32 values here, so the difference fits.
    m_precioFinal = QString::number(entero(m_precio).value_or(0) - entero(m_descuento).value_or(0));
}

bool ModeloNuevoPeriodo::aplicarPorcentaje()
{
    const std::optional<qint32> precio = entero(m_precio);
    const std::optional<Monto> porcentaje = Monto::desdeTexto(m_porcentaje.trimmed());
    // A negative percentage, an empty box or an unreadable price changes nothing and returns
    // false.
    if (!precio || !porcentaje || *porcentaje < Monto())
        return false;
    // price x (percentage in ten-thousandths) / (100 x 10000), halves up, exactly.
    const __int128 producto = static_cast<__int128>(*precio) * porcentaje->diezmilesimos();
    const __int128 divisor = 100 * Monto::kEscala;
    // Adding half the divisor before dividing rounds halves up. Price 5 at 10% is 500000 / 1000000
    // = 0.5, which becomes (1000000 + 1000000) / 2000000 = 1.
    const __int128 descuento = (producto * 2 + divisor) / (divisor * 2);
    if (descuento > std::numeric_limits<qint32>::max())
        return false;
    // Goes through setDescuento so the final price follows the new discount.
    setDescuento(QString::number(static_cast<qint32>(descuento)));
    return true;
}

ModeloNuevoPeriodo::Resultado ModeloNuevoPeriodo::aceptar()
{
    // Cleared first so that a failed accept never leaves the range of an earlier success.
    m_rango.reset();
    const std::optional<qint32> desde = entero(m_desde);
    const std::optional<qint32> hasta = entero(m_hasta);
    const std::optional<qint32> precio = entero(m_precio);
    const std::optional<qint32> descuento = entero(m_descuento);
    // Checks run in this order and only the first failure is reported. hasta equal to desde (one
    // instalment) and a discount equal to the price (final 0) both pass.
    if (!desde || !hasta || !precio || !descuento)
        m_ultimo = Resultado::Incompleto;
    else if (*hasta < *desde)
        m_ultimo = Resultado::RangoIncorrecto;
    else if (*precio < *descuento)
        m_ultimo = Resultado::DescuentoMayor;
    else {
        m_ultimo = Resultado::Aceptado;
        // Field order is desde, hasta, charged price, discount, rent before discount: 1..12, price
        // 1000, discount 100 gives {1, 12, 900, 100, 1000}.
        m_rango = TMontoAlquiler{*desde, *hasta, *precio - *descuento, *descuento, *precio};
    }
    return m_ultimo;
}

QString ModeloNuevoPeriodo::mensaje() const
{
    switch (m_ultimo) {
    case Resultado::RangoIncorrecto:
        return kRangoIncorrecto;
    case Resultado::DescuentoMayor:
        return kDescuentoMayor;
    // Incompleto and Aceptado have no message.
    default:
        return {};
    }
}

}  // namespace tenvora
