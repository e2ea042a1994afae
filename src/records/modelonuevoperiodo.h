#pragma once

#include "records/montoalquiler.h"

#include <QString>

#include <optional>

namespace tenvora {

// The state of the range dialog " Nuevo Periodo " without its window: the
// boxes' texts, the final price kept as price - discount, the "%" button and
// the checks of "Aceptar". Opened for a new range ("Desde" fixed by the
// caller) or, captioned "Modificando Montos", for the amounts of an existing
// one with both instalment boxes locked.
class ModeloNuevoPeriodo {
public:
    enum class Resultado { Incompleto, RangoIncorrecto, DescuentoMayor, Aceptado };

    static inline const QString kTitulo = QStringLiteral(" Nuevo Periodo ");
    static inline const QString kTituloModificar = QStringLiteral("Modificando Montos");
    static inline const QString kRangoIncorrecto = QStringLiteral("Rango de cuotas incorrecto");
    static inline const QString kDescuentoMayor = QStringLiteral("Descuento es mayor que Alquiler");
    // Line breaks at "\r", as the dialog's note is written.
    static const QString kNota;

    explicit ModeloNuevoPeriodo(int desde);
    static ModeloNuevoPeriodo paraModificar(const TMontoAlquiler &rango);

    QString titulo() const { return m_modificar ? kTituloModificar : kTitulo; }
    bool hastaEditable() const { return !m_modificar; }

    const QString &desde() const { return m_desde; }
    const QString &hasta() const { return m_hasta; }
    const QString &precio() const { return m_precio; }
    const QString &descuento() const { return m_descuento; }
    const QString &porcentaje() const { return m_porcentaje; }
    const QString &precioFinal() const { return m_precioFinal; }

    void setHasta(const QString &texto);
    // Each change of the price or the discount recomputes the final price.
    void setPrecio(const QString &texto);
    void setDescuento(const QString &texto);
    void setPorcentaje(const QString &texto) { m_porcentaje = texto; }

    // "%": discount = price x percentage / 100 to the nearest unit, when both
    // are filled. False (nothing changed) otherwise.
    bool aplicarPorcentaje();

    // "Aceptar": Incompleto (nothing to say) unless the four numeric boxes
    // hold whole numbers; then the range checks with their messages.
    Resultado aceptar();
    QString mensaje() const;  // the error of the last aceptar(); empty when none
    const std::optional<TMontoAlquiler> &rango() const { return m_rango; }

    // A box's whole number; empty when it is not one that fits.
    static std::optional<qint32> entero(const QString &texto);

private:
    void recalcularPrecioFinal();

    bool m_modificar = false;
    QString m_desde;
    QString m_hasta;
    QString m_precio = QStringLiteral("0");
    QString m_descuento = QStringLiteral("0");
    QString m_porcentaje;
    QString m_precioFinal = QStringLiteral("0");
    Resultado m_ultimo = Resultado::Incompleto;
    std::optional<TMontoAlquiler> m_rango;
};

}  // namespace tenvora
