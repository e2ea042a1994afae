#include "settlements/proyeccionliquidaciones.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/esquema.h"
#include "core/fechas.h"
#include "core/reloj.h"
#include "records/cargacontratos.h"
#include "settlements/saldocontrato.h"
#include "settlements/totalesserviciosfijos.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace tenvora {

namespace {

// A working table must not be named like a table of the office: a
// temporary table hides the real one of that name from every later statement
// of the connection.
QString nombreTabla(const QString &nombre)
{
    const QString tabla = identificadorSeguro(nombre.isEmpty() ? kTablaLiquidacionesTemporal : nombre);
    if (Esquema::tabla(tabla.toLower()))
        throw ErrorSql(QStringLiteral("Nombre de tabla de trabajo inválido: %1").arg(tabla), QString(),
                       std::source_location::current());
    return tabla;
}

// The declaration of a working-table column: that of liquidaciones, except
// dates kept as plain VARCHAR and the timestamps and due date never NULL.
QString tipoColumnaTemporal(const ColumnaEsquema &c)
{
    static const QStringList varchar = {QStringLiteral("mes_pago"), QStringLiteral("fecha_alta"),
                                        QStringLiteral("fecha_modificacion"), QStringLiteral("fecha_liquidacion")};
    static const QStringList textoNoNulo = {QStringLiteral("fechahora_modificacion"),
                                            QStringLiteral("fechahora_creacion"),
                                            QStringLiteral("fecha_vencimiento_liquidacion")};
    if (varchar.contains(c.nombre))
        return QStringLiteral("VARCHAR");
    if (c.nombre == QStringLiteral("notas"))
        return QStringLiteral("VARCHAR(10000)");
    if (textoNoNulo.contains(c.nombre))
        return QStringLiteral("VARCHAR NOT NULL DEFAULT ''");
    return c.tipo;
}

const TablaEsquema &esquemaLiquidaciones()
{
    return *Esquema::tabla(QStringLiteral("liquidaciones"));
}

QString columnasLiquidaciones()
{
    return esquemaLiquidaciones().nombresColumnas().join(QStringLiteral(", "));
}

QString textoAAAAMMDD(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}

// What the projection needs of a month's real rows.
struct MesReal {
    int cantidad = 0;
    qint64 primerId = 0;
    TLiquidacion primera;  // amounts of the month's first settlement
    Monto pagado;
    bool hayEnCero = false;
};

using ClaveMes = std::pair<qint64, QString>;  // contract, mes_pago

struct FechasContrato {
    qint64 id;
    QString comienzo;
    QString vencimiento;
    QString resicion;
};

// The contract is in force during all of month m: started by its first day,
// not ended before its last and not rescinded before it began.
bool vigenteTodoElMes(const FechasContrato &c, const QString &primerDia, const QString &ultimoDia)
{
    return c.comienzo <= primerDia && c.vencimiento >= ultimoDia && (c.resicion.isEmpty() || c.resicion >= primerDia);
}

std::vector<FechasContrato> leerFechasContratos(BaseDatos &db)
{
    std::vector<FechasContrato> contratos;
    db.recorrer(QStringLiteral("SELECT id, fecha_comienzo, fecha_vencimiento, fecha_resicion FROM contratos ORDER BY id"),
                {}, [&contratos](const QSqlQuery &q) {
                    contratos.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                                         q.value(3).toString().trimmed()});
                });
    return contratos;
}

std::map<ClaveMes, MesReal> leerMesesReales(BaseDatos &db, const QString &desde, const QString &hasta)
{
    std::map<ClaveMes, MesReal> meses;
    db.recorrer(QStringLiteral("SELECT id, idcontrato, mes_pago, monto_alquiler, punitorios, adicionales, descuentos,"
                               " adicionales_propietario, descuentos_propietario, monto_pagado FROM liquidaciones"
                               " WHERE mes_pago >= :desde AND mes_pago <= :hasta ORDER BY id"),
                {{QStringLiteral(":desde"), desde}, {QStringLiteral(":hasta"), hasta}}, [&meses](const QSqlQuery &q) {
                    MesReal &mes = meses[{q.value(1).toLongLong(), q.value(2).toString()}];
                    const Monto pagado = Monto::desdeValorBase(q.value(9));
                    if (mes.cantidad++ == 0) {
                        mes.primerId = q.value(0).toLongLong();
                        mes.primera.monto_alquiler = Monto::desdeValorBase(q.value(3));
                        mes.primera.punitorios = Monto::desdeValorBase(q.value(4));
                        mes.primera.adicionales_inquilino = Monto::desdeValorBase(q.value(5));
                        mes.primera.descuentos_inquilino = Monto::desdeValorBase(q.value(6));
                        mes.primera.adicionales_propietario = Monto::desdeValorBase(q.value(7));
                        mes.primera.descuentos_propietario = Monto::desdeValorBase(q.value(8));
                    }
                    mes.pagado += pagado;
                    mes.hayEnCero = mes.hayEnCero || pagado.esCero();
                });
    return meses;
}

