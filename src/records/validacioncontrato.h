#pragma once

#include "records/numerocarpeta.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace tenvora {

class Avisador;
class BaseDatos;
class TContrato;
struct CajasContrato;

// The folder conflict put to the user: another contract holds the number
// typed; `sugerencia` is the archive number proposed for it.
struct ConflictoCarpeta {
    ContratoEnCarpeta otro;
    QString sugerencia;
};
// Answers a folder conflict: the number the other contract moves to
// ("Aceptar sugerencia de cambio", possibly edited), nothing for "Cancelar".
using ResolverConflictoCarpeta = std::function<std::optional<QString>(const ConflictoCarpeta &)>;

// The other contract's new folder number, agreed in the conflict window.
struct RenombreCarpeta {
    qint64 idotro = 0;
    QString nuevo;
};

// What "Aceptar" checks: the boxes as typed and the contract they describe,
// whether it is a new one, and for a contract being edited the stored one
// with the months it had settled when it was opened.
struct ContratoAValidar {
    const CajasContrato &cajas;
    const TContrato &enPantalla;
    bool nuevo = false;
    const TContrato *original = nullptr;
    int liquidacionesAlAbrir = 0;
};

// The checks of "Aceptar", in their order: the folder number and the index
// frequency, the folder conflict (its window may free the number), the
// people, the property and the dates, the whole-month question of a new
// contract, the due day, prices, fees and deposit, and the renewal question
// of an edited contract. The first check that fails shows its message (or
// its question is answered to go back) and the rest are not made.
class ValidacionContrato {
public:
    ValidacionContrato(BaseDatos &db, ContratoAValidar contrato);

    // True when every check passes.
    bool aprobar(Avisador &avisador, const ResolverConflictoCarpeta &resolver);
    // After aprobar: the rename that frees the folder number, if one was agreed.
    const std::optional<RenombreCarpeta> &renombre() const { return m_renombre; }

private:
    std::optional<QString> fallaCarpeta() const;
    bool carpetaLibre(Avisador &avisador, const ResolverConflictoCarpeta &resolver);
    std::optional<QString> fallaPersonasYFechas() const;
    bool corregirMesEntero(Avisador &avisador) const;
    std::optional<QString> fallaPagoYMontos() const;
    bool confirmarRenovacion(Avisador &avisador) const;

    BaseDatos &m_db;
    ContratoAValidar m_contrato;
    std::optional<RenombreCarpeta> m_renombre;
};

}  // namespace tenvora
