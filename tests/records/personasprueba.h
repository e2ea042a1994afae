#pragma once

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "support/datos/datosprueba.h"
#include "support/oficinaprueba.h"

#include <QString>

#include <gtest/gtest.h>

namespace tenvora::prueba {

// A current-schema office opened through the data module, as the editors
// use it.
class OficinaPersonas : public ::testing::Test, public DatosPrueba {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(modulo.abrirArchivo(oficina.archivoBase(), &error)) << error.toStdString();
    }

    BaseDatos &db() override { return modulo.db(); }

    // A contract naming the person in one of its person columns.
    qint64 contratoCon(const QString &columna, qint64 idpersona, qint64 idinmueble = 0)
    {
        return fila(QStringLiteral("contratos"), {{QStringLiteral("codigo_interno"), QStringLiteral("1")},
                                                  {QStringLiteral("idinmueble"), idinmueble},
                                                  {columna, idpersona}});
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
        ana = persona({.tipo = 1, .apellido = "Gómez", .nombre = "Ana", .cuit = "27111111117"});
        luis = persona({.tipo = 1, .apellido = "Paz", .nombre = "Luis"});
        eva = persona({.tipo = 1, .apellido = "Ruiz", .nombre = "Eva", .cuit = "20123456786"});
        juan = persona({.tipo = 1, .apellido = "Sosa", .nombre = "Juan"});
    }

    qint64 ana = 0, luis = 0, eva = 0, juan = 0;
};

}  // namespace tenvora::prueba
