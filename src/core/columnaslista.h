#pragma once

#include "core/tablalista.h"

namespace tenvora {

class ArchivoIni;

// The layout of a list kept in an ini file: one section per shown position n
// ("ListView.Column.Index=n") with the column's id, title, width and alignment.

// Writes the columns in their shown order; false when the file cannot be written.
bool GuardarColumnasLista(const std::vector<ColumnaLista> &columnas, const ArchivoIni &ini);
// For each position n, brings the column whose id is stored there (default n)
// to position n and gives it the stored width (default: its own). Ids the
// list does not have, or already placed, are passed over.
void CargarColumnasLista(std::vector<ColumnaLista> &columnas, const ArchivoIni &ini);

}  // namespace tenvora
