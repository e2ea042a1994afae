#pragma once

#include "records/contrato.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tenvora {

class BaseDatos;

// Loading contracts with their rent schedule (ranges in the order of their
// precios_alquiler rows) and their periods. A contract without ranges has an
// empty schedule. Raise ErrorConversion when the contract's dates cannot make
// periods, ErrorSql when the database fails.
std::optional<TContrato> obtenerContrato(BaseDatos &db, qint64 idcontrato);
// The contract with that folder code (the lowest id if several share it).
std::optional<TContrato> obtenerContratoPorCodigo(BaseDatos &db, const QString &codigoInterno);

// Replaces the contract's rent schedule: its precios_alquiler rows are
// deleted and the ranges written in list order, all in one transaction (the
// caller's, when it has one open), so a failure keeps the old schedule.
void GuardarMontosAlquiler(BaseDatos &db, qint64 idcontrato, const std::vector<TMontoAlquiler> &montos);

// Every contract with its schedule, read in two queries (contracts, then all
// ranges in contract order), for the contract list and whatever looks at
// many contracts. Periods are built when a contract is asked for, so one
// contract with unreadable dates fails only the action that asks for it.
class ContratosEnMemoria {
public:
    void cargar(BaseDatos &db);

    // A copy of the contract with its periods; empty when there is none with that id.
    std::optional<TContrato> ObtenerContratoMem(qint64 idcontrato) const;
    // The contract as read, without periods; null when there is none with that id.
    const TContrato *contratoSinPeriodos(qint64 idcontrato) const;
    std::vector<qint64> ids() const;
    // Every contract as read, by id, without periods (a list that must show
    // even a contract whose dates make none builds them itself).
    const std::vector<TContrato> &contratos() const { return m_contratos; }
    int cantidad() const { return static_cast<int>(m_contratos.size()); }

private:
    std::vector<TContrato> m_contratos;  // by id, without periods
};

}  // namespace tenvora
