#pragma once

#include "oficinasintetica.h"

#include "core/basedatos.h"

#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

#include <string>

namespace tenvora::bench {

// A piece of work against its yardstick, both measured in every iteration of
// the same run: these machines are shared and absolute times vary by a
// factor of two between runs, while the ratio ("veces") holds. Both are
// processor time; the yardstick runs with the benchmark's timer paused.
class Proporcion {
public:
    explicit Proporcion(benchmark::State &estado) : m_estado(estado) {}

    template <class Trabajo>
    void trabajo(Trabajo &&hacer)
    {
        m_trabajoMs += msDe(hacer);
    }

    template <class Referencia>
    void referencia(Referencia &&hacer)
    {
        m_estado.PauseTiming();
        m_referenciaMs += msDe(hacer);
        m_estado.ResumeTiming();
    }

    // Sets "<nombre>_ms" (the yardstick's mean) and "veces".
    void informar(const char *nombreReferencia) const
    {
        const auto n = static_cast<double>(m_estado.iterations());
        m_estado.counters[std::string(nombreReferencia) + "_ms"] = m_referenciaMs / n;
        m_estado.counters["veces"] = m_referenciaMs > 0 ? m_trabajoMs / m_referenciaMs : 0;
    }

private:
    template <class F>
    static double msDe(F &&hacer)
    {
        const double inicio = MsProcesador();
        hacer();
        return MsProcesador() - inicio;
    }

    benchmark::State &m_estado;
    double m_trabajoMs = 0;
    double m_referenciaMs = 0;
};

// SQLite doing a query alone: every value of every row read.
inline void LeerConsulta(BaseDatos &db, const QString &sql, const Parametros &parametros = {})
{
    qint64 valores = 0;
    int columnas = -1;
    db.recorrer(sql, parametros, [&valores, &columnas](const QSqlQuery &q) {
        if (columnas < 0)
            columnas = q.record().count();
        for (int i = 0; i < columnas; ++i)
            valores += q.value(i).isNull() ? 0 : 1;
    });
    benchmark::DoNotOptimize(valores);
}

// The yardstick of whatever reads months of settlements: one grouped scan of
// desde..hasta, every group read.
inline void ConsultaAgrupadaMeses(BaseDatos &db, const QString &desde, const QString &hasta)
{
    LeerConsulta(db,
                 QStringLiteral("SELECT idcontrato, mes_pago, COUNT(*), MIN(id), SUM(monto_pagado) FROM liquidaciones"
                                " WHERE mes_pago >= :d AND mes_pago <= :h GROUP BY idcontrato, mes_pago"),
                 {{QStringLiteral(":d"), desde}, {QStringLiteral(":h"), hasta}});
}

// The yardstick of whatever reads every contract: contracts and rent ranges read alone.
inline void LeerContratosYRangos(BaseDatos &db)
{
    LeerConsulta(db, QStringLiteral("SELECT * FROM contratos ORDER BY id"));
    LeerConsulta(db, QStringLiteral("SELECT * FROM precios_alquiler ORDER BY idcontrato, id"));
}

// The yardstick of one contract's screens: its settlement rows read alone.
inline void LeerFilasContrato(BaseDatos &db, qint64 idcontrato)
{
    LeerConsulta(db, QStringLiteral("SELECT * FROM liquidaciones WHERE idcontrato = :id ORDER BY mes_pago, id"),
                 {{QStringLiteral(":id"), idcontrato}});
}

}  // namespace tenvora::bench
