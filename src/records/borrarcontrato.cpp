/*
 * Deletes a contract after a question and a check for rows that must keep their contract. Rows in
 * the account tables block the delete; failing those, attachment rows block it with a different
 * message. Otherwise a history entry with the property's address is written, then the contract row
 * and its own describing rows are deleted. All of this happens in one transaction. The question
 * comes before the check, so a blocked contract is only reported after the user has said yes.
 */
#include "records/borrarcontrato.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "records/inmuebles.h"

namespace tenvora {

namespace {

// Tables whose rows are the contract's accounts: deleting the contract
// would leave them pointing at nothing.
const char *const kTablasMovimientos[] = {"liquidaciones", "recibos", "comprobante_fe", "caja", "ccpropietarios"};
// Tables that only describe the contract: they go with it.
const char *const kTablasPropias[] = {"precios_alquiler", "servicios_contrato", "alarmasfincontrato", "tareas_contrato"};

bool tieneFilas(BaseDatos &db, const QString &tabla, qint64 idcontrato)
{
    // The table name is joined into the SQL text, and here it comes only from the fixed lists in
    // this file or from a literal.
    return db.valor(QStringLiteral("SELECT 1 FROM ") + tabla + QStringLiteral(" WHERE idcontrato = :id LIMIT 1"),
                    {{QStringLiteral(":id"), idcontrato}})
        .isValid();
}

}  // namespace

QString PreguntaEliminarContrato(const QString &codigoInterno)
{
    const QString codigo = codigoInterno.trimmed().isEmpty() ? QStringLiteral("[sin codigo]") : codigoInterno;
    return QStringLiteral("¿Desea eliminar el contrato código: ") + codigo + QStringLiteral(" ?") +
           QStringLiteral("\r\r") +
           QStringLiteral("IMPORTANTE: Si elimina el contrato no podrá recuperar esta información en el futuro.");
}

QString BloqueoBorrarContrato(BaseDatos &db, qint64 idcontrato)
{
    // The account tables are checked before attachments, so a contract with both gets the accounts
    // message.
    for (const char *tabla : kTablasMovimientos)
        if (tieneFilas(db, QLatin1String(tabla), idcontrato))
            return kContratoConMovimientos;
    if (tieneFilas(db, QStringLiteral("archivos_contrato"), idcontrato))
        return kContratoConArchivos;
    return {};
}

bool EliminarContrato(TDModule1 &modulo, Avisador &avisador, qint64 idcontrato)
{
    BaseDatos &db = modulo.db();
    const Filas fila = db.consultar(QStringLiteral("SELECT codigo_interno, idinmueble FROM contratos WHERE id = :id"),
                                    {{QStringLiteral(":id"), idcontrato}});
    // An id with no contract row returns false without asking anything.
    if (fila.vacia())
        return false;
    if (!avisador.preguntar(PreguntaEliminarContrato(fila.valor(0, QStringLiteral("codigo_interno")).toString())))
        return false;
    const QString bloqueo = BloqueoBorrarContrato(db, idcontrato);
    if (!bloqueo.isEmpty()) {
        avisador.advertir(bloqueo);
        return false;
    }
    const QString direccion =
        ObtenerInmueble(db, fila.valor(0, QStringLiteral("idinmueble")).toLongLong()).value_or(TInmueble()).getDireccionCompleta();
    const Parametros porId{{QStringLiteral(":id"), idcontrato}};
    Transaccion transaccion(db);
    // The history entry is written inside the same transaction as the deletes, before them, so it
    // is confirmed only when they are.
    modulo.NuevaAccionHistorial(QStringLiteral("Borrar Contrato. ID=") + QString::number(idcontrato) +
                                    QStringLiteral(" , ") + direccion,
                                idcontrato);
    db.ejecutar(QStringLiteral("DELETE FROM contratos WHERE id = :id"), porId);
    for (const char *tabla : kTablasPropias)
        db.ejecutar(QStringLiteral("DELETE FROM ") + QLatin1String(tabla) + QStringLiteral(" WHERE idcontrato = :id"),
                    porId);
    transaccion.confirmar();
    return true;
}

}  // namespace tenvora
