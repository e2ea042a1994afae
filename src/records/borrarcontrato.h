#pragma once

#include <QString>
#include <QtGlobal>

namespace tenvora {

class Avisador;
class BaseDatos;
class TDModule1;

// "Borrar Contrato" of the contract list.

// The question naming the contract's folder ("[sin codigo]" when it has none).
QString PreguntaEliminarContrato(const QString &codigoInterno);

// Why the contract cannot be deleted, as the message to show; empty when it
// can. Its settlements, receipts, vouchers and cash rows are the office's
// accounts and must keep their contract.
QString BloqueoBorrarContrato(BaseDatos &db, qint64 idcontrato);

// Asks, checks and deletes, in one transaction: the contract row, its rent
// ranges, services, alarm row and tasks (nothing else refers to them), and
// the audit row "Borrar Contrato. ID=<id> , <address>". True when deleted.
bool EliminarContrato(TDModule1 &modulo, Avisador &avisador, qint64 idcontrato);

inline const QString kContratoConMovimientos = QStringLiteral(
    "No se puede borrar, el contrato tiene liquidaciones, recibos o movimientos de caja registrados.");
inline const QString kContratoConArchivos =
    QStringLiteral("No se puede borrar, el contrato tiene archivos adjuntos.");

}  // namespace tenvora
