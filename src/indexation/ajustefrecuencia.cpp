/*
 * Finds the running ICL contracts that have no indexing frequency yet and groups them by what
 * their rent ranges imply. resumen reports the groups and completar writes them. analizar is the
 * only way to fill an object, and completar writes only what analizar collected, without reading
 * the contracts again.
 */
#include "indexation/ajustefrecuencia.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "indexation/contratosindexables.h"
#include "records/cargacontratos.h"

#include <QSqlQuery>

namespace tenvora {

namespace {

bool esFrecuenciaDelEditor(int meses)
{
    // These are the same six frequencies that CalculadoraIndexacion::esFrecuenciaValida accepts.
    for (const int f : {1, 2, 3, 4, 6, 12})
        if (meses == f)
            return true;
    return false;
}

QString contratos(size_t n)
{
    return n == 1 ? QStringLiteral("1 contrato") : QStringLiteral("%1 contratos").arg(n);
}

}  // namespace

AjusteFrecuencia AjusteFrecuencia::analizar(BaseDatos &db)
{
    AjusteFrecuencia ajuste;
    for (const qint64 id : ContratosNoTerminados(db, TipoIndice::ICL)) {
        std::optional<TContrato> contrato;
        try {
            contrato = obtenerContrato(db, id);
        } catch (const ErrorConversion &) {
            continue;  // dates that make no periods: the contract editor mends those
        }
        // Contracts that could not be loaded, or that already have a positive frequency, are left
        // out of every count.
        if (!contrato || contrato->frecuencia_indexacion > 0)
            continue;
        // A value of -1 sends the contract to manual ranges; any other value outside the six, such
        // as 5, is only counted.
        const int frecuencia = contrato->GetFrecuenciaDeMontosAlquiler();
        if (esFrecuenciaDelEditor(frecuencia))
            ajuste.m_porFrecuencia[frecuencia].push_back(id);
        else if (frecuencia == -1)
            ajuste.m_sinIndexacion.push_back(id);
        else
            ++ajuste.m_sinCambios;
    }
    return ajuste;
}

QStringList AjusteFrecuencia::resumen() const
{
    QStringList lineas;
    // The map keeps frequencies in ascending order, so the lines read 1, 2, 3 and so on.
    for (const auto &[frecuencia, ids] : m_porFrecuencia)
        lineas << QStringLiteral("Frecuencia %1 %2: %3")
                      .arg(frecuencia)
                      .arg(frecuencia == 1 ? QStringLiteral("mes") : QStringLiteral("meses"), contratos(ids.size()));
    if (!m_sinIndexacion.empty())
        lineas << QStringLiteral("Rangos de distinta cantidad de cuotas, pasan a indexación manual: ") +
                      contratos(m_sinIndexacion.size());
    if (m_sinCambios > 0)
        lineas << QStringLiteral("Sin cambios, para revisar a mano: ") + contratos(static_cast<size_t>(m_sinCambios));
    return lineas;
}

void AjusteFrecuencia::completar(BaseDatos &db) const
{
    // All updates share one transaction, which is confirmed only after the last one has run.
    Transaccion transaccion(db);
    for (const auto &[frecuencia, ids] : m_porFrecuencia)
        for (const qint64 id : ids)
            db.ejecutar(QStringLiteral("UPDATE contratos SET frecuencia_indexacion = :f WHERE id = :id"),
                        {{QStringLiteral(":f"), frecuencia}, {QStringLiteral(":id"), id}});
    for (const qint64 id : m_sinIndexacion)
        db.ejecutar(QStringLiteral("UPDATE contratos SET usa_icl = 0, frecuencia_indexacion = 0 WHERE id = :id"),
                    {{QStringLiteral(":id"), id}});
    transaccion.confirmar();
}

}  // namespace tenvora
