/*
 * Builds one INSERT statement from column/value pairs, binding each value to a placeholder named
 * after its column, and returns the id that db.insertar reports.
 */
#include "support/insertarfila.h"

#include <QStringList>

namespace tenvora::prueba {

qint64 insertarFila(BaseDatos &db, const QString &tabla, const Parametros &valores)
{
    QStringList columnas;
    QStringList marcadores;
    Parametros parametros;
    for (const auto &[columna, valor] : valores) {
        columnas << columna;
        // The pair (cp, v) gives the column cp, the placeholder :cp and the binding :cp to v, so
        // the three lists stay in step.
        marcadores << QLatin1Char(':') + columna;
        parametros.emplace_back(QLatin1Char(':') + columna, valor);
    }
    return db.insertar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(tabla, columnas.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", "))),
                       parametros);
}

}  // namespace tenvora::prueba
