/*
 * Checks the fix-ups an update run applies to office files of older shapes. Most tests shape a
 * fresh file with llevarBaseHasta to the point where a given added column was the newest, insert
 * rows the fix-up should change or leave alone, run ActualizadorBaseDatos once, and read values
 * back by id. Several tests then alter the result and run again, to check that a fix-up acts only
 * in the run that brings its column. The two failure tests plant an aborting trigger to check that
 * a failed statement undoes its whole fix-up and that the next run completes it. The pure helpers
 * vencimientoLiquidacion and claseInmueble are also checked directly.
 */
#include "core/archivoini.h"
#include "core/cifrador.h"
#include "core/esquema.h"
#include "support/oficinaprueba.h"
#include "updater/actualizadorbasedatos.h"
#include "updater/ajustesserviciosonline.h"
#include "updater/basesantiguas.h"

#include <gtest/gtest.h>

#include <optional>

namespace tenvora {
namespace {

using prueba::insertarFila;
using prueba::OficinaPrueba;

// Reads the literal as UTF-8, so accented texts in the cases such as "dueño" and "Galpón" keep
// their characters.
QString S(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Table and column are pasted into the SQL text and only the id is bound, so both must be plain
// identifiers written by the test itself.
QVariant valorDe(BaseDatos &db, const QString &tabla, const QString &columna, qint64 id)
{
    return db.valor(QStringLiteral("SELECT %1 FROM %2 WHERE id = :id").arg(columna, tabla), {{S(":id"), id}});
}

// One row per case in tabla, then one update run; the ids in case order.
template <typename Caso, typename Fila>
std::vector<qint64> insertarYActualizar(BaseDatos &db, const QString &tabla, const std::vector<Caso> &casos, Fila fila)
{
    std::vector<qint64> ids;
    for (const Caso &c : casos)
        ids.push_back(insertarFila(db, tabla, fila(c)));
    // The run comes only after every row is in, so each case is already in the table when the
    // fix-ups read it.
    ActualizadorBaseDatos(db).ejecutar();
    return ids;
}

// Sets an environment variable for the life of the object.
class VariableEntorno {
public:
    VariableEntorno(const char *nombre, const QByteArray &valor) : m_nombre(nombre)
    {
        // A prior value is kept even when it is empty, so the destructor restores it instead of
        // unsetting it.
        if (qEnvironmentVariableIsSet(nombre))
            m_anterior = qgetenv(nombre);
        qputenv(nombre, valor);
    }
    ~VariableEntorno()
    {
        // With no prior value the variable is removed, so a variable that did not exist before the
        // test does not linger into later tests.
        if (m_anterior)
            qputenv(m_nombre, *m_anterior);
        else
            qunsetenv(m_nombre);
    }

private:
    // The pointer is kept as given, so the caller's string must outlive the object; string
    // literals do.
    const char *m_nombre;
    // Empty when the variable was unset at construction.
    std::optional<QByteArray> m_anterior;
};

TEST(ArreglosActualizador, TiposDeReciboDeContratosViejos)
{
    struct Caso {
        int tipoRecibo, inquilino, propietario, inquilinoEsperado, propietarioEsperado;
    };
    // When both split kinds are 0, both take tipo_recibo, or 1 if that is 0 too. When either is
    // set, both stay as stored, so {3, 1, 0} keeps inquilino 1 and propietario 0 rather than
    // taking 3.
    const std::vector<Caso> casos = {
        {0, 0, 0, 1, 1},  // never set: the first kind
        {2, 0, 0, 2, 2},  // the single old kind for both
        {3, 1, 0, 1, 0},  // already told apart: untouched
        {3, 0, 2, 0, 2},
    };
    OficinaPrueba oficina;
    // The file is shaped up to tipo_recibo_propietario included, so the columns added after it are
    // still absent and this run adds them.
    prueba::llevarBaseHasta(oficina.db(), S("contratos"), S("tipo_recibo_propietario"));
    const std::vector<qint64> ids = insertarYActualizar(oficina.db(), S("contratos"), casos, [](const Caso &c) {
        return Parametros{{S("tipo_recibo"), c.tipoRecibo},
                          {S("tipo_recibo_inquilino"), c.inquilino},
                          {S("tipo_recibo_propietario"), c.propietario}};
    });
    for (size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(valorDe(oficina.db(), S("contratos"), S("tipo_recibo_inquilino"), ids[i]).toInt(),
                  casos[i].inquilinoEsperado);
        EXPECT_EQ(valorDe(oficina.db(), S("contratos"), S("tipo_recibo_propietario"), ids[i]).toInt(),
                  casos[i].propietarioEsperado);
    }
}

TEST(ArreglosActualizador, MontoInicialDeLosPreciosDeAlquiler)
{
    struct Caso {
        int alquiler, descuentos, inicial, esperado;
    };
    // With monto_inicial 0 the expected value is rent plus discounts, 1000 + 100 = 1100. A nonzero
    // monto_inicial such as 900 stays, and all zeros stay 0.
    const std::vector<Caso> casos = {{1000, 100, 0, 1100}, {1000, 0, 900, 900}, {0, 0, 0, 0}, {800, 0, 0, 800}};
    OficinaPrueba oficina;
    prueba::llevarBaseHasta(oficina.db(), S("precios_alquiler"), S("descuentos"));
    const std::vector<qint64> ids = insertarYActualizar(oficina.db(), S("precios_alquiler"), casos, [](const Caso &c) {
        return Parametros{{S("monto_alquiler"), c.alquiler}, {S("descuentos"), c.descuentos}, {S("monto_inicial"), c.inicial}};
    });
    for (size_t i = 0; i < casos.size(); ++i)
        EXPECT_EQ(valorDe(oficina.db(), S("precios_alquiler"), S("monto_inicial"), ids[i]).toInt(), casos[i].esperado)
            << i;
}

TEST(ArreglosActualizador, TiposDeTasaOchoADiezSoloCuandoFaltaElOcho)
{
    OficinaPrueba oficina;
    prueba::llevarBaseHasta(oficina.db(), S("tipostasa"), S("visible"));
    // With id 8 already present, the test expects 8 rows in all and id 8 keeping its text and
    // visibility, so the run must not overwrite that row.
    insertarFila(oficina.db(), S("tipostasa"), {{S("id"), 8}, {S("tasa"), S("Cochera")}, {S("visible"), 1}});
    ActualizadorBaseDatos(oficina.db()).ejecutar();
    EXPECT_EQ(oficina.db().valor(S("SELECT tasa || '/' || visible FROM tipostasa WHERE id = 8")).toString(),
              S("Cochera/1"));
    EXPECT_EQ(oficina.db().valor(S("SELECT COUNT(*) FROM tipostasa")).toInt(), 8);
}

// Fees of settlements from before the fee was stored, by commission kind.
TEST(ArreglosActualizador, HonorariosDeLiquidacionesViejas)
{
    struct Caso {
        int tipo;
        double admin;
        QVariant alquiler;
        double punitorios, honorarios, esperado;
    };
    // Worked numbers: kind 0 gives 5% of 10000 = 500. Kind 1 gives the fixed 700 and ignores the
    // 300 of interest. Kind 2 gives 10% of 10000 + 500 = 1050. With a NULL rent, kind 2 gives 10%
    // of 0 + 200 = 20.
    const std::vector<Caso> casos = {
        {0, 5, 10000.0, 0, 0, 500},       // percentage of the rent
        {0, 5, 10000.0, 0, 123, 123},     // a fee already there stays
        {1, 700, 10000.0, 300, 0, 700},   // fixed amount
        {2, 10, 10000.0, 500, 0, 1050},   // percentage of rent plus interest
        {0, 5, QVariant(), 0, 0, 0},      // a rent never written counts as zero
        {2, 10, QVariant(), 200, 0, 20},
    };
    OficinaPrueba oficina;
    // Shaped up to contratos.factura_electronica, so the first run is the one that brings the fee
    // fix-up's column.
    prueba::llevarBaseHasta(oficina.db(), S("contratos"), S("factura_electronica"));
    const std::vector<qint64> ids = insertarYActualizar(oficina.db(), S("liquidaciones"), casos, [](const Caso &c) {
        return Parametros{{S("tipo_monto_admin"), c.tipo},
                          {S("monto_admin"), c.admin},
                          {S("monto_alquiler"), c.alquiler},
                          {S("punitorios"), c.punitorios},
                          {S("honorarios"), c.honorarios}};
    });
    for (size_t i = 0; i < casos.size(); ++i)
        EXPECT_DOUBLE_EQ(valorDe(oficina.db(), S("liquidaciones"), S("honorarios"), ids[i]).toDouble(),
                         casos[i].esperado)
            << i;

    // Only the run that brings the column fills fees.
    oficina.db().ejecutar(S("UPDATE liquidaciones SET honorarios = 0"));
    ActualizadorBaseDatos(oficina.db()).ejecutar();
    EXPECT_EQ(oficina.db().valor(S("SELECT COUNT(*) FROM liquidaciones WHERE honorarios <> 0")).toInt(), 0);
}

TEST(ArreglosActualizador, NotasViejasPasanALasNotasManuales)
{
    OficinaPrueba oficina;
    prueba::llevarBaseHasta(oficina.db(), S("contratos"), S("deposito_garantia_moneda_simbolo"));
    const qint64 conNotas = insertarFila(oficina.db(), S("liquidaciones"),
                                         {{S("notas"), S("para el inquilino")}, {S("notas_propietario"), S("para el dueño")}});
    // A NULL notas checks that the run turns it into an empty text rather than leaving NULL, and
    // that the manual tenant note comes out empty.
    const qint64 sinNotas = insertarFila(oficina.db(), S("liquidaciones"), {{S("notas"), QVariant()}});
    ActualizadorBaseDatos(oficina.db()).ejecutar();

    EXPECT_EQ(valorDe(oficina.db(), S("liquidaciones"), S("notas_inquilino_manual"), conNotas).toString(),
              S("para el inquilino"));
    EXPECT_EQ(valorDe(oficina.db(), S("liquidaciones"), S("notas_propietario_manual"), conNotas).toString(),
              S("para el dueño"));
    const QVariant notas = valorDe(oficina.db(), S("liquidaciones"), S("notas"), sinNotas);
    // isNull would be true for a NULL column, so this tells an empty text apart from a missing
    // value.
    EXPECT_FALSE(notas.isNull());
    EXPECT_EQ(notas.toString(), QString());
    EXPECT_EQ(valorDe(oficina.db(), S("liquidaciones"), S("notas_inquilino_manual"), sinNotas).toString(), QString());

    // Later runs leave the manual notes alone.
    oficina.db().ejecutar(S("UPDATE liquidaciones SET notas_inquilino_manual = 'cambiada'"));
    ActualizadorBaseDatos(oficina.db()).ejecutar();
    EXPECT_EQ(valorDe(oficina.db(), S("liquidaciones"), S("notas_inquilino_manual"), conNotas).toString(), S("cambiada"));
}

// Inputs as the text columns hold them: periodo as yyyyMM, the due day, and the start date as
// yyyyMMdd. The expected date is also yyyyMMdd.
struct CasoVencimiento {
    const char *periodo;
    const char *diaVencimiento;
    const char *fechaComienzo;
    const char *esperado;  // empty: the settlement is skipped
};

const std::vector<CasoVencimiento> &casosVencimiento()
{
    // Only the day of the month of the start date is compared with the due day. In {"202301",
    // "30", "20220131"}, day 31 exceeds 30, so the date moves to February 2023 and, with no 30th
    // there, lands on the 28th. The vector is a function-local static, built once and shared by
    // both tests in the same order.
    static const std::vector<CasoVencimiento> casos = {
        {"202402", "31", "20230101", "20240228"},  // past the end of February, even in a leap year
        {"202403", "5", "20230315", "20240405"},   // started after the due day: next month
        {"202403", "6", "20230320", "20240408"},   // Saturday the 6th: Monday
        {"202406", "30", "20230601", "20240701"},  // Sunday the 30th: Monday
        {"202402", "29", "20230101", "20240229"},  // the 29th itself in a leap year
        {"202301", "30", "20220131", "20230228"},  // moved to a February without a 30th
        {"202312", "10", "20231215", "20240110"},  // moved across the year
        {"202404", "31", "20230101", "20240430"},
        {"202403", "", "20230101", ""},            // unreadable due day
        {"202403", "x", "20230101", ""},
        {"202403", "32", "20230101", ""},
        {"202403", "0", "20230101", ""},
        {"202403", "10", "", ""},                  // unreadable start date
        {"202403", "10", "2023", ""},
        {"202403", "10", "20231399", ""},
        {"2024", "10", "20230101", ""},            // unreadable period
    };
    return casos;
}

TEST(ArreglosActualizador, VencimientoLiquidacion)
{
    for (const CasoVencimiento &c : casosVencimiento()) {
        SCOPED_TRACE(std::string(c.periodo) + "/" + c.diaVencimiento + "/" + c.fechaComienzo);
        // A static call, so the date rule is checked on plain strings with no file open.
        EXPECT_EQ(ActualizadorBaseDatos::vencimientoLiquidacion(S(c.periodo), S(c.diaVencimiento), S(c.fechaComienzo)),
                  S(c.esperado));
    }
}

// Due dates filled in the file; a contract that cannot give one leaves its
// settlements empty and the rest of the update still runs.
TEST(ArreglosActualizador, VencimientosDeLiquidacionesEnElArchivo)
{
    OficinaPrueba oficina;
    BaseDatos &db = oficina.db();
    prueba::llevarBaseHasta(db, S("servicios_contrato"), S("aplicar_descuento_propietario"));
    std::vector<qint64> ids;
    // Each case gets its own contract, so a contract that cannot give a date can only leave its
    // own settlement blank.
    for (const CasoVencimiento &c : casosVencimiento()) {
        const qint64 contrato = insertarFila(
            db, S("contratos"), {{S("dia_vencimiento_pago"), S(c.diaVencimiento)}, {S("fecha_comienzo"), S(c.fechaComienzo)}});
        ids.push_back(insertarFila(db, S("liquidaciones"), {{S("idcontrato"), contrato}, {S("mes_pago"), S(c.periodo)}}));
    }
    ActualizadorBaseDatos(db).ejecutar();
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(valorDe(db, S("liquidaciones"), S("fecha_vencimiento_liquidacion"), ids[i]).toString(),
                  S(casosVencimiento()[i].esperado))
            << i;
    // These checks cover later steps of the same run: the switch rows match the schema's list,
    // emails 1 and 2 exist, index ind_campo is present and contratos has frecuencia_indexacion.
    // Together they show the run went on past the unreadable cases.
    EXPECT_EQ(db.valor(S("SELECT COUNT(*) FROM configuracion_sistema")).toInt(), Esquema::interruptoresSistema().size());
    EXPECT_EQ(db.valor(S("SELECT COUNT(*) FROM emails WHERE idemailssistema IN (1, 2)")).toInt(), 2);
    EXPECT_TRUE(db.valor(S("SELECT 1 FROM sqlite_master WHERE name = 'ind_campo'")).isValid());
    EXPECT_TRUE(prueba::columnasEnArchivo(db, S("contratos")).contains(S("frecuencia_indexacion")));
}

TEST(ArreglosActualizador, ClaseInmueble)
{
    struct Caso {
        const char *tipo;
        int clase;
    };
    // A text naming a local, galpón, oficina or comercial gives 2, even next to "casa". Casa,
    // departamento, depto and PH give 1. Cochera and the empty text give 0. Case and surrounding
    // spaces do not change the result.
    const std::vector<Caso> casos = {
        {"Casa", 1},          {"LOCAL", 2},           {"casa con local", 2}, {"cochera", 0},
        {"  Departamento ", 1}, {"Depto 2 amb", 1},    {"PH", 1},             {"Galpón", 2},
        {"Oficina", 2},       {"Vivienda comercial", 2}, {"", 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ActualizadorBaseDatos::claseInmueble(S(c.tipo)), c.clase) << c.tipo;

    OficinaPrueba oficina;
    prueba::llevarBaseHasta(oficina.db(), S("configuracion"), S("test_titulo10"));
    // The same texts are written to inmuebles, so the run's fill of idclaseinmueble can be
    // compared with the direct call.
    const std::vector<qint64> ids = insertarYActualizar(oficina.db(), S("inmuebles"), casos, [](const Caso &c) {
        return Parametros{{S("tipoinmueble"), S(c.tipo)}};
    });
    for (size_t i = 0; i < casos.size(); ++i)
        EXPECT_EQ(valorDe(oficina.db(), S("inmuebles"), S("idclaseinmueble"), ids[i]).toInt(), casos[i].clase) << i;

    // A class the office set by hand survives later runs.
    oficina.db().ejecutar(S("UPDATE inmuebles SET idclaseinmueble = 0"));
    ActualizadorBaseDatos(oficina.db()).ejecutar();
    EXPECT_EQ(oficina.db().valor(S("SELECT COUNT(*) FROM inmuebles WHERE idclaseinmueble <> 0")).toInt(), 0);
}

TEST(ArreglosActualizador, AjustesDeServiciosOnlineDesdeEntornoEIni)
{
    OficinaPrueba oficina;
    const ArchivoIni ini(oficina.ruta(S("tenvora.ini")));
    ini.escribirTexto(S("ServiciosOnline"), S("PortalServidor"), S("portal.ejemplo"));
    ini.escribirTexto(S("ServiciosOnline"), S("PortalUsuario"), S("usuario-ini"));
    ini.escribirTexto(S("ServiciosOnline"), S("BackupClave"), S("clave-ini"));
    // The guards live until the test ends, so each variable is restored or removed before another
    // test reads the environment.
    const VariableEntorno usuario("TENVORA_PORTAL_USUARIO", "usuario-entorno");
    const VariableEntorno base("TENVORA_PORTAL_BASE", "base-entorno");
    const VariableEntorno vacia("TENVORA_BACKUP_CLAVE", "");  // empty: the ini still counts

    const AjustesServiciosOnline a = AjustesServiciosOnline::leer(ini.ruta());
    // The seven values come in the key order of the next test. A set, non-empty environment value
    // wins over the ini (usuario-entorno over usuario-ini). A value found only in the environment
    // is still taken (base-entorno). Keys set nowhere come back empty.
    EXPECT_EQ(a.enOrden(), (QStringList{S("portal.ejemplo"), S("usuario-entorno"), QString(), S("base-entorno"),
                                        QString(), QString(), S("clave-ini")}));
}

TEST(ArreglosActualizador, AjustesDeServiciosOnlineSeGuardanCifrados)
{
    OficinaPrueba oficina;
    const ArchivoIni ini(oficina.ruta(S("tenvora.ini")));
    const QStringList claves = {S("PortalServidor"), S("PortalUsuario"), S("PortalClave"), S("PortalBase"),
                                S("BackupServidor"), S("BackupUsuario"), S("BackupClave")};
    for (const QString &clave : claves)
        ini.escribirTexto(S("ServiciosOnline"), clave, clave.toLower() + S("-valor"));
    ActualizadorBaseDatos(oficina.db()).ejecutar();

    // The cipher is built from the same ini file, so it can decrypt what the run stored.
    const Cifrador cifrador = Cifrador::deLaOficina(ini);
    for (int i = 0; i < claves.size(); ++i) {
        // Key i is expected in test_titulo(i + 1), from PortalServidor in test_titulo1 to
        // BackupClave in test_titulo7, stored as its encryption and not as the plain text.
        const QString guardado =
            oficina.db().valor(QStringLiteral("SELECT test_titulo%1 FROM configuracion").arg(i + 1)).toString();
        EXPECT_NE(guardado, claves.at(i).toLower() + S("-valor"));
        EXPECT_EQ(cifrador.descifrar(guardado), std::optional<QString>(claves.at(i).toLower() + S("-valor")));
    }
    // Slots 8 to 10 receive nothing from these settings.
    for (int i = 8; i <= 10; ++i)
        EXPECT_EQ(oficina.db().valor(QStringLiteral("SELECT test_titulo%1 FROM configuracion").arg(i)).toString(),
                  QString());

    // Values already stored are the office's own.
    oficina.db().ejecutar(S("UPDATE configuracion SET test_titulo2 = 'propio'"));
    ActualizadorBaseDatos(oficina.db()).ejecutar();
    EXPECT_EQ(oficina.db().valor(S("SELECT test_titulo2 FROM configuracion")).toString(), S("propio"));
}

TEST(ArreglosActualizador, SinAjustesDeServiciosOnlineNadaSeGuarda)
{
    OficinaPrueba oficina;
    ActualizadorBaseDatos(oficina.db()).ejecutar();
    // With no ini settings, all ten slots are expected to hold an empty text after the run.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(oficina.db().valor(QStringLiteral("SELECT test_titulo%1 FROM configuracion").arg(i)).toString(),
                  QString())
            << i;
}

TEST(ArreglosActualizador, InterruptoresFaltantesSeAgreganYLosExistentesQuedan)
{
    OficinaPrueba oficina;
    prueba::llevarBaseHasta(oficina.db(), S("configuracion"), S("p1"));
    // Id 35 already holds usa_indexacion with value 1. After the run it keeps 1, the count equals
    // the schema's list so no second copy was added, and inserting another row with that campo is
    // expected to throw ErrorSql.
    insertarFila(oficina.db(), S("configuracion_sistema"),
                 {{S("id"), 35}, {S("campo"), S("usa_indexacion")}, {S("valor"), S("1")}, {S("estado"), 1}});
    ActualizadorBaseDatos(oficina.db()).ejecutar();
    EXPECT_EQ(oficina.db().valor(S("SELECT valor FROM configuracion_sistema WHERE campo = 'usa_indexacion'")).toString(),
              S("1"));
    EXPECT_EQ(oficina.db().valor(S("SELECT COUNT(*) FROM configuracion_sistema")).toInt(),
              Esquema::interruptoresSistema().size());
    EXPECT_THROW(insertarFila(oficina.db(), S("configuracion_sistema"),
                              {{S("campo"), S("usa_indexacion")}, {S("valor"), S("0")}}),
                 ErrorSql);
}

// A statement that fails stops the run; the fix-up it was in is undone whole,
// together with the column that triggers it, so the next run does it again.
TEST(ArreglosActualizador, UnaFallaEnLosHonorariosNoDejaNadaAMedias)
{
    OficinaPrueba oficina;
    BaseDatos &db = oficina.db();
    prueba::llevarBaseHasta(db, S("contratos"), S("factura_electronica"));
    // The kind 0 row should end at 5% of 1000 = 50. The kind 2 row has no interest, so it also
    // expects 5% of 1000 + 0 = 50 once the fill succeeds.
    const qint64 porcentaje = insertarFila(db, S("liquidaciones"),
                                           {{S("tipo_monto_admin"), 0}, {S("monto_admin"), 5}, {S("monto_alquiler"), 1000}});
    insertarFila(db, S("liquidaciones"), {{S("tipo_monto_admin"), 2}, {S("monto_admin"), 5}, {S("monto_alquiler"), 1000}});
    // The trigger aborts only the fee update of the kind 2 row. Whatever order the rows are
    // written in, the check below needs the kind 0 row back at 0.
    db.ejecutar(S("CREATE TRIGGER falla BEFORE UPDATE OF honorarios ON liquidaciones WHEN NEW.tipo_monto_admin = 2 "
                  "BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END"));

    EXPECT_THROW(ActualizadorBaseDatos(db).ejecutar(), ErrorSql);
    EXPECT_EQ(valorDe(db, S("liquidaciones"), S("honorarios"), porcentaje).toDouble(), 0.0);
    EXPECT_FALSE(prueba::columnasEnArchivo(db, S("liquidaciones")).contains(S("tipo_factura_honorarios")));
    EXPECT_TRUE(prueba::columnasEnArchivo(db, S("tipostasa")).contains(S("visible")));  // earlier steps stay

    db.ejecutar(S("DROP TRIGGER falla"));
    // With the trigger dropped, the next run adds the column again and fills the fees of both
    // rows.
    ActualizadorBaseDatos(db).ejecutar();
    EXPECT_EQ(valorDe(db, S("liquidaciones"), S("honorarios"), porcentaje).toDouble(), 50.0);
    EXPECT_EQ(db.valor(S("SELECT honorarios FROM liquidaciones WHERE tipo_monto_admin = 2")).toDouble(), 50.0);
}

TEST(ArreglosActualizador, UnaFallaEnLosVencimientosNoDejaNingunoEscrito)
{
    // Starts from a file of the current shape, so the due-date and switch fix-ups are the work
    // this run has left.
    OficinaPrueba oficina(OficinaPrueba::Base::Actual);
    BaseDatos &db = oficina.db();
    const qint64 contrato = insertarFila(
        db, S("contratos"), {{S("dia_vencimiento_pago"), S("10")}, {S("fecha_comienzo"), S("20240101")}});
    qint64 ultima = 0;
    // Twelve settlements, 202401 to 202412, on one contract with due day 10. The trigger below
    // aborts only on the last inserted id.
    for (int mes = 1; mes <= 12; ++mes)
        ultima = insertarFila(db, S("liquidaciones"),
                              {{S("idcontrato"), contrato}, {S("mes_pago"), QStringLiteral("2024%1").arg(mes, 2, 10, QLatin1Char('0'))}});
    // Removing usa_indexacion gives the run a switch to restore. The checks show that the restore
    // is undone by the failure and comes back on the next run.
    db.ejecutar(S("DELETE FROM configuracion_sistema WHERE campo = 'usa_indexacion'"));
    db.ejecutar(QStringLiteral("CREATE TRIGGER falla BEFORE UPDATE OF fecha_vencimiento_liquidacion ON liquidaciones "
                               "WHEN NEW.id = %1 BEGIN SELECT RAISE(ABORT, 'falla de prueba'); END")
                    .arg(ultima));

    EXPECT_THROW(ActualizadorBaseDatos(db).ejecutar(), ErrorSql);
    // No row may keep a due date, so the settlements written before the failing one must be undone
    // with it.
    EXPECT_EQ(db.valor(S("SELECT COUNT(*) FROM liquidaciones WHERE fecha_vencimiento_liquidacion <> ''")).toInt(), 0);
    EXPECT_FALSE(db.valor(S("SELECT 1 FROM configuracion_sistema WHERE campo = 'usa_indexacion'")).isValid());

    db.ejecutar(S("DROP TRIGGER falla"));
    ActualizadorBaseDatos(db).ejecutar();
    // All twelve get a date once the trigger is gone.
    EXPECT_EQ(db.valor(S("SELECT COUNT(*) FROM liquidaciones WHERE fecha_vencimiento_liquidacion <> ''")).toInt(), 12);
    EXPECT_TRUE(db.valor(S("SELECT 1 FROM configuracion_sistema WHERE campo = 'usa_indexacion'")).isValid());
}

}  // namespace
}  // namespace tenvora
