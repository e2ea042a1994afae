/*
 * Decides, contract by contract, whether a running indexed contract can get its next rent range
 * from a series, and gathers the contracts that are ready or in conflict. ContratosNoTerminados
 * picks the candidate ids and obtenerContrato loads each one. EvaluarIndexacion then runs a chain
 * of checks whose first failure names the state. TextoEstadoIndexacion words each state, and
 * ProximoRango gives the range a ready contract would get.
 */
#include "indexation/contratosindexables.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "indexation/serieindices.h"
#include "records/cargacontratos.h"

#include <QSqlQuery>

#include <algorithm>

namespace tenvora {

namespace {

// Rents follow an index only in contracts made under the rental law 27551.
const QString kInicioLey27551 = QStringLiteral("20200701");

// Whether the series has been published far enough for the range after the
// last one: ICL up to the day before it starts, Casa Propia beyond the month
// of the last covered instalment, IPC for the month before it.
bool serieCubre(const SerieIndices &serie, const TPeriodo &ultimoCubierto)
{
    // Dates are yyyymmdd text and periodo plus "01" makes one, so plain string comparison orders
    // them by the calendar.
    switch (serie.descripcion().tipo) {
    case TipoIndice::ICL:
        return serie.getUltimaFecha() >= ultimoCubierto.fechaFin;
    case TipoIndice::CasaPropia:
        // The test is strictly later than the first of that month, so a series whose last value is
        // dated on that first day does not count.
        return serie.getUltimaFecha() > ultimoCubierto.periodo + QStringLiteral("01");
    case TipoIndice::IPC:
        // The previous month's value must be stored and positive; later months are not checked.
        return serie.getValor(SumarMesesPeriodo(ultimoCubierto.periodo, -1) + QStringLiteral("01")) > 0;
    case TipoIndice::Ninguno:
        break;
    }
    return false;
}

}  // namespace

QString TextoEstadoIndexacion(EstadoIndexacion estado, TipoIndice tipo)
{
    switch (estado) {
    case EstadoIndexacion::Listo:
        return QStringLiteral("El contrato está en condiciones de generar un nuevo periodo indexado.");
    case EstadoIndexacion::EnConflicto:
        return QStringLiteral("La frecuencia de actualización indicada no se corresponde con la cantidad de meses en el "
                              "contrato.");
    case EstadoIndexacion::SinIndice:
        return QStringLiteral("El contrato no se actualiza por índices.");
    case EstadoIndexacion::AnteriorALey:
        return QStringLiteral("El contrato comenzó antes del 01/07/2020: su alquiler no se actualiza por índices.");
    case EstadoIndexacion::Terminado:
        return QStringLiteral("El contrato está vencido o rescindido.");
    case EstadoIndexacion::SinFrecuencia:
        return QStringLiteral("El contrato no tiene frecuencia de indexación.");
    case EstadoIndexacion::SinRangos:
        return QStringLiteral("El contrato no tiene rangos de alquiler.");
    case EstadoIndexacion::Completo:
        return QStringLiteral("Los rangos de alquiler ya cubren todas las cuotas del contrato.");
    case EstadoIndexacion::SerieIncompleta:
        return QStringLiteral("El índice %1 todavía no está publicado para el próximo periodo.").arg(Serie(tipo).nombre);
    case EstadoIndexacion::RangoIncompleto:
        return QStringLiteral("El último rango de alquiler no tiene tantas cuotas como la frecuencia de indexación.");
    }
    return {};
}

RangoNuevo ProximoRango(const TContrato &contrato)
{
    // back() needs at least one range; EvaluarIndexacion rules out an empty list before it calls
    // this.
    const TMontoAlquiler &ultimo = contrato.montos_alquiler.back();
    // Both ends move by the frequency: a last range of instalments 13-24 with frequency 12 gives
    // 25-36.
    return {ultimo.cuota_desde + contrato.frecuencia_indexacion, ultimo.cuota_hasta + contrato.frecuencia_indexacion};
}

EstadoIndexacion EvaluarIndexacion(const TContrato &contrato, const SerieIndices &serie)
{
    // The checks run in this order and the first one that fails decides the state, so a contract
    // with several problems reports only the first.
    if (contrato.usa_icl != serie.descripcion().tipo)
        return EstadoIndexacion::SinIndice;
    // This compares yyyymmdd strings, so a start on 01/07/2020 itself passes.
    if (contrato.fecha_comienzo < kInicioLey27551)
        return EstadoIndexacion::AnteriorALey;
    if (!contrato.noTerminado())
        return EstadoIndexacion::Terminado;
    const int frecuencia = contrato.frecuencia_indexacion;
    if (frecuencia <= 0)
        return EstadoIndexacion::SinFrecuencia;
    if (contrato.montos_alquiler.empty())
        return EstadoIndexacion::SinRangos;
    const TMontoAlquiler &ultimo = contrato.montos_alquiler.back();
    const int periodos = contrato.GetTotalPeriodos();
    if (ultimo.cuota_hasta >= periodos)
        return EstadoIndexacion::Completo;
    // A last instalment with no matching period is treated the same as having no ranges.
    const TPeriodo *ultimoCubierto = contrato.GetTPeriodoFromCuota(ultimo.cuota_hasta);
    if (!ultimoCubierto)
        return EstadoIndexacion::SinRangos;
    if (!serieCubre(serie, *ultimoCubierto))
        return EstadoIndexacion::SerieIncompleta;
    if (ultimo.getCantidadDeCuotas() != frecuencia)
        return EstadoIndexacion::RangoIncompleto;
    // A new range that would run past the last period has no dates to
    // compute: skipped like any other schedule the frequency does not fit.
    if (periodos % frecuencia != 0 || ProximoRango(contrato).cuotaHasta > periodos)
        return EstadoIndexacion::EnConflicto;
    return EstadoIndexacion::Listo;
}

ContratosParaIndexar ContratosParaIndexar::buscar(BaseDatos &db, TipoIndice tipo)
{
    ContratosParaIndexar lista;
    lista.m_tipo = tipo;
    // The series is loaded once and shared by every contract in the search.
    const std::unique_ptr<SerieIndices> serie = CargarSerie(db, tipo);
    for (const qint64 id : ContratosNoTerminados(db, tipo)) {
        try {
            std::optional<TContrato> contrato = obtenerContrato(db, id);
            if (!contrato)
                continue;
            const EstadoIndexacion estado = EvaluarIndexacion(*contrato, *serie);
            // Only ready and conflicting contracts are kept. The contract is moved into the row
            // and is not touched again in this iteration.
            if (estado == EstadoIndexacion::Listo || estado == EstadoIndexacion::EnConflicto)
                lista.m_filas.push_back({std::move(*contrato), estado == EstadoIndexacion::EnConflicto});
        } catch (const ErrorConversion &) {
            // Its dates make no periods: it cannot be indexed, and must not stop the others.
        }
    }
    return lista;
}

std::vector<qint64> ContratosNoTerminados(BaseDatos &db, TipoIndice tipo)
{
    std::vector<qint64> ids;
    // A rescission dated today or later does not end the contract, and blank rescission text
    // counts as none. The ids come back in ascending order.
    db.recorrer(QStringLiteral("SELECT id FROM contratos WHERE usa_icl = :tipo AND fecha_vencimiento >= :hoy "
                               "AND (fecha_resicion IS NULL OR TRIM(fecha_resicion) = '' OR fecha_resicion >= :hoy) "
                               "ORDER BY id"),
                {{QStringLiteral(":tipo"), CodigoGuardado(tipo)}, {QStringLiteral(":hoy"), FechaHoy()}},
                [&](const QSqlQuery &q) { ids.push_back(q.value(0).toLongLong()); });
    return ids;
}

int ContratosParaIndexar::enConflicto() const
{
    return static_cast<int>(std::count_if(m_filas.begin(), m_filas.end(), [](const Fila &f) { return f.conflicto; }));
}

bool hayRegistrosPorAplicar(BaseDatos &db, TipoIndice tipo)
{
    // Runs the whole search, loading and evaluating every candidate contract, only to test whether
    // it found anything.
    return ContratosParaIndexar::buscar(db, tipo).total() > 0;
}

}  // namespace tenvora
