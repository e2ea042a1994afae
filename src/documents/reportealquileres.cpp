#include "documents/reportealquileres.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "records/inmueble.h"
#include "records/persona.h"
#include "records/tasa.h"
#include "settlements/cargaliquidaciones.h"

#include <QSqlQuery>

#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

namespace tenvora {

namespace {

// Width, in characters, to which names and the address are cut.
constexpr int kLargoNombres = 32;

// n / d ten-thousandths in whole currency units, halves away from zero.
Monto unidadesDeFraccion(__int128 n, __int128 d)
{
    // Rounds to the nearest unit with halves away from zero. With d = 1 and n = 2.5·kEscala, unit
    // = kEscala and magnitude = (5·kEscala + kEscala) / (2·kEscala) = 3; n = -2.5·kEscala gives
    // -3. 128-bit integers hold the products of two ten-thousandth amounts that callers pass in n.
    const __int128 unidad = d * Monto::kEscala;
    const __int128 magnitud = ((n < 0 ? -n : n) * 2 + unidad) / (2 * unidad);
    return Monto::desdeEntero(static_cast<qint64>(n < 0 ? -magnitud : magnitud));
}

// The commission of "Pendientes al Propietario": recomputed from the month's
// terms as a whole number, without the invoice's tax.
Monto comisionSinImpuesto(TipoMontoAdmin tipo, Monto montoAdmin, Monto alquiler, Monto punitorios)
{
    const __int128 tasa = montoAdmin.diezmilesimos();
    switch (tipo) {
    case TipoMontoAdmin::PorcentajeAlquiler:
        // Both factors are in ten-thousandths, so the divisor 100·kEscala turns the product back
        // into units. For 5% of 1000, n = 5·1000·kEscala² and unit = 100·kEscala², giving 50.
        return unidadesDeFraccion(tasa * alquiler.diezmilesimos(), 100 * Monto::kEscala);
    case TipoMontoAdmin::MontoFijo:
        // A fixed amount is only rounded to whole units.
        return unidadesDeFraccion(tasa, 1);
    case TipoMontoAdmin::PorcentajeAlquilerYPunitorios:
        return unidadesDeFraccion(tasa * (alquiler + punitorios).diezmilesimos(), 100 * Monto::kEscala);
    }
    // A tipo outside the three listed gives a default Monto.
    return {};
}

QString textoCorto(Monto m)
{
    return m.redondeado(2).textoCorto();
}

int compararTextos(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// Placeholders ":p0, :p1, ..." for the values of an IN list, bound one by one.
template <typename Valor, typename Convertir>
QString listaEnlazada(const QString &prefijo, const QList<Valor> &valores, Parametros &parametros, Convertir convertir)
{
    // Marks run ":prefijo0", ":prefijo1", ..., each bound to its converted value. An empty list
    // yields an empty string and so "IN ()", which is why both callers add the condition only for
    // non-empty lists.
    QStringList marcas;
    for (int i = 0; i < valores.size(); ++i) {
        const QString marca = QStringLiteral(":%1%2").arg(prefijo).arg(i);
        marcas << marca;
        parametros.emplace_back(marca, convertir(valores.at(i)));
    }
    return marcas.join(QStringLiteral(", "));
}

// What the report's query gives for one contract and month.
struct FilaConsulta {
    TLiquidacion primera;  // the month's first settlement: its amounts and terms
    Monto pagado;          // exact sum of the payments of the group
    // The folder code as the query's numeric value, so folders order by magnitude rather than as
    // text.
    double numeroCarpeta = 0;
    QString codigo_interno;
    QString codigo_interno_2;
    QString apellido_inquilino;
    QString nombre_inquilino;
    QString telefono_inquilino;
    QString apellido_propietario;
    QString nombre_propietario;
    QString telefono_propietario;
    QString cuit_propietario;
    QString direccion;
};

// The months of the range grouped by contract and month, each with its
// first settlement (the smallest id, which carries the month's amounts), the
// exact sum paid, and its contract, property, tenant and owner (inner joins),
// filtered by the parameters; in folder order (as a number), then month and
// contract. With pendientes only paid rows count and months whose first of
// them has no owner payment date; otherwise the invoice types filter.
void consultarMeses(BaseDatos &db, const QString &tabla, const ParametrosReporte &p, bool pendientes,
                    const std::function<void(const FilaConsulta &)> &porFila)
{
    // A table name cannot be a bound parameter, so it is written into the SQL text after passing
    // through identificadorSeguro.
    const QString nombre = identificadorSeguro(tabla);
    Parametros parametros{{QStringLiteral(":desde"), p.fechainicio}, {QStringLiteral(":hasta"), p.fechafin}};
    QStringList condiciones;
    if (pendientes) {
        // Null and empty owner settlement dates both count as pending.
        condiciones << QStringLiteral("COALESCE(l.fecha_liquidacion_propietario, '') = ''");
    } else if (!p.indicesFacturasSeleccionadas.isEmpty()) {
        condiciones << QStringLiteral("l.tipo_factura_honorarios IN (%1)")
                           .arg(listaEnlazada(QStringLiteral("factura"), p.indicesFacturasSeleccionadas, parametros,
                                              [](TipoFactura t) { return QVariant(CodigoGuardado(t)); }));
    }
    // An idpropietario of zero or below means any owner.
    if (p.idpropietario > 0) {
        condiciones << QStringLiteral("i.idpropietario = :propietario");
        parametros.emplace_back(QStringLiteral(":propietario"), p.idpropietario);
    }
    if (!p.lista_idinmuebles.isEmpty()) {
        condiciones << QStringLiteral("c.idinmueble IN (%1)")
                           .arg(listaEnlazada(QStringLiteral("inmueble"), p.lista_idinmuebles, parametros,
                                              [](qint64 id) { return QVariant(id); }));
    }
    if (p.moneda) {
        // Both sides are lowered, so the currency name matches regardless of case.
        condiciones << QStringLiteral("LOWER(c.moneda) = :moneda");
        parametros.emplace_back(QStringLiteral(":moneda"), p.moneda->nombre.toLower());
    }
    // The inner query groups the range's rows by contract and month and picks the smallest id as
    // the row carrying the month's amounts. Each payment is turned into integer ten-thousandths
    // before summing, so 0.1 + 0.2 adds as 1000 + 2000 = 3000 with no floating error. With
    // pendientes, the monto_pagado > 0 filter sits inside the grouping, so unpaid rows neither
    // become the first nor count. The other conditions apply to that first row in the outer WHERE.
    const QString sql =
        QStringLiteral(
            "SELECT l.id, l.idcontrato, l.mes_pago, l.cuota, l.monto_alquiler, l.punitorios, l.adicionales,"
            " l.descuentos, l.adicionales_propietario, l.descuentos_propietario, l.honorarios,"
            " l.tipo_factura_honorarios, l.monto_admin, l.tipo_monto_admin, g.pagado_diezmilesimos,"
            " c.codigo_interno + 0.0 AS carpeta_numero, c.codigo_interno AS carpeta, c.codigo_interno_2 AS carpeta_2,"
            " inq.apellido AS inq_apellido, inq.nombre AS inq_nombre, inq.telefono_1 AS inq_telefono,"
            " pro.apellido AS pro_apellido, pro.nombre AS pro_nombre, pro.telefono_1 AS pro_telefono,"
            " pro.apodo AS pro_cuit, i.calle AS inm_calle, i.numero AS inm_numero, i.piso AS inm_piso,"
            " i.depto AS inm_depto"
            " FROM (SELECT MIN(id) AS primera,"
            " SUM(CAST(ROUND(monto_pagado * 10000) AS INTEGER)) AS pagado_diezmilesimos"
            " FROM %1 WHERE mes_pago >= :desde AND mes_pago <= :hasta%2 GROUP BY idcontrato, mes_pago) g"
            " JOIN %1 l ON l.id = g.primera"
            " JOIN contratos c ON c.id = l.idcontrato"
            " JOIN inmuebles i ON i.id = c.idinmueble"
            " JOIN personas inq ON inq.id = c.idinquilino"
            " JOIN personas pro ON pro.id = i.idpropietario"
            "%3"
            " ORDER BY carpeta_numero, c.codigo_interno, l.mes_pago, c.id")
            .arg(nombre, pendientes ? QStringLiteral(" AND monto_pagado > 0") : QString(),
                 condiciones.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND ")));

    // The reader is built from the first row's query, the only point where the query is at hand,
    // and serves every later row.
    std::optional<LectorLiquidaciones> lector;
    db.recorrer(sql, parametros, [&](const QSqlQuery &q) {
        if (!lector)
            lector.emplace(q);
        FilaConsulta f;
        f.primera = lector->leer(q);
        // Read as an integer count of ten-thousandths, so the sum stays exact.
        f.pagado = Monto::desdeDiezmilesimos(q.value(QStringLiteral("pagado_diezmilesimos")).toLongLong());
        f.numeroCarpeta = q.value(QStringLiteral("carpeta_numero")).toDouble();
        f.codigo_interno = q.value(QStringLiteral("carpeta")).toString();
        f.codigo_interno_2 = q.value(QStringLiteral("carpeta_2")).toString();
        f.apellido_inquilino = q.value(QStringLiteral("inq_apellido")).toString();
        f.nombre_inquilino = q.value(QStringLiteral("inq_nombre")).toString();
        f.telefono_inquilino = q.value(QStringLiteral("inq_telefono")).toString();
        f.apellido_propietario = q.value(QStringLiteral("pro_apellido")).toString();
        f.nombre_propietario = q.value(QStringLiteral("pro_nombre")).toString();
        f.telefono_propietario = q.value(QStringLiteral("pro_telefono")).toString();
        f.cuit_propietario = q.value(QStringLiteral("pro_cuit")).toString();
        f.direccion = DireccionCompleta(q.value(QStringLiteral("inm_calle")).toString(),
                                        q.value(QStringLiteral("inm_numero")).toString(),
                                        q.value(QStringLiteral("inm_piso")).toString(),
                                        q.value(QStringLiteral("inm_depto")).toString());
        porFila(f);
    });
}

}  // namespace

// Outside Cobrados, the general DividirHonorarios decides. For Cobrados, no invoice gives the fees
// rounded to whole units and no tax, A and B go through IvaAparte, and C keeps the fees whole with
// no tax.
DivisionHonorarios DividirHonorariosReporte(TipoReporteAlquileres tipo, TipoFactura factura, Monto honorarios)
{
    if (tipo != TipoReporteAlquileres::Cobrados)
        return DividirHonorarios(factura, honorarios);
    switch (factura) {
    case TipoFactura::Ninguna:
        return {honorarios.redondeado(0), Monto()};
    case TipoFactura::A:
    case TipoFactura::B:
        return IvaAparte(honorarios);
    case TipoFactura::C:
        return {honorarios, Monto()};
    }
    // Reached only for a factura outside the listed types.
    return {Monto(), Monto()};
}

QString FilaReporteAlquileres::direccion() const
{
    // Cut to 32 characters with no mark; direccionImpresa adds "..." for printing.
    return direccionCompleta.left(kLargoNombres);
}

QString FilaReporteAlquileres::desglose() const
{
    // The tenant's total split into rent + punitorios + additions − discounts, each rounded to two
    // decimals.
    return QLatin1Char('(') + textoCorto(monto_alquiler) + QStringLiteral(" + ") + textoCorto(punitorios) +
           QStringLiteral(" + ") + textoCorto(adicionales) + QStringLiteral(" - ") + textoCorto(descuentos) +
           QLatin1Char(')');
}

QString FilaReporteAlquileres::desglose_propietario() const
{
    // The owner's share as total less commission, plus the owner's additions, less the owner's
    // discounts: the terms of liquidacion_propietario.
    return QLatin1Char('(') + textoCorto(monto_total - comision) + QStringLiteral(" + ") +
           textoCorto(adicionales_propietario) + QStringLiteral(" - ") + textoCorto(descuentos_propietario) +
           QLatin1Char(')');
}

bool FilaReporteAlquileres::conDesglose() const
{
    // Compared after rounding to cents, so an extra of 0.004 counts as none and no breakdown line
    // appears.
    return !punitorios.redondeado(2).esCero() || !adicionales.redondeado(2).esCero() ||
           !descuentos.redondeado(2).esCero();
}

bool FilaReporteAlquileres::conDesglosePropietario() const
{
    return !adicionales_propietario.redondeado(2).esCero() || !descuentos_propietario.redondeado(2).esCero();
}

ReporteAlquileres::ReporteAlquileres(TipoReporteAlquileres tipo, ParametrosReporte parametros, QString simbolo)
    : m_tipo(tipo), m_parametros(std::move(parametros)), m_simbolo(std::move(simbolo))
{
}

QString ReporteAlquileres::MensajeSinResultados(TipoReporteAlquileres tipo)
{
    if (tipo == TipoReporteAlquileres::PendientesPropietario)
        return QStringLiteral("No se encontraron liquidaciones pendientes para el rango de periodo seleccionado.");
    return QStringLiteral("No se encontraron liquidaciones con las opciones elegidas.");
}

ReporteAlquileres ReporteAlquileres::generar(BaseDatos &db, TipoReporteAlquileres tipo,
                                             const ParametrosReporte &parametros, const ProgresoProyeccion &progreso)
{
    // An inverted range throws before the temporary table is touched.
    if (parametros.fechainicio > parametros.fechafin)
        throw ErrorConversion(TextoRangoPeriodosInvertido());
    // Only the currency's symbol is kept, for the printed amounts.
    const TMoneda moneda = parametros.moneda ? *parametros.moneda : ObtenerMonedaOficina(db);
    ReporteAlquileres reporte(tipo, parametros, moneda.simbolo);
    // Only these two types need months that have no settlement yet, so only they build the
    // temporary table; the others read liquidaciones as it is.
    if (tipo == TipoReporteAlquileres::Todos || tipo == TipoReporteAlquileres::Adeudados) {
        // Months not settled yet, and the rest of partly paid ones, count as owed.
        BorrarLiquidacionesTemporal(db);
        try {
            CrearLiquidacionesTemporal(db, parametros.fechainicio, parametros.fechafin, kTablaLiquidacionesTemporal,
                                       CopiaLiquidaciones::MesesDelRango);
            GenerarLiquidacionesTemporal(db, parametros.fechainicio, parametros.fechafin, kTablaLiquidacionesTemporal,
                                         progreso);
            reporte.leer(db, kTablaLiquidacionesTemporal);
        } catch (...) {
            BorrarLiquidacionesTemporal(db);
            throw;
        }
        BorrarLiquidacionesTemporal(db);
    } else {
        reporte.leer(db, QStringLiteral("liquidaciones"));
    }
    reporte.ordenar();
    return reporte;
}

void ReporteAlquileres::leer(BaseDatos &db, const QString &tabla)
{
    const bool pendientes = m_tipo == TipoReporteAlquileres::PendientesPropietario;
    consultarMeses(db, tabla, m_parametros, pendientes, [&](const FilaConsulta &f) {
        FilaReporteAlquileres r;
        r.idcontrato = f.primera.idcontrato;
        r.numeroCarpeta = f.numeroCarpeta;
        r.codigo_interno = f.codigo_interno;
        r.codigo_interno_2 = f.codigo_interno_2;
        // Names are joined surname first and cut to 32 characters.
        r.nombre_inquilino = ApellidoNombre(f.apellido_inquilino, f.nombre_inquilino).left(kLargoNombres);
        r.telefono_inquilino = f.telefono_inquilino;
        r.nombre_propietario = ApellidoNombre(f.apellido_propietario, f.nombre_propietario).left(kLargoNombres);
        r.telefono_propietario = f.telefono_propietario;
        r.cuit_propietario = f.cuit_propietario;
        r.direccionCompleta = f.direccion;
        r.mes_pago = f.primera.mes_pago;
        r.cuota = f.primera.cuota;
        r.monto_alquiler = f.primera.monto_alquiler;
        r.punitorios = f.primera.punitorios;
        r.adicionales = f.primera.adicionales_inquilino;
        r.descuentos = f.primera.descuentos_inquilino;
        r.adicionales_propietario = f.primera.adicionales_propietario;
        r.descuentos_propietario = f.primera.descuentos_propietario;
        r.tipo_factura_honorarios = f.primera.tipo_factura_honorarios;
        r.monto_total = f.primera.TotalAPagar();
        // The exact sum is rounded to cents here, before the type filters and the debt use it.
        r.monto_pagado = f.pagado.redondeado(2);
        // Adeudados drops months paid in full, and Cobrados drops months with nothing paid.
        if (m_tipo == TipoReporteAlquileres::Adeudados && r.monto_pagado >= r.monto_total)
            return;
        if (m_tipo == TipoReporteAlquileres::Cobrados && r.monto_pagado <= Monto())
            return;
        // Negative when a month was overpaid.
        r.monto_debe = r.monto_total - r.monto_pagado;
        // Pending rows recompute the commission from the month's terms and leave neto and impuesto
        // unset; the pending layouts print neither.
        if (pendientes) {
            r.comision = comisionSinImpuesto(f.primera.tipo_monto_admin, f.primera.monto_admin, r.monto_alquiler,
                                             r.punitorios);
        } else {
            r.comision = f.primera.honorarios;
            const DivisionHonorarios division = DividirHonorariosReporte(m_tipo, r.tipo_factura_honorarios, r.comision);
            r.neto = division.neto;
            r.impuesto = division.impuesto;
        }
        // Total 1000, commission 50, owner additions 20 and discounts 10 give 1000 − 50 + 20 − 10
        // = 960.
        r.liquidacion_propietario = r.monto_total - r.comision + r.adicionales_propietario - r.descuentos_propietario;
        m_filas.push_back(std::move(r));
    });
}

void ReporteAlquileres::ordenar()
{
    if (m_parametros.ordenCampo == OrdenReporte::Ninguno)
        return;  // the query's order: folder as a number, month, contract
    // Sorts indices and then moves the rows into their new order once, rather than swapping whole
    // rows during the sort.
    std::vector<size_t> indices(m_filas.size());
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = i;
    const auto comparar = [this](size_t a, size_t b) -> int {
        const FilaReporteAlquileres &x = m_filas[a];
        const FilaReporteAlquileres &y = m_filas[b];
        switch (m_parametros.ordenCampo) {
        case OrdenReporte::Carpeta:
            return x.numeroCarpeta < y.numeroCarpeta ? -1 : x.numeroCarpeta > y.numeroCarpeta ? 1 : 0;
        case OrdenReporte::CodigoInterno:
            // CodigoInterno orders by codigo_interno_2, the line printed under the folder code.
            return compararTextos(x.codigo_interno_2, y.codigo_interno_2);
        case OrdenReporte::DireccionInmueble:
            return compararTextos(x.direccionCompleta, y.direccionCompleta);
        case OrdenReporte::NombreInquilino:
            return compararTextos(x.nombre_inquilino, y.nombre_inquilino);
        case OrdenReporte::NombrePropietario:
            return compararTextos(x.nombre_propietario, y.nombre_propietario);
        case OrdenReporte::Ninguno:
            break;
        }
        return 0;
    };
    const bool descendente = m_parametros.descendente;
    // stable_sort keeps the query order among equal keys. Descending flips the test to c > 0
    // rather than reversing the result, so ties stay in query order then too.
    std::stable_sort(indices.begin(), indices.end(), [&](size_t a, size_t b) {
        const int c = comparar(a, b);
        return descendente ? c > 0 : c < 0;
    });
    std::vector<FilaReporteAlquileres> ordenadas;
    ordenadas.reserve(m_filas.size());
    for (const size_t i : indices)
        ordenadas.push_back(std::move(m_filas[i]));
    m_filas = std::move(ordenadas);
}

TotalesReporteAlquileres ReporteAlquileres::totales() const
{
    TotalesReporteAlquileres t;
    // Pending reports print only the total, pagado and honorarios sums.
    for (const FilaReporteAlquileres &f : m_filas) {
        t.total += f.monto_total;
        t.pagado += f.monto_pagado;
        t.debe += f.monto_debe;
        t.neto += f.neto;
        t.iva += f.impuesto;
        t.honorarios += f.comision;
        t.liquidacionPropietario += f.liquidacion_propietario;
    }
    return t;
}

QString ReporteAlquileres::titulo() const
{
    // Indexed by the enum's integer value, so these four names must keep TipoReporteAlquileres's
    // order.
    static const char *const nombres[] = {"Alquileres devengados - Todos", "Alquileres devengados - Adeudados",
                                          "Alquileres devengados - Cobrados",
                                          "Alquileres devengados - Cobrados - Pendientes de pago"};
    return QString::fromUtf8(nombres[static_cast<int>(m_tipo)]) + QStringLiteral(" (") +
           MesAbreviadoAnio(m_parametros.fechainicio) + QStringLiteral(" - ") + MesAbreviadoAnio(m_parametros.fechafin) +
           QLatin1Char(')');
}

}  // namespace tenvora

namespace tenvora {

namespace {

QString importe(const QString &simbolo, Monto m)
{
    // Full two-decimal text for each row; with no symbol the amount stands alone, without a
    // leading blank.
    return simbolo.isEmpty() ? m.texto(2) : simbolo + QLatin1Char(' ') + m.texto(2);
}

QString total(const QString &simbolo, Monto m)
{
    // Totals use the rounded short form instead of texto(2).
    return simbolo.isEmpty() ? textoCorto(m) : simbolo + QLatin1Char(' ') + textoCorto(m);
}

QString conLinea(const QString &primera, bool agregar, const QString &segunda)
{
    return agregar ? primera + QLatin1Char('\n') + segunda : primera;
}

// The address as printed: 32 characters, "..." when it was longer.
QString direccionImpresa(const FilaReporteAlquileres &f)
{
    // A 40-character address prints as its first 32 plus "...", 35 in all; one of exactly 32
    // prints whole.
    return f.direccionCompleta.size() > kLargoNombres ? f.direccion() + QStringLiteral("...") : f.direccion();
}

// Twelve columns, matching the twelve cells of each devengados row and of its totals line, in the
// same order; changing one side means changing the other.
std::vector<ColumnaInforme> columnasDevengados()
{
    const auto monto = [](const char *titulo, double ancho) {
        return ColumnaInforme{QString::fromUtf8(titulo), ancho, Qt::AlignRight};
    };
    // The total's column also holds the desglose below it.
    return {{QStringLiteral("Carpeta"), 12},
            {QStringLiteral("Inmueble / Propietario"), 44},
            {QStringLiteral("Inquilino / Teléfono"), 34},
            {QStringLiteral("Mes / Cuota"), 20, Qt::AlignHCenter},
            monto("Monto Total", 46),
            monto("Pagado", 22),
            monto("Debe", 22),
            {QStringLiteral("Fac."), 9, Qt::AlignHCenter},
            monto("Neto", 20),
            monto("IVA", 18),
            monto("Honorarios", 20),
            monto("Liq. al\nPropietario", 34)};
}

// Eight columns, matched to the eight cells of a pending row; month and cuota get separate columns
// here.
std::vector<ColumnaInforme> columnasPendientes()
{
    return {{QStringLiteral("Carpeta"), 14},
            {QStringLiteral("Inmueble / Propietario"), 50},
            {QStringLiteral("Inquilino"), 44},
            {QStringLiteral("Mes"), 16, Qt::AlignHCenter},
            {QStringLiteral("Cuota"), 10, Qt::AlignHCenter},
            {QStringLiteral("Monto Total"), 36, Qt::AlignRight},
            {QStringLiteral("Pagado"), 24, Qt::AlignRight},
            {QStringLiteral("Honorarios"), 24, Qt::AlignRight}};
}

// The report's rows as the banded report reads them: two lines each, cells
// built only for the pages drawn.
class FuenteReporteAlquileres : public FuenteInforme {
public:
    // Keeps only a reference, so the ReporteAlquileres must outlive any InformeBandas holding this
    // source.
    explicit FuenteReporteAlquileres(const ReporteAlquileres &reporte) : m_reporte(reporte) {}

