#pragma once

#include "records/codigoscontrato.h"

#include <QString>

#include <functional>

namespace tenvora {

class BaseDatos;

// The index series the portal's operator keeps, copied into the local tables
// of the same names. Only dates after the newest local one travel; they are
// read in date order and one series is written in one local transaction, so
// a failed download leaves the series as it was and the next run starts
// again from the same date.
class DescargaIndices {
public:
    using Registro = std::function<void(const QString &linea)>;

    // The newest local fecha of the table; empty when it has no rows.
    static QString UltimaFechaIndice(BaseDatos &local, const QString &tabla);

    // Downloads the new values of one series; returns how many were added.
    // Logs "Actualización Indices - <tabla>" once when the server has new
    // rows. A server row whose date is not yyyymmdd refuses the whole series
    // (ErrorSincronizacion) and nothing is written.
    static int ActualizarIndice(BaseDatos &local, BaseDatos &portal, TipoIndice tipo, const Registro &registro);
};

}  // namespace tenvora
