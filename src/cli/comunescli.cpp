/*
 * Shared argument checks for the commands: record numbers and yyyymm periods are read from text,
 * and contracts are checked to exist. Malformed text throws ErrorUso, while a record that is not
 * in the database throws ErrorRechazo with its number.
 */
#include "cli/comunescli.h"

#include "core/basedatos.h"

#include <QRegularExpression>

namespace tenvora {

qint64 NumeroDeArgumento(const QString &texto, const QString &que)
{
    bool ok = false;
    // On any text that is not a whole 64-bit integer, ok stays false; que then names the record in
    // the usage message.
    const qint64 id = texto.toLongLong(&ok);
    if (!ok)
        throw ErrorUso(QStringLiteral("El número de %1 debe ser un entero: \"%2\".").arg(que, texto));
    return id;
}

qint64 IdContratoDeArgumento(const QString &texto)
{
    return NumeroDeArgumento(texto, QStringLiteral("contrato"));
}

QString PeriodoDeArgumento(const QString &texto)
{
    // The pattern is four digits, then a month from 01 to 12. For example, "202412" passes and
    // "202413" or "2024-12" fail. The text is returned unchanged.
    static const QRegularExpression forma(QStringLiteral("^\\d{4}(0[1-9]|1[0-2])$"));
    if (!forma.match(texto).hasMatch())
        throw ErrorUso(QStringLiteral("El período debe tener el formato aaaamm: \"%1\".").arg(texto));
    return texto;
}

void ComprobarContrato(BaseDatos &db, qint64 idcontrato)
{
    // An invalid value means the query found no row.
    if (!db.valor(QStringLiteral("SELECT 1 FROM contratos WHERE id = :id"), {{QStringLiteral(":id"), idcontrato}}).isValid())
        throw ErrorRechazo(QStringLiteral("No existe el contrato %1.").arg(idcontrato));
}

}  // namespace tenvora