    int cantidadFilas() const override { return static_cast<int>(m_reporte.filas().size()); }
    // Two lines for every row, matching the paired values its cells hold.
    int lineasFila(int) const override { return 2; }

    QStringList celdas(int fila) const override
    {
        const FilaReporteAlquileres &f = m_reporte.filas().at(static_cast<size_t>(fila));
        const QString &s = m_reporte.simbolo();
        const QString carpeta = f.codigo_interno + QLatin1Char('\n') + f.codigo_interno_2;
        const QString inmueble = direccionImpresa(f) + QLatin1Char('\n') + f.nombre_propietario;
        // The breakdown line is added only when punitorios, additions or discounts are non-zero.
        const QString totalMes = conLinea(importe(s, f.monto_total), f.conDesglose(), f.desglose());
        if (pendientes()) {
            return {carpeta,
                    inmueble,
                    f.nombre_inquilino + QLatin1Char('\n') + f.telefono_inquilino,
                    MesAbreviadoAnio(f.mes_pago),
                    QString::number(f.cuota),
                    totalMes,
                    importe(s, f.monto_pagado),
                    importe(s, f.comision)};
        }
        // Month and cuota share one cell here, and the owner's amount gets its breakdown line
        // under the same rule as the tenant's.
        return {carpeta,
                inmueble,
                f.nombre_inquilino + QLatin1Char('\n') + f.telefono_inquilino,
                MesAbreviadoAnio(f.mes_pago) + QLatin1Char('\n') + QString::number(f.cuota),
                totalMes,
                importe(s, f.monto_pagado),
                importe(s, f.monto_debe),
                LetraTipoFactura(f.tipo_factura_honorarios),
                importe(s, f.neto),
                importe(s, f.impuesto),
                importe(s, f.comision),
                conLinea(importe(s, f.liquidacion_propietario), f.conDesglosePropietario(), f.desglose_propietario())};
    }

