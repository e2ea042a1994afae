#pragma once

#include "records/campopersonalizadodata.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tenvora {

// One owner, tenant or guarantor (table personas). The CUIT is kept in the
// column apodo.
// "Apellido, Nombre" as lists and reports show a person; no separator when
// one of the two is empty.
QString ApellidoNombre(const QString &apellido, const QString &nombre,
                       const QString &separador = QStringLiteral(", "));

class TPersona {
public:
    enum Tipo { Propietario = 1, Inquilino = 2, Garante = 3 };

    qint64 id = 0;
    int idtipopersona = 0;
    QString nombre;
    QString apellido;
    QString dni;
    QString cuit;
    QString condicion_iva;
    QString email;
    QString fecha_cumpleanos;  // yyyymmdd, empty when unknown
    QString telefono_1;
    QString telefono_2;
    QString telefono_3;
    QString direccion;
    QString cp;
    QString ciudad;
    QString provincia;
    QString pais;
    QString banco;
    QString cta_bancaria;
    QString notas;
    QString contacto1;
    QString contacto2;
    QString contacto3;
    QString contacto1_telefono;
    QString contacto2_telefono;
    QString contacto3_telefono;
    std::vector<TCampoPersonalizadoData> camposPersonalizados;

    QString getNombreCompleto() const;                       // nombre apellido
    static QString nombreCompleto(const QString &nombre, const QString &apellido);
    QString getApellidoNombre(const QString &separador) const;  // apellido<sep>nombre
    QString getBancoYCuenta() const;

    // "Propietario", "Inquilino", "Garante"; empty for any other kind.
    static QString nombreTipo(int idtipopersona);
    // The four tax conditions a person can have, in the order they are offered.
    static const QStringList &condicionesIVA();
};

}  // namespace tenvora
