#pragma once

#include "documents/cifrasrecibo.h"

#include <QString>

namespace tenvora {

class Avisador;
class Documento;

// Every printed receipt leaves a PDF copy under the office folder, in
// recibos/<year>/, named by contract, party (1 tenant, 2 owner), row, month,
// today's date and time, the first 20 characters of the property's address
// (lower case, without the characters file names refuse, blanks as
// underscores) and the family: "12_1_40_202403_20240415_101500_av._córdoba_1234_3_ReciboT1.pdf".
// The name is relative to the office folder.
QString ArchivoPdfRecibo(qint64 idcontrato, int parte, qint64 idliquidacion, const QString &mes_pago,
                         const QString &direccion, FamiliaRecibo familia);

// Writes the copy and returns the name it took: the one given, or, when a
// copy of that name is already there (two receipts of one row in the same
// second), the same with "_2", "_3"... before the family's ending, so no
// copy replaces another. A copy that cannot be written is told (the receipt
// itself was printed) and an empty name returned; nothing is retried.
QString GuardarCopiaPdfRecibo(const Documento &documento, const QString &archivo, Avisador &avisador);

}  // namespace tenvora
