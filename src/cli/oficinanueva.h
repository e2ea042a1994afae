#pragma once

#include <QJsonObject>

namespace tenvora {

class TDModule1;

// Creates tenvora.db (the initial tables brought up to date by the updater)
// and tenvora.ini in the office folder. The database is built under another
// name and moved into place at the end, so a failure never leaves a half-made
// office; an existing tenvora.db is refused and left untouched.
QJsonObject crearOficina(bool conDemo);

// A small believable office: owners, tenants, guarantors, properties and a
// few contracts with their rent ranges and services, dated around today,
// written through the same saves as the editors, in one transaction.
void cargarOficinaDemo(TDModule1 &modulo);

}  // namespace tenvora