// Columns a projected row writes from its values; every other column takes
// the constant a projected row always has.
const QStringList &columnasVariables()
{
    static const QStringList columnas = {
        QStringLiteral("idcontrato"),        QStringLiteral("cuota"),
        QStringLiteral("monto_alquiler"),    QStringLiteral("punitorios"),
        QStringLiteral("mes_pago"),          QStringLiteral("fecha_alta"),
        QStringLiteral("fecha_modificacion"), QStringLiteral("adicionales"),
        QStringLiteral("descuentos"),        QStringLiteral("monto_admin"),
        QStringLiteral("monto_punitorios"),  QStringLiteral("tipo_monto_admin"),
        QStringLiteral("tipo_monto_punitorios"), QStringLiteral("adicionales_propietario"),
        QStringLiteral("descuentos_propietario"), QStringLiteral("honorarios"),
        QStringLiteral("pago_asegurado"),    QStringLiteral("tipo_factura_honorarios"),
        QStringLiteral("fecha_vencimiento_liquidacion"),
    };
    return columnas;
}

QVariantList valoresVariables(const TLiquidacion &l)
{
    return {l.idcontrato,
            l.cuota,
            l.monto_alquiler.aDouble(),
            l.punitorios.aDouble(),
            l.mes_pago,
            l.fecha_alta,
            l.fecha_modificacion,
            l.adicionales_inquilino.aDouble(),
            l.descuentos_inquilino.aDouble(),
            l.monto_admin.aDouble(),
            l.monto_punitorios.aDouble(),
            CodigoGuardado(l.tipo_monto_admin),
            CodigoGuardado(l.tipo_monto_punitorios),
            l.adicionales_propietario.aDouble(),
            l.descuentos_propietario.aDouble(),
            l.honorarios.aDouble(),
            l.pago_asegurado ? 1 : 0,
            CodigoGuardado(l.tipo_factura_honorarios),
            l.fecha_vencimiento_liquidacion};
}

// The constant columns of a projected row, as SQL literals of the program.
const std::vector<std::pair<QString, QString>> &columnasConstantes()
{
    static const std::vector<std::pair<QString, QString>> columnas = {
        {QStringLiteral("monto_pagado"), QStringLiteral("0")},
        {QStringLiteral("monto_resta"), QStringLiteral("0")},
        {QStringLiteral("fecha_liquidacion"), QStringLiteral("''")},
        {QStringLiteral("notas"), QStringLiteral("''")},
        {QStringLiteral("fecha_pago_propietario"), QStringLiteral("''")},
        {QStringLiteral("fecha_pago_inquilino"), QStringLiteral("''")},
        {QStringLiteral("pagado"), QStringLiteral("0")},
        {QStringLiteral("notas_propietario"), QStringLiteral("''")},
        {QStringLiteral("fecha_liquidacion_propietario"), QStringLiteral("''")},
        {QStringLiteral("iva_porcentaje"), QStringLiteral("0")},
        {QStringLiteral("iva_incluido"), QStringLiteral("0")},
        {QStringLiteral("notas_internas"), QStringLiteral("''")},
        {QStringLiteral("notas_inquilino_manual"), QStringLiteral("''")},
        {QStringLiteral("notas_inquilino_auto"), QStringLiteral("''")},
        {QStringLiteral("notas_propietario_manual"), QStringLiteral("''")},
        {QStringLiteral("notas_propietario_auto"), QStringLiteral("''")},
        {QStringLiteral("idcuentapago_inquilino"), QStringLiteral("0")},
        {QStringLiteral("idcuentapago_propietario"), QStringLiteral("0")},
        {QStringLiteral("fechahora_modificacion"), QStringLiteral("CURRENT_TIMESTAMP")},
        {QStringLiteral("fechahora_creacion"), QStringLiteral("CURRENT_TIMESTAMP")},
    };
    return columnas;
}

