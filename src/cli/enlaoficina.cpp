#include "cli/enlaoficina.h"

#include <QRegularExpression>

namespace tenvora {

QString periodoArgumento(const QString &texto, const QString &que)
{
    static const QRegularExpression forma(QStringLiteral("^\\d{4}(0[1-9]|1[0-2])$"));
    if (!forma.match(texto).hasMatch())
        throw ErrorUso(QStringLiteral("%1 debe tener el formato aaaamm: \"%2\".").arg(que, texto));
    return texto;
}

}  // namespace tenvora
