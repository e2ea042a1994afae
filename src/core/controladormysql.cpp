/*
 * Implements ControladorMySQL, a QSqlDriver on MariaDB Connector/C, and ResultadoMySQL, the result
 * object it hands to each query. open sets timeouts and utf8mb4 and, when asked, enforced TLS with
 * certificate checks, and then connects. createResult gives every QSqlQuery a ResultadoMySQL that
 * reads the driver's live handle. The result prepares one server-side statement, binds the values
 * Qt collected through ValoresEnlazados and executes it. When the statement has a result set,
 * every row is copied into memory as QVariants, so later fetch calls only move an index.
 * Client-library errors become QSqlError through errorDe, with the library's error number as the
 * native code.
 */
#include "core/controladormysql.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <mysql.h>

#include <vector>

namespace tenvora {

namespace {

// The library's numeric error code becomes the native error code, as text.
QSqlError errorDe(const char *mensaje, unsigned int numero, QSqlError::ErrorType tipo)
{
    return QSqlError(QString::fromUtf8(mensaje), QString(), tipo, QString::number(numero));
}

// Integer column kinds map to qlonglong, the two floating kinds map to double, and every other
// kind maps to QString.
QMetaType tipoQt(const MYSQL_FIELD &campo)
{
    switch (campo.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
        return QMetaType::fromType<qlonglong>();
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
        return QMetaType::fromType<double>();
    default:
        // DECIMAL stays text, so an amount reads back exactly as stored.
        return QMetaType::fromType<QString>();
    }
}

// Every column is fetched as text, and this converts that text to the type tipoQt chose. Text that
// does not parse as a number becomes 0.
QVariant valorDe(const QByteArray &texto, QMetaType tipo)
{
    if (tipo == QMetaType::fromType<qlonglong>())
        return texto.toLongLong();
    if (tipo == QMetaType::fromType<double>())
        return texto.toDouble();
    return QString::fromUtf8(texto);
}

// The values of one execution, kept alive while the statement reads them.
struct ValoresEnlazados {
    // One bind per value. The four vectors are parallel, indexed by the value's position.
    std::vector<MYSQL_BIND> enlaces;
    std::vector<QByteArray> textos;
    // The storage vectors are sized once in the constructor and never grow, so the addresses
    // stored in the binds stay valid.
    std::vector<long long> enteros;
    std::vector<double> reales;

