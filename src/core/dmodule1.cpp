#include "core/dmodule1.h"

#include "core/archivoini.h"
#include "core/reloj.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

namespace tenvora {

namespace {
// Matched against a lowercased copy of the row. The index name follows it after one separator
// character.
const QString kFraseIndiceRoto = QStringLiteral("wrong # of entries in index");
}

QString identificadorSeguro(const QString &nombre)
{
    // For example, "contratos" passes, while "id, x" throws ErrorSql.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identificador.match(nombre).hasMatch())
        throw ErrorSql(QStringLiteral("Nombre de tabla o columna inválido: %1").arg(nombre), QString(),
                       std::source_location::current());
    return nombre;
}

QString TDModule1::indiceDanadoEn(const QString &filaIntegridad)
{
    const QString texto = filaIntegridad.trimmed();
    // For example, "wrong # of entries in index idx_a" gives position 0. The 27-character phrase
    // plus one separator leaves "idx_a".
    const int posicion = texto.toLower().indexOf(kFraseIndiceRoto);
    if (posicion < 0)
        return {};
    return texto.mid(posicion + kFraseIndiceRoto.size() + 1).trimmed();
}

TDModule1::TDModule1()
{
    const QByteArray unico = QSysInfo::machineUniqueId();
    // Uses the first 16 bytes of the machine id read as Latin-1. Without a machine id it uses the
    // host name, which is also cut to 16 characters.
    SN = unico.isEmpty() ? GetComputerName() : QString::fromLatin1(unico.left(16));
}

QString TDModule1::rutaBaseConfigurada(const QString &rutaIni)
{
    const QString ruta = ArchivoIni(rutaIni).leerTexto(QStringLiteral("DB"), QStringLiteral("Path")).trimmed();
    // The relative default name resolves against the working directory.
    return ruta.isEmpty() ? QStringLiteral("tenvora.db") : ruta;
}

bool TDModule1::abrir(const QString &rutaIni, QString *error)
{
    return abrirArchivo(rutaBaseConfigurada(rutaIni), error);
}

bool TDModule1::abrirArchivo(const QString &archivo, QString *error)
{
    // Anything that is not an existing regular file, a folder for example, fails here before
    // BaseDatos is touched.
    if (!QFileInfo(archivo).isFile()) {
        if (error)
            *error = kErrorBaseInexistente;
        return false;
    }
    try {
        m_db.abrirSQLite(archivo, {.esperaBloqueoMs = kEsperaBloqueoMs, .crearSiFalta = false});
    } catch (const ErrorSql &e) {
        // The ErrorSql message follows the fixed text on a second line.
        if (error)
            *error = kErrorBaseInexistente + QLatin1Char('\n') + e.mensaje();
        return false;
    }
    return true;
}

void TDModule1::EjecutarSQL(const QString &sql, const Parametros &parametros)
{
    m_db.ejecutar(sql, parametros);
}

QString TDModule1::GetValorTabla(const QString &tabla, const QString &columna, const QString &condicion,
                                 const Parametros &parametros)
{
    // The condition is spliced as raw text and carries its own keyword, as in "WHERE id = :id", so
    // its values must come through parametros.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 %3")
                            .arg(identificadorSeguro(columna), identificadorSeguro(tabla), condicion);
    const QVariant valor = m_db.valor(sql, parametros);
    // A NULL value and a missing row both give empty text.
    return valor.isNull() ? QString() : valor.toString();
}

void TDModule1::UpdateValorTabla(const QString &tabla, const QString &columna, const QString &condicion,
                                 const QVariant &valor, const Parametros &parametros)
{
    Parametros todos = parametros;
    // :valor_nuevo is appended after the caller's parameters, so the condition must not bind a
    // parameter with that name.
    todos.emplace_back(QStringLiteral(":valor_nuevo"), valor);
    m_db.ejecutar(QStringLiteral("UPDATE %1 SET %2 = :valor_nuevo %3")
                      .arg(identificadorSeguro(tabla), identificadorSeguro(columna), condicion),
                  todos);
}

qint64 TDModule1::ObtenerUltimoIDTabla(const QString &columna, const QString &tabla)
{
    const QVariant maximo = m_db.valor(QStringLiteral("SELECT MAX(%1) AS campomax FROM %2")
                                           .arg(identificadorSeguro(columna), identificadorSeguro(tabla)));
    // An invalid QVariant, meaning no row came back, gives -1. A NULL maximum from an empty table
    // gives 0.
    if (!maximo.isValid())
        return -1;
    return maximo.isNull() ? 0 : maximo.toLongLong();
}

void TDModule1::NuevaAccionHistorial(const QString &accion, qint64 idcontrato, qint64 idliquidacion)
{
    // One clock reading feeds both fecha and hora, so they always agree. They are stored as digit
    // text in the formats yyyyMMdd and HHmmss.
    const QDateTime ahora = Reloj::ahora();
    m_db.insertar(QStringLiteral("INSERT INTO historial_acciones (sn, pc, usuario_sesion, idusuario_sesion, fecha, "
                                 "hora, accion, idcontrato, idliquidacion) VALUES (:sn, :pc, :usuario, :idusuario, "
                                 ":fecha, :hora, :accion, :idcontrato, :idliquidacion)"),
                  {{QStringLiteral(":sn"), SN},
                   {QStringLiteral(":pc"), getComputerNameUserName()},
                   {QStringLiteral(":usuario"), getUserTenvora()},
                   {QStringLiteral(":idusuario"), getIDUserTenvora()},
                   {QStringLiteral(":fecha"), ahora.date().toString(QStringLiteral("yyyyMMdd"))},
                   {QStringLiteral(":hora"), ahora.time().toString(QStringLiteral("HHmmss"))},
                   {QStringLiteral(":accion"), accion},
                   {QStringLiteral(":idcontrato"), idcontrato},
                   {QStringLiteral(":idliquidacion"), idliquidacion}});
}

void TDModule1::mantenimientoInicio(const std::function<int()> &aleatorio0a19)
{
    pragmaIntegrityCheck_SQLITE();
    repararLiquidaciones();
    // The integrity check and the cleanup run on every start, while the two statistics statements
    // wait for a draw of 1.
    if (aleatorio0a19() == 1) {
        analyze();
        pragmaOptimize();
    }
}

void TDModule1::repararLiquidaciones()
{
    // Deletes the settlements that lack both fecha_modificacion and cuota.
    m_db.ejecutar(QStringLiteral("DELETE FROM liquidaciones WHERE fecha_modificacion IS NULL AND cuota IS NULL"));
}

void TDModule1::pragmaIntegrityCheck_SQLITE()
{
    // A damaged index is rebuilt; any other finding, or a failure to run the
    // check at all, leaves the start-up to go on.
    try {
        const Filas filas = m_db.consultar(QStringLiteral("PRAGMA integrity_check"));
        for (const QVariantList &fila : filas.filas) {
            // Every row of the check is scanned, and each damaged index is rebuilt in turn.
            const QString indice = indiceDanadoEn(fila.value(0).toString());
            if (!indice.isEmpty())
                reIndex_SQLITE(indice);
        }
    } catch (const ErrorSql &) {
    }
}

void TDModule1::reIndex_SQLITE(const QString &indice)
{
    // The index name comes from the check's output text, so the dialect quotes it.
    m_db.ejecutar(QStringLiteral("REINDEX ") + m_db.dialecto().citarIdentificador(indice));
}

void TDModule1::analyze()
{
    m_db.ejecutar(QStringLiteral("ANALYZE"));
}

void TDModule1::pragmaOptimize()
{
    m_db.ejecutar(QStringLiteral("PRAGMA optimize"));
}

bool TDModule1::chequeoIntegridadOK()
{
    try {
        // The database counts as healthy only when the first value reads "ok" in any letter case.
        // A failed query counts as not healthy.
        return m_db.valor(QStringLiteral("PRAGMA integrity_check")).toString().toLower() == QLatin1String("ok");
    } catch (const ErrorSql &) {
        return false;
    }
}

QString TDModule1::SQLiteServerVersion()
{
    try {
        // Gives empty text when the query fails.
        return m_db.valor(QStringLiteral("select sqlite_version()")).toString();
    } catch (const ErrorSql &) {
        return {};
    }
}

QString TDModule1::GetComputerName()
{
    return QSysInfo::machineHostName().left(16);
}

QString TDModule1::getComputerNameUserName()
{
    const QString equipo = GetComputerName();
    // Reads USER, then USERNAME, to cover both Unix-style and Windows environments.
    QString usuario = qEnvironmentVariable("USER");
    if (usuario.isEmpty())
        usuario = qEnvironmentVariable("USERNAME");
    // If either part is missing the result is empty text, never half a name.
    if (equipo.isEmpty() || usuario.isEmpty())
        return {};
    return equipo + QStringLiteral(" | ") + usuario;
}

QString TDModule1::GetWindowsVersion()
{
    return QSysInfo::prettyProductName();
}

}  // namespace tenvora
