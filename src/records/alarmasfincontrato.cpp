/*
 * Builds the list of contracts close to their end date and switches the end-of-contract alarm off
 * per contract. One query joins each contract with its property, owner and tenant, and keeps only
 * those within the date window, not rescinded and without a row in alarmasfincontrato. Each result
 * row becomes a ContratoProximoAVencer with formatted texts for the grid. Switching an alarm off
 * inserts that row only when none is there yet; noVolverARecordar does this for a whole list
 * inside one transaction.
 */
#include "records/alarmasfincontrato.h"

#include "core/basedatos.h"
#include "core/fechas.h"
#include "records/inmueble.h"
#include "records/persona.h"

#include <QSqlQuery>

namespace tenvora {

namespace {

QString carpeta(const QString &codigo, const QString &codigo2)
{
    // A blank second code leaves only the first; codes "A12" and "B" give "A12 / B".
    return codigo2.trimmed().isEmpty() ? codigo : codigo + QStringLiteral(" / ") + codigo2;
}

}  // namespace

QStringList ContratoProximoAVencer::textos() const
{
    // The order matches columnas(), so each text falls under its own title and the id stays in the
    // hidden last column.
    return {carpeta, vencimiento, inmueble, propietario, inquilino, QString::number(idcontrato)};
}

const QStringList &AlarmasFinContrato::columnas()
{
    static const QStringList titulos = {QStringLiteral("Carpeta"),     QStringLiteral("Vencimiento"),
                                        QStringLiteral("Inmueble"),    QStringLiteral("Propietario"),
                                        QStringLiteral("Inquilino"),   QStringLiteral("ID")};
    return titulos;
}

bool AlarmasFinContrato::alarmaActiva(BaseDatos &db, qint64 idcontrato)
{
    // True when no row exists, because a row means the alarm has been switched off.
    return !db.valor(QStringLiteral("SELECT 1 FROM alarmasfincontrato WHERE idcontrato = :id LIMIT 1"),
                     {{QStringLiteral(":id"), idcontrato}})
                .isValid();
}

void AlarmasFinContrato::agregarAlarmaFinContrato(BaseDatos &db, qint64 idcontrato)
{
    // The insert runs only when no row is there yet, so repeated calls leave at most one row per
    // contract.
    if (alarmaActiva(db, idcontrato))
        db.insertar(QStringLiteral("INSERT INTO alarmasfincontrato (idcontrato) VALUES (:id)"),
                    {{QStringLiteral(":id"), idcontrato}});
}

void AlarmasFinContrato::borrarAlarmaFinContrato(BaseDatos &db, qint64 idcontrato)
{
    // Deletes every row of the contract, so the alarm is on again afterwards whatever number of
    // rows there was.
    db.ejecutar(QStringLiteral("DELETE FROM alarmasfincontrato WHERE idcontrato = :id"), {{QStringLiteral(":id"), idcontrato}});
}

void AlarmasFinContrato::noVolverARecordar(BaseDatos &db, const std::vector<ContratoProximoAVencer> &contratos)
{
    // All inserts are confirmed together at the end, so the list is switched off as a whole.
    Transaccion transaccion(db);
    for (const ContratoProximoAVencer &c : contratos)
        agregarAlarmaFinContrato(db, c.idcontrato);
    transaccion.confirmar();
}

std::vector<ContratoProximoAVencer> AlarmasFinContrato::ContratosProximosAVencer(BaseDatos &db, const QDate &hoy, int dias)
{
    std::vector<ContratoProximoAVencer> contratos;
    // A non-positive window returns an empty list without querying the database.
    if (dias <= 0)
        return contratos;
    // Dates are compared as yyyyMMdd text, whose character order is the same as date order, so >=
    // and <= on strings select the window. With dias 30 the limit is hoy plus 30 days, and both
    // ends are included.
    const auto texto = [](const QDate &d) { return d.toString(QStringLiteral("yyyyMMdd")); };
    // The LEFT JOINs keep contracts whose property or persons are missing; those columns arrive
    // null and the texts come out empty. A rescission date that is NULL or blank counts as not
    // rescinded.
    db.recorrer(
        QStringLiteral("SELECT c.id, c.codigo_interno, c.codigo_interno_2, c.fecha_vencimiento, i.calle, i.numero,"
                       " i.piso, i.depto, p.nombre, p.apellido, inq.nombre, inq.apellido"
                       " FROM contratos c"
                       " LEFT JOIN inmuebles i ON i.id = c.idinmueble"
                       " LEFT JOIN personas p ON p.id = i.idpropietario"
                       " LEFT JOIN personas inq ON inq.id = c.idinquilino"
                       " WHERE c.fecha_vencimiento >= :hoy AND c.fecha_vencimiento <= :limite"
                       " AND (c.fecha_resicion IS NULL OR TRIM(c.fecha_resicion) = '')"
                       " AND NOT EXISTS (SELECT 1 FROM alarmasfincontrato a WHERE a.idcontrato = c.id)"
                       " ORDER BY c.fecha_vencimiento, c.id"),
        {{QStringLiteral(":hoy"), texto(hoy)}, {QStringLiteral(":limite"), texto(hoy.addDays(dias))}},
        [&contratos](const QSqlQuery &q) {
            ContratoProximoAVencer c;
            c.idcontrato = q.value(0).toLongLong();
            // This calls the namespace helper, not the member being filled.
            c.carpeta = carpeta(q.value(1).toString(), q.value(2).toString());
            c.vencimiento = FechaDDMMAAAA(q.value(3).toString());
            // The number is passed as a QVariant, not as text, unlike the other parts of the
            // address.
            c.inmueble = TInmueble::direccionCompleta(q.value(4).toString(), q.value(5), q.value(6).toString(),
                                                      q.value(7).toString());
            c.propietario = TPersona::nombreCompleto(q.value(8).toString(), q.value(9).toString());
            c.inquilino = TPersona::nombreCompleto(q.value(10).toString(), q.value(11).toString());
            contratos.push_back(std::move(c));
        });
    return contratos;
}

}  // namespace tenvora
