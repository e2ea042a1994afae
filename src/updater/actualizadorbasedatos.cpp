/*
 * Takes an office database through a fixed order of steps. It first checks the initial tables,
 * then creates tables, then adds columns in catalogue order with data fix-ups between them, then
 * creates indexes, inserts fixed rows and runs ANALYZE. The cursor m_siguienteColumna walks
 * Esquema::columnasAgregadas, so each agregarHasta call resumes where the previous one stopped.
 * Some fix-ups repeat harmlessly because their WHERE tests skip rows already filled; others go
 * through agregarConArregloUnico and run only in the run that adds their witness column. Progress
 * lines go to the optional Registro callback.
 */
#include "updater/actualizadorbasedatos.h"

#include "core/archivoini.h"
#include "core/basedatos.h"
#include "core/cifrador.h"
#include "core/errorconversion.h"
#include "core/esquema.h"
#include "core/fechas.h"
#include "core/reloj.h"
#include "updater/ajustesserviciosonline.h"

#include <QSqlQuery>

#include <source_location>
#include <stdexcept>

namespace tenvora {

namespace {

// Turns UTF-8 literals into the QString statement text that BaseDatos takes.
QString sql(const char *texto)
{
    return QString::fromUtf8(texto);
}

}  // namespace

// Only a reference to db is kept, so the BaseDatos must outlive the updater; the ini path is read
// only when the online-service fix-up runs.
ActualizadorBaseDatos::ActualizadorBaseDatos(BaseDatos &db, QString archivoIni)
    : m_db(db), m_archivoIni(std::move(archivoIni))
{
}

void ActualizadorBaseDatos::ejecutar(const Registro &registro)
{
    // The callback may be empty, so each use below tests it first.
    m_registro = registro;
    // Resetting the column cursor lets the same object run again from the start of the list.
    m_siguienteColumna = 0;
    if (m_registro)
        m_registro(QStringLiteral("Comenzando el proceso de actualización..."));
    // Before the first write: a file that is not an office's stays untouched.
    comprobarTablasIniciales();
    {
        Transaccion transaccion(m_db, Transaccion::Tipo::Inmediata);
        m_db.ejecutar(sql("PRAGMA optimize"));
        crearTablas();
    }
    agregarColumnasYArreglos();
    // Indexes are created only after every column has been added, so an index may cover an added
    // column.
    for (const IndiceEsquema &indice : Esquema::indices())
        m_db.ejecutar(indice.sentenciaCrear());
    insertarFilasFijas();
    // ANALYZE refreshes SQLite's query-planner statistics after the rows and indexes have changed.
    m_db.ejecutar(sql("ANALYZE"));
    if (m_registro)
        m_registro(QStringLiteral("Actualización finalizada."));
}

// A matching row makes valor return a valid QVariant; with no row the value is invalid and the
// result is false.
bool ActualizadorBaseDatos::existeTabla(const QString &tabla)
{
    // Table names compare without regard to case, as SQLite itself does.
    return m_db
        .valor(sql("SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(tbl_name) = lower(:tabla)"),
               {{QStringLiteral(":tabla"), tabla}})
        .isValid();
}

// Names are compared in lower case against the column list of tabla, so NOTAS matches notas; if no
// column is listed, the result is false.
bool ActualizadorBaseDatos::existeColumna(const QString &tabla, const QString &columna)
{
    const QString buscada = columna.toLower();
    for (const QString &nombre : m_db.columnasDe(tabla))
        if (nombre.toLower() == buscada)
            return true;
    return false;
}

// Every missing initial table is gathered before the error is raised, so one message names them
// all; for example, missing tables a and b give "Faltan las tablas: a, b.". This step only reads.
void ActualizadorBaseDatos::comprobarTablasIniciales()
{
    QStringList faltantes;
    try {
        for (const TablaEsquema &tabla : Esquema::tablasIniciales())
            if (!existeTabla(tabla.nombre))
                faltantes << tabla.nombre;
    } catch (const ErrorSql &e) {
        // Garbage or a cut file: SQLite cannot even read its list of tables.
        throw ErrorBaseAjena(e.mensaje());
    }
    if (!faltantes.isEmpty())
        throw ErrorBaseAjena(QStringLiteral("Faltan las tablas: %1.").arg(faltantes.join(QStringLiteral(", "))));
}

// Tables marked recrearEnCadaActualizacion are dropped and created anew on each run, which
// discards their rows; the others are created only when absent, and existing ones are left for the
// column step to extend.
void ActualizadorBaseDatos::crearTablas()
{
    for (const TablaEsquema &tabla : Esquema::tablasActualizador()) {
        if (tabla.recrearEnCadaActualizacion) {
            Transaccion transaccion(m_db, Transaccion::Tipo::Inmediata);
            if (existeTabla(tabla.nombre))
                m_db.ejecutar(QStringLiteral("DROP TABLE %1").arg(tabla.nombre));
            m_db.ejecutar(tabla.sentenciaCrear());
        } else if (!existeTabla(tabla.nombre)) {
            m_db.ejecutar(tabla.sentenciaCrear());
        }
    }
}

// The entry at the cursor is consumed before the test, so a column that already exists is skipped
// but still counted; a missing one is added with ALTER TABLE, using the catalogue's name and type.
void ActualizadorBaseDatos::agregarSiguiente()
{
    const ColumnaAgregada &agregada = Esquema::columnasAgregadas().at(m_siguienteColumna++);
    if (!existeColumna(agregada.tabla, agregada.columna.nombre))
        m_db.ejecutar(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                          .arg(agregada.tabla, agregada.columna.nombre, agregada.columna.tipo));
}

// Adds entries from the cursor up to and including tabla.columna, matched with exact case, and
// leaves the cursor just past it. Example with the list [a.x, b.y, c.z] and the cursor at 0:
// agregarHasta(b, y) handles a.x and b.y and leaves the cursor at 2. A later agregarHasta(a, x)
// then walks past c.z and throws logic_error, with c.z already added.
void ActualizadorBaseDatos::agregarHasta(const QString &tabla, const QString &columna)
{
    const QList<ColumnaAgregada> &lista = Esquema::columnasAgregadas();
    while (m_siguienteColumna < lista.size()) {
        const ColumnaAgregada &agregada = lista.at(m_siguienteColumna);
        const bool ultima = agregada.tabla == tabla && agregada.columna.nombre == columna;
        agregarSiguiente();
        if (ultima)
            return;
    }
    throw std::logic_error(QStringLiteral("La columna %1.%2 no está en la lista de columnas agregadas.")
                               .arg(tabla, columna)
                               .toStdString());
}

// Handles the entries the named steps did not reach, so columns that have no fix-up need no call
// of their own.
void ActualizadorBaseDatos::agregarRestantes()
{
    while (m_siguienteColumna < Esquema::columnasAgregadas().size())
        agregarSiguiente();
}

void ActualizadorBaseDatos::agregarConArregloUnico(const QString &tabla, const QString &testigo,
                                                   const QString &hasta, void (ActualizadorBaseDatos::*arreglo)())
{
    // Filled only in the run that brings the column; column and fill commit
    // together, or a failed fill would never be retried.
    Transaccion transaccion(m_db, Transaccion::Tipo::Inmediata);
    // Tested before the columns are added: after agregarHasta the witness always exists, so only
    // this point can tell a new column from an old one.
    const bool habia = existeColumna(tabla, testigo);
    agregarHasta(tabla, hasta);
    if (!habia)
        (this->*arreglo)();
}

// The calls must follow the order of Esquema::columnasAgregadas, because agregarHasta only moves
// forward; each fix-up comes right after the columns it uses have been added.
void ActualizadorBaseDatos::agregarColumnasYArreglos()
{
    const QString liquidaciones = QStringLiteral("liquidaciones");

    agregarHasta(QStringLiteral("contratos"), QStringLiteral("tipo_recibo_propietario"));
    arregloTiposRecibo();

    agregarHasta(QStringLiteral("precios_alquiler"), QStringLiteral("descuentos"));
    arregloMontosIniciales();

    agregarHasta(QStringLiteral("tipostasa"), QStringLiteral("visible"));
    arregloTiposTasa();

    agregarHasta(QStringLiteral("contratos"), QStringLiteral("factura_electronica"));
    // Here the witness and the last column are the same, so arregloHonorarios runs only in the run
    // that adds tipo_factura_honorarios.
    agregarConArregloUnico(liquidaciones, QStringLiteral("tipo_factura_honorarios"),
                           QStringLiteral("tipo_factura_honorarios"), &ActualizadorBaseDatos::arregloHonorarios);

    agregarHasta(QStringLiteral("contratos"), QStringLiteral("deposito_garantia_moneda_simbolo"));
    // Columns are added through notas_propietario_auto before the fill, while
    // notas_inquilino_manual alone decides whether the fill runs.
    agregarConArregloUnico(liquidaciones, QStringLiteral("notas_inquilino_manual"),
                           QStringLiteral("notas_propietario_auto"), &ActualizadorBaseDatos::arregloNotas);

    agregarHasta(liquidaciones, QStringLiteral("fecha_vencimiento_liquidacion"));
    // Runs on every update, but only settlements whose due date is still empty are touched.
    arregloVencimientos();

    agregarHasta(QStringLiteral("configuracion"), QStringLiteral("test_titulo10"));
    // Runs on every update and returns at once unless test_titulo1 is empty.
    arregloServiciosOnline();

    // There is no separate agregarHasta before this call: the cursor reaches idclaseinmueble
    // inside the same transaction as the classification.
    agregarConArregloUnico(QStringLiteral("inmuebles"), QStringLiteral("idclaseinmueble"),
                           QStringLiteral("idclaseinmueble"), &ActualizadorBaseDatos::arregloClaseInmueble);

    agregarRestantes();
}

void ActualizadorBaseDatos::arregloTiposRecibo()
{
    // Contracts from before the tenant's and owner's receipts were told apart
    // use their one receipt kind for both, and the first kind when they had none.
    Transaccion transaccion(m_db, Transaccion::Tipo::Inmediata);
    m_db.ejecutar(sql("UPDATE contratos SET tipo_recibo_inquilino = tipo_recibo, tipo_recibo_propietario = tipo_recibo "
                      "WHERE tipo_recibo_inquilino = 0 AND tipo_recibo_propietario = 0"));
    // Order matters: the first statement copies tipo_recibo, so the only rows still at 0 and 0
    // here are those whose tipo_recibo was itself 0. Example: tipo_recibo 3 gives 3 and 3;
    // tipo_recibo 0 stays 0 and 0 after the first statement and ends as 1 and 1.
    m_db.ejecutar(sql("UPDATE contratos SET tipo_recibo_inquilino = 1, tipo_recibo_propietario = 1 "
                      "WHERE tipo_recibo_inquilino = 0 AND tipo_recibo_propietario = 0"));
}

// Rebuilds the starting amount as rent plus discounts wherever it is still 0; for example,
// monto_alquiler 900 with descuentos 100 gives 1000. Rows already holding a non-zero amount keep
// it, so a repeat run changes nothing.
void ActualizadorBaseDatos::arregloMontosIniciales()
{
    m_db.ejecutar(sql("UPDATE precios_alquiler SET monto_inicial = monto_alquiler + descuentos WHERE monto_inicial = 0"));
}

void ActualizadorBaseDatos::arregloTiposTasa()
{
    const QList<TipoTasa> &tipos = Esquema::tiposTasaAgregados();
    // The first added rate type stands for the whole set: if its id is present, nothing is
    // inserted; otherwise each missing type is inserted by id. The list must not be empty, since
    // first() reads its first element.
    if (m_db.valor(sql("SELECT 1 FROM tipostasa WHERE id = :id"), {{QStringLiteral(":id"), tipos.first().id}}).isValid())
        return;
    Transaccion transaccion(m_db, Transaccion::Tipo::Inmediata);
    for (const TipoTasa &tipo : tipos)
        insertarSiFalta(QStringLiteral("tipostasa"), QStringLiteral("id"),
                        {{QStringLiteral("id"), tipo.id},
                         {QStringLiteral("tasa"), tipo.tasa},
                         {QStringLiteral("visible"), tipo.visible}});
}

void ActualizadorBaseDatos::arregloHonorarios()
{
    // Settlements from before the fee was stored get it from their commission
    // terms; an amount never written counts as zero.
    m_db.ejecutar(sql("UPDATE liquidaciones SET honorarios = monto_admin * COALESCE(monto_alquiler, 0) / 100.0 "
                      "WHERE tipo_monto_admin = 0 AND tipo_factura_honorarios = 0 AND honorarios = 0"));
    // Type 1 copies the fixed amount as it is. Types 0 and 2 are percentages divided by 100.0,
    // which keeps SQLite from doing integer division. Each statement skips a fee that is already
    // non-zero.
    m_db.ejecutar(sql("UPDATE liquidaciones SET honorarios = monto_admin WHERE tipo_monto_admin = 1 AND honorarios = 0"));
    // Example: monto_admin 5, monto_alquiler 1000 and punitorios 200 give 60 under type 2, where
    // type 0 would give 50.
    m_db.ejecutar(sql("UPDATE liquidaciones SET honorarios = monto_admin * (COALESCE(monto_alquiler, 0) "
                      "+ COALESCE(punitorios, 0)) / 100.0 WHERE tipo_monto_admin = 2 AND honorarios = 0"));
}

// Nulls become '' first, so the manual copies start as empty text rather than NULL. The copy
// touches every settlement, so it must run only once, in the run that adds the manual columns, or
// it would overwrite whatever those columns hold by then.
void ActualizadorBaseDatos::arregloNotas()
{
    m_db.ejecutar(sql("UPDATE liquidaciones SET notas = '' WHERE notas IS NULL"));
    m_db.ejecutar(sql("UPDATE liquidaciones SET notas_propietario = '' WHERE notas_propietario IS NULL"));
    m_db.ejecutar(sql("UPDATE liquidaciones SET notas_inquilino_manual = notas, "
                      "notas_propietario_manual = notas_propietario"));
}

QString ActualizadorBaseDatos::vencimientoLiquidacion(const QString &mesPago, const QString &diaVencimiento,
                                                      const QString &fechaComienzo)
{
    // Old rows get the due date the program gives new ones; a contract whose
    // start date or due day cannot be read leaves its settlements without one.
    if (!fechaDeTextoAAAAMMDD(fechaComienzo).isValid())
        return {};
    // Any ErrorConversion raised by the computation becomes an empty result instead of stopping
    // the update.
    try {
        return FechaVencimientoPeriodoContrato(mesPago, fechaComienzo, diaVencimiento);
    } catch (const ErrorConversion &) {
        return {};
    }
}

void ActualizadorBaseDatos::arregloVencimientos()
{
    std::vector<std::pair<qint64, QVariant>> fechas;
    qint64 ilegibles = 0;
    // The inner join leaves out settlements whose contract row is missing: they are neither dated
    // nor counted as unreadable. All dates are computed while reading and written only afterwards.
    m_db.recorrer(sql("SELECT l.id, l.mes_pago, c.dia_vencimiento_pago, c.fecha_comienzo "
                      "FROM liquidaciones l INNER JOIN contratos c ON c.id = l.idcontrato "
                      "WHERE l.fecha_vencimiento_liquidacion = '' OR l.fecha_vencimiento_liquidacion IS NULL"),
                  {}, [&](const QSqlQuery &fila) {
                      const QString fecha = vencimientoLiquidacion(fila.value(1).toString(), fila.value(2).toString(),
                                                                   fila.value(3).toString());
                      if (fecha.isEmpty())
                          ++ilegibles;
                      else
                          fechas.emplace_back(fila.value(0).toLongLong(), fecha);
                  });
    // The write lock is taken only when there is at least one date to write.
    if (!fechas.empty()) {
        Transaccion transaccion(m_db, Transaccion::Tipo::Inmediata);
        actualizarPorId(QStringLiteral("liquidaciones"), QStringLiteral("fecha_vencimiento_liquidacion"), fechas);
    }
    // A settlement whose contract has no readable due day or start date keeps
    // its due date empty; the rest of the update goes on.
    if (ilegibles > 0 && m_registro)
        m_registro(QStringLiteral("Liquidaciones sin fecha de vencimiento por un día de vencimiento o una fecha de "
                                  "comienzo ilegible en su contrato: %1")
                       .arg(ilegibles));
}

void ActualizadorBaseDatos::arregloServiciosOnline()
{
    const QVariant actual = m_db.valor(sql("SELECT test_titulo1 FROM configuracion"));
    // With no configuracion row the value is invalid, and a non-empty first slot means the
    // settings were stored before; both cases return, so stored values are never overwritten.
    if (!actual.isValid() || !actual.toString().isEmpty())
        return;
    const Cifrador cifrador = Cifrador::deLaOficina(ArchivoIni(m_archivoIni));
    const QStringList ajustes = AjustesServiciosOnline::leer(m_archivoIni).enOrden();
    Parametros parametros;
    QStringList asignaciones;
    // Setting i is bound as :t(i+1) and enciphered into test_titulo(i+1); with the seven settings
    // from enOrden, slots 1 to 7 get values and slots 8 to 10 are set to empty text.
    for (int i = 0; i < ajustes.size(); ++i) {
        const QString parametro = QStringLiteral(":t%1").arg(i + 1);
        asignaciones << QStringLiteral("test_titulo%1 = %2").arg(i + 1).arg(parametro);
        parametros.emplace_back(parametro, cifrador.cifrar(ajustes.at(i)));
    }
    for (int i = ajustes.size() + 1; i <= 10; ++i)
        asignaciones << QStringLiteral("test_titulo%1 = ''").arg(i);
    // The UPDATE has no WHERE clause, so it applies to every row of configuracion.
    m_db.ejecutar(QStringLiteral("UPDATE configuracion SET %1").arg(asignaciones.join(QStringLiteral(", "))),
                  parametros);
}

int ActualizadorBaseDatos::claseInmueble(const QString &tipoInmueble)
{
    static const std::pair<const char *, int> fragmentos[] = {
        {"depto", 1}, {"departa", 1}, {"casa", 1},    {"ph", 1},      {"loft", 1},    {"vivienda", 1},
        {"local", 2}, {"galp", 2},    {"negocio", 2}, {"comerc", 2}, {"oficina", 2},
    };
    // Trimming and lowercasing come first, so " Departamento " matches "departa" and gives 1;
    // empty text, or text with no fragment, gives 0. The winner follows the array's order, not the
    // word's position in the text: "oficina en casa" gives 2.
    const QString tipo = tipoInmueble.trimmed().toLower();
    int clase = 0;
    // A later fragment overrides an earlier one: a "casa con local" is commercial.
    for (const auto &[fragmento, valor] : fragmentos)
        if (tipo.contains(QLatin1String(fragmento)))
            clase = valor;
    return clase;
}

// Only types that map to 1 or 2 are written; a property whose type gives 0 keeps the column as it
// was added. This runs inside the transaction of agregarConArregloUnico, which actualizarPorId
// relies on.
void ActualizadorBaseDatos::arregloClaseInmueble()
{
    std::vector<std::pair<qint64, QVariant>> clases;
    m_db.recorrer(sql("SELECT id, tipoinmueble FROM inmuebles WHERE tipoinmueble <> ''"), {},
                  [&](const QSqlQuery &fila) {
                      const int clase = claseInmueble(fila.value(1).toString());
                      if (clase != 0)
                          clases.emplace_back(fila.value(0).toLongLong(), clase);
                  });
    actualizarPorId(QStringLiteral("inmuebles"), QStringLiteral("idclaseinmueble"), clases);
}

// Each switch is looked up by campo and each template by idemailssistema; an existing row is left
// as it is, even when its other values differ.
void ActualizadorBaseDatos::insertarFilasFijas()
{
    Transaccion transaccion(m_db, Transaccion::Tipo::Inmediata);
    for (const InterruptorSistema &interruptor : Esquema::interruptoresSistema()) {
        insertarSiFalta(QStringLiteral("configuracion_sistema"), QStringLiteral("campo"),
                        {{QStringLiteral("id"), interruptor.id},
                         {QStringLiteral("campo"), interruptor.campo},
                         {QStringLiteral("valor"), interruptor.valor},
                         {QStringLiteral("estado"), interruptor.estado}});
    }
    for (const PlantillaEmailSistema &plantilla : Esquema::plantillasEmailSistema())
        insertarSiFalta(QStringLiteral("emails"), QStringLiteral("idemailssistema"),
                        {{QStringLiteral("asunto"), plantilla.asunto},
                         {QStringLiteral("texto"), plantilla.texto},
                         {QStringLiteral("ambito"), Esquema::ambitoPlantillasSistema()},
                         {QStringLiteral("para"), Esquema::destinatarioPlantillasSistema()},
                         {QStringLiteral("idemailssistema"), plantilla.idemailssistema}});
}

// Splits fila in one pass into column names, :name placeholders and bound values, picking out the
// key's value on the way. Table and column names go into the statement text; only values are
// bound. Example: for emails keyed on idemailssistema, the INSERT runs only when "SELECT 1 FROM
// emails WHERE idemailssistema = :clave" returns no row.
void ActualizadorBaseDatos::insertarSiFalta(const QString &tabla, const QString &clave, const Parametros &fila)
{
    QVariant valorClave;
    QStringList columnas;
    QStringList marcadores;
    Parametros parametros;
    for (const auto &[columna, valor] : fila) {
        if (columna == clave)
            valorClave = valor;
        columnas << columna;
        marcadores << QLatin1Char(':') + columna;
        parametros.emplace_back(QLatin1Char(':') + columna, valor);
    }
    if (m_db.valor(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :clave").arg(tabla, clave),
                   {{QStringLiteral(":clave"), valorClave}})
            .isValid())
        return;
    m_db.ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tabla, columnas.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", "))),
                  parametros);
}

void ActualizadorBaseDatos::actualizarPorId(const QString &tabla, const QString &columna,
                                            const std::vector<std::pair<qint64, QVariant>> &valores)
{
    // An empty list returns before any statement is prepared.
    if (valores.empty())
        return;
    const QString sentencia = QStringLiteral("UPDATE %1 SET %2 = :valor WHERE id = :id").arg(tabla, columna);
    // Prepared once and run per row: hundreds of thousands of rows take seconds.
    SentenciaPreparada actualizacion(m_db, sentencia);
    for (const auto &[id, valor] : valores)
        actualizacion.ejecutar(Parametros{{QStringLiteral(":valor"), valor}, {QStringLiteral(":id"), id}});
}

}  // namespace tenvora
