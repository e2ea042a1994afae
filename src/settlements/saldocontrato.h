#pragma once

#include "core/monto.h"
#include "core/tablalista.h"
#include "settlements/liquidacion.h"

#include <QDate>
#include <QString>

#include <vector>

namespace tenvora {

class BaseDatos;
class TContrato;
class TotalesServiciosFijos;

// One month of the balance detail.
struct DetalleSaldoMes {
    int cuota = 0;
    QString periodo;      // yyyymm
    QString fechaInicio;  // yyyymmdd
    QString fechaFin;
    QString vencimiento;  // due date of the month's first row, settled or projected
    Monto total;          // what the month asks of the tenant
    Monto pagado;
    Monto saldo;          // total - pagado
};

// The contract's running balance: from its first settled month to the
// current month (or its last period), stopping at the first period after a
// rescission. A settled month counts by its rows; a month without rows by
// its rent and fixed services. Not available when the contract has no
// settled month or its first settled month is not one of its periods in force.
class SaldoContrato {
public:
    bool disponible = false;
    Monto saldo;
    std::vector<DetalleSaldoMes> detalle;  // months that ask or received something

    // The balance label: "Desactivado" when balances are switched off, "No
    // Disponible", or the symbol, a blank and the amount, with " (A favor del
    // inquilino)" when it is 0 or less.
    QString texto(bool mostrarSaldos, const QString &simboloMoneda) const;

    // The detail as its window, printout and CSV export list it: "Cuota",
    // "Período" (month name and year), "Fecha Inicio", "Fecha Fin", "Día
    // Vencimiento", then "Monto Total", "Monto Pagado" and "Saldo" as the
    // symbol, a blank and the amount.
    TablaLista tablaDetalle(const QString &simboloMoneda) const;
    // The text above the detail list.
    static QString textoExplicacionDetalle();
};

// A projected row of a month: the rent given, the amounts of the month's
// first row (fuente) or else the fixed services of its calendar month, the
// contract's rates, kinds and invoice type, the due date, nothing paid, dated
// fechaHoy. Raises ErrorConversion when the due date cannot be made.
TLiquidacion LiquidacionProyectada(const TContrato &contrato, const QString &mes_pago, int cuota, qint32 alquiler,
                                   const TLiquidacion *fuente, const TotalesServiciosFijos &servicios,
                                   const QString &fechaHoy);

// The projected rows of a contract's unsettled months (one per period that
// is not fully paid, has no unpaid row and has a rent): the rent of the
// schedule, the amounts of the month's first row or else the fixed services,
// the contract's rates and kinds, the period's number and due date, nothing
// paid. Their ids follow the highest real id so a month's real rows stay first.
// Raises ErrorConversion when a due date cannot be made.
ListaLiquidaciones ProyectarLiquidacionesContrato(const TContrato &contrato, const ListaLiquidaciones &reales,
                                                  const TotalesServiciosFijos &servicios, const QDate &hoy);

// The balance from the contract's rows (in id order) and fixed services as of hoy.
SaldoContrato CalcularSaldoContrato(const TContrato &contrato, const ListaLiquidaciones &reales,
                                    const TotalesServiciosFijos &servicios, const QDate &hoy);
// The same reading the rows and services (two queries).
SaldoContrato CalcularSaldoContrato(BaseDatos &db, const TContrato &contrato, const QDate &hoy);

}  // namespace tenvora
