#pragma once

#include "core/basedatos.h"
#include "core/reloj.h"
#include "indexation/serieindices.h"
#include "records/codigoscontrato.h"
#include "records/contratosprueba.h"
#include "support/oficinaprueba.h"

#include <QDate>
#include <QString>

#include <initializer_list>
#include <utility>

namespace tenvora::prueba {

// A current office for the index tests: contracts on a series with their
// rent ranges, the three series tables, and today fixed for the test's life.
class OficinaIndices {
public:
    struct Rango {
        int desde;
        int hasta;
        int precio;
    };

    explicit OficinaIndices(const QDate &hoy = QDate(2024, 6, 15)) { Reloj::fijarHoy(hoy); }
    ~OficinaIndices() { Reloj::fijarHoy(QDate()); }

    BaseDatos &db() { return oficina.db(); }

    qint64 contrato(const QString &comienzo, const QString &vencimiento, TipoIndice tipo, int frecuencia,
                    std::initializer_list<Rango> rangos, const QString &resicion = {})
    {
        const qint64 id = insertarContrato(db(), comienzo, vencimiento, resicion, QString::number(++m_carpetas));
        db().ejecutar(QStringLiteral("UPDATE contratos SET usa_icl = :tipo, frecuencia_indexacion = :f WHERE id = :id"),
                      {{QStringLiteral(":tipo"), CodigoGuardado(tipo)},
                       {QStringLiteral(":f"), frecuencia},
                       {QStringLiteral(":id"), id}});
        for (const Rango &r : rangos)
            insertarRango(db(), id, r.desde, r.hasta, r.precio);
        return id;
    }

    void valores(TipoIndice tipo, std::initializer_list<std::pair<const char *, double>> lista)
    {
        for (const auto &[fecha, valor] : lista)
            db().insertar(QStringLiteral("INSERT INTO %1 (fecha, valor) VALUES (:fecha, :valor)").arg(Serie(tipo).tabla),
                          {{QStringLiteral(":fecha"), QString::fromLatin1(fecha)}, {QStringLiteral(":valor"), valor}});
    }

    // The same value on every day (ICL) or month (the others) from desde to hasta.
    void serieConstante(TipoIndice tipo, const QDate &desde, const QDate &hasta, double valor)
    {
        const bool mensual = Serie(tipo).mensual;
        for (QDate d = desde; d <= hasta; d = mensual ? d.addMonths(1) : d.addDays(1))
            db().insertar(QStringLiteral("INSERT INTO %1 (fecha, valor) VALUES (:fecha, :valor)").arg(Serie(tipo).tabla),
                          {{QStringLiteral(":fecha"), d.toString(QStringLiteral("yyyyMMdd"))},
                           {QStringLiteral(":valor"), valor}});
    }

    int filas(const QString &tabla, qint64 idcontrato)
    {
        return db().valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE idcontrato = :id").arg(tabla),
                          {{QStringLiteral(":id"), idcontrato}})
            .toInt();
    }

    OficinaPrueba oficina{OficinaPrueba::Base::Actual};

private:
    int m_carpetas = 0;
};

}  // namespace tenvora::prueba
