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
    // Dropped and created again, empty, by every update run.
    bool recrearEnCadaActualizacion = false;

    QString sentenciaCrear() const;  // CREATE TABLE with the columns in order
    QStringList nombresColumnas() const;
    const ColumnaEsquema *columna(const QString &nombre) const;  // case-insensitive; null when absent
};

// A column brought into a table after the table itself existed. The list of
// them, in order, is the history of the schema: applied to the initial tables
// it gives the current column order.
struct ColumnaAgregada {
    QString tabla;
    ColumnaEsquema columna;
};

struct IndiceEsquema {
    QString nombre;
    QString tabla;
    QStringList columnas;  // ascending
    bool unico = false;

    QString sentenciaCrear() const;  // CREATE [UNIQUE] INDEX IF NOT EXISTS
};

// One row of configuracion_sistema as a new office gets it.
struct InterruptorSistema {
    int id;
    QString campo;
    QString valor;
    int estado;
};

// The two e-mail templates the reminders rely on (ambito "sistema", para "Inquilino").
struct PlantillaEmailSistema {
    int idemailssistema;
    QString asunto;
    QString texto;  // every line ended by "\r\n"
};

struct TipoTasa {
    int id;
    QString tasa;
    int visible;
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

    // Tables the updater creates when missing, in the order it creates them,
    // with every column they are created with.
    static const QList<TablaEsquema> &tablasActualizador();

    // Columns added to existing tables, in the order the updater adds them.
    static const QList<ColumnaAgregada> &columnasAgregadas();

    // The current shape of every table: the initial tables with their added
    // columns appended in order, then the updater's tables.
    static const QList<TablaEsquema> &tablas();
    static const TablaEsquema *tabla(const QString &nombre);  // null when unknown

    static const QList<IndiceEsquema> &indices();  // in creation order
    static const QList<InterruptorSistema> &interruptoresSistema();
    static const QList<PlantillaEmailSistema> &plantillasEmailSistema();
    static QString ambitoPlantillasSistema();  // "sistema"
    static QString destinatarioPlantillasSistema();  // "Inquilino"
    // tipostasa rows 8 to 10, added after the seven delivered ones.
    static const QList<TipoTasa> &tiposTasaAgregados();
};

}  // namespace tenvora
