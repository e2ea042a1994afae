/*
 * Runs one synchronisation between the local database and the portal server.
 * EjecutarSincronizacion opens the portal and keeps its address in m_portal for the private steps,
 * which are usable only during that call. It resolves the office's account id once and passes it
 * to each step. SubirContratos fills m_contratos, which SubirLiquidaciones and marcarPublicados
 * then reuse, so it must run before them. Uploads are described by TablaPublicada column maps,
 * batched by InsercionEnLotes into multi-row INSERTs, and preceded by DELETEs that porTramos
 * splits into IN lists.
 */
#include "online/sincronizacion.h"

#include "core/basedatos.h"
#include "core/cifrador.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "core/textoerror.h"
#include "indexation/serieindices.h"
#include "online/descargaindices.h"

#include <QSqlQuery>

#include <utility>
#include <vector>

namespace tenvora {

namespace {

// Rows per multi-row INSERT on the server: one round trip each.
constexpr int kFilasPorInsert = 200;
// Ids per DELETE ... IN (...) and per local UPDATE.
constexpr int kIdsPorSentencia = 1000;

// One published column: its name on the server, its name in the local table, and whether it
// travels as text. The names differ in places; for example, server fecha_rescision is read from
// local fecha_resicion.
struct Columna {
    const char *servidor;
    const char *local;
    // True converts the value to text; false keeps its type and lets valorPublicado turn a blank
    // string into NULL.
    bool texto;
};

// A server table with its columns in the order the local SELECT reads them. InsercionEnLotes
// relies on fila.value(c) matching columnas[c].
struct TablaPublicada {
    const char *servidor;
    std::vector<Columna> columnas;
};

// The office's contact row sends no id column, so on the server it is found only by idcliente,
// which SubirConfiguracion deletes by before inserting.
const TablaPublicada kConfiguracion{"configuracion",
                                    {{"nombre", "nombre_empresa", true}, {"telefono", "telefono_empresa", true},
                                     {"email", "email_empresa", true}, {"pais", "pais", true},
                                     {"provincia", "provincia", true}, {"localidad", "localidad", true}}};
// The first column is the local id sent under the server's id name; contract, property and tax
// rows are deleted on the server by that key before being inserted again.
const TablaPublicada kContratos{"contratos",
                                {{"idcontrato", "id", false}, {"idinmueble", "idinmueble", false},
                                 {"fecha_comienzo", "fecha_comienzo", true},
                                 {"fecha_vencimiento", "fecha_vencimiento", true},
                                 {"fecha_rescision", "fecha_resicion", true}, {"monto_admin", "monto_admin", false},
                                 {"monto_punitorios", "monto_punitorios", false},
                                 {"tipo_monto_admin", "tipo_monto_admin", false},
                                 {"tipo_monto_punitorios", "tipo_monto_punitorios", false}}};
const TablaPublicada kInmuebles{"inmuebles",
                                {{"idinmueble", "id", false}, {"idpropietario", "idpropietario", false},
                                 {"idpropietario2", "idpropietario2", false}, {"calle", "calle", true},
                                 {"numero", "numero", true}, {"piso", "piso", true}, {"depto", "depto", true},
                                 {"localidad", "localidad", true}}};
const TablaPublicada kLiquidaciones{
    "liquidaciones",
    {{"idliquidacion", "id", false}, {"idcontrato", "idcontrato", false}, {"cuota", "cuota", false},
     {"monto_alquiler", "monto_alquiler", false}, {"punitorios", "punitorios", false},
     {"monto_pagado", "monto_pagado", false}, {"monto_resta", "monto_resta", false}, {"mes_pago", "mes_pago", true},
     {"fecha_alta", "fecha_alta", true}, {"fecha_modificacion", "fecha_modificacion", true},
     {"fecha_liquidacion", "fecha_liquidacion", true},
     {"fecha_liquidacion_propietario", "fecha_liquidacion_propietario", true},
     {"adicionales", "adicionales", false}, {"descuentos", "descuentos", false},
     {"adicionales_propietario", "adicionales_propietario", false},
     {"descuentos_propietario", "descuentos_propietario", false}, {"monto_admin", "monto_admin", false},
     {"monto_punitorios", "monto_punitorios", false}, {"tipo_monto_admin", "tipo_monto_admin", false},
     {"tipo_monto_punitorios", "tipo_monto_punitorios", false}}};
const TablaPublicada kTasas{"tasas",
                            {{"idtasa", "id", false}, {"idtipotasa", "idtipotasa", false},
                             {"idliquidacion", "idliquidacion", false}, {"monto", "monto", false},
                             {"fecha_vencimiento", "fecha_vencimiento", true}, {"estado", "estado", false}}};

// Contracts pending publication. kLiquidacionesMarcadas nests this condition to reach their
// settlements, and SubirTasas nests that again to reach their tax bills.
const QString kContratosMarcados = QStringLiteral("SELECT id FROM contratos WHERE exportado = 0");
const QString kLiquidacionesMarcadas =
    QStringLiteral("SELECT id FROM liquidaciones WHERE idcontrato IN (SELECT id FROM contratos WHERE exportado = 0)");

// Comma-joined local column names in the table's order, for the SELECT whose rows feed
// InsercionEnLotes.
QString columnasLocales(const TablaPublicada &t)
{
    QStringList nombres;
    for (const Columna &c : t.columnas)
        nombres << QString::fromLatin1(c.local);
    return nombres.join(QStringLiteral(", "));
}

// A local value as the server must hold it: NULL stays NULL, texts travel as
// texts, and an empty text in a numeric column (which the server's number
// columns cannot hold) is NULL.
QVariant valorPublicado(const QVariant &valor, bool texto)
{
    if (valor.isNull())
        return {};
    if (texto)
        return valor.toString();
    // For example, an empty or whitespace-only string read from a numeric local column becomes
    // NULL, while 0 or the string 12 pass unchanged.
    if (valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty())
        return {};
    return valor;
}

// Returns cantidad question marks joined by commas: 3 gives ?, ?, ? and 0 gives an empty string.
QString marcadores(int cantidad)
{
    QStringList lista;
    lista.reserve(cantidad);
    for (int i = 0; i < cantidad; ++i)
        lista << QStringLiteral("?");
    return lista.join(QStringLiteral(", "));
}

// Inserts rows on the server in statements of at most kFilasPorInsert rows,
// each row led by the office's account number.
class InsercionEnLotes {
public:
    // The table description is held by reference, so it must outlive the batcher; every caller
    // here passes one of the k tables.
    InsercionEnLotes(BaseDatos &portal, const TablaPublicada &tabla, qint64 cuenta)
        : m_portal(portal), m_tabla(tabla), m_cuenta(cuenta)
    {
    }

