/*
 * Wraps one named Qt SQL connection per BaseDatos, opened either on a SQLite file or on a MySQL
 * server. Every statement goes through prepararSinEjecutar and preparar, which check the
 * connection, prepare the SQL, bind the values and raise ErrorSql on failure. ejecutar, insertar,
 * consultar, valor, recorrer and columnasDe all build on preparar, while SentenciaPreparada reuses
 * one prepared query for many runs. Transaccion guards share the connection's depth counter and
 * failure flag: only the outermost guard sends BEGIN and then COMMIT or ROLLBACK, and a rollback
 * in an inner guard marks the whole transaction to be undone. copiarA copies an open SQLite
 * database through SQLite's backup API into a side file, which is then renamed over the target.
 */
#include "core/basedatos.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>

#include <sqlite3.h>

#include <cstdio>
#include <exception>

namespace tenvora {

namespace {

// Supplies the number in each connection name; it is atomic so that BaseDatos objects built on
// different threads get different names, because Qt keys connections by name.
QAtomicInteger<quint64> g_siguienteConexion{0};

QString textoFuncion(const std::source_location &origen)
{
    return QString::fromUtf8(origen.function_name());
}

[[noreturn]] void fallar(const QString &mensaje, const QString &sentencia, const std::source_location &origen)
{
    throw ErrorSql(mensaje, sentencia, origen);
}

// A null QString is still a text: it is stored as "", never as NULL (NOT NULL
// text columns would refuse it). NULL is bound as QVariant().
QVariant valorParaEnlazar(const QVariant &valor)
{
    if (valor.typeId() == QMetaType::QString && valor.toString().isNull())
        return QStringLiteral("");
    return valor;
}

}  // namespace

ErrorSql::ErrorSql(const QString &mensaje, const QString &sentencia, const std::source_location &origen)
    : std::runtime_error((mensaje + QStringLiteral("\nSentencia: ") + sentencia + QStringLiteral("\nEn: ")
                          + textoFuncion(origen)).toStdString()),
      m_mensaje(mensaje), m_sentencia(sentencia), m_funcion(textoFuncion(origen))
{
}

int Filas::columna(const QString &nombre) const
{
    // A linear search; when a result holds duplicate names, as in a join returning two id columns,
    // the first match wins.
    for (int i = 0; i < columnas.size(); ++i)
        if (columnas.at(i).compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Filas::valor(int fila, const QString &nombreColumna) const
{
    const int c = columna(nombreColumna);
    // An unknown column or a row outside 0..cantidad()-1 gives an invalid QVariant instead of
    // throwing.
    if (fila < 0 || fila >= cantidad() || c < 0)
        return {};
    return filas[static_cast<size_t>(fila)].at(c);
}

QString Dialecto::driver() const
{
    return m_motor == Motor::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QMYSQL");
}

QString Dialecto::citarIdentificador(const QString &nombre) const
{
    // Embedded quote characters are doubled, so the name a`b becomes `a``b` on MySQL and a"b
    // becomes "a""b" on SQLite.
    if (m_motor == Motor::MySQL)
        return QLatin1Char('`') + QString(nombre).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
    return QLatin1Char('"') + QString(nombre).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString Dialecto::inicioTransaccion(bool inmediata) const
{
    if (m_motor == Motor::MySQL)
        return QStringLiteral("START TRANSACTION");
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so a writer waits for the busy timeout at
    // the start instead of failing at its first write; MySQL ignores inmediata.
    return inmediata ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
}

// Each object gets its own connection name, such as tenvora-0 and then tenvora-1, so several
// databases can be open side by side.
BaseDatos::BaseDatos()
    : m_nombreConexion(QStringLiteral("tenvora-%1").arg(g_siguienteConexion.fetchAndAddRelaxed(1)))
{
}

BaseDatos::~BaseDatos()
{
    cerrar();
}

void BaseDatos::abrirSQLite(const QString &archivo, const OpcionesSQLite &opciones, std::source_location origen)
{
    // Closing first frees this object's connection name, so addDatabase below can register it
    // again on a reopen.
    cerrar();
    const QString ruta = QFileInfo(archivo).absoluteFilePath();
    // Checked before the driver is involved, so that the message names the missing path.
    if (!opciones.crearSiFalta && !QFileInfo::exists(ruta))
        fallar(QStringLiteral("No existe el archivo de base de datos: %1").arg(ruta), QString(), origen);

    m_dialecto = Dialecto(Motor::SQLite);
    m_db = QSqlDatabase::addDatabase(m_dialecto.driver(), m_nombreConexion);
    // The URI form with mode=rw opens exactly this file and never creates it.
    QUrl uri = QUrl::fromLocalFile(ruta);
    uri.setQuery(opciones.crearSiFalta ? QStringLiteral("mode=rwc") : QStringLiteral("mode=rw"));
    m_db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    // QSQLITE_OPEN_URI makes the driver honour the file: URI and its mode query; the busy timeout
    // makes a locked statement wait up to esperaBloqueoMs (30000 by default) before it fails.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(opciones.esperaBloqueoMs));
    if (!m_db.open()) {
        // The message is read before cerrar(), because cerrar() drops the connection together with
        // its error.
        const QString mensaje = m_db.lastError().text();
        cerrar();
        fallar(mensaje, QString(), origen);
    }
}

void BaseDatos::abrirMySQL(const QString &servidor, int puerto, const QString &usuario, const QString &clave,
                           const QString &base, const SeguridadMySQL &seguridad, std::source_location origen)
{
    cerrar();
    m_dialecto = Dialecto(Motor::MySQL);
    // The driver object goes to QSqlDatabase, which takes ownership of it; the security settings
    // reach the connection through that driver.
    m_db = QSqlDatabase::addDatabase(new ControladorMySQL(seguridad), m_nombreConexion);
    m_db.setHostName(servidor);
    // A puerto of 0 or less leaves the driver's default port in place.
    if (puerto > 0)
        m_db.setPort(puerto);
    m_db.setUserName(usuario);
    m_db.setPassword(clave);
    m_db.setDatabaseName(base);
    if (!m_db.open()) {
        const QString mensaje = m_db.lastError().text();
        cerrar();
        fallar(mensaje, QString(), origen);
    }
}

void BaseDatos::copiarA(const QString &archivo, std::source_location origen)
{
    // The raw handle is only requested for an open SQLite connection; the QVariant carries a
    // sqlite3 pointer, which the next line reads out.
    const QVariant manejador = m_db.isOpen() && m_dialecto.motor() == Motor::SQLite ? m_db.driver()->handle()
                                                                                   : QVariant();
    sqlite3 *fuente = manejador.isValid() ? *static_cast<sqlite3 *const *>(manejador.constData()) : nullptr;
    if (!fuente)
        fallar(QStringLiteral("No hay una base de datos SQLite abierta para copiar."), QString(), origen);

    // A name of our own beside the target: a copy cut short never stands
    // under the backup's name.
    const QString destino = QFileInfo(archivo).absoluteFilePath();
    const QString parcial = destino + QStringLiteral(".parcial");
    // Leftovers of an earlier interrupted copy are removed so the backup writes into a fresh file.
    QFile::remove(parcial);
    sqlite3 *copia = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(parcial).constData(), &copia,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // The copy is one new file: no rollback journal is needed to write it.
        sqlite3_exec(copia, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr);
        sqlite3_backup *respaldo = sqlite3_backup_init(copia, "main", fuente, "main");
        if (!respaldo) {
            rc = sqlite3_errcode(copia);
        } else {
            do {
                // A page count of -1 copies all remaining pages in one step. SQLITE_BUSY or
                // SQLITE_LOCKED means a writer holds the source, so the loop sleeps 50 ms and
                // retries; it stops on SQLITE_DONE or on any other code.
                rc = sqlite3_backup_step(respaldo, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    sqlite3_sleep(50);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            const int fin = sqlite3_backup_finish(respaldo);
            // When the steps reach SQLITE_DONE, the code from finish decides success; otherwise
            // the step's error is kept.
            rc = rc == SQLITE_DONE ? fin : rc;
        }
    }
    QString error = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errstr(rc));
    // Close runs even when the open failed, because sqlite3_open_v2 can return a handle together
    // with an error, and closing a null handle does nothing.
    if (sqlite3_close(copia) != SQLITE_OK && error.isEmpty())
        error = QStringLiteral("No se pudo cerrar la copia.");
    // rename() replaces an older copy of the same name in one step.
    if (error.isEmpty() && std::rename(QFile::encodeName(parcial).constData(), QFile::encodeName(destino).constData()) != 0)
        error = QStringLiteral("No se pudo escribir %1.").arg(destino);
    // On any failure the partial file is deleted, and the target keeps whatever it held before.
    if (!error.isEmpty()) {
        QFile::remove(parcial);
        fallar(error, QString(), origen);
    }
}

void BaseDatos::cerrar()
{
    if (m_db.isValid()) {
        m_db.close();
        // The handle is released before removeDatabase, because Qt only removes a connection that
        // no QSqlDatabase still refers to.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nombreConexion);
    }
    // These are reset so a reopened connection never inherits the depth or failure flag of an
    // unfinished transaction.
    m_profundidadTransaccion = 0;
    m_transaccionFallida = false;
}

bool BaseDatos::abierta() const
{
    return m_db.isValid() && m_db.isOpen();
}

QString BaseDatos::archivo() const
{
    if (!m_db.isValid() || m_dialecto.motor() != Motor::SQLite)
        return {};
    // databaseName holds the file: URI that abrirSQLite set; toLocalFile turns it back into a
    // plain path without the mode query.
    return QUrl(m_db.databaseName()).toLocalFile();
}

QSqlQuery BaseDatos::prepararSinEjecutar(const QString &sql, const std::source_location &origen)
{
    if (!abierta())
        fallar(QStringLiteral("No hay conexión con la base de datos."), sql, origen);
    QSqlQuery query(m_db);
    // A forward-only query lets the driver stream rows instead of caching them, and every caller
    // here only moves forward.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fallar(query.lastError().text(), sql, origen);
    return query;
}

QSqlQuery BaseDatos::preparar(const QString &sql, const Parametros &parametros, const std::source_location &origen)
{
    QSqlQuery query = prepararSinEjecutar(sql, origen);
    // Values are bound by placeholder name, so their order in parametros does not matter.
    for (const auto &[nombre, valor] : parametros)
        query.bindValue(nombre, valorParaEnlazar(valor));
    if (!query.exec())
        fallar(query.lastError().text(), sql, origen);
    return query;
}

SentenciaPreparada::SentenciaPreparada(BaseDatos &db, const QString &sql, std::source_location origen)
    : m_query(db.prepararSinEjecutar(sql, origen)), m_sql(sql), m_origen(origen)
{
}

void SentenciaPreparada::ejecutar(const Parametros &parametros)
{
    for (const auto &[nombre, valor] : parametros)
        m_query.bindValue(nombre, valorParaEnlazar(valor));
    correr();
}

void SentenciaPreparada::ejecutar(const QVariantList &posicionales)
{
    for (int i = 0; i < posicionales.size(); ++i)
        m_query.bindValue(i, valorParaEnlazar(posicionales.at(i)));
    correr();
}

void SentenciaPreparada::correr()
{
    if (!m_query.exec())
        fallar(m_query.lastError().text(), m_sql, m_origen);
}

int BaseDatos::ejecutar(const QString &sql, const Parametros &parametros, std::source_location origen)
{
    QSqlQuery query = preparar(sql, parametros, origen);
    // Qt returns -1 when the driver cannot tell how many rows changed.
    return query.numRowsAffected();
}

qint64 BaseDatos::insertar(const QString &sql, const Parametros &parametros, std::source_location origen)
{
    QSqlQuery query = preparar(sql, parametros, origen);
    // An invalid value means the driver reported no id, which is treated as a failure rather than
    // returned as 0.
    const QVariant id = query.lastInsertId();
    if (!id.isValid())
        fallar(QStringLiteral("La base de datos no informó el id del registro nuevo."), sql, origen);
    return id.toLongLong();
}

Filas BaseDatos::consultar(const QString &sql, const Parametros &parametros, std::source_location origen)
{
    QSqlQuery query = preparar(sql, parametros, origen);
    Filas resultado;
    // Column names are taken from the record before the first next(), so an empty result still
    // lists its columns.
    const QSqlRecord registro = query.record();
    const int columnas = registro.count();
    for (int c = 0; c < columnas; ++c)
        resultado.columnas << registro.fieldName(c);
    while (query.next()) {
        QVariantList fila;
        fila.reserve(columnas);
        for (int c = 0; c < columnas; ++c)
            fila << query.value(c);
        resultado.filas.push_back(std::move(fila));
    }
    // next() also returns false when an error occurs partway through the read, so lastError is
    // checked after the loop as well as after exec.
    if (query.lastError().isValid())
        fallar(query.lastError().text(), sql, origen);
    return resultado;
}

QVariant BaseDatos::valor(const QString &sql, const Parametros &parametros, std::source_location origen)
{
    QSqlQuery query = preparar(sql, parametros, origen);
    // Only the first row is read, and any further rows are ignored.
    if (query.next())
        return query.value(0);
    if (query.lastError().isValid())
        fallar(query.lastError().text(), sql, origen);
    return {};
}

void BaseDatos::recorrer(const QString &sql, const Parametros &parametros,
                         const std::function<void(const QSqlQuery &)> &porFila, std::source_location origen)
{
    QSqlQuery query = preparar(sql, parametros, origen);
    // The query passed to porFila already points at the next row once the callback returns, so it
    // must not be kept.
    while (query.next())
        porFila(query);
    if (query.lastError().isValid())
        fallar(query.lastError().text(), sql, origen);
}

QStringList BaseDatos::columnasDe(const QString &tabla, std::source_location origen)
{
    // A select with no rows still knows its columns, whatever the table holds.
    const QString sql = QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(m_dialecto.citarIdentificador(tabla));
    QSqlQuery query = preparar(sql, {}, origen);
    QStringList columnas;
    const QSqlRecord registro = query.record();
    for (int c = 0; c < registro.count(); ++c)
        columnas << registro.fieldName(c);
    return columnas;
}

bool BaseDatos::existeTabla(const QString &tabla)
{
    // Both branches return an invalid QVariant when no row matches, so isValid() tells whether the
    // table exists.
    if (m_dialecto.motor() == Motor::MySQL)
        return valor(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = DATABASE() "
                                    "AND table_name = :tabla"),
                     {{QStringLiteral(":tabla"), tabla}})
            .isValid();
    return valor(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND tbl_name = :tabla"),
                 {{QStringLiteral(":tabla"), tabla}})
        .isValid();
}

// The count of exceptions in flight is recorded here, so that the destructor can tell an exception
// leaving this scope from one that was already unwinding when the guard was built.
Transaccion::Transaccion(BaseDatos &db, Tipo tipo, std::source_location origen)
    : m_db(db), m_origen(origen), m_excepcionesAlEmpezar(std::uncaught_exceptions())
{
    // Only the outermost guard sends BEGIN. Example: an outer guard moves the depth from 0 to 1
    // and sends BEGIN; an inner guard then moves it from 1 to 2 without sending anything.
    if (m_db.m_profundidadTransaccion == 0) {
        m_db.ejecutar(m_db.dialecto().inicioTransaccion(tipo == Tipo::Inmediata), {}, origen);
        // The flag is reset only after BEGIN succeeds; if BEGIN throws, the depth is not raised
        // and no destructor runs.
        m_db.m_transaccionFallida = false;
    }
    ++m_db.m_profundidadTransaccion;
}

Transaccion::~Transaccion() noexcept(false)
{
    if (m_terminada)
        return;
    // More exceptions in flight than at construction means this scope is being left by an
    // exception, so the guard rolls back and never throws while unwinding.
    if (std::uncaught_exceptions() > m_excepcionesAlEmpezar) {
        deshacer();
        return;
    }
    confirmar();
}

void Transaccion::confirmar()
{
    if (m_terminada)
        return;
    // The guard is marked finished first, so a COMMIT that throws does not lead the destructor to
    // try again.
    m_terminada = true;
    // Inner guards just step out here; the guard that brings the depth back to 0 decides the
    // outcome.
    if (--m_db.m_profundidadTransaccion > 0)
        return;
    // Example: an inner guard threw and moved the depth from 2 to 1 with the flag set; the outer
    // guard then moves it from 1 to 0, sees the flag, rolls everything back and reports this by
    // throwing.
    if (m_db.m_transaccionFallida) {
        m_db.m_transaccionFallida = false;
        m_db.ejecutar(QStringLiteral("ROLLBACK"), {}, m_origen);
        throw ErrorSql(QStringLiteral("La operación se deshizo porque una parte de ella falló."), QString(), m_origen);
    }
    try {
        m_db.ejecutar(QStringLiteral("COMMIT"), {}, m_origen);
    } catch (...) {
        // A failed COMMIT can leave the transaction open, so it is rolled back before the error is
        // passed on.
        revertir();
        throw;
    }
}

void Transaccion::deshacer() noexcept
{
    m_terminada = true;
    // An inner guard cannot undo only its own part, so it only marks the failure for the outermost
    // guard.
    if (--m_db.m_profundidadTransaccion > 0) {
        m_db.m_transaccionFallida = true;
        return;
    }
    // The flag is cleared so the next transaction on this connection starts clean.
    m_db.m_transaccionFallida = false;
    revertir();
}

void Transaccion::revertir() noexcept
{
    try {
        m_db.ejecutar(QStringLiteral("ROLLBACK"), {}, m_origen);
    } catch (...) {
        // The connection already lost the transaction; nothing is left to undo.
    }
}

}  // namespace tenvora
