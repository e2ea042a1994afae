/*
 * Same yyyymm period check and contract existence check for the commands, but here the caller
 * names the value in the message. Malformed periods raise ErrorUso, and unknown contracts raise
 * ErrorRechazo.
 */
#include "cli/enlaoficina.h"

#include "core/basedatos.h"

#include <QRegularExpression>

namespace tenvora {

QString periodoArgumento(const QString &texto, const QString &que)
{
    // que opens the message, so it defaults to "El período". For example, "202400" fails because
    // month 00 is outside 01 to 12.
    static const QRegularExpression forma(QStringLiteral("^\\d{4}(0[1-9]|1[0-2])$"));
    if (!forma.match(texto).hasMatch())
        throw ErrorUso(QStringLiteral("%1 debe tener el formato aaaamm: \"%2\".").arg(que, texto));
    return texto;
}

void comprobarContrato(BaseDatos &db, qint64 idcontrato)
{
    if (!db.valor(QStringLiteral("SELECT 1 FROM contratos WHERE id = :id"), {{QStringLiteral(":id"), idcontrato}}).isValid())
        throw ErrorRechazo(QStringLiteral("No existe el contrato %1.").arg(idcontrato));
}

}  // namespace tenvora
