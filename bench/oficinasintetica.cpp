/*
 * Builds a synthetic rental office in a SQLite database from a seeded generator, so the same
 * options always give the same rows. GenerarOficinaSintetica writes owners, then, for each
 * contract, its tenant, property, contract, rent ranges, services and monthly settlements with
 * their items and tax bills, all inside one transaction through prepared statements.
 * CrearOficinaSintetica starts the file from nothing, creates the schema, runs the updater,
 * generates and analyzes. OficinaCopiada builds one shared copy per process, either generated or
 * copied from the folder that TomarArgumentoOficinaSintetica took from the command line, so that
 * call must come before the first OficinaCopiada::la().
 */
#include "oficinasintetica.h"

#include "core/basedatos.h"
#include "core/esquema.h"
#include "core/fechas.h"
#include "core/monto.h"
#include "core/reloj.h"
#include "records/honorarios.h"
#include "settlements/punitorios.h"
#include "updater/actualizadorbasedatos.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>
#include <vector>

namespace tenvora::bench {

namespace {

// Surnames, names and streets the generator draws from for people and addresses.
const QStringList kApellidos = {"García", "Fernández", "González", "Rodríguez", "López", "Martínez", "Pérez",
                                "Gómez", "Sánchez", "Díaz", "Romero", "Sosa", "Álvarez", "Torres", "Ruiz",
                                "Ramírez", "Flores", "Benítez", "Acosta", "Medina"};
const QStringList kNombres = {"Juan", "María", "Carlos", "Ana", "Jorge", "Laura", "Luis", "Silvia", "Pablo",
                              "Claudia", "Diego", "Marta", "Sergio", "Patricia", "Martín", "Andrea"};
const QStringList kCalles = {"Av. Colón", "San Martín", "Belgrano", "Rivadavia", "Sarmiento", "Mitre",
                             "9 de Julio", "Av. Santa Fe", "Corrientes", "Independencia", "Urquiza", "Moreno"};

// Wraps a Mersenne Twister seeded once, so the sequence of draws, and with it the whole office,
// depends only on the seed and the order of the calls.
class Aleatorio {
public:
    explicit Aleatorio(quint32 semilla) : m_motor(semilla) {}
    // Both bounds are inclusive: entre(1, 3) yields 1, 2 or 3.
    int entre(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(m_motor); }
    // True with probability p: probabilidad(0.8) is true for about four draws in five.
    bool probabilidad(double p) { return std::uniform_real_distribution<double>(0, 1)(m_motor) < p; }
    // Picks a uniform element and returns a reference into the list, so the list must not be
    // empty.
    const QString &de(const QStringList &lista) { return lista.at(entre(0, static_cast<int>(lista.size()) - 1)); }

private:
    std::mt19937 m_motor;
};

// One prepared statement with positional values, run many times.
class Sentencia {
public:
    // Prepares once on the office's connection and throws with the SQL and the driver's message if
    // that fails, so a schema mismatch stops generation at once.
    Sentencia(BaseDatos &db, const QString &sql) : m_sql(sql), m_query(db.conexion())
    {
        if (!m_query.prepare(sql))
            throw std::runtime_error(("no se pudo preparar: " + sql + " " + m_query.lastError().text()).toStdString());
    }
    // Binds the values by position in the order of the ? marks, runs the statement and returns the
    // new row's id, which the caller then uses as a foreign key in later inserts.
    qint64 ejecutar(const QVariantList &valores)
    {
        // An empty text is stored as "", never as NULL (NOT NULL text columns).
        for (int i = 0; i < valores.size(); ++i) {
            const QVariant &v = valores[i];
            // A null QString would bind as NULL, so it is swapped for an empty text; a non-null
            // string and other types pass through unchanged.
            m_query.bindValue(i, v.typeId() == QMetaType::QString && v.toString().isNull() ? QVariant(QStringLiteral("")) : v);
        }
        // Any failing insert throws, which aborts generation before the transaction is confirmed.
        if (!m_query.exec())
            throw std::runtime_error(("falló: " + m_sql + " " + m_query.lastError().text()).toStdString());
        return m_query.lastInsertId().toLongLong();
    }

private:
    QString m_sql;
    QSqlQuery m_query;
};

// Formats a date like 2025-06-15 as "20250615", the form the date columns hold.
QString aaaammdd(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// Formats a month like June 2025 as "202506", the form of mes_pago.
QString aaaamm(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMM"));
}

// Builds the placeholder list for an INSERT: marcas(3) gives "?, ?, ?".
QString marcas(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// One service a contract pays; tipo is stored as the service's idtasa and later as the tax bill's
// idtipotasa.
struct Servicio {
    int tipo;
    int meses;      // 1 every month, 2 odd months
    Monto monto;    // 0: no fixed amount
    bool descontar;
    QString detalle;
};

// One additional or discount on a settlement; para 1 adds into the tenant's totals and 2 into the
// owner's, while tipo 1 is an additional and 2 a discount.
struct Item {
    Monto monto;
    QString concepto;
    int para;
    int tipo;
};

}  // namespace

// Inserts everything in one pass and counts what it wrote in the returned summary; every random
// draw comes from one generator, so reordering draws changes the whole office.
ResumenOficinaSintetica GenerarOficinaSintetica(BaseDatos &db, const OpcionesOficinaSintetica &opciones)
{
    Aleatorio azar(opciones.semilla);
    ResumenOficinaSintetica resumen;
    // The first day of today's month bounds the settled months, and today's date is stamped on
    // every tax bill.
    const QDate mesHoy(opciones.hoy.year(), opciones.hoy.month(), 1);
    const QString fechaHoy = aaaammdd(opciones.hoy);

    // All inserts run inside this transaction, which is confirmed only after the last contract.
    Transaccion transaccion(db);
    Sentencia persona(db, QStringLiteral("INSERT INTO personas (idtipopersona, apellido, nombre, dni, email, telefono_1,"
                                         " direccion, ciudad, provincia) VALUES (") + marcas(9) + QLatin1Char(')'));
    Sentencia inmueble(db, QStringLiteral("INSERT INTO inmuebles (idpropietario, calle, numero, piso, depto, localidad)"
                                          " VALUES (") + marcas(6) + QLatin1Char(')'));
    Sentencia contrato(db, QStringLiteral("INSERT INTO contratos (codigo_interno, idinmueble, idinquilino, fecha_comienzo,"
                                          " fecha_vencimiento, fecha_resicion, dia_vencimiento_pago, monto_admin,"
                                          " tipo_monto_admin, monto_punitorios, tipo_monto_punitorios,"
                                          " tipo_factura_honorarios, pago_asegurado, moneda, moneda_simbolo) VALUES (") +
                               marcas(15) + QLatin1Char(')'));
    Sentencia rango(db, QStringLiteral("INSERT INTO precios_alquiler (idcontrato, cuota_desde, cuota_hasta, monto_alquiler,"
                                       " monto_inicial, descuentos) VALUES (") + marcas(6) + QLatin1Char(')'));
    Sentencia servicio(db, QStringLiteral("INSERT INTO servicios_contrato (idcontrato, idtasa, mes, monto, detalle, estado,"
                                          " aplicar_descuento_propietario) VALUES (") + marcas(7) + QLatin1Char(')'));
    // The settlement columns in insertion order; the placeholder count is taken from this list,
    // but the value list passed for each settlement must follow the same order.
    const QStringList columnasLiquidacion = {
        "idcontrato", "cuota", "monto_alquiler", "punitorios", "monto_pagado", "monto_resta", "mes_pago",
        "fecha_alta", "fecha_modificacion", "fecha_liquidacion", "notas", "adicionales", "descuentos",
        "monto_admin", "monto_punitorios", "tipo_monto_admin", "tipo_monto_punitorios", "fecha_pago_propietario",
        "fecha_pago_inquilino", "pagado", "notas_propietario", "adicionales_propietario", "descuentos_propietario",
        "fecha_liquidacion_propietario", "iva_porcentaje", "iva_incluido", "honorarios", "notas_internas",
        "pago_asegurado", "tipo_factura_honorarios", "notas_inquilino_manual", "notas_inquilino_auto",
        "notas_propietario_manual", "notas_propietario_auto", "fechahora_modificacion", "fechahora_creacion",
        "fecha_vencimiento_liquidacion"};
    Sentencia liquidacion(db, QStringLiteral("INSERT INTO liquidaciones (") + columnasLiquidacion.join(", ") +
                                  QStringLiteral(") VALUES (") + marcas(static_cast<int>(columnasLiquidacion.size())) +
                                  QLatin1Char(')'));
    Sentencia item(db, QStringLiteral("INSERT INTO adicionalesdescuentos (idliquidacion, monto, concepto, para, tipo,"
                                      " fechahora) VALUES (") + marcas(6) + QLatin1Char(')'));
    Sentencia tasa(db, QStringLiteral("INSERT INTO tasas (idtipotasa, idliquidacion, monto, fecha_vencimiento, presentada,"
                                      " entregada, estado, nota, fecha_actualizacion) VALUES (") +
                           marcas(9) + QLatin1Char(')'));

    // Three owners per five contracts, at least one: 5000 contracts give 3000 owners, and a single
    // contract gives 1 instead of 0.
    const int propietarios = std::max(1, opciones.contratos * 3 / 5);
    std::vector<qint64> idsPropietarios;
    for (int i = 0; i < propietarios; ++i) {
        // Owners are inserted with idtipopersona 1 and tenants with 2.
        idsPropietarios.push_back(persona.ejecutar({1, azar.de(kApellidos), azar.de(kNombres),
                                                    QString::number(20000000 + azar.entre(0, 25000000)),
                                                    QStringLiteral("propietario%1@correo.com.ar").arg(i),
                                                    QStringLiteral("351-%1").arg(azar.entre(4000000, 4999999)),
                                                    azar.de(kCalles) + QLatin1Char(' ') + QString::number(azar.entre(1, 4000)),
                                                    QStringLiteral("Córdoba"), QStringLiteral("Córdoba")}));
    }

    for (int c = 0; c < opciones.contratos; ++c) {
        const qint64 idinquilino = persona.ejecutar(
            {2, azar.de(kApellidos), azar.de(kNombres), QString::number(20000000 + azar.entre(0, 25000000)),
             QStringLiteral("inquilino%1@correo.com.ar").arg(c), QStringLiteral("351-%1").arg(azar.entre(5000000, 6999999)),
             QString(), QStringLiteral("Córdoba"), QStringLiteral("Córdoba")});
        // Each property goes to a random owner, so one owner may hold several; floor and unit are
        // left empty half the time each, and a unit is a letter from A to F.
        const qint64 idinmueble = inmueble.ejecutar(
            {idsPropietarios[static_cast<size_t>(azar.entre(0, propietarios - 1))], azar.de(kCalles),
             QString::number(azar.entre(1, 4000)), azar.probabilidad(0.5) ? QString::number(azar.entre(1, 12)) : QString(),
             azar.probabilidad(0.5) ? QString(QChar(u'A' + azar.entre(0, 5))) : QString(), QStringLiteral("Córdoba")});

        // Terms: most contracts start on the 1st, run five to seven years and
        // began between four and six years before today.
        const QDate mesInicio = mesHoy.addMonths(-azar.entre(47, 71));
        // Four starts in five fall on the 1st, the rest on a day from the 2nd to the 28th, which
        // exists in every month.
        const int diaInicio = azar.probabilidad(0.8) ? 1 : azar.entre(2, 28);
        const QDate comienzo(mesInicio.year(), mesInicio.month(), diaInicio);
        const int duracion = azar.entre(60, 84);
        // The end is the day before the anniversary: a start on 2020-03-01 with 60 months ends on
        // 2025-02-28.
        const QDate vencimiento = comienzo.addMonths(duracion).addDays(-1);
        QDate resicion;
        // About 6% of contracts are rescinded between 12 and duracion-2 months after the start,
        // plus up to 27 days.
        if (azar.probabilidad(0.06))
            resicion = comienzo.addMonths(azar.entre(12, duracion - 2)).addDays(azar.entre(0, 27));
        // "10" is listed three times, so the 10th is the payment day for three contracts in five.
        static const QStringList kDias = {"5", "10", "10", "10", "15"};
        const QString dia = azar.de(kDias);
        // Type 0 in 80% of contracts, otherwise 1 or 2 evenly; only type 1 takes a whole amount
        // from 5000 to 15000.
        const int tipoAdmin = azar.probabilidad(0.8) ? 0 : (azar.probabilidad(0.5) ? 1 : 2);
        const Monto montoAdmin = tipoAdmin == 1 ? Monto::desdeEntero(azar.entre(5, 15) * 1000)
                                                : Monto::desdeDiezmilesimos(azar.entre(8, 16) * 5000);
        const int tipoPunitorios = azar.probabilidad(0.9) ? 0 : 1;
        const Monto montoPunitorios = tipoPunitorios == 1 ? Monto::desdeEntero(azar.entre(1, 5) * 100)
                                                          : Monto::desdeDiezmilesimos(azar.entre(1, 10) * 1000);
        // No invoice type (0) half the time, otherwise 1, 2 or 3.
        const int factura = azar.entre(0, 9) < 5 ? 0 : azar.entre(1, 3);
        const bool asegurado = azar.probabilidad(0.1);
        const qint64 idcontrato = contrato.ejecutar(
            {QString::number(1000 + c), idinmueble, idinquilino, aaaammdd(comienzo), aaaammdd(vencimiento),
             resicion.isValid() ? aaaammdd(resicion) : QString(), dia, montoAdmin.aDouble(), tipoAdmin,
             montoPunitorios.aDouble(), tipoPunitorios, factura, asegurado ? 1 : 0, QStringLiteral("pesos"),
             QStringLiteral("$")});
        ++resumen.contratos;

        // Rent schedule: ranges of 6 or 12 instalments, each dearer than the last.
        const int largo = azar.probabilidad(0.3) ? 6 : 12;
        std::vector<int> precios;
        int precio = azar.entre(80, 400) * 1000;
        // Ranges cover instalments 1 to duracion, the last one cut short: 65 instalments in ranges
        // of 12 give 1–12 up to 49–60 and then 61–65, and precios gets one entry per instalment.
        for (int desde = 1; desde <= duracion; desde += largo) {
            const int hasta = std::min(duracion, desde + largo - 1);
            rango.ejecutar({idcontrato, desde, hasta, precio, precio, 0});
            for (int k = desde; k <= hasta; ++k)
                precios.push_back(precio);
            // Each range costs 15% to 60% more than the previous one, truncated to thousands:
            // 250000 with 133 gives 332500 and then 332000.
            precio = precio * azar.entre(115, 160) / 100 / 1000 * 1000;
        }

        std::vector<Servicio> servicios;
        // Half the contracts get a type 1 service, fixed in amount in 30% of those and, when
        // fixed, also discounted to the owner in 40%; type 2 (30%) bills odd months with no fixed
        // amount; type 4 (20%) always has an amount and a discount.
        if (azar.probabilidad(0.5)) {
            const bool conMonto = azar.probabilidad(0.3);
            servicios.push_back({1, 1, conMonto ? Monto::desdeEntero(azar.entre(30, 90) * 100) : Monto(),
                                 conMonto && azar.probabilidad(0.4),
                                 QStringLiteral("Partida %1").arg(azar.entre(100000, 999999))});
        }
        if (azar.probabilidad(0.3))
            servicios.push_back({2, 2, Monto(), false, QStringLiteral("Cuenta %1").arg(azar.entre(1000, 9999))});
        if (azar.probabilidad(0.2))
            servicios.push_back({4, 1, Monto::desdeEntero(azar.entre(10, 40) * 1000), true, QStringLiteral("Expensas")});
        for (const Servicio &s : servicios) {
            // One row per month from 1 to 12, skipping even months for bimonthly services, so
            // those get six rows.
            for (int mes = 1; mes <= 12; ++mes) {
                if (s.meses == 2 && mes % 2 == 0)
                    continue;
                servicio.ejecutar({idcontrato, s.tipo, mes, s.monto.aDouble(), s.detalle, 1, s.descontar ? 1 : 0});
                ++resumen.servicios;
            }
        }

        // Settled months: from the start to this month, the end or the
        // rescission; one contract in ten is behind by one to three months.
        QDate ultimoMes = std::min(mesHoy, QDate(vencimiento.year(), vencimiento.month(), 1));
        // A rescission moves the last settled month earlier when it comes before the end or today.
        if (resicion.isValid())
            ultimoMes = std::min(ultimoMes, QDate(resicion.year(), resicion.month(), 1));
        // Only contracts current up to this month can lag, one in ten, by one to three months.
        if (ultimoMes == mesHoy && azar.probabilidad(0.1))
            ultimoMes = ultimoMes.addMonths(-azar.entre(1, 3));

        int cuota = 1;
        // Months run from the start month even when the start day is later than the 1st, and cuota
        // counts them from 1.
        for (QDate mes = mesInicio; mes <= ultimoMes; mes = mes.addMonths(1), ++cuota) {
            const QString mesPago = aaaamm(mes);
            // The cuota is clamped to the duration: a start on 2020-03-15 with 60 months ends on
            // 2025-03-14, which spans 61 months, so month 61 uses the price of instalment 60.
            const Monto alquiler = Monto::desdeEntero(precios[static_cast<size_t>(std::min<int>(cuota, duracion) - 1)]);
            const QString vence = FechaVencimientoPeriodoContrato(mesPago, aaaammdd(comienzo), dia);
            const QDate fechaVence = QDate::fromString(vence, QStringLiteral("yyyyMMdd"));
            // The last three months count as recent: with today in June 2025, April is recent
            // (July is after June) and March is not.
            const bool reciente = mes.addMonths(3) > mesHoy;

            std::vector<Item> items;
            // Only services with a fixed amount become items; those with no fixed amount appear
            // only as tax bills below.
            for (const Servicio &s : servicios) {
                if (s.monto.esCero() || (s.meses == 2 && mes.month() % 2 == 0))
                    continue;
                const QString concepto = QStringLiteral("[%1] %2").arg(s.tipo == 1 ? "ABL" : "Expensas", s.detalle);
                items.push_back({s.monto, concepto, 1, 1});
                // A discounted service adds the same amount to the owner's discounts, so the owner
                // pays for what the tenant was charged.
                if (s.descontar)
                    items.push_back({s.monto, concepto, 2, 2});
            }
            // About 5% of months add a repair charge and 3% a bonus discount for the tenant.
            if (azar.probabilidad(0.05))
                items.push_back({Monto::desdeEntero(azar.entre(5, 50) * 100), QStringLiteral("Reparación"), 1, 1});
            if (azar.probabilidad(0.03))
                items.push_back({Monto::desdeEntero(azar.entre(5, 30) * 100), QStringLiteral("Bonificación"), 1, 2});
            Monto adicionales, descuentos, adicionalesPropietario, descuentosPropietario;
            for (const Item &i : items) {
                // Sorts each item into one of the four totals by para and tipo.
                Monto &total = i.para == 1 ? (i.tipo == 1 ? adicionales : descuentos)
                                           : (i.tipo == 1 ? adicionalesPropietario : descuentosPropietario);
                total += i.monto;
            }
            // One month in ten is paid 1 to 20 days late, and only those months accrue punitorios.
            const int diasTarde = azar.probabilidad(0.1) ? azar.entre(1, 20) : 0;
            const Monto punitorios = CalcularMontoPunitorios(alquiler, diasTarde, montoPunitorios,
                                                             static_cast<TipoMontoPunitorios>(tipoPunitorios));
            const Monto total = (alquiler + punitorios + adicionales - descuentos).redondeado(2);
            const Monto honorarios = CalcularHonorarios(static_cast<TipoMontoAdmin>(tipoAdmin),
                                                        static_cast<TipoFactura>(factura), alquiler, punitorios, montoAdmin);

            // How the month was paid: once, in two or three rows, partly, or not at all.
            std::vector<Monto> pagos;
            // Draws 1 to 100: 84% one full payment, 7% two rows, 2% three rows, 4% a single
            // partial payment, 3% nothing paid.
            const int suerte = azar.entre(1, 100);
            if (suerte <= 84) {
                pagos = {total};
            } else if (suerte <= 91) {
                // The first of two payments is whole units of 30% to 70% of the total, and the
                // second takes the rest, fractions included: 150000 at 50% splits 75000 and 75000.
                const Monto primero = Monto::desdeEntero(total.diezmilesimos() / Monto::kEscala * azar.entre(30, 70) / 100);
                pagos = {primero, total - primero};
            } else if (suerte <= 93) {
                // Thirds are in whole units and the last row takes the remainder: 100000 gives
                // 33333, 33333 and 33334.
                const Monto tercio = Monto::desdeEntero(total.diezmilesimos() / Monto::kEscala / 3);
                pagos = {tercio, tercio, total - tercio - tercio};
            } else if (suerte <= 97) {
                pagos = {Monto::desdeEntero(total.diezmilesimos() / Monto::kEscala * azar.entre(30, 90) / 100)};
            } else {
                // A zero payment still writes a settlement row, marked unpaid below.
                pagos = {Monto()};
            }

            const QString notaManual = azar.probabilidad(0.05) ? QStringLiteral("Pagó con transferencia") : QString();
            // Items and tax bills attach to the month's first row only.
            qint64 primera = 0;
            for (size_t p = 0; p < pagos.size(); ++p) {
                // Each later row of the month is dated a week after the previous one, less 0 to 4
                // days of jitter.
                const QDate fechaPago = fechaVence.addDays(diasTarde + static_cast<int>(p) * 7 - azar.entre(0, 4));
                const bool pagado = !pagos[p].esCero();
                // The owner counts as paid only for paid months outside the last three, nine times
                // in ten.
                const bool propietarioPagado = pagado && !reciente && azar.probabilidad(0.9);
                // Each row's monto_resta is the total minus that row's own payment, not minus the
                // payments made before it.
                const qint64 id = liquidacion.ejecutar({
                    idcontrato, cuota, alquiler.aDouble(), punitorios.aDouble(), pagos[p].aDouble(),
                    (total - pagos[p]).aDouble(), mesPago, aaaammdd(fechaPago), aaaammdd(fechaPago),
                    pagado ? aaaammdd(fechaPago) : QString(), notaManual + QStringLiteral("\r\n"), adicionales.aDouble(),
                    descuentos.aDouble(), montoAdmin.aDouble(), montoPunitorios.aDouble(), tipoAdmin, tipoPunitorios,
                    propietarioPagado && azar.probabilidad(0.6) ? aaaammdd(fechaPago.addDays(5)) : QString(),
                    pagado && azar.probabilidad(0.7) ? aaaammdd(fechaPago) : QString(), 0, QStringLiteral("\r\n"),
                    adicionalesPropietario.aDouble(), descuentosPropietario.aDouble(),
                    propietarioPagado ? aaaammdd(fechaPago.addDays(5)) : QString(), 0, 0, honorarios.aDouble(),
                    QString(), asegurado ? 1 : 0, factura, notaManual, QString(), QString(), QString(),
                    QStringLiteral("2025-01-01 12:00:00"), QStringLiteral("2025-01-01 12:00:00"), vence});
                ++resumen.liquidaciones;
                if (p == 0)
                    primera = id;
            }
            // Items are written after the settlement rows because they need the first row's id.
            for (const Item &i : items) {
                item.ejecutar({primera, i.monto.aDouble(), i.concepto, i.para, i.tipo, QString()});
                ++resumen.items;
            }
            for (const Servicio &s : servicios) {
                if (s.meses == 2 && mes.month() % 2 == 0)
                    continue;
                // Recent bills get state 1 or 2; older ones state 4 in 85% of cases, otherwise 1
                // to 3.
                const int estado = reciente ? azar.entre(1, 2) : (azar.probabilidad(0.85) ? 4 : azar.entre(1, 3));
                // A service with no fixed amount gets a random bill from 2000 to 12000, due ten
                // days after the settlement.
                tasa.ejecutar({s.tipo, primera, s.monto.esCero() ? azar.entre(20, 120) * 100.0 : s.monto.aDouble(),
                               aaaammdd(fechaVence.addDays(10)), 0, 0, estado, s.detalle, fechaHoy});
                ++resumen.tasas;
            }
        }
    }
    transaccion.confirmar();
    return resumen;
}

// Rebuilds the office from nothing: any earlier tenvora.db in the folder is deleted first, so two
// runs with the same options give the same data.
ResumenOficinaSintetica CrearOficinaSintetica(const QString &carpeta, const OpcionesOficinaSintetica &opciones)
{
    QDir().mkpath(carpeta);
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("tenvora.db"));
    QFile::remove(archivo);
    BaseDatos db;
    // A missing file is created, and a locked database is waited on for up to 30 seconds.
    db.abrirSQLite(archivo, {.esperaBloqueoMs = 30000, .crearSiFalta = true});
    Esquema::crearTablasIniciales(db);
    // The updater keeps its ini file next to the database in the same folder.
    ActualizadorBaseDatos(db, QDir(carpeta).filePath(QStringLiteral("tenvora.ini"))).ejecutar();
    const ResumenOficinaSintetica resumen = GenerarOficinaSintetica(db, opciones);
    // Statistics are gathered after the bulk load so the query planner sees the real row counts.
    db.ejecutar(QStringLiteral("ANALYZE"));
    return resumen;
}

// With no source folder it generates a new office in carpeta; otherwise it copies the source's
// tenvora.db, so the benchmarks only ever change the copy.
void PrepararOficinaSintetica(const QString &origen, const QString &carpeta)
{
    if (origen.isEmpty())
        CrearOficinaSintetica(carpeta);
    else
        QFile::copy(QDir(origen).filePath(QStringLiteral("tenvora.db")), QDir(carpeta).filePath(QStringLiteral("tenvora.db")));
}

namespace {

// Empty until TomarArgumentoOficinaSintetica finds the flag; OficinaCopiada's constructor reads
// it.
QString g_origenTomado;  // what --oficina-sintetica named

}  // namespace

// Removes the flag and its value from argv so benchmark::Initialize never sees them: {prog,
// --oficina-sintetica, /x, --benchmark_filter=A} with argc 4 becomes {prog, --benchmark_filter=A}
// with argc 2.
QString TomarArgumentoOficinaSintetica(int &argc, char **argv)
{
    // A flag in last place with no value is left in argv and not taken.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--oficina-sintetica") == 0) {
            g_origenTomado = QString::fromLocal8Bit(argv[i + 1]);
            // The shift runs up to j = argc-2, which also moves argv[argc], the terminating null,
            // so argv stays null-terminated.
            for (int j = i; j + 2 <= argc; ++j)
                argv[j] = argv[j + 2];
            argc -= 2;
            return g_origenTomado;
        }
    }
    return {};
}

// Built on first use and then shared by every benchmark of the process, so the office is prepared
// once per run.
OficinaCopiada &OficinaCopiada::la()
{
    static OficinaCopiada oficina;
    return oficina;
}

OficinaCopiada::OficinaCopiada()
{
    QElapsedTimer reloj;
    reloj.start();
    // Fixes today to the same date the generator used, so projections and balances line up with
    // the generated months.
    Reloj::fijarHoy(OpcionesOficinaSintetica().hoy);
    PrepararOficinaSintetica(g_origenTomado, m_carpeta.path());
    m_db.abrirSQLite(archivo(), {});
    // Timing goes to stderr, apart from the benchmark results.
    std::fprintf(stderr, "Oficina sintética lista (%lld ms)\n", static_cast<long long>(reloj.elapsed()));
}

// The working copy lives in the object's own temporary folder, never in the source folder.
QString OficinaCopiada::archivo() const
{
    return QDir(m_carpeta.path()).filePath(QStringLiteral("tenvora.db"));
}

}  // namespace tenvora::bench
