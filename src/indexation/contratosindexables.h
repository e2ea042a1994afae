#pragma once

#include "records/contrato.h"

#include <QString>

#include <vector>

namespace tenvora {

class BaseDatos;
class SerieIndices;

// Where a contract stands for its next indexed rent range, the first reason
// that stops it in the order the checks run.
enum class EstadoIndexacion {
    Listo,            // ready: its next range can be proposed
    EnConflicto,      // ready, but its periods do not split into whole ranges: listed in red, skipped
    SinIndice,        // not updated by this series
    AnteriorALey,     // started before 01/07/2020
    Terminado,        // ended or rescinded before today
    SinFrecuencia,    // frecuencia_indexacion 0 or less
    SinRangos,        // no rent ranges, or a last range that names no period
    Completo,         // the ranges already cover every period
    SerieIncompleta,  // the series does not reach the new range yet
    RangoIncompleto,  // the last range is not frecuencia_indexacion instalments long
};

// The sentence that explains a state to the user.
QString TextoEstadoIndexacion(EstadoIndexacion estado, TipoIndice tipo);

// The range an indexation adds after the contract's last one: as many
// instalments as the frequency. Meaningful for a contract with ranges.
struct RangoNuevo {
    int cuotaDesde = 0;
    int cuotaHasta = 0;
};
RangoNuevo ProximoRango(const TContrato &contrato);

// Checks one contract against the series it names, as of today (Reloj).
// Raises ErrorConversion when a date it needs cannot be read.
EstadoIndexacion EvaluarIndexacion(const TContrato &contrato, const SerieIndices &serie);

// The contracts of one series that are ready for a new range, as the list
// "Indexación - ..." shows them, by contract id. A contract whose dates
// cannot make periods is left out.
class ContratosParaIndexar {
public:
    struct Fila {
        TContrato contrato;
        bool conflicto = false;  // listed in red and skipped
    };

    static ContratosParaIndexar buscar(BaseDatos &db, TipoIndice tipo);

    TipoIndice tipo() const { return m_tipo; }
    const std::vector<Fila> &filas() const { return m_filas; }
    int total() const { return static_cast<int>(m_filas.size()); }
    int enConflicto() const;
    int aProcesar() const { return total() - enConflicto(); }

private:
    TipoIndice m_tipo = TipoIndice::Ninguno;
    std::vector<Fila> m_filas;
};

// The contracts of that usa_icl code that are not ended today (Reloj): not
// past fecha_vencimiento and not rescinded before today; by id.
std::vector<qint64> ContratosNoTerminados(BaseDatos &db, TipoIndice tipo);

// Some contract of the series is ready for a new range (in conflict or not).
bool hayRegistrosPorAplicar(BaseDatos &db, TipoIndice tipo);

}  // namespace tenvora
