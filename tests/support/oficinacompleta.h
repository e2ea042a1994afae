#pragma once

#include "support/oficinaprueba.h"

namespace tenvora::prueba {

// A throw-away office whose database has every table of a current office:
// the initial tables brought up to date by the updater, as a new office is made.
class OficinaCompleta : public OficinaPrueba {
public:
    OficinaCompleta();
};

}  // namespace tenvora::prueba
