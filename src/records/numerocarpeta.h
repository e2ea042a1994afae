#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tenvora {

class BaseDatos;

// The office's folder numbers (contratos.codigo_interno): digits, unique
// among contracts. Numbers from 9000 up are kept out of the automatic
// numbering; archived folders move to 100000 + n, 110000 + n ... 190000 + n.

inline constexpr int kPrimeraCarpetaManual = 9000;

// The next folder for a new contract: the largest number below 9000 plus
// one, 1 when there is none; nothing when the largest is already 8999.
std::optional<int> SugerirNumeroCarpeta(BaseDatos &db);

// Where folder n goes when a new contract takes its number: the largest of
// n + 100000, n + 110000 ... n + 190000 in use with its first two digits
// raised by one (110123 gives 120123); n + 100000 when none is in use.
QString NumeroArchivoCarpeta(BaseDatos &db, int n);

// A contract holding a folder number, as the conflict window describes it.
struct ContratoEnCarpeta {
    qint64 id = 0;
    QString codigo_interno;
    QString fecha_comienzo;     // yyyymmdd
    QString fecha_vencimiento;  // yyyymmdd
    QString inmueble;           // the property's full address
};

// The contracts other than `excluir` whose folder is exactly `codigo`, by id.
std::vector<ContratoEnCarpeta> ContratosConCarpeta(BaseDatos &db, const QString &codigo, qint64 excluir = 0);

// Digits only, at least one.
bool EsNumeroCarpeta(const QString &texto);

}  // namespace tenvora
