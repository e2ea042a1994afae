/*
 * Sums a contract's recurring service amounts into twelve monthly slots, with every row read from
 * servicios_contrato going through one path. agregarFila turns a query row into agregar's
 * arguments. agregar keeps only months 1..12 with a positive amount and adds each one to the
 * tenant's total, and also to the owner's when the flag column is 1. One function reads a single
 * contract; the other reads every contract in one pass, keyed by idcontrato.
 */
#include "settlements/totalesserviciosfijos.h"

#include "core/basedatos.h"
#include "records/tasa.h"

#include <QSqlQuery>

namespace tenvora {

namespace {

const QString kSelect = QStringLiteral("SELECT idcontrato, mes, monto, aplicar_descuento_propietario FROM servicios_contrato");

void agregarFila(TotalesServiciosFijos &totales, const QSqlQuery &q)
{
    // Columns 1..3 follow kSelect's order (mes, monto, flag); column 0, idcontrato, is read only
    // by the all-contracts caller.
    totales.agregar(q.value(1).toInt(), Monto::desdeDouble(MontoTasaDeValor(q.value(2))), q.value(3).toInt() == 1);
}

}  // namespace

Monto TotalesServiciosFijos::adicionalesInquilino(int mes) const
{
    return mes >= 1 && mes <= 12 ? m_adicionales[static_cast<size_t>(mes - 1)] : Monto();
}

Monto TotalesServiciosFijos::descuentosPropietario(int mes) const
{
    return mes >= 1 && mes <= 12 ? m_descuentos[static_cast<size_t>(mes - 1)] : Monto();
}

void TotalesServiciosFijos::agregar(int mes, Monto monto, bool aplicarDescuentoPropietario)
{
    // A month outside 1..12 or an amount of 0 or less is dropped, so the single-contract query
    // needs no monto > 0 filter.
    if (mes < 1 || mes > 12 || monto <= Monto())
        return;
    m_adicionales[static_cast<size_t>(mes - 1)] += monto;
    if (aplicarDescuentoPropietario)
        m_descuentos[static_cast<size_t>(mes - 1)] += monto;
}

TotalesServiciosFijos ObtenerTotalesServiciosFijos(BaseDatos &db, qint64 idcontrato)
{
    TotalesServiciosFijos totales;
    db.recorrer(kSelect + QStringLiteral(" WHERE idcontrato = :c"), {{QStringLiteral(":c"), idcontrato}},
                [&totales](const QSqlQuery &q) { agregarFila(totales, q); });
    return totales;
}

std::unordered_map<qint64, TotalesServiciosFijos> ObtenerTotalesServiciosFijosTodos(BaseDatos &db)
{
    std::unordered_map<qint64, TotalesServiciosFijos> totales;
    db.recorrer(kSelect + QStringLiteral(" WHERE monto > 0"), {},
                [&totales](const QSqlQuery &q) { agregarFila(totales[q.value(0).toLongLong()], q); });
    return totales;
}

}  // namespace tenvora
