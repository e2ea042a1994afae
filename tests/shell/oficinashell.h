#pragma once

#include "core/dmodule1.h"
#include "support/avisadorgrabador.h"
#include "support/oficinaprueba.h"

#include <gtest/gtest.h>

namespace tenvora::prueba {

// A current office with the data module open on it, as the main window gets it.
struct OficinaShell : OficinaPrueba {
    OficinaShell() : OficinaPrueba(OficinaPrueba::Base::Actual)
    {
        QString error;
        abierta = modulo.abrirArchivo(archivoBase(), &error);
        EXPECT_TRUE(abierta) << error.toStdString();
    }

    TDModule1 modulo;
    AvisadorGrabador avisador;
    bool abierta = false;
};

}  // namespace tenvora::prueba
