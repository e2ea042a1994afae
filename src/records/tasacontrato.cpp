/*
 * Reads and rewrites a contract's recurring services in servicios_contrato, where a service is
 * stored as one row per calendar month, and turns them into settlement bills. Every reader goes
 * through leerServicios, whose rows come sorted by kind, month and id. ObtenerTasasContrato folds
 * consecutive rows of one kind into a TTasaContrato with its month list, sumaMontosFijos adds up
 * one month's fixed amounts, and CopiarServiciosALiquidacion writes one tasas row per tracked
 * service of a month. GuardarTasasContrato deletes and reinserts all of a contract's rows between
 * opening a Transaccion and confirming it.
 */
#include "records/tasacontrato.h"

#include "core/basedatos.h"
#include "core/fechas.h"
#include "records/estadotasa.h"
#include "records/tasa.h"

#include <QStringList>

#include <algorithm>

namespace tenvora {

namespace {

// One row of servicios_contrato.
struct FilaServicio {
    qint64 id;
    qint32 idtasa;
    int mes;
    // Already passed through MontoTasaDeValor, so a NULL or non-numeric stored amount arrives here
    // as 0.
    double monto;
    QString detalle;
    qint32 estado;
    // True only when the stored column reads as exactly 1; any other value means the office does
    // not pay it.
    bool aplicarDescuento;
};

// The rows of a contract, of one month when mes is 1..12, ordered by kind and month.
std::vector<FilaServicio> leerServicios(BaseDatos &db, qint64 idcontrato, int mes)
{
    QString sql = QStringLiteral("SELECT id, idtasa, mes, monto, detalle, estado, aplicar_descuento_propietario"
                                 " FROM servicios_contrato WHERE idcontrato = :idcontrato");
    Parametros parametros{{QStringLiteral(":idcontrato"), idcontrato}};
    // A month of 0 or less adds no filter and reads every month; a number above 12 still filters
    // and matches only rows stored with that number.
    if (mes > 0) {
        sql += QStringLiteral(" AND mes = :mes");
        parametros.emplace_back(QStringLiteral(":mes"), mes);
    }
    // Kind comes first because ObtenerTasasContrato groups rows by comparing each one with the
    // last object it built.
    sql += QStringLiteral(" ORDER BY idtasa, mes, id");
    std::vector<FilaServicio> filas;
    db.recorrer(sql, parametros, [&filas](const QSqlQuery &q) {
        // Column indexes follow the SELECT list above; changing the list means changing these
        // indexes too.
        filas.push_back({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(), MontoTasaDeValor(q.value(3)),
                         q.value(4).toString(), q.value(5).toInt(), q.value(6).toInt() == 1});
    });
    return filas;
}

bool esMes(int mes)
{
    return mes >= 1 && mes <= 12;
}

bool tieneMontoFijo(const FilaServicio &f)
{
    // The test is done in Monto, not on the double; zero and negative amounts both count as no
    // fixed amount.
    return Monto::desdeDouble(f.monto) > Monto();
}

// The month's fixed amounts above 0; with soloInmobiliaria only those the office pays.
Monto sumaMontosFijos(BaseDatos &db, qint64 idcontrato, int mes, bool soloInmobiliaria)
{
    Monto total;
    // Months outside 1..12 sum to zero, which also keeps 0 from making leerServicios read every
    // month.
    if (!esMes(mes))
        return total;
    for (const FilaServicio &f : leerServicios(db, idcontrato, mes)) {
        // Example: a month with 1000 paid by the office and 500 not. The tenant total is 1500 and
        // the owner discount is 1000.
        if (tieneMontoFijo(f) && (f.aplicarDescuento || !soloInmobiliaria))
            total += Monto::desdeDouble(f.monto);
    }
    return total;
}

QString nombreDeMes(int mes)
{
    // Pads to two digits for NombreMes, e.g. 3 becomes "03".
    return NombreMes(QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')));
}

}  // namespace

Monto TTasaContrato::importe() const
{
    return Monto::desdeDouble(monto);
}

QList<int> TTasaContrato::numerosMeses() const
{
    QList<int> numeros;
    for (const TIdValor &m : meses)
        numeros << m.id;
    return numeros;
}

void TTasaContrato::fijarMeses(const QList<int> &numeros)
{
    meses.clear();
    // Walking 1..12 instead of the input sorts it and drops duplicates and out-of-range values:
    // {7,3,3,15} gives 3 and 7.
    for (int mes = 1; mes <= 12; ++mes) {
        if (numeros.contains(mes))
            meses.emplace_back(mes, nombreDeMes(mes));
    }
}

bool TTasaContrato::tieneMes(int mes) const
{
    return std::any_of(meses.begin(), meses.end(), [mes](const TIdValor &m) { return m.id == mes; });
}

QString TTasaContrato::textoMeses() const
{
    QStringList nombres;
    for (const TIdValor &m : meses)
        nombres << m.valor;
    return nombres.join(QStringLiteral(", "));
}

std::vector<TTasaContrato> ObtenerTasasContrato(BaseDatos &db, qint64 idcontrato)
{
    return ObtenerTasasContrato(db, idcontrato, 0, false);
}

std::vector<TTasaContrato> ObtenerTasasContrato(BaseDatos &db, qint64 idcontrato, int mes, bool conMontoFijo)
{
    std::vector<TTasaContrato> tasas;
    for (const FilaServicio &f : leerServicios(db, idcontrato, mes)) {
        // Filtering comes before grouping, so with conMontoFijo a kind takes its id, amount and
        // detail from its first row above 0.
        if (conMontoFijo && !tieneMontoFijo(f))
            continue;
        // Only consecutive rows are merged, and the sort by kind makes each kind one object.
        // Amount, detail, state and flag come from its first row, meaning lowest month, then
        // lowest id. Later rows add only their month.
        if (tasas.empty() || tasas.back().idtipotasa != f.idtasa) {
            TTasaContrato t;
            t.id = f.id;
            t.idcontrato = idcontrato;
            t.idtipotasa = f.idtasa;
            t.monto = f.monto;
            t.detalle = f.detalle;
            t.estado = f.estado;
            t.aplicarDescuentoPropietario = f.aplicarDescuento;
            tasas.push_back(std::move(t));
        }
        // Two rows of one kind for the same month give that month once.
        if (!tasas.back().tieneMes(f.mes))
            tasas.back().meses.emplace_back(f.mes, nombreDeMes(f.mes));
    }
    return tasas;
}

Monto ObtenerTotalAdicionalesInquilinoPorTasasFijas(BaseDatos &db, qint64 idcontrato, int mes)
{
    return sumaMontosFijos(db, idcontrato, mes, false);
}

Monto ObtenerTotalDescuentosPropietarioPorTasasFijas(BaseDatos &db, qint64 idcontrato, int mes)
{
    return sumaMontosFijos(db, idcontrato, mes, true);
}

void GuardarTasasContrato(BaseDatos &db, qint64 idcontrato, const std::vector<TTasaContrato> &tasas)
{
    // Sorting pointers leaves the caller's vector untouched. The stable sort keeps the caller's
    // order for two services of the same kind. Both write rows, and ObtenerTasasContrato later
    // merges them into one.
    std::vector<const TTasaContrato *> ordenadas;
    for (const TTasaContrato &t : tasas)
        ordenadas.push_back(&t);
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const TTasaContrato *a, const TTasaContrato *b) { return a->idtipotasa < b->idtipotasa; });