    explicit ValoresEnlazados(const QVariantList &valores)
        : enlaces(valores.size()), textos(valores.size()), enteros(valores.size()), reales(valores.size())
    {
        for (qsizetype i = 0; i < valores.size(); ++i) {
            const QVariant &v = valores.at(i);
            MYSQL_BIND &b = enlaces[i];
            // Zeroing the bind clears the length and is_null pointers and the flags that the
            // library would otherwise read.
            b = MYSQL_BIND{};
            if (v.isNull()) {
                // A null QVariant is sent as SQL NULL, with no buffer.
                b.buffer_type = MYSQL_TYPE_NULL;
                continue;
            }
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                // Bool and all integer kinds are sent as a signed 64-bit value.
                enteros[i] = v.toLongLong();
                b.buffer_type = MYSQL_TYPE_LONGLONG;
                b.buffer = &enteros[i];
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                reales[i] = v.toDouble();
                b.buffer_type = MYSQL_TYPE_DOUBLE;
                b.buffer = &reales[i];
                break;
            case QMetaType::QByteArray:
                // Byte arrays are sent as binary data, without any text conversion.
                textos[i] = v.toByteArray();
                b.buffer_type = MYSQL_TYPE_BLOB;
                b.buffer = textos[i].data();
                b.buffer_length = static_cast<unsigned long>(textos[i].size());
                break;
            default:
                // Every other type, QString included, is sent as its toString text encoded in
                // UTF-8.
                textos[i] = v.toString().toUtf8();
                b.buffer_type = MYSQL_TYPE_STRING;
                b.buffer = textos[i].data();
                b.buffer_length = static_cast<unsigned long>(textos[i].size());
            }
        }
    }
};

// Holds the whole result in m_filas, and at() is the index of the current row in it.
class ResultadoMySQL : public QSqlResult {
public:
    explicit ResultadoMySQL(const ControladorMySQL *controlador) : QSqlResult(controlador), m_controlador(controlador) {}
    ~ResultadoMySQL() override { liberar(); }

protected:
    // Reads the row chosen by the last successful fetch, so it is valid only after one.
    QVariant data(int i) override { return m_filas.at(at()).at(i); }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString &sql) override { return prepare(sql) && exec(); }
    bool fetch(int i) override
    {
        // Only indexes of rows already stored are accepted. Anything else returns false and leaves
        // the position unchanged.
        if (i < 0 || i >= static_cast<int>(m_filas.size()))
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    // With zero rows this asks for -1 and fails.
    bool fetchLast() override { return fetch(static_cast<int>(m_filas.size()) - 1); }
    // Statements without a result set report -1, as QSqlResult expects.
    int size() override { return isSelect() ? static_cast<int>(m_filas.size()) : -1; }
    int numRowsAffected() override { return m_afectadas; }
    // An insert id of 0, which the library gives when no AUTO_INCREMENT value was made, becomes an
    // invalid QVariant.
    QVariant lastInsertId() const override { return m_idInsertado > 0 ? QVariant(m_idInsertado) : QVariant(); }
    QSqlRecord record() const override { return m_registro; }

    bool prepare(const QString &sql) override
    {
        // Drops the previous statement and rows first, so one result object holds at most one
        // statement.
        liberar();
        MYSQL *mysql = m_controlador->conexion();
        if (!mysql) {
            setLastError(QSqlError(QStringLiteral("No hay conexión con el servidor."), QString(),
                                   QSqlError::ConnectionError));
            return false;
        }
        // If init fails, m_sentencia stays null, and fallar then reads the error from the
        // connection.
        m_sentencia = mysql_stmt_init(mysql);
        const QByteArray texto = sql.toUtf8();
        if (!m_sentencia || mysql_stmt_prepare(m_sentencia, texto.constData(), static_cast<unsigned long>(texto.size())) != 0)
            return fallar(QSqlError::StatementError);
        return true;
    }

    bool exec() override
    {
        if (!m_sentencia)
            return false;
        m_filas.clear();
        m_registro.clear();
        // The position is set before the first row, so the first fetchNext lands on row 0.
        setAt(QSql::BeforeFirstRow);
        // Qt gives the values in placeholder order, because the driver reports positional
        // placeholders.
        const QVariantList valores = boundValues();
        // The value count must equal the statement's placeholder count, so the library never reads
        // past the end of the bind array.
        if (static_cast<unsigned long>(valores.size()) != mysql_stmt_param_count(m_sentencia)) {
            setLastError(QSqlError(QStringLiteral("La cantidad de valores no coincide con la sentencia."), QString(),
                                   QSqlError::StatementError));
            return false;
        }
        // enlazados must live until mysql_stmt_execute returns, because the execute call reads its
        // buffers.
        ValoresEnlazados enlazados(valores);
        // Binding is skipped when the statement has no placeholders.
        if ((!enlazados.enlaces.empty() && mysql_stmt_bind_param(m_sentencia, enlazados.enlaces.data()) != 0)
            || mysql_stmt_execute(m_sentencia) != 0)
            return fallar(QSqlError::StatementError);
        m_afectadas = static_cast<int>(mysql_stmt_affected_rows(m_sentencia));
        m_idInsertado = static_cast<qlonglong>(mysql_stmt_insert_id(m_sentencia));
        // Metadata exists only for statements that produce a result set, and that decides
        // isSelect.
        MYSQL_RES *metadatos = mysql_stmt_result_metadata(m_sentencia);
        setSelect(metadatos != nullptr);
        // A statement without a result set counts as fully read.
        const bool leido = !metadatos || leerFilas(metadatos);
        if (metadatos)
            mysql_free_result(metadatos);
        setActive(leido);
        return leido;
    }

private:
    bool leerFilas(MYSQL_RES *metadatos)
    {
        // Asks store_result to fill max_length, so the buffers below can be sized to the longest
        // value in each column.
        my_bool actualizarLargo = 1;
        mysql_stmt_attr_set(m_sentencia, STMT_ATTR_UPDATE_MAX_LENGTH, &actualizarLargo);
        // The whole result is downloaded to the client before any row is read.
        if (mysql_stmt_store_result(m_sentencia) != 0)
            return fallar(QSqlError::StatementError);
        const unsigned int columnas = mysql_num_fields(metadatos);
        const MYSQL_FIELD *campos = mysql_fetch_fields(metadatos);
        std::vector<QMetaType> tipos(columnas);
        std::vector<QByteArray> buffers(columnas);
        std::vector<unsigned long> largos(columnas);
        std::vector<my_bool> nulos(columnas);
        std::vector<MYSQL_BIND> enlaces(columnas);
        for (unsigned int c = 0; c < columnas; ++c) {
            tipos[c] = tipoQt(campos[c]);
            m_registro.append(QSqlField(QString::fromUtf8(campos[c].name), tipos[c]));
            // Each buffer gets max_length or 64 bytes, whichever is larger, plus one. For example,
            // a longest value of 10 bytes gets 65 bytes, and one of 200 bytes gets 201.
            buffers[c].resize(static_cast<qsizetype>(std::max<unsigned long>(campos[c].max_length, 64) + 1));
            enlaces[c] = MYSQL_BIND{};
            enlaces[c].buffer_type = MYSQL_TYPE_STRING;
            enlaces[c].buffer = buffers[c].data();
            enlaces[c].buffer_length = static_cast<unsigned long>(buffers[c].size());
            enlaces[c].length = &largos[c];
            enlaces[c].is_null = &nulos[c];
        }
        if (columnas > 0 && mysql_stmt_bind_result(m_sentencia, enlaces.data()) != 0)
            return fallar(QSqlError::StatementError);
        int rc = 0;
        // MYSQL_DATA_TRUNCATED still delivers a row, and any column that did not fit is reread by
        // textoColumna.
        while ((rc = mysql_stmt_fetch(m_sentencia)) == 0 || rc == MYSQL_DATA_TRUNCATED) {
            QVariantList fila;
            fila.reserve(columnas);
            for (unsigned int c = 0; c < columnas; ++c) {
                if (nulos[c]) {
                    // A null keeps the column's type, because QVariant(tipo) is a null of that
                    // type.
                    fila << QVariant(tipos[c]);
                    continue;
                }
                fila << valorDe(textoColumna(c, enlaces[c], largos[c]), tipos[c]);
            }
            m_filas.push_back(std::move(fila));
        }
        // Any code other than MYSQL_NO_DATA that ends the loop is an error.
        if (rc != MYSQL_NO_DATA)
            return fallar(QSqlError::StatementError);
        return true;
    }

    // The column's whole text, read again when it did not fit its buffer.
    QByteArray textoColumna(unsigned int c, const MYSQL_BIND &enlace, unsigned long largo)
    {
        // largo is the value's full length. Because each buffer has one spare byte, a value as
        // long as max_length still takes this path.
        if (largo < enlace.buffer_length)
            return QByteArray(static_cast<const char *>(enlace.buffer), static_cast<qsizetype>(largo));
        QByteArray completo(static_cast<qsizetype>(largo), '\0');
        MYSQL_BIND otro{};
        otro.buffer_type = MYSQL_TYPE_STRING;
        otro.buffer = completo.data();
        otro.buffer_length = largo;
        // Offset 0 rereads the whole column into a buffer of exactly its length.
        mysql_stmt_fetch_column(m_sentencia, &otro, c, 0);
        return completo;
    }

    bool fallar(QSqlError::ErrorType tipo)
    {
        // Uses the statement's error when a statement exists and the connection's error otherwise.
        if (m_sentencia)
            setLastError(errorDe(mysql_stmt_error(m_sentencia), mysql_stmt_errno(m_sentencia), tipo));
        else
            setLastError(errorDe(mysql_error(m_controlador->conexion()), mysql_errno(m_controlador->conexion()), tipo));
        return false;
    }

    void liberar()
    {
        // Called by prepare and by the destructor, so every statement is closed exactly once.
        if (m_sentencia)
            mysql_stmt_close(m_sentencia);
        m_sentencia = nullptr;
        m_filas.clear();
        m_registro.clear();
    }

    // Dereferenced on every prepare, so the driver must outlive its results.
    const ControladorMySQL *m_controlador;
    MYSQL_STMT *m_sentencia = nullptr;
    std::vector<QVariantList> m_filas;
    QSqlRecord m_registro;
    // Stays -1 until a statement has run.
    int m_afectadas = -1;
    qlonglong m_idInsertado = 0;
};

}  // namespace

