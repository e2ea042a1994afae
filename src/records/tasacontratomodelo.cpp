/*
 * Backs the slot editor for one contract service: month presets, a 12-flag month selection, and
 * the amount and detail kept as the text boxes hold them. The constructor copies the service and
 * loads the flags from its months. aceptar starts from that copy and overwrites months, state,
 * amount, detail and the office flag, so id, contract and kind stay as loaded.
 */
#include "records/tasacontratomodelo.h"

#include "core/entradas.h"

namespace tenvora {

const std::vector<OpcionPresetMeses> &OpcionesPresetMeses()
{
    static const std::vector<OpcionPresetMeses> opciones = {
        {PresetMeses::Todos, QStringLiteral("Todos los meses")},
        {PresetMeses::Impares, QStringLiteral("Bimestral - Meses Impares")},
        {PresetMeses::Pares, QStringLiteral("Bimestral - Meses Pares")},
        {PresetMeses::Ninguno, QStringLiteral("Ningún Mes")},
    };
    return opciones;
}

QList<int> MesesDePreset(PresetMeses preset)
{
    QList<int> meses;
    for (int mes = 1; mes <= 12; ++mes) {
        // Ninguno matches no month and gives an empty list; Impares gives 1, 3, 5, 7, 9 and 11.
        const bool entra = preset == PresetMeses::Todos || (preset == PresetMeses::Impares && mes % 2 == 1)
                           || (preset == PresetMeses::Pares && mes % 2 == 0);
        if (entra)
            meses << mes;
    }
    return meses;
}

TasaContratoModelo::TasaContratoModelo(TTasaContrato tasa, QString nombreTasa)
    : m_tasa(std::move(tasa)),
      m_nombre(std::move(nombreTasa)),
      m_estado(m_tasa.estado),
      m_monto(textoMonto(m_tasa.monto)),
      m_detalle(m_tasa.detalle),
      m_pagaInmobiliaria(m_tasa.aplicarDescuentoPropietario)
{
    // Loaded months outside 1..12 are ignored by seleccionarMes rather than indexing past the
    // array.
    for (const TIdValor &m : m_tasa.meses)
        seleccionarMes(m.id, true);
}

bool TasaContratoModelo::mesSeleccionado(int mes) const
{
    // The range check runs before indexing, so any out-of-range month reads as not selected.
    return mes >= 1 && mes <= 12 && m_meses[static_cast<size_t>(mes - 1)];
}

void TasaContratoModelo::seleccionarMes(int mes, bool seleccionado)
{
    if (mes >= 1 && mes <= 12)
        m_meses[static_cast<size_t>(mes - 1)] = seleccionado;
}

QList<int> TasaContratoModelo::mesesSeleccionados() const
{
    QList<int> meses;
    for (int mes = 1; mes <= 12; ++mes) {
        if (mesSeleccionado(mes))
            meses << mes;
    }
    return meses;
}

void TasaContratoModelo::aplicarPreset(PresetMeses preset)
{
    const QList<int> meses = MesesDePreset(preset);
    // Every flag is written, so a preset replaces the selection, and Ninguno clears it.
    for (int mes = 1; mes <= 12; ++mes)
        seleccionarMes(mes, meses.contains(mes));
}

void TasaContratoModelo::limpiar()
{
    // State and the office flag are kept; only amount, detail and months are reset.
    m_monto = textoMonto(0);
    m_detalle.clear();
    m_meses.fill(false);
}

TTasaContrato TasaContratoModelo::aceptar() const
{
    TTasaContrato tasa = m_tasa;
    // The months are passed in calendar order, and fijarMeses keeps that order.
    tasa.fijarMeses(mesesSeleccionados());
    tasa.estado = m_estado.estado();
    tasa.monto = montoDeTexto(m_monto);
    tasa.detalle = m_detalle.trimmed();
    tasa.aplicarDescuentoPropietario = m_pagaInmobiliaria;
    return tasa;
}

QString TasaContratoModelo::textoMonto(double monto)
{
    const Monto importe = Monto::desdeDouble(monto);
    // Zero shows as "0"; any other amount shows with 2 decimals through Monto::texto.
    return importe.esCero() ? QStringLiteral("0") : importe.texto(2);
}

double TasaContratoModelo::montoDeTexto(const QString &texto)
{
    const std::optional<Monto> importe = ImporteDeTexto(texto);
    // Text that does not parse becomes 0.0, the same as no fixed amount.
    return importe ? importe->aDouble() : 0.0;
}

QString TasaContratoModelo::textoAtencion()
{
    return QStringLiteral("Atención: \r------------\rUsar únicamente cuando se conocen \rlos importes a futuros y se "
                          "repiten.\r\rSe está configurando un valor FIJO\r(en los meses indicados)\rque se agrega de "
                          "forma \rautomática a las liquidaciones, \rcomo un gasto adicional al inquilino.");
}

}  // namespace tenvora