// Inserts the rows with one statement prepared once, values bound by
// position: a projection may add thousands of rows.
void insertarProyectadas(BaseDatos &db, const QString &tabla, const ListaLiquidaciones &filas)
{
    QStringList columnas = columnasVariables();
    QStringList valores;
    for (int v = 0; v < static_cast<int>(columnasVariables().size()); ++v)
        valores << QStringLiteral("?");
    for (const auto &[columna, literal] : columnasConstantes()) {
        columnas << columna;
        valores << literal;
    }
    const QString sql = QStringLiteral("INSERT INTO temp.%1 (%2) VALUES (%3)")
                            .arg(tabla, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    Transaccion transaccion(db);
    SentenciaPreparada insercion(db, sql);
    for (const TLiquidacion &l : filas)
        insercion.ejecutar(valoresVariables(l));
    transaccion.confirmar();
}

// Renumbers, in the working table, the real rows of the contracts that got
// projected rows: months between mes_pago and the contract's start, one more
// when the stored instalment is not negative. Rows whose month or contract
// start is not a date keep their number.
void renumerarReales(BaseDatos &db, const QString &tabla, qint64 ultimoIdReal)
{
    const QString meses = QStringLiteral(
        "((CAST(substr(mes_pago, 1, 4) AS INTEGER) - CAST(substr(c.fecha_comienzo, 1, 4) AS INTEGER)) * 12"
        " + CAST(substr(mes_pago, 5, 2) AS INTEGER) - CAST(substr(c.fecha_comienzo, 5, 2) AS INTEGER))");
    const QString nueva = QStringLiteral("(SELECT %1 + CASE WHEN cuota >= 0 THEN 1 ELSE 0 END FROM contratos c"
                                         " WHERE c.id = %2.idcontrato)")
                              .arg(meses, tabla);
    const QString fechaValida = QStringLiteral(
        "(SELECT c.fecha_comienzo FROM contratos c WHERE c.id = %1.idcontrato)"
        " GLOB '[0-9][0-9][0-9][0-9][01][0-9][0-3][0-9]'")
                                    .arg(tabla);
    db.ejecutar(QStringLiteral("UPDATE temp.%1 SET cuota = %2 WHERE id <= :ultimo"
                               " AND idcontrato IN (SELECT idcontrato FROM temp.%1 WHERE id > :ultimo)"
                               " AND mes_pago GLOB '[0-9][0-9][0-9][0-9][01][0-9]'"
                               " AND substr(mes_pago, 5, 2) BETWEEN '01' AND '12' AND %3"
                               " AND cuota IS NOT %2")
                    .arg(tabla, nueva, fechaValida),
                {{QStringLiteral(":ultimo"), ultimoIdReal}});
}

}  // namespace

QString TextoProgresoReporte(int porcentaje)
{
    return QStringLiteral("Generando reporte. \rEspere por favor...\rProgreso: ") + QString::number(porcentaje) +
           QLatin1Char('%');
}

void CrearTablaLiquidacionesTemporalVacia(BaseDatos &db, const QString &nombre)
{
    const QString tabla = nombreTabla(nombre);
    QStringList definiciones;
    for (const ColumnaEsquema &c : esquemaLiquidaciones().columnas)
        definiciones << c.nombre + QLatin1Char(' ') + tipoColumnaTemporal(c);
    BorrarLiquidacionesTemporal(db, tabla);
    db.ejecutar(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(tabla, definiciones.join(QStringLiteral(", "))));
}

int CrearLiquidacionesTemporal(BaseDatos &db, const QString &desde, const QString &hasta, const QString &nombre)
{
    const QString tabla = nombreTabla(nombre);
    CrearTablaLiquidacionesTemporalVacia(db, tabla);
    const QString columnas = columnasLiquidaciones();
    // One pass over the table in id order (the unary + keeps SQLite off the
    // contract index, whose order would force a sort of every row).
    return db.ejecutar(QStringLiteral("INSERT INTO temp.%1 (%2) SELECT %2 FROM main.liquidaciones WHERE +idcontrato IN"
                                      " (SELECT id FROM contratos WHERE fecha_comienzo <= :fin"
                                      " AND fecha_vencimiento >= :inicio)")
                           .arg(tabla, columnas),
                       {{QStringLiteral(":fin"), hasta + QStringLiteral("31")},
                        {QStringLiteral(":inicio"), desde + QStringLiteral("01")}});
}

