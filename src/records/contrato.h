#pragma once

#include "core/monto.h"
#include "records/codigoscontrato.h"
#include "records/montoalquiler.h"
#include "records/periodo.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tenvora {

class BaseDatos;

// A lease contract with its rent schedule and its rent periods. Fields carry
// the names of the contratos columns they are read from (idinquilino1 is the
// column idinquilino). Dates are stored texts yyyymmdd; fecha_resicion is
// empty when the contract was not rescinded.
//
// `periodos` is built from the dates by construirPeriodos(): the loaders do
// it, and whoever changes the dates calls it again.
class TContrato {
public:
    qint64 id = 0;
    qint64 idinmueble = 0;
    qint64 idinquilino1 = 0;
    qint64 idinquilino2 = 0;
    qint64 idgarante1 = 0;
    qint64 idgarante2 = 0;
    qint64 idgarante3 = 0;
    QString fecha_comienzo;
    QString fecha_vencimiento;
    QString fecha_resicion;
    QString dia_vencimiento_pago;
    std::vector<TMontoAlquiler> montos_alquiler;
    Monto monto_admin;
    Monto monto_punitorios;
    TipoMontoAdmin tipo_monto_admin = TipoMontoAdmin::PorcentajeAlquiler;
    TipoMontoPunitorios tipo_monto_punitorios = TipoMontoPunitorios::PorcentajeDiario;
    TipoFactura tipo_factura_honorarios = TipoFactura::Ninguna;
    qint32 factura_electronica = 0;
    QString notas;
    QString codigo_interno;
    QString codigo_interno_2;
    TipoReciboInquilino tipo_recibo_inquilino = TipoReciboInquilino::Provisorio;
    TipoReciboPropietario tipo_recibo_propietario = TipoReciboPropietario::AlquilerMenosHonorarios;
    qint32 deposito_garantia = 0;
    QString deposito_garantia_moneda;
    QString deposito_garantia_moneda_simbolo;
    QString moneda;
    QString moneda_simbolo;
    bool pago_asegurado = false;
    TipoIndice usa_icl = TipoIndice::Ninguno;
    qint32 frecuencia_indexacion = 0;
    qint32 resaltar = 0;
    std::vector<TPeriodo> periodos;

    // One period per month from the start month to the end month; a final
    // month that the end cuts off before its start day gets none. Raises
    // ErrorConversion when fecha_comienzo or fecha_vencimiento is not a date.
    void construirPeriodos();

    // First and last day of the period that begins in month `periodo`.
    // A start on the 29th to 31st moves back to the month's last day where
    // that day does not exist; a period ends the day before the next one
    // begins, and never after fecha_vencimiento. Raise ErrorConversion.
    QString getFechaInicioPeriodo(const QString &periodo) const;
    QString getFechaFinPeriodo(const QString &periodo) const;

    // Instalment of the month of a stored date, days ignored: 1 for the start
    // month, 0 for the month before. Raises ErrorConversion.
    int GetCuota(const QString &fecha) const;
    // Lookups among the periods; -1, "-1" or null when none matches.
    int GetCuotaFromFecha(const QString &fecha) const;
    int GetCuotaFromPeriodo(const QString &periodo) const;
    QString GetPeriodoFromCuota(int cuota) const;
    QString GetPeriodoFromFecha(const QString &fecha) const;
    const TPeriodo *GetTPeriodoFromCuota(int cuota) const;
    int GetTotalPeriodos() const { return static_cast<int>(periodos.size()); }
    // 0: no such period; 1: a period after the rescission; 2: a period in force.
    int esPeriodoValido(const QString &periodo) const;
    // The same from the dates alone, without the periods built (0 for dates
    // that cannot be read): what a list of every contract asks of one month.
    int validezPeriodo(const QString &periodo) const;

    // Running today (Reloj): begun, not past fecha_vencimiento and not past
    // a fecha_resicion.
    bool estaActivo() const;
    // Not ended: what lists and filters call an active contract (it may not
    // have begun yet).
    bool noTerminado() const;

    // The range that covers an instalment; 0 when none does.
    qint32 GetMontoAlquiler(int cuota) const;
    qint32 GetMontoAlquilerOriginal(int cuota) const;
    qint32 GetMontoAlquilerDescuento(int cuota) const;
    // The fee of an instalment's rent (no late interest is known here).
    Monto GetMontoHonorarios(int cuota) const;
    // 0 for an empty schedule; the common length when all ranges have one; -1 otherwise.
    int GetFrecuenciaDeMontosAlquiler() const;
    // True when the instalment after the one of `periodo` exists and has another rent.
    bool siguienteCuotaCambiaMonto(const QString &periodo) const;
    // The earliest mes_pago of the contract's settlements; empty when there are none.
    QString GetPrimerPeriodoCargado(BaseDatos &db) const;

    friend bool operator==(const TContrato &, const TContrato &) = default;

private:
    const TMontoAlquiler *rangoDeCuota(int cuota) const;
    const TPeriodo *periodoDeFecha(const QString &fecha) const;
    const TPeriodo *periodoDeClave(const QString &periodo) const;
};

// The contract's folder code as titles show it: codigo_interno, and " / "
// and codigo_interno_2 when that is not blank.
QString CodigoInternoCompleto(const TContrato &contrato);

// The due date (yyyymmdd) of one rent period of the contract. Raises
// ErrorConversion when the contract's start date or due day cannot make one.
QString FechaVencimientoPeriodoContrato(const QString &periodo, const TContrato &contrato);

}  // namespace tenvora
