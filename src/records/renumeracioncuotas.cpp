#include "records/renumeracioncuotas.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "core/reloj.h"

#include <QSqlQuery>

#include <vector>

namespace tenvora {

namespace {

// Which number a row gets: months from the contract's start, one more from
// the start month on. In working tables the "one more" goes by the number the
// row already carries (projected rows arrive with 0), as the report
// projection numbers them.
enum class Regla { PorMes, PorCuotaGuardada };

int renumerar(BaseDatos &db, qint64 idcontrato, const QString &tabla, Regla regla)
{
    Transaccion transaccion(db);
    const QString comienzo =
        db.valor(QStringLiteral("SELECT fecha_comienzo FROM contratos WHERE id = :id"), {{QStringLiteral(":id"), idcontrato}})
            .toString();

    struct Fila {
        qint64 id;
        QString mes_pago;
        QVariant cuota;
    };
    std::vector<Fila> filas;
    db.recorrer(QStringLiteral("SELECT id, mes_pago, cuota FROM %1 WHERE idcontrato = :id").arg(tabla),
                {{QStringLiteral(":id"), idcontrato}},
                [&](const QSqlQuery &q) { filas.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2)}); });
    if (filas.empty())
        return 0;

    const QDate inicio = FechaAValor(comienzo);
    int cambiadas = 0;
    for (const Fila &f : filas) {
        const QDate mes = fechaDeTextoAAAAMMDD(f.mes_pago + QStringLiteral("01"));
        if (!mes.isValid())
            continue;
        int cuota = MesesEntre(mes, inicio);
        const bool sumarUno = regla == Regla::PorMes ? cuota >= 0 : (!f.cuota.isNull() && f.cuota.toInt() >= 0);
        if (sumarUno)
            ++cuota;
        if (!f.cuota.isNull() && f.cuota.toInt() == cuota)
            continue;
        cambiadas += db.ejecutar(QStringLiteral("UPDATE %1 SET cuota = :cuota WHERE id = :id AND cuota IS NOT :cuota").arg(tabla),
                                 {{QStringLiteral(":cuota"), cuota}, {QStringLiteral(":id"), f.id}});
    }
    transaccion.confirmar();
    return cambiadas;
}

}  // namespace

int RecalcularCuotas(BaseDatos &db, qint64 idcontrato)
{
    return renumerar(db, idcontrato, QStringLiteral("liquidaciones"), Regla::PorMes);
}

int RecalcularCuotasTemporal(BaseDatos &db, qint64 idcontrato, const QString &tabla)
{
    return renumerar(db, idcontrato, identificadorSeguro(tabla), Regla::PorCuotaGuardada);
}

}  // namespace tenvora
