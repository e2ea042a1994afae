#pragma once

#include <QString>
#include <QVariant>

namespace tenvora {

// Street, number, floor and unit joined by blanks and trimmed, as lists and
// reports show a property.
QString DireccionCompleta(const QString &calle, const QString &numero, const QString &piso, const QString &depto);

// A rented property (table inmuebles). Further owners beyond the second are
// rows of personas_inmueble.
class TInmueble {
public:
    enum Clase { SinAsignar = 0, CasaVivienda = 1, Comercial = 2 };

    qint64 id = 0;
    qint64 idpropietario1 = 0;  // column idpropietario
    qint64 idpropietario2 = 0;  // 0 when none
    qint64 idadministracion = 0;
    QString calle;
    int numero = 0;  // a number typed with letters is kept as 0
    QString piso;
    QString depto;
    QString localidad;
    QString cp;
    QString tipoinmueble;
    int idclaseinmueble = SinAsignar;
    QString observaciones;

    QString getDireccionCalleNumero() const;
    QString getDireccionCompleta() const;
    // Street, number, floor and flat joined by blanks, trimmed; the number
    // as a query reads it (text or number).
    static QString direccionCompleta(const QString &calle, const QVariant &numero, const QString &piso,
                                     const QString &depto);
    QString getNombreClaseInmueble() const;
    static QString nombreClase(int idclaseinmueble);
    // The number box as stored: its whole number, 0 when it is not one.
    static int numeroDeTexto(const QString &texto);
};

}  // namespace tenvora
