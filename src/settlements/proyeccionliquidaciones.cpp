#include "settlements/proyeccionliquidaciones.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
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
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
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
    TLiquidacion primera;  // amounts of the month's first settlement
    Monto pagado;
    bool hayEnCero = false;

    // Settled: its rows together pay what the month asks, or one of them is unpaid.
    bool liquidado() const { return pagado.redondeado(2) >= primera.TotalAPagar() || hayEnCero; }
};

using MesesReales = std::map<QString, MesReal>;  // one contract's, by mes_pago

// The months of a range, each with its first and last day (yyyymmdd).
struct MesRango {
    QString periodo;
    QString primerDia;
    QString ultimoDia;
};

std::vector<MesRango> mesesDelRango(const QString &desde, const QString &hasta)
{
    std::vector<MesRango> meses;
    for (QString m = desde; m <= hasta; m = SumarMesesPeriodo(m, 1))
        meses.push_back({m, m + QStringLiteral("01"), UltimoDiaDelMes(m + QStringLiteral("01"))});
    return meses;
}

// A contract and the months of the range it is in force during all of.
struct Candidato {
    const TContrato *contrato;
    size_t primerMes;
    size_t finMeses;  // one past the last
};

// The months a contract is in force during all of (started by the first day,
// not ended before the last, not rescinded before the month began) are one
// run: each condition, as the months advance, holds from some month on or
// up to some month. Found by halving, whatever the length of the range.
std::pair<size_t, size_t> mesesVigentes(const TContrato &c, const std::vector<MesRango> &meses)
{
    const QString resicion = c.fecha_resicion.trimmed();
    const auto primero = std::partition_point(meses.begin(), meses.end(),
                                              [&c](const MesRango &m) { return c.fecha_comienzo > m.primerDia; });
    const auto fin = std::partition_point(primero, meses.end(), [&c, &resicion](const MesRango &m) {
        return c.fecha_vencimiento >= m.ultimoDia && (resicion.isEmpty() || resicion >= m.primerDia);
    });
    return {static_cast<size_t>(primero - meses.begin()), static_cast<size_t>(fin - meses.begin())};
}

// Adds a row (idcontrato, mes_pago, the first settlement's amounts,
// monto_pagado) to its month; rows come in id order.
void agregarFilaReal(MesesReales &meses, const QSqlQuery &q)
{
    const auto [posicion, primeraDelMes] = meses.try_emplace(q.value(1).toString());
    MesReal &mes = posicion->second;
    if (primeraDelMes) {
        mes.primera.monto_alquiler = Monto::desdeValorBase(q.value(2));
        mes.primera.punitorios = Monto::desdeValorBase(q.value(3));
        mes.primera.adicionales_inquilino = Monto::desdeValorBase(q.value(4));
        mes.primera.descuentos_inquilino = Monto::desdeValorBase(q.value(5));
        mes.primera.adicionales_propietario = Monto::desdeValorBase(q.value(6));
        mes.primera.descuentos_propietario = Monto::desdeValorBase(q.value(7));
    }
    const Monto pagado = Monto::desdeValorBase(q.value(8));
    mes.pagado += pagado;
    mes.hayEnCero = mes.hayEnCero || pagado.esCero();
}

