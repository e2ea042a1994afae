#pragma once

#include "core/tablalista.h"
#include "records/codigoscontrato.h"

#include <QString>

namespace tenvora {

class BaseDatos;

// The tab " Consultar Indices / Coeficientes " without its window: what
// each series is, and the stored values between two dates.
struct ConsultaIndices {
    static inline const QString kSinValores =
        QStringLiteral("No hay valores disponibles para el intervalo de fechas indicado");
    static inline const QString kFechaInvalida = QStringLiteral("La fecha ingresada no es válida");

    // The description panel of a series.
    static QString descripcion(TipoIndice tipo);
    // "Buscar": "Fecha" and "Valor del índice " of the values between two
    // display dates, both included, values as stored. Raises
    // ErrorConversion with kFechaInvalida for a date that is not one.
    static TablaLista buscar(BaseDatos &db, TipoIndice tipo, const QString &desde, const QString &hasta);
};

}  // namespace tenvora
