#pragma once

#include "core/basedatos.h"
#include "core/oficina.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tenvora {

// The file is not an office's database: it cannot be read as a database, or
// it lacks tables every office has had from the start. Raised before the
// update changes anything, so the file stays as it was.
class ErrorBaseAjena : public std::runtime_error {
public:
    explicit ErrorBaseAjena(const QString &detalle) : std::runtime_error(detalle.toStdString()), m_detalle(detalle) {}
    QString detalle() const { return m_detalle; }

private:
    QString m_detalle;
};

// Brings an office database of any age up to the current schema of the
// catalogue without losing data: creates the missing tables, adds the
// missing columns in their historical order, fills the new columns of old
// rows, creates the indexes and inserts the fixed rows. Every step tests
// first, so a run may be repeated on any file. Each fix-up runs in one
// transaction together with the column whose arrival triggers it, so a
// failed run never leaves one half done; what was finished before stays and
// a later run completes the rest. Every transaction takes the write lock as
// it begins (BEGIN IMMEDIATE): another program's write is then waited for
// with the connection's busy time-out, where a transaction that read first
// would fail at once with "database is locked".
class ActualizadorBaseDatos {
public:
    using Registro = std::function<void(const QString &)>;

    // archivoIni: where the online service settings are read from.
    explicit ActualizadorBaseDatos(BaseDatos &db, QString archivoIni = Oficina::archivoIni());

    // Raises ErrorBaseAjena, having changed nothing, when the file is not an
    // office's; ErrorSql when a statement fails, and the remaining steps are not run.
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
    void comprobarTablasIniciales();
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
