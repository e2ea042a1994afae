/*
 * Maps an integer bill state to its button label, caption, colour keys and "presented" text, and
 * parses comma-separated state lists. SeleccionEstadoTasa splits a state into a button and a
 * receipt flag, so PresentadoComprobanteEmitido is the Presentado button with the flag set;
 * estado() joins the two back together.
 */
#include "records/estadotasa.h"

#include <QStringList>

namespace tenvora {

QString EstadoTasa::boton(int estado)
{
    // Both presented states share one label; any unknown value gives an empty string.
    switch (estado) {
    case Deshabilitado:
        return QStringLiteral("Deshabilitado");
    case DebePresentar:
        return QStringLiteral("Debe Presentar");
    case Presentado:
    case PresentadoComprobanteEmitido:
        return QStringLiteral("Presentado por Inquilino");
    case Entregado:
        return QStringLiteral("Entregado al Propietario");
    default:
        return {};
    }
}

QString EstadoTasa::caption(int estado)
{
    // Only the receipt-issued state adds text in parentheses after the shared label.
    if (estado == PresentadoComprobanteEmitido)
        return boton(estado) + QStringLiteral(" (") + textoComprobanteEmitido() + QLatin1Char(')');
    return boton(estado);
}

std::optional<ColorIni> EstadoTasa::claveFondo(int estado)
{
    // Deshabilitado and unknown values have no colour key.
    switch (estado) {
    case DebePresentar:
        return ColorIni::RecibosDebe;
    case Presentado:
        return ColorIni::RecibosPresentado1;
    case PresentadoComprobanteEmitido:
        return ColorIni::RecibosPresentado2;
    case Entregado:
        return ColorIni::RecibosEntregado;
    default:
        return std::nullopt;
    }
}

std::optional<ColorIni> EstadoTasa::claveLetra(int estado)
{
    switch (estado) {
    case DebePresentar:
        return ColorIni::LetraRecibosDebe;
    case Presentado:
        return ColorIni::LetraRecibosPresentado1;
    case PresentadoComprobanteEmitido:
        return ColorIni::LetraRecibosPresentado2;
    case Entregado:
        return ColorIni::LetraRecibosEntregado;
    default:
        return std::nullopt;
    }
}

std::optional<EstadoTasa::Colores> EstadoTasa::colores(const ConfiguracionLocal &config, int estado)
{
    const auto fondo = claveFondo(estado);
    const auto letra = claveLetra(estado);
    // claveFondo and claveLetra cover the same states, so for any state either both keys exist or
    // neither does.
    if (!fondo || !letra)
        return std::nullopt;
    return Colores{config.color(*fondo), config.color(*letra)};
}

QString EstadoTasa::presentado(int estado)
{
    // States that neither count as presented nor equal DebePresentar give empty text.
    if (cuentaComoPresentado(estado))
        return QStringLiteral("SI");
    if (estado == DebePresentar)
        return QStringLiteral("NO");
    return {};
}

std::vector<int> EstadoTasa::lista(const QString &estados)
{
    std::vector<int> resultado;
    // Empty parts are skipped, parts that fail toInt are dropped, and so are values valido
    // rejects. Order and repeats are kept; for example, "2, x,,2" gives 2 twice if 2 is valid.
    for (const QString &parte : estados.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int estado = parte.trimmed().toInt(&ok);
        if (ok && valido(estado))
            resultado.push_back(estado);
    }
    return resultado;
}

void SeleccionEstadoTasa::fijarBoton(int boton)
{
    // PresentadoComprobanteEmitido passed here becomes Deshabilitado, and the receipt flag is not
    // cleared; stored states go through fijarEstado.
    m_boton = (boton == EstadoTasa::DebePresentar || boton == EstadoTasa::Presentado || boton == EstadoTasa::Entregado)
                  ? boton
                  : EstadoTasa::Deshabilitado;
}

int SeleccionEstadoTasa::estado() const
{
    // The flag only counts while the Presentado button is chosen; with any other button it is
    // ignored.
    if (m_boton == EstadoTasa::Presentado && m_comprobante)
        return EstadoTasa::PresentadoComprobanteEmitido;
    return m_boton;
}

void SeleccionEstadoTasa::fijarEstado(int estado)
{
    // The flag is set first, so the merged state is passed to fijarBoton as plain Presentado.
    m_comprobante = estado == EstadoTasa::PresentadoComprobanteEmitido;
    fijarBoton(m_comprobante ? EstadoTasa::Presentado : estado);
}

}  // namespace tenvora