ControladorMySQL::ControladorMySQL(SeguridadMySQL seguridad) : m_seguridad(std::move(seguridad)) {}

ControladorMySQL::~ControladorMySQL()
{
    // Closes the connection when the driver is destroyed.
    close();
}

bool ControladorMySQL::hasFeature(DriverFeature f) const
{
    // Any feature not listed, Transactions included, is reported as missing.
    switch (f) {
    case PreparedQueries:
    case PositionalPlaceholders:
    case Unicode:
    case BLOB:
    case LastInsertId:
    case QuerySize:
        return true;
    default:
        return false;
    }
}

bool ControladorMySQL::open(const QString &db, const QString &user, const QString &password, const QString &host,
                            int port, const QString &)
{
    // Reopening closes the earlier handle first.
    close();
    m_mysql = mysql_init(nullptr);
    if (!m_mysql) {
        setLastError(QSqlError(QStringLiteral("No se pudo iniciar el cliente MySQL."), QString(), QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
    // Timeouts in seconds: 10 to connect, and 300 for each read or write.
    const unsigned int esperaConexion = 10;
    const unsigned int esperaLectura = 300;
    mysql_optionsv(m_mysql, MYSQL_OPT_CONNECT_TIMEOUT, &esperaConexion);
    mysql_optionsv(m_mysql, MYSQL_OPT_READ_TIMEOUT, &esperaLectura);
    mysql_optionsv(m_mysql, MYSQL_OPT_WRITE_TIMEOUT, &esperaLectura);
    // utf8mb4 matches the toUtf8 conversions used everywhere in this file, so four-byte characters
    // survive the round trip.
    mysql_optionsv(m_mysql, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // The CA path is converted with the local 8-bit encoding, as a file path.
    const QByteArray ca = m_seguridad.archivoCA.toLocal8Bit();
    if (m_seguridad.tls) {
        const my_bool si = 1;
        mysql_optionsv(m_mysql, MYSQL_OPT_SSL_ENFORCE, &si);
        mysql_optionsv(m_mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &si);
        if (!ca.isEmpty())
            mysql_optionsv(m_mysql, MYSQL_OPT_SSL_CA, ca.constData());
    }
    const QByteArray servidor = host.toUtf8();
    const QByteArray usuario = user.toUtf8();
    const QByteArray clave = password.toUtf8();
    const QByteArray base = db.toUtf8();
    if (!mysql_real_connect(m_mysql, servidor.constData(), usuario.constData(), clave.constData(), base.constData(),
                            port > 0 ? static_cast<unsigned int>(port) : 0, nullptr, 0)) {
        // The error text is read before mysql_close frees the handle that holds it.
        setLastError(errorDe(mysql_error(m_mysql), mysql_errno(m_mysql), QSqlError::ConnectionError));
        mysql_close(m_mysql);
        m_mysql = nullptr;
        setOpenError(true);
        return false;
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

void ControladorMySQL::close()
{
    if (m_mysql)
        mysql_close(m_mysql);
    m_mysql = nullptr;
    // The open flags change only if the driver was open.
    if (isOpen()) {
        setOpen(false);
        setOpenError(false);
    }
}

QSqlResult *ControladorMySQL::createResult() const
{
    // Each call returns a new result bound to this driver.
    return new ResultadoMySQL(this);
}

QString ControladorMySQL::escapeIdentifier(const QString &identifier, IdentifierType) const
{
    // Any backtick inside the name is doubled, so a`b becomes `a``b`.
    return QLatin1Char('`') + QString(identifier).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
}

}  // namespace tenvora
