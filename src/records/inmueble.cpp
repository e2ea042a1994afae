/*
 * Builds the text forms of a property's address and class, and reads the house-number box into the
 * integer that is stored.
 */
#include "records/inmueble.h"

#include <QStringList>

namespace tenvora {

QString DireccionCompleta(const QString &calle, const QString &numero, const QString &piso, const QString &depto)
{
    // Empty parts still take part in the join, so an empty floor between a number and a unit
    // leaves two blanks. trimmed only removes blanks at the two ends.
    return QStringList{calle, numero, piso, depto}.join(QLatin1Char(' ')).trimmed();
}

QString TInmueble::getDireccionCalleNumero() const
{
    // A number of 0 is printed as "0"; it is not left out.
    return (calle + QLatin1Char(' ') + QString::number(numero)).trimmed();
}

QString TInmueble::getDireccionCompleta() const
{
    return DireccionCompleta(calle, QString::number(numero), piso, depto);
}

QString TInmueble::direccionCompleta(const QString &calle, const QVariant &numero, const QString &piso,
                                     const QString &depto)
{
    TInmueble i;
    i.calle = calle;
    // The number goes through text, so a query value that arrives as text and one that arrives as
    // a number are read the same way. Text that is not a whole number becomes 0.
    i.numero = numeroDeTexto(numero.toString());
    i.piso = piso;
    i.depto = depto;
    return i.getDireccionCompleta();
}

QString TInmueble::getNombreClaseInmueble() const
{
    return nombreClase(idclaseinmueble);
}

QString TInmueble::nombreClase(int idclaseinmueble)
{
    switch (idclaseinmueble) {
    case CasaVivienda:
        return QStringLiteral("Casa/Vivienda");
    case Comercial:
        return QStringLiteral("Comercial");
    default:
        // Any code other than 1 or 2, including 0, gets this caption.
        return QStringLiteral("Sin Asignar");
    }
}

int TInmueble::numeroDeTexto(const QString &texto)
{
    bool ok = false;
    // Blanks around the number are accepted. A box with "12B" or an empty box fails toInt and
    // yields 0.
    const int numero = texto.trimmed().toInt(&ok);
    return ok ? numero : 0;
}

}  // namespace tenvora
