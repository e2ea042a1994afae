#pragma once

#include "records/estadotasa.h"
#include "records/tasacontrato.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace tenvora {

// The choices of "Seleccionar Meses Servicios": each replaces the selection.
enum class PresetMeses { Todos, Impares, Pares, Ninguno };

struct OpcionPresetMeses {
    PresetMeses preset;
    QString texto;
};
// In the order the window lists them.
const std::vector<OpcionPresetMeses> &OpcionesPresetMeses();
// The months (1..12) a choice selects.
QList<int> MesesDePreset(PresetMeses preset);

// The slot editor ("Tasa Contrato") without its window: the working copy of
// one service of a contract. Nothing is written to the database; Aceptar
// hands the edited service back to the contract editor.
class TasaContratoModelo {
public:
    TasaContratoModelo(TTasaContrato tasa, QString nombreTasa);

    const QString &nombreTasa() const { return m_nombre; }
    const TTasaContrato &original() const { return m_tasa; }

    // " Periodicidad ": months 1..12.
    bool mesSeleccionado(int mes) const;
    void seleccionarMes(int mes, bool seleccionado);
    QList<int> mesesSeleccionados() const;
    void aplicarPreset(PresetMeses preset);

    // " Estado Inicial de la Tasa ".
    SeleccionEstadoTasa &estado() { return m_estado; }
    const SeleccionEstadoTasa &estado() const { return m_estado; }

    // " Valor Fijo Automático  - Adicional al Inquilino ".
    const QString &montoTexto() const { return m_monto; }
    void fijarMontoTexto(const QString &texto) { m_monto = texto; }
    const QString &detalle() const { return m_detalle; }
    void fijarDetalle(const QString &texto) { m_detalle = texto; }
    // true: "Esta tasa la paga la Inmobiliaria" (the owner is discounted too).
    bool pagaInmobiliaria() const { return m_pagaInmobiliaria; }
    void fijarPagaInmobiliaria(bool inmobiliaria) { m_pagaInmobiliaria = inmobiliaria; }

    // "Limpiar Formulario": amount 0, no detail, no months.
    void limpiar();

    // "Aceptar": the service with the selected months, the state, the amount
    // (0 when the box does not hold a number) and the trimmed detail.
    TTasaContrato aceptar() const;

    // The amount box's text for a stored amount ("0" for none).
    static QString textoMonto(double monto);
    // The box's text as an amount; 0 when it is not a number. Raises
    // ErrorConversion beyond the amount limit.
    static double montoDeTexto(const QString &texto);

    static QString textoAtencion();

private:
    TTasaContrato m_tasa;
    QString m_nombre;
    std::array<bool, 12> m_meses{};
    SeleccionEstadoTasa m_estado;
    QString m_monto;
    QString m_detalle;
    bool m_pagaInmobiliaria = false;
};

}  // namespace tenvora