    QStringList resumen() const override
    {
        // Totals are summed anew on every call, as are the cells.
        const TotalesReporteAlquileres t = m_reporte.totales();
        const QString &s = m_reporte.simbolo();
        const QString titulo = QStringLiteral("Totales:");
        if (pendientes())
            return {titulo, {}, {}, {}, {}, total(s, t.total), total(s, t.pagado), total(s, t.honorarios)};
        return {titulo,           {},
                {},               {},
                total(s, t.total), total(s, t.pagado),
                total(s, t.debe), {},
                total(s, t.neto), total(s, t.iva),
                total(s, t.honorarios), total(s, t.liquidacionPropietario)};
    }

private:
    bool pendientes() const { return m_reporte.tipo() == TipoReporteAlquileres::PendientesPropietario; }
    const ReporteAlquileres &m_reporte;
};

}  // namespace

std::unique_ptr<InformeBandas> ReporteAlquileres::informe(EncabezadoInforme encabezado) const
{
    // The caller's header keeps everything but its title, which is always set to the report's.
    encabezado.titulo = titulo();
    OpcionesInforme opciones;
    opciones.papelMm = kPapelA4ApaisadoMm;
    opciones.fuenteDetalle.puntos = 7.5;
    const bool pendientes = m_tipo == TipoReporteAlquileres::PendientesPropietario;
    return std::make_unique<InformeBandas>(std::move(encabezado), pendientes ? columnasPendientes() : columnasDevengados(),
                                           std::make_shared<FuenteReporteAlquileres>(*this), opciones);
}

TablaLista ReporteAlquileres::tabla() const
{
    const bool pendientes = m_tipo == TipoReporteAlquileres::PendientesPropietario;
    const QStringList comunes = {QStringLiteral("Carpeta"), QStringLiteral("Código Int."), QStringLiteral("Inmueble"),
                                 QStringLiteral("Propietario"), QStringLiteral("Inquilino"), QStringLiteral("Teléfono"),
                                 QStringLiteral("Mes"), QStringLiteral("Cuota"), QStringLiteral("Monto Total"),
                                 QStringLiteral("Desglose"), QStringLiteral("Pagado")};
    // Pending lists get 12 columns and the others 18; each row below and the totals line add cells
    // in the same order.
    TablaLista t = TablaLista::conTitulos(
        pendientes ? comunes + QStringList{QStringLiteral("Honorarios")}
                   : comunes + QStringList{QStringLiteral("Debe"), QStringLiteral("Fac."), QStringLiteral("Neto"),
                                           QStringLiteral("IVA"), QStringLiteral("Honorarios"),
                                           QStringLiteral("Liq. al Propietario"),
                                           QStringLiteral("Desglose Propietario")});
    for (const FilaReporteAlquileres &f : m_filas) {
        // Amounts use full texto(2) rather than the short form, and the address is cut to 32
        // characters without the printed "...".
        QStringList fila = {f.codigo_interno,
                            f.codigo_interno_2,
                            f.direccion(),
                            f.nombre_propietario,
                            f.nombre_inquilino,
                            f.telefono_inquilino,
                            MesAbreviadoAnio(f.mes_pago),
                            QString::number(f.cuota),
                            f.monto_total.texto(2),
                            f.conDesglose() ? f.desglose() : QString(),
                            f.monto_pagado.texto(2)};
        if (pendientes)
            fila << f.comision.texto(2);
        else
            fila << f.monto_debe.texto(2) << LetraTipoFactura(f.tipo_factura_honorarios) << f.neto.texto(2)
                 << f.impuesto.texto(2) << f.comision.texto(2) << f.liquidacion_propietario.texto(2)
                 << (f.conDesglosePropietario() ? f.desglose_propietario() : QString());
        t.filas.push_back(fila);
    }
    const TotalesReporteAlquileres s = totales();
    QStringList linea = {QStringLiteral("Totales:"), {}, {}, {}, {}, {}, {}, {}, s.total.texto(2), {}, s.pagado.texto(2)};
    if (pendientes)
        linea << s.honorarios.texto(2);
    else
        linea << s.debe.texto(2) << QString() << s.neto.texto(2) << s.iva.texto(2) << s.honorarios.texto(2)
              << s.liquidacionPropietario.texto(2) << QString();
    // The totals line goes in as the last ordinary row, so anything reading t.filas sees it as
    // data.
    t.filas.push_back(linea);
    return t;
}

}  // namespace tenvora
