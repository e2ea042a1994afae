/*
 * Describes each index series and lists its stored values between two typed dates. buscar converts
 * both dd/mm/yyyy dates to the stored yyyymmdd form before reading, and each row turns the date
 * and value back into display form.
 */
#include "indexation/consultaindices.h"

#include "core/errorconversion.h"
#include "core/fechas.h"
#include "indexation/serieindices.h"

namespace tenvora {

namespace {

QString fechaGuardadaDe(const QString &texto)
{
    const QDate fecha = FechaDeTextoDDMMAAAA(texto.trimmed());
    // An invalid date throws instead of returning, so buscar reads nothing when either bound is
    // wrong, and the first date is checked first.
    if (!fecha.isValid())
        throw ErrorConversion(ConsultaIndices::kFechaInvalida);
    return FechaGuardada(fecha);
}

}  // namespace

QString ConsultaIndices::descripcion(TipoIndice tipo)
{
    switch (tipo) {
    case TipoIndice::ICL:
        return QStringLiteral("Índice para Contratos de Locación (ICL): un valor por día, publicado por el Banco "
                              "Central.\nEl alquiler se actualiza por el cociente entre el índice del día anterior a "
                              "la actualización y el del comienzo del contrato, aplicado al monto inicial.");
    case TipoIndice::CasaPropia:
        return QStringLiteral("Coeficiente Casa Propia: un coeficiente por mes.\nEl alquiler se actualiza "
                              "multiplicando el último monto por los coeficientes de los meses transcurridos.");
    case TipoIndice::IPC:
        return QStringLiteral("Índice de Precios al Consumidor (IPC): la variación de cada mes, en porcentaje.\nEl "
                              "alquiler se actualiza por la variación acumulada de los meses del periodo, con un mes "
                              "de atraso.");
    case TipoIndice::Ninguno:
        break;
    }
    // Ninguno, or any value outside the enum, gives an empty description.
    return {};
}

TablaLista ConsultaIndices::buscar(BaseDatos &db, TipoIndice tipo, const QString &desde, const QString &hasta)
{
    const QString inicio = fechaGuardadaDe(desde);
    const QString fin = fechaGuardadaDe(hasta);
    TablaLista tabla;
    tabla.columnas = {{0, QStringLiteral("Fecha"), 110}, {1, QStringLiteral("Valor del índice "), 140, kAlineacionDerecha}};
    // When no values match, the table keeps its columns and has no rows.
    for (const TIndice &indice : ValoresGuardados(db, tipo, inicio, fin))
        tabla.filas.push_back({FechaDDMMAAAA(indice.fecha), TextoValorIndice(indice.valor)});
    return tabla;
}

}  // namespace tenvora
