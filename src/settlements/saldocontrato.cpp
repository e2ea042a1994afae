/*
 * Computes a contract's running balance. Real settlement rows are joined by projected rows for
 * unsettled months, then each month from the earliest settled one up to the current instalment
 * adds what it asks minus what was paid. ProyectarLiquidacionesContrato builds projected rows
 * through LiquidacionProyectada. CalcularSaldoContrato walks the months and fills SaldoContrato,
 * whose texto and tablaDetalle format the result. The database overload loads rows and fixed
 * services, then delegates.
 */
#include "settlements/saldocontrato.h"

#include "core/fechas.h"
#include "records/contrato.h"
#include "settlements/cargaliquidaciones.h"
#include "settlements/totalesserviciosfijos.h"

#include <algorithm>

namespace tenvora {

namespace {

// yyyymmdd text, the form in which the contract's dates are compared.
QString textoAAAAMMDD(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}

bool mesPagado(const ListaLiquidaciones &lista, const QString &mes)
{
    // A month asking nothing and receiving nothing counts as paid, since 0 is not less than 0.
    return TLiquidacion::GetTotalPagadoMes(lista, mes) >= TLiquidacion::GetTotalAPagarMes(lista, mes);
}

// The last instalment the balance counts: the current one, all of them once
// the contract is over, none before it starts.
int ultimaCuotaVencida(const TContrato &contrato, const QDate &hoy)
{
    const QString fecha = textoAAAAMMDD(hoy);
    const int actual = contrato.GetCuotaFromFecha(fecha);
    // GetCuotaFromFecha gives -1 when hoy falls in no period. Then a date before the first
    // period's start gives 0, and any other gives the last instalment; yyyymmdd text compares like
    // the dates.
    if (actual != -1)
        return actual;
    if (!contrato.periodos.empty() && fecha < contrato.periodos.front().fechaInicio)
        return 0;
    return contrato.GetTotalPeriodos();
}

}  // namespace

QString SaldoContrato::texto(bool mostrarSaldos, const QString &simboloMoneda) const
{
    if (!mostrarSaldos)
        return QStringLiteral("Desactivado");
    if (!disponible)
        return QStringLiteral("No Disponible");
    QString resultado = simboloMoneda + QLatin1Char(' ') + saldo.textoCorto();
    // A balance of exactly 0 also shows as in the tenant's favour.
    if (saldo <= Monto())
        resultado += QStringLiteral(" (A favor del inquilino)");
    return resultado;
}

TablaLista SaldoContrato::tablaDetalle(const QString &simboloMoneda) const
{
    TablaLista tabla;
    tabla.columnas = {
        {0, QStringLiteral("Cuota"), 50, 2},
        {1, QStringLiteral("Período"), 120, 0},
        {2, QStringLiteral("Fecha Inicio"), 90, 2},
        {3, QStringLiteral("Fecha Fin"), 90, 2},
        {4, QStringLiteral("Día Vencimiento"), 110, 2},
        {5, QStringLiteral("Monto Total"), 110, 1},
        {6, QStringLiteral("Monto Pagado"), 110, 1},
        {7, QStringLiteral("Saldo"), 110, 1},
    };
    // Amounts always carry two decimals.
    const auto importe = [&simboloMoneda](Monto m) { return simboloMoneda + QLatin1Char(' ') + m.texto(2); };
    for (const DetalleSaldoMes &d : detalle) {
        tabla.filas.push_back({QString::number(d.cuota),
                               NombreMes(MesDePeriodo(d.periodo)) + QLatin1Char(' ') + AnioDePeriodo(d.periodo),
                               FechaDDMMAAAA(d.fechaInicio), FechaDDMMAAAA(d.fechaFin), FechaDDMMAAAA(d.vencimiento),
                               importe(d.total), importe(d.pagado), importe(d.saldo)});
    }
    return tabla;
}

QString SaldoContrato::textoExplicacionDetalle()
{
    return QStringLiteral("Detalle de períodos con deuda pendiente.\r\rPara aquellos meses que no estuvieran generados "
                          "se utiliza únicamente \rel precio de alquiler para calcular el \"Monto Total\".");
}

TLiquidacion LiquidacionProyectada(const TContrato &contrato, const QString &mes_pago, int cuota, qint32 alquiler,
                                   const TLiquidacion *fuente, const TotalesServiciosFijos &servicios,
                                   const QString &fechaHoy)
{
    TLiquidacion l;
    // With a real row, the month keeps that row's interest, additions and discounts; without one,
    // only the fixed services of the calendar month apply.
    if (fuente) {
        l.punitorios = fuente->punitorios;
        l.adicionales_inquilino = fuente->adicionales_inquilino;
        l.descuentos_inquilino = fuente->descuentos_inquilino;
        l.adicionales_propietario = fuente->adicionales_propietario;
        l.descuentos_propietario = fuente->descuentos_propietario;
    } else {
        // mes_pago is yyyymm, so characters 4 and 5 are the month: 202404 gives 4.
        const int mes = mes_pago.mid(4, 2).toInt();
        l.adicionales_inquilino = servicios.adicionalesInquilino(mes);
        l.descuentos_propietario = servicios.descuentosPropietario(mes);
    }
    l.idcontrato = contrato.id;
    l.cuota = cuota;
    l.mes_pago = mes_pago;
    l.monto_alquiler = Monto::desdeEntero(alquiler);
    l.monto_admin = contrato.monto_admin;
    l.monto_punitorios = contrato.monto_punitorios;
    l.tipo_monto_admin = contrato.tipo_monto_admin;
    l.tipo_monto_punitorios = contrato.tipo_monto_punitorios;
    l.tipo_factura_honorarios = contrato.tipo_factura_honorarios;
    l.fecha_alta = fechaHoy;
    l.fecha_modificacion = fechaHoy;
    l.fecha_vencimiento_liquidacion = FechaVencimientoPeriodoContrato(mes_pago, contrato);
    return l;
}

ListaLiquidaciones ProyectarLiquidacionesContrato(const TContrato &contrato, const ListaLiquidaciones &reales,
                                                  const TotalesServiciosFijos &servicios, const QDate &hoy)
{
    // Projected ids continue after the highest real id: real ids 4 and 7 give 8, 9 and so on, and
    // with no real rows they start at 1.
    qint64 proximoId = 0;
    for (const TLiquidacion &l : reales)
        proximoId = std::max(proximoId, l.id);
    const QString fechaHoy = textoAAAAMMDD(hoy);

    ListaLiquidaciones proyectadas;
    for (const TPeriodo &p : contrato.periodos) {
        const int cantidad = TLiquidacion::GetCantidadLiquidacionesMes(reales, p.periodo);
        // A month with rows is skipped when it is paid in full or when HayLiquidacionEnCero holds
        // for it; a month without rows is projected unless its rent is not positive.
        if (cantidad > 0 && (mesPagado(reales, p.periodo) || TLiquidacion::HayLiquidacionEnCero(reales, p.periodo)))
            continue;
        // Takes the rent of the instalment that contains the month's first day.
        const qint32 alquiler = contrato.GetMontoAlquiler(contrato.GetCuota(p.periodo + QStringLiteral("01")));
        if (alquiler <= 0)
            continue;

        const TLiquidacion *fuente = cantidad > 0 ? TLiquidacion::GetLiquidacion(reales, p.periodo) : nullptr;
        TLiquidacion l = LiquidacionProyectada(contrato, p.periodo, p.cuota, alquiler, fuente, servicios, fechaHoy);
        l.id = ++proximoId;
        proyectadas.push_back(std::move(l));
    }
    return proyectadas;
}

SaldoContrato CalcularSaldoContrato(const TContrato &contrato, const ListaLiquidaciones &reales,
                                    const TotalesServiciosFijos &servicios, const QDate &hoy)
{
    SaldoContrato resultado;
    QString periodo;
    for (const TLiquidacion &l : reales) {
        // Keeps the lowest mes_pago as yyyymm text; an empty one is taken only while nothing else
        // has been seen.
        if (periodo.isEmpty() || (!l.mes_pago.isEmpty() && l.mes_pago < periodo))
            periodo = l.mes_pago;
    }
    // Without a starting month for which esPeriodoValido gives 2, the result stays not available
    // with a default balance.
    if (contrato.esPeriodoValido(periodo) != 2)
        return resultado;

    ListaLiquidaciones lista = reales;
    const ListaLiquidaciones proyectadas = ProyectarLiquidacionesContrato(contrato, reales, servicios, hoy);
    lista.insert(lista.end(), proyectadas.begin(), proyectadas.end());

    resultado.disponible = true;
    const int limite = ultimaCuotaVencida(contrato, hoy);
    int cuota = contrato.GetCuotaFromPeriodo(periodo);
    // Walks one month at a time until the instalment passes limite or esPeriodoValido stops giving
    // 2; months before the first settled month are never counted.
    while (contrato.esPeriodoValido(periodo) == 2 && cuota <= limite) {
        const TPeriodo *p = contrato.GetTPeriodoFromCuota(cuota);
        const Monto debe = TLiquidacion::GetTotalAPagarMes(lista, p->periodo);
        const Monto pagado = TLiquidacion::GetTotalPagadoMes(lista, p->periodo);
        // Every month adds to the balance, even one left out of the detail. A month asking 1000
        // and paid 600 adds 400; a later one paying 1100 of 1000 takes 100 off, leaving 300.
        resultado.saldo += debe - pagado;
        // Months that ask nothing and receive nothing are left out of the detail.
        if (debe > Monto() || pagado > Monto()) {
            resultado.detalle.push_back({p->cuota, p->periodo, p->fechaInicio, p->fechaFin,
                                         TLiquidacion::GetFechaVencimientoLiquidacionMes(lista, p->periodo), debe,
                                         pagado, debe - pagado});
        }
        periodo = SumarMesesPeriodo(periodo, 1);
        cuota = contrato.GetCuotaFromPeriodo(periodo);
    }
    return resultado;
}

SaldoContrato CalcularSaldoContrato(BaseDatos &db, const TContrato &contrato, const QDate &hoy)
{
    // Two reads, then the computation on the rows and services.
    return CalcularSaldoContrato(contrato, ObtenerLiquidacionesContrato(db, contrato.id),
                                 ObtenerTotalesServiciosFijos(db, contrato.id), hoy);
}

}  // namespace tenvora
