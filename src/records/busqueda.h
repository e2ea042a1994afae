#pragma once

#include <QString>

namespace tenvora {

// The text without accents and case-folded, to search and sort names the
// way people read them ("Álvarez" before "Benítez").
QString TextoComparable(const QString &texto);

// The pickers' search: true when every blank-separated word of filtro occurs
// in texto, without regard to case or accents ("perez" finds "Pérez").
bool CoincideFiltro(const QString &texto, const QString &filtro);

}  // namespace tenvora
