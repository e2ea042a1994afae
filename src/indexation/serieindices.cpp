/*
 * Loads one index series from its table into a date-ordered vector and derives from it the
 * coefficient that updates a rent. SerieIndices keeps the rounded values and the exact-date
 * lookup, and builds the detail and missing-value texts from the virtual getIndicesConFecha and
 * fechasFaltantes. TListaICL divides two daily levels, SerieMensual walks the calendar months of a
 * range, and TListaCP and TListaIPC multiply those months' values. CargarSerie picks the subclass
 * for a TipoIndice, and kDescripciones supplies each kind's table, names, decimals and screen
 * texts.
 */
#include "indexation/serieindices.h"

#include "core/basedatos.h"
#include "core/fechas.h"
#include "core/monto.h"

#include <QLocale>
#include <QSqlQuery>

#include <algorithm>
#include <stdexcept>

namespace tenvora {

namespace {

// One entry per series, searched linearly by Serie and SerieDeSigla. decimales is 2 for ICL and 4
// for the monthly series and sets the rounding used when loading.
const std::array<DescripcionSerie, 3> kDescripciones = {{
    {TipoIndice::ICL, QStringLiteral("indice_contratos_locacion"), QStringLiteral("ICL"), QStringLiteral("ICL"), 2, false,
     QStringLiteral("Índice: Contratos de Locación (ICL)"),
     QStringLiteral("Nuevo periodo para contrato - Índice Contrato Locación (ICL)"),
     QStringLiteral("  * ICL - (Índice Contratos Locacion)")},
    {TipoIndice::CasaPropia, QStringLiteral("indice_casa_propia"), QStringLiteral("Casa Propia"), QStringLiteral("CP"), 4,
     true, QStringLiteral("Índice: Casa Propia (CP)"),
     QStringLiteral("Nuevo periodo para contrato - Índice Casa Propia (CP)"), QStringLiteral("  * CP - (Casa Propia)")},
    {TipoIndice::IPC, QStringLiteral("indice_precios_consumidor"), QStringLiteral("IPC"), QStringLiteral("IPC"), 4, true,
     QStringLiteral("Índice: Precios al Consumidor (IPC)"),
     QStringLiteral("Nuevo periodo para contrato - Índice Precios Consumidor (IPC)"),
     QStringLiteral("  * IPC - (Índice Precios Consumidor)")},
}};

// Turns a yyyymm period into the yyyymm01 key that monthly values are stored under.
QString primeroDelMes(const QString &periodo)
{
    return periodo + QStringLiteral("01");
}

}  // namespace

bool EsSerieIndices(TipoIndice tipo)
{
    return std::find(kSeriesIndices.begin(), kSeriesIndices.end(), tipo) != kSeriesIndices.end();
}

const DescripcionSerie &Serie(TipoIndice tipo)
{
    for (const DescripcionSerie &d : kDescripciones)
        if (d.tipo == tipo)
            return d;
    // Ninguno, or any code without an entry, reaches this throw.
    throw std::invalid_argument("no es una serie de índices");
}

std::optional<TipoIndice> SerieDeSigla(const QString &sigla)
{
    for (const DescripcionSerie &d : kDescripciones)
        if (d.sigla.compare(sigla, Qt::CaseInsensitive) == 0)
            return d.tipo;
    return std::nullopt;
}

QString TextoValorIndice(double valor)
{
    // QString::number does not use the locale, so the decimal separator is always a full stop. The
    // FloatingPointShortest precision asks for the shortest text that reads back as the same
    // double.
    return QString::number(valor, 'f', QLocale::FloatingPointShortest);
}

QString TextoVariacion(double porcentaje)
{
    // Adding 0.0 turns a rounded -0 into 0.
    return TextoValorIndice(RedondearDecimales(2, porcentaje) + 0.0) + QStringLiteral(" %");
}

SerieIndices::SerieIndices(BaseDatos &db, TipoIndice tipo) : m_tipo(tipo)
{
    // printf rounds in SQLite, on the stored value, before any computation sees it.
    const DescripcionSerie &d = Serie(tipo);
    // The first arg fills the printf precision, giving '%.2f' for ICL, so a stored 123.456 is read
    // as 123.46. The second arg inserts the table name from kDescripciones.
    db.recorrer(QStringLiteral("SELECT id, fecha, printf('%.%1f', valor) FROM %2 ORDER BY fecha")
                    .arg(d.decimales)
                    .arg(d.tabla),
                {}, [this](const QSqlQuery &q) {
                    m_lista.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString().toDouble()});
                });
}

