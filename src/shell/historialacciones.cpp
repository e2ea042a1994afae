/*
 * Builds the rows of the audit-log screen. listar composes one query over historial_acciones,
 * left-joined to contracts and their properties, adding a LIKE clause for each non-empty filter
 * and an optional LIMIT, then turns each row into display texts. columnas and anchos give the
 * grid's five titles and matching widths in the same order. limiteDe turns the screen's limit box
 * into the value listar takes.
 */
#include "shell/historialacciones.h"

#include "core/basedatos.h"
#include "core/fechas.h"
#include "records/inmueble.h"

namespace tenvora {

const QStringList &HistorialAcciones::columnas()
{
    static const QStringList titulos = {QStringLiteral("Fecha"), QStringLiteral("Hora"), QStringLiteral("Acción"),
                                        QStringLiteral("Contrato / Carpeta"), QStringLiteral("Codigo PC")};
    return titulos;
}

const std::vector<int> &HistorialAcciones::anchos()
{
    // One width per title in columnas, in the same order.
    static const std::vector<int> anchos = {80, 80, 310, 240, 120};
    return anchos;
}

std::optional<int> HistorialAcciones::limiteDe(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    // Example: "abc" or "12x" gives 400, while "0" or "-5" gives no limit.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        return kLimitePorDefecto;
    return n > 0 ? std::optional<int>(n) : std::nullopt;
}

std::vector<FilaHistorial> HistorialAcciones::listar(BaseDatos &db, const QString &filtroAccion,
                                                     const QString &filtroContrato, std::optional<int> limite)
{
    // The left joins keep audit rows whose contract or property is gone. WHERE 1 = 1 lets each
    // filter be appended with AND.
    QString sql = QStringLiteral(
        "SELECT h.id, h.fecha, h.hora, h.accion, h.idcontrato, h.sn, c.id, c.codigo_interno, c.codigo_interno_2, "
        "i.calle, i.numero, i.piso, i.depto FROM historial_acciones h "
        "LEFT JOIN contratos c ON c.id = h.idcontrato LEFT JOIN inmuebles i ON i.id = c.idinmueble WHERE 1 = 1");
    Parametros parametros;
    if (!filtroContrato.isEmpty()) {
        sql += QStringLiteral(" AND h.idcontrato LIKE :contrato");
        parametros.emplace_back(QStringLiteral(":contrato"), QLatin1Char('%') + filtroContrato + QLatin1Char('%'));
    }
    if (!filtroAccion.isEmpty()) {
        sql += QStringLiteral(" AND h.accion LIKE :accion");
        parametros.emplace_back(QStringLiteral(":accion"), QLatin1Char('%') + filtroAccion + QLatin1Char('%'));
    }
    // Ordering by id descending before LIMIT makes the limit keep the newest rows.
    sql += QStringLiteral(" ORDER BY h.id DESC");
    if (limite) {
        sql += QStringLiteral(" LIMIT :limite");
        parametros.emplace_back(QStringLiteral(":limite"), *limite);
    }
    std::vector<FilaHistorial> filas;
    db.recorrer(sql, parametros, [&filas](const QSqlQuery &q) {
        FilaHistorial f;
        f.id = q.value(0).toLongLong();
        f.fecha = FechaDDMMAAAA(q.value(1).toString());
        f.hora = HoraConFormato(q.value(2).toString());
        f.accion = q.value(3).toString();
        // An idcontrato of 0 or null leaves contrato empty. A non-zero id whose contract row no
        // longer exists (c.id null) shows kContratoBorrado.
        if (q.value(4).toLongLong() != 0) {
            // Otherwise, codigo_interno 5 and codigo_interno_2 7 give "5 / 7 -- " followed by the
            // property's full address.
            f.contrato = q.value(6).isNull()
                             ? kContratoBorrado
                             : q.value(7).toString() + QStringLiteral(" / ") + q.value(8).toString() +
                                   QStringLiteral(" -- ") +
                                   TInmueble::direccionCompleta(q.value(9).toString(), q.value(10),
                                                                q.value(11).toString(), q.value(12).toString());
        }
        // The workstation code comes from column sn, read by index 5 even though it is set after
        // the contract text.
        f.pc = q.value(5).toString();
        filas.push_back(std::move(f));
    });
    return filas;
}

}  // namespace tenvora
