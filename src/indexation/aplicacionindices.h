#pragma once

#include "records/codigoscontrato.h"

#include <QString>

#include <vector>

namespace tenvora {

class BaseDatos;
struct TOpcionesSistema;

// "Ver y Aplicar Índices" and the start-up notice: which series have
// contracts ready for a new range, among those the office uses (ICL with
// usa_icl_automatico, Casa Propia and IPC with usa_indexacion), in the
// order ICL, Casa Propia, IPC.
std::vector<TipoIndice> SeriesParaAplicar(BaseDatos &db, const TOpcionesSistema &opciones);

inline const QString kSinContratosParaAplicar =
    QStringLiteral("No se encuentran contratos en condiciones para aplicar índices");

// The start-up notice that lists the series with ready contracts.
QString TextoAvisoIndexacion(const std::vector<TipoIndice> &series);

}  // namespace tenvora
