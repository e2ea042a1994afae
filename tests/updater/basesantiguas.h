#pragma once

#include "core/basedatos.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failures for the Qt texts the updater tests compare.
inline void PrintTo(const QString &texto, std::ostream *salida)
{
    *salida << '"' << texto.toStdString() << '"';
}

namespace tenvora::prueba {

// Gives a file that holds the initial tables the shape an office file had
// when its schema had grown up to the added column tabla.columna (included):
// the initial tables carry the columns added until then, and the updater's
// tables exist without the columns they only got later.
void llevarBaseHasta(BaseDatos &db, const QString &tabla, const QString &columna);

// Inserts one row from column/value pairs; returns its id.
qint64 insertarFila(BaseDatos &db, const QString &tabla, const Parametros &valores);

// Column names of a table as the file has them, in order.
QStringList columnasEnArchivo(BaseDatos &db, const QString &tabla);

// Every row of every table (but the ones named) and the schema, as text
// lines, to compare a file before and after a run.
QStringList volcado(BaseDatos &db, const QStringList &excepto = {});

}  // namespace tenvora::prueba
