/*
 * Picks the index series whose contracts need applying and words the start-up notice for them;
 * SeriesParaAplicar's result feeds TextoAvisoIndexacion. Each enabled series costs a full contract
 * search through hayRegistrosPorAplicar, and a disabled series is never searched.
 */
#include "indexation/aplicacionindices.h"

#include "core/opcionessistema.h"
#include "indexation/contratosindexables.h"
#include "indexation/serieindices.h"

namespace tenvora {

std::vector<TipoIndice> SeriesParaAplicar(BaseDatos &db, const TOpcionesSistema &opciones)
{
    std::vector<TipoIndice> series;
    for (const TipoIndice tipo : kSeriesIndices) {
        const bool usada = tipo == TipoIndice::ICL ? opciones.usa_icl_automatico == 1 : opciones.usa_indexacion == 1;
        if (usada && hayRegistrosPorAplicar(db, tipo))
            series.push_back(tipo);
    }
    return series;
}

QString TextoAvisoIndexacion(const std::vector<TipoIndice> &series)
{
    // Lines end in \r\n, and each series adds its own lineaAviso line between the heading and the
    // closing sentence.
    QString texto = QStringLiteral("Atención:\r\n") + QStringLiteral("Hay contratos que deben generar nuevos periodos "
                                                                       "por indexación.") +
                    QStringLiteral("\r\n\r\n");
    for (const TipoIndice tipo : series)
        texto += Serie(tipo).lineaAviso + QStringLiteral("\r\n");
    return texto + QStringLiteral("\r\n") +
           QStringLiteral("La siguiente pantalla muestra aquellos que están en condiciones y deben aplicar el proceso.");
}

}  // namespace tenvora
