#include "shell/estadopagocontrato.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "records/contrato.h"

#include <QSqlQuery>

namespace tenvora {

namespace {

// A settlement column of an old file may hold a word; it reads as 0 rather than stopping the list.
Monto montoDe(const QVariant &valor)
{
    try {
        return Monto::desdeValorBase(valor);
    } catch (const ErrorConversion &) {
        return Monto::desdeDouble(valor.toDouble());
    }
}

}  // namespace

CifrasMes CargarCifrasMes(BaseDatos &db, const QString &periodo)
{
    CifrasMes cifras;
    db.recorrer(QStringLiteral("SELECT idcontrato, monto_alquiler, punitorios, adicionales, descuentos, monto_pagado"
                               " FROM liquidaciones WHERE mes_pago = :periodo ORDER BY id"),
                {{QStringLiteral(":periodo"), periodo}}, [&cifras](const QSqlQuery &q) {
                    const qint64 idcontrato = q.value(0).toLongLong();
                    auto [it, primera] = cifras.try_emplace(idcontrato);
                    if (primera)
                        it->second.adeudado = montoDe(q.value(1)) + montoDe(q.value(2)) + montoDe(q.value(3)) -
                                              montoDe(q.value(4));
                    it->second.pagado += montoDe(q.value(5));
                });
    return cifras;
}

EstadoPago EstadoPagoContrato(const TContrato &contrato, const CifrasMesContrato *cifras, const QString &periodo,
                              const QString &hoy)
{
    if (cifras && cifras->pagado.redondeado(2) >= cifras->adeudado.redondeado(2))
        return EstadoPago::Cobrado;
    try {
        if (FechaVencimientoPeriodoContrato(periodo, contrato) < hoy)
            return EstadoPago::Moroso;
    } catch (const ErrorConversion &) {
        // no readable due day: it owes, but cannot be said to be late
    }
    return EstadoPago::Deudor;
}

}  // namespace tenvora
