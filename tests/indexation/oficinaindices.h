#pragma once

#include "core/reloj.h"
#include "indexation/serieindices.h"
#include "records/codigoscontrato.h"
#include "support/datos/datosprueba.h"

#include <QDate>
#include <QString>

#include <initializer_list>
#include <utility>

namespace tenvora::prueba {

// An office for the index tests: contracts on a series with their rent
// ranges, the three series tables, and today fixed for the test's life.
class OficinaIndices : public OficinaDatos {
public:
    struct Rango {
        int desde;
        int hasta;
        int precio;
    };

    explicit OficinaIndices(const QDate &hoy = QDate(2024, 6, 15)) { Reloj::fijarHoy(hoy); }
    ~OficinaIndices() override { Reloj::fijarHoy(QDate()); }

    // A contract with folder codes 1, 2, ... in the order they are made.
    qint64 contrato(const QString &comienzo, const QString &vencimiento, TipoIndice tipo, int frecuencia,
                    std::initializer_list<Rango> rangos, const QString &resicion = {})
    {
        ContratoPrueba c;
        c.codigo = QString::number(++m_carpetas);
        c.comienzo = comienzo;
        c.vencimiento = vencimiento;
        c.resicion = resicion;
        c.usaIcl = CodigoGuardado(tipo);
        c.frecuencia = frecuencia;
        const qint64 id = DatosPrueba::contrato(c, 0);
        for (const Rango &r : rangos)
            rango(id, r.desde, r.hasta, r.precio);
        return id;
    }

    void valores(TipoIndice tipo, std::initializer_list<std::pair<const char *, double>> lista)
    {
        for (const auto &[fecha, valor] : lista)
            fila(Serie(tipo).tabla, {{QStringLiteral("fecha"), QString::fromLatin1(fecha)}, {QStringLiteral("valor"), valor}});
    }

    // The same value on every day (ICL) or month (the others) from desde to hasta.
    void serieConstante(TipoIndice tipo, const QDate &desde, const QDate &hasta, double valor)
    {
        const bool mensual = Serie(tipo).mensual;
        for (QDate d = desde; d <= hasta; d = mensual ? d.addMonths(1) : d.addDays(1))
            fila(Serie(tipo).tabla, {{QStringLiteral("fecha"), d.toString(QStringLiteral("yyyyMMdd"))},
                                     {QStringLiteral("valor"), valor}});
    }

    qint64 rangos(qint64 idcontrato)
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM precios_alquiler WHERE idcontrato = :id"),
                      {{QStringLiteral(":id"), idcontrato}});
    }

private:
    int m_carpetas = 0;
};

}  // namespace tenvora::prueba
