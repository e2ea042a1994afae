#pragma once

#include "core/controladormysql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <source_location>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tenvora {

// A statement that failed: carries the statement text, the driver's message
// and the function that ran it, so a report names what went wrong where.
class ErrorSql : public std::runtime_error {
public:
    ErrorSql(const QString &mensaje, const QString &sentencia, const std::source_location &origen);
    QString mensaje() const { return m_mensaje; }
    QString sentencia() const { return m_sentencia; }
    QString funcion() const { return m_funcion; }

private:
    QString m_mensaje;
    QString m_sentencia;
    QString m_funcion;
};

// Values bound to the named placeholders (":nombre") of a statement. Values
// are never pasted into SQL text.
using Parametros = std::vector<std::pair<QString, QVariant>>;

// The rows of a query read whole, with their column names.
class Filas {
public:
    QStringList columnas;
    std::vector<QVariantList> filas;

    bool vacia() const { return filas.empty(); }
    int cantidad() const { return static_cast<int>(filas.size()); }
    int columna(const QString &nombre) const;  // -1 when missing (case-insensitive)
    QVariant valor(int fila, const QString &columna) const;
};

enum class Motor { SQLite, MySQL };

// Where the local SQLite file and the portal's MySQL server differ.
class Dialecto {
public:
    explicit Dialecto(Motor motor) : m_motor(motor) {}
    Motor motor() const { return m_motor; }
    QString driver() const;
    QString citarIdentificador(const QString &nombre) const;
    QString inicioTransaccion(bool inmediata) const;

private:
    Motor m_motor;
};

// One connection and the only way the program talks SQL: prepared statements
// with bound values, the inserted row's own id, and scoped transactions.
// Single-threaded: a BaseDatos is used on the thread that opened it.
class BaseDatos {
public:
    struct OpcionesSQLite {
        int esperaBloqueoMs = 30000;
        bool crearSiFalta = false;  // only a new office creates its file
    };

    BaseDatos();
    ~BaseDatos();
    BaseDatos(const BaseDatos &) = delete;
    BaseDatos &operator=(const BaseDatos &) = delete;

    // Opens exactly that SQLite file, read-write. Without crearSiFalta a missing
    // file is an error and nothing is created.
    void abrirSQLite(const QString &archivo, const OpcionesSQLite &opciones,
                     std::source_location origen = std::source_location::current());
    // A MySQL/MariaDB server through our own driver (ControladorMySQL), with
    // the connection secured as seguridad says.
    void abrirMySQL(const QString &servidor, int puerto, const QString &usuario, const QString &clave,
                    const QString &base, const SeguridadMySQL &seguridad,
                    std::source_location origen = std::source_location::current());
    void cerrar();
    bool abierta() const;
    QString archivo() const;
    const Dialecto &dialecto() const { return m_dialecto; }

    // Runs one statement that returns no rows; returns the rows it changed.
    int ejecutar(const QString &sql, const Parametros &parametros = {},
                 std::source_location origen = std::source_location::current());
    // Runs an INSERT and returns the new row's own id.
    qint64 insertar(const QString &sql, const Parametros &parametros = {},
                    std::source_location origen = std::source_location::current());
    // Reads every row at once.
    Filas consultar(const QString &sql, const Parametros &parametros = {},
                    std::source_location origen = std::source_location::current());
    // First column of the first row; an invalid QVariant when there is no row.
    QVariant valor(const QString &sql, const Parametros &parametros = {},
                   std::source_location origen = std::source_location::current());
    // Walks the rows without copying them, for large reads.
    void recorrer(const QString &sql, const Parametros &parametros,
                  const std::function<void(const QSqlQuery &)> &porFila,
                  std::source_location origen = std::source_location::current());
    // Column names of a table in their physical order.
    QStringList columnasDe(const QString &tabla, std::source_location origen = std::source_location::current());
    bool existeTabla(const QString &tabla);

    // SQLite only: a consistent copy of the open database into archivo,
    // taken with SQLite's online backup, so rows being written are either
    // all in the copy or not at all. The copy is written beside archivo and
    // takes its name only when complete; an existing file of that name is
    // replaced then.
    void copiarA(const QString &archivo, std::source_location origen = std::source_location::current());

    QSqlDatabase &conexion() { return m_db; }

private:
    friend class Transaccion;
    friend class SentenciaPreparada;
    QSqlQuery prepararSinEjecutar(const QString &sql, const std::source_location &origen);
    QSqlQuery preparar(const QString &sql, const Parametros &parametros, const std::source_location &origen);

    QSqlDatabase m_db;
    QString m_nombreConexion;
    Dialecto m_dialecto{Motor::SQLite};
    int m_profundidadTransaccion = 0;
    bool m_transaccionFallida = false;
};

// A statement prepared once and run many times with new values: bulk writes
// of thousands of rows. Named (":nombre") or positional ("?") values.
class SentenciaPreparada {
public:
    SentenciaPreparada(BaseDatos &db, const QString &sql,
                       std::source_location origen = std::source_location::current());
    void ejecutar(const Parametros &parametros);
    void ejecutar(const QVariantList &posicionales);

private:
    void correr();
    QSqlQuery m_query;
    QString m_sql;
    std::source_location m_origen;
};

// Scoped transaction: begins on construction, rolls back when an exception
// leaves the scope, commits otherwise. Nested guards join the outer one; the
// whole transaction rolls back when any inner one failed.
class Transaccion {
public:
    enum class Tipo { Diferida, Inmediata };
    explicit Transaccion(BaseDatos &db, Tipo tipo = Tipo::Diferida,
                         std::source_location origen = std::source_location::current());
    ~Transaccion() noexcept(false);
    Transaccion(const Transaccion &) = delete;
    Transaccion &operator=(const Transaccion &) = delete;

    // Commits now (errors raise); the destructor then does nothing.
    void confirmar();

private:
    void deshacer() noexcept;
    void revertir() noexcept;
    BaseDatos &m_db;
    std::source_location m_origen;
    int m_excepcionesAlEmpezar;
    bool m_terminada = false;
};

}  // namespace tenvora
