#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tenvora {

class BaseDatos;

struct ColumnaEsquema {
    QString nombre;
    QString tipo;  // the declaration as written after the name
};

struct TablaEsquema {
    QString nombre;
    QList<ColumnaEsquema> columnas;

    QString sentenciaCrear() const;  // CREATE TABLE with the columns in order
};

// The one description of the office database. Initial tables are those every
// office file has had from the start, with the columns it was delivered with;
// everything added since is brought in by the updater's migrations, so a new
// office is the initial tables plus one update run.
class Esquema {
public:
    static const QList<TablaEsquema> &tablasIniciales();

    // Creates the initial tables with their fixed rows: one configuracion row
    // and tipostasa 1 to 7.
    static void crearTablasIniciales(BaseDatos &db);
};

}  // namespace tenvora
