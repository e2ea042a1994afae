#pragma once

#include "core/moneda.h"
#include "core/monto.h"
#include "records/codigoscontrato.h"

#include <QString>

#include <optional>

namespace tenvora {

class TContrato;

// The boxes of the contract editor that take what the user types or picks
// freely, as they stand: texts untrimmed, dates as shown (dd/mm/yyyy, empty
// for none), choices as positions in their lists. Reading them into the
// stored columns is here; whether they may be saved is ValidacionContrato's.
struct CajasContrato {
    // " Datos Contrato ".
    QString fechaComienzo;
    QString fechaVencimiento;
    QString fechaRescision;
    QString codigoInterno;
    QString codigoInterno2;
    QString diaVencimientoPago;

    // Receipt layouts are 0-based positions in the lists of
    // ConfiguracionLocal; the stored value is position + 1.
    int tipoReciboInquilino = 0;
    int tipoReciboPropietario = 0;
    bool pagoAsegurado = false;
    bool alarmaActiva = true;

    // " Montos Contrato ".
    QString deposito;  // whole units, digits only
    TMoneda monedaDeposito;
    TMoneda moneda;
    QString montoAdmin;  // as typed (ReglaEntrada::ImporteCentavos)
    TipoMontoAdmin tipoMontoAdmin = TipoMontoAdmin::PorcentajeAlquiler;
    QString montoPunitorios;
    TipoMontoPunitorios tipoMontoPunitorios = TipoMontoPunitorios::PorcentajeDiario;

    // A new contract's boxes: the office's receipt layouts (stored values)
    // and its currency for the rent and the deposit.
    static CajasContrato nuevas(int tipoReciboInquilino, int tipoReciboPropietario, const TMoneda &monedaOficina);
    // The boxes of a stored contract; the alarm is not one of its columns.
    static CajasContrato deContrato(const TContrato &contrato);
    // Writes the boxes into the contract's columns: dates stored when
    // readable, an unreadable fee as -1, an unreadable deposit as 0.
    void escribirEn(TContrato &contrato) const;

    // The boxes read; empty when blank, unreadable or beyond the limits.
    std::optional<Monto> honorarios() const;
    std::optional<Monto> punitorios() const;
    std::optional<int> diaDePago() const;
    std::optional<int> depositoEntero() const;
    // A fee box holds an amount beyond the largest the program takes.
    bool importeDemasiadoGrande() const;
};

}  // namespace tenvora
