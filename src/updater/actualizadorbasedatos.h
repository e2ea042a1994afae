#pragma once

#include "core/basedatos.h"
#include "core/oficina.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace tenvora {

// Brings an office database of any age up to the current schema of the
// catalogue without losing data: creates the missing tables, adds the
// missing columns in their historical order, fills the new columns of old
// rows, creates the indexes and inserts the fixed rows. Every step tests
// first, so a run may be repeated on any file. Each fix-up runs in one
// transaction together with the column whose arrival triggers it, so a
// failed run never leaves one half done; what was finished before stays and
// a later run completes the rest.
class ActualizadorBaseDatos {
public:
    using Registro = std::function<void(const QString &)>;

    // archivoIni: where the online service settings are read from.
    explicit ActualizadorBaseDatos(BaseDatos &db, QString archivoIni = Oficina::archivoIni());

    // Raises ErrorSql when a statement fails; the remaining steps are not run.
    void ejecutar(const Registro &registro = {});

    // Due date yyyymmdd of a settlement of period mesPago (yyyymm) for a
    // contract whose payment falls due on diaVencimiento and that started on
    // fechaComienzo (yyyymmdd), as the program computes it for new
    // settlements. Empty when one of them cannot be read.
    static QString vencimientoLiquidacion(const QString &mesPago, const QString &diaVencimiento,
                                          const QString &fechaComienzo);
    // Use class of a property from its free-text type: 0 unknown, 1 dwelling, 2 commercial.
    static int claseInmueble(const QString &tipoInmueble);

private:
    void crearTablas();
    void agregarColumnasYArreglos();
    void agregarHasta(const QString &tabla, const QString &columna);
    void agregarRestantes();
    void agregarSiguiente();
    // Adds the columns of tabla up to hasta; when testigo was not there
    // before, runs arreglo in the same transaction.
    void agregarConArregloUnico(const QString &tabla, const QString &testigo, const QString &hasta,
                                void (ActualizadorBaseDatos::*arreglo)());
    bool existeColumna(const QString &tabla, const QString &columna);
    bool existeTabla(const QString &tabla);

    void arregloTiposRecibo();
    void arregloMontosIniciales();
    void arregloTiposTasa();
    void arregloHonorarios();
    void arregloNotas();
    void arregloVencimientos();
    void arregloServiciosOnline();
    void arregloClaseInmueble();
    // The feature switches and the system e-mail templates that are missing.
    void insertarFilasFijas();

    // Inserts fila (column, value) unless tabla has a row with the same value
    // in column clave.
    void insertarSiFalta(const QString &tabla, const QString &clave, const Parametros &fila);

    // One prepared "UPDATE tabla SET columna = :valor WHERE id = :id" run for
    // every pair, inside the caller's transaction.
    void actualizarPorId(const QString &tabla, const QString &columna,
                         const std::vector<std::pair<qint64, QVariant>> &valores);

    BaseDatos &m_db;
    QString m_archivoIni;
    Registro m_registro;
    qsizetype m_siguienteColumna = 0;
};

}  // namespace tenvora
