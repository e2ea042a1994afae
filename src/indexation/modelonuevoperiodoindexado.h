#pragma once

#include "core/tablalista.h"
#include "indexation/contratosindexables.h"
#include "indexation/partescontrato.h"
#include "indexation/propuestaindexacion.h"
#include "records/contrato.h"

#include <QString>

#include <optional>

namespace tenvora {

class Avisador;
class BaseDatos;

// The screen "Nuevo periodo para contrato - ..." without its window: the
// contract and its parties, its ranges so far with the proposed one last,
// and what "Aceptar" and "Cancelar" do. The series is read when the model is
// loaded; nothing is written before "Aceptar". tenvora-cli drives the same
// object.
class ModeloNuevoPeriodoIndexado {
public:
    static inline const QString kNotaColor = QStringLiteral("El último periodo de color será generado si continua adelante.");
    static inline const QString kNotaDobleClick =
        QStringLiteral("* Información extra haciendo doble click sobre el último periodo.");

    // The contract with its state and, when it is ready, its proposal. Empty
    // when there is no such contract; raises ErrorConversion when its dates
    // cannot make periods or its new rent does not fit a range.
    static std::optional<ModeloNuevoPeriodoIndexado> cargar(BaseDatos &db, qint64 idcontrato);

    const TContrato &contrato() const { return m_contrato; }
    const PartesContrato &partes() const { return m_partes; }
    EstadoIndexacion estado() const { return m_estado; }
    // Why no new range is proposed; empty when one is.
    QString motivo() const;
    const std::optional<PropuestaIndexacion> &propuesta() const { return m_propuesta; }

    QString titulo() const;      // by the contract's series
    QString tipoIndice() const;  // "ICL", "Casa Propia", "IPC"
    QString frecuencia() const;  // "12 meses"
    // "Periodos Actuales + Próximo": one row per range, the proposal last.
    TablaLista periodos() const;

    // "Aceptar": writes the new range and returns true, or tells why not
    // (a missing index value, say) and returns false.
    bool aceptar(BaseDatos &db, Avisador &avisador) const;
    // "Cancelar": true when the user confirms leaving the contract as it is.
    bool cancelar(Avisador &avisador) const;
    QString preguntaCancelar() const;

private:
    TContrato m_contrato;
    PartesContrato m_partes;
    EstadoIndexacion m_estado = EstadoIndexacion::SinIndice;
    std::optional<PropuestaIndexacion> m_propuesta;
};

}  // namespace tenvora
