/*
 * Loads and formats the data of one contract's services printout. cargar must run before the
 * accessors or celda give anything. It reads the contract's currency symbol and property address,
 * then the months in the range that have settlements, then the tracked bills of those months, and
 * keeps one bill per kind and month. celda turns one kept bill into the three printed texts.
 */
#include "records/listadoservicioscontrato.h"

#include "core/basedatos.h"
#include "records/deudorestasa.h"
#include "records/estadotasa.h"

#include <map>

namespace tenvora {

ListadoServiciosContrato::ListadoServiciosContrato(qint64 idcontrato, QString desde, QString hasta)
    : m_idcontrato(idcontrato), m_desde(std::move(desde)), m_hasta(std::move(hasta))
{
}

void ListadoServiciosContrato::cargar(BaseDatos &db, const TImpuestos &impuestos)
{
    m_meses.clear();
    m_nombres.clear();
    // Names are fetched for kinds 1 to 8, so heading n - 1 belongs to slot n - 1 of each month.
    for (int n = 1; n <= kTasasImpresas; ++n)
        m_nombres << GetNombreTasa(impuestos, n);

    const Filas contrato = db.consultar(
        QStringLiteral("SELECT c.moneda_simbolo, i.calle, i.numero, i.piso, i.depto FROM contratos c"
                       " LEFT JOIN inmuebles i ON i.id = c.idinmueble WHERE c.id = :idcontrato"),
        {{QStringLiteral(":idcontrato"), m_idcontrato}});
    m_simbolo.clear();
    m_direccion.clear();
    if (!contrato.vacia()) {
        m_simbolo = contrato.filas.front().value(0).toString();
        QStringList partes;
        // Columns 1 to 4 are street, number, floor and unit. Blank ones are skipped, so no doubled
        // blanks appear.
        for (int c = 1; c <= 4; ++c) {
            const QString parte = contrato.filas.front().value(c).toString().trimmed();
            if (!parte.isEmpty())
                partes << parte;
        }
        m_direccion = partes.join(QLatin1Char(' '));
    }

    const Parametros rango{{QStringLiteral(":idcontrato"), m_idcontrato},
                           {QStringLiteral(":desde"), m_desde},
                           {QStringLiteral(":hasta"), m_hasta}};
    // Maps each month's yyyymm text to its position in m_meses, so each bill finds its month
    // directly.
    std::map<QString, size_t> indice;
    // Text comparison orders yyyymm values correctly, and DISTINCT gives one entry per month even
    // when it holds several settlements.
    db.recorrer(QStringLiteral("SELECT DISTINCT mes_pago FROM liquidaciones WHERE idcontrato = :idcontrato"
                               " AND mes_pago >= :desde AND mes_pago <= :hasta ORDER BY mes_pago"),
                rango, [this, &indice](const QSqlQuery &q) {
                    indice[q.value(0).toString()] = m_meses.size();
                    m_meses.push_back({q.value(0).toString(), {}});
                });
    // With no months there is nothing to print, and the bill query is skipped.
    if (m_meses.empty())
        return;

    // The first tracked bill of each kind and month (a month may hold several settlements).
    Parametros parametros = rango;
    parametros.emplace_back(QStringLiteral(":ultima"), kTasasImpresas);
    const Filas filas = db.consultar(
        QStringLiteral("SELECT ") + TTasa::columnasSelect()
            + QStringLiteral(" FROM tasas t JOIN liquidaciones l ON l.id = t.idliquidacion"
                             " WHERE l.idcontrato = :idcontrato AND l.mes_pago >= :desde AND l.mes_pago <= :hasta"
                             " AND t.idtipotasa BETWEEN 1 AND :ultima AND t.estado <> 0"
                             " ORDER BY l.mes_pago, t.idtipotasa, t.idliquidacion, t.id"),
        parametros);
    // Rows arrive by month, kind, settlement and id, so the first bill stored in a slot is the one
    // with the lowest settlement id; later bills for the same slot are dropped.
    for (TTasa &t : TasasDeFilas(filas, impuestos)) {
        const auto it = indice.find(t.periodo);
        // A bill whose periodo is not one of the listed months is skipped.
        if (it == indice.end())
            continue;
        std::optional<TTasa> &lugar = m_meses[it->second].tasas[static_cast<size_t>(t.idtipotasa - 1)];
        if (!lugar)
            lugar = std::move(t);
    }
}

ListadoServiciosContrato::Celda ListadoServiciosContrato::celda(const Mes &mes, int idtipotasa) const
{
    // Kinds outside 1..8 give an empty cell instead of indexing past the array.
    if (idtipotasa < 1 || idtipotasa > kTasasImpresas)
        return {};
    const std::optional<TTasa> &tasa = mes.tasas[static_cast<size_t>(idtipotasa - 1)];
    if (!tasa)
        return {};
    // A bill without an amount shows none rather than a misleading "0.00".
    return {EstadoTasa::presentado(tasa->estado),
            tasa->importe().esCero() ? QString() : TextoImporteMoneda(m_simbolo, tasa->importe()),
            tasa->fechaVencimientoDDMMAAAA()};
}

}  // namespace tenvora
