/*
 * Validates the typed boxes and then projects a rent under one index series as numbered rows. Each
 * row holds the date, the change against the row before, the amount and the values used. calcular
 * stops at the first failed check, then dispatches on the series type to one of three helpers,
 * which all append through agregar into the same Resultado.
 */
#include "indexation/calculadoraindexacion.h"

#include "core/entradas.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/numeros.h"
#include "indexation/montoindexado.h"
#include "indexation/serieindices.h"

namespace tenvora {

namespace {

using Fila = CalculadoraIndexacion::Fila;
using Resultado = CalculadoraIndexacion::Resultado;

// Gives the yyyymmdd text of the first day of the date's month, the form the Casa Propia and IPC
// ranges use.
QString primeroDelMes(const QDate &fecha)
{
    return FechaGuardada(QDate(fecha.year(), fecha.month(), 1));
}

// Appends a row numbered after the last one, its change measured against it.
void agregar(std::vector<Fila> &filas, const QDate &fecha, Monto monto, QString detalle)
{
    // The first row has no row before it, so its change is 0. Later changes are rounded to two
    // decimals, and each row is numbered by the vector's new size.
    const double variacion = filas.empty() ? 0 : PorcentajeVariacion(monto.aDouble(), filas.back().monto.aDouble());
    filas.push_back({static_cast<int>(filas.size()) + 1, FechaGuardada(fecha), RedondearDecimales(2, variacion), monto,
                     std::move(detalle)});
}

void calcularICL(const SerieIndices &serie, const QDate &inicio, Monto inicial, const CalculadoraIndexacion::Datos &d,
                 const QDate &hoy, Resultado &r)
{
    agregar(r.filas, inicio, inicial, {});
    // The date moves on with every step, whether the step adds a row or not.
    QDate fecha = inicio;
    // The test runs before the date moves, so the last step can fall after today. For example, a
    // start of 01/03/2023 every 12 months with today 10/06/2024 computes 01/03/2024 and then
    // 01/03/2025; the second adds a row only if the series already gives a positive coefficient.
    for (int paso = 1; fecha < hoy; ++paso) {
        fecha = inicio.addMonths(paso * d.frecuencia);
        // Every range starts at the contract start and every amount is computed from the initial
        // rent, so the rows do not compound.
        const QString origen = FechaGuardada(inicio);
        const QString fin = FechaGuardada(d.mismoDia ? fecha : fecha.addDays(-1));
        const double coeficiente = serie.getIndiceCalculado(origen, fin);
        if (coeficiente > 0)
            agregar(r.filas, fecha, MontoIndexado(inicial, coeficiente), serie.textoDetalle(origen, fin));
    }
}

void calcularCP(const SerieIndices &serie, const QDate &inicio, Monto inicial, const CalculadoraIndexacion::Datos &d,
                Resultado &r)
{
    const QString ultima = serie.getUltimaFecha();
    QDate anterior;
    Monto monto = inicial;
    // There is no bound on paso. The loop ends only when the date turns invalid, the series stops
    // short of the update's month, or a coefficient is missing.
    for (int paso = 0;; ++paso) {
        const QDate fecha = inicio.addMonths(paso * d.frecuencia);
        if (!fecha.isValid() || ultima < primeroDelMes(fecha))
            return;
        if (paso == 0) {
            agregar(r.filas, fecha, monto, {});
        } else {
            // The range runs from the month after the previous update to the update's own month. A
            // start of 15/03/2023 every 3 months gives 20230401 to 20230601 for the first update.
            const QString origen = primeroDelMes(anterior.addMonths(1));
            const QString fin = primeroDelMes(fecha);
            const double coeficiente = serie.getIndiceCalculado(origen, fin);
            if (coeficiente <= 0) {
                r.aviso = QStringLiteral("El cálculo se detiene: ") + serie.textoFaltantes(origen, fin) + QLatin1Char('.');
                return;
            }
            monto = MontoIndexado(monto, coeficiente);
            agregar(r.filas, fecha, monto, serie.textoDetalle(origen, fin));
        }
        anterior = fecha;
    }
}

void calcularIPC(const SerieIndices &serie, const QDate &inicio, Monto inicial, const CalculadoraIndexacion::Datos &d,
                 const QDate &hoy, Resultado &r)
{
    const QString ultima = serie.getUltimaFecha();
    agregar(r.filas, inicio, inicial, {});
    Monto monto = inicial;
    QDate anterior = inicio;
    for (int paso = 1;; ++paso) {
        const QDate fecha = inicio.addMonths(paso * d.frecuencia);
        // With mesesAtras 1, a start of 10/03/2023 every 3 months gives a first update on
        // 10/06/2023 that uses 20230301 to 20230501. With mesesAtras 2, both ends move a month
        // earlier.
        const QString origen = primeroDelMes(anterior.addMonths(1 - d.mesesAtras));
        const QString fin = primeroDelMes(fecha.addMonths(-d.mesesAtras));
        if (fecha.addMonths(-1) >= hoy || ultima < fin)
            return;
        const double coeficiente = serie.getIndiceCalculado(origen, fin);
        if (coeficiente <= 0) {
            r.aviso = QStringLiteral("El cálculo se detiene: ") + serie.textoFaltantes(origen, fin) + QLatin1Char('.');
            return;
        }
        // The coefficient is applied even when it adds no row, so a coefficient of 1 or below
        // still changes the amount that later rows grow from.
        monto = MontoIndexado(monto, coeficiente);
        if (coeficiente > 1)
            agregar(r.filas, fecha, monto, serie.textoDetalle(origen, fin));
        // anterior also advances past hidden updates, so the next range never repeats their
        // months.
        anterior = fecha;
    }
}

}  // namespace

bool CalculadoraIndexacion::esFrecuenciaValida(int meses)
{
    for (const int f : {1, 2, 3, 4, 6, 12})
        if (meses == f)
            return true;
    return false;
}

CalculadoraIndexacion::Resultado CalculadoraIndexacion::calcular(const SerieIndices &serie, const Datos &datos,
                                                                 const QDate &hoy)
{
    Resultado r;
    std::optional<qint64> unidades;
    try {
        unidades = EnteroDeTexto(datos.monto.trimmed());
    } catch (const ErrorConversion &) {
    }
    // Text that is not a whole number leaves unidades empty. The bound is the largest whole number
    // of units whose scaled value fits within Monto::kMaximo.
    if (!unidades || *unidades > Monto::kMaximo.diezmilesimos() / Monto::kEscala) {
        r.error = kMontoInvalido;
        return r;
    }
    const QDate inicio = FechaDeTextoDDMMAAAA(datos.inicio.trimmed());
    // The length test demands the full dd/mm/yyyy form, so a date like 1/3/2023 is refused
    // whatever the parser makes of it.
    if (datos.inicio.trimmed().size() != 10 || !inicio.isValid()) {
        r.error = kFechaInvalida;
        return r;
    }
    if (hoy < inicio) {
        r.error = kFechaPosterior;
        return r;
    }
    if (!esFrecuenciaValida(datos.frecuencia)) {
        r.error = kFrecuenciaInvalida;
        return r;
    }
    if (datos.mesesAtras != 1 && datos.mesesAtras != 2) {
        r.error = kMesesAtrasInvalidos;
        return r;
    }
    const Monto inicial = Monto::desdeEntero(*unidades);
    try {
        switch (serie.descripcion().tipo) {
        case TipoIndice::ICL: calcularICL(serie, inicio, inicial, datos, hoy, r); break;
        case TipoIndice::CasaPropia: calcularCP(serie, inicio, inicial, datos, r); break;
        case TipoIndice::IPC: calcularIPC(serie, inicio, inicial, datos, hoy, r); break;
        case TipoIndice::Ninguno: break;
        }
    } catch (const ErrorConversion &e) {
        // A conversion error while computing discards every row already built and returns only its
        // message.
        return {e.mensaje(), {}, {}};
    }
    return r;
}

TablaLista CalculadoraIndexacion::tabla(const std::vector<Fila> &filas)
{
    TablaLista t;
    t.columnas = {{0, QStringLiteral("Periodo"), 90},
                  {1, QStringLiteral("Fecha"), 90},
                  {2, QStringLiteral("Actualización"), 100, kAlineacionDerecha},
                  {3, QStringLiteral("Monto"), 120, kAlineacionDerecha}};
    for (const Fila &f : filas)
        t.filas.push_back({QStringLiteral("Periodo %1").arg(f.periodo), FechaDDMMAAAA(f.fecha), TextoVariacion(f.variacion),
                           QStringLiteral("$ ") + f.monto.texto(0)});
    return t;
}

}  // namespace tenvora