ListaLiquidaciones ProyectarLiquidacionesReporte(BaseDatos &db, const QString &desde, const QString &hasta,
                                                 const ProgresoProyeccion &progreso, const QDate &hoy)
{
    std::vector<QString> meses;
    for (QString m = desde; m <= hasta; m = SumarMesesPeriodo(m, 1))
        meses.push_back(m);
    std::vector<std::pair<QString, QString>> limites;  // first and last day of each month
    for (const QString &m : meses)
        limites.emplace_back(m + QStringLiteral("01"), UltimoDiaDelMes(m + QStringLiteral("01")));

    const std::vector<FechasContrato> fechas = leerFechasContratos(db);
    std::vector<const FechasContrato *> candidatos;
    for (const FechasContrato &c : fechas) {
        if (std::any_of(limites.begin(), limites.end(),
                        [&c](const auto &l) { return vigenteTodoElMes(c, l.first, l.second); }))
            candidatos.push_back(&c);
    }

    ContratosEnMemoria contratos;
    contratos.cargar(db);
    const std::unordered_map<qint64, TotalesServiciosFijos> servicios = ObtenerTotalesServiciosFijosTodos(db);
    const std::map<ClaveMes, MesReal> reales = leerMesesReales(db, desde, hasta);
    const QString fechaHoy = textoAAAAMMDD(hoy.isValid() ? hoy : Reloj::hoy());
    const TotalesServiciosFijos sinServicios;

    ListaLiquidaciones proyectadas;
    std::vector<std::vector<TLiquidacion>> porMes(meses.size());
    int ultimoPorcentaje = -1;
    for (size_t posicion = 0; posicion < candidatos.size(); ++posicion) {
        const FechasContrato &fechasContrato = *candidatos[posicion];
        const std::optional<TContrato> contrato = contratos.ObtenerContratoMem(fechasContrato.id);
        const auto servicio = servicios.find(fechasContrato.id);
        const TotalesServiciosFijos &fijos = servicio == servicios.end() ? sinServicios : servicio->second;

        for (size_t i = 0; i < meses.size(); ++i) {
            if (!contrato || !vigenteTodoElMes(fechasContrato, limites[i].first, limites[i].second))
                continue;
            const QString &m = meses[i];
            const auto real = reales.find({fechasContrato.id, m});
            const MesReal *mes = real == reales.end() ? nullptr : &real->second;
            if (mes && (mes->pagado.redondeado(2) >= mes->primera.TotalAPagar() || mes->hayEnCero))
                continue;
            const int numero = contrato->GetCuota(limites[i].first);
            const qint32 alquiler = contrato->GetMontoAlquiler(numero);
            if (alquiler <= 0)
                continue;

            // A projected row is stored with instalment 0 and renumbered: the
            // months since the start plus one (0 is not negative), its period's number.
            TLiquidacion l =
                LiquidacionProyectada(*contrato, m, numero, alquiler, mes ? &mes->primera : nullptr, fijos, fechaHoy);
            l.honorarios = contrato->GetMontoHonorarios(numero);
            l.pago_asegurado = contrato->pago_asegurado;
            porMes[i].push_back(std::move(l));
        }
        if (progreso) {
            const int porcentaje =
                static_cast<int>(std::lround(static_cast<double>(posicion + 1) * 100 / candidatos.size()));
            if (porcentaje != ultimoPorcentaje)
                progreso(ultimoPorcentaje = porcentaje);
        }
    }
    for (std::vector<TLiquidacion> &mes : porMes)
        std::move(mes.begin(), mes.end(), std::back_inserter(proyectadas));
    return proyectadas;
}

int GenerarLiquidacionesTemporal(BaseDatos &db, const QString &desde, const QString &hasta, const QString &nombre,
                                 const ProgresoProyeccion &progreso, const QDate &hoy)
{
    const QString tabla = nombreTabla(nombre);
    const ListaLiquidaciones proyectadas = ProyectarLiquidacionesReporte(db, desde, hasta, progreso, hoy);
    Transaccion transaccion(db);
    const qint64 ultimoIdReal = db.valor(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM temp.%1").arg(tabla)).toLongLong();
    insertarProyectadas(db, tabla, proyectadas);
    renumerarReales(db, tabla, ultimoIdReal);
    transaccion.confirmar();
    return static_cast<int>(proyectadas.size());
}

void BorrarLiquidacionesTemporal(BaseDatos &db, const QString &nombre)
{
    db.ejecutar(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(nombreTabla(nombre)));
}

void BorrarTablaTemporal(BaseDatos &db, const QString &nombre)
{
    BorrarLiquidacionesTemporal(db, nombre);
}

}  // namespace tenvora