// Reads the range's settlements contract by contract, in contract order, and
// hands each contract's months on after its last row: one contract's months
// are held at a time, however many the range has.
void recorrerMesesRealesPorContrato(BaseDatos &db, const QString &desde, const QString &hasta,
                                    const std::function<void(qint64, const MesesReales &)> &porContrato)
{
    std::optional<qint64> actual;
    MesesReales meses;
    db.recorrer(QStringLiteral("SELECT idcontrato, mes_pago, monto_alquiler, punitorios, adicionales, descuentos,"
                               " adicionales_propietario, descuentos_propietario, monto_pagado FROM liquidaciones"
                               " WHERE mes_pago >= :desde AND mes_pago <= :hasta ORDER BY idcontrato, id"),
                {{QStringLiteral(":desde"), desde}, {QStringLiteral(":hasta"), hasta}}, [&](const QSqlQuery &q) {
                    const qint64 idcontrato = q.value(0).toLongLong();
                    if (actual && *actual != idcontrato) {
                        porContrato(*actual, meses);
                        meses.clear();
                    }
                    actual = idcontrato;
                    agregarFilaReal(meses, q);
                });
    if (actual)
        porContrato(*actual, meses);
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

// A projection's work grows with its range: as wide as the reports offer, no wider.
void comprobarRango(const QString &desde, const QString &hasta, const QDate &hoy)
{
    if (MesesEntre(hasta + QStringLiteral("01"), desde + QStringLiteral("01")) < 0)
        throw ErrorConversion(TextoRangoPeriodosInvertido());
    const int primerAnio = hoy.year() - kAniosAlrededorRangoReporte;
    const int ultimoAnio = hoy.year() + kAniosAlrededorRangoReporte;
    if (AnioDePeriodo(desde).toInt() < primerAnio || AnioDePeriodo(hasta).toInt() > ultimoAnio)
        throw ErrorConversion(QStringLiteral("Los períodos deben estar entre enero de %1 y diciembre de %2 (%3 años "
                                             "antes y después del año actual).")
                                  .arg(primerAnio)
                                  .arg(ultimoAnio)
                                  .arg(kAniosAlrededorRangoReporte));
}

// Projects the unsettled months of the contracts in force in the range, one
// contract at a time in contract order, keeping only the rows it makes.
class ProyectorReporte {
public:
    ProyectorReporte(BaseDatos &db, const QString &desde, const QString &hasta, const ProgresoProyeccion &progreso,
                     const QDate &hoy)
        : m_meses(mesesDelRango(desde, hasta)), m_servicios(ObtenerTotalesServiciosFijosTodos(db)),
          m_fechaHoy(textoAAAAMMDD(hoy)), m_progreso(progreso)
    {
        m_contratos.cargar(db);
        for (const TContrato &c : m_contratos.contratos()) {
            const auto [primerMes, finMeses] = mesesVigentes(c, m_meses);
            if (primerMes < finMeses)
                m_candidatos.push_back({&c, primerMes, finMeses});
        }
    }

    // Projects the contracts up to idcontrato: that one with its real months,
    // the ones before it, which have none in the range, without.
    void proyectarHasta(qint64 idcontrato, const MesesReales &meses)
    {
        const MesesReales ninguno;
        for (; m_siguiente < m_candidatos.size() && m_candidatos[m_siguiente].contrato->id <= idcontrato; ++m_siguiente) {
            const Candidato &candidato = m_candidatos[m_siguiente];
            proyectar(candidato, candidato.contrato->id == idcontrato ? meses : ninguno);
            informarAvance();
        }
    }

    // Made contract by contract; the rows go out month by month.
    ListaLiquidaciones filas() &&
    {
        std::sort(m_filas.begin(), m_filas.end(), [](const TLiquidacion &a, const TLiquidacion &b) {
            return std::tie(a.mes_pago, a.idcontrato) < std::tie(b.mes_pago, b.idcontrato);
        });
        return std::move(m_filas);
    }

private:
    void proyectar(const Candidato &candidato, const MesesReales &reales)
    {
        // Periods are not needed: a month's instalment and due date come from the contract's dates.
        const TContrato *contrato = candidato.contrato;
        const auto servicio = m_servicios.find(contrato->id);
        const TotalesServiciosFijos &fijos = servicio == m_servicios.end() ? m_sinServicios : servicio->second;
        for (size_t i = candidato.primerMes; i < candidato.finMeses; ++i) {
            const MesRango &m = m_meses[i];
            const auto real = reales.find(m.periodo);
            const MesReal *mes = real == reales.end() ? nullptr : &real->second;
            if (mes && mes->liquidado())
                continue;
            const int numero = contrato->GetCuota(m.primerDia);
            const qint32 alquiler = contrato->GetMontoAlquiler(numero);
            if (alquiler <= 0)
                continue;

            // A projected row is stored with instalment 0 and renumbered: the
            // months since the start plus one (0 is not negative), its period's number.
            TLiquidacion l = LiquidacionProyectada(*contrato, m.periodo, numero, alquiler, mes ? &mes->primera : nullptr,
                                                   fijos, m_fechaHoy);
            l.honorarios = contrato->GetMontoHonorarios(numero);
            l.pago_asegurado = contrato->pago_asegurado;
            m_filas.push_back(std::move(l));
        }
    }

    void informarAvance()
    {
        if (!m_progreso)
            return;
        const int porcentaje =
            static_cast<int>(std::lround(static_cast<double>(m_siguiente + 1) * 100 / m_candidatos.size()));
        if (porcentaje != m_ultimoPorcentaje)
            m_progreso(m_ultimoPorcentaje = porcentaje);
    }

    const std::vector<MesRango> m_meses;
    ContratosEnMemoria m_contratos;
    std::vector<Candidato> m_candidatos;  // point into m_contratos
    size_t m_siguiente = 0;
    const std::unordered_map<qint64, TotalesServiciosFijos> m_servicios;
    const TotalesServiciosFijos m_sinServicios;
    const QString m_fechaHoy;
    const ProgresoProyeccion m_progreso;
    int m_ultimoPorcentaje = -1;
    ListaLiquidaciones m_filas;
};

}  // namespace

