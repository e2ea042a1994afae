/*
 * Reads service charges joined to their settlement's month, turns the rows into TTasa values named
 * from the configured services, and formats them as plain text. Every reader shares columnasSelect
 * and TasasDeFilas, so each query must return those columns under those names. actualizarEstado
 * writes a new state back and deletes the row when it is disabled. The period helpers turn a
 * yyyymm period into month text.
 */
#include "records/tasa.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "records/estadotasa.h"

namespace tenvora {

double MontoTasaDeValor(const QVariant &valor)
{
    try {
        // Example: a stored "abc" gives 0 rather than an exception.
        return Monto::desdeValorBase(valor).aDouble();
    } catch (const ErrorConversion &) {
        return 0;  // a stored text that is not a number counts as no amount
    }
}

const QString &TTasa::columnasSelect()
{
    static const QString columnas = QStringLiteral(
        "t.id, t.idtipotasa, t.idliquidacion, t.monto, t.fecha_vencimiento, t.estado, t.nota, t.fecha_actualizacion, "
        "l.mes_pago");
    return columnas;
}

std::vector<TTasa> TasasDeFilas(const Filas &filas, const TImpuestos &impuestos)
{
    std::vector<TTasa> tasas;
    tasas.reserve(filas.filas.size());
    for (int f = 0; f < filas.cantidad(); ++f) {
        TTasa t;
        // Values are read by column name. mes_pago comes from the joined settlement, so a charge
        // that the LEFT JOIN left without a settlement gets an empty period.
        t.id = filas.valor(f, QStringLiteral("id")).toLongLong();
        t.idtipotasa = filas.valor(f, QStringLiteral("idtipotasa")).toInt();
        // The name is looked up per row; a kind outside 1..kCantidad gets an empty name.
        t.nombre = GetNombreTasa(impuestos, t.idtipotasa);
        t.idliquidacion = filas.valor(f, QStringLiteral("idliquidacion")).toLongLong();
        t.periodo = filas.valor(f, QStringLiteral("mes_pago")).toString();
        t.monto = MontoTasaDeValor(filas.valor(f, QStringLiteral("monto")));
        t.fecha_vencimiento = filas.valor(f, QStringLiteral("fecha_vencimiento")).toString();
        t.estado = filas.valor(f, QStringLiteral("estado")).toInt();
        t.nota = filas.valor(f, QStringLiteral("nota")).toString();
        t.fecha_actualizacion = filas.valor(f, QStringLiteral("fecha_actualizacion")).toString();
        tasas.push_back(std::move(t));
    }
    return tasas;
}

QString GetNombreTasa(const TImpuestos &impuestos, int idtipotasa)
{
    // Out-of-range kinds return an empty string without asking impuestos.
    if (idtipotasa < 1 || idtipotasa > TImpuestos::kCantidad)
        return {};
    return impuestos.impuesto(idtipotasa);
}

Monto TTasa::importe() const
{
    return Monto::desdeDouble(monto);
}

QString TTasa::fechaVencimientoDDMMAAAA() const
{
    return FechaDDMMAAAA(fecha_vencimiento);
}

void TTasa::actualizarEstado(BaseDatos &db, int nuevoEstado)
{
    // Disabling deletes the row instead of storing the state. The in-memory estado is set either
    // way, so the object reads Deshabilitado even though its row is gone.
    if (nuevoEstado == EstadoTasa::Deshabilitado) {
        db.ejecutar(QStringLiteral("DELETE FROM tasas WHERE id = :id"), {{QStringLiteral(":id"), id}});
    } else {
        // fecha_actualizacion is set to today only when the row is updated, not when it is
        // deleted.
        db.ejecutar(QStringLiteral("UPDATE tasas SET estado = :estado, fecha_actualizacion = :hoy WHERE id = :id"),
                    {{QStringLiteral(":estado"), nuevoEstado},
                     {QStringLiteral(":hoy"), FechaHoy()},
                     {QStringLiteral(":id"), id}});
    }
    estado = nuevoEstado;
}

std::optional<TTasa> ObtenerTasa(BaseDatos &db, const TImpuestos &impuestos, qint64 id)
{
    // The LEFT JOIN keeps a charge whose settlement row does not exist.
    const Filas filas = db.consultar(QStringLiteral("SELECT ") + TTasa::columnasSelect()
                                         + QStringLiteral(" FROM tasas t LEFT JOIN liquidaciones l ON l.id = t.idliquidacion"
                                                          " WHERE t.id = :id"),
                                     {{QStringLiteral(":id"), id}});
    std::vector<TTasa> tasas = TasasDeFilas(filas, impuestos);
    if (tasas.empty())
        return std::nullopt;
    // Only the first row is returned; no match gives an empty optional.
    return std::move(tasas.front());
}

std::vector<TTasa> ObtenerTasasLiquidacion(BaseDatos &db, const TImpuestos &impuestos, qint64 idliquidacion)
{
    // Ordered by kind, then by id.
    return TasasDeFilas(db.consultar(QStringLiteral("SELECT ") + TTasa::columnasSelect()
                                      + QStringLiteral(" FROM tasas t LEFT JOIN liquidaciones l ON l.id = t.idliquidacion"
                                                       " WHERE t.idliquidacion = :idliquidacion"
                                                       " ORDER BY t.idtipotasa, t.id"),
                                  {{QStringLiteral(":idliquidacion"), idliquidacion}}),
                     impuestos);
}

std::vector<TTasa> GetListaTasasPorEstado(BaseDatos &db, const TImpuestos &impuestos, qint64 idcontrato,
                                          const std::vector<int> &estados)
{
    // An empty state list returns nothing without querying.
    if (estados.empty())
        return {};
    Parametros parametros{{QStringLiteral(":idcontrato"), idcontrato}};
    QStringList marcas;
    for (size_t i = 0; i < estados.size(); ++i) {
        // Example: states {1, 3} give the placeholders :estado0 and :estado1, each bound to one
        // state, which makes "t.estado IN (:estado0, :estado1)".
        const QString marca = QStringLiteral(":estado%1").arg(i);
        marcas << marca;
        parametros.emplace_back(marca, estados[i]);
    }
    // The inner join drops charges that are not tied to a settlement of this contract. Results are
    // ordered by kind, month and id.
    return TasasDeFilas(db.consultar(QStringLiteral("SELECT ") + TTasa::columnasSelect()
                                      + QStringLiteral(" FROM tasas t JOIN liquidaciones l ON l.id = t.idliquidacion"
                                                       " WHERE l.idcontrato = :idcontrato AND t.estado IN (")
                                      + marcas.join(QStringLiteral(", "))
                                      + QStringLiteral(") ORDER BY t.idtipotasa, l.mes_pago, t.id"),
                                  parametros),
                     impuestos);
}

std::vector<TTasa> GetListaTasasPorEstado(BaseDatos &db, const TImpuestos &impuestos, qint64 idcontrato,
                                          const QString &estados)
{
    // EstadoTasa::lista turns the text into states; if it yields none, the overload returns an
    // empty list.
    return GetListaTasasPorEstado(db, impuestos, idcontrato, EstadoTasa::lista(estados));
}

QString FormatoPlanoTasas(const std::vector<TTasa> &tasas, const QString &simboloMoneda, bool saltoDeLinea)
{
    const QString separador = QStringLiteral(" - ");
    QString texto;
    for (const TTasa &t : tasas) {
        // Each charge becomes name - month year, then " - " symbol amount only when the amount is
        // above zero, then " - " due date when there is one. The symbol goes right against the
        // amount, and a separator follows every charge, the last one included.
        texto += t.nombre + separador + NombreMesAnio(t.periodo);
        if (t.importe() > Monto())
            texto += separador + simboloMoneda + t.importe().texto(2);
        if (!t.fecha_vencimiento.isEmpty())
            texto += separador + t.fechaVencimientoDDMMAAAA();
        texto += saltoDeLinea ? QStringLiteral("\r\n") : QStringLiteral(" | ");
    }
    return texto;
}

QString GetListaTasasPorEstadoFormatoPlano(BaseDatos &db, const TImpuestos &impuestos, qint64 idcontrato,
                                           const QString &estados, const QString &simboloMoneda, bool saltoDeLinea)
{
    return FormatoPlanoTasas(GetListaTasasPorEstado(db, impuestos, idcontrato, estados), simboloMoneda, saltoDeLinea);
}

QString MesAbreviadoAnio(const QString &periodo)
{
    // A yyyymm period is expected; any other length is returned unchanged. The dropped day is why
    // mid(3) is applied to the result.
    if (periodo.size() != 6)
        return periodo;
    // "01/mm/yyyy" -> "01/Mmm/yyyy": the day is dropped.
    return FechaMesAbreviado(QStringLiteral("01/") + MesDePeriodo(periodo) + QLatin1Char('/') + AnioDePeriodo(periodo),
                             QStringLiteral("/"))
        .mid(3);
}

QString NombreMesAnio(const QString &periodo)
{
    // Any length other than six is returned unchanged. Otherwise the result is the month's name, a
    // space and the year.
    if (periodo.size() != 6)
        return periodo;
    return NombreMes(MesDePeriodo(periodo)) + QLatin1Char(' ') + AnioDePeriodo(periodo);
}

}  // namespace tenvora
