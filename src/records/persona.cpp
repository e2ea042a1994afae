/*
 * Builds the name, bank and kind texts of a person and holds the fixed list of tax conditions.
 */
#include "records/persona.h"

#include <QStringList>

namespace tenvora {

QString TPersona::getNombreCompleto() const
{
    return nombreCompleto(nombre, apellido);
}

QString TPersona::nombreCompleto(const QString &nombre, const QString &apellido)
{
    // Trimming drops the space when a part is empty: nombre "Ana" with no apellido gives "Ana".
    return (nombre + QLatin1Char(' ') + apellido).trimmed();
}

QString ApellidoNombre(const QString &apellido, const QString &nombre, const QString &separador)
{
    const QString a = apellido.trimmed();
    const QString n = nombre.trimmed();
    // Both parts are trimmed first, so a part made only of spaces also counts as empty.
    if (a.isEmpty() || n.isEmpty())
        return a + n;
    return a + separador + n;
}

QString TPersona::getApellidoNombre(const QString &separador) const
{
    return ApellidoNombre(apellido, nombre, separador);
}

QString TPersona::getBancoYCuenta() const
{
    // Same joining rule as the name: bank or account alone comes out without a stray space.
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
    // Built once on first call; every later call returns a reference to the same list.
    static const QStringList condiciones{QStringLiteral("Responsable Inscripto"),
                                         QStringLiteral("Responsable Monotributo"),
                                         QStringLiteral("Consumidor Final"), QStringLiteral("Exento")};
    return condiciones;
}

}  // namespace tenvora
