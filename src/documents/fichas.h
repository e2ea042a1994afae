#pragma once

#include "documents/documento.h"
#include "documents/informebandas.h"

#include <memory>

namespace tenvora {

class TPersona;

// "Formulario - Ficha de Persona": captioned boxes under the office's header,
// each with the person's value, or empty (to fill in by hand) without one.
std::unique_ptr<DocumentoPaginas> DocumentoFichaPersona(const TPersona *persona, const EncabezadoInforme &encabezado);

// "Formulario - Ficha de Inmueble": the property's, its administrator's and
// its caretaker's boxes, always blank.
std::unique_ptr<DocumentoPaginas> DocumentoFichaInmueble(const EncabezadoInforme &encabezado);

}  // namespace tenvora
