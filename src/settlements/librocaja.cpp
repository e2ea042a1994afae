/*
 * Builds the cash book: the settlement rows whose tenant payment date or owner payment date falls
 * in a date range, narrowed by currency, address, person and recording user, each turned into a
 * line of amounts and names. LibroCaja::listar first loads every row of each contract and month
 * the range touches, then walks the filtered rows and uses those month groups to decide whether an
 * owner payment carries the deductions. The resulting lines feed totales, which sums only the
 * amounts a line has, and tabla, whose columns follow titulosColumnas, celdas, esMontoAmpliado and
 * colorColumna by position.
 */
#include "settlements/librocaja.h"

#include "core/basedatos.h"
#include "core/fechas.h"
#include "records/inmueble.h"
#include "records/persona.h"
#include "settlements/cargaliquidaciones.h"
#include "settlements/divisionhonorarios.h"
#include "settlements/liquidacion.h"

#include <QSqlQuery>

#include <map>
#include <optional>

namespace tenvora {

namespace {

// The address as the filters see it, every part present.
const QString kDireccionSql = QStringLiteral(
    "TRIM(IFNULL(i.calle, '') || ' ' || IFNULL(i.numero, '') || ' ' || IFNULL(i.piso, '') || ' ' || IFNULL(i.depto, ''))");

// Substitutes the table alias for %1, so "pro" and "inq" give the owner's and the tenant's
// "surname, name" as the filters match them.
QString nombreSql(const QString &alias)
{
    return QStringLiteral("TRIM(IFNULL(%1.apellido, '') || ', ' || IFNULL(%1.nombre, ''))").arg(alias);
}

// The rows of the range with their contract, property, tenant and owner
// (inner joins), narrowed by the filter. The texts are bound, never pasted.
QString consultaLineas(const FiltroCaja &f, Parametros &parametros)
{
    // A row enters when either of its two payment dates is in range. Its date therefore decides
    // which of the line's two halves listar fills in.
    QString sql = QStringLiteral(
        "SELECT l.*, c.codigo_interno AS caja_carpeta, c.codigo_interno_2 AS caja_codigo_2,"
        " i.calle AS caja_calle, i.numero AS caja_numero, i.piso AS caja_piso, i.depto AS caja_depto,"
        " pro.apellido AS caja_pro_apellido, pro.nombre AS caja_pro_nombre,"
        " inq.apellido AS caja_inq_apellido, inq.nombre AS caja_inq_nombre"
        " FROM liquidaciones l"
        " JOIN contratos c ON c.id = l.idcontrato"
        " JOIN inmuebles i ON i.id = c.idinmueble"
        " JOIN personas inq ON inq.id = c.idinquilino"
        " JOIN personas pro ON pro.id = i.idpropietario"
        " WHERE ((l.fecha_liquidacion >= :desde AND l.fecha_liquidacion <= :hasta)"
        " OR (l.fecha_liquidacion_propietario >= :desde AND l.fecha_liquidacion_propietario <= :hasta))"
        " AND LOWER(c.moneda) = :moneda");
    // This assignment replaces whatever parametros held before. The optional filters below only
    // append to it.
    parametros = {{QStringLiteral(":desde"), f.desde},
                  {QStringLiteral(":hasta"), f.hasta},
                  {QStringLiteral(":moneda"), f.moneda.nombre.toLower()}};
    if (!f.inmueble.isEmpty()) {
        // The address and person filters are substring matches, with the typed text bound inside
        // '%' wildcards.
        sql += QStringLiteral(" AND %1 LIKE '%' || :inmueble || '%'").arg(kDireccionSql);
        parametros.emplace_back(QStringLiteral(":inmueble"), f.inmueble);
    }
    if (!f.persona.isEmpty()) {
        sql += QStringLiteral(" AND (%1 LIKE '%' || :persona || '%' OR %2 LIKE '%' || :persona || '%')")
                   .arg(nombreSql(QStringLiteral("pro")), nombreSql(QStringLiteral("inq")));
        parametros.emplace_back(QStringLiteral(":persona"), f.persona);
    }
    // The pattern stops at "liquidaci", so it matches the audit text whether the last word is
    // written with or without an accent.
    if (f.idusuario > 0) {
        // The user who wrote the row's "Fechas Liquidacion" audit line in the range.
        sql += QStringLiteral(" AND l.id IN (SELECT idliquidacion FROM historial_acciones WHERE idusuario_sesion = :usuario"
                              " AND fecha >= :desde AND fecha <= :hasta AND LOWER(accion) LIKE '%fechas liquidaci%')");
        parametros.emplace_back(QStringLiteral(":usuario"), f.idusuario);
    }
    // Ordering by payment date and then id keeps rows with the same date in insertion order.
    return sql + QStringLiteral(" ORDER BY l.fecha_liquidacion, l.id");
}

using ClaveMes = std::pair<qint64, QString>;  // contract, mes_pago

// Every row of the months the range touches, by contract and month in id
// order: the month totals of each line are worked out from them in memory.
std::map<ClaveMes, ListaLiquidaciones> mesesDelRango(BaseDatos &db, const FiltroCaja &f)
{
    // The key is (contract, mes_pago), and std::map keeps the groups sorted. The query's ORDER BY
    // leaves each group's rows in id order, as the month totals expect.
    std::map<ClaveMes, ListaLiquidaciones> meses;
    // The reader is built from the first result row, because it needs a live query. An empty
    // result never creates it.
    std::optional<LectorLiquidaciones> lector;
    // The join brings in rows of a touched month even when their own dates fall outside the range.
    // This lets a month's totals count payments made before or after it.
    db.recorrer(QStringLiteral("SELECT m.id, m.idcontrato, m.mes_pago, m.monto_alquiler, m.punitorios, m.adicionales,"
                               " m.descuentos, m.monto_pagado FROM liquidaciones m"
                               " JOIN (SELECT DISTINCT idcontrato, mes_pago FROM liquidaciones"
                               " WHERE (fecha_liquidacion >= :desde AND fecha_liquidacion <= :hasta)"
                               " OR (fecha_liquidacion_propietario >= :desde AND fecha_liquidacion_propietario <= :hasta)) k"
                               " ON m.idcontrato = k.idcontrato AND m.mes_pago = k.mes_pago"
                               " ORDER BY m.idcontrato, m.mes_pago, m.id"),
                {{QStringLiteral(":desde"), f.desde}, {QStringLiteral(":hasta"), f.hasta}}, [&](const QSqlQuery &q) {
                    if (!lector)
                        lector.emplace(q);
                    TLiquidacion l = lector->leer(q);
                    meses[{l.idcontrato, l.mes_pago}].push_back(std::move(l));
                });
    return meses;
}

// An empty date means that side is unpaid and is never in range. The check compares the stored
// texts directly, so both dates must be in the same sortable format.
bool enRango(const QString &fecha, const FiltroCaja &f)
{
    return !fecha.isEmpty() && fecha >= f.desde && fecha <= f.hasta;
}

// An absent amount shows as an empty cell, not as zero.
QString texto(const std::optional<Monto> &m)
{
    return m ? m->texto(2) : QString();
}

}  // namespace

// The order must match the PeriodoCaja values used by RangoPeriodoCaja.
const QStringList &TextosPeriodoCaja()
{
    static const QStringList textos = {QStringLiteral("Hoy"),           QStringLiteral("Ayer"),
                                       QStringLiteral("Últimos 7 días"), QStringLiteral("Semana actual"),
                                       QStringLiteral("Semana pasada"),  QStringLiteral("Últimos 30 días"),
                                       QStringLiteral("Mes actual"),     QStringLiteral("Mes pasado")};
    return textos;
}

std::pair<QDate, QDate> RangoPeriodoCaja(PeriodoCaja periodo, const QDate &hoy)
{
    const int d = hoy.dayOfWeek();  // Monday 1 .. Sunday 7
    // Gives the Monday of the current week. On a Wednesday, for example, d is 3 and lunes is hoy
    // minus 2.
    const QDate lunes = hoy.addDays(1 - d);
    const QDate primeroDelMes(hoy.year(), hoy.month(), 1);
    switch (periodo) {
    case PeriodoCaja::Hoy:
        return {hoy, hoy};
    case PeriodoCaja::Ayer:
        return {hoy.addDays(-1), hoy.addDays(-1)};
    case PeriodoCaja::Ultimos7Dias:
        // Both ends are included, so this range covers eight calendar days. Likewise,
        // Ultimos30Dias covers thirty-one.
        return {hoy.addDays(-7), hoy};
    case PeriodoCaja::SemanaActual:
        return {lunes, lunes.addDays(6)};
    case PeriodoCaja::SemanaPasada:
        return {lunes.addDays(-7), lunes.addDays(-1)};
    case PeriodoCaja::Ultimos30Dias:
        return {hoy.addDays(-30), hoy};
    case PeriodoCaja::MesActual:
        return {primeroDelMes, UltimoDiaDelMes(hoy)};
    case PeriodoCaja::MesPasado:
        // Last month runs from its first day to the day before this month's first, whatever its
        // length.
        return {primeroDelMes.addMonths(-1), primeroDelMes.addDays(-1)};
    }
    // Reached only for a value outside the enum's cases.
    return {hoy, hoy};
}

LibroCaja LibroCaja::listar(BaseDatos &db, const FiltroCaja &filtro)
{
    // The month groups are loaded before the lines, because each owner-side line needs its month's
    // rows.
    const std::map<ClaveMes, ListaLiquidaciones> meses = mesesDelRango(db, filtro);
    LibroCaja libro;
    Parametros parametros;
    const QString sql = consultaLineas(filtro, parametros);
    std::optional<LectorLiquidaciones> lector;
    db.recorrer(sql, parametros, [&](const QSqlQuery &q) {
        if (!lector)
            lector.emplace(q);
        const TLiquidacion l = lector->leer(q);
        LineaCaja linea;
        linea.id = l.id;
        linea.idcontrato = l.idcontrato;
        linea.carpeta = q.value(QStringLiteral("caja_carpeta")).toString();
        linea.codigo_interno_2 = q.value(QStringLiteral("caja_codigo_2")).toString();
        linea.cuota = l.cuota;
        linea.mes_pago = l.mes_pago;
        linea.monto_alquiler = l.monto_alquiler;
        linea.punitorios = l.punitorios;
        linea.adicionales_inquilino = l.adicionales_inquilino;
        linea.descuentos_inquilino = l.descuentos_inquilino;
        linea.adicionales_propietario = l.adicionales_propietario;
        linea.descuentos_propietario = l.descuentos_propietario;
        const Monto pagado = l.monto_pagado.redondeado(2);
        // The tenant half is filled only when the tenant payment date is in range. A row listed
        // for its owner date alone leaves it empty.
        if (enRango(l.fecha_liquidacion, filtro)) {
            linea.cobradoInquilino = pagado;
            linea.pagoInquilino = FechaDDMMAAAA(l.fecha_liquidacion);
        }
        if (enRango(l.fecha_liquidacion_propietario, filtro)) {
            linea.pagoPropietario = FechaDDMMAAAA(l.fecha_liquidacion_propietario);
            // A month key missing from the map falls back to an empty list, so the totals are
            // worked out from no rows.
            const auto mes = meses.find({l.idcontrato, l.mes_pago});
            const ListaLiquidaciones vacia;
            const ListaLiquidaciones &filas = mes == meses.end() ? vacia : mes->second;
            const Monto total = TLiquidacion::GetTotalAPagarMes(filas, l.mes_pago);
            const Monto pagadoMes = TLiquidacion::GetTotalPagadoMes(filas, l.mes_pago);
            const Monto hastaEsta = TLiquidacion::GetTotalPagadoMesHastaLiquidacion(filas, l);
            // Fees and owner adjustments go on the row that settles the month. Example: the month
            // total is 1000 and this row pays 1000, so the first clause holds and the owner gets
            // 1000 plus owner additions, minus owner discounts and fees. If instead the row pays
            // 400 and the month has 400 paid in all, neither clause holds and the owner gets the
            // plain 400.
            if (total == pagado || (pagadoMes >= total && pagadoMes == hastaEsta)) {
                // The fee is split into net and tax according to the fee invoice kind. Only this
                // branch sets neto, iva and honorarios.
                const DivisionHonorarios division = DividirHonorarios(l.tipo_factura_honorarios, l.honorarios);
                linea.pagadoPropietario =
                    (pagado + l.adicionales_propietario - l.descuentos_propietario - l.honorarios).redondeado(2);
                linea.neto = division.neto;
                linea.iva = division.impuesto;
                linea.honorarios = l.honorarios.redondeado(2);
            } else {
                linea.pagadoPropietario = pagado;
            }
        }
        linea.inmueble = DireccionCompleta(q.value(QStringLiteral("caja_calle")).toString(),
                                           q.value(QStringLiteral("caja_numero")).toString(),
                                           q.value(QStringLiteral("caja_piso")).toString(),
                                           q.value(QStringLiteral("caja_depto")).toString());
        linea.propietario = ApellidoNombre(q.value(QStringLiteral("caja_pro_apellido")).toString(),
                                           q.value(QStringLiteral("caja_pro_nombre")).toString());
        linea.inquilino = ApellidoNombre(q.value(QStringLiteral("caja_inq_apellido")).toString(),
                                         q.value(QStringLiteral("caja_inq_nombre")).toString());
        libro.m_lineas.push_back(std::move(linea));
    });
    return libro;
}

TotalesCaja LibroCaja::totales() const
{
    TotalesCaja t;
    // Lines whose optional amounts are absent add nothing. This way, rows seen only from one side
    // do not distort the other side's totals.
    const auto sumar = [](Monto &total, const std::optional<Monto> &m) {
        if (m)
            total += *m;
    };
    for (const LineaCaja &l : m_lineas) {
        sumar(t.cobradoInquilinos, l.cobradoInquilino);
        sumar(t.pagadoPropietarios, l.pagadoPropietario);
        sumar(t.neto, l.neto);
        sumar(t.iva, l.iva);
        sumar(t.honorarios, l.honorarios);
    }
    return t;
}

const QStringList &LibroCaja::titulosColumnas()
{
    // Positions here are the column numbers that esMontoAmpliado, colorColumna and celdas rely on.
    // Adding or moving a title means changing all of them together.
    static const QStringList titulos = {
        QStringLiteral("Carpeta"),          QStringLiteral("Código Int."),
        QStringLiteral("Cuota"),            QStringLiteral("Periodo"),
        QStringLiteral("Alquiler"),         QStringLiteral("Punitorios"),
        QStringLiteral("Adic. Inq."),       QStringLiteral("Desc. Inq."),
        QStringLiteral("Cobrado al Inquilino"), QStringLiteral("Pago Inquilino"),
        QStringLiteral("Adic. Prop."),      QStringLiteral("Desc. Prop."),
        QStringLiteral("Pagado al Propietario"), QStringLiteral("Pago Propietario"),
        QStringLiteral("Neto"),             QStringLiteral("IVA"),
        QStringLiteral("Honorarios"),       QStringLiteral("Inmueble"),
        QStringLiteral("Propietario"),      QStringLiteral("Inquilino")};
    return titulos;
}

bool LibroCaja::esMontoAmpliado(int columna)
{
    // The rent, interest, per-side adjustment, net and tax columns form the extended group that
    // tabla treats separately.
    switch (columna) {
    case Alquiler:
    case Punitorios:
    case AdicInquilino:
    case DescInquilino:
    case AdicPropietario:
    case DescPropietario:
    case Neto:
    case Iva:
        return true;
    default:
        return false;
    }
}

LibroCaja::ColorCelda LibroCaja::colorColumna(int columna)
{
    switch (columna) {
    case CobradoInquilino:
        return ColorCelda::Cobrado;
    case PagadoPropietario:
        return ColorCelda::Pagado;
    case Neto:
    case Iva:
    case Honorarios:
        return ColorCelda::Honorarios;
    default:
        return ColorCelda::Blanco;
    }
}

QStringList LibroCaja::celdas(const LineaCaja &l)
{
    // The cells are in the same order as titulosColumnas. The period cell is the month name
    // followed by the year's last two digits.
    return {l.carpeta,
            l.codigo_interno_2,
            QString::number(l.cuota),
            NombreMes(MesDePeriodo(l.mes_pago)) + QLatin1Char(' ') + AnioDePeriodo(l.mes_pago).right(2),
            l.monto_alquiler.texto(2),
            l.punitorios.texto(2),
            l.adicionales_inquilino.texto(2),
            l.descuentos_inquilino.texto(2),
            texto(l.cobradoInquilino),
            l.pagoInquilino,
            l.adicionales_propietario.texto(2),
            l.descuentos_propietario.texto(2),
            texto(l.pagadoPropietario),
            l.pagoPropietario,
            texto(l.neto),
            texto(l.iva),
            texto(l.honorarios),
            l.inmueble,
            l.propietario,
            l.inquilino};
}

TablaLista LibroCaja::tabla(bool ampliados) const
{
    TablaLista t;
    const QStringList &titulos = titulosColumnas();
    for (int c = 0; c < titulos.size(); ++c)
        t.columnas.push_back({c, titulos.at(c), esMontoAmpliado(c) && !ampliados ? 0 : 1, 0, c});
    for (const LineaCaja &l : m_lineas)
        t.filas.push_back(celdas(l));
    return t;
}

}  // namespace tenvora
