/*
 * Derives a custom field's variable name from its label, blanks becoming underscores.
 */
#include "records/campopersonalizado.h"

namespace tenvora {

QString TCampoPersonalizado::VariableDeNombre(const QString &nombre)
{
    return nombre.trimmed().replace(QLatin1Char(' '), QLatin1Char('_'));
}

}  // namespace tenvora
