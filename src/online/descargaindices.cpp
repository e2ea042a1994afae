/*
 * Copies the newer rows of one index series from the portal into the local table of that series.
 * The newest local date bounds the server query, every received date is validated, and
 * ImportadorIndices::guardar writes the batch and reports how many rows it inserted.
 */
#include "online/descargaindices.h"

#include "core/basedatos.h"
#include "core/reloj.h"
#include "indexation/importadorindices.h"
#include "indexation/serieindices.h"
#include "online/ajustesportal.h"

namespace tenvora {

QString DescargaIndices::UltimaFechaIndice(BaseDatos &local, const QString &tabla)
{
    // ORDER BY fecha DESC LIMIT 1 yields the greatest fecha text; with yyyymmdd values, the
    // greatest text is also the newest date.
    return local.valor(QStringLiteral("SELECT fecha FROM %1 ORDER BY fecha DESC LIMIT 1").arg(tabla)).toString();
}

int DescargaIndices::ActualizarIndice(BaseDatos &local, BaseDatos &portal, TipoIndice tipo, const Registro &registro)
{
    const QString tabla = Serie(tipo).tabla;
    const Filas filas = portal.consultar(QStringLiteral("SELECT fecha, valor FROM %1 WHERE fecha > :ultima ORDER BY fecha")
                                             .arg(tabla),
                                         {{QStringLiteral(":ultima"), UltimaFechaIndice(local, tabla)}});
    if (filas.vacia())
        return 0;
    registro(QStringLiteral("Actualización Indices - ") + tabla);
    std::vector<ImportadorIndices::Valor> valores;
    valores.reserve(filas.filas.size());
    for (const QVariantList &fila : filas.filas) {
        const QString fecha = fila.at(0).toString();
        // Every row is checked before guardar is called, so a bad date anywhere throws with no
        // value of that series written. The first field of each Valor is passed as 0.
        if (!fechaDeTextoAAAAMMDD(fecha).isValid())
            throw ErrorSincronizacion(QStringLiteral("El servidor tiene una fecha inválida en %1: \"%2\". No se "
                                                     "descargó esa serie.").arg(tabla, fecha));
        valores.push_back({0, fecha, fila.at(1).toDouble()});
    }
    return ImportadorIndices::guardar(local, tipo, valores).insertados;
}

}  // namespace tenvora
