#pragma once

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "support/oficinaprueba.h"

#include <QString>

#include <gtest/gtest.h>

namespace tenvora::prueba {

// A current-schema office opened through the data module, as the editors
// use it, with small writers for the rows people and properties meet.
class OficinaPersonas : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(modulo.abrirArchivo(oficina.archivoBase(), &error)) << error.toStdString();
    }

    BaseDatos &db() { return modulo.db(); }

    qint64 persona(int tipo, const QString &nombre, const QString &apellido, const QString &dni = {},
                   const QString &cuit = {})
    {
        return db().insertar(QStringLiteral("INSERT INTO personas (idtipopersona, nombre, apellido, dni, apodo) "
                                            "VALUES (:tipo, :nombre, :apellido, :dni, :cuit)"),
                             {{QStringLiteral(":tipo"), tipo},
                              {QStringLiteral(":nombre"), nombre},
                              {QStringLiteral(":apellido"), apellido},
                              {QStringLiteral(":dni"), dni},
                              {QStringLiteral(":cuit"), cuit}});
    }

    qint64 campo(int tipo, const QString &nombre)
    {
        return db().insertar(QStringLiteral("INSERT INTO campos_personalizados (idtipopersona, nombre_campo, "
                                            "nombre_variable) VALUES (:tipo, :nombre, :nombre)"),
                             {{QStringLiteral(":tipo"), tipo}, {QStringLiteral(":nombre"), nombre}});
    }

    qint64 inmueble(qint64 idpropietario, const QString &calle, const QString &numero = QStringLiteral("100"),
                    qint64 idpropietario2 = 0)
    {
        return db().insertar(QStringLiteral("INSERT INTO inmuebles (idpropietario, idpropietario2, calle, numero, "
                                            "piso, depto) VALUES (:p1, :p2, :calle, :numero, '3', 'B')"),
                             {{QStringLiteral(":p1"), idpropietario},
                              {QStringLiteral(":p2"), idpropietario2},
                              {QStringLiteral(":calle"), calle},
                              {QStringLiteral(":numero"), numero}});
    }

    // A contract naming the person in one of its person columns.
    qint64 contratoCon(const QString &columna, qint64 idpersona, qint64 idinmueble = 0)
    {
        return db().insertar(QStringLiteral("INSERT INTO contratos (codigo_interno, idinmueble, %1) "
                                            "VALUES ('1', :inmueble, :id)")
                                 .arg(columna),
                             {{QStringLiteral(":inmueble"), idinmueble}, {QStringLiteral(":id"), idpersona}});
    }

    QStringList historial()
    {
        QStringList acciones;
        const Filas filas = db().consultar(QStringLiteral("SELECT accion FROM historial_acciones ORDER BY id"));
        for (int i = 0; i < filas.cantidad(); ++i)
            acciones << filas.valor(i, QStringLiteral("accion")).toString();
        return acciones;
    }

    qint64 contar(const QString &sql, const Parametros &parametros = {})
    {
        return db().valor(sql, parametros).toLongLong();
    }

    OficinaPrueba oficina{OficinaPrueba::Base::Actual};
    TDModule1 modulo;
};

// The same office with four owners, two of them with a CUIT.
class OficinaPropietarios : public OficinaPersonas {
protected:
    void SetUp() override
    {
        OficinaPersonas::SetUp();
        ana = persona(1, QStringLiteral("Ana"), QStringLiteral("Gómez"), {}, QStringLiteral("27111111117"));
        luis = persona(1, QStringLiteral("Luis"), QStringLiteral("Paz"));
        eva = persona(1, QStringLiteral("Eva"), QStringLiteral("Ruiz"), {}, QStringLiteral("20123456786"));
        juan = persona(1, QStringLiteral("Juan"), QStringLiteral("Sosa"));
    }

    qint64 ana = 0, luis = 0, eva = 0, juan = 0;
};

}  // namespace tenvora::prueba
