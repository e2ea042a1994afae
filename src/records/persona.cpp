#include "records/persona.h"

#include <QStringList>

namespace tenvora {

QString TPersona::getNombreCompleto() const
{
    return (nombre + QLatin1Char(' ') + apellido).trimmed();
}

QString TPersona::getApellidoNombre(const QString &separador) const
{
    return (apellido + separador + nombre).trimmed();
}

QString TPersona::getBancoYCuenta() const
{
    return (banco + QLatin1Char(' ') + cta_bancaria).trimmed();
}

QString TPersona::nombreTipo(int idtipopersona)
{
    switch (idtipopersona) {
    case Propietario:
        return QStringLiteral("Propietario");
    case Inquilino:
        return QStringLiteral("Inquilino");
    case Garante:
        return QStringLiteral("Garante");
    default:
        return {};
    }
}

const QStringList &TPersona::condicionesIVA()
{
    static const QStringList condiciones{QStringLiteral("Responsable Inscripto"),
                                         QStringLiteral("Responsable Monotributo"),
                                         QStringLiteral("Consumidor Final"), QStringLiteral("Exento")};
    return condiciones;
}

}  // namespace tenvora