    // Each row appends 1 + column-count values, with the account first. Reaching kFilasPorInsert
    // rows sends the batch at once, so m_valores never holds more than one full batch.
    void agregar(const QSqlQuery &fila)
    {
        m_valores << m_cuenta;
        for (int c = 0; c < static_cast<int>(m_tabla.columnas.size()); ++c)
            m_valores << valorPublicado(fila.value(c), m_tabla.columnas[c].texto);
        if (++m_filas == kFilasPorInsert)
            enviar();
    }

    // Sends a last partial batch and returns the total rows inserted; without this call, rows
    // after the last full batch would never reach the server.
    int terminar()
    {
        if (m_filas > 0)
            enviar();
        return m_total;
    }

private:
    // For tasas (six columns plus idcliente) and filas 2, this gives INSERT INTO tasas (idcliente,
    // idtasa, ...) VALUES followed by two groups of seven markers each.
    QString sentencia(int filas) const
    {
        QStringList columnas{QStringLiteral("idcliente")};
        for (const Columna &c : m_tabla.columnas)
            columnas << QString::fromLatin1(c.servidor);
        const QString grupo = QLatin1Char('(') + marcadores(static_cast<int>(columnas.size())) + QLatin1Char(')');
        QStringList grupos;
        for (int i = 0; i < filas; ++i)
            grupos << grupo;
        return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
            .arg(QString::fromLatin1(m_tabla.servidor), columnas.join(QStringLiteral(", ")), grupos.join(QStringLiteral(", ")));
    }

