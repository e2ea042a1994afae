/*
 * Builds the next rent range of a contract from an index series and stores it. ProponerIndexacion
 * reads the contract's last rent range and the range that follows it. It picks the dates the
 * coefficient runs between according to the series kind, then fills a PropuestaIndexacion with the
 * coefficient, the new rent, its change and the texts the screens show. AplicarIndexacion checks,
 * inside one transaction, that the stored schedule still ends just before the proposal, and then
 * inserts one precios_alquiler row.
 */
#include "indexation/propuestaindexacion.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/monto.h"
#include "core/numeros.h"
#include "indexation/contratosindexables.h"
#include "indexation/montoindexado.h"
#include "indexation/serieindices.h"
#include "records/contrato.h"

#include <limits>

namespace tenvora {

namespace {

// Moves a yyyymm period by meses and appends "01", giving the first day of that month as the
// monthly series key; period 202403 moved by -1 gives 20240201.
QString primeroDelMes(const QString &periodo, int meses)
{
    return SumarMesesPeriodo(periodo, meses) + QStringLiteral("01");
}

// The indexed amount comes back in ten-thousandths; integer division by Monto::kEscala turns it
// into whole units, truncating toward zero.
qint32 alquilerIndexado(qint32 base, double coeficiente)
{
    const qint64 unidades = MontoIndexado(Monto::desdeEntero(base), coeficiente).diezmilesimos() / Monto::kEscala;
    // Rent ranges hold a qint32, so a result outside that range raises instead of wrapping.
    if (unidades > std::numeric_limits<qint32>::max() || unidades < std::numeric_limits<qint32>::min())
        throw ErrorConversion(kTextoImporteDemasiadoGrande);
    return static_cast<qint32>(unidades);
}

// The period key of an instalment; raises when the contract has no such instalment.
QString periodoDeCuota(const TContrato &contrato, int cuota)
{
    // A null pointer means the contract's schedule has no period for that instalment number.
    const TPeriodo *periodo = contrato.GetTPeriodoFromCuota(cuota);
    if (!periodo)
        throw ErrorConversion(QStringLiteral("El contrato no tiene la cuota %1.").arg(cuota));
    return periodo->periodo;
}

}  // namespace

QString PropuestaIndexacion::motivoNoAplicable() const
{
    if (aplicable())
        return {};
    if (!faltantes.isEmpty())
        return QStringLiteral("No se puede generar el nuevo periodo: ") + faltantes + QLatin1Char('.');
    return QStringLiteral("No se puede generar el nuevo periodo: el coeficiente calculado es %1.")
        .arg(TextoValorIndice(coeficiente));
}

PropuestaIndexacion ProponerIndexacion(const TContrato &contrato, const SerieIndices &serie)
{
    // back() needs at least one rent range, so a contract with an empty schedule cannot be
    // proposed.
    const TMontoAlquiler &ultimo = contrato.montos_alquiler.back();
    const RangoNuevo rango = ProximoRango(contrato);
    PropuestaIndexacion p;
    p.idcontrato = contrato.id;
    p.tipo = serie.descripcion().tipo;
    p.cuotaDesde = rango.cuotaDesde;
    p.cuotaHasta = rango.cuotaHasta;
    // inicio is the first day of the first new instalment's period, and finRango is the last day
    // of the last new instalment's period.
    p.inicio = contrato.getFechaInicioPeriodo(periodoDeCuota(contrato, rango.cuotaDesde));
    p.finRango = contrato.getFechaFinPeriodo(periodoDeCuota(contrato, rango.cuotaHasta));
    p.anterior = ultimo.precio;
    // The period of the first instalment of the last range, which the monthly series measure from.
    const QString periodoUltimo = periodoDeCuota(contrato, ultimo.cuota_desde);
    switch (p.tipo) {
    case TipoIndice::ICL:
        // ICL runs from the contract start to the day before the new range, on the first range's
        // rent. With inicio 20240301, fin is 20240229.
        p.origen = contrato.fecha_comienzo;
        p.fin = FechaGuardada(FechaAValor(p.inicio).addDays(-1));
        p.base = contrato.montos_alquiler.front().precio;
        break;
    case TipoIndice::CasaPropia:
        // Casa Propia, with the last range starting in 202303 and the new one on 20240301: origen
        // 20230401 and fin 20240301, twelve months.
        p.origen = primeroDelMes(periodoUltimo, 1);
        p.fin = primeroDelMes(PeriodoDeFecha(p.inicio), 0);
        p.base = ultimo.precio;
        break;
    case TipoIndice::IPC:
        // IPC lags one month at each end. With the same dates, origen is 20230201 and fin is
        // 20240101, again twelve months.
        p.origen = primeroDelMes(periodoUltimo, -1);
        p.fin = primeroDelMes(PeriodoDeFecha(p.inicio), -2);
        p.base = ultimo.precio;
        break;
    // Ninguno leaves origen, fin and base at their defaults.
    case TipoIndice::Ninguno:
        break;
    }
    // A coefficient of 0 marks a missing value. It also makes monto 0 and the proposal not
    // aplicable.
    p.coeficiente = serie.getIndiceCalculado(p.origen, p.fin);
    p.monto = alquilerIndexado(p.base, p.coeficiente);
    p.variacion = RedondearDecimales(2, PorcentajeVariacion(p.monto, p.anterior));
    p.detalle = serie.textoDetalle(p.origen, p.fin);
    // The missing dates are only listed when the proposal cannot be applied, so faltantes stays
    // empty otherwise.
    if (!p.aplicable())
        p.faltantes = serie.textoFaltantes(p.origen, p.fin);
    return p;
}

QString AplicarIndexacion(BaseDatos &db, const PropuestaIndexacion &propuesta)
{
    if (!propuesta.aplicable())
        return propuesta.motivoNoAplicable();
    // The check below and the insert share one transaction. Each early return leaves it without
    // confirmar.
    Transaccion transaccion(db, Transaccion::Tipo::Inmediata);
    // The highest id is the contract's last range. The proposal only fits if that range ends at
    // cuotaDesde - 1; cuotaDesde 13 needs cuota_hasta 12. No row gives an invalid QVariant, which
    // also refuses.
    const QVariant ultimaCuota =
        db.valor(QStringLiteral("SELECT cuota_hasta FROM precios_alquiler WHERE idcontrato = :id ORDER BY id DESC LIMIT 1"),
                 {{QStringLiteral(":id"), propuesta.idcontrato}});
    if (!ultimaCuota.isValid() || ultimaCuota.toInt() != propuesta.cuotaDesde - 1)
        return QStringLiteral("Los rangos de alquiler del contrato cambiaron desde que se calculó el nuevo periodo. "
                              "Vuelva a abrir la indexación.");
    // monto_inicial and monto_alquiler both take the new rent, and descuentos is 0.
    db.insertar(QStringLiteral("INSERT INTO precios_alquiler (idcontrato, cuota_desde, cuota_hasta, monto_inicial, "
                               "descuentos, monto_alquiler) VALUES (:id, :desde, :hasta, :inicial, 0, :monto)"),
                {{QStringLiteral(":id"), propuesta.idcontrato},
                 {QStringLiteral(":desde"), propuesta.cuotaDesde},
                 {QStringLiteral(":hasta"), propuesta.cuotaHasta},
                 {QStringLiteral(":inicial"), propuesta.monto},
                 {QStringLiteral(":monto"), propuesta.monto}});
    transaccion.confirmar();
    return {};
}

}  // namespace tenvora