QString TextoRangoPeriodosInvertido()
{
    return QStringLiteral("El período desde no puede ser posterior al período hasta.");
}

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

int CrearLiquidacionesTemporal(BaseDatos &db, const QString &desde, const QString &hasta, const QString &nombre,
                               CopiaLiquidaciones copia)
{
    comprobarRango(desde, hasta, Reloj::hoy());
    const QString tabla = nombreTabla(nombre);
    CrearTablaLiquidacionesTemporalVacia(db, tabla);
    const QString columnas = columnasLiquidaciones();
    Parametros parametros{{QStringLiteral(":fin"), hasta + QStringLiteral("31")},
                          {QStringLiteral(":inicio"), desde + QStringLiteral("01")}};
    QString meses;
    if (copia == CopiaLiquidaciones::MesesDelRango) {
        meses = QStringLiteral(" AND mes_pago >= :desde AND mes_pago <= :hasta");
        parametros.emplace_back(QStringLiteral(":desde"), desde);
        parametros.emplace_back(QStringLiteral(":hasta"), hasta);
    }
    // One pass over the table in id order (the unary + keeps SQLite off the
    // contract index, whose order would force a sort of every row).
    return db.ejecutar(QStringLiteral("INSERT INTO temp.%1 (%2) SELECT %2 FROM main.liquidaciones WHERE +idcontrato IN"
                                      " (SELECT id FROM contratos WHERE fecha_comienzo <= :fin"
                                      " AND fecha_vencimiento >= :inicio)%3")
                           .arg(tabla, columnas, meses),
                       parametros);
}

ListaLiquidaciones ProyectarLiquidacionesReporte(BaseDatos &db, const QString &desde, const QString &hasta,
                                                 const ProgresoProyeccion &progreso, const QDate &hoy)
{
    const QDate dia = hoy.isValid() ? hoy : Reloj::hoy();
    comprobarRango(desde, hasta, dia);
    ProyectorReporte proyector(db, desde, hasta, progreso, dia);
    recorrerMesesRealesPorContrato(db, desde, hasta, [&proyector](qint64 idcontrato, const MesesReales &meses) {
        proyector.proyectarHasta(idcontrato, meses);
    });
    proyector.proyectarHasta(std::numeric_limits<qint64>::max(), {});
    return std::move(proyector).filas();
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