    void enviar()
    {
        // Full batches share one prepared statement, created on first need. The final partial
        // batch has a different marker count, so it gets a one-off statement of its own.
        if (m_filas == kFilasPorInsert) {
            if (!m_lleno)
                m_lleno.emplace(m_portal, sentencia(kFilasPorInsert));
            m_lleno->ejecutar(m_valores);
        } else {
            SentenciaPreparada(m_portal, sentencia(m_filas)).ejecutar(m_valores);
        }
        // The counters are reset only after ejecutar returned; an error propagates to publicar's
        // caller with the batch still pending.
        m_total += m_filas;
        m_filas = 0;
        m_valores.clear();
    }

    BaseDatos &m_portal;
    const TablaPublicada &m_tabla;
    qint64 m_cuenta;
    // The full-batch statement, created lazily and reused by later full batches of the same table.
    std::optional<SentenciaPreparada> m_lleno;
    QVariantList m_valores;
    int m_filas = 0;
    int m_total = 0;
};

// Collects column 0 of every row of consulta as 64-bit ids, in the query's order.
QList<qint64> ids(BaseDatos &db, const QString &consulta)
{
    QList<qint64> lista;
    db.recorrer(consulta, {}, [&](const QSqlQuery &q) { lista << q.value(0).toLongLong(); });
    return lista;
}

// Runs sql (ending in "IN (") for the ids in slices; an empty list runs nothing.
void porTramos(BaseDatos &db, const QString &sql, const QVariantList &antes, const QList<qint64> &lista)
{
    // For 2500 ids, the slices are 1000, 1000 and 500, each run as its own statement. The antes
    // values are bound ahead of the ids of each slice.
    for (qsizetype desde = 0; desde < lista.size(); desde += kIdsPorSentencia) {
        const QList<qint64> tramo = lista.mid(desde, kIdsPorSentencia);
        QVariantList valores = antes;
        for (qint64 id : tramo)
            valores << id;
        SentenciaPreparada(db, sql + marcadores(static_cast<int>(tramo.size())) + QLatin1Char(')')).ejecutar(valores);
    }
}

// Each DELETE is restricted to the office's idcliente, so equal ids belonging to other accounts on
// the server are not touched.
void borrarEnServidor(BaseDatos &portal, const char *tabla, const char *clave, qint64 cuenta, const QList<qint64> &lista)
{
    porTramos(portal,
              QStringLiteral("DELETE FROM %1 WHERE idcliente = ? AND %2 IN (").arg(QString::fromLatin1(tabla),
                                                                                 QString::fromLatin1(clave)),
              {cuenta}, lista);
}

// Streams the local query row by row into the batcher; the result counts the rows inserted on the
// server.
int publicar(BaseDatos &local, BaseDatos &portal, const TablaPublicada &tabla, const QString &consulta, qint64 cuenta)
{
    InsercionEnLotes insercion(portal, tabla, cuenta);
    local.recorrer(consulta, {}, [&](const QSqlQuery &fila) { insercion.agregar(fila); });
    return insercion.terminar();
}

// Parts that are not numbers become 0 through toInt; for example, 4.x.2 gives 4, 0, 2.
QList<int> partesVersion(const QString &version)
{
    QList<int> partes;
    for (const QString &parte : version.trimmed().split(QLatin1Char('.')))
        partes << parte.trimmed().toInt();
    return partes;
}

}  // namespace

Sincronizacion::Parametros Sincronizacion::parametrosDeLaOficina(const ConfiguracionLocal &config, BaseDatos &db,
                                                                  int tipo, const QString &versionPrograma)
{
    // publicar comes from the SincronizarVelmora switch, and the credentials are a
    // default-constructed CredencialesAFIP.
    return Parametros{AjustesPortal::leer(config.ini(), db), config.interruptor(Interruptor::SincronizarVelmora), tipo,
                      versionPrograma, CredencialesAFIP()};
}

Sincronizacion::Sincronizacion(TDModule1 &modulo, Parametros parametros, Registro registro)
    : m_modulo(modulo), m_parametros(std::move(parametros)), m_registro(std::move(registro))
{
}

BaseDatos &Sincronizacion::local()
{
    // Every local step reads and writes through the module's database connection.
    return m_modulo.db();
}

std::optional<QString> Sincronizacion::probarConexion()
{
    // A separate BaseDatos used only for this test. A settings error returns its own message, and
    // a refused or unreachable server returns the generic kErrorConexion.
    BaseDatos portal;
    try {
        m_parametros.ajustes.abrir(portal);
    } catch (const ErrorSincronizacion &e) {
        return QString::fromStdString(e.what());
    } catch (const ErrorSql &) {
        return kErrorConexion;
    }
    return std::nullopt;
}

Sincronizacion::Resultado Sincronizacion::EjecutarSincronizacion()
{
    m_registro(QStringLiteral("Iniciando el proceso."));
    BaseDatos portal;
    // A missing setting or an unreachable server throws here, after the first log line and before
    // anything is read or written.
    m_parametros.ajustes.abrir(portal);
    // m_portal points at this stack object, so the private steps may be called only while this
    // method is running.
    m_portal = &portal;
    if (m_parametros.ajustes.sinTLS)
        m_registro(QStringLiteral("Atención: la conexión con el servidor no está cifrada (PortalSinTLS = 1)."));
    // The account lookup comes before any change, so an unknown office code stops the run with
    // nothing applied or uploaded.
    const qint64 cuenta = cuentaDeLaOficina();
    m_registro(QStringLiteral("Por favor espere..."));
    m_registro(kSeparador);

    Resultado r;
    // Queued server statements are applied whether or not publishing is on.
    r.aplicadas = AplicarConsultasRemotas(cuenta);
    if (m_parametros.publicar) {
        m_registro(QStringLiteral("Comienzo sincronización de datos..."));
        // Each series is downloaded and written separately, so an error in a later series leaves
        // the earlier ones saved.
        for (TipoIndice tipo : kSeriesIndices)
            r.indices[tipo] = DescargaIndices::ActualizarIndice(local(), portal, tipo, m_registro);
        // Blank settlements and tax bills are deleted locally before the uploads, so they are
        // never published.
        EliminarLiquidacionesSinDatos();
        EliminarTasasSinDatos();
        SubirConfiguracion(cuenta);
        // The order matters: SubirContratos fills m_contratos, which SubirLiquidaciones uses for
        // its DELETE and marcarPublicados for the flag.
        r.contratos = SubirContratos(cuenta);
        r.inmuebles = SubirInmuebles(cuenta);
        r.liquidaciones = SubirLiquidaciones(cuenta);
        r.tasas = SubirTasas(cuenta);
        // Reached only when every upload returned; an exception in any of them skips it, so the
        // contracts stay exportado = 0 for the next run.
        marcarPublicados();
        r.datosPublicados = true;
    } else {
        m_registro(QStringLiteral("No se sincronizaron los datos."));
    }
    // The server log row is written both with and without publishing.
    RegistrarSincronizacion(cuenta);
    m_registro(kSeparador);
    m_registro(QStringLiteral("Sincronización válida. "));
    m_registro(QStringLiteral("Proceso finalizado. "));
    // fa is updated only after the server log row, so a failure before this point keeps the
    // previous date.
    guardarFechaServidor();
    r.nuevaVersion = versionOfrecida();
    portal.cerrar();
    m_portal = nullptr;
    // The local history entry records the run's origin, e.g. Sincronizacion tipo 2 for a run from
    // tenvora-cli.
    m_modulo.NuevaAccionHistorial(QStringLiteral("Sincronizacion tipo %1").arg(m_parametros.tipo));
    return r;
}

qint64 Sincronizacion::cuentaDeLaOficina()
{
    const QString codigo = m_parametros.ajustes.codigoCliente;
    if (codigo.isEmpty())
        throw ErrorSincronizacion(QStringLiteral("Falta el código de cuenta de la oficina (DOC en la sección Misc de "
                                                 "tenvora.ini)."));
    // No matching client row gives an invalid QVariant, which is how an unknown code is detected.
    const QVariant id = m_portal->valor(QStringLiteral("SELECT id FROM clientes WHERE codigo = :codigo"),
                                        {{QStringLiteral(":codigo"), codigo}});
    if (!id.isValid())
        throw ErrorSincronizacion(QStringLiteral("El servidor no tiene una cuenta con el código de esta oficina. "
                                                 "No se sincronizó nada."));
    return id.toLongLong();
}

int Sincronizacion::AplicarConsultasRemotas(qint64 cuenta)
{
    // Pending statements for this account, in id order; the column name sql is quoted through the
    // server's dialect.
    const Filas consultas = m_portal->consultar(
        QStringLiteral("SELECT id, %1 FROM runsql WHERE idcliente = :cuenta AND fecha_ejecucion IS NULL ORDER BY id")
            .arg(m_portal->dialecto().citarIdentificador(QStringLiteral("sql"))),
        {{QStringLiteral(":cuenta"), cuenta}});
    bool certificado = false;
    for (const QVariantList &fila : consultas.filas) {
        const qint64 id = fila.at(0).toLongLong();
        const QString sql = fila.at(1).toString();
        m_registro(QStringLiteral("Aplicar consulta: %1").arg(id));
        local().ejecutar(sql);
        // Marked one by one: a statement queued meanwhile waits for the next run.
        m_portal->ejecutar(QStringLiteral("UPDATE runsql SET fecha_ejecucion = NOW() WHERE id = :id AND idcliente = :cuenta"),
                           {{QStringLiteral(":id"), id}, {QStringLiteral(":cuenta"), cuenta}});
        // Any statement containing CERTIFICATE in upper case triggers one reinstallation of the
        // issuers' credentials after the loop, however many such statements ran.
        certificado = certificado || sql.contains(QLatin1String("CERTIFICATE"), Qt::CaseSensitive);
    }
    if (certificado)
        for (const QString &aviso : m_parametros.credenciales.instalarCredencialesEmisores(local(), true))
            m_registro(aviso);
    // Returns the number of pending statements found; reaching this line means each of them ran
    // and was marked.
    return consultas.cantidad();
}

void Sincronizacion::EliminarLiquidacionesSinDatos()
{
    // The same condition feeds both the logging SELECT and the DELETE, so the ids logged are those
    // matching the rows removed.
    const QString condicion = QStringLiteral(" FROM liquidaciones WHERE fecha_modificacion IS NULL AND cuota IS NULL");
    for (qint64 id : ids(local(), QStringLiteral("SELECT id") + condicion))
        m_registro(QStringLiteral("Liquidacion sin datos eliminada. ID = %1").arg(id));
    local().ejecutar(QStringLiteral("DELETE") + condicion);
}

void Sincronizacion::EliminarTasasSinDatos()
{
    const QString condicion = QStringLiteral(" FROM tasas WHERE monto IS NULL AND fecha_vencimiento IS NULL");
    const QList<qint64> vacias = ids(local(), QStringLiteral("SELECT id") + condicion);
    if (vacias.isEmpty())
        return;
    // One line naming only the first id is logged, however many rows the DELETE removes.
    m_registro(QStringLiteral("Tasas sin datos eliminada. ID = %1").arg(vacias.first()));
    local().ejecutar(QStringLiteral("DELETE") + condicion);
}

void Sincronizacion::SubirConfiguracion(qint64 cuenta)
{
    // The account's configuration rows on the server are replaced wholesale: deleted first, then
    // every local configuracion row is inserted in id order.
    m_portal->ejecutar(QStringLiteral("DELETE FROM configuracion WHERE idcliente = :cuenta"),
                       {{QStringLiteral(":cuenta"), cuenta}});
    publicar(local(), *m_portal, kConfiguracion,
             QStringLiteral("SELECT %1 FROM configuracion ORDER BY id").arg(columnasLocales(kConfiguracion)), cuenta);
}

int Sincronizacion::SubirContratos(qint64 cuenta)
{
    // The pending contract ids are captured once here; SubirLiquidaciones and marcarPublicados use
    // this list, while the inserts below select again by exportado = 0.
    m_contratos = ids(local(), kContratosMarcados + QStringLiteral(" ORDER BY id"));
    borrarEnServidor(*m_portal, "contratos", "idcontrato", cuenta, m_contratos);
    const int n = publicar(local(), *m_portal, kContratos,
                           QStringLiteral("SELECT %1 FROM contratos WHERE exportado = 0 ORDER BY id")
                               .arg(columnasLocales(kContratos)),
                           cuenta);
    m_registro(QStringLiteral("Registros Contratos %1").arg(n));
    return n;
}

int Sincronizacion::SubirInmuebles(qint64 cuenta)
{
    // Distinct property ids of pending contracts, so a property shared by two contracts appears
    // once in the DELETE.
    borrarEnServidor(*m_portal, "inmuebles", "idinmueble", cuenta,
                     ids(local(), QStringLiteral("SELECT DISTINCT idinmueble FROM contratos WHERE exportado = 0")));
    const int n = publicar(local(), *m_portal, kInmuebles,
                           QStringLiteral("SELECT %1 FROM inmuebles WHERE id IN "
                                          "(SELECT idinmueble FROM contratos WHERE exportado = 0) ORDER BY id")
                               .arg(columnasLocales(kInmuebles)),
                           cuenta);
    m_registro(QStringLiteral("Registros Inmuebles %1").arg(n));
    return n;
}

int Sincronizacion::SubirLiquidaciones(qint64 cuenta)
{
    // Replaced per contract: a settlement deleted here leaves the server too.
    borrarEnServidor(*m_portal, "liquidaciones", "idcontrato", cuenta, m_contratos);
    const int n = publicar(local(), *m_portal, kLiquidaciones,
                           QStringLiteral("SELECT %1 FROM liquidaciones WHERE idcontrato IN "
                                          "(SELECT id FROM contratos WHERE exportado = 0) ORDER BY id")
                               .arg(columnasLocales(kLiquidaciones)),
                           cuenta);
    m_registro(QStringLiteral("Registros Liquidaciones %1").arg(n));
    return n;
}

int Sincronizacion::SubirTasas(qint64 cuenta)
{
    // Tax bills of settlements of pending contracts, reached through two nested subqueries. The
    // same FROM and ORDER BY feed both the ids deleted on the server and the rows inserted.
    const QString deLasLiquidaciones = QStringLiteral(" FROM tasas WHERE idliquidacion IN (") + kLiquidacionesMarcadas
                                       + QStringLiteral(") ORDER BY id");
    borrarEnServidor(*m_portal, "tasas", "idtasa", cuenta, ids(local(), QStringLiteral("SELECT id") + deLasLiquidaciones));
    const int n = publicar(local(), *m_portal, kTasas,
                           QStringLiteral("SELECT ") + columnasLocales(kTasas) + deLasLiquidaciones, cuenta);
    m_registro(QStringLiteral("Registros Tasas %1").arg(n));
    return n;
}

void Sincronizacion::marcarPublicados()
{
    // All UPDATE slices run inside one immediate local transaction, confirmed only after the last
    // slice has run.
    Transaccion transaccion(local(), Transaccion::Tipo::Inmediata);
    porTramos(local(), QStringLiteral("UPDATE contratos SET exportado = 1 WHERE id IN ("), {}, m_contratos);
    transaccion.confirmar();
}

void Sincronizacion::RegistrarSincronizacion(qint64 cuenta)
{
    // The server time comes from the server's NOW() and the client time from the local clock, both
    // formatted as yyyyMMddHHmmss, so the row carries both clocks.
    m_portal->ejecutar(QStringLiteral("INSERT INTO sincronizaciones (idcliente, fechahora_server, fechahora_cliente, "
                                      "version, tipo) VALUES (:cuenta, DATE_FORMAT(NOW(), '%Y%m%d%H%i%s'), :cliente, "
                                      ":version, :tipo)"),
                       {{QStringLiteral(":cuenta"), cuenta},
                        {QStringLiteral(":cliente"), Reloj::ahora().toString(QStringLiteral("yyyyMMddHHmmss"))},
                        {QStringLiteral(":version"), m_parametros.versionPrograma},
                        {QStringLiteral(":tipo"), m_parametros.tipo}});
}

void Sincronizacion::guardarFechaServidor()
{
    // The stored value is the server's CURDATE as yyyymmdd, enciphered with the office cipher. The
    // UPDATE has no WHERE, so every configuracion row receives it.
    const QString fecha = m_portal->valor(QStringLiteral("SELECT DATE_FORMAT(CURDATE(), '%Y%m%d')")).toString();
    local().ejecutar(QStringLiteral("UPDATE configuracion SET fa = :fa"),
                     {{QStringLiteral(":fa"), Cifrador::deLaOficina().cifrar(fecha)}});
}

std::optional<QString> Sincronizacion::versionOfrecida()
{
    // No enabled version row gives an invalid QVariant and no offer; an enabled version that is
    // not newer is also not offered.
    const QVariant ofrecida = m_portal->valor(QStringLiteral("SELECT version FROM versiones WHERE habilitado = 1"));
    if (ofrecida.isValid() && EsVersionAnterior(m_parametros.versionPrograma, ofrecida.toString()))
        return ofrecida.toString();
    return std::nullopt;
}

QString Sincronizacion::textoError(const std::exception &error)
{
    // Settings and account errors keep their own message; anything else, such as ErrorSql, is
    // worded by TextoError.
    if (dynamic_cast<const ErrorSincronizacion *>(&error))
        return QString::fromStdString(error.what());
    return TextoError(error);
}

QString Sincronizacion::GetFechaUltimaSincronizacion(BaseDatos &db, const Cifrador &cifrador)
{
    try {
        // An SQL error while reading, such as a configuracion table without fa, yields an empty
        // date instead of an exception.
        return cifrador.descifrarOVacio(db.valor(QStringLiteral("SELECT fa FROM configuracion")).toString());
    } catch (const ErrorSql &) {
        return {};
    }
}

bool Sincronizacion::EsVersionAnterior(const QString &actual, const QString &ofrecida)
{
    QList<int> a = partesVersion(actual);
    QList<int> o = partesVersion(ofrecida);
    // Zero padding makes 4.9 against 4.10 compare [4, 9] with [4, 10], giving true, and makes 1.0
    // against 1 equal, giving false. QList's < compares element by element.
    while (a.size() < o.size())
        a << 0;
    while (o.size() < a.size())
        o << 0;
    return a < o;
}

}  // namespace tenvora