    // The delete and every insert must stay between this point and confirmar; a throw from
    // ejecutar or insertar never reaches confirmar.
    Transaccion transaccion(db);
    // Everything is deleted first, so a service left with no months disappears from the contract.
    db.ejecutar(QStringLiteral("DELETE FROM servicios_contrato WHERE idcontrato = :idcontrato"),
                {{QStringLiteral(":idcontrato"), idcontrato}});
    for (const TTasaContrato *t : ordenadas) {
        QList<int> meses = t->numerosMeses();
        std::sort(meses.begin(), meses.end());
        // After sorting, unique leaves one row per month even if the month list repeats one.
        meses.erase(std::unique(meses.begin(), meses.end()), meses.end());
        for (int mes : std::as_const(meses)) {
            // Months outside 1..12 are not written, so a service whose months are all out of range
            // is dropped.
            if (!esMes(mes))
                continue;
            db.insertar(QStringLiteral("INSERT INTO servicios_contrato"
                                       " (idcontrato, idtasa, mes, monto, detalle, estado, aplicar_descuento_propietario)"
                                       " VALUES (:idcontrato, :idtasa, :mes, :monto, :detalle, :estado, :aplicar)"),
                        {{QStringLiteral(":idcontrato"), idcontrato},
                         {QStringLiteral(":idtasa"), t->idtipotasa},
                         {QStringLiteral(":mes"), mes},
                         {QStringLiteral(":monto"), t->monto},
                         {QStringLiteral(":detalle"), t->detalle},
                         {QStringLiteral(":estado"), t->estado},
                         {QStringLiteral(":aplicar"), t->aplicarDescuentoPropietario ? 1 : 0}});
        }
    }
    transaccion.confirmar();
}

int CopiarServiciosALiquidacion(BaseDatos &db, qint64 idcontrato, qint64 idliquidacion, int mes)
{
    // An invalid month writes nothing and opens no transaction; without this, 0 would copy every
    // month's services.
    if (!esMes(mes))
        return 0;
    const std::vector<FilaServicio> servicios = leerServicios(db, idcontrato, mes);
    Transaccion transaccion(db);
    int escritas = 0;
    for (const FilaServicio &f : servicios) {
        // Skips state 0 and any state EstadoTasa does not accept, so the returned count covers
        // only inserted rows.
        if (f.estado == EstadoTasa::Deshabilitado || !EstadoTasa::valido(f.estado))
            continue;
        // New bills start with an empty due date and presentada and entregada at 0.
        db.insertar(QStringLiteral("INSERT INTO tasas (idtipotasa, idliquidacion, monto, nota, fecha_vencimiento,"
                                   " presentada, entregada, estado)"
                                   " VALUES (:idtipotasa, :idliquidacion, :monto, :nota, '', 0, 0, :estado)"),
                    {{QStringLiteral(":idtipotasa"), f.idtasa},
                     {QStringLiteral(":idliquidacion"), idliquidacion},
                     {QStringLiteral(":monto"), f.monto},
                     {QStringLiteral(":nota"), f.detalle},
                     {QStringLiteral(":estado"), f.estado}});
        ++escritas;
    }
    transaccion.confirmar();
    return escritas;
}

}  // namespace tenvora
