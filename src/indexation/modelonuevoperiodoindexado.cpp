/*
 * Loads one contract into the model behind the new-indexed-period screen and carries out its two
 * buttons. cargar reads the contract and its parties. Only for a contract on an index series does
 * it load that series, evaluate the contract and, when it is ready, build a proposal. periodos,
 * motivo and titulo read that state, and aceptar passes the proposal to AplicarIndexacion, the
 * only write.
 */
#include "indexation/modelonuevoperiodoindexado.h"

#include "core/avisador.h"
#include "core/fechas.h"
#include "core/numeros.h"
#include "indexation/serieindices.h"
#include "records/cargacontratos.h"

namespace tenvora {

namespace {

// The first or last day of an instalment, shown; empty when the contract has no such instalment.
QString fechaDeCuota(const TContrato &contrato, int cuota, bool inicio)
{
    const TPeriodo *periodo = contrato.GetTPeriodoFromCuota(cuota);
    // An instalment with no period leaves that cell empty.
    if (!periodo)
        return {};
    return FechaDDMMAAAA(inicio ? periodo->fechaInicio : periodo->fechaFin);
}

}  // namespace

std::optional<ModeloNuevoPeriodoIndexado> ModeloNuevoPeriodoIndexado::cargar(BaseDatos &db, qint64 idcontrato)
{
    std::optional<TContrato> contrato = obtenerContrato(db, idcontrato);
    if (!contrato)
        return std::nullopt;
    ModeloNuevoPeriodoIndexado m;
    m.m_contrato = std::move(*contrato);
    m.m_partes = PartesContrato::leer(db, m.m_contrato);
    // A contract not on an index series keeps the default SinIndice state and gets no proposal, so
    // motivo explains it with that state.
    if (!EsSerieIndices(m.m_contrato.usa_icl))
        return m;
    const std::unique_ptr<SerieIndices> serie = CargarSerie(db, m.m_contrato.usa_icl);
    // An ErrorConversion thrown here passes out of cargar, and no model is returned.
    m.m_estado = EvaluarIndexacion(m.m_contrato, *serie);
    // Only a Listo contract gets a proposal; EnConflicto and every other state leave it empty.
    if (m.m_estado == EstadoIndexacion::Listo)
        m.m_propuesta = ProponerIndexacion(m.m_contrato, *serie);
    return m;
}

QString ModeloNuevoPeriodoIndexado::motivo() const
{
    // Empty exactly when a proposal exists.
    return m_propuesta ? QString() : TextoEstadoIndexacion(m_estado, m_contrato.usa_icl);
}

QString ModeloNuevoPeriodoIndexado::titulo() const
{
    return EsSerieIndices(m_contrato.usa_icl) ? Serie(m_contrato.usa_icl).tituloPropuesta : QString();
}

QString ModeloNuevoPeriodoIndexado::tipoIndice() const
{
    return NombreIndice(CodigoGuardado(m_contrato.usa_icl));
}

QString ModeloNuevoPeriodoIndexado::frecuencia() const
{
    return QString::number(m_contrato.frecuencia_indexacion) + QStringLiteral(" meses");
}

TablaLista ModeloNuevoPeriodoIndexado::periodos() const
{
    TablaLista tabla;
    tabla.columnas = {{0, QStringLiteral("Periodo"), 90},
                      {1, QStringLiteral("Inicio"), 90},
                      {2, QStringLiteral("Fin"), 90},
                      {3, QStringLiteral("Actualización"), 100, kAlineacionDerecha},
                      {4, QStringLiteral("Monto Alquiler"), 110, kAlineacionDerecha}};
    qint32 anterior = 0;
    int numero = 0;
    for (const TMontoAlquiler &rango : m_contrato.montos_alquiler) {
        // The first range shows a variation of 0; each later range is compared with the price
        // before it, so ranges of 100000 and then 120000 give PorcentajeVariacion(120000, 100000)
        // on the second row.
        const double variacion = numero == 0 ? 0 : PorcentajeVariacion(rango.precio, anterior);
        tabla.filas.push_back({QStringLiteral("Periodo %1").arg(++numero), fechaDeCuota(m_contrato, rango.cuota_desde, true),
                               fechaDeCuota(m_contrato, rango.cuota_hasta, false), TextoVariacion(variacion),
                               QString::number(rango.precio)});
        anterior = rango.precio;
    }
    // The proposed range is numbered after the last stored one, and its variation comes from the
    // proposal.
    if (m_propuesta)
        tabla.filas.push_back({QStringLiteral("Periodo %1").arg(numero + 1), FechaDDMMAAAA(m_propuesta->inicio),
                               FechaDDMMAAAA(m_propuesta->finRango), TextoVariacion(m_propuesta->variacion),
                               QString::number(m_propuesta->monto)});
    return tabla;
}

bool ModeloNuevoPeriodoIndexado::aceptar(BaseDatos &db, Avisador &avisador) const
{
    // With no proposal, nothing is written and the user is shown why.
    if (!m_propuesta) {
        avisador.error(motivo());
        return false;
    }
    const QString rechazo = AplicarIndexacion(db, *m_propuesta);
    // A non-empty text from AplicarIndexacion is its reason for refusing, and it is shown as an
    // error.
    if (!rechazo.isEmpty()) {
        avisador.error(rechazo);
        return false;
    }
    return true;
}

QString ModeloNuevoPeriodoIndexado::preguntaCancelar() const
{
    return QStringLiteral("Si continúa con la cancelación, dejará SIN actualizar este contrato usando ") + tipoIndice() +
           QStringLiteral("?") + QStringLiteral("\r\n") + QStringLiteral("El contrato quedará sin cambios.") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("¿Seguro desea cancelar?");
}

bool ModeloNuevoPeriodoIndexado::cancelar(Avisador &avisador) const
{
    // Only asks; writing nothing either way, it leaves the contract unchanged.
    return avisador.preguntar(preguntaCancelar());
}

}  // namespace tenvora
