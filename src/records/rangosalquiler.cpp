/*
 * Keeps the contract's rent ranges in order and without gaps. agregar only appends a range that
 * starts right after the last one, modificar changes amounts but never instalments, and
 * quitarUltimo removes only from the end, after asking. filas builds the screen table and works
 * out each range's fee from its final price. guardar writes the ranges and then renumbers the
 * contract's settlements. preguntarUltimoPeriodo is static and works only on a saved contract.
 */
#include "records/rangosalquiler.h"

#include "core/avisador.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "records/cargacontratos.h"
#include "records/contrato.h"
#include "records/honorarios.h"
#include "records/renumeracioncuotas.h"
#include "records/textoseditorcontrato.h"

namespace tenvora {

RangosAlquiler::RangosAlquiler(std::vector<TMontoAlquiler> rangos, bool indexados)
    : m_rangos(std::move(rangos)), m_indexados(indexados)
{
}

int RangosAlquiler::desdeNuevo() const
{
    // Example: a last range covering instalments 1..12 gives 13; an empty list starts at
    // instalment 1.
    return m_rangos.empty() ? 1 : m_rangos.back().cuota_hasta + 1;
}

bool RangosAlquiler::agregar(const TMontoAlquiler &rango)
{
    // With an index set and one range present, puedeAgregar is false, so only the first range can
    // be entered. A range 13..12 fails the last check, while 13..13 (a single instalment) passes.
    if (!puedeAgregar() || rango.cuota_desde != desdeNuevo() || rango.cuota_hasta < rango.cuota_desde)
        return false;
    m_rangos.push_back(rango);
    return true;
}

bool RangosAlquiler::modificar(int fila, const TMontoAlquiler &montos)
{
    if (fila < 0 || fila >= static_cast<int>(m_rangos.size()))
        return false;
    // Only the three amounts are copied. The cuota_desde and cuota_hasta of montos are ignored, so
    // the ranges stay contiguous.
    TMontoAlquiler &r = m_rangos[static_cast<size_t>(fila)];
    r.monto_inicial = montos.monto_inicial;
    r.descuento = montos.descuento;
    r.precio = montos.precio;
    return true;
}

bool RangosAlquiler::quitarUltimo(Avisador &avisador)
{
    // The question is asked only when there is a range to drop; a "No" leaves the list as it was.
    if (m_rangos.empty() || !avisador.preguntar(TextosEditorContrato::kPreguntaQuitarRango))
        return false;
    m_rangos.pop_back();
    return true;
}

TablaLista RangosAlquiler::filas(const QString &simbolo, const std::optional<Monto> &montoAdmin,
                                 TipoMontoAdmin tipoMontoAdmin, TipoFactura tipoFactura) const
{
    TablaLista tabla;
    tabla.columnas = {
        {0, QStringLiteral("Inicio"), 80, 0},         {1, QStringLiteral("Fin"), 80, 0},
        {2, QStringLiteral("Monto Alquiler"), 110, 1}, {3, QStringLiteral("Descuento Alquiler"), 120, 1},
        {4, QStringLiteral("Monto Final"), 110, 1},    {5, QStringLiteral("Honorarios"), 100, 1},
    };
    const QString prefijo = simbolo + QLatin1Char(' ');
    for (const TMontoAlquiler &r : m_rangos) {
        QString honorarios;
        // The fee is worked out from the range's integer price turned into a Monto, with an empty
        // second amount, and shown with two decimals after the symbol.
        if (montoAdmin)
            honorarios = prefijo + CalcularHonorarios(tipoMontoAdmin, tipoFactura, Monto::desdeEntero(r.precio),
                                                      Monto(), *montoAdmin)
                                       .texto(2);
        tabla.filas.push_back({
            QStringLiteral("Cuota ") + QString::number(r.cuota_desde),
            QStringLiteral("Cuota ") + QString::number(r.cuota_hasta),
            prefijo + QString::number(r.monto_inicial),
            prefijo + QString::number(r.descuento),
            prefijo + QString::number(r.precio),
            honorarios,
        });
    }
    return tabla;
}

void RangosAlquiler::guardar(BaseDatos &db, qint64 idcontrato) const
{
    // The renumbering runs only after the schedule has been written, inside the same caller's
    // transaction.
    GuardarMontosAlquiler(db, idcontrato, m_rangos);
    RecalcularCuotas(db, idcontrato);
}

bool RangosAlquiler::preguntarUltimoPeriodo(const TContrato &guardado, Avisador &avisador)
{
    if (guardado.periodos.empty())
        return false;
    try {
        // getCantidadDias may raise ErrorConversion, which is taken as no question.
        // Short-circuiting means a last period of 2 days asks, while 0 or 4 days returns false
        // without asking.
        const int dias = guardado.periodos.back().getCantidadDias();
        return dias >= 1 && dias <= 3 &&
               avisador.preguntar(TextosEditorContrato::preguntaUltimoPeriodo(
                   dias, FechaDDMMAAAA(guardado.fecha_comienzo), FechaDDMMAAAA(guardado.fecha_vencimiento)));
    } catch (const ErrorConversion &) {
        return false;
    }
}

}  // namespace tenvora