const TIndice *SerieIndices::buscar(const QString &fecha) const
{
    // Binary search; it relies on m_lista being ordered by fecha, which the loading query's ORDER
    // BY gives. yyyymmdd texts sort the same as dates. Only an exact date match counts.
    const auto i = std::lower_bound(m_lista.begin(), m_lista.end(), fecha,
                                    [](const TIndice &indice, const QString &f) { return indice.fecha < f; });
    return i != m_lista.end() && i->fecha == fecha ? &*i : nullptr;
}

double SerieIndices::getValor(const QString &fecha) const
{
    const TIndice *indice = buscar(fecha);
    // 0 doubles as "no value", which the coefficient computations treat as missing.
    return indice ? indice->valor : 0;
}

double SerieIndices::getIndice(const QString &fecha) const
{
    return RedondearDecimales(6, getValor(fecha));
}

QString SerieIndices::getIndicesConFechaString(const QString &fechaOrigen, const QString &fechaFin) const
{
    QStringList lineas;
    // Each pair is a date and the value the subclass used for it.
    for (const auto &[fecha, valor] : getIndicesConFecha(fechaOrigen, fechaFin))
        lineas << QStringLiteral("(") + FechaDDMMAAAA(fecha) + QStringLiteral(" : ") + TextoValorIndice(valor) +
                      QStringLiteral(")");
    return lineas.join(QStringLiteral("\r\n"));
}

QString SerieIndices::textoDetalle(const QString &fechaOrigen, const QString &fechaFin) const
{
    // Both ends are shown through getIndice even when the series lacks them, in which case they
    // read 0.
    return QStringLiteral("Índices considerados entre fechas \r\n") + QStringLiteral("Desde: ") +
           FechaDDMMAAAA(fechaOrigen) + QStringLiteral(" - Índice: ") + TextoValorIndice(getIndice(fechaOrigen)) +
           QStringLiteral("\r\n") + QStringLiteral("Hasta: ") + FechaDDMMAAAA(fechaFin) + QStringLiteral(" - Índice: ") +
           TextoValorIndice(getIndice(fechaFin)) + QStringLiteral("\r\n") + QStringLiteral("\r\n") +
           QStringLiteral("Índices usados: ") + QStringLiteral("\r\n") + getIndicesConFechaString(fechaOrigen, fechaFin);
}

QString SerieIndices::textoFaltantes(const QString &fechaOrigen, const QString &fechaFin) const
{
    const QStringList faltantes = fechasFaltantes(fechaOrigen, fechaFin);
    QStringList fechas;
    for (const QString &fecha : faltantes)
        fechas << FechaDDMMAAAA(fecha);
    const QString nombre = descripcion().nombre;
    // One missing date gets the singular wording, and several are joined with commas.
    if (fechas.size() == 1)
        return QStringLiteral("falta el valor del índice %1 del %2").arg(nombre, fechas.first());
    if (fechas.size() > 1)
        return QStringLiteral("faltan los valores del índice %1 de: %2").arg(nombre, fechas.join(QStringLiteral(", ")));
    return {};
}

QString SerieIndices::getUltimaFecha() const
{
    return m_lista.empty() ? QString() : m_lista.back().fecha;
}

double TListaICL::getIndiceCalculado(const QString &fechaOrigen, const QString &fechaFin) const
{
    const double origen = getValor(fechaOrigen);
    // With origen 1.50 and fin 1.80 the result is 1.2. A missing origin returns 0 instead of
    // dividing by zero, and a missing end gives a 0 ratio.
    if (origen == 0)
        return 0;
    return RedondearDecimales(6, getValor(fechaFin) / origen);
}

std::vector<std::pair<QString, double>> TListaICL::getIndicesConFecha(const QString &fechaOrigen,
                                                                      const QString &fechaFin) const
{
    return {{fechaOrigen, getValor(fechaOrigen)}, {fechaFin, getValor(fechaFin)}};
}

