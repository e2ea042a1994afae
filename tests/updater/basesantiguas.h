#pragma once

#include "core/basedatos.h"
#include "support/impresionqt.h"
#include "support/insertarfila.h"

#include <QString>
#include <QStringList>

#include <ostream>

namespace tenvora::prueba {

// Gives a file that holds the initial tables the shape an office file had
// when its schema had grown up to the added column tabla.columna (included):
// the initial tables carry the columns added until then, and the updater's
// tables exist without the columns they only got later.
void llevarBaseHasta(BaseDatos &db, const QString &tabla, const QString &columna);

// Column names of a table as the file has them, in order.
QStringList columnasEnArchivo(BaseDatos &db, const QString &tabla);

// Every row of every table (but the ones named) and the schema, as text
// lines, to compare a file before and after a run.
QStringList volcado(BaseDatos &db, const QStringList &excepto = {});

}  // namespace tenvora::prueba
