#pragma once

#include <QString>

namespace tenvora {

// The pickers' search: true when every blank-separated word of filtro occurs
// in texto, without regard to case or accents ("perez" finds "Pérez").
bool CoincideFiltro(const QString &texto, const QString &filtro);

}  // namespace tenvora