QStringList TListaICL::fechasFaltantes(const QString &fechaOrigen, const QString &fechaFin) const
{
    QStringList faltantes;
    // The contains check keeps a date listed once when origen and fin are the same day.
    for (const QString &fecha : {fechaOrigen, fechaFin})
        if (!contiene(fecha) && !faltantes.contains(fecha))
            faltantes << fecha;
    return faltantes;
}

QStringList SerieMensual::meses(const QString &fechaOrigen, const QString &fechaFin)
{
    QStringList lista;
    const QString ultimo = PeriodoDeFecha(fechaFin);
    SumarMesesPeriodo(ultimo, 0);  // a fechaFin that is no date raises here
    // The loop compares yyyymm texts. 20230415 to 20230601 gives 20230401, 20230501 and 20230601,
    // and an origin month after the end gives no months.
    for (QString p = PeriodoDeFecha(fechaOrigen); p <= ultimo; p = SumarMesesPeriodo(p, 1))
        lista << primeroDelMes(p);
    return lista;
}

std::vector<std::pair<QString, double>> SerieMensual::getIndicesConFecha(const QString &fechaOrigen,
                                                                         const QString &fechaFin) const
{
    std::vector<std::pair<QString, double>> indices;
    for (const QString &mes : meses(fechaOrigen, fechaFin))
        indices.emplace_back(mes, getIndice(mes));
    return indices;
}

QStringList SerieMensual::fechasFaltantes(const QString &fechaOrigen, const QString &fechaFin) const
{
    QStringList faltantes;
    for (const QString &mes : meses(fechaOrigen, fechaFin))
        if (!contiene(mes))
            faltantes << mes;
    return faltantes;
}

double TListaCP::getIndiceCalculado(const QString &fechaOrigen, const QString &fechaFin) const
{
    double producto = 1;
    // A missing month reads 0 and turns the whole product into 0. 1.02 and 1.03 give 1.0506.
    for (const QString &mes : meses(fechaOrigen, fechaFin))
        producto *= getIndice(mes);
    return RedondearDecimales(6, producto);
}

double TListaIPC::getIndiceCalculado(const QString &fechaOrigen, const QString &fechaFin) const
{
    double producto = 1;
    for (const QString &mes : meses(fechaOrigen, fechaFin)) {
        // The explicit check is needed here because a missing month would otherwise read as 0 %
        // and contribute a factor of 1. Values of 2 and 3 give 1.02 × 1.03 = 1.0506.
        if (!contiene(mes))
            return 0;
        producto *= 1 + getIndice(mes) / 100;
    }
    return producto;
}

std::unique_ptr<SerieIndices> CargarSerie(BaseDatos &db, TipoIndice tipo)
{
    switch (tipo) {
    // Each series kind maps to its own subclass, and each subclass passes its own TipoIndice to
    // the base constructor.
    case TipoIndice::ICL: return std::make_unique<TListaICL>(db);
    case TipoIndice::CasaPropia: return std::make_unique<TListaCP>(db);
    case TipoIndice::IPC: return std::make_unique<TListaIPC>(db);
    case TipoIndice::Ninguno: break;
    }
    // Ninguno, or a code outside the enumerators, raises.
    throw std::invalid_argument("no es una serie de índices");
}

std::vector<TIndice> ValoresGuardados(BaseDatos &db, TipoIndice tipo, const QString &desde, const QString &hasta)
{
    std::vector<TIndice> valores;
    // Unlike the constructor's query, values come back unrounded. An empty hasta becomes 99999999,
    // which is above every yyyymmdd date.
    db.recorrer(QStringLiteral("SELECT id, fecha, valor FROM %1 WHERE fecha >= :desde AND fecha <= :hasta ORDER BY fecha")
                    .arg(Serie(tipo).tabla),
                {{QStringLiteral(":desde"), desde},
                 {QStringLiteral(":hasta"), hasta.isEmpty() ? QStringLiteral("99999999") : hasta}},
                [&](const QSqlQuery &q) {
                    valores.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble()});
                });
    return valores;
}

}  // namespace tenvora
