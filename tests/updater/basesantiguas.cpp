/*
 * Builds office files of older shapes for the updater tests and reads files back for comparison.
 * llevarBaseHasta finds the named entry in the schema's ordered list of added columns. It creates
 * the updater's tables without any column listed after that entry, then uses ALTER TABLE to add
 * each listed column up to the entry that the file still lacks, all with a Transaccion held for
 * the call. volcado turns the schema and the table contents into text lines.
 */
#include "updater/basesantiguas.h"

#include "core/esquema.h"

#include <QSet>

#include <stdexcept>

namespace tenvora::prueba {

void llevarBaseHasta(BaseDatos &db, const QString &tabla, const QString &columna)
{
    const QList<ColumnaAgregada> &agregadas = Esquema::columnasAgregadas();
    qsizetype fin = -1;
    // Stops at the first match, and fin is one past it, so the named column counts as already
    // added: a match at index 3 gives fin 4, and indexes 4 onward become posteriores.
    for (qsizetype i = 0; i < agregadas.size() && fin < 0; ++i)
        if (agregadas.at(i).tabla == tabla && agregadas.at(i).columna.nombre == columna)
            fin = i + 1;
    if (fin < 0)
        throw std::invalid_argument("columna agregada desconocida");

    QSet<QString> posteriores;
    for (qsizetype i = fin; i < agregadas.size(); ++i)
        posteriores.insert(agregadas.at(i).tabla + QLatin1Char('.') + agregadas.at(i).columna.nombre);

    Transaccion transaccion(db);
    for (TablaEsquema vieja : Esquema::tablasActualizador()) {
        // The table.column key makes the filter per table, so a column of the same name in another
        // table is kept.
        vieja.columnas.removeIf([&](const ColumnaEsquema &c) {
            return posteriores.contains(vieja.nombre + QLatin1Char('.') + c.nombre);
        });
        db.ejecutar(vieja.sentenciaCrear());
    }
    for (qsizetype i = 0; i < fin; ++i) {
        const ColumnaAgregada &a = agregadas.at(i);
        // Compared without case, so a column already in the file under any casing is not added
        // twice.
        if (!columnasEnArchivo(db, a.tabla).contains(a.columna.nombre, Qt::CaseInsensitive))
            db.ejecutar(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(a.tabla, a.columna.nombre, a.columna.tipo));
    }
}

QStringList columnasEnArchivo(BaseDatos &db, const QString &tabla)
{
    return db.columnasDe(tabla);
}

QStringList volcado(BaseDatos &db, const QStringList &excepto)
{
    QStringList lineas;
    const Filas objetos = db.consultar(
        QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name"));
    for (const QVariantList &fila : objetos.filas) {
        lineas << fila.at(0).toString() + QLatin1Char(' ') + fila.at(1).toString() + QLatin1Char(' ')
                      + fila.at(2).toString();
        const QString nombre = fila.at(1).toString();
        // Only tables get row lines; indexes and triggers appear only through their SQL line.
        if (fila.at(0).toString() != QLatin1String("table") || excepto.contains(nombre))
            continue;
        const Filas filas = db.consultar(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(nombre));
        for (const QVariantList &valores : filas.filas) {
            QStringList textos;
            for (const QVariant &v : valores)
                textos << (v.isNull() ? QStringLiteral("NULL") : QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString());
            lineas << nombre + QStringLiteral(": ") + textos.join(QLatin1Char('|'));
        }
    }
    return lineas;
}

}  // namespace tenvora::prueba
